#pragma once

#include "foundation/QelSingleton.h"
#include "platform/animation/SkeletonData.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Routine.h"
#include "village/home/LandmarkDataAsset.h"
#include "village/home/RaidTutorial.h"
#include "village/raid/RaidManager.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class AttackDeckController;
class CoinPfxController;
class FadeEffect;
class Image;
class LandmarkObj;
class QelText;
class RaidAttackedUI;
class RaidFuelCollectUI;
class RaidInfoUI;
class RaidLoading;
class RaidResultUI;
class ScoreText;
class TweenMe;
class VillageAttackCalculator;
class VillageEnvironment;
class VillageRepairUI;
class VillageUpdateUI;

/// The player's village, in the map's village page: it loads the village and its statistics, lays the four landmarks
/// out, keeps the shield, carries out building, mending and posting guards for the village's pop-ups, opens them, and
/// runs the raids on generated villages.
class RaidController : public QelSingletonScene<RaidController> {
public:
    // The village
    MaybeRef<SceneObject> rootTransform;
    std::array<Ref<LandmarkObj>, Village::MAX_LANDMARK> landmarkObjs;
    Ref<VillageAttackCalculator> villageAttackCalculator;
    Ref<VillageEnvironment> villageEnvironment;
    Ref<TweenMe> topBar, attackMeter, villageNameBoard;
    MaybeRef<TweenMe> mapButton;
    MaybeRef<SceneObject> goToMapBtn, alertIcon, eventBlockerObj;
    /// Off while the tour hands over to the map: then the landmarks take no taps.
    bool raidRayCaster = true;
    Ref<SceneObject> popupParent;
    bool freshVillage = false;
    /// Indexed by guard.
    std::vector<SkeletonData> guardsSkeleton;
    std::string raidAttackIcon = "icon_raid";

    // The raid
    Ref<AttackDeckController> attackDeckCtrl;
    Ref<RaidLoading> raidLoading;
    Ref<RaidResultUI> raidResultUI;
    Ref<SceneObject> planeShadow, crosshair;
    /// One per card, shown where its attack lands.
    std::array<Ref<SceneObject>, 4> attackBalls;
    Ref<FadeEffect> attackResEffect;
    Ref<ScoreText> winTextEffect, loseTextEffect;
    Ref<CoinPfxController> gemPfx;
    Ref<QelText> raidGemCounter, villageName;
    MaybeRef<Image> rivalIcon, rivalIconFrame, rivalIconBase;
    MaybeRef<SceneObject> perfectRaidText, opponentPanel;
    Vec3 villagePosNormal{0}, villagePosAttack{0};
    /// The raid's music, and what a won and a lost raid play.
    AudioClip attackMusic, gameWin, gameLose;
    FIELDS(rootTransform, landmarkObjs, villageAttackCalculator, villageEnvironment, topBar, attackMeter,
           villageNameBoard, mapButton, goToMapBtn, alertIcon, eventBlockerObj, raidRayCaster, popupParent,
           freshVillage, guardsSkeleton, raidAttackIcon, attackDeckCtrl, raidLoading, raidResultUI, planeShadow,
           crosshair, attackBalls, attackResEffect, winTextEffect, loseTextEffect, gemPfx, raidGemCounter, villageName,
           rivalIcon, rivalIconFrame, rivalIconBase, perfectRaidText, opponentPanel, villagePosNormal, villagePosAttack,
           attackMusic, gameWin, gameLose)

    Village PlayerVillageData;
    PlayerRaidData playerRaidData;
    std::map<LandmarkType, int> landmarkMap;
    /// Half the height that the village's page shows, in its own units: how far the raiders' plane comes from.
    float orthoSize = 960;
    Ref<LandmarkObj> SelectedLandmark;
    MaybeRef<VillageRepairUI> villageRepairUI;
    MaybeRef<RaidInfoUI> raidInfoUI;
    MaybeRef<VillageUpdateUI> villageUpdateUI;
    MaybeRef<RaidFuelCollectUI> buyRaidFuelUI;
    MaybeRef<RaidAttackedUI> raidAttackedUI;

