// The raid on a generated village: the curtain, three attacks with the plane, the guards and the gems, and the way
// home.
#include "village/raid/RaidController.h"

#include "foundation/QelSetting.h"
#include "foundation/input/QelEscape.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/audio/BgMusicManager.h"
#include "presentation/effects/FadeEffect.h"
#include "presentation/effects/ScoreText.h"
#include "presentation/effects/flights/CoinPfxController.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/SpriteLoader.h"
#include "shell/map/MapUI.h"
#include "shell/map/scroll/ScrollButtonGroup.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "village/home/LandmarkObj.h"
#include "village/home/VillageEnvironment.h"
#include "village/raid/AttackDeckController.h"
#include "village/raid/RaidAttackReward.h"
#include "village/raid/RaidLoading.h"
#include "village/raid/RaidManager.h"
#include "village/raid/VillageAttackCalculator.h"

#include <algorithm>
#include <cmath>

namespace zorbel {

namespace {

// The raided village's level is drawn from 4 to 15, both included: Random::Range leaves out its
// integer upper bound, hence the + 1 where these are used.
constexpr int LOWEST_RAIDED_LEVEL = 4, HIGHEST_RAIDED_LEVEL = 15;
constexpr int AVATAR_IDS = 36, AVATAR_DRAWS = 6;
// These times interlock. The plane takes 0.75 s to the target and 0.75 s away, the shield is
// raised 1.2 s after take-off and the hit follows 0.43 s later, at about 1.63 s, just after the
// plane has gone. Changing one of them shifts what overlaps on screen.
constexpr float FLIGHT_SECONDS = 0.75f, AFTER_FLIGHT_START = 1.2f, SHIELD_RISE = 0.43f, AFTER_HIT = 1;
constexpr float SHAKE_MAGNITUDE = 36, SHAKE_SECONDS = 0.5f, BETWEEN_ATTACKS = 0.5f, PERFECT_TEXT_SECONDS = 1.6f;
constexpr int GEM_PARTICLES = 25;
constexpr float ATTACK_MUSIC_VOLUME = 0.25f, LOSE_MUSIC_VOLUME = 0.7f;

// Does nothing without a map or without its tab group, so the raid's routines call it unchecked.
void EnableMapTabs(bool enable) {
    if (MapUI::HasInstance() && MapUI::Instance()->scrollButtonGroup)
        MapUI::Instance()->scrollButtonGroup->EnableButton(enable);
}

void ShowMapBottomBar(bool show) {
    if (MapUI::HasInstance())
        MapUI::Instance()->ShowBottomBarHUD(show);
}

} // namespace

void RaidController::OnClickOnRaid() {
    if (isRaidMode)
        return;
    // Set before the routine starts, so that a second tap while the curtain closes is ignored.
    // EndRaid clears it.
    isRaidMode = true;
    QelGoogleAnalytics::Client()->SendEventHit(
        "Raid_V1", "AttackStart", fmt::format("Village_{}", PlayerVillageData.VillageLevel()), PlayerVillageData.gem);
    StartRoutine(StartRaid());
}

// The swap of position, music, HUD and village waits until the curtain has had its full closing
// time, and the curtain opens again only after the counters, the opponent and the first attack
// stage are set. QelEscape stays disabled until the last line of EndRaid.
Routine RaidController::StartRaid() {
    QelEscape::Instance()->Disable();
    if (goToMapBtn)
        goToMapBtn->SetActive(false);
    RaidTutorial::SetStatusForRaidStartTutorial(false);
    co_await NextFrame();

    EnableMapTabs(false);
    raidLoading->Show();
    co_await Seconds(RaidLoading::SECONDS);

    if (rootTransform)
        rootTransform->SetLocalPosition(villagePosAttack);
    ShowMapBottomBar(false);
    PlayAttackBgMusic();
    ShowPlayerVillageHud(false, true);
    if (goToMapBtn)
        goToMapBtn->SetActive(false);
    SetVillageForRaid(RaidManager::GetRandomVillage(0, Random::Range(LOWEST_RAIDED_LEVEL, HIGHEST_RAIDED_LEVEL + 1)));
    attackDeckCtrl->SetUpDeck();
    botAttackDeck = {LandmarkGuard::Magic, LandmarkGuard::Bomb};
    co_await NextFrame();

    // Attack indexes raidAttackResults and raidRewards by currentAttackCount, so both are filled
    // here, before the first pick. The outcome of each attack is thus settled at the start and
    // does not depend on the skill or landmark the player then chooses.
    raidReward = currentAttackCount = raidResult = 0;
    raidAttackResults = playerRaidData.GetRaidAttackResults();
    const RaidAttackReward& row = RaidAttackReward::ForVillageLevel(PlayerVillageData.VillageLevel());
    const int win = row.GetWinGemAmount(), bonus2 = row.GetBonus2WinAmount(), bonus3 = row.GetBonus3WinAmount();
    raidRewards = row.GetAttackReward(raidAttackResults, win, bonus2, bonus3);
    attackDeckCtrl->SetRaidVillageGem(RaidAttackReward::GetTotalReward(win, bonus2, bonus3), 0);

    // Reads the pending attack data for the village's name, so it has to run before that data is
    // reset on the next line.
    ShowOpponent();
    villageAttackCalculator->ResetAttackData();
    co_await Seconds(0.5);

    villageEnvironment->ShowOpponentUI();
    if (opponentPanel)
        opponentPanel->SetActive(true);
    ChangeRaidAttackStage(AttackState::PickAttacker);
    raidGemCounter->Set("0");
    raidLoading->Hide();
}

void RaidController::ShowOpponent() {
    const AttackData pending = villageAttackCalculator->GetAttackData();
    villageName->Set(pending.gemsDeduct > 0 ? pending.attackerName : RaidManager::VillageOf(GetRandomVillageName()));
    if (!SpriteLoader::HasInstance())
        return;
    const auto loader = SpriteLoader::Instance();
    // The order of the tests matters: the manager is asked only if it exists, and the draw comes
    // last. Outside a live event the frame is the normal one; during it, about half the rivals get
    // the golden one.
    const bool golden =
        ZidivuvIrirManager::HasInstance() && ZidivuvIrirManager::Instance()->IsEventLive() && Random::Value() >= 0.5f;
    const auto& frames = loader->playerIconFrames;
    if (rivalIconFrame)
        rivalIconFrame->sprite = golden ? frames.GoldenFrame : frames.NormalFrame;
    if (rivalIconBase)
        rivalIconBase->sprite = golden ? frames.GoldenFrameBg : frames.NormalFrameBg;
    const int own = QelSetting::Instance()->userSetting.AvtaarId;
    int id = Random::Range(0, AVATAR_IDS);
    // One draw is already made, so the loop adds at most five. It bounds the search and does not
    // guarantee a different face: if all six draws hit the player's own id, the rival wears it
    // too.
    for (int draw = 1; draw < AVATAR_DRAWS && id == own; ++draw)
        id = Random::Range(0, AVATAR_IDS);
    if (rivalIcon)
        rivalIcon->sprite = loader->GetAvtarFromId(id).Sprite;
}

void RaidController::SetVillageForRaid(const std::optional<Village>& village) {
    // Without a village the lowest level, 4, gives the smallest one: GetRandomVillage starts its
    // four landmarks at stage 1 and adds nothing.
    const Village shown = village ? *village : RaidManager::GetRandomVillage(0, LOWEST_RAIDED_LEVEL);
    // The guard is passed as Invalid whatever the village carries; a blocked attack takes its
    // guard from botAttackDeck. The village must hold at least as many landmarks as landmarkObjs
    // has entries.
    for (std::size_t i = 0; i < landmarkObjs.size(); ++i)
        landmarkObjs[i]->Set(shown.landmarks[i].type, LandmarkGuard::Invalid, shown.landmarks[i].stage, false, false);
}

// Does the work of a stage first and then records and announces it, so inside the switch
// currentState is still the stage being left.
void RaidController::ChangeRaidAttackStage(AttackState stage) {
    switch (stage) {
    case AttackState::PickAttacker:
        attackDeckCtrl->Show(currentAttackCount);
        attackDeckCtrl->EnableDeckRaycast(false);
        break;
    case AttackState::ChoseLandmark: break;
    case AttackState::WaitForResult:
        // Returning here also skips the state change and the event below, so a request without a
        // picked skill or landmark changes nothing. The test of currentState keeps a second tap
        // from starting another Attack on the same currentAttackCount.
        if (attackDeckCtrl->SelectIndex < 0 || currentState == AttackState::WaitForResult || !SelectedLandmark)
            return;
        StartRoutine(Attack(SelectedLandmark));
        break;
    case AttackState::End:
        attackDeckCtrl->Hide();
        playerRaidData.UpdateRaidResult(raidResult);
        ReportVillage("AttackEnd");
        // The way home is handed over as a callback, so the raid lasts until the player closes the
        // result.
        raidResultUI->Show(raidResult, raidReward, [this] { StartRoutine(EndRaid()); });
        break;
    }
    currentState = stage;
    RaidManager::OnAttackStateChange.Raise(stage);
}

// Plays one attack and then moves to the next stage. FlyPlane and Shake run as routines beside it,
// and only the waits here keep them in step, so a change to their durations has to be matched
// here.
Routine RaidController::Attack(Ref<LandmarkObj> target) {
    const auto index = static_cast<std::size_t>(currentAttackCount);
    const int result = raidAttackResults[index];
    const int gems = raidRewards[index];
    // Paid before anything flies: whatever happens during the attack, its gems stay with the player.
    UpdatePlayerGems(gems, false);
    const Vec3 centre = target->Owner().LocalPosition() + target->CenterPoint();
    // The signs make the plane come in from the target's own side and leave across the middle. For
    // a centre of (100, -50) and an orthoSize of 600 the scale is (-1, 1), so FlyPlane starts at
    // (700, -650) and ends at (-500, 550).
    const Vec3 scale{centre.x >= 0 ? -1.f : 1.f, centre.y >= 0 ? -1.f : 1.f, 1};
    const auto ball = attackBalls[static_cast<std::size_t>(std::max(attackDeckCtrl->SelectIndex, 0))];
    co_await NextFrame();

    const double flightStart = Time::Scaled();
    StartRoutine(FlyPlane(centre, scale, [this, target, result, ball] {
        target->DisableEvent();
        // Each block uses up the front guard: the first shows Magic, the second Bomb, and a third
        // finds the deck empty and activates no shield.
        if (result == PlayerRaidData::BLOCKED && !botAttackDeck.empty()) {
            target->ActivateShield(botAttackDeck.front());
            botAttackDeck.erase(botAttackDeck.begin());
        }
        const Vec3 at = target->GetAttackPosition(result);
        ball->SetPosition(at);
        ball->SetActive(true);
    }));
    // Counted from take-off, not from the end of FlyPlane. The arrival callback runs at about 0.75
    // s, which leaves the ball some 0.45 s on the target before the shield goes up.
    co_await Until([flightStart] { return Time::Scaled() - flightStart >= AFTER_FLIGHT_START; });

    target->RaiseShield();
    co_await Seconds(SHIELD_RISE);

    StartRoutine(Shake(SHAKE_MAGNITUDE, SHAKE_SECONDS));
    attackResEffect->ShowEffect(result == PlayerRaidData::WON ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1));
    if (result == PlayerRaidData::WON)
        target->SetDamagedState();
    attackDeckCtrl->SetAttackResult(result);
    const Vec3 world = target->CenterPointWorld();
    if (result == PlayerRaidData::WON)
        winTextEffect->Set(world, "+" + std::to_string(gems));
    else
        loseTextEffect->Set(world, "+0");
    co_await Seconds(AFTER_HIT);

