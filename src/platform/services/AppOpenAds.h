#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Fields.h"
#include "platform/scene/Event.h"
#include "platform/services/Service.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zorbel {

/// The adverts shown as the app opens or comes back, apart from the mediation. The local one shows the game's own
/// card (`AdvertCard`) in their place.
class AppOpenAds : public Service {
public:
    MEMBER_ENUM(AppState, Foreground, Background);

    /// One loaded advert. Its handlers are called on the main thread, each at most once a showing.
    class Advert {
    public:
        struct Handlers {
            std::function<void()> closed;
            std::function<void(const std::string& message)> failedToPresent;
            std::function<void()> opened;
            std::function<void()> impressionRecorded;
            /// The value in millionths of the currency.
            std::function<void(const std::string& currency, std::int64_t micros)> paid;
        };

        Handlers handlers;
        void Show();
        void Destroy() { destroyed = true; }

    private:
        bool destroyed = false;
        bool shown = false;
    };

    /// What the driver can choose. Kept in the data folder.
    struct Script {
        bool fill = true;
        float loadSeconds = 1;
        FIELDS(fill, loadSeconds)
    };

    static AppOpenAds& Get();
    /// Raised as the app goes to the background and comes back.
    static inline Event<AppState> appStateChanged;

    /// `done` has the advert, or else an error message.
    virtual void Load(const std::string& unitId,
                      std::function<void(std::shared_ptr<Advert> advert, const std::string& error)> done) = 0;
    /// The local service always calls back on the main thread; this only notes the wish.
    virtual void SetEventsOnMainThread(bool onMainThread) = 0;

    virtual Script GetScript() const = 0;
    virtual void SetScript(const Script& script) = 0;
};

} // namespace zorbel
