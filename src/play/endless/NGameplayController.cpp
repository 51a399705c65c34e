/*
 * Runs the endless mode on top of `GameplayController`, from which it reads the score and the
 * started, paused and ended flags. Each frame of a running game refreshes the HUD and, unless play
 * is paused, moves the survival clock and the freeze timer on. A boost is a public flag, an
 * overlay or a call to the board, and where it has both flag and overlay the two change together.
 * Collected keys join the run's totals when their flight to the HUD ends. `StartdVictorySequence`
 * stops play, hands the totals to `NScoreManager` and fills in the results.
 */
#include "play/endless/NGameplayController.h"

#include "board/InfiniteBubbleBoard.h"
#include "board/aim/Canon.h"
#include "board/aim/CanonSheild.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/ui/tweens/TweenScale.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "localization/TextStrings.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerTrigger.h"
#include "play/GameplayAnimReporter.h"
#include "play/GameplayController.h"
#include "play/endless/NItemManager.h"
#include "play/endless/NScoreManager.h"
#include "play/endless/NeverlandManager.h"
#include "play/scene/GameSceneController.h"
#include "presentation/audio/BgMusicManager.h"
#include "presentation/effects/flights/MoveMeManipulated.h"
#include "shell/SpriteLoader.h"

#include <algorithm>
#include <array>

