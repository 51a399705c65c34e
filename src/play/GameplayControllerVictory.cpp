/*
 * Takes a won level from its last shot to the win menu and stores what it earned. The announcement
 * waits for landings, ends the game and starts the victory sequence, unless a second attack
 * follows or the level was a bonus one. The sequence fires the leftover balls, shows the side
 * rewards, multiplies the score, stores progress and then opens the menu. Gems and piggy bank
 * coins are first noted as owed and paid when progress is stored. Several steps ask whether the
 * level is the highest unlocked, so the next level must be unlocked after them.
 */
#include "play/GameplayController.h"

#include "accounts/backend/KorvaSync.h"
#include "accounts/rating/RateDialog.h"
#include "board/aim/Canon.h"
#include "board/bubble/Bubble.h"
#include "board/creatures/LevelCharacterManager.h"
#include "events/bonanza/CoinBonanzaManager.h"
#include "events/buildoclock/BuildOClockManager.h"
#include "events/liveops/LiveOpsManager.h"
#include "events/quests/QelQuestManager.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelReachability.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/difficulty/QelSkillProfiler.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/Random.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "play/BonusLevel.h"
#include "play/GameplayAnimReporter.h"
#include "play/Panels.h"
#include "play/boosts/BoostDialogUI.h"
#include "play/hud/TextEffects.h"
#include "play/levelup/LevelUpMonitor.h"
#include "play/menus/RateLevel.h"
#include "play/menus/WinMenuPopUp.h"
#include "play/menus/WinScreenAnimations.h"
#include "play/scene/GameSceneController.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/characters/DragonItem.h"
#include "presentation/effects/flights/CoinPfxController.h"
#include "presentation/effects/flights/MovingQueue.h"
#include "rewards/GiftManager.h"
#include "rewards/chest/BubbleChestUI.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/popups/ItemEffectManager.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "store/piggy/PiggyBankCoinEffectUI.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "story/wager/WagerEventManager.h"
#include "village/duel/StarDuelController.h"
#include "village/race/MultiplayerRaceManager.h"
#include "village/raid/RaidManager.h"
#include "village/tourney/NewTourneyManager.h"

#include <memory>
#include <utility>

namespace zorbel {

namespace {

// Counts from the announcement and runs beside it, so the banner can appear before or after the
// victory sequence has started.
constexpr float WIN_BANNER_DELAY = 4;
constexpr int LEVELS_BETWEEN_GRAND_BANNERS = 400;
/// Where the cannon's bubbles are pulled back to.
constexpr Vec3 finalPos{0, -2.75f, 0};
constexpr float PULL_BACK_TIME = 0.3f, PULLED_BACK_SCALE = 0.25f;
constexpr int LEFTOVER_SCORE_COLUMN = 3, LEFTOVER_COLORS = 5;
// On this level the first win brings a unit of raid fuel. Gems are paid only on levels above it,
// so a level never gives both.
constexpr int LAST_LEVEL_BEFORE_RAIDS = UnlockManager::RAID_UNLOCK_LEVEL - 1;
constexpr float STAR_TIME = 0.5f;

// 10 balls give 1 gem, 11 to 20 give 2, and 21 or more give 3. A win with no ball left still earns
// 1.
int RaidGemsFor(int ballsLeft) {
    return ballsLeft <= 10 ? 1 : ballsLeft <= 20 ? 2 : 3;
}

// Few balls count the level as a quarter higher. Level 17 with 12 balls gives 21.25, above 20, so
// the interval is 0.075; with 13 balls it stays 17 and the interval is 0.1. From level 21 on the
// shorter interval applies for any number of balls. A chest overrides all this.
float LeftoverShotInterval(bool intoChest, int ballsLeft) {
    if (intoChest)
        return 0.07f;
    const float level = static_cast<float>(LevelSelectController::QueuedLevel);
    return level * (ballsLeft < 13 ? 1.25f : 1) > 20 ? 0.075f : 0.1f;
}

// Before UnlockNextLevel runs this means a first win. Afterwards the same question about the same
// level gets another answer, so ask it, or keep its result, before then.
bool IsHighestLevel(int level) {
    return level == UnlockManager::MaxLevelUnlocked();
}

/// Takes the bubble out of its place in the cannon after `seconds` of the way. The controller's own routine awaits it,
/// and so it ends before the controller's fields can go.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine PullBack(Ref<Bubble>& place, int& balls, float seconds) {
    if (!place)
        co_return;
    place->moveTo(finalPos, PULL_BACK_TIME);
    place->scaleTo(PULLED_BACK_SCALE, PULL_BACK_TIME);
    // The waits passed in are shorter than the tween, so the bubble goes while still on its way.
    // An empty place returns earlier, with no wait and no ball counted.
    co_await Seconds(seconds);
    Destroy(std::exchange(place, nullptr)->Owner());
    ++balls;
}

void ReportLiveOpsWin() {
    if (!LiveOpsManager::HasInstance())
        return;
    const auto liveOps = LiveOpsManager::Instance();
    // The events exclude each other here: with a key event live, frenzy food is not added even if
    // that event is live too.
    if (liveOps->IsKeyRushLive() || liveOps->IsPuzzleQuestLive())
        liveOps->AddKeysForCurrentLevel();
    else if (liveOps->IsFeedingFrenzyLive())
        liveOps->AddFrenzyFoodOfCurrentLevel();
}

bool CanShowTrophy() {
    return NewTourneyManager::HasInstance() && NewTourneyManager::Instance()->GetIsTourneyUnlocked() &&
           NewTourneyManager::Instance()->IsEventLive();
}

} // namespace

