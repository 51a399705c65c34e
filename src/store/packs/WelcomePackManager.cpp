/*
 * Decides which themed welcome pack a session offers, when it may be offered and how its purchases
 * are counted. Init reads the stored state and picks the session's pack; ShowPack opens that
 * pack's pop-up and hands it the product and the callback. Save stores the pack only if it was
 * seen, and this moves the rotation on for the next session. CanEnablePack weighs level, purchases
 * and the last automatic opening.
 */
#include "store/packs/WelcomePackManager.h"

#include "events/SeasonalPackManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "store/packs/PackUI.h"

namespace zorbel {

COMPONENT(WelcomePackManager);

namespace {

using Types = WelcomePackManager::WelcomePackTypes;

constexpr int DAYS_AFTER_A_PURCHASE = 10, DAYS_AFTER_PURCHASES = 20;
constexpr int LEVELS_BETWEEN_OPENINGS = 25;

} // namespace

void WelcomePackManager::Init() {
    DoubleUpRewards = false;
    IsActivePackSeen = false;
    activePackForSession = GetPackForActiveSession();
    PackAutoOpenAtLevel = Prefs::GetInt(PACK_AUTO_OPEN_AT_LEVEL_KEY, 0);
    PackPurchaseCount = Prefs::GetInt(PACK_PURCHASE_COUNT_KEY, 0);
}

// A pack that was not seen is not stored, so the next session offers the same one again.
void WelcomePackManager::Save() {
    if (IsActivePackSeen)
        Prefs::SetInt(LAST_SEEN_PACK_KEY, static_cast<int>(activePackForSession));
}

Types WelcomePackManager::GetPackForActiveSession() {
    const int last = Prefs::GetInt(LAST_SEEN_PACK_KEY, 0);
    const int next = last + 1;
    // After Super the round begins again at Ziruvo. With nothing stored, 0 gives 1, and the lower
    // bound lifts a negative stored value to 1 as well.
    return next > static_cast<int>(Types::Super) ? Types::Ziruvo : static_cast<Types>(std::max(next, 1));
}

void WelcomePackManager::ShowPack(const std::string& productId, std::function<void(const std::string&)> onClosed) {
    const auto parent = ShowAdPopup::HasInstance() ? ShowAdPopup::Instance()->CatchTheThiefPopUpParent : nullptr;
    // The template's name is the pack's enum name with Pack behind it, so Super asks for
    // SuperPack. Renaming an enum value therefore changes which asset is looked for.
    const auto popup = QelExtensions::OpenUnder(
        PopUpAssetLoader::GetWelcomePackPopup(std::string(EnumName(activePackForSession)) + "Pack"), parent);
    if (!popup)
        return;
    if (const auto pack = popup->GetComponentInChildren<PackUI>(Search::All))
        pack->Show(productId, std::move(onClosed));
}

bool WelcomePackManager::IsPackPurchased() const {
    return Prefs::GetInt(PACK_PURCHASE_COUNT_KEY, 0) > 0;
}

void WelcomePackManager::SetPackPurchased() {
    SetDressPurchased(true);
    // Counts on from the stored number, not from the field, then brings both to the same value.
    PackPurchaseCount = GetPurchaseCount() + 1;
    Prefs::SetInt(PACK_PURCHASE_COUNT_KEY, PackPurchaseCount);
}

int WelcomePackManager::GetPurchaseCount() const {
    return Prefs::GetInt(PACK_PURCHASE_COUNT_KEY, 0);
}

bool WelcomePackManager::CanShowDefaultPack() const {
    return activePackForSession == Types::Default || UnlockManager::MaxLevelUnlocked() < THEMED_PACK_LEVEL;
}

bool WelcomePackManager::CanEnablePack(bool showPack) {
    const int highest = UnlockManager::MaxLevelUnlocked();
    if (highest < UnlockManager::WELCOME_PACK_LEVEL())
        return false;
    if (IsPackPurchased() || SeasonalPackManager::Instance()->IsPackPurchased(PackType::WELCOME)) {
        const auto last = LocalAnalytics::Instance()->LocalData().LastPurchasedDate;
        const int days = static_cast<int>((UnbiasedTime::UtcNow() - last).TotalDays());
        // Part days are cut off and the comparison is strict: after one purchase the pack returns
        // at 11 full days, after two or more at 21. A purchase known to the seasonal manager alone
        // takes the shorter wait.
        return days > (PackPurchaseCount >= 2 ? DAYS_AFTER_PURCHASES : DAYS_AFTER_A_PURCHASE);
    }
    // Below the double-up level, a call with showPack set is refused once the session's pack has
    // been seen.
    if (highest < DOUBLE_UP_LEVEL)
        return !showPack || !IsActivePackSeen;
    // The question has a side effect: from this level on, asking it turns the doubled rewards on,
    // whatever the answer, and they stay on until Init.
    DoubleUpRewards = true;
    // True at exactly the double-up level, and later when more than 25 levels lie behind: after an
    // opening at 40, the next comes at 66.
    return highest == DOUBLE_UP_LEVEL || highest - PackAutoOpenAtLevel > LEVELS_BETWEEN_OPENINGS;
}

// Sets the level from which CanEnablePack measures that distance, in the field for this session
// and in the preferences for the next.
void WelcomePackManager::SetLevelForPopUpAutoOpen() {
    PackAutoOpenAtLevel = UnlockManager::MaxLevelUnlocked();
    Prefs::SetInt(PACK_AUTO_OPEN_AT_LEVEL_KEY, PackAutoOpenAtLevel);
}

} // namespace zorbel
