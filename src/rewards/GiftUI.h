#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/GiftReward.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zorbel {

class MoveMe;
class TopBar;
class TweenMe;

/// Flies gifts to their counters and awards each as it arrives. Features reach it through `GiftManager`. A gift is
/// stored as pending from the moment it is given, so one whose flight is cut short is granted on the next map visit.
class GiftUI : public QelSingletonScene<GiftUI> {
public:
    using Gifts = std::vector<GiftReward>;

    static constexpr float TRAVEL_TIME = 0.734f;
    /// Between the start points of a list's gifts, in world units.
    static constexpr Vec3 GIFT_X_DELTA{1.25f, 0, 0}, GIFT_Y_DELTA{0, 1.25f, 0};
    /// Between the gifts of a burst, in the units of `highLightDest`.
    static constexpr float GIFT_GRID_DELTA = 250;
    static constexpr const char* PP_KEY_PENDING_GIFTS = "GiftUI.PendingGifts";
    static constexpr const char* FIRST_GIFT_GIVEN_KEY = "GiftUI.FIRST_GIFT_GIVEN_KEY";

    MaybeRef<MoveMe> gemMover, lifeMover, bombMover, colorfulMover, arrowMover, fireballMover, snakeMover,
        infiniteLifeGift, splashMover, thunderBubbleMover, fuelMover, ticketMover, freezeMover, parachuteMover,
        superbombMover, sheildMover, doubleKeysMover;
    MaybeRef<MoveMe> Pass_LifeMover, Pass_GemMover, Pass_SplashMover, Pass_ThunderBubbleMover, Pass_ArrowMover;
    MaybeRef<SceneObject> gemDestination, lifeDestination, bombDestination, colorfulDestination, arrowDestination,
        fireballDestination, snakeDestination, splashDestination, thunderDestination, freezeDestination,
        parachuteDestination, superbombDestination, sheildDestination, doubleKeysDestination, ticketDestination,
        fuelDestination;
    /// Where gifts pause to be seen.
    Ref<SceneObject> highLightDest;
    MaybeRef<TopBar> giftTopBar, livesUI;
    MaybeRef<TweenMe> giftBoostUI, giftNeverlandBoostUI, raidFuelUI;
    /// Takes all touches while gifts fly.
    Ref<SceneObject> layover;
    FIELDS(gemMover, lifeMover, bombMover, colorfulMover, arrowMover, fireballMover, snakeMover, infiniteLifeGift,
           splashMover, thunderBubbleMover, fuelMover, ticketMover, freezeMover, parachuteMover, superbombMover,
           sheildMover, doubleKeysMover, Pass_LifeMover, Pass_GemMover, Pass_SplashMover, Pass_ThunderBubbleMover,
           Pass_ArrowMover, gemDestination, lifeDestination, bombDestination, colorfulDestination, arrowDestination,
           fireballDestination, snakeDestination, splashDestination, thunderDestination, freezeDestination,
           parachuteDestination, superbombDestination, sheildDestination, doubleKeysDestination, ticketDestination,
           fuelDestination, highLightDest, giftTopBar, livesUI, giftBoostUI, giftNeverlandBoostUI, raidFuelUI, layover)

    // Giving. Each callback runs once, unless the scene ends first.

    void GiveGift(const GiftReward& mygift, std::optional<Vec3> initialPos = {}, Action onAwarded = {},
                  bool unscaledTime = false, bool giftSound = true, bool isZidivuvIrirGift = false);
    /// One of a batch of the tourney's gifts, which share their bars. Only the last one calls back.
    void GiveGift(const GiftReward& mygift, bool isTourneyReward, bool isLastTourneyReward,
                  std::optional<Vec3> initialPos = {}, Action onAwarded = {}, bool unscaledTime = false,
                  bool giftSound = true);
    /// Side by side, in rows of three.
    void GiveGifts(const Gifts& myGiftsList, Action callback = {}, float yPos = 0, bool unscaledTime = false);
    /// The gifts fan out around the highlight point, and then fly on together.
    void GiveGiftInBurst(const Gifts& myGiftsList, Vec3 initialPos, std::optional<Vec3> secPos = {},
                         Action onAwarded = {});
    /// One by one, each by way of the highlight point: after `delayInSeq`, or else when the one before has arrived.
    void GiveGiftsInSequence(const Gifts& myGiftsList, Vec3 initialPos, bool highLight, std::optional<float> delayInSeq,
                             Action onAwarded);
    bool IsNotAwardingGift() const { return !isAwardingGift; }
    /// True until the first coins for that reason have started to fly.
    static bool IsFirstGift(ReasonLabel reasonLabel);

    // The pending list

    /// Gives what an earlier visit left behind. False when there was nothing.
    bool AwardPendingGifts();
    void AddGiftToPending(const GiftReward& gift);
    void AddGiftToPending(const Gifts& gifts);
    void RemoveGiftFromPending(const GiftReward& gift);
    bool IsPending(const GiftReward& gift) const;
    void ReadPendingGifts();
    void Save() override;

    // Icons and bars

    /// The template of a gift's icon, and where it flies. Empty, with an error logged, for a kind that has none.
    Ref<MoveMe> ToSpawn(const GiftReward& gift, Ref<SceneObject>& destination, bool isZidivuvIrirGift = false) const;
    /// The grid of a burst.
    static std::vector<Vec3> GetHighLightPosition(int count);
    void ShowTopBar();
    void HideTopBar();

    static bool IsGiftCoin(GiftType type);
    static bool IsGiftLife(GiftType type);
    static bool IsGiftBooster(GiftType type);
    static bool IsGiftNeverlandBoost(GiftType type);
    static bool IsGiftsContainsCoin(const Gifts& gifts);
    static bool IsGiftsContainsLife(const Gifts& gifts);
    static bool IsGiftsContainsBooster(const Gifts& gifts);

private:
    /// The bars that a flight brings out; the others are empty.
    struct Bars {
        Ref<TopBar> topUI = nullptr, topLifeUI = nullptr;
        Ref<TweenMe> bottomUI = nullptr;
    };
    struct Flight {
        std::optional<Vec3> initialPos = {};
        bool unscaledTime = false;
        bool giftSound = true;
        /// Goes by way of the highlight point, and leaves the overlay to the sequence.
        bool seqGift = false;
        bool isZidivuvIrirGift = false;
    };

    void OnCreate() override;

    void Begin(const Gifts& gifts);
    void SetAwarding(bool awarding);
    void Fly(const GiftReward& gift, const Flight& flight, Action onAwarded);
    Routine FlyInSequence(Gifts gifts, Vec3 initialPos, std::optional<float> delayInSeq, Action arrived);
    Ref<MoveMe> SpawnIcon(const GiftReward& gift, const Flight& flight);
    void Grant(const GiftReward& gift);
    /// For a gift that has no icon to fly.
    void GrantUnseen(const GiftReward& gift, bool seqGift);
    Bars BarsOf(GiftType type) const;
    static void Raise(const Bars& bars);
    void RaiseForTourney(Bars bars);
    void Awarded(const Bars& bars, ReasonLabel reason, bool unscaledTime, bool seqGift);
    void StorePendingGifts() const;

    Gifts pendingRewards;
    /// The ids of the pending gifts that this scene has already taken in hand.
    std::set<std::string> inFlight;
    bool isAwardingGift = false;
    /// The bars that the tourney's batch has raised so far.
    Bars tourneyBars;
};

} // namespace zorbel