bool GameplayController::IsFirstOfTwoAttacks() {
    return GlobalData::IsDragonDoubleBossLevel() && !LevelSelectController::IsSecondWitchAttack;
}

// Rests on the highest unlocked level, so it turns false for this level once the next one is
// unlocked. StoreScore keeps the result in a local for its later steps.
bool GameplayController::LevelClearedInFirstAttempt() const {
    return IsHighestLevel(GlobalData::Level) && LevelUpMonitor::Instance()->GetPlayCount(GlobalData::Level) == 1;
}

// The announcement

Routine GameplayController::AnnounceVictoryCor() {
    if (GlobalData::IsDragonMiniBossLevel() || GlobalData::IsDragonDoubleBossLevel())
        if (const auto dragon = LevelCharacterManager::Instance()->selectedDragon)
            QelQuestManager::Instance()->KilledDragon(dragon->me);
    // The first attack ends here with no banner, rewards or stored progress. PrepareSecondAttack
    // marks the second one as begun, so the next win passes this test and runs the full
    // announcement.
    if (IsFirstOfTwoAttacks()) {
        co_await PrepareSecondAttack();
        co_return;
    }
    ListenForDoubleTap();
    HideFlyingBubbles();
    CancelAim();
    // Raised now and not when the banner opens. Otherwise the sequence could reach its wait for
    // this flag before the banner is up and run straight past it.
    youWinAnimInProgress = true;
    Tween::Delay(this, WIN_BANNER_DELAY, [this] { ShowWinBanner(); });

    co_await WaitForLandings();
    // From here OnFrame no longer steps the play, so touches are not read and the cannon is not
    // restocked.
    gameEnded = true;
    if (GlobalData::IsDragonLevel())
        co_await Seconds(1);
    GameEnded(true);
    if (levelType == LevelType::LeadTheButterfly) {
        GameplayAnimReporter::Instance()->Win();
        co_await Seconds(2);
    }
    gameSceneController->EnableBottomPanel(false);
    if (BonusLevel::startBonusLevel) {
        // Its coins are paid on the map.
        EndFastForward();
        // The victory sequence is left out, and with it OpenWinMenu, which would have ended the
        // fast-forward. That is why it is ended just above.
        gameSceneController->GoToHomeScene();
        co_return;
    }
    // Started and not awaited, so the two lines below do not wait for the sequence to finish.
    StartRoutine(WagerEventManager::IsWagerLevel ? StartVictorySequenceForWager() : StartVictorySequence());
    QelExtensions::SafeSetActive(bottomBalls, false);
    pendingLifeAdd = true;
}

