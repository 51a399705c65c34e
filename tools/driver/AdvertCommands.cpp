// Commands on the local adverts and consent: what each advert does, and the card that stands in for it.
#include "driver/Driver.h"
#include "platform/services/AdvertCard.h"
#include "platform/services/AppOpenAds.h"
#include "platform/services/Consent.h"
#include "platform/services/Mediation.h"
#include "platform/services/NativeAlert.h"

#include <cctype>

namespace zorbel::driver {
namespace {

using Arguments = Command::Arguments;

/// An enumeration's value by its name in lower case.
template <class Enum>
Enum Named(const Word& word) {
    // Gathers the names passed on the way, so that a word that matches none can be answered with
    // the full list. A name has to match whole: "rew" does not stand for "reward".
    std::string names;
    for (const auto& entry : EnumTableOf<Enum>().Entries()) {
        std::string name(entry.name);
        for (char& letter : name)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (name == word.text)
            return static_cast<Enum>(entry.value);
        names += (names.empty() ? "" : ", ") + name;
    }
    throw CommandFailed("expected one of " + names);
}

/// Changes one thing of what the mediation is told to do.
void ChangeMediation(void (*change)(Mediation::Script&, const Word&), const Word& word) {
    // The script is copied, changed in one field and set back whole, so what earlier commands set
    // stays in force. `change` is a plain function pointer, which a lambda with captures cannot
    // become; that is why the word is passed along as an argument.
    Mediation::Script script = Mediation::Get().GetScript();
    change(script, word);
    Mediation::Get().SetScript(script);
}

void SetVideoOutcome(Driver&, Arguments words) {
    Mediation::Script script = Mediation::Get().GetScript();
    // A word that names no outcome throws here, before the script is set back, so a mistyped
    // command changes nothing.
    script.videoOutcome = Named<Mediation::VideoOutcome>(words[0]);
    Mediation::Get().SetScript(script);
}

void AnswerConsentForm(Driver&, Arguments words) {
    if (!NativeAlert::Pending())
        throw CommandFailed("no consent form is open");
    // Has to come before the answer, which would take any word other than "allow" for a refusal.
    if (words[0].text != "allow" && words[0].text != "refuse")
        throw CommandFailed("expected allow or refuse");
    NativeAlert::Answer(words[0].text == "allow" ? NativeAlert::Choice::Positive : NativeAlert::Choice::Destructive);
}

void CloseAdvert(Driver& driver, Arguments) {
    if (!AdvertCard::Current())
        throw CommandFailed("no advert is on screen");
    // Lets the game run until the card can be closed. The second on top of the countdown keeps the
    // wait from ending just as the countdown does.
    if (!driver.RunUntil(&AdvertCard::CanClose, AdvertCard::COUNTDOWN_SECONDS + 1))
        throw CommandFailed("the advert cannot be closed");
    AdvertCard::Close();
}

void ExpectAdvert(Driver& driver, Arguments words) {
    // Without a word, an advert of any kind will do.
    const std::string wanted = words.empty() ? "" : words[0].text;
    // The advert need not be up yet: the game runs for at most 2 seconds until a card of the
    // wanted kind shows. A card of another kind does not end the wait, and a kind that is neither
    // interstitial nor rewarded video goes by "app-open".
    const bool seen = driver.RunUntil(
        [&] {
            const auto card = AdvertCard::Current();
            return card && (wanted.empty() || wanted == (card->kind == AdvertCard::Kind::Interstitial ? "interstitial"
                                                         : card->kind == AdvertCard::Kind::RewardedVideo ? "video"
                                                                                                         : "app-open"));
        },
        2);
    if (!seen)
        throw CommandFailed("no such advert came");
}

// Each entry has its usage, the least and the most words it takes, and its handler. Handlers read
// words[0] without a check, so one that does so needs a least count of 1; ExpectAdvert may get
// none and looks first.
const Command COMMANDS[] = {
    {"adverts on|off", 1, 1,
     [](Driver&, Arguments words) {
         ChangeMediation([](Mediation::Script& script, const Word& word) { script.available = word.AsSwitch(); },
                         words[0]);
     }},
    {"advert-fill on|off", 1, 1,
     [](Driver&, Arguments words) {
         ChangeMediation([](Mediation::Script& script, const Word& word) { script.fill = word.AsSwitch(); }, words[0]);
         // App-open adverts keep a script of their own apart from the mediation's, so the switch
         // has to be set in both.
         AppOpenAds::Script appOpen = AppOpenAds::Get().GetScript();
         appOpen.fill = words[0].AsSwitch();
         AppOpenAds::Get().SetScript(appOpen);
     }},
    {"advert-bid on|off", 1, 1,
     [](Driver&, Arguments words) {
         ChangeMediation([](Mediation::Script& script, const Word& word) { script.preBidSucceeds = word.AsSwitch(); },
                         words[0]);
     }},
    {"interstitial-fails on|off", 1, 1,
     [](Driver&, Arguments words) {
         ChangeMediation(
             [](Mediation::Script& script, const Word& word) { script.interstitialFailsToShow = word.AsSwitch(); },
             words[0]);
     }},
    {"video-outcome reward|skip|fail", 1, 1, SetVideoOutcome},
    {"app-open-load SECONDS", 1, 1,
     [](Driver&, Arguments words) {
         // Starts from the present script, so the fill chosen with advert-fill outlives a change
         // of the loading time.
         AppOpenAds::Script script = AppOpenAds::Get().GetScript();
         script.loadSeconds = static_cast<float>(words[0].AsNumber());
         AppOpenAds::Get().SetScript(script);
     }},
    {"consent allow|form|refuse|fail", 1, 1,
     [](Driver&, Arguments words) { Consent::Get().SetMode(Named<Consent::Mode>(words[0])); }},
    {"consent-form allow|refuse", 1, 1, AnswerConsentForm},
    {"expect-advert [interstitial|video|app-open]", 0, 1, ExpectAdvert},
    {"expect-no-advert", 0, 0,
     [](Driver&, Arguments) {
         // Looks at this moment only and does not let the game run. An advert that would open a
         // frame later goes unnoticed, so a script has to give it time beforehand.
         if (AdvertCard::Current())
             throw CommandFailed("an advert is on screen");
     }},
    {"close-advert", 0, 0, CloseAdvert},
};

} // namespace
} // namespace zorbel::driver