    bool IsRaidMode() const { return isRaidMode; }
    int RaidCount() const { return playerRaidData.totalRaids; }
    const LandmarkDataAsset::LandmarkData* LandmarkTable(LandmarkType type) const;

    void Initialize();
    bool IsBaseTutorialPending() const;
    static void ResetVillageAndTutorial();
    void UpdatePlayerGems(int gems, bool spend);
    void UpdateLandmark(int index, int gemSpend, bool showEffect, bool isRepaired);
    void ActivateLandmarkGuard(LandmarkType type);
    void SetLandMarkGuard(LandmarkType type, LandmarkGuard guard);
    void SwapLandmarkGuard(LandmarkType typeA, LandmarkType typeB);
    void ClickOnLandmark(Ref<LandmarkObj> landmark);
    void ClickOnRepair(Ref<LandmarkObj> landmark);
    void ShowVillageBuildUI();
    void ClickOnRaidInfo();
    void ShowFuelBuyInfo();
    void ShowFuelBuyWithAutoRaid();
    void GoToMap();
    void ResetAttackData();
    void ClearVillageRepairObj() { villageRepairUI = nullptr; }
    void ClearRaidInfoObj() { raidInfoUI = nullptr; }
    void ClearBuildPopUpObj() { villageUpdateUI = nullptr; }
    void ClearFuelBuyUIObj() { buyRaidFuelUI = nullptr; }
    void ClearRaidAttackedUIObj() { raidAttackedUI = nullptr; }
    const SkeletonData& GetGuardSkeleton(LandmarkGuard guard) const;
    std::string GetRandomVillageName() const;
    /// A generated name, for when no village screen is there to ask.
    static std::string RandomVillageName();
    void SetPlayerVillage();
    void OnRaidVillageActive();
    void ShowPlayerVillageHud(bool show, bool useTween);
    void ShowRaidAttackedUI();
    void UpdatePlayerShield(int hours);
    ACTIONS(ShowVillageBuildUI, ClickOnRaidInfo, ShowFuelBuyInfo, GoToMap, ResetAttackData, OnClickOnRaid)

    // The raid sequence
    void OnClickOnRaid();
    void ChangeRaidAttackStage(AttackState stage);
    void SetVillageForRaid(const std::optional<Village>& village);
    void PlayAttackBgMusic();
    void PlayLoseMusic();
    void PlayVillageBgMusic();
    AttackState CurrentState() const { return currentState; }
    int CurrentAttackCount() const { return currentAttackCount; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void MapUIOnOnScreenChange(int screen);
    void RaidTutorialOnOnTutorialClose(RaidTutorial::Stage stage);
    void PayPiggyCoins(int index);
    void ReportVillage(const char* action);
    template <class T>
    Ref<T> OpenPopUp(const char* name);

    Routine StartRaid();
    Routine Attack(Ref<LandmarkObj> target);
    Routine FlyPlane(Vec3 target, Vec3 scale, Action onArrival);
    Routine Shake(float magnitude, float seconds);
    Routine CountGems(int from, int to, float seconds);
    Routine EndRaid();
    void ShowOpponent();

public:
    /// The defender's guard, from the bot's deck, that gives the wanted result (-1 won, 0 draw, 1 blocked) against
    /// the attacker's guard; Invalid when no guard of the deck fits.
    LandmarkGuard ValidateRaidResult(LandmarkGuard attackerGuard, int wantedResult) const;
    static LandmarkGuard PickDefenderGuard(const std::vector<LandmarkGuard>& deck, LandmarkGuard attackerGuard,
                                           int wantedResult);

private:
    bool isRaidMode = false;
    AttackState currentState = AttackState::End;
    std::array<int, 3> raidAttackResults{};
    std::array<int, 3> raidRewards{};
    int currentAttackCount = 0;
    int raidResult = 0;
    int raidReward = 0;
    std::vector<LandmarkGuard> botAttackDeck;
    bool attacking = false;
};

} // namespace zorbel