Routine GameplayController::WaitForLandings() {
    // Levels of the butterfly type and levels that require no squirrel go on at once.
    if (levelType != LevelType::LeadTheButterfly && requiredSquirrel > 0)
        co_await Until([this] { return AllBabyBirdSquirrelsLanded(); });
}

Routine GameplayController::PrepareSecondAttack() {
    co_await WaitForLandings();
    // Has to be set before the restart, or the next win would count as the first attack again.
    LevelSelectController::IsSecondWitchAttack = true;
    co_await Until([this] { return IsBossDeathAnimationStart(); });
    co_await Seconds(2.5);
    CancelAim();
    RestartBabyWitchSecondAttack();
}

void GameplayController::ShowWinBanner() {
    gameSceneController->GetWinScreenAnimations()->ShowBottomConfetti();
    ShowFirstPinEffect();
    // Both banners must call this back, since StartVictorySequence does not go on until the flag
    // is down.
    const auto onDone = [this] { youWinAnimInProgress = false; };
    if (GlobalData::Level % LEVELS_BETWEEN_GRAND_BANNERS == 0 && !AppConfig::IsLowEndDevice())
        textEffects->Win_V2(LevelClearedInFirstAttempt(), onDone);
    else
        textEffects->Win(IsEndless(), LevelClearedInFirstAttempt(), onDone);
}

void GameplayController::ShowFirstPinEffect() {
    if (LevelClearedInFirstAttempt()) {
        gameSceneController->winMenuPopUp->ShowGoldenScore();
        // More than an effect: the pin is added to a running total, so calling this twice for one
        // win would count it twice.
        BuildOClockManager::Instance()->IncrementTotalGoldPins();
    } else {
        gameSceneController->winMenuPopUp->ShowNormalScore();
    }
}

// The sequence

Routine GameplayController::StartVictorySequence() {
    const int level = GlobalData::Level;
    if (gameMode.IsPenguinTreatGameMode() || gameMode.IsNewDavedTreatGameMode()) {
        QelLog::Info("Added delay 0.8 seconds");
        co_await Seconds(0.8);
    } else {
        QelLog::Info("No delay");
    }
    if (QelFireConfig::USER_STUCK_FROM_DAYS_EXTRA_BALLS())
        Reset();
    ReportSkill();
    co_await PullBackCannonBubbles();
    // Copied after the cannon's bubbles are counted back in and before BubbleShootEffect runs the
    // counter down to zero. The chest and the raid gems both need the full number.
    bubblesToAddInChest = remainBubbleShoot;
    co_await While([this] { return youWinAnimInProgress; });
    co_await BubbleShootEffect();
    if (isBubbleChestActive())
        co_await CloseBubbleChest();
    CelebrateWin();

    co_await JustBeforeRaidUnlock(level);
    co_await RewardRaidGems(level, RaidGemsFor(bubblesToAddInChest));
    SetEnableSpritePip(false);
    // Uses the stars as they stand before the score multiplier. The count that is stored and shown
    // is read again after it.
    co_await RewardPiggyBankCoin(level, GetStar());
    GameplaySoundController::Instance()->PlayVictorySfx();
    co_await Seconds(0.7);
    co_await StartScoreMultiplier();

    // Stored before the menu opens: the player may close the game while the stars are still landing.
    const int star = GetStar(), previousStars = LevelPlayerPrefs::GetStar(level);
    // The earlier stars are read before this call, which stores the new result. RevealStars still
    // needs them to tell new stars from old.
    StoreProgress(level, star, previousStars);
    OpenWinMenu(star);
    co_await RevealStars(star, previousStars);
    if (txtRemainingBubble)
        ClosePanel(txtRemainingBubble->Owner());
    gameSceneController->GetWinScreenAnimations()->HideBottomConfetti();
    KorvaSync::LevelCompleted();
}

