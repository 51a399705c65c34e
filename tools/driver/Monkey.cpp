// `monkey` plays without sense, to find what a sensible player never would.
#include "driver/MapMoves.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/UiEvents.h"

#include <array>
#include <utility>

namespace zorbel::driver {
namespace {

class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver), dice(Random::Range(0, INT32_MAX)) {}

    /// Answers the seconds that were still to play when the game quit, or 0.
    double Play(double seconds) {
        const double end = Time::Unscaled() + seconds;
        while (Time::Unscaled() < end && !Engine::IsQuitRequested()) {
            MakeMove();
            driver.RunFrames(dice.Range(0, LONGEST_REST_FRAMES));
        }
        return Engine::IsQuitRequested() && end - Time::Unscaled() >= Time::STEP ? end - Time::Unscaled() : 0;
    }

private:
    static constexpr int LONGEST_REST_FRAMES = 40;
    static constexpr int LONGEST_ABSENCE_MINUTES = 30 * 60;

    void MakeMove() {
        const struct {
            int percent;
            void (Monkey::*make)();
        } moves[] = {{50, &Monkey::TapAControl}, {25, &Monkey::TapAnywhere}, {15, &Monkey::Drag},
                     {6, &Monkey::PressBack},    {3, &Monkey::GoAway},       {1, &Monkey::SetTheClock}};
        int roll = dice.Range(0, 100);
        for (const auto [percent, make] : moves)
            if ((roll -= percent) < 0)
                return (this->*make)();
    }

    Vec2 AnyPoint() { return Vec2{dice.Value(), dice.Value()} * Screen::Size(); }

    void TapAControl() {
        auto controls = UiEvents::Tappables();
        std::erase_if(controls, [](const Tappable& each) { return !each.tapPoint; });
        driver.Tap(controls.empty() ? AnyPoint()
                                    : *controls[dice.Range(0, static_cast<int>(controls.size()))].tapPoint);
    }

    void TapAnywhere() { driver.Tap(AnyPoint()); }
    void PressBack() { driver.PressBack(); }

    void Drag() {
        const Vec2 from = AnyPoint();
        driver.Drag(from, AnyPoint());
    }

    /// Minimises the game for a while of real frames, in which the true time may also jump ahead.
    void GoAway() {
        Engine::SetPaused(true);
        driver.RunFrames(dice.Range(1, LONGEST_REST_FRAMES));
        Clock::Advance(TimeSpan::FromMinutes(dice.Range(0, 2) * dice.Range(0, LONGEST_ABSENCE_MINUTES)));
        Engine::SetPaused(false);
    }

    void SetTheClock() {
        Clock::MoveDeviceClock(TimeSpan::FromMinutes(dice.Range(-LONGEST_ABSENCE_MINUTES, LONGEST_ABSENCE_MINUTES)));
    }

    Driver& driver;
    RandomGenerator dice;
};

/// Where a pop-up takes no back key, the button by which a player answers it: the rating dialog is put off, a race's
/// end answered by its only button (a place's prize or the next race), a won duel's chest collected and then opened,
/// a piggy bank for sale left for now, and the free one, full, broken, which alone closes it.
std::optional<Vec2> AnswerToNoBackKey() {
    static constexpr std::array ANSWERS{"SafeArea/Dialog/Panel/Later",
                                        "RaceCompletePopUp/Panel/Win/Collect",
                                        "RaceCompletePopUp/Panel/Lose/TryAgain",
                                        "StarDuelProgressPopUp/Progress/Panel/Collect",
                                        "StarDuelProgressPopUp/Rewards/Panel/Open",
                                        "PiggyBankPopup/Panel/NotNow",
                                        "PiggyBankPopup/Panel/Break"};
    for (const char* name : ANSWERS)
        if (const auto point = Driver::FindTapPoint({name}))
            return point;
    return std::nullopt;
}

/// Whatever the monkey has left open, a player can still get into a level: by the buttons that lead there and the
/// lessons that point the way, and by the back key past everything else.
void ReachLevel(Driver& driver, Command::Arguments words) {
    constexpr double SECONDS_BETWEEN_TOUCHES = 1.5;
    const double seconds = words.empty() ? Driver::DEFAULT_DEADLINE : words[0].AsNumber();
    driver.Start();
    for (double waited = 0; !IsInALevel(); waited += SECONDS_BETWEEN_TOUCHES) {
        if (Engine::IsQuitRequested())
            throw CommandFailed("the game has quit");
        if (waited > seconds) {
            std::string texts;
            for (const VisibleText& each : UiEvents::VisibleTexts())
                texts += fmt::format(" \"{}\"", each.text);
            throw CommandFailed("no level could be reached by taps and the back key; in view:" + texts);
        }
        const int level = Prefs::GetInt("MaxUnlockedLevel", 1);
        const auto button = FindLevelButton(level);
        // A lesson that points at a control holds the way until it is followed.
        const auto pointed = FindPointedControl();
        if (const auto lesson = pointed ? UiEvents::TapPoint(*pointed) : std::nullopt)
            driver.Tap(*lesson);
        else if (const auto answer = AnswerToNoBackKey())
            driver.Tap(*answer);
        else if (const auto play = Driver::FindTapPoint({"PreLevel/Panel/Play"}))
            driver.Tap(*play);
        else if (const auto start = Driver::FindTapPoint({"Buttons/Play"}))
            driver.Tap(*start);
        else if (const auto onMap = button ? UiEvents::TapPoint(*button) : std::nullopt)
            driver.Tap(*onMap);
        else if (!DragTowards(driver, level))
            driver.PressBack();
        driver.RunSeconds(SECONDS_BETWEEN_TOUCHES);
    }
}

const Command REACH_LEVEL("reach-level [SECONDS]", 0, 1, ReachLevel);
/// Launches the game if the script has not, since a monkey on a game that never opened touches nothing. With
/// "reopening", a game that the monkey quits is opened again in a new life, until all of the seconds are played.
void LetTheMonkeyLoose(Driver& driver, Command::Arguments words) {
    const bool reopens = words.size() > 1;
    if (reopens && words[1].text != "reopening")
        throw CommandFailed("the monkey knows only \"reopening\"");
    driver.Start();
    const double carried = std::exchange(driver.secondsLeftToPlay, 0);
    const double seconds = carried > 0 ? carried : words[0].AsNumber();
    const double left = Monkey(driver).Play(seconds);
    fmt::print("monkey: {:.1f} seconds played{}\n", seconds - left, left > 0 ? ", and the game quit" : "");
    std::fflush(stdout);
    if (reopens)
        driver.secondsLeftToPlay = left;
}

const Command MONKEY("monkey SECONDS [reopening]", 1, 2, LetTheMonkeyLoose);

} // namespace
} // namespace zorbel::driver