namespace zorbel {

COMPONENT(NGameplayController);

namespace {

constexpr std::array PRAISE{TextId::ID_GOOD, TextId::ID_WONDERFUL, TextId::ID_GREAT, TextId::ID_AWESOME};
constexpr float PRAISE_DELAY = 1, PRAISE_SECONDS = 2.5f;
constexpr float PARACHUTE_DEPTH = -0.5f, PARACHUTE_END_DELAY = 2;
constexpr float KEY_FLIGHT_SECONDS = 0.75f;
/// The pre-roll flies no more keys of one kind than this.
constexpr int MAX_KEYS_TO_FLY = 10;

// Drops the fraction of a second and does not turn minutes into hours: 125.7 becomes 125 and reads
// "02 : 05", while 3600 reads "60 : 00".
std::string ClockText(float duration) {
    const int seconds = static_cast<int>(duration);
    return fmt::format("{:02} : {:02}", seconds / 60, seconds % 60);
}

} // namespace

Ref<GameplayController> NGameplayController::GPlayCtrl() {
    return GameplayController::Instance();
}

Ref<InfiniteBubbleBoard> NGameplayController::bubbleBoard() {
    return GPlayCtrl()->_bubbleBoard.As<InfiniteBubbleBoard>();
}

void NGameplayController::OnEnable() {
    BgMusicManager::Instance()->PlayNeverlandClip();
}

void NGameplayController::OnStart() {
    const auto trigger = parachuteTouchArea->GetComponent<PointerTrigger>();
    trigger->onClick.Add(this, [this, trigger] { Event_OnTouch(trigger->LastEvent()); });
}

void NGameplayController::Initialize() {
    for (const auto& label : {scoreText, silverKeyText, goldKeyText})
        label->Set("0");
    timeText->Set("00:00");
}

void NGameplayController::OnFrame() {
    const auto level = GPlayCtrl();
    if (!level->gameStarted || level->gameEnded)
        return;
    // Refreshed before the pause check, so a key that lands while the game is paused still shows.
    UpdateHud();
    if (level->gamePaused)
        return;
    // Time under the parachute does not count as survived, whereas time under a freeze does.
    if (!IsBoostActive_Parachute)
        GameplayDuration += Time::Delta();
    // The timer grows only during a freeze, because `&&` skips the addition otherwise. It has to
    // go back to 0 here, or the next freeze would end on its first frame.
    if (IsBoostActive_Freeze && (freezeTime += Time::Delta()) > AppConfig::NEVERLAND_FREEZE_TIME_SEC) {
        freezeTime = 0;
        DeactivateBoostEffects(BoostType::Freeze);
    }
}

void NGameplayController::UpdateHud() {
    scoreText->Set(std::to_string(GPlayCtrl()->currentScore));
    timeText->Set(ClockText(GameplayDuration));
    silverKeyText->Set(std::to_string(SilverKey));
    goldKeyText->Set(std::to_string(GoldKey));
}

// Boosts

void NGameplayController::ActivateBoost(BoostType boostType) {
    switch (boostType) {
    case BoostType::Freeze:
        freezeOverlay->Show();
        IsBoostActive_Freeze = true;
        break;
    case BoostType::Parachute: StartParachute(); break;
    case BoostType::SuperBomb:
        if (const auto board = bubbleBoard())
            board->ActivateSuperBomb();
        break;
    case BoostType::Sheild:
        IsBoostActive_Sheild = true;
        canonSheild->Show();
        break;
    case BoostType::DoubleCollectiable: IsBoostActive_DoubleKey = true; break;
    default: QelLog::Error("Activating Boost not part of Neverland : {}", EnumName(boostType));
    }
}

void NGameplayController::DeactivateBoostEffects(BoostType boostType) {
    switch (boostType) {
    case BoostType::Freeze:
        // The overlay's own tween is left out of the loop, because `CloseDisable` closes it below.
        for (const auto& part : freezeOverlay->GetComponentsInChildren<TweenMe>())
            if (part != freezeOverlay)
                part->Close();
        freezeOverlay->CloseDisable();
        IsBoostActive_Freeze = false;
        break;
    case BoostType::Parachute:
        // The parachute ends in steps: the description closes, `PARACHUTE_END_DELAY` passes, and
        // only then does `EndParachute` clear the flag. Until that moment the survival clock
        // stands still and the game's own touches stay off.
        parachuteDescription->Close([this] { CallAfter(PARACHUTE_END_DELAY, [this] { EndParachute(); }); });
        break;
    case BoostType::SuperBomb: IsBoostActive_SuperBomb = false; break;
    case BoostType::Sheild:
        IsBoostActive_Sheild = false;
        canonSheild->Hide();
        break;
    default: break;
    }
}

// Game touches go off first, so that the tap that picks the landing point does not also count as
// play. The touch area starts to block in the overlay's callback, but the flag is set without
// waiting for it, which stops the clock at once.
void NGameplayController::StartParachute() {
    GPlayCtrl()->SetIsGameTouchActive(false);
    parachuteOverlay->Show([this] {
        parachuteTouchArea->blocksTouches = true;
        parachuteDescription->Show();
    });
    IsBoostActive_Parachute = true;
}

void NGameplayController::EndParachute() {
    GPlayCtrl()->SetIsGameTouchActive(true);
    parachuteOverlay->CloseDisable();
    IsBoostActive_Parachute = false;
}

void NGameplayController::Event_OnTouch(const PointerEvent& pointerEvent) {
    if (!IsBoostActive_Parachute)
        return;
    const Vec2 point(Camera::Main()->ScreenToWorldPoint(pointerEvent.position));
    // When `ActivateParachute` returns true, the area stops blocking touches, as the point is
    // chosen. When it returns false, the area stays as it is and the player can tap again.
    parachuteTouchArea->blocksTouches = !bubbleBoard()->ActivateParachute(Vec3(point, PARACHUTE_DEPTH));
}

void NGameplayController::EnableShieldEffect() {
    bubbleBoard()->ActivateSheild(true);
}

// Keys

void NGameplayController::OnCollectKey(int count, Vec3 position, bool isSilver) {
    NItemManager::Instance()->AddKeys(1, isSilver);
    const auto endless = NeverlandManager::Instance();
    int& collected = isSilver ? endless->SilverKeyCollected : endless->GoldKeyCollected;
    // This count stops at `MAX_KEYS_TO_FLY`: with 9 collected and a `count` of 2, 11 becomes 10.
    // The run's totals below have no such limit.
    collected = std::min(collected + count, MAX_KEYS_TO_FLY);

    const auto& sprites = SpriteLoader::Instance()->others;
    const auto hudIcon = isSilver ? silverKeyTween : goldKeyTween;
    const auto key = Instantiate(rewardTemplate, position, NoRotation(), rewardParent);
    key->Owner().Child(1)->GetComponent<Image>()->sprite =
        isSilver ? sprites.collectiableKeySilver : sprites.collectiableKeyGold;
    key->Owner().SetLocalScale(1);
    key->Owner().SetActive(true);
    key->travelTime = KEY_FLIGHT_SECONDS;
    key->destination = Ref<SceneObject>(hudIcon->Owner());
    // The total rises when the key lands, not when it is picked up. The controller or the icon may
    // be gone by then, so both are checked first.
    key->Show([self = Ref(this), count, isSilver, hudIcon] {
        if (!self || !hudIcon)
            return;
        (isSilver ? self->SilverKey : self->GoldKey) += count;
        hudIcon->StartTween();
    });
}

// The end of the run

int NGameplayController::GetHighScore() const {
    // Gives the same result before and after `SubmitRun`, since the current score takes part: a
    // stored 900 and a current 1200 make 1200 both times.
    return std::max(LevelPlayerPrefs::GetScore(GlobalData::Level), GPlayCtrl()->currentScore);
}

// Play stops one frame after the start. The praise follows 1 second later, stays for 2.5 seconds
// and gives way to the results. `bestScore` is worked out once and passed to both of the last
// steps, so the stored record and the one on screen agree.
Routine NGameplayController::StartdVictorySequence() {
    co_await NextFrame();
    StopPlay();
    co_await Seconds(PRAISE_DELAY);

    praiseText->Set(TextStrings::Get(QelRandom::pickRandom(PRAISE)));
    praiseText->Owner().SetActive(true);
    co_await Seconds(PRAISE_SECONDS);
    praiseText->Owner().SetActive(false);

    const int bestScore = GetHighScore();
    SubmitRun(bestScore);
    ShowResults(bestScore);
}

void NGameplayController::StopPlay() {
    GPlayCtrl()->canon->ResetCanon(0);
    GPlayCtrl()->bubbleBoardObject->SetActive(false);
    GameSceneController::Instance()->ShowBottomPanel(false, true);
    GameSceneController::Instance()->ShowTopPanel(false, true);
    BgMusicManager::Instance()->PlayWinClip(QelRandom::pickRandom(winClips));
    GameplayAnimReporter::Instance()->Win();
}

// Gold keys count as far as they have landed, and silver keys are not submitted. The duration
// loses its fraction, so 95.9 seconds go in as 95.
void NGameplayController::SubmitRun(int bestScore) const {
    const auto records = NScoreManager::Instance();
    records->SubmitScore(GPlayCtrl()->currentScore);
    records->SubmitTime(static_cast<int64_t>(GameplayDuration));
    records->SubmitKey(GoldKey);
    LevelPlayerPrefs::SetScore(GlobalData::Level, bestScore);
}

void NGameplayController::ShowResults(int bestScore) {
    if (QelLibSetting::IsAmazon())
        leaderboardButton->SetActive(false);
    resultTime->Set(ClockText(GameplayDuration));
    resultSilverKeys->Set(fmt::format("x{}", SilverKey));
    resultGoldKeys->Set(fmt::format("x{}", GoldKey));
    resultScore->Set(std::to_string(GPlayCtrl()->currentScore));
    resultBestScore->Set(std::to_string(bestScore));
    GameSceneController::Instance()->ShowWinMenu(true);
    GameplayAnimReporter::Instance()->WinOver();
    GPlayCtrl()->canPlayNextLevel = false;
}

} // namespace zorbel
