#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace zorbel {

class Button;
class DailyLoginRewardsPopUp;
class Image;
class QelText;

/// The daily calendar's video button: a watched video collects the day's gifts twice, once per showing of the
/// calendar, and the button then stays greyed out.
class RewardedAdDailyReward : public Component {
public:
    static constexpr const char* LOCATION = "DailyRewardx2";

    /// The calendar above the button, where the template names none.
    MaybeRef<DailyLoginRewardsPopUp> dailyLoginRewardsPopUp;
    MaybeRef<QelText> text;
    MaybeRef<Image> adIcon;
    Color unactiveColor{0.55f, 0.55f, 0.55f, 1};
    FIELDS(dailyLoginRewardsPopUp, text, adIcon, unactiveColor)

    void onButtonClick();
    ACTIONS(onButtonClick)

    bool Paid() const { return paid; }

private:
    void OnStart() override;
    void Reward();

    MaybeRef<Button> button;
    bool paid = false;
};

} // namespace zorbel