void GameplayController::ReportSkill() {
    // Free boosts and level-up say nothing about the player.
    if (!isTutorialLevel && !wonWithLevelUp)
        QelSkillProfiler::Instance()->ReportLevelCompleted(GlobalData::Level, UsedBalls());
}

Routine GameplayController::PullBackCannonBubbles() {
    // Each filled place adds a ball: with 5 left and all three places filled, 8 are fired. The
    // waits add up to about half a second, and empty places take no time.
    co_await PullBack(_bonusWaitingBubble, remainBubbleShoot, 0.15f);
    co_await PullBack(_waitingBubble, remainBubbleShoot, 0.15f);
    ReportCannonBubbles();
    if (_loadedBubble)
        _loadedBubble->Owner().SetLocalScale(0.4f);
    co_await PullBack(_loadedBubble, remainBubbleShoot, 0.21f);
    ReportCannonBubbles();
    UpdateHUD();
    canon->ResetCanon(0);
}

Routine GameplayController::BubbleShootEffect() {
    const bool intoChest = isBubbleChestActive();
    // Fixed from the count at the start, so the pace does not change as the balls run out.
    const float interval = LeftoverShotInterval(intoChest, remainBubbleShoot);
    if (intoChest && remainBubbleShoot > 0) {
        IsBubbleChestClosed = false;
        BubbleChest()->Show();
        co_await Seconds(0.1);
    }
    GameplayAnimReporter::Instance()->ShootBubbleFromCannon();
    if (intoChest)
        GameplaySoundController::Instance()->PlayChestSfx();
    if (remainBubbleShoot > 0)
        gameSceneController->GetWinScreenAnimations()->ShowBubbleBurstEffectFromCannon();
    while (remainBubbleShoot > 0) {
        // Lowers remainBubbleShoot, which is what ends this loop.
        ShootLeftoverBall(intoChest);
        co_await Seconds(interval);
    }
    // The landing callback fills the chest and pays the score. Without this wait the chest could
    // be closed while balls are still on their way to it.
    co_await While([this] { return leftoverBallsInFlight > 0; });
}

void GameplayController::ShootLeftoverBall(bool intoChest) {
    const auto ball = Instantiate(bubblePrefab, LoadedBubblePos(), canon->Owner().Rotation());
    ball->Owner().SetLocalScale(Bubble::DEFAULT_SCALE);
    ball->SetBubbleColor(Random::Range(1, LEFTOVER_COLORS + 1));
    --remainBubbleShoot;
    ++leftoverBallsInFlight;
    // The ball may land after the controller is gone, so the callback holds a Ref and tests it
    // before use.
    ball->FinalMove(intoChest, canon->Owner().Up(), [self = Ref(this), intoChest] {
        if (!self)
            return;
        if (intoChest)
            self->BubbleChest()->AddBubbles(1);
        // Takes the count at the time of landing, not of the shot. Balls fired in between have
        // already lowered it.
        self->GiveWinBubbleReward(self->remainBubbleShoot, LEFTOVER_SCORE_COLUMN);
        --self->leftoverBallsInFlight;
    });
    GameplaySoundController::Instance()->PlayBubblePopSfxOnGameEnd();
}

void GameplayController::CelebrateWin() {
    // The butterfly type has already played this animation in AnnounceVictoryCor.
    if (levelType != LevelType::LeadTheButterfly)
        GameplayAnimReporter::Instance()->Win();
    onGameWon.Raise();
    GameplaySoundController::Instance()->PlayWinMusic();
    bubbleBoardObject->SetActive(false);
    gameSceneController->ShowTopPanel(false, true);
    gameSceneController->ShowBottomPanel(false, true);
}

// Side rewards

bool GameplayController::isBubbleChestActive() const {
    // Asked more than once in the sequence. The answers agree because the next level is unlocked
    // only later.
    return UnlockManager::MaxLevelUnlocked() >= UnlockManager::BubbleChestMinLevel && LevelClearedInFirstAttempt() &&
           !WagerEventManager::IsWagerLevel && !IsLoveTaleLevel();
}

