/*
 * Runs the player's village screen: it loads the saved village and raid record, settles attacks
 * made since the last visit, and shows the landmarks and their pop-ups. Initialize must finish
 * before the page is shown, because the attack report and the landmark lookups use what it
 * prepares. PlayerVillageData is the working copy; changes are made there, written through
 * RaidManager, and in some cases read back by SetPlayerVillage to refresh the scene. Taps either
 * open the building pop-up or, in raid mode, choose the target of an attack. Leaving or pausing
 * renews the shield.
 */
#include "village/raid/RaidController.h"

#include "accounts/RandomNameUtil.h"
#include "foundation/Constants.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "presentation/effects/FadeEffect.h"
#include "presentation/effects/ScoreText.h"
#include "presentation/effects/flights/CoinPfxController.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/QelLoading.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/MapUI.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "shell/map/popups/ItemEffectManager.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "village/home/LandmarkObj.h"
#include "village/home/VillageEnvironment.h"
#include "village/home/VillageUpdateUI.h"
#include "village/raid/AttackDeckController.h"
#include "village/raid/RaidFuelCollectUI.h"
#include "village/raid/RaidLoading.h"
#include "village/raid/RaidPopUps.h"
#include "village/raid/VillageAttackCalculator.h"

#include <algorithm>

namespace zorbel {

COMPONENT(RaidController);

namespace {

// One below the unlock level, as RaidsOpen compares with a strict greater-than: the unlock level
// itself already opens raids.
constexpr int RAIDS_UNLOCK_AFTER = UnlockManager::RAID_UNLOCK_LEVEL - 1;
constexpr int NAME_DRAWS = 6;
constexpr float TUTORIAL_DELAY = 0.5f, AUTO_RAID_DELAY = 0.3f, PIGGY_DELAY = 0.7f, HAND_OVER_DELAY = 2;

bool RaidsOpen() {
    return QelFireConfig::ENABLE_RAID() && UnlockManager::MaxLevelUnlocked() > RAIDS_UNLOCK_AFTER;
}

void ShowPanel(const Ref<TweenMe>& panel, bool show, bool useTween) {
    if (!useTween) {
        panel->Owner().SetActive(show);
        return;
    }
    if (show) {
        panel->Owner().SetActive(true);
        panel->Show();
    } else if (panel->Owner().IsActiveSelf()) {
        // The panel is switched off only once its closing tween ends, since doing it at once would
        // cut the tween short. A panel that is already inactive is left alone, so nothing is
        // played for it.
        panel->Close([owner = Ref<SceneObject>(panel->Owner())] { owner->SetActive(false); });
    }
}

} // namespace

const LandmarkDataAsset::LandmarkData* RaidController::LandmarkTable(LandmarkType type) const {
    return LandmarkDataAsset::Load().Find(type);
}

void RaidController::OnStart() {
    // Comes first because OnRaidVillageActive may show the attack report, whose numbers are worked
    // out in here.
    Initialize();
    // Outside the map scene there are no map pages to wait for, so the village counts as open
    // straight away. On the map it follows the page changes instead.
    if (!Constants::Levels::IsMap()) {
        OnRaidVillageActive();
        return;
    }
    MapUI::OnScreenChange.RemoveAll(this);
    MapUI::OnScreenChange.Add(this, [this](MapUI::Screen screen) { MapUIOnOnScreenChange(static_cast<int>(screen)); });
    // The raid page may already be open when this starts, and the handler just added hears only of
    // later changes, so the current page is asked for directly.
    if (MapUI::HasInstance() && MapUI::Instance()->IsRaidUIActive())
        OnRaidVillageActive();
    else
        ShowPlayerVillageHud(false, false);
}

void RaidController::OnDestroy() {
    UpdatePlayerShield(RaidManager::AUTO_SHIELD_DURATION);
    MapUI::OnScreenChange.RemoveAll(this);
    RaidTutorial::OnTutorialClose.Remove(this, &RaidController::RaidTutorialOnOnTutorialClose);
}

void RaidController::OnPause(bool paused) {
    // A paused game may be closed without OnDestroy running, so the shield is renewed here as
    // well.
    if (paused)
        UpdatePlayerShield(RaidManager::AUTO_SHIELD_DURATION);
}

void RaidController::Initialize() {
    if (!RaidsOpen())
        return;
    // The reset has to come before the two reads below, or the members would hold the old village
    // and record and later write them back.
    if (freshVillage || IsBaseTutorialPending())
        ResetVillageAndTutorial();
    playerRaidData = RaidManager::GetPlayerRaidData();
    PlayerVillageData = RaidManager::GetPlayerVillage();
    if (playerRaidData.LastVillageVisit != DateTime::MinValue())
        QelGoogleAnalytics::Client()->SendEventHit(
            "Raid_V1", "RaidVillageEnter",
            std::to_string(
                static_cast<long long>((RaidManager::UtcNow() - playerRaidData.LastVillageVisit).TotalSeconds())),
            PlayerVillageData.gem);
    // A first visit to a village that never had a shield gets the longer-lived starting protection
    // of its own constant. The test needs the old LastVillageVisit, so it must run before
    // SetUpPlayerType stamps the current time, and the shield must be in place before the attacks
    // are checked.
    if (playerRaidData.LastVillageVisit == DateTime::MinValue() &&
        PlayerVillageData.ShieldEndTime == DateTime::MinValue())
        UpdatePlayerShield(RaidManager::FRESH_VILLAGE_SHIELD_DURATION);
    villageAttackCalculator->CheckForAttacks(PlayerVillageData, playerRaidData.streakType == PlayerRaidData::WON);
    // Written before SetPlayerVillage below, which replaces PlayerVillageData with the saved
    // village and would drop whatever had not been written.
    RaidManager::UpdateVillageData(PlayerVillageData);
    playerRaidData.SetUpPlayerType();
    if (alertIcon)
        alertIcon->SetActive(villageAttackCalculator->GetAttackData().gemsDeduct > 0);
    SetPlayerVillage();
    RaidManager::SetFuel();
    RaidTutorial::OnTutorialClose.AddOnce(this, &RaidController::RaidTutorialOnOnTutorialClose);
}

// Tells whether the first lessons still have to be played, in which case Initialize starts the
// village over. It asks RaidManager rather than the members, which are not loaded yet at that
// point. One raid together with a village level above 1 counts as done even when
// IsTutorialFinished is unset; a raid at level 1 alone does not.
bool RaidController::IsBaseTutorialPending() const {
    const Village village = RaidManager::GetPlayerVillage();
    if ((RaidManager::GetPlayerRaidData().totalRaids >= 1 && village.VillageLevel() > 1) ||
        RaidTutorial::IsBatchFirstComplete())
        return false;
    return !village.IsTutorialFinished;
}

void RaidController::ResetVillageAndTutorial() {
    RaidManager::ResetPlayerVillage();
    RaidManager::ResetPlayerRaidData();
    RaidTutorial::ResetTutorial();
}

// Reloads the saved village, pushes each landmark into its scene object and rebuilds landmarkMap.
// Callers must write their changes first, or they are lost here. The scene objects and the saved
// landmarks are matched by index alone, so both must keep the same order.
void RaidController::SetPlayerVillage() {
    PlayerVillageData = RaidManager::GetPlayerVillage();
    landmarkMap.clear();
    for (std::size_t i = 0; i < landmarkObjs.size(); ++i) {
        const Landmark& landmark = PlayerVillageData.landmarks[i];
        // A posted Bomb guard goes with an active consumable pet, so the flag is brought in line
        // when a loaded village has the guard without it.
        if (landmark.guard == LandmarkGuard::Bomb && !RaidManager::IsConsumablePetActive())
            RaidManager::SetConsumablePetActive(true);
        landmarkObjs[i]->Set(landmark.type, landmark.guard, landmark.stage, landmark.isDamaged,
                             landmark.guard == LandmarkGuard::Bomb || landmark.guard == LandmarkGuard::Magic);
        // Lets later calls turn a landmark type into its slot; if two landmarks shared a type, the
        // later slot would win.
        landmarkMap[landmark.type] = static_cast<int>(i);
    }
}

void RaidController::OnRaidVillageActive() {
    if (goToMapBtn)
        goToMapBtn->SetActive(true);
    villageEnvironment->ShowHomeUI();
    if (!RaidsOpen())
        return;
    ShowPlayerVillageHud(true, true);
    if (isRaidMode)
        return;
    // Show reports whether the lesson appears now. If it does, the attack report is held back so
    // that the two do not compete for the screen.
    const bool lesson = RaidTutorial::HasInstance() &&
                        RaidTutorial::Instance()->Show(RaidTutorial::TextPosition::Top, RaidTutorial::Stage::LowGem,
                                                       false, TUTORIAL_DELAY);
    // The lesson's raid is on the house; a full tank already holds it, and the player, who asked for nothing, hears
    // nothing of it.
    if (!lesson)
        ShowRaidAttackedUI();
    else if (!RaidManager::IsFuelFull())
        RaidManager::AddFuel(1, ReasonLabel::FreeRaid);
}

void RaidController::MapUIOnOnScreenChange(int screen) {
    if (static_cast<MapUI::Screen>(screen) != MapUI::Screen::RAID) {
        ShowPlayerVillageHud(false, false);
        return;
    }
    // Opening the village page answers the alert, so the icon goes out before the report is shown.
    if (alertIcon)
        alertIcon->SetActive(false);
    OnRaidVillageActive();
}

void RaidController::ShowPlayerVillageHud(bool show, bool useTween) {
    const bool withMapButton = !Constants::Levels::IsMap();
    for (const auto& panel : {topBar, attackMeter, villageNameBoard})
        ShowPanel(panel, show, useTween);
    // The map button belongs to the standalone village scene; on the map it is left untouched.
    if (mapButton && withMapButton)
        ShowPanel(Ref<TweenMe>(mapButton), show, useTween);
    if (goToMapBtn)
        goToMapBtn->SetActive(show);
}

void RaidController::ShowRaidAttackedUI() {
    // A report still open is not opened twice, and there is nothing to tell when the attacks cost
    // no gems.
    if (raidAttackedUI || villageAttackCalculator->GetAttackData().gemsDeduct <= 0)
        return;
    raidAttackedUI = OpenPopUp<RaidAttackedUI>("RaidAttackedUI");
    if (raidAttackedUI)
        raidAttackedUI->Show(villageAttackCalculator->GetAttackData());
}

void RaidController::UpdatePlayerShield(int hours) {
    if (!RaidsOpen())
        return;
    // SetShield's answer decides whether the village is written, so a call that it turns down
    // costs no save.
    if (PlayerVillageData.SetShield(hours))
        RaidManager::UpdateVillageData(PlayerVillageData);
}

// Building

void RaidController::UpdatePlayerGems(int gems, bool spend) {
    if (spend)
        PlayerVillageData.SpendGems(gems);
    else
        PlayerVillageData.AddGems(gems);
    RaidManager::UpdateVillageData(PlayerVillageData);
}

// Either mends a landmark or raises it by one stage, then takes the gems and updates the scene
// object. The caller settles the price and whether the player can pay it, as neither is checked
// here.
void RaidController::UpdateLandmark(int index, int gemSpend, bool showEffect, bool isRepaired) {
    const auto slot = static_cast<std::size_t>(index);
    if (isRepaired) {
        PlayerVillageData.SetDamageLandmark(index, false);
        RaidManager::UpdateVillageData(PlayerVillageData);
    } else {
        PlayerVillageData.IncreaseLandMarkStage(index, true);
        RaidManager::UpdateVillageData(PlayerVillageData);
        // Follows the stage increase because the reward is looked up by the new stage.
        PayPiggyCoins(index);
    }
    UpdatePlayerGems(gemSpend, true);
    const Landmark& landmark = PlayerVillageData.landmarks[slot];
    landmarkObjs[slot]->UpgradeVillage(landmark.stage, isRepaired, showEffect);
    const int level = PlayerVillageData.VillageLevel();
    QelGoogleAnalytics::Client()->SendEventHit("Raid_V1", "LandmarkCreate",
                                               fmt::format("{}_{}", EnumName(landmark.type), landmark.stage), gemSpend,
                                               std::to_string(level));
    if (level == RaidManager::MAX_VILLAGE_STAGE)
        QelGoogleAnalytics::Client()->SendEventHit(
            "Raid_V1", "VillageComplete", fmt::format("Village_{}", PlayerVillageData.tier),
            static_cast<int>((RaidManager::UtcNow() - RaidManager::GetVillageCreateDate()).TotalDays()));
}

void RaidController::PayPiggyCoins(int index) {
    if (!GoldPiggyBankManager::IsUnlocked())
        return;
    const auto bank = GoldPiggyBankManager::Instance();
    // A free bank is paid only once it is full, while a bank of the other kind is paid either way.
    if (bank->IsFreePiggyBank() && !bank->IsPiggyBankFull())
        return;
    const Landmark& landmark = PlayerVillageData.landmarks[static_cast<std::size_t>(index)];
    const auto* data = LandmarkTable(landmark.type);
    // The list starts at stage 1: reaching stage 3 pays entry 2. Stage 0, or a stage beyond the
    // list, pays nothing.
    const int entry = landmark.stage - 1;
    if (!data || entry < 0 || entry >= static_cast<int>(data->piggyRewardCoin.size()))
        return;
    const int coins = data->piggyRewardCoin[static_cast<std::size_t>(entry)];
    // The bank takes them with the new stage, in one write; the coins that fly to it afterwards only show it, so that
    // a game closed meanwhile keeps both.
    bank->AddCoins(coins);
    // Blocks input from now until the coins arrive. Both branches below end in arrive, because the
    // blocker would otherwise stay up when no ItemEffectManager is there to show the flight.
    if (eventBlockerObj)
        eventBlockerObj->SetActive(true);
    const Vec3 from = landmarkObjs[static_cast<std::size_t>(index)]->Owner().Position();
    Tween::Delay(Owner(), PIGGY_DELAY, [this, coins, from] {
        const auto arrive = [this] {
            if (eventBlockerObj)
                eventBlockerObj->SetActive(false);
        };
        if (ItemEffectManager::HasInstance())
            ItemEffectManager::Instance()->ShowPiggyCollectionEffectFromRaid(coins, from, arrive);
        else
            arrive();
    });
}

void RaidController::ActivateLandmarkGuard(LandmarkType type) {
    const int target = landmarkMap.contains(type) ? landmarkMap[type] : 0;
    if (PlayerVillageData.landmarks[static_cast<std::size_t>(target)].guard != LandmarkGuard::Invalid)
        return;
    // The Bomb guard becomes the village's sole guard: the others are cleared first. A landmark
    // that already has a guard never gets this far.
    for (auto& landmark : PlayerVillageData.landmarks)
        landmark.guard = LandmarkGuard::Invalid;
    PlayerVillageData.landmarks[static_cast<std::size_t>(target)].guard = LandmarkGuard::Bomb;
    RaidManager::UpdateVillageData(PlayerVillageData);
    SetPlayerVillage();
}

void RaidController::SetLandMarkGuard(LandmarkType type, LandmarkGuard guard) {
    const int target = landmarkMap.contains(type) ? landmarkMap[type] : 0;
    auto& landmarks = PlayerVillageData.landmarks;
    const LandmarkGuard previous = landmarks[static_cast<std::size_t>(target)].guard;
    if (previous == guard)
        return;
    // Looked up before the target is changed, or the search could find the target itself. If the
    // target has Magic and another landmark has Bomb, asking for Bomb here leaves Magic on the
    // other one. With no holder, the target's previous guard is simply replaced.
    const auto holder = std::ranges::find_if(landmarks, [guard](const Landmark& l) { return l.guard == guard; });
    landmarks[static_cast<std::size_t>(target)].guard = guard;
    if (holder != landmarks.end())
        holder->guard = previous;
    RaidManager::UpdateVillageData(PlayerVillageData);
    SetPlayerVillage();
}

// Both types must be in landmarkMap, as operator[] would add a missing one with slot 0. The swap
// is saved, but the scene objects keep their look until they are set again.
void RaidController::SwapLandmarkGuard(LandmarkType typeA, LandmarkType typeB) {
    auto& a = PlayerVillageData.landmarks[static_cast<std::size_t>(landmarkMap[typeA])];
    auto& b = PlayerVillageData.landmarks[static_cast<std::size_t>(landmarkMap[typeB])];
    std::swap(a.guard, b.guard);
    RaidManager::UpdateVillageData(PlayerVillageData);
}

// Taps and pop-ups

void RaidController::ClickOnLandmark(Ref<LandmarkObj> landmark) {
    if (!raidRayCaster || !landmark)
        return;
    if (!isRaidMode) {
        const int index = landmarkMap.contains(landmark->type) ? landmarkMap[landmark->type] : 0;
        // An open building pop-up is reused and moved to the tapped landmark, so a second one is
        // never stacked on it.
        if (!villageUpdateUI)
            villageUpdateUI = OpenPopUp<VillageUpdateUI>("BuildPopUp");
        if (villageUpdateUI)
            villageUpdateUI->Show(index, true);
        return;
    }
    // While one attack is waiting for its result further taps are ignored, so a quick second tap
    // cannot change the target.
    if (currentState == AttackState::WaitForResult || !landmark->TakesTaps())
        return;
    // Set before the stage change, so that the target is already in place when that code runs.
    SelectedLandmark = landmark;
    ChangeRaidAttackStage(AttackState::WaitForResult);
}

void RaidController::ClickOnRepair(Ref<LandmarkObj> landmark) {
    if (isRaidMode || villageRepairUI || !landmark)
        return;
    villageRepairUI = OpenPopUp<VillageRepairUI>("VillageRepairUI");
    if (villageRepairUI)
        villageRepairUI->Show(landmarkMap[landmark->type]);
}

void RaidController::ShowVillageBuildUI() {
    if (isRaidMode)
        return;
    if (!villageUpdateUI)
        villageUpdateUI = OpenPopUp<VillageUpdateUI>("BuildPopUp");
    // Opened from the button rather than from a landmark, so it starts at slot 0 and passes false
    // where a tap passes true.
    if (villageUpdateUI)
        villageUpdateUI->Show(0, false);
}

void RaidController::ClickOnRaidInfo() {
    // The info stays shut until the RaidStart lesson has been seen.
    if (raidInfoUI || !RaidTutorial::IsTutorialSeen(RaidTutorial::Stage::RaidStart))
        return;
    raidInfoUI = OpenPopUp<RaidInfoUI>("RaidInfo");
    if (raidInfoUI)
        raidInfoUI->Show();
}

void RaidController::ShowFuelBuyInfo() {
    if (buyRaidFuelUI || isRaidMode)
        return;
    buyRaidFuelUI = OpenPopUp<RaidFuelCollectUI>("RaidPurchase");
    if (buyRaidFuelUI)
        buyRaidFuelUI->Show();
}

void RaidController::ShowFuelBuyWithAutoRaid() {
    ShowFuelBuyInfo();
    Tween::Delay(Owner(), AUTO_RAID_DELAY, [this] {
        // Checked again after the delay, because the pop-up may have failed to open or been closed
        // in the meantime.
        if (buyRaidFuelUI)
            buyRaidFuelUI->StartRaid();
    });
}

// Creates the named pop-up under popupParent and returns its T component. The result is null when
// the asset is not found or lacks that component, so callers test it before use. Being a template
// defined in this source file, it can be used only here unless it is instantiated explicitly.
template <class T>
Ref<T> RaidController::OpenPopUp(const char* name) {
    const auto popup = PopUpAssetLoader::GetRaidPopUp(name);
    if (!popup)
        return nullptr;
    const auto made = Instantiate(popup, popupParent);
    QelExtensions::Reset(*made);
    made->SetActive(true);
    return made->template GetComponent<T>();
}

void RaidController::GoToMap() {
    ReportVillage("MapReturn");
    UpdatePlayerShield(RaidManager::AUTO_SHIELD_DURATION);
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MAP);
}

