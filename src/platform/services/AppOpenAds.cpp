/*
 * Stands in for a network of app-open adverts: a load answers with an Advert after a scripted
 * delay, or with an error, and showing that advert opens an AdvertCard. The script is restored
 * from StateFile at construction and saved at each change. Show hands the advert's handlers to
 * Engine::Post rather than calling them directly.
 */
#include "platform/services/AppOpenAds.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdvertCard.h"
#include "platform/storage/StateFile.h"
#include "platform/tween/Tween.h"

namespace zorbel {
namespace {

constexpr const char* STATE_NAME = "app-open-adverts";
constexpr const char* HOUSE_NETWORK = "zorbel_house";
// In millionths of the currency, so 8,500 reports 0.0085 USD for a showing.
constexpr std::int64_t PAID_MICROS = 8'500;

class LocalAppOpenAds final : public AppOpenAds {
public:
    LocalAppOpenAds() : script(StateFile::Load<Script>(STATE_NAME)) {
        Engine::pausing.Add(
            +[](bool paused) { appStateChanged.Raise(paused ? AppState::Background : AppState::Foreground); });
    }

    void Load(const std::string& unitId,
              std::function<void(std::shared_ptr<Advert>, const std::string&)> done) override {
        AnswerOnline([this, unitId, done = std::move(done)](bool reached) {
            // The script is consulted when the answer comes, so SetScript can still change a load
            // under way.
            if (!reached || !script.fill) {
                done(nullptr, reached ? "No fill for " + unitId : "No internet connection");
                return;
            }
            Tween::DelayGlobal(script.loadSeconds, [done] { done(std::make_shared<Advert>(), {}); }).SetRealTime();
        });
    }

    void SetEventsOnMainThread(bool onMainThread) override { eventsOnMainThread = onMainThread; }

    Script GetScript() const override { return script; }
    void SetScript(const Script& given) override {
        script = given;
        StateFile::Save(STATE_NAME, script);
    }

private:
    Script script;
    bool eventsOnMainThread = false;
};

template <class Callback, class... Args>
void Call(const Callback& callback, Args... args) {
    if (callback)
        Engine::Post([callback, args...] { callback(args...); });
}

} // namespace

void AppOpenAds::Advert::Show() {
    if (destroyed || shown) {
        Call(handlers.failedToPresent, std::string("The advert was already shown"));
        return;
    }
    // The card may close after this advert is gone, so its callback holds a copy of the handlers
    // and not `this`.
    const Handlers now = handlers;
    if (!AdvertCard::Open(AdvertCard::Kind::AppOpen, HOUSE_NETWORK, {}, [now] { Call(now.closed); })) {
        Call(now.failedToPresent, std::string("Another advert is on screen"));
        return;
    }
    // Set only once the card has opened, so an advert refused because another is on screen can be
    // shown later.
    shown = true;
    Call(now.opened);
    Call(now.impressionRecorded);
    Call(now.paid, std::string("USD"), PAID_MICROS);
}

AppOpenAds& AppOpenAds::Get() {
    static LocalAppOpenAds service;
    return service;
}

} // namespace zorbel
