#pragma once

#include "events/SeasonalPackManager.h"
#include "foundation/QelSingleton.h"
#include "foundation/loop/QelUpdater.h"
#include "localization/TextId.h"
#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

#include <optional>

namespace zorbel {

class Image;
class PlaneTweener;
class QelText;

/// The season's gift on the map: two hours of unlimited lives, once for each season, and once more for the same
/// season thirty days after the last.
class SeasonalRewardUI : public QelSingletonScene<SeasonalRewardUI> {
public:
    static constexpr const char* PP_REWARD_STATUS = "PP_RewardStatus";
    static constexpr int REWARD_MINUTES = 120;
    static constexpr int DAYS_BEFORE_AGAIN = 30;
    static constexpr const char* REWARD_TEXT = "2hrs";

    /// The last gift collected.
    struct SeasonalEventStatus {
        ThemeCode themeCode = ThemeCode::Regular;
        bool rewardRecieved = false;
        DateTime lastEventReward;
        FIELDS(themeCode, rewardRecieved, lastEventReward)
    };

    Ref<PlaneTweener> myTween;
    Ref<QelText> titleTxt, descTxt, rewardTxt;
    Ref<Image> eventImg;
    FIELDS(myTween, titleTxt, descTxt, rewardTxt, eventImg)

    std::optional<SeasonalEventStatus> lastRewardStatus;
    bool IsActive = false;

    bool CanShowRewardPopUp() const;
    void Show();
    /// Stores the gift as taken, then hands it over.
    void OnCollectClick();
    void Close();
    ACTIONS(Show, OnCollectClick, Close)

    static TextId TitleFor(ThemeCode season);

protected:
    void OnStart() override;
};

/// The season's button on the map, with the season's picture, while its gift waits.
class SeasonalRewardButton : public QelUpdater {
public:
    Ref<Image> icon;
    FIELDS(icon)

    void Open();
    ACTIONS(Open)

protected:
    void QelUpdate() override;

private:
    bool asked = false, wasOpen = false;
};

} // namespace zorbel
