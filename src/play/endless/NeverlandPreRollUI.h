#pragma once

#include "foundation/loop/QelUpdater.h"
#include "gamedata/inventory/BoostType.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace zorbel {

class BoostButton;
class CanvasGroup;
class FreePreLevelBoostButton;
class Image;
class LayoutElement;
class LayoutGroup;
class MoveMeManipulated;
class NeverlandButton;
class ProgressBar_Controller;
class QelText;
class Skeleton;
class TweenMe;

/// The panel before an endless run: the best score, the two chests with their key bars, the boosts, and the ticket or
/// the ways to get one. It flies the keys of the last run into the bars.
class NeverlandPreRollUI : public QelUpdater {
public:
    static constexpr float KEY_MOVE_DELAY = 0.1f, KEY_TRAVEL_TIME = 0.8f, DELAY_IN_BETWEEN_SPAWN = 0.25f;
    static constexpr const char* BUY_INDEX_KEY = "NeverlandUI.buyIndex";

    /// A chest and the keys collected for it.
    struct KeyBar {
        Ref<QelText> label;
        Ref<ProgressBar_Controller> progress;
        Ref<Skeleton> chest;
        Ref<Image> background;
        Ref<MoveMeManipulated> keyTemplate;
        Ref<SceneObject> keyDestination;
        FIELDS(label, progress, chest, background, keyTemplate, keyDestination)
    };

    Ref<TweenMe> tween;
    Ref<QelText> bestScoreText, priceText, timerText;
    Ref<SceneObject> playButton, paidButton, rewardedVideoButton, notifyMe, leaderboardButton, overlayBackground;
    KeyBar silver, gold;
    Sprite normalChestBg, goldenChestBg;
    Ref<SceneObject> keyStart, movingObjectParent, ticketDestination;
    std::vector<Ref<BoostButton>> boostButtons;
    MaybeRef<FreePreLevelBoostButton> freeBoostButton;
    Ref<CanvasGroup> itemGroup;
    Ref<LayoutGroup> verticalLayout;
    Ref<LayoutElement> boostRow;
    FIELDS(tween, bestScoreText, priceText, timerText, playButton, paidButton, rewardedVideoButton, notifyMe,
           leaderboardButton, overlayBackground, silver, gold, normalChestBg, goldenChestBg, keyStart,
           movingObjectParent, ticketDestination, boostButtons, freeBoostButton, itemGroup, verticalLayout, boostRow)

    /// The map's tab, which made it.
    Ref<NeverlandButton> tab;

    void Show();
    /// Fills it in afresh.
    void Initialize();
    /// The price rises with every ticket that was ever bought.
    int GetNeverlandPricePrice() const;
    static bool CanShowRewardedVideo();

    void ButtonEvent_Close();
    void ButtonEvent_Play();
    void ButtonEvent_PayCoin();
    void ButtonEvent_WatchAd();
    void ButtonEvent_SilverChest();
    void ButtonEvent_GoldChest();
    ACTIONS(ButtonEvent_Close, ButtonEvent_Play, ButtonEvent_PayCoin, ButtonEvent_WatchAd, ButtonEvent_SilverChest,
            ButtonEvent_GoldChest)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void QelUpdate() override;

    void ReadBuyIndex();
    void BuyIndexChanged();
    void CheckVisibility();
    void ShowFreeBoost();
    void MarkBoost(BoostType boost);
    void FitToScreen();
    /// `Initialize`, for a callback that may outlive the panel.
    Action Refresher();

    void UpdateSilverKeyUI();
    void UpdateGoldKeyUI();
    void UpdateKeyUI(const KeyBar& bar, int current, int maximum) const;
    void FlyCollectedKeys();
    Routine MoveKeysToDestination(int count, bool isSilver);
    void KeyArrived(bool isSilver);

    int buyIndex = -1;
    float configAdjustFactor = 1;
    /// What the bars show, and the keys that have yet to arrive in them.
    int silverKeyCount = 0, goldKeyCount = 0;
    int silverKeysDue = 0, goldKeysDue = 0;
    /// A ticket is held.
    bool IsNeverlandReady = false;
    TweenHandle keyFlightStart;
};

} // namespace zorbel
