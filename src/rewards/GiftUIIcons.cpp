/*
 * Decides how each kind of gift is shown: the mover that carries it, the object it flies to, the
 * bar that goes with it and the cells of the highlight grid. ToSpawn switches on the gift's type
 * directly, while BarsOf goes through the IsGift predicates, which the list checks apply to whole
 * gift lists. The const and static methods keep no state of their own, so they can be called in
 * any order.
 */
#include "foundation/QelLog.h"
#include "foundation/ui/canvas/TopBar.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "presentation/effects/flights/MoveMe.h"
#include "rewards/GiftUI.h"

#include <algorithm>

namespace zorbel {

using enum GiftType;

// Gives back two results: the mover as the return value and its target through the reference. For
// a type without a route both are null and an error is logged, so a caller has to test the mover
// before using it.
Ref<MoveMe> GiftUI::ToSpawn(const GiftReward& gift, Ref<SceneObject>& destination, bool isZidivuvIrirGift) const {
    struct Route {
        Ref<MoveMe> mover = nullptr;
        Ref<SceneObject> destination = nullptr;
        Ref<MoveMe> passMover = nullptr;
    };
    const Route route = [&]() -> Route {
        switch (gift.type) {
        case GEMS: return {gemMover, gemDestination, Pass_GemMover};
        case LIFE: return {lifeMover, lifeDestination, Pass_LifeMover};
        case INFINITE_LIFE: return {infiniteLifeGift, lifeDestination, Pass_LifeMover};
        case BOMB: return {bombMover, bombDestination};
        case COLORFUL: return {colorfulMover, colorfulDestination};
        case ARROW:
        case INFINITE_ARROW: return {arrowMover, arrowDestination, Pass_ArrowMover};
        case FIREBALL: return {fireballMover, fireballDestination};
        case SNAKE: return {snakeMover, snakeDestination};
        case SPLASH:
        case INFINITE_SPLASH: return {splashMover, splashDestination, Pass_SplashMover};
        case THUNDER_BUBBLE:
        case INFINITE_THUNDER_BOOST: return {thunderBubbleMover, thunderDestination, Pass_ThunderBubbleMover};
        case NEVERLAND_TICKET: return {ticketMover, ticketDestination};
        case FREEZE: return {freezeMover, freezeDestination};
        case SUPER_BOMB: return {superbombMover, superbombDestination};
        case PARACHUTE: return {parachuteMover, parachuteDestination};
        case SHEILD: return {sheildMover, sheildDestination};
        case DOUBLE_KEY: return {doubleKeysMover, doubleKeysDestination};
        case RAID_FUEL: return {fuelMover, fuelDestination};
        default: return {};
        }
    }();
    destination = route.destination;
    // A kind without a pass mover, such as BOMB, falls back to its ordinary mover even when the
    // flag is set.
    const auto mover = isZidivuvIrirGift && route.passMover ? route.passMover : route.mover;
    if (!mover)
        QelLog::Error("Invalid gift: {}", gift.ToString());
    return mover;
}

GiftUI::Bars GiftUI::BarsOf(GiftType type) const {
    if (IsGiftCoin(type))
        return {.topUI = giftTopBar};
    if (IsGiftLife(type))
        return {.topLifeUI = livesUI};
    if (IsGiftBooster(type))
        return {.bottomUI = giftBoostUI};
    if (IsGiftNeverlandBoost(type))
        return {.bottomUI = giftNeverlandBoostUI};
    if (type == RAID_FUEL)
        return {.bottomUI = raidFuelUI};
    return {};
}

// Fills the grid row by row, in units of GIFT_GRID_DELTA. Five gifts make two rows: x of -1, 0 and
// 1 at y -0.5, then x of -0.5 and 0.5 at y 0.5. A count of zero or less gives an empty list.
std::vector<Vec3> GiftUI::GetHighLightPosition(int count) {
    std::vector<Vec3> points;
    if (count <= 0)
        return points;
    // Where the first of so many cells lies, for them to be centred.
    const auto first = [](int cells) { return static_cast<float>(1 - cells) / 2; };
    // Five and six split into 3+2 and 3+3 instead of 4+1 and 4+2. The outer min keeps a short
    // single row centred: two gifts get a width of 2.
    int width = std::min(count == 5 || count == 6 ? 3 : 4, count);
    float y = first((count + width - 1) / width);
    for (int column = 0; std::ssize(points) < count; ++column) {
        if (column == width) {
            width = std::min(width, count - width);
            column = 0;
            ++y;
        }
        points.push_back(GIFT_GRID_DELTA * Vec3(first(width) + static_cast<float>(column), y, 0));
    }
    return points;
}

bool GiftUI::IsGiftCoin(GiftType type) {
    return type == GEMS;
}

bool GiftUI::IsGiftLife(GiftType type) {
    return type == LIFE || type == INFINITE_LIFE;
}

bool GiftUI::IsGiftBooster(GiftType type) {
    constexpr GiftType BOOSTERS[]{
        BOMB, COLORFUL, ARROW, FIREBALL, SNAKE, SPLASH, THUNDER_BUBBLE, INFINITE_SPLASH, INFINITE_THUNDER_BOOST};
    return std::ranges::find(BOOSTERS, type) != std::end(BOOSTERS);
}

// Relies on the order in which GiftType declares its kinds: one inserted between FREEZE and
// DOUBLE_KEY would count as a Neverland boost too.
bool GiftUI::IsGiftNeverlandBoost(GiftType type) {
    return type >= FREEZE && type <= DOUBLE_KEY;
}

bool GiftUI::IsGiftsContainsCoin(const Gifts& gifts) {
    return std::ranges::any_of(gifts, IsGiftCoin, &GiftReward::type);
}

bool GiftUI::IsGiftsContainsLife(const Gifts& gifts) {
    return std::ranges::any_of(gifts, IsGiftLife, &GiftReward::type);
}

bool GiftUI::IsGiftsContainsBooster(const Gifts& gifts) {
    return std::ranges::any_of(gifts, IsGiftBooster, &GiftReward::type);
}

} // namespace zorbel