    if (result == PlayerRaidData::WON && gems > 0) {
        gemPfx->Show(GEM_PARTICLES, target->Owner());
        co_await Seconds(gemPfx->EffectDuration);
        // raidReward is still the old sum here, so the counter runs from the amount before this
        // attack to the amount after it. The sum itself is raised below, once the count has had
        // its time.
        StartRoutine(CountGems(raidReward, raidReward + gems, gemPfx->totalDuration));
        co_await Seconds(gemPfx->totalDuration);
    }

    ball->SetActive(false);
    attackDeckCtrl->SelectIndex = -1;
    // Won attacks pull this sum below zero, so a negative raidResult is a victory for the player.
    raidResult += result;
    SelectedLandmark = nullptr;
    raidReward += gems;
    raidGemCounter->Set(std::to_string(raidReward));
    ++currentAttackCount;
    if (currentAttackCount < RaidManager::MAX_ATTACK_IN_RAID) {
        co_await Seconds(BETWEEN_ATTACKS);
        ChangeRaidAttackStage(AttackState::PickAttacker);
        co_return;
    }

    if (raidResult < 0)
        BaseManager::Instance()->CreatePlayAudioObject(gameWin, 1);
    else
        PlayLoseMusic();
    // Three won attacks at -1 each give -3, the perfect raid. Two wins and a draw give -2 and only
    // the short pause.
    if (raidResult == -RaidManager::MAX_ATTACK_IN_RAID && perfectRaidText) {
        perfectRaidText->SetActive(true);
        co_await Seconds(PERFECT_TEXT_SECONDS);
        perfectRaidText->SetActive(false);
    } else {
        co_await Seconds(0.5);
    }
    ChangeRaidAttackStage(AttackState::End);
}

