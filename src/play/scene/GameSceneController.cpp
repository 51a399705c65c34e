/*
 * Joins the game scene's HUD, boost bar, event panels, pop-ups and gift flights behind one set of
 * calls. ManageHud is the common path for showing and hiding the panels and score elements, and
 * the continue, lose and win menus each follow their own opening with a call to it. Gifts take
 * another path: a list is handed out in one burst, each gift gets its own flying icon, and the
 * award is made when that icon reports back. OnEnable has to run before the continue menu is used,
 * because it looks up the ContinueUI.
 */
#include "play/scene/GameSceneController.h"

#include "events/bonanza/CoinBonanzaManager.h"
#include "events/crownrush/CrownRushBoosterSpawner.h"
#include "events/crownrush/CrownRushGamePlayUI.h"
#include "events/crownrush/CrownRushManager.h"
#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutGroup.h"
#include "play/GameplayController.h"
#include "play/boosts/BoostButton.h"
#include "play/hud/GameplayScoreBoard.h"
#include "play/menus/ContinueUI.h"
#include "play/menus/GameLosePopUp.h"
#include "play/menus/RateLevel.h"
#include "play/menus/WinMenuPopUp.h"
#include "play/menus/WinScreenAnimations.h"
#include "presentation/effects/flights/MoveMe.h"
#include "rewards/GiftManager.h"
#include "services/ads/offers/FreeBoostButton.h"
#include "services/analytics/QelGoogleAnalytics.h"

