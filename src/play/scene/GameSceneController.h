#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/inventory/GiftReward.h"
#include "platform/render/Sprite.h"

#include <string>
#include <vector>

namespace zorbel {

class Button;
class Canvas;
class CanvasGroup;
class ContinueUI;
class CrownRushBoosterSpawner;
class CrownRushGamePlayUI;
class FreeBoostButton;
class GameLosePopUp;
class GameplayScoreBoard;
class LayoutGroup;
class MoveMe;
class QelText;
class RateLevel;
class TweenMe;
class WinMenuPopUp;
class WinScreenAnimations;

/// The game scene's controller of everything around the board: the two panels of the HUD, the continue, lose and win
/// pop-ups, the ways out of a level, and the gifts that fly into the HUD. The level controller drives it.
class GameSceneController : public QelSingletonScene<GameSceneController> {
public:
    /// Where rescued creatures land.
    MaybeRef<SceneObject> landingArea;
    /// The parent of the pass's pop-ups.
    Ref<SceneObject> zidivuvirirTransform;
    Sprite exitDialogSprite;

    Ref<Canvas> hudCanvas;
    MaybeRef<Canvas> levelUpButton;
    Ref<TweenMe> topPanel, bottomPanel;
    Ref<CanvasGroup> bottomBG;
    /// Also carries the score board.
    MaybeRef<CanvasGroup> topHeaderCG;
    Ref<Button> settingButton;
    MaybeRef<CanvasGroup> boostCanvasGroup;
    MaybeRef<LayoutGroup> boosterBar;
    /// Bomb, magic, fireball, then the others.
    std::vector<Ref<SceneObject>> boostButtons;
    MaybeRef<FreeBoostButton> freeBoostButton;

    MaybeRef<CrownRushBoosterSpawner> crownRushBoosterSpawner;
    MaybeRef<CrownRushGamePlayUI> CrownRushPanel;
    MaybeRef<SceneObject> CRWarning;
    Ref<TweenMe> coinBonanzaProgressObj;
    Ref<QelText> coinBonanzaProgressText;

    Ref<SceneObject> ContinueMenu;
    MaybeRef<GameLosePopUp> LoseMenu;
    Ref<WinMenuPopUp> winMenuPopUp;
    MaybeRef<SceneObject> winMenuShareButton;
    MaybeRef<RateLevel> rateLevel;

    Ref<SceneObject> GiftParentTransform, LifeDestination;
    MaybeRef<SceneObject> rewardChestTransform, insideGift;
    Ref<MoveMe> CoinGift, ArrowGift, BombGift, MagicGift, LifeGift;
    /// Takes all touches while gifts fly.
    MaybeRef<SceneObject> GiftUIOverlay;

    FIELDS(landingArea, zidivuvirirTransform, exitDialogSprite, hudCanvas, levelUpButton, topPanel, bottomPanel,
           bottomBG, topHeaderCG, settingButton, boostCanvasGroup, boosterBar, boostButtons, freeBoostButton,
           crownRushBoosterSpawner, CrownRushPanel, CRWarning, coinBonanzaProgressObj, coinBonanzaProgressText,
           ContinueMenu, LoseMenu, winMenuPopUp, winMenuShareButton, rateLevel, GiftParentTransform, LifeDestination,
           rewardChestTransform, insideGift, CoinGift, ArrowGift, BombGift, MagicGift, LifeGift, GiftUIOverlay)

    // The HUD