// Flies in two equal legs through the target and calls onArrival between them. The routine stays
// suspended until each tween has set its flag, because the flags are its own locals, captured by
// reference.
Routine RaidController::FlyPlane(Vec3 target, Vec3 scale, Action onArrival) {
    attackDeckCtrl->EnableDeckRaycast(false);
    planeShadow->SetLocalScale(scale);
    const Vec3 reach{scale.x * orthoSize, scale.y * orthoSize, 0};
    const Vec3 start = target - reach;
    planeShadow->SetLocalPosition(start);
    crosshair->SetLocalPosition(target);
    planeShadow->SetActive(true);
    crosshair->SetActive(true);
    bool arrived = false;
    Tween::Value(planeShadow, 0.f, 1.f, FLIGHT_SECONDS, [this, start, target](float f) {
        f = std::clamp(f, 0.f, 1.f);
        planeShadow->SetLocalPosition(start + (target - start) * f);
    }).OnComplete(Owner(), [&arrived] { arrived = true; });
    co_await Until([&arrived] { return arrived; });
    crosshair->SetActive(false);
    onArrival();
    const Vec3 end = target + reach;
    bool gone = false;
    Tween::Value(planeShadow, 0.f, 1.f, FLIGHT_SECONDS, [this, target, end](float f) {
        f = std::clamp(f, 0.f, 1.f);
        planeShadow->SetLocalPosition(target + (end - target) * f);
    }).OnComplete(Owner(), [&gone] { gone = true; });
    co_await Until([&gone] { return gone; });
    planeShadow->SetActive(false);
}

