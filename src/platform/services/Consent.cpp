/*
 * Decides whether adverts may be requested, from a saved mode and, in the Form mode, the player's
 * answer to an alert. RequestInfoUpdate only reports success or failure; LoadAndShowFormIfRequired
 * gathers the answer, and CanRequestAds works out the verdict from both whenever it is asked.
 */
#include "platform/services/Consent.h"

#include "platform/core/Fields.h"
#include "platform/services/NativeAlert.h"
#include "platform/storage/StateFile.h"

namespace zorbel {
namespace {

constexpr const char* STATE_NAME = "consent";

struct State {
    Consent::Mode mode = Consent::Mode::Allow;
    // Empty until the player answers; a refusal is stored as false, so the form is not shown again
    // after it.
    std::optional<bool> formAllowed;
    FIELDS(mode, formAllowed)
};

class LocalConsent final : public Consent {
public:
    LocalConsent() : state(StateFile::Load<State>(STATE_NAME)) {}

    void RequestInfoUpdate(bool, std::function<void(std::optional<std::string>)> done) override {
        // Asked once a run, from what the device last heard; so it answers offline too.
        AnswerLater([this, done = std::move(done)](bool working) {
            if (!working || state.mode == Mode::Fail)
                done("The consent information could not be updated");
            else
                done(std::nullopt);
        });
    }

    void LoadAndShowFormIfRequired(std::function<void(std::optional<std::string>)> done) override {
        if (state.mode != Mode::Form || state.formAllowed) {
            AnswerLater([done = std::move(done)](bool working) {
                done(working ? std::nullopt : std::optional<std::string>("The form could not be loaded"));
            });
            return;
        }
        const auto answer = [this, done](bool allowed) {
            // Stored before `done` runs, so that CanRequestAds already reflects the answer there.
            // A refusal also ends without an error, so `done` alone does not tell the two apart.
            state.formAllowed = allowed;
            StateFile::Save(STATE_NAME, state);
            done(std::nullopt);
        };
        NativeAlert::Show({.title = "Adverts",
                           .message = "This game shows adverts. May it request them for you?",
                           .positiveText = "Allow",
                           .destructiveText = "Refuse",
                           .onPositive = [answer] { answer(true); },
                           .onDestructive = [answer] { answer(false); }});
    }

    bool CanRequestAds() const override {
        switch (state.mode) {
        case Mode::Allow: return true;
        // No answer yet counts as a refusal: requests stay barred until Allow is pressed.
        case Mode::Form: return state.formAllowed.value_or(false);
        case Mode::Refuse:
        case Mode::Fail: return false;
        }
        return false;
    }

    Mode GetMode() const override { return state.mode; }
    void SetMode(Mode mode) override {
        // Drops the earlier answer too, so choosing Form again after a refusal brings the alert
        // back.
        state = {mode, std::nullopt};
        StateFile::Save(STATE_NAME, state);
    }

private:
    State state;
};

} // namespace

Consent& Consent::Get() {
    static LocalConsent consent;
    return consent;
}

} // namespace zorbel
