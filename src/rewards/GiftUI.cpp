/*
 * Turns gifts into flying icons and pays each one when its icon lands. Begin stores the gifts as
 * pending, notes their ids in inFlight and puts up the overlay; an icon is then spawned, the
 * matching bars come out, and on arrival Grant pays and Awarded puts the bars and overlay away. A
 * gift without an icon is paid straight away, so a missing template costs the player nothing.
 * Begin has to come before any spawn, since the checks on inFlight and the recovery of interrupted
 * gifts rely on it.
 */
#include "rewards/GiftUI.h"

#include "foundation/QelLog.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/ui/canvas/TopBar.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tween.h"
#include "presentation/effects/flights/MoveMe.h"
#include "rewards/GiftManager.h"
#include "rewards/QelGiftExtensions.h"
#include "services/ads/AdvLocationManager.h"

#include <memory>

namespace zorbel {

COMPONENT(GiftUI);

namespace {

constexpr float HIGHLIGHT_SECONDS = 0.7f;
constexpr float FAN_OUT_SECONDS = 0.8f;
/// How long the bars stay after an arrival.
constexpr float BARS_LINGER = 1.5f, BARS_LINGER_IN_SEQUENCE = 0.75f;
constexpr float ADVERT_DELAY = 1;

// Callbacks are optional throughout, and calling an empty one directly would fail.
void Run(const Action& action) {
    if (action)
        action();
}

/// An action whose `count`th call runs `then`.
Action AfterAll(std::size_t count, Action then) {
    // The counter is shared because every gift's arrival holds its own copy of this action; a
    // plain captured number would be counted down separately in each. For 3 gifts it goes 2, 1, 0
    // and then runs. A count of 0 would wrap round at the first call, so the list methods return
    // early on an empty list.
    return [left = std::make_shared<std::size_t>(count), then = std::move(then)] {
        if (--*left == 0)
            Run(then);
    };
}

// One flag per reason. The reason's name is part of the stored key, so renaming a ReasonLabel
// makes its gift count as the first again.
std::string FirstGiftKey(ReasonLabel reason) {
    return fmt::format("{}{}", GiftUI::FIRST_GIFT_GIVEN_KEY, EnumName(reason));
}

void AskForAdvert(ReasonLabel reason) {
    const auto show = [](AdLocation location) { AdvLocationManager::Instance()->ShowAd(location, ADVERT_DELAY); };
    if (reason == ReasonLabel::QuestGift)
        show(AdLocation::QUEST_COMPLETE);
    else if (reason == ReasonLabel::LocalGift)
        show(AdLocation::LOCAL_GIFT);
    else if (reason == ReasonLabel::SpinWheelGift)
        show(AdLocation::SPIN_WHEEL);
}

// Infinite life is the one endless gift let through; the other endless kinds and raid fuel are
// refused a flight.
bool IsTourneyGift(GiftType type) {
    return type != GiftType::RAID_FUEL &&
           (type == GiftType::INFINITE_LIFE || !QelGiftExtensions::IsInfiniteTypeGift(type));
}

} // namespace

void GiftUI::OnCreate() {
    QelSingletonScene::OnCreate();
    if (!IsMe())
        return;
    layover->SetActive(false);
    ReadPendingGifts();
}

bool GiftUI::IsFirstGift(ReasonLabel reasonLabel) {
    return !QelPlayerPrefs::GetBool(FirstGiftKey(reasonLabel), false);
}

void GiftUI::GiveGift(const GiftReward& mygift, std::optional<Vec3> initialPos, Action onAwarded, bool unscaledTime,
                      bool giftSound, bool isZidivuvIrirGift) {
    QelLog::Info("Awarding: {}", mygift.ToString());
    Begin({mygift});
    Fly(mygift,
        {.initialPos = initialPos,
         .unscaledTime = unscaledTime,
         .giftSound = giftSound,
         .isZidivuvIrirGift = isZidivuvIrirGift},
        std::move(onAwarded));
}

// Each gift is paid on its own arrival, but the bars, the overlay and the callback wait for the
// gift marked as last. A batch without one would leave the bars out and the overlay up.
void GiftUI::GiveGift(const GiftReward& mygift, bool /*isTourneyReward*/, bool isLastTourneyReward,
                      std::optional<Vec3> initialPos, Action onAwarded, bool unscaledTime, bool giftSound) {
    Begin({mygift});
    const Action arrive = [=, this] {
        Grant(mygift);
        if (!isLastTourneyReward)
            return;
        // The exchange empties tourneyBars as it hands them over, so the next batch starts by
        // raising its own.
        Awarded(std::exchange(tourneyBars, {}), mygift.reason, unscaledTime, /*seqGift=*/false);
        Run(onAwarded);
    };
    if (!IsTourneyGift(mygift.type))
        QelLog::Error("Invalid gift: {}", mygift.ToString());
    else if (const auto icon = SpawnIcon(mygift, {.initialPos = initialPos, .giftSound = giftSound})) {
        RaiseForTourney(BarsOf(mygift.type));
        icon->Show(mygift.GetRewardText(), arrive, unscaledTime);
        return;
    }
    // Reached without an icon. The gift is still paid, and if it is the last it still closes the
    // batch.
    arrive();
}

void GiftUI::GiveGifts(const Gifts& myGiftsList, Action callback, float yPos, bool unscaledTime) {
    if (myGiftsList.empty()) {
        Run(callback);
        return;
    }
    constexpr float COLUMNS[]{0, 1, -1};
    // A yPos of 0 stands for not given, and the rows then start from this object's own position.
    const Vec3 base = yPos == 0 ? Owner().Position() : Vec3(0, yPos, 0);
    const Action arrived = AfterAll(myGiftsList.size(), std::move(callback));
    for (std::size_t i = 0; i < myGiftsList.size(); ++i) {
        const std::size_t row = i / std::size(COLUMNS);
        // Columns fill middle, right, left, and further rows go upwards. The fifth gift has index
        // 4, so row 1 and column 1: it starts 1.25 to the right of the base and 1.25 above it.
        const Vec3 start =
            base + COLUMNS[i % std::size(COLUMNS)] * GIFT_X_DELTA + static_cast<float>(row) * GIFT_Y_DELTA;
        // The first icon alone keeps its sound, so a list doesn't play it several times over.
        GiveGift(myGiftsList[i], start, arrived, unscaledTime, /*giftSound=*/i == 0);
    }
}

// Two counts run side by side: fannedOut waits until every icon has reached its place and then
// sends them on together, and arrived waits until every gift is paid and then calls back.
void GiftUI::GiveGiftInBurst(const Gifts& myGiftsList, Vec3 initialPos, std::optional<Vec3> secPos, Action onAwarded) {
    if (myGiftsList.empty()) {
        Run(onAwarded);
        return;
    }
    Begin(myGiftsList);
    const Bars bars{.topUI = IsGiftsContainsCoin(myGiftsList) ? giftTopBar.Get() : nullptr,
                    .topLifeUI = IsGiftsContainsLife(myGiftsList) ? livesUI.Get() : nullptr,
                    .bottomUI = IsGiftsContainsBooster(myGiftsList) ? giftBoostUI.Get() : nullptr};
    const Action arrived = AfterAll(myGiftsList.size(), std::move(onAwarded));
    // Shared, because fannedOut is built before the icons exist and has to see those added later.
    const auto icons = std::make_shared<std::vector<Ref<MoveMe>>>();
    const Action fannedOut = AfterAll(myGiftsList.size(), [=] {
        Raise(bars);
        for (const auto& icon : *icons)
            icon->MoveItemToDestination(/*unscaledTime=*/false);
    });

    const std::vector<Vec3> grid = GetHighLightPosition(static_cast<int>(myGiftsList.size()));
    for (std::size_t i = 0; i < myGiftsList.size(); ++i) {
        const GiftReward& gift = myGiftsList[i];
        const auto icon = SpawnIcon(gift, {.initialPos = initialPos});
        if (!icon) {
            // A gift without an icon still counts in both tallies; otherwise the other icons would
            // hang at their places and the callback would not run.
            GrantUnseen(gift, /*seqGift=*/false);
            fannedOut();
            arrived();
            continue;
        }
        icons->push_back(icon);
        const Action arrive = [=, this] {
            Grant(gift);
            Awarded(bars, gift.reason, /*unscaledTime=*/false, /*seqGift=*/false);
            arrived();
        };
        // The place is in the local units of highLightDest and is turned into a world position
        // when the icon sets off.
        icon->SetupItem(gift.GetRewardText(), arrive, false, [=, this, place = grid[i] + secPos.value_or(Vec3(0))] {
            icon->MoveItemToSecondaryPoint(highLightDest->LocalToWorld(place), FAN_OUT_SECONDS, false, fannedOut,
                                           Ease::OutCubic);
        });
    }
}

void GiftUI::GiveGiftsInSequence(const Gifts& myGiftsList, Vec3 initialPos, bool /*highLight*/,
                                 std::optional<float> delayInSeq, Action onAwarded) {
    if (myGiftsList.empty()) {
        Run(onAwarded);
        return;
    }
    Begin(myGiftsList);
    // Flights in a sequence leave the overlay up, so it is taken down here, after the last gift
    // has been paid.
    StartRoutine(FlyInSequence(myGiftsList, initialPos, delayInSeq, AfterAll(myGiftsList.size(), [this, onAwarded] {
                                   SetAwarding(false);
                                   Run(onAwarded);
                               })));
}

// Takes its arguments by value because the routine is suspended between gifts and outlives the
// call that started it.
Routine GiftUI::FlyInSequence(Gifts gifts, Vec3 initialPos, std::optional<float> delayInSeq, Action arrived) {
    for (const GiftReward& gift : gifts) {
        Fly(gift, {.initialPos = initialPos, .seqGift = true}, arrived);
        // Without a delay, the wait ends when Grant removes the id. With one, the next gift may
        // leave while this one is still flying.
        co_await (delayInSeq ? Seconds(*delayInSeq) : While([this, id = gift.Id] { return inFlight.contains(id); }));
    }
}

void GiftUI::Begin(const Gifts& gifts) {
    AddGiftToPending(gifts);
    for (const GiftReward& gift : gifts)
        inFlight.insert(gift.Id);
    SetAwarding(true);
}

void GiftUI::SetAwarding(bool awarding) {
    isAwardingGift = awarding;
    layover->SetActive(awarding);
}

// The bars are worked out once and captured, so the ones lowered on arrival are the ones that were
// raised.
void GiftUI::Fly(const GiftReward& gift, const Flight& flight, Action onAwarded) {
    if (IsGiftCoin(gift.type) && IsFirstGift(gift.reason))
        QelPlayerPrefs::SetBool(FirstGiftKey(gift.reason), true);
    const auto icon = SpawnIcon(gift, flight);
    if (!icon) {
        GrantUnseen(gift, flight.seqGift);
        Run(onAwarded);
        return;
    }
    const Bars bars = BarsOf(gift.type);
    const Action arrive = [=, this] {
        Grant(gift);
        Awarded(bars, gift.reason, flight.unscaledTime, flight.seqGift);
        Run(onAwarded);
    };
    if (flight.seqGift) {
        // The bars are raised from a callback given to Show instead of right away, as the icon
        // first goes to the highlight point.
        icon->Show(
            gift.GetRewardText(), highLightDest->Position(), HIGHLIGHT_SECONDS, [bars] { Raise(bars); }, arrive,
            flight.unscaledTime);
        return;
    }
    Raise(bars);
    const std::string count = flight.isZidivuvIrirGift ? gift.GetRewardText(false) : gift.GetRewardText();
    icon->Show(count, arrive, flight.unscaledTime, /*showParticleEffect=*/flight.isZidivuvIrirGift);
}

Ref<MoveMe> GiftUI::SpawnIcon(const GiftReward& gift, const Flight& flight) {
    Ref<SceneObject> destination;
    const auto original = ToSpawn(gift, destination, flight.isZidivuvIrirGift);
    if (!original)
        return nullptr;
    const auto icon = Instantiate(original, Owner());
    icon->destination = destination;
    icon->travelTime = TRAVEL_TIME;
    // Takes x and y from the caller and sets z to 0. Without a position the icon stays where it
    // was instantiated.
    if (flight.initialPos)
        icon->Owner().SetPosition({flight.initialPos->x, flight.initialPos->y, 0});
    if (const auto sound = icon->GetComponent<AudioSource>())
        sound->SetEnabled(flight.giftSound);
    // A single item has no count either, and must not pass for an endless supply.
    if (!QelGiftExtensions::IsInfiniteTypeGift(gift.type))
        icon->infinitySymbol = nullptr;
    return icon;
}

// Removing the id also lets a waiting sequence go on, and tells GrantUnseen whether other gifts
// are still flying.
void GiftUI::Grant(const GiftReward& gift) {
    // Struck off first: the award may commit the store, and a kill must not find the gift both paid and pending.
    inFlight.erase(gift.Id);
    RemoveGiftFromPending(gift);
    GiftManager::Instance()->AwardGiftImmediately(gift);
}

void GiftUI::GrantUnseen(const GiftReward& gift, bool seqGift) {
    Grant(gift);
    // In a burst of two where the first has no icon, the second's id is still in inFlight, so the
    // overlay stays until that one lands. A sequence lifts its overlay itself.
    if (!seqGift && inFlight.empty())
        SetAwarding(false);
}

void GiftUI::Raise(const Bars& bars) {
    for (const auto& bar : {bars.topUI, bars.topLifeUI})
        if (bar)
            bar->ShowGift();
    if (bars.bottomUI)
        bars.bottomUI->Show();
}

// Works on its own copy of the bars and blanks those the batch has already raised. A second gems
// gift finds topUI in tourneyBars and does not raise it again, while a first life gift adds
// topLifeUI.
void GiftUI::RaiseForTourney(Bars bars) {
    const auto keepIfFirst = [](auto& bar, auto& raised) {
        if (raised)
            bar = nullptr;
        else
            raised = bar;
    };
    keepIfFirst(bars.topUI, tourneyBars.topUI);
    keepIfFirst(bars.topLifeUI, tourneyBars.topLifeUI);
    keepIfFirst(bars.bottomUI, tourneyBars.bottomUI);
    Raise(bars);
}

// The bars linger 1.5 seconds, or 0.75 in a sequence, counted in real time if the flight was. The
// overlay doesn't wait for them.
void GiftUI::Awarded(const Bars& bars, ReasonLabel reason, bool unscaledTime, bool seqGift) {
    const float linger = seqGift ? BARS_LINGER_IN_SEQUENCE : BARS_LINGER;
    for (const auto& bar : {bars.topUI, bars.topLifeUI})
        if (bar)
            Tween::Delay(bar, linger, [bar] { bar->Reset(); }).SetRealTime(unscaledTime);
    if (const auto bar = bars.bottomUI)
        Tween::Delay(bar, linger, [bar] { bar->CloseDisable(); }).SetRealTime(unscaledTime);
    AskForAdvert(reason);
    if (!seqGift)
        SetAwarding(false);
}

void GiftUI::ShowTopBar() {
    if (giftTopBar)
        giftTopBar->ShowGift();
}

void GiftUI::HideTopBar() {
    if (giftTopBar)
        giftTopBar->Reset();
}

} // namespace zorbel
