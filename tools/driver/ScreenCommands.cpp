// Commands that look at the screen and touch it. Their coordinates are those of a screenshot: pixels from the top left.
#include "driver/Driver.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiEvents.h"

#include <fstream>

namespace zorbel::driver {
namespace {

using Arguments = Command::Arguments;

// The same formula serves both ways: on a screen 1920 high, 100 becomes 1820 and 1820 becomes 100.
// Show flips the points it prints and PointAt flips those it reads, so a printed tap position can
// be given back to tap.
Vec2 FlipY(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}
// Reads only the first two words, which is why drag passes its last two for the end point.
Vec2 PointAt(Arguments words) {
    return FlipY({words[0].AsNumber(), words[1].AsNumber()});
}

// Begins with "in view:" so that a caller can finish its own sentence with it, as in: it is not in
// view: "Play" "Shop".
std::string TextsInView() {
    std::string texts;
    for (const VisibleText& each : UiEvents::VisibleTexts())
        texts += fmt::format(" \"{}\"", each.text);
    return "in view:" + texts;
}

// Judges the first match alone, by what lies on top at the centre of its rectangle.
std::string WhyUntappable(const Word& target) {
    const auto found = Driver::FindVisible(target);
    if (found.empty())
        return "it is not " + TextsInView();
    const SceneObject* cover = UiEvents::TopObjectAt(UiEvents::ScreenRect(*found[0]).Center());
    return cover ? "it is covered by " + cover->Path() : "it takes no touches";
}

void Tap(Driver& driver, Arguments words) {
    // The number of words decides: two are a point, one is a target. A point always has a value,
    // so the failure below concerns a target only.
    const auto point = words.size() == 2 ? PointAt(words) : Driver::FindTapPoint(words[0]);
    if (!point)
        throw CommandFailed(WhyUntappable(words[0]));
    driver.Tap(*point);
}

void WaitFor(Driver& driver, Arguments words) {
    const double deadline = words.size() > 1 ? words[1].AsNumber() : Driver::DEFAULT_DEADLINE;
    // The target is looked for anew at each check, so one that appears late is still found.
    if (!driver.RunUntil([&] { return !Driver::FindVisible(words[0]).empty(); }, deadline))
        throw CommandFailed("it did not come; " + TextsInView());
}

void Type(Driver& driver, Arguments words) {
    InputFeed::Type(words[0].text);
    driver.RunFrames();
}

// Looks once at the current frame and runs none, unlike wait-for. Something still on its way needs
// a wait first.
void Expect(Driver&, Arguments words) {
    if (Driver::FindVisible(words[0]).empty())
        throw CommandFailed("it is not " + TextsInView());
}

void ExpectNo(Driver&, Arguments words) {
    if (const auto found = Driver::FindVisible(words[0]); !found.empty())
        throw CommandFailed("it is in view, as " + found[0]->Path());
}

/// Below this a text is too small to read on the reference screen.
constexpr float SMALLEST_READABLE_SIZE = 28;

// Marks are printed only where they apply: a size of 27 is noted, 28 is not, and a count of 0
// missing characters adds nothing.
void Show(Driver&, Arguments) {
    for (const VisibleText& each : UiEvents::VisibleTexts())
        fmt::print("text \"{}\"  {}{}{}{}\n", each.text, each.object->Path(), each.overflows ? "  (overflows)" : "",
                   each.missingCharacters ? fmt::format("  ({} missing)", each.missingCharacters) : "",
                   each.fontSize < SMALLEST_READABLE_SIZE ? fmt::format("  (size {:.0f})", each.fontSize) : "");
    for (const Tappable& each : UiEvents::Tappables()) {
        // A covered control has no tap point, so its centre is printed to tell where it lies; a
        // tap there would meet whatever covers it.
        const Vec2 point = FlipY(each.tapPoint.value_or(each.screenRect.Center()));
        fmt::print("tap {:.0f} {:.0f}  {}{}{}\n", point.x, point.y, each.object->Path(),
                   each.tapPoint ? "" : "  (covered)", each.interactable ? "" : "  (locked)");
    }
    std::fflush(stdout);
}

void Screenshot(Driver&, Arguments words) {
    // The flush belongs to the test: without it, a write that fails as the buffer is emptied on
    // closing would go unnoticed.
    if (!(std::ofstream(words[0].text, std::ios::binary) << Screen::Capture().EncodePng() << std::flush))
        throw CommandFailed("cannot write " + words[0].text);
}

const Command COMMANDS[] = {
    {"wait SECONDS", 1, 1, [](Driver& driver, Arguments words) { driver.RunSeconds(words[0].AsNumber()); }},
    {"wait-for TARGET [SECONDS]", 1, 2, WaitFor},
    {"tap TARGET | X Y", 1, 2, Tap},
    {"drag X Y X Y", 4, 4,
     [](Driver& driver, Arguments words) { driver.Drag(PointAt(words), PointAt(words.last(2))); }},
    {"back", 0, 0, [](Driver& driver, Arguments) { driver.PressBack(); }},
    {"type TEXT", 1, 1, Type},
    {"expect TARGET", 1, 1, Expect},
    {"expect-no TARGET", 1, 1, ExpectNo},
    {"show", 0, 0, Show},
    {"screenshot FILE", 1, 1, Screenshot},
};

} // namespace
} // namespace zorbel::driver
