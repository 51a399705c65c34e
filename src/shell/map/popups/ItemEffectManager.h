#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

class MapRewardController;
class TweenMe;

/// Flies what the last level earned into the map's buttons, in three waves: raid gems and piggy coins; keys and the
/// golden pin; then the stars of the pass, the tourney and the duel. The amounts were paid when they were earned; at
/// most three items fly whatever the amount.
class ItemEffectManager : public QelSingletonScene<ItemEffectManager> {
public:
    static constexpr int MAX_ITEMS = 3;
    static constexpr int PIGGY_COINS_SHOWN = 2;

    /// Left by the level for this visit; each is cleared when its flight starts.
    static inline bool showRaidCoinUIOnMapUI = false, showPiggyCoinOnMapUI = false;
    static inline int gemCount = 0;
    static inline bool starDuelAdded = false, showBuildOClockPin = false;

    /// Where the groups fly from; its layout group is switched off while they do.
    Ref<SceneObject> parent;
    Ref<MapRewardController> raidController, piggyController, keyController, goldPinController, starController;
    Ref<SceneObject> raidDestination, piggyDestination, keyDestination, buildORama;
    Ref<SceneObject> zidivuvIrirDestination, tourneyDestination, starDuelDestination;
    /// The piggy counter, shown while village or wager coins fly in.
    Ref<TweenMe> raidPiggyUI;
    FIELDS(parent, raidController, piggyController, keyController, goldPinController, starController, raidDestination,
           piggyDestination, keyDestination, buildORama, zidivuvIrirDestination, tourneyDestination,
           starDuelDestination, raidPiggyUI)

    void Play(Action onComplete);
    void ShowPiggyCollectionEffectFromRaid(int count, Vec3 initialPos, Action oncomplete);
    void TogglePiggyUI(bool on);
    /// A copy of the group that flies to `destination`, and is destroyed when its last item lands.
    Ref<MapRewardController> CreateRewardObject(int count, Ref<MapRewardController> group, Ref<SceneObject> destination,
                                                Action oncomplete);

private:
    void OnStart() override;
    Routine FlyIn(Action onComplete);
    void StartWaveOne();
    void StartWaveTwo();
    void StartWaveThree();
    /// Keeps count of the groups in flight.
    void Fly(int count, Ref<MapRewardController> group, Ref<SceneObject> destination, Action landed = {});
    void SetLayoutEnabled(bool enabled);

    int inFlight = 0;
};

} // namespace zorbel