void RaidController::ResetAttackData() {
    villageAttackCalculator->ResetAttackData();
}

const SkeletonData& RaidController::GetGuardSkeleton(LandmarkGuard guard) const {
    static const SkeletonData none;
    if (guardsSkeleton.empty())
        return none;
    // A guard value outside the list takes the nearest end, so the index stays valid; the empty
    // list was dealt with above, since the clamp needs at least one entry.
    return guardsSkeleton[static_cast<std::size_t>(
        std::clamp(static_cast<int>(guard), 0, static_cast<int>(guardsSkeleton.size()) - 1))];
}

std::string RaidController::GetRandomVillageName() const {
    return RandomVillageName();
}

std::string RaidController::RandomVillageName() {
    const std::string own = QelSetting::Instance()->userSetting.AvtaarName;
    std::string name = RandomNameUtil::GetRandomName();
    // Redraws while the name equals the player's own, but at most six draws in all, so a short
    // list of names cannot hang the game. After the sixth the name is used even if it still
    // matches.
    for (int draw = 1; draw < NAME_DRAWS && name == own; ++draw)
        name = RandomNameUtil::GetRandomName();
    return name;
}

void RaidController::ReportVillage(const char* action) {
    QelGoogleAnalytics::Client()->SendEventHit(
        "Raid_V1", action, fmt::format("Village_{}", PlayerVillageData.VillageLevel()), PlayerVillageData.gem);
}

