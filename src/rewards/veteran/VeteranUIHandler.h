#pragma once

#include "gamedata/config/AppConfig.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace zorbel {

class Button;
class Image;
class QelText;

/// One line of the veteran's gifts: its picture and its count.
struct VeteranRow {
    Ref<SceneObject> row;
    Ref<Image> icon;
    Ref<QelText> text;
    Sprite iconSprite;
    FIELDS(row, icon, text, iconSprite)
};

/// The veteran's pop-up: the crown that the days since installation have earned, the time played, and its gifts, which
/// fly in two stages, the coins and lives first. The crown is marked collected as the first stage starts.
class VeteranUIHandler : public Component {
public:
    /// Coins, infinite lives, boosts.
    std::vector<VeteranRow> veteranRows;
    Ref<Image> crown, banner, descContent, daysContent;
    /// By crown: bronze, silver, gold.
    std::vector<Sprite> crowns, banners, descriptionContents, daysContents;
    std::vector<Color> medalTextColor;
    Ref<QelText> daysPlayed, information, exactDays;
    MaybeRef<QelText> collectBtnTxt, collectedBtnTxt;
    Ref<SceneObject> closeButton;
    MaybeRef<Button> collectButton;
    MaybeRef<SceneObject> collectedButton;
    Material unlockMaterial, lockMaterial;
    FIELDS(veteranRows, crown, banner, descContent, daysContent, crowns, banners, descriptionContents, daysContents,
           medalTextColor, daysPlayed, information, exactDays, collectBtnTxt, collectedBtnTxt, closeButton,
           collectButton, collectedButton, unlockMaterial, lockMaterial)

    void Show();
    void CollectRewards();
    void GetReward();
    void ClosePopUp();
    ACTIONS(CollectRewards, GetReward, ClosePopUp)

    bool CheckVeteranAvailability();
    bool CheckRewardTaken() const { return AppConfig::CheckRewardTaken(crownType); }
    void SetCrownDetail();
    void SetCrown();
    void SetUI();
    void UpdatePopupText(const std::string& postfix);
    void RewardGiftInStyle(CrownType crown);
    /// Adds the gifts of the lower crowns that were never collected.
    void CheckANdUpdatePreviousRewards(CrownType crown);

    CrownType Crown() const { return crownType; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowCollected();
    const std::vector<GiftReward>& GiftsOf(CrownType crown) const;

    CrownType crownType = CrownType::NONE;
    int years = 0;
    std::vector<AppConfig::AnniversaryGifts> anniversaryGifts;
    std::string updatedText;
    int gemCount = 0, lifeHour = 0, boosterCount = 0;
};

} // namespace zorbel
