#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/inventory/ReasonLabel.h"
#include "platform/render/Sprite.h"

#include <string>
#include <vector>

namespace zorbel {

class ArrowController;
class BuyBoostItemUI;
class GameplayController;
class Image;
class PlaneTweener;
class QelAudioSource;
class QelEscapeButton;
class QelText;
class RewardedAdBoost;
class TweenMe;

/// Where every press of a boost goes: it selects, loads or activates the boost, or offers it for sale.
class BoostDialogUI : public QelSingletonSafe<BoostDialogUI> {
public:
    /// The buy panel, and the coin counter that comes with it.
    Ref<PlaneTweener> content;
    Ref<TweenMe> coins;
    Ref<QelText> titleText, descriptionText;
    Ref<Image> icon;
    MaybeRef<QelAudioSource> myAudio;
    /// The icon that flies to the cannon where no character fetches the boost.
    Ref<Image> imgPrefab;
    Ref<SceneObject> boostPower_Arrow, boostPower_DoubleScore, boostPower_ThreeBubble, boostPower_PlusBalls,
        boostPower_Splash, boostPower_ThunderBubble, boostPower_BigBomb, boostPower_Bomb, boostPower_Freeze,
        boostPower_Parachute, boostPower_SuperBomb, boostPower_Sheild, boostPower_DoubleCollectiable;
    Ref<QelEscapeButton> qelEscapeButton;
    Ref<RewardedAdBoost> rewardedAdBoost;
    FIELDS(content, coins, titleText, descriptionText, icon, myAudio, imgPrefab, boostPower_Arrow,
           boostPower_DoubleScore, boostPower_ThreeBubble, boostPower_PlusBalls, boostPower_Splash,
           boostPower_ThunderBubble, boostPower_BigBomb, boostPower_Bomb, boostPower_Freeze, boostPower_Parachute,
           boostPower_SuperBomb, boostPower_Sheild, boostPower_DoubleCollectiable, qelEscapeButton, rewardedAdBoost)

    /// The boost of the last press.
    BoostType myBoost = BoostType::None;

    void BoostButtonPressed(BoostType boost, Ref<SceneObject> spawnPos = nullptr);

    // The buy panel

    /// With the overlay, a hand points at the free pack and the back key does nothing.
    void Show(bool showTutorialOverlay = false);
    void ClosePressed();
    void BuyBoostPressed(int count, int price);
    /// The price of one.
    int GetCost(BoostType boost) const;
    /// Without `saveBoost` it is only the next level's free boost, and never reaches the stock.
    void AwardFreeBoost(BoostType boostType, int count, ReasonLabel reasonLabel, bool saveBoost);
    ACTIONS(ClosePressed)

    // In a level

    /// Empty outside a level.
    static Ref<GameplayController> controller();
    static Ref<ArrowController> arrowController();
    /// A level is being played and its cannon is loaded.
    static bool IsGameActive();
    static bool CanAwardBoost(BoostType boost);
    static std::string GetBlockingReason(BoostType boost);

    /// Activates a pre-level or endless-mode boost in the running level. Nothing is spent.
    void AwardBoost(BoostType boost, bool showToast = false);
    /// Only the effect that announces the boost.
    void SpawnPreLevelBoost(BoostType boost);
    /// Starts bringing an in-level boost to the cannon; `ChangeToBoostBubble` follows when it is there.
    void SpawingBubble(BoostType boost);
    void SpawnMoveToBubble(Sprite flyingIcon, Action onComplete);
    void ChangeToBoostBubble(BoostType boost);

    void Init() override;

private:
    /// True when the press needs no buy panel.
    bool UsePreLevelBoost(BoostType boost);
    bool UseInLevelBoost(BoostType boost);
    Ref<SceneObject> EffectOf(BoostType boost) const;

    std::vector<Ref<BuyBoostItemUI>> buyBoostItems;
    /// Where the last press came from.
    Ref<SceneObject> spawnPos;
    float configAdjustFactor = 1;
};

} // namespace zorbel
