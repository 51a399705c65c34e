#pragma once

#include "platform/scene/Event.h"
#include "platform/services/Service.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbel {

enum class HitType { Event, Transaction, Item, Exception, ScreenView, AppView };

/// Which of the maker's analytics properties a hit goes to.
enum class HitProperty { Game, CrossPromotion, Batch };

enum class HitField {
    ScreenName,
    DocumentTitle,
    NonInteraction,
    EventCategory,
    EventAction,
    EventLabel,
    EventValue,
    TransactionId,
    Affiliation,
    Revenue,
    Shipping,
    Tax,
    CurrencyCode,
    ItemName,
    ItemCode,
    ItemPrice,
    ItemQuantity,
    ItemCategory,
    ExceptionDescription,
    ExceptionFatal,
    ScreenResolution,
    ViewportSize,
    UserLanguage,
    CampaignSource,
    CampaignName,
    CampaignMedium,
};

/// The client of the hit-based analytics. It holds one hit under construction: create it, set its fields, send it.
/// Posts end in the ReportLog "hits", as lines of the kind "hit" with the fields under their short protocol names.
class HitClient : public Service {
public:
    struct Settings {
        std::string appName;
        std::string appVersion;
        bool enabled = true;
    };

    /// What the store said of the campaign that led to the installation; empty when there was none.
    struct InstallReferrer {
        std::string source;
        std::string name;
        std::string content;
    };

    static constexpr const char* DEFAULT_SCREEN = "DefaultScreen";

    static HitClient& Get();

    void CreateHit(HitType type, HitProperty property = HitProperty::Game);
    /// A screen view of the last valid screen.
    void CreateScreenViewHit(bool nonInteraction);
    /// Each replaces an earlier value and cuts text to the protocol's limit. Flags take 0 or 1.
    void Set(HitField field, std::string_view text);
    void Set(HitField field, double number);
    void SetCustomDimension(int index, std::string_view text);
    /// Names the hit's screen and remembers it; Set(HitField::ScreenName) names it for this hit only.
    void SetScreenName(const std::string& name);

    void Send();
    /// Creates and sends an app view of that screen.
    void SendScreenHit(const std::string& name);
    /// Keeps the hit for a later post, which comes by itself once `limit` hits are waiting.
    void AddToBatch(int limit);
    void SendBatch();
    /// Posts ready, URL-encoded hits, one to a line.
    void Post(const std::string& hitText);

    static bool IsValidScreen(std::string_view name) { return !name.empty() && name != DEFAULT_SCREEN; }
    const std::string& LastScreenName() const { return lastScreen; }
    /// Goes with every later hit.
    void SetUserId(const std::string& id) { userId = id; }
    /// Stays the same for this installation.
    std::string ClientId() const;

    Settings settings;
    InstallReferrer installReferrer;
    /// Raised when a post ends: true if it arrived, false after a network error, not at all after any other.
    Event<bool> networkChecked;

private:
    HitClient();
    void Put(const std::string& name, std::string_view text, int maxLength);
    std::string HitText() const;

    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> batch;
    std::string lastScreen;
    std::string userId;
};

} // namespace zorbel
