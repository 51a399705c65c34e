#pragma once

#include "accounts/promo/PromoApp.h"
#include "foundation/QelSingleton.h"
#include "platform/core/Random.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// Chooses which of our other games to advertise. It reads the shipped list, finds one game a frame whether it is
/// already on the device, and draws among those that are not by their weights. It counts how often each picture was
/// shown, so that the least-seen pictures come first.
class AppVerifier : public QelSingleton<AppVerifier> {
public:
    static constexpr const char* PP_KEY = "AppVerifier.ViewCount";
    static constexpr const char* WHEEL = "wheel";
    /// The name in settings.json of the address that the list's pictures are found under, and the default: the
    /// pictures that ship with the game.
    static constexpr const char* PICTURES_SETTING = "promoPicturesUrl";
    static constexpr const char* SHIPPED_PICTURES = "asset://";

    /// None when no game can be advertised. The same game until one of its pictures has been viewed.
    const PromoApp* GetAppToPromote();
    /// The least-viewed address, the earliest on ties; none for an empty list.
    std::optional<std::string> GetLowestViewed(const std::vector<std::string>& addresses) const;
    void Viewed(const std::string& address);
    int GetViewCount(const std::string& address) const;
    static bool IsValidApp(const PromoApp* app);
    /// The package of the store of this build.
    static std::string GetPackage(const PromoApp& app);
    void UpdatePromoApps() { AllChecked = false; }

    bool IsAllChecked() const { return AllChecked; }
    const std::deque<PromoApp>& CanPromote() const { return canPromote; }
    /// The game the weights choose for a draw of `r` in [0, the sum of the weights); the first on a draw past them.
    static std::size_t ChooseByWeight(const std::deque<PromoApp>& apps, int r);

    /// What the adverts for our games draw comes from a stream of their own, so that showing one never changes
    /// what happens in play.
    static RandomGenerator& Chance();

    void Init() override;
    void Save() override;
    void RefreshPause() override;

private:
    void OnFrame() override;
    void ReadList();
    void Check(PromoApp& app);
    void CalculateNextAppToPromote();
    void CacheApp(const PromoApp& app);

    std::map<std::string, int> viewCount;
    std::vector<PromoApp> toPromote;
    /// A deque, so that the game handed out stays where it is while more are found.
    std::deque<PromoApp> canPromote;
    bool AllChecked = false;
    std::optional<std::size_t> toPromoteNext;
    bool isChecking = false;
};

} // namespace zorbel