Ref<BubbleChestUI> GameplayController::BubbleChest() {
    // Built on first use and then kept, so a level without a chest never loads the template.
    if (!bubbleChest) {
        bubbleChest = Instantiate(Resources::LoadTemplate<BubbleChestUI>("BubbleChestUI"), bubbleChestParent);
        QelExtensions::Reset(bubbleChest->Owner());
    }
    return bubbleChest;
}

void GameplayController::FillBubbleChestForTesting() {
    BubbleChest()->FillBubbleChest();
}

Routine GameplayController::CloseBubbleChest() {
    co_await Seconds(1);
    BubbleChest()->AddingBubbleDone(bubblesToAddInChest);
    co_await While([this] { return BubbleChest()->BubbleChestRunning(); });
    LevelPlayerPrefs::SetBubbleChestStatus(GlobalData::Level, true);
}

Routine GameplayController::JustBeforeRaidUnlock(int level) {
    if (!QelFireConfig::ENABLE_RAID() || level != LAST_LEVEL_BEFORE_RAIDS || !IsHighestLevel(level))
        co_return;
    // Shared with the callback, so the flag stays valid whichever of the two ends first. The
    // sequence stands still until the gift reports back.
    const auto awarded = std::make_shared<bool>(false);
    GiftManager::Instance()->GiveGift(GiftReward(GiftType::RAID_FUEL, 1, ReasonLabel::FreeRaid), Vec3(0),
                                      [awarded] { *awarded = true; });
    co_await Until([awarded] { return *awarded; });
}

Routine GameplayController::RewardRaidGems(int level, int raidGems) {
    Village village = RaidManager::GetPlayerVillage();
    if (!QelFireConfig::ENABLE_RAID() || level <= LAST_LEVEL_BEFORE_RAIDS || !IsHighestLevel(level) ||
        village.VillageLevel() == 0)
        co_return;
    // Stored with the level's win, so that a game closed in between neither keeps the gems of a level still to win
    // nor pays them again when it is won.
    raidGemsOwed = raidGems;
    const int gemsBefore = village.gem;
    // Fast-forward skips only the show. The gems are already noted as owed, and PayRaidGems pays
    // them later.
    if (EndFast())
        co_return;

    ItemEffectManager::showRaidCoinUIOnMapUI = true;
    ItemEffectManager::gemCount = RaidGemsReward = raidGems;
    raidGemText->text = std::to_string(gemsBefore);
    OpenPanel(raidGemUI);
    coinPfxController->ShowGemFlyInWinScreen(raidGems);
    // With 12 gems before and 3 won, the text turns to 15 when the flight ends. This is display
    // only; the village itself is changed in PayRaidGems.
    const TweenHandle flight =
        Tween::Delay(this, coinPfxController->totalDuration, [this, gems = gemsBefore + raidGems] {
            raidGemText->text = std::to_string(gems);
            ClosePanel(raidGemUI);
        });
    // A double tap ends this wait but not the tween, which still sets the text and closes the
    // panel.
    co_await While([this, flight] { return flight.IsActive() && !EndFast(); });
}

Routine GameplayController::RewardPiggyBankCoin(int level, int star) {
    if (!GoldPiggyBankManager::IsUnlocked() || !IsHighestLevel(level))
        co_return;
    const auto bank = GoldPiggyBankManager::Instance();
    const bool wasFull = bank->IsPiggyBankFull();
    ItemEffectManager::showPiggyCoinOnMapUI = true;
    // Stored with the level's win, like the village gems, so that a game closed in between cannot pay them twice.
    if (bank->piggyBankModel && !wasFull)
        bank->CoinsToAddAfterGameWin = piggyCoinsOwed = bank->CoinsForWin(star);
    if (EndFast() || !piggyBankCoinEffectUI)
        co_return;
    const auto shown = std::make_shared<bool>(false);
    piggyBankCoinEffectUI->ShowCoinEffect(wasFull, [shown] { *shown = true; });
    co_await Until([this, shown] { return *shown || EndFast(); });
}