Routine RaidController::Shake(float magnitude, float seconds) {
    if (!rootTransform)
        co_return;
    const auto root = Ref<SceneObject>(rootTransform);
    // The present position is taken as the resting place, so two shakes must not overlap: the
    // second would settle on a shifted spot. Attack prevents this by waiting 1 s after starting a
    // shake of 0.5 s.
    const Vec3 home = root->LocalPosition();
    for (float left = seconds; left > 0; left -= Time::Delta()) {
        const Vec2 offset = Random::InsideUnitCircle() * magnitude;
        root->SetLocalPosition({home.x + offset.x, home.y + offset.y, home.z});
        co_await NextFrame();
    }
    root->SetLocalPosition(home);
}

Routine RaidController::CountGems(int from, int to, float seconds) {
    const double begin = Time::Scaled();
    for (;;) {
        const float f = seconds <= 0 ? 1 : std::min(static_cast<float>((Time::Scaled() - begin) / seconds), 1.f);
        // Rounds to the nearest whole gem, halves to the even one by default: from 40 to 65, half
        // way is 52.5 and shows 52. At f = 1 the exact target is written before the routine ends.
        raidGemCounter->Set(std::to_string(static_cast<int>(std::nearbyint(from + (to - from) * f))));
        if (f >= 1)
            co_return;
        co_await NextFrame();
    }
}

