// The testers' window: the switch that shows it, its buttons pressed by their labels as a finger would, and the start
// options of its host.
#include "driver/Driver.h"
#include "platform/core/Json.h"
#include "platform/render/Screen.h"
#include "platform/ui/ImmediateGui.h"
#include "settings/tester/QelTesterTool.h"
#include "settings/tester/TestLevels.h"

#include <optional>
#include <string>

namespace zorbel::driver {
namespace {

using Arguments = Command::Arguments;

/// A label as a script writes it: "\n" stands for a line break.
std::string Label(const Word& word) {
    std::string label;
    for (std::size_t i = 0; i < word.text.size(); ++i)
        if (word.text.compare(i, 2, "\\n") == 0) {
            label += '\n';
            ++i;
        } else {
            label += word.text[i];
        }
    return label;
}

std::optional<ImmediateGui::Item> FindItem(const std::string& label) {
    for (const ImmediateGui::Item& item : ImmediateGui::Items())
        if (item.label == label)
            return item;
    return std::nullopt;
}

void SwitchTester(Driver& driver, Arguments words) {
    const bool on = words[0].AsSwitch();
    driver.Start();
    if (!ImmediateGui::IsAvailable())
        throw CommandFailed("this build has no tester window");
    if (!driver.RunUntil([] { return QelTesterTool::HasInstance() && TestLevels::Instance(); }))
        throw CommandFailed("the tester's hosts never came");
    const auto tool = QelTesterTool::Instance();
    if (tool->IsTester() != on)
        tool->TogglePlayerAsTester();
    driver.RunFrames(2);
}

/// Taps the button of that label, scrolling the window to it first.
void PressButton(Driver& driver, Arguments words) {
    const std::string label = Label(words[0]);
    auto item = FindItem(label);
    if (item && !item->visible) {
        ImmediateGui::ScrollTo(label);
        driver.RunFrames(3);
        item = FindItem(label);
    }
    if (!item) {
        std::string shown;
        for (const ImmediateGui::Item& each : ImmediateGui::Items())
            shown += (shown.empty() ? "" : ", ") + Json::Write(Value(each.label));
        throw CommandFailed("no button " + Json::Write(Value(label)) + " is drawn; there are " + shown);
    }
    if (!item->visible)
        throw CommandFailed("the button cannot be scrolled into view");
    const Vec2 centre = item->rect.Center();
    driver.Tap({centre.x, Screen::Size().y - centre.y});
    driver.RunFrames(2);
}

/// Puts a new host in place of the scene's, with these start options, as a tester would set them on the host.
void StartOptions(Driver& driver, Arguments words) {
    driver.Start();
    if (!driver.RunUntil([] { return static_cast<bool>(TestLevels::Instance()); }))
        throw CommandFailed("the tester's host never came");
    const auto old = TestLevels::Instance();
    const auto object = SceneObject::Create("TesterWindow");
    object->SetActive(false);
    const auto window = object->AddComponent<TestLevels>();
    if (old) {
        // The touch blocker lies below the old host, and would go with it.
        if (old->raycastBlocker)
            old->raycastBlocker->SetParent(object);
        window->raycastBlocker = old->raycastBlocker;
        window->tex = old->tex;
        window->fontSize = old->fontSize;
        DestroyNow(old->Owner());
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& option = words[i].text;
        const auto number = [&] {
            if (++i >= words.size())
                throw CommandFailed(option + " needs a number");
            return static_cast<int>(words[i].AsNumber());
        };
        if (option == "fresh")
            window->freshStart = true;
        else if (option == "unlock") {
            window->unlock = true;
            window->unlockTill = number();
        } else if (option == "goto")
            window->gotoLevel = number();
        else if (option == "lockall")
            window->lockAll = true;
        else
            throw CommandFailed("expected fresh, unlock N, goto N or lockall");
    }
    object->SetActive(true);
    driver.RunFrames();
}

const Command COMMANDS[] = {
    {"tester on|off", 1, 1, SwitchTester},
    {"tester-press LABEL", 1, 1, PressButton},
    {"tester-start [fresh] [unlock N] [goto N] [lockall]", 1, 6, StartOptions},
};

} // namespace
} // namespace zorbel::driver