Routine GameplayController::StartScoreMultiplier() {
    constexpr int STEPS = 10;
    if (scoreMultiplier < 2)
        co_return;
    BoostDialogUI::Instance()->SpawnPreLevelBoost(BoostType::DoubleScore);
    co_await Seconds(0.2);
    const int total = currentScore * scoreMultiplier;
    // Whole-number division drops the remainder. A score of 1003 doubled is 2006, so each step
    // adds 100 and ten steps reach 2003; the assignment after the loop supplies the last 3.
    const int step = (total - currentScore) / STEPS;
    for (int done = 0; done < STEPS; ++done) {
        currentScore += step;
        co_await Seconds(0.1);
    }
    currentScore = total;
    co_await Seconds(0.1);
}

// Progress

void GameplayController::PayRaidGems() {
    if (raidGemsOwed <= 0)
        return;
    // Read again and not kept from RewardRaidGems, since several waits lie between the two.
    Village village = RaidManager::GetPlayerVillage();
    // Emptying the debt as it is paid makes a second call pay nothing. PayPiggyBankCoins works the
    // same way.
    village.AddGems(std::exchange(raidGemsOwed, 0));
    RaidManager::UpdateVillageData(village);
}

void GameplayController::PayPiggyBankCoins() {
    if (piggyCoinsOwed > 0)
        GoldPiggyBankManager::Instance()->AddCoins(std::exchange(piggyCoinsOwed, 0));
}

void GameplayController::StoreProgress(int level, int star, int previousStars) {
    PayRaidGems();
    PayPiggyBankCoins();
    // Going from 1 star to 3 hands the events the full 3, while the two counters below get the
    // difference of 2. A replay that is no better leaves both counters as they were.
    if (star > previousStars) {
        PostToTourney(star);
        AddStarsToStarDuel(star);
        AddStarsToZidivuvIrir(star);
        GlobalData::PreviousLevelNewStar = ZidivuvIrirManager::StarCountToAdd = star - previousStars;
    }
    ReportLiveOpsWin();
    StoreScore(level, GetHighScore());
    QelQuestManager::Instance()->LevelWon(star);
    // Comes after StoreScore, which still has to see this level as the highest one to recognise a
    // first win.
    UnlockNextLevel(level);
}

void GameplayController::StoreScore(int level, int score) {
    const bool isFirstWin = IsHighestLevel(level), isFirstAttempt = LevelClearedInFirstAttempt();
    if (isFirstWin)
        CheckCrownRush(true);
    LevelPlayerPrefs::SetScore(level, score);
    LevelPlayerPrefs::SetFirstPinStatus(level, isFirstAttempt);
    // Stored with the win, as the next level's unlock is, so that a game closed before the map comes back keeps the
    // level's stars and pin instead of an open level without them.
    LevelPlayerPrefs::Instance()->Save();
    if (isFirstAttempt)
        AddGoldPinToStarDuel();
    if (isFirstWin) {
        CoinBonanzaManager::Instance()->AddCoinsOnGameWin();
        MultiplayerRaceManager::Instance()->OnLevelWon();
    }
}

void GameplayController::UnlockNextLevel(int level) {
    const int next = level + 1;
    // The unlock stands first so that it is stored even during a bonus level; the other way round,
    // a true flag would skip the call.
    canPlayNextLevel = LevelPlayerPrefs::SetUnlock(next) && !BonusLevel::startBonusLevel;
    if (canPlayNextLevel) {
        // The next level has just been unlocked, so it is the highest only if the player had not
        // been further before. A replayed double boss level therefore starts no bonus level.
        if (GlobalData::IsDragonDoubleBossLevel() && IsHighestLevel(next) && QelFireConfig::ENABLE_BONUS_LEVELS())
            BonusLevel::startBonusLevel = true;
        // Winning the last level makes `next` one too high, so it is held at the maximum.
        LevelSelectController::NewUnlockedLevel = std::min(next, GlobalData::MAX_LEVEL);
        LevelSelectController::NeedUpdateMoveSquirrelIcon = true;
        LevelSelectController::NewLevelRewardRecieved = false;
    }
    LevelSelectController::NeedShowLevelsComplete = next > GlobalData::MAX_LEVEL;
}