// Mirrors StartRaid: the village is swapped back under the closed curtain.
Routine RaidController::EndRaid() {
    raidLoading->Show();
    co_await Seconds(RaidLoading::SECONDS);

    if (rootTransform)
        rootTransform->SetLocalPosition(villagePosNormal);
    ShowMapBottomBar(true);
    PlayVillageBgMusic();
    isRaidMode = false;
    co_await NextFrame();

    SetPlayerVillage();
    co_await Seconds(0.5);

    villageEnvironment->ShowHomeUI();
    if (opponentPanel)
        opponentPanel->SetActive(false);
    raidLoading->Hide();
    ShowPlayerVillageHud(true, true);
    const bool guarded = std::ranges::any_of(PlayerVillageData.landmarks,
                                             [](const Landmark& l) { return l.guard != LandmarkGuard::Invalid; });
    const auto tutorial = RaidTutorial::HasInstance() ? RaidTutorial::Instance() : Ref<RaidTutorial>();
    // From the fifth raid on, a village without a single guard brings up the guard lesson. The map
    // tabs are enabled only in the last branch, so while either lesson is started here they stay
    // disabled.
    if (tutorial && PlayerVillageData.IsTutorialFinished && RaidCount() > 4 && !guarded) {
        tutorial->Show(RaidTutorial::TextPosition::Bottom, RaidTutorial::Stage::StartChangeElement);
    } else if (tutorial && MapUI::HasInstance() && MapUI::Instance()->IsRaidUIActive() &&
               !PlayerVillageData.IsTutorialFinished) {
        tutorial->Show(RaidTutorial::TextPosition::Top, RaidTutorial::Stage::Welcome, false, 0.5f);
    } else {
        EnableMapTabs(true);
    }
    QelEscape::Instance()->Enable();
}

void RaidController::PlayAttackBgMusic() {
    BgMusicManager::Instance()->PlayRaidClip(attackMusic, ATTACK_MUSIC_VOLUME);
}

void RaidController::PlayLoseMusic() {
    BgMusicManager::Instance()->PlayRaidClip(gameLose, LOSE_MUSIC_VOLUME);
}

void RaidController::PlayVillageBgMusic() {
    BgMusicManager::Instance()->PlayMapClip();
}

LandmarkGuard RaidController::ValidateRaidResult(LandmarkGuard attackerGuard, int wantedResult) const {
    return PickDefenderGuard(botAttackDeck, attackerGuard, wantedResult);
}

// Returns the first guard in deck order that gives the wanted result. With a deck of Magic and
// Bomb, a Magic attacker wanting WON gets Bomb; wanting BLOCKED it gets Invalid, since neither
// guard beats Magic.
LandmarkGuard RaidController::PickDefenderGuard(const std::vector<LandmarkGuard>& deck, LandmarkGuard attackerGuard,
                                                int wantedResult) {
    for (const LandmarkGuard guard : deck)
        if (RaidManager::GetGuardResult(attackerGuard, guard) == wantedResult)
            return guard;
    return LandmarkGuard::Invalid;
}

} // namespace zorbel