namespace zorbel {

COMPONENT(GameSceneController);

namespace {

constexpr float HEADER_FADE_SECONDS = 0.2f;
constexpr int USUAL_HUD_ORDER = 25;
constexpr int STARS_WORTH_SHARING = 3;

bool IsGameType(GameType type) {
    return GameplayController::Instance()->GetGameType() == type;
}

} // namespace

void GameSceneController::OnEnable() {
    continueUI = ContinueMenu->GetComponent<ContinueUI>();
    continueUI->LevelStarted();
    // Paired with the Remove in OnDisable; the two must name the same method so that a disabled
    // controller is no longer called.
    BoostManager::CrownRushPowerupAwarded.Add(this, &GameSceneController::OnPowerUpAwarded);
}

void GameSceneController::OnStart() {
    ShowTopPanel(false, false);
    ShowBottomPanel(false, false);
    if (IsGameType(GameType::Normal))
        ShowCrownRushPanel(false, false, false);
}

void GameSceneController::OnDisable() {
    BoostManager::CrownRushPowerupAwarded.Remove(this, &GameSceneController::OnPowerUpAwarded);
}

// The HUD

void GameSceneController::ShowPanel(bool show, TweenMe& panel, bool& isActive, Action onClosed) {
    // Asking for the state the panel is already in does nothing, so a repeated call does not
    // restart the animation, and onClosed is not called either. The flag changes as the tween
    // starts, not when it ends.
    if (show == isActive)
        return;
    isActive = show;
    if (show)
        panel.Show();
    else
        panel.Close(std::move(onClosed));
}

void GameSceneController::ShowTopPanel(bool show, bool tween) {
    // Only the tweened path reads or writes isTopPanelActive; the direct one switches the object
    // and leaves the flag alone.
    if (tween)
        ShowPanel(show, *topPanel, isTopPanelActive);
    else
        topPanel->Owner().SetActive(show);
}

void GameSceneController::ShowBottomPanel(bool show, bool tween) {
    if (tween)
        ShowPanel(show, *bottomPanel, isBottomPanelActive);
    else
        bottomPanel->Owner().SetActive(show);
}

void GameSceneController::ManageHud(bool showBottomPanel, bool showTopPanel, bool showScore, bool showTask) {
    ShowBottomPanel(showBottomPanel, true);
    ShowTopPanel(showTopPanel, true);
    if (const auto scoreBoard = ScoreBoard())
        scoreBoard->ShowScoreObj(showScore);
    EnableBirdCounter(showTask);
}

void GameSceneController::ManageHud(bool showBottomPanel, bool showTopPanel, bool showScoreElements) {
    ManageHud(showBottomPanel, showTopPanel, showScoreElements, showScoreElements);
}

void GameSceneController::EnableScoreBoard(bool enable) {
    if (const auto scoreBoard = ScoreBoard())
        scoreBoard->ShowScoreObj(enable);
    EnableBirdCounter(enable);
}

void GameSceneController::EnableBirdCounter(bool enable) {
    if (const auto scoreBoard = ScoreBoard())
        scoreBoard->ShowBirdCounterObj(enable);
}

// Null when the scene has no top header, so callers test the result.
Ref<GameplayScoreBoard> GameSceneController::ScoreBoard() const {
    return topHeaderCG ? topHeaderCG->GetComponent<GameplayScoreBoard>() : nullptr;
}

Ref<WinScreenAnimations> GameSceneController::GetWinScreenAnimations() {
    if (!_winScreenAnimations)
        _winScreenAnimations = GetComponent<WinScreenAnimations>();
    return _winScreenAnimations;
}

void GameSceneController::EnableBottomPanelRaycast(bool enable) {
    bottomBG->blocksTouches = enable;
}

void GameSceneController::EnableBottomPanel(bool enable) {
    bottomBG->interactable = enable;
    settingButton->SetInteractable(enable);
    EnableBoostButtons(enable);
}

void GameSceneController::EnableBoostButtons(bool enable) {
    if (boostCanvasGroup)
        boostCanvasGroup->interactable = enable;
}

void GameSceneController::SetTopHeaderAlpha(float alpha) {
    if (!topHeaderCG)
        return;
    // Ending the previous fade by its id keeps two fades from pulling at the same alpha when calls
    // come quickly.
    Tween::Cancel(headerFade);
    headerFade = Tween::Alpha(topHeaderCG, alpha, HEADER_FADE_SECONDS).SetRealTime().Id();
}

void GameSceneController::SetHudCanvasLayer(const std::string& sortingLayerName, int sortingOrder) {
    const SortingLayer layer = SortingLayerNamed(sortingLayerName);
    hudCanvas->sortingLayer = layer;
    hudCanvas->sortingOrder = sortingOrder;
    if (levelUpButton) {
        levelUpButton->sortingLayer = layer;
        // The button stays above the HUD: an order of 25 puts it at 27, and 30 puts it at 31.
        levelUpButton->sortingOrder = sortingOrder + (sortingOrder == USUAL_HUD_ORDER ? 2 : 1);
    }
}

bool GameSceneController::IsLevelUpBoosterIsActivated() const {
    return levelUpButton && levelUpButton->IsEnabled();
}

void GameSceneController::PauseGame(bool isGamePased) {
    GameplayController::Instance()->OnGamePause(isGamePased);
    settingButton->SetInteractable(!isGamePased);
}

// The boost bar

Vec2 GameSceneController::UnlockedBoosterPosition(BoostType boostType, Ref<SceneObject> /*darkBGParent*/) {
    if (boosterBar)
        boosterBar->SetEnabled(false);
    return Vec2(boostButtons.at(GetBoostButtonRectTransform(boostType))->Position());
}

// The result is an index into boostButtons, so the buttons must stand in this order; the remaining
// boosts share index 3.
int GameSceneController::GetBoostButtonRectTransform(BoostType boostType) {
    switch (boostType) {
    case BoostType::Bomb: return 0;
    case BoostType::Magic: return 1;
    case BoostType::Fireball: return 2;
    default: return 3;
    }
}

void GameSceneController::CheckForNeverlandBoost() {
    if (!IsGameType(GameType::Infinte))
        return;
    for (const auto& object : boostButtons) {
        const auto button = object->GetComponent<BoostButton>();
        // In an endless game, only boosts activated before the level stay usable; the rest are
        // locked.
        button->forcedLockBoost = !BoostManager::Instance()->IsPreLevelBoostActivated(button->myBoost);
    }
}

void GameSceneController::ShowFreeBoostButton() {
    if (freeBoostButton)
        freeBoostButton->Show();
}

// Events

bool GameSceneController::IsCrownRushActive() const {
    return IsGameType(GameType::Normal) && ContinueUI::IsCrownRushActive();
}

void GameSceneController::ShowCrownRushPanel(bool show, bool tween, bool showWarning) {
    if (!CrownRushPanel)
        return;
    CrownRushPanel->SetCrown();
    if (CRWarning)
        CRWarning->SetActive(showWarning);
    const Ref<SceneObject> panel = CrownRushPanel->Owner();
    // The object is switched off only once the closing animation has ended; doing it at once would
    // cut the animation short.
    if (tween)
        ShowPanel(show, *panel->GetComponent<TweenMe>(), isCrownRushPanelActive, [panel] { panel->SetActive(false); });
    else
        panel->SetActive(show);
}

void GameSceneController::OnPowerUpAwarded(BoostType boostType) {
    if (CrownRushPanel)
        CrownRushPanel->CheckCrownRushPowerups(boostType);
}

void GameSceneController::ShowBirdToSpawnCrownRushBoosters(const std::vector<BoostType>& boosts) {
    crownRushBoosterSpawner->Show(boosts);
}

void GameSceneController::ResetCrownRush() {
    if (IsCrownRushActive())
        CrownRushManager::Instance()->Reset();
}

void GameSceneController::ShowCoinbonanzaProgress() {
    coinBonanzaProgressText->Set(CoinBonanzaManager::Instance()->GetProgressText());
    coinBonanzaProgressObj->Owner().SetActive(true);
}

void GameSceneController::HideCoinbonanzaProgress() {
    coinBonanzaProgressText->Set(CoinBonanzaManager::Instance()->GetProgressText());
    coinBonanzaProgressObj->CloseDisable();
}

Ref<SceneObject> GameSceneController::GetCoinBonanzaTransform() const {
    return coinBonanzaProgressObj->Owner();
}

// Pop-ups

void GameSceneController::ShowContinueMenu(bool show) {
    continueUI->ShowUI(show);
    // While the menu is open the bottom bar and the bird counter go, and the score stays only on a
    // Neverland level. Closing the menu brings them all back.
    ManageHud(!show, true, !show || GlobalData::IsNeverlandLevel(), !show);
}

void GameSceneController::ShowLoseMenu(int level) {
    LoseMenu->Show(level);
    ManageHud(false, true, false);
}

void GameSceneController::SetLoseMenuScore(int score) {
    if (LoseMenu)
        LoseMenu->SetScore(score);
}

void GameSceneController::ShowWinMenu(bool isNeverland) {
    winMenuPopUp->Show(isNeverland);
    ManageHud(false, false, true);
}

void GameSceneController::HandleShareButton(int stars, bool /*isDragonLevel*/) {
    // The draw is made whatever the stars are; the button needs both a lucky draw and at least 3
    // stars.
    const bool drawn =
        QelRandom::getRandomWeightageBool(static_cast<float>(QelFireConfig::SHARE_APPERANCE_PERCENTAGE()));
    if (winMenuShareButton)
        winMenuShareButton->SetActive(drawn && stars >= STARS_WORTH_SHARING);
}

void GameSceneController::ShareScreenshot() {
    QelGoogleAnalytics::Instance()->SendEventHit("Button", "GameWin", "Share");
}

// Gifts

Ref<MoveMe> GameSceneController::GiftTemplate(GiftType type) const {
    switch (type) {
    case GiftType::LIFE: return LifeGift;
    case GiftType::BOMB: return BombGift;
    case GiftType::COLORFUL: return MagicGift;
    case GiftType::ARROW: return ArrowGift;
    default: return CoinGift;
    }
}

// Creates one icon and leaves the reward itself to the callback of its flight. The overlay goes up
// with the last gift and comes down when that gift's own flight ends, so in a burst it is tied to
// that one icon. With isPaid set the flight is only for show, as nothing is awarded here.
void GameSceneController::GiveGift(const GiftReward& gift, bool isLast, bool inGameTreasureReward,
                                   Ref<SceneObject> startPos, bool isPaid) {
    if (isLast && GiftUIOverlay)
        GiftUIOverlay->SetActive(true);

    const auto mover = Instantiate(GiftTemplate(gift.type), GiftParentTransform);
    SceneObject& icon = mover->Owner();
    icon.SetActive(true);
    if (inGameTreasureReward) {
        if (insideGift)
            insideGift->SetActive(false);
        // The icon is placed by hand, at startPos or else at the chest, so it is taken out of the
        // parent's layout.
        icon.AddComponent<LayoutElement>()->ignoreLayout = true;
        icon.Rect()->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        icon.SetPosition(startPos ? startPos->Position() : rewardChestTransform->Position());
        mover->destination = GiftParentTransform;
    } else {
        icon.SetPosition(Vec3(0));
        mover->destination = Ref<SceneObject>(icon);
    }
    // This comes after both branches because lives fly to LifeDestination in either case.
    if (gift.type == GiftType::LIFE)
        mover->destination = LifeDestination;

    // The gift is captured by value and awarded even when the controller has gone by then; only
    // the scene's own callback and overlay depend on self.
    mover->Show(gift.quantity, [self = Ref(this), gift, isLast, isPaid] {
        if (self && self->onGameWonChestGiftOpened) {
            QelLog::Dbg("onGameWonChetGiftOpened {}", gift.ToString());
            self->onGameWonChestGiftOpened();
        }
        if (!isPaid)
            GiftManager::Instance()->AwardGiftImmediately(gift);
        if (isLast && self && self->GiftUIOverlay)
            self->GiftUIOverlay->SetActive(false);
    });
}

void GameSceneController::GiveGifts(const std::vector<GiftReward>& gifts) {
    StartRoutine(GiveGiftsInBurst(gifts));
}

// The list is taken by value because a coroutine may outlive the caller's vector, and a reference
// parameter would not keep it alive.
Routine GameSceneController::GiveGiftsInBurst(std::vector<GiftReward> gifts) {
    if (insideGift)
        insideGift->SetActive(false);
    // Comparing addresses rather than values finds the last gift even when two gifts in the list
    // are equal; the loop has to go by reference for this to work. An empty list runs no turn, so
    // back is never called on it.
    for (const GiftReward& gift : gifts)
        GiveGift(gift, &gift == &gifts.back(), false);
    co_return;
}

} // namespace zorbel