    /// Without `tween` the panel is only switched on or off, and the next tweened call does not know of it.
    void ShowTopPanel(bool show, bool tween);
    void ShowBottomPanel(bool show, bool tween);
    void ManageHud(bool showBottomPanel, bool showTopPanel, bool showScore, bool showTask);
    void ManageHud(bool showBottomPanel, bool showTopPanel, bool showScoreElements);
    void EnableScoreBoard(bool enable);
    void EnableBirdCounter(bool enable);
    /// Empty without a top header.
    Ref<GameplayScoreBoard> ScoreBoard() const;
    Ref<WinScreenAnimations> GetWinScreenAnimations();
    void EnableBottomPanelRaycast(bool enable);
    /// The settings button and the boost buttons too.
    void EnableBottomPanel(bool enable);
    void EnableBoostButtons(bool enable);
    void SetTopHeaderAlpha(float alpha);
    void SetHudCanvasLayer(const std::string& sortingLayerName, int sortingOrder);
    bool IsLevelUpBoosterIsActivated() const;
    void PauseGame(bool isGamePased);

    // The boost bar

    /// Where that boost's button is, in the world. From then on the buttons keep their places.
    Vec2 UnlockedBoosterPosition(BoostType boostType, Ref<SceneObject> darkBGParent = nullptr);
    /// The index of that boost's button.
    static int GetBoostButtonRectTransform(BoostType boostType);
    /// In the endless mode, locks the boosts that were not chosen before the run.
    void CheckForNeverlandBoost();
    void ShowFreeBoostButton();

    // Events

    bool isCrownRushPanelActive = false;
    bool IsCrownRushActive() const;
    void ShowCrownRushPanel(bool show, bool tween, bool showWarning);
    void ShowBirdToSpawnCrownRushBoosters(const std::vector<BoostType>& boosts);
    void ResetCrownRush();
    void ShowCoinbonanzaProgress();
    void HideCoinbonanzaProgress();
    Ref<SceneObject> GetCoinBonanzaTransform() const;

    // Pop-ups

    void ShowContinueMenu(bool show);
    void ShowLoseMenu(int level);
    void SetLoseMenuScore(int score);
    void ShowWinMenu(bool isNeverland);
    void HandleShareButton(int stars, bool isDragonLevel);
    void ShareScreenshot();

    // Leaving the level

    /// This win has unlocked the level after one of the first few, which follow each other without the map.
    bool IsFastLevel() const;
    /// What leaving the win menu does.
    void NextLevel();
    void GoToNextLevel();
    /// Has the map offer the next level.
    void SetNextLevel();
    void GoToHomeScene();
    void CloseWinMenu() { GoToHomeScene(); }
    void QuitAndGoHome();
    void QuitAndRestartGameUsingLife();
    /// The dialog leaves by itself after a few seconds.
    void ShowQuitDialog(Action onQuit);
    void ShowRestartDialog(Action onRestart);
    /// Opens the life shop instead when there is no life left.
    void RestartGameUsingLife();
    void RestartLevelForBabyWitch();

    // Gifts

    /// Runs whenever a gift's icon arrives.
    Action onGameWonChestGiftOpened;

    /// Flies the gift's icon and awards it as it arrives, unless it `isPaid` already.
    void GiveGift(const GiftReward& gift, bool isLast, bool inGameTreasureReward, Ref<SceneObject> startPos = nullptr,
                  bool isPaid = false);
    /// At least one.
    void GiveGifts(const std::vector<GiftReward>& gifts);

    ACTIONS(ShareScreenshot, NextLevel, GoToHomeScene, CloseWinMenu, QuitAndGoHome, RestartLevelForBabyWitch)

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ShowPanel(bool show, TweenMe& panel, bool& isActive, Action onClosed = {});
    void OnPowerUpAwarded(BoostType boostType);
    bool HasProgressAtStake() const;
    void ForfeitProgress();
    Sprite QuitDialogIcon() const;
    Ref<MoveMe> GiftTemplate(GiftType type) const;
    Routine GiveGiftsInBurst(std::vector<GiftReward> gifts);

    Ref<ContinueUI> continueUI;
    Ref<WinScreenAnimations> _winScreenAnimations;
    bool isBottomPanelActive = false, isTopPanelActive = false;
    int headerFade = 0;
};

} // namespace zorbel