// The lessons

void RaidController::RaidTutorialOnOnTutorialClose(RaidTutorial::Stage stage) {
    using enum RaidTutorial::Stage;
    switch (stage) {
    case Build:
        // Taps stay off during the pause and the hand-over that follows, and come back when
        // RaidUnlockFinish calls back, or right after the pause when there is no MapUI_FTUE.
        raidRayCaster = false;
        Tween::Delay(Owner(), HAND_OVER_DELAY, [this] {
            if (MapUI_FTUE::HasInstance())
                MapUI_FTUE::Instance()->RaidUnlockFinish([self = Ref<RaidController>(this)] {
                    // The callback runs at a time that MapUI_FTUE chooses, so it tests its own
                    // reference before touching the controller.
                    if (self)
                        self->raidRayCaster = true;
                });
            else
                raidRayCaster = true;
        });
        // Saved at once, not after the delay: a game closed during the hand-over then does not
        // count as an unfinished tutorial and have its village reset on the next start.
        if (!PlayerVillageData.IsTutorialFinished) {
            PlayerVillageData.IsTutorialFinished = true;
            RaidManager::UpdateVillageData(PlayerVillageData);
        }
        break;
    case ChangeElement:
        if (RaidTutorial::HasInstance())
            RaidTutorial::Instance()->Show(RaidTutorial::TextPosition::Bottom, CloseBuildUI);
        break;
    case CloseBuildUI:
        // The same hand-over as after Build, but without the two-second pause.
        raidRayCaster = false;
        if (MapUI_FTUE::HasInstance())
            MapUI_FTUE::Instance()->RaidUnlockFinish([self = Ref<RaidController>(this)] {
                if (self)
                    self->raidRayCaster = true;
            });
        else
            raidRayCaster = true;
        break;
    default: break;
    }
}

} // namespace zorbel
