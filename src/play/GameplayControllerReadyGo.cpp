/*
 * Takes a level from a loaded board to a loaded cannon and the boost award. StepReadyGo polls
 * until the board is ready and starts phase 1, which shows the board by a camera pan or slides in
 * a second board. EndPhase1 then starts phase 2, which settles the camera, plays the ready-go
 * text, brings in the panels and loads the cannon. A touch may cut phase 1 short at any of its
 * waits, so phase 2 has to complete whatever the pan left undone.
 */
#include "play/GameplayController.h"

#include "board/IBubbleBoard.h"
#include "events/bonanza/CoinBonanzaManager.h"
#include "events/liveops/LiveOpsManager.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "play/BonusLevel.h"
#include "play/GameplayAnimReporter.h"
#include "play/Panels.h"
#include "play/butterfly/ButterflyCocoon.h"
#include "play/scene/GameSceneController.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/effects/flights/MovingQueue.h"
#include "settings/help/NewBallHelper.h"
#include "shell/QelLoading.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/LevelSelectController.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "story/wager/WagerEventManager.h"

#include <algorithm>

namespace zorbel {

namespace {

constexpr float PAN_SECONDS_PER_UNIT = 0.55f;
/// How much faster the rest of the pan runs once the player has asked to skip it.
constexpr float SKIPPED_PAN_SPEEDUP = 3.5f;
constexpr int READY_GO_TEXTS = 12;
constexpr float BOOST_SPAWN_DELAY = 0.25f;

float Now() {
    return static_cast<float>(Time::Scaled());
}

} // namespace

void GameplayController::StepReadyGo() {
    if (!allLoadingDone) {
        if (_bubbleBoard && _bubbleBoard->isDoneLoading())
            StartRoutine(StartTheGamePhase1());
        return;
    }
    // Only a touch that has just begun counts, so a finger resting on the screen does not skip the
    // pan.
    const bool touched =
        std::ranges::any_of(Input::Touches(), [](auto touch) { return touch.phase == TouchPhase::Began; });
    if (touched && !startGamePhase1Ended && !LevelSelectController::IsSecondWitchAttack) {
        // The routines must be stopped before EndPhase1, which starts phase 2 as a new routine: in
        // the other order phase 2 would be stopped too. Without the stop, phase 1 would run on and
        // end a second time.
        StopAllRoutines();
        EndPhase1();
    }
}

Routine GameplayController::StartTheGamePhase1() {
    // Ends the polling in StepReadyGo, which would otherwise start this phase again on a later
    // step.
    allLoadingDone = true;
    const bool isSecondAttack = LevelSelectController::IsSecondWitchAttack;
    // Done before the first wait, where a touch may cut this routine short.
    if (!isSecondAttack) {
        origY = MainCamera->Owner().Position().y;
        startingBubbleBoardPosY = bubbleBoardObject->Position().y;
    }
    if (CountsForEvents()) {
        GoldPiggyBankManager::Instance()->ResetCoinRewardOnNewGameStart();
        CoinBonanzaManager::Instance()->ResetCoinRewardOnNewGameStart();
    }
    // If there is no loading screen at all, the wait is over at once.
    co_await Until([] { return !QelLoading::HasInstance() || QelLoading::Instance()->IsSnowFlakeHidden(); });

    if (isSecondAttack)
        co_await SlideInSecondBoard();
    else if (GetGameType() == GameType::Normal)
        co_await PanDownToCannon();
    if (GlobalData::Level == REBOUND_TUTORIAL_LEVEL)
        comboColorId = ReboundTutorialColor();
    EndPhase1();
}

Routine GameplayController::SlideInSecondBoard() {
    PlaceCameraAt(0);
    // Takes the height at which the slide will end and not the present one, since the board has
    // not moved yet.
    startingBubbleBoardPosY = boardOrigPos.y;
    // Loading has centred the board since its place was noted.
    boardOrigPos.x = bubbleBoardObject->Position().x;
    bubbleBoardObject->GetOrAddComponent<MovingQueue>()->moveTo(boardOrigPos, 2);
    // Shorter than the slide's 2 seconds, so phase 2 begins while the board is still covering the
    // last half second of its way.
    co_await Seconds(1.5);
}

Routine GameplayController::PanDownToCannon() {
    // The pan ends at height 0, so its length follows from the starting height: an origY of 10
    // takes 5.5 seconds.
    camMoveTime = origY * PAN_SECONDS_PER_UNIT;
    // Noted before the half-second pause, so FinishPan counts that pause as part of the time gone
    // by.
    camMoveStartTime = Now();
    co_await Seconds(0.5);
    MoveCameraTo(0, camMoveTime);
    co_await Seconds(camMoveTime);
}

void GameplayController::EndPhase1() {
    // Set before phase 2 starts, so a touch from now on no longer stops the routines.
    startGamePhase1Ended = true;
    StartRoutine(StartTheGamePhase2());
}

Routine GameplayController::StartTheGamePhase2() {
    const bool isNormal = GetGameType() == GameType::Normal;
    const bool isSecondAttack = LevelSelectController::IsSecondWitchAttack;
    if (isNormal && !isSecondAttack)
        co_await FinishPan();
    // Puts the camera exactly at its playing height on every path, including the game types that
    // have no pan.
    PlaceCameraAt(0);
    GameplayAnimReporter::Instance()->GameStarting();
    // The second attack goes straight to loading the cannon, without the ready-go text or a new
    // entry of the panels.
    if (!isSecondAttack) {
        co_await ShowReadyGo();
        co_await BringInPanels();
    }
    co_await NextFrame();
    co_await LoadCannon();

    if (isNormal)
        co_await Seconds(0.4);
    CheckBoosterLevel();
    BoostManager::Instance()->MarkPreLevelBoostUsed();
    // The help has gone by the second attack.
    if (isNormal && newBallHelper)
        newBallHelper->ShowLevelHelp([self = Ref(this)] {
            if (self && self->IsActiveAndEnabled() && BoostManager::HasInstance())
                self->StartBoostAward(true);
        });
    else
        StartBoostAward(isNormal);
    OnAimSettingUpdate();
}

Routine GameplayController::FinishPan() {
    // A negative start time means that the pan has not begun, as when the touch came during the
    // wait for the loading screen. The time is then counted from now.
    if (camMoveStartTime < 0)
        camMoveStartTime = Now();
    // With a pan of 5.5 seconds and a touch 3.75 seconds in, the remaining 1.75 are divided by 3.5
    // and the camera arrives in 0.5. A pan that ran to its end has a negative rest, which the
    // clamp lifts to 0.13.
    const float seconds = Clamp((camMoveStartTime + camMoveTime - Now()) / SKIPPED_PAN_SPEEDUP, 0.13f, 1);
    MoveCameraTo(0, seconds);
    // The extra 0.2 seconds let the movement finish before PlaceCameraAt sets the final height.
    co_await Seconds(seconds + 0.2);
}

Routine GameplayController::ShowReadyGo() {
    const bool isBonus = BonusLevel::startBonusLevel && !IsEndless();
    if (QelLibSetting::IsAmazonUnderground())
        co_await Seconds(1.5);
    SetEnableSpritePip(true);
    if (!isBonus && !WagerEventManager::IsWagerLevel)
        ShowPreleveBallReward();
    co_await Seconds(0.5);
    if (levelType == LevelType::LeadTheButterfly) {
        if (butterflyCocoon)
            butterflyCocoon->ActivateCocoonAnim();
        co_await Seconds(3);
    }

    if (isBonus) {
        CreateReadyGoText(PopUpAssetLoader::GetBonusLevelTextObj());
        readyGoText->SetActive(true);
        co_await Seconds(1);
    } else if (!IsEndless()) {
        ReadyGoTextId = Random::Range(1, READY_GO_TEXTS + 1);
        CreateReadyGoText(PopUpAssetLoader::GetReadyGoTextObj(*ReadyGoTextId));
        // LoadCannon closes this holder later, through HidePrelevelBallReward.
        PreLevelBallRewardHolder = readyGoText->Child(0);
    }
    ListenForDoubleTap();
    QelExtensions::SafeSetActive(readyGoText, true);
    GameplaySoundController::Instance()->PlayGameReadySfx();
    co_await Seconds(1);
    GameplaySoundController::Instance()->PlayGoSfx();
    co_await Seconds(0.2);
    EndFastForward();
}

void GameplayController::CreateReadyGoText(Ref<SceneObject> text) {
    readyGoText = Instantiate(text, readyGoTextParent);
    QelExtensions::Reset(readyGoText);
}

Routine GameplayController::BringInPanels() {
    if (CountsForEvents()) {
        if (LiveOpsManager::HasInstance())
            LiveOpsManager::Instance()->LevelStarted();
        if (CoinBonanzaManager::HasInstance())
            CoinBonanzaManager::Instance()->LevelStarted();
    }
    if (QelLibSetting::IsAmazonUnderground())
        co_await Seconds(0.5);
    gameSceneController->ShowTopPanel(true, true);
    gameSceneController->ShowBottomPanel(true, true);
    QelExtensions::SafeSetActive(bottomBalls, true);
    if (txtRemainingBubble && !IsEndless())
        txtRemainingBubble->Owner().SetActive(true);
    // The boost award gives it back.
    SetIsGameTouchActive(false);
}

Routine GameplayController::LoadCannon() {
    co_await Seconds(0.5);
    HidePrelevelBallReward();
    gameStarted = true;
    CreateBubbleBullet();
    // The boost award comes after this routine, so it finds a ball in the cannon.
    co_await Until([this] { return HasLoadedBubble(); });
    // When no balls remain in reserve, no waiting ball will come, and without the second condition
    // the level would hang here.
    co_await Until([this] { return HasWaitingBubble() || remainBubbleShoot == 0; });
}

void GameplayController::StartBoostAward(bool normalLevel) {
    // The settings button becomes usable only now, when the whole opening is over.
    gameSceneController->settingButton->SetInteractable(true);
    BoostManager::Instance()->LevelStarted(BOOST_SPAWN_DELAY, normalLevel);
}

void GameplayController::MoveCameraTo(float y, float seconds) {
    SceneObject& camera = MainCamera->Owner();
    // The mover is added once and then reused, so the quicker pan from FinishPan goes to the same
    // component as the pan it cuts short. Only the height changes.
    camera.GetOrAddComponent<MovingQueue>()->moveTo({camera.Position().x, y, camera.Position().z}, seconds);
}

void GameplayController::PlaceCameraAt(float y) {
    SceneObject& camera = MainCamera->Owner();
    camera.SetPosition({camera.Position().x, y, camera.Position().z});
}

void GameplayController::SetEnableSpritePip(bool enabled) {
    if (enabled)
        QelExtensions::SafeSetActive(spritePipObject, true);
    else
        ClosePanel(spritePipObject);
}

void GameplayController::ShowPreleveBallReward() {
    QelExtensions::SafeSetActive(PreLevelBallRewardHolder, true);
}

void GameplayController::HidePrelevelBallReward() {
    ClosePanel(PreLevelBallRewardHolder);
}

} // namespace zorbel
