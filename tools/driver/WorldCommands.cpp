// Commands on what lies around the game: its store, its clocks, its network and its life as an app.
#include "driver/Driver.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/net/Network.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/services/RemoteConfig.h"
#include "platform/storage/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

namespace zorbel::driver {
namespace {

using Arguments = Command::Arguments;

/// As the player minimises the game and brings it back. In a window the window goes too, so that what the desktop
/// shows meanwhile can be seen.
void Pause() {
    Engine::SetPaused(true);
    Window::Minimise();
}

void Resume() {
    Window::BringForward();
    Engine::SetPaused(false);
}

void SwitchNetwork(Driver&, Arguments arguments) {
    Network::SetEnabled(arguments[0].AsSwitch());
}

void ExpectPref(Driver&, Arguments arguments) {
    const Value stored = Prefs::Get(arguments[0].text), wanted = arguments[1].AsValue();
    const bool matches = wanted.IsBool() && !stored.IsNull() && !stored.IsText()
                             ? Prefs::GetBool(arguments[0].text) == wanted.AsBool()
                             : stored == wanted;
    if (!matches)
        throw CommandFailed("it holds " + Json::Write(stored));
}

/// Where the `journal` command writes: the values of some keys, a line each time that they change on their way to the
/// disk. Each line goes straight to the system, so that it outlasts a kill of the process.
struct Journal {
    int handle = -1;
    std::vector<std::string> keys;
    std::string lastValues;

    void Write(std::string_view mark) {
        Value::Array values;
        for (const std::string& key : keys)
            values.push_back(Prefs::Get(key));
        std::string text = Json::Write(Value(std::move(values)));
        if (text == lastValues && mark != "open")
            return;
        lastValues = text;
        const std::string line = fmt::format("{} {}\n", mark, text);
        if (write(handle, line.data(), line.size()) != std::ssize(line))
            throw CommandFailed("cannot write the journal");
    }
};

Journal journal;

void StartJournal(Driver&, Arguments arguments) {
    if (journal.handle >= 0)
        throw CommandFailed("the journal is already kept");
    journal.handle = open(arguments[0].text.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (journal.handle < 0)
        throw CommandFailed("cannot open " + arguments[0].text);
    for (const Word& key : arguments.subspan(1))
        journal.keys.push_back(key.text);
    journal.Write("open");
    Prefs::writing.Add(+[] { journal.Write("write"); });
}

const Command COMMANDS[] = {
    {"pref KEY VALUE", 2, 2, [](Driver&, Arguments words) { Prefs::Set(words[0].text, words[1].AsValue()); }},
    {"remote KEY VALUE", 2, 2,
     [](Driver&, Arguments words) { RemoteConfig::Get().SetRemoteValue(words[0].text, words[1].AsValue()); }},
    {"start", 0, 0, [](Driver& driver, Arguments) { driver.Start(); }},
    {"pause", 0, 0, [](Driver&, Arguments) { Pause(); }},
    {"resume", 0, 0, [](Driver&, Arguments) { Resume(); }},
    {"clock +SPAN", 1, 1, [](Driver&, Arguments words) { Clock::Advance(words[0].AsSpan()); }},
    {"device-clock +SPAN", 1, 1, [](Driver&, Arguments words) { Clock::MoveDeviceClock(words[0].AsSpan()); }},
    {"network on|off", 1, 1, SwitchNetwork},
    {"expect-pref KEY VALUE", 2, 2, ExpectPref},
    {"journal FILE KEY...", 2, SIZE_MAX, StartJournal},
    {"expect-error TEXT", 1, 1, [](Driver& driver, Arguments words) { driver.log.Expect(words[0].text); }},
    {"allow-error TEXT", 1, 1, [](Driver& driver, Arguments words) { driver.log.Allow(words[0].text); }},
};

} // namespace
} // namespace zorbel::driver
