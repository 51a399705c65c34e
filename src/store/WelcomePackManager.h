#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/storage/QelPlayerPrefs.h"

namespace zorbel {

/// Chooses the welcome offer.
// TODO(store): the rotation of the packs.
class WelcomePackManager : public QelSingleton<WelcomePackManager> {
public:
    static constexpr const char* DRESS_PURCHASED_KEY = "WelcomePackManagerDressPurchasedKey";

    static bool DressPurchased() { return QelPlayerPrefs::GetBool(DRESS_PURCHASED_KEY, false); }
    static void SetDressPurchased(bool purchased) { QelPlayerPrefs::SetBool(DRESS_PURCHASED_KEY, purchased); }
};

} // namespace zorbel