void GameplayController::PostToTourney(int star) {
    NewTourneyManager::Instance()->AddMyStars(GlobalData::Level, star, false);
}

void GameplayController::AddStarsToStarDuel(int star) {
    StarDuelController::Instance()->AddMyStars(GlobalData::Level, star);
}

void GameplayController::AddGoldPinToStarDuel() {
    StarDuelController::Instance()->AddMyGoldPins(GlobalData::Level);
}

void GameplayController::AddStarsToZidivuvIrir(int star) {
    ZidivuvIrirManager::Instance()->AddStars(GlobalData::Level, star);
}

// The win menu

void GameplayController::OpenWinMenu(int star) {
    if (txtHighScoreWinPopup)
        txtHighScoreWinPopup->text = std::to_string(GetHighScore());
    // Done before the menu opens, so that the stars fall at normal speed and a double tap in the
    // menu changes nothing.
    EndFastForward();
    gameSceneController->ShowWinMenu(false);
    gameSceneController->HandleShareButton(star, GlobalData::IsDragonLevel());
    gameSceneController->winMenuPopUp->SetScore(currentScore);
    if (const auto rating = gameSceneController->rateLevel) {
        rating->Owner().SetActive(QelFireConfig::CAN_SHOW_LEVEL_RATING());
        if (QelFireConfig::CAN_SHOW_LEVEL_RATING())
            rating->Initilize();
    }
    PromptForNativeRate();
    GameplayAnimReporter::Instance()->WinOver();
}

void GameplayController::PromptForNativeRate() {
    if (QelExtensions::Contains(UnlockManager::NATIVE_RATE_LEVELS, GlobalData::Level) &&
        RateDialog::HasNativePrompt() && QelReachability::Instance()->IsReachable())
        RateDialog::PromptNative();
}

Routine GameplayController::RevealStars(int star, int previousStars, bool trophyAllowed) {
    // Stars already earned appear at once, and each new one waits half a second. With 1 star
    // before and 3 now, the others set off after 0.5 and 1 second. The moves are not awaited, so
    // the routine ends while the last star is still in flight.
    for (int index = 0; index < star; ++index) {
        const auto object = winPopStars.at(index);
        const Vec3 place = object->LocalPosition();
        const bool isNew = index >= previousStars;
        if (isNew)
            co_await Seconds(STAR_TIME);
        object->SetActive(true);
        Tween::Tint(object, Color::White(), STAR_TIME);
        Tween::Scale(object, 1.f, STAR_TIME);
        const auto mover = object->GetOrAddComponent<MovingQueue>();
        if (isNew) {
            // The three stars start 500 to the left, straight above and 500 to the right of their
            // places, at heights of 900, 1000 and 900.
            const Vec3 offset(500 * (index - 1), index == 1 ? 1000 : 900, 0);
            object->SetLocalPosition(place + offset);
            mover->moveToLocal(place, STAR_TIME, offset,
                               ParticleEffectOnNewStar(index, object, trophyAllowed && CanShowTrophy()));
        } else {
            mover->moveToLocal(place, 0, Vec3(0), ParticleEffectOnFinish(index));
        }
    }
}

// Waits for nothing, but is a routine so that it can be handed to the mover as its arrival effect
// and awaited by the one below.
Routine GameplayController::ParticleEffectOnFinish(int index) {
    starPfxDisplay.at(index)->SetActive(true);
    co_return;
}

Routine GameplayController::ParticleEffectOnNewStar(int index, Ref<SceneObject> parent, bool canShowTrophy) {
    StarCameraShakeEffect(shakemag.at(index), shakeDuration.at(index));
    co_await ParticleEffectOnFinish(index);
    // The event was checked when the star set off; whether the tourney is enabled is asked only on
    // landing.
    if (canShowTrophy && NewTourneyManager::Instance()->IsTourneyEnable())
        Instantiate(Resources::LoadTemplate("StarTrophyEffect"), parent);
}

} // namespace zorbel
