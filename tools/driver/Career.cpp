// `career` plays on from wherever the game is, level after level, as a player would: by the map's buttons, the bot's
// shots, an answer to every pop-up, and the clock when the lives run out.
#include "driver/Bot.h"
#include "driver/MapMoves.h"
#include "foundation/Constants.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/core/Clock.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/UiEvents.h"
#include "play/GameplayController.h"
#include "shell/QelLoading.h"
#include "village/home/RaidTutorial.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <ranges>
#include <vector>

namespace zorbel::driver {
namespace {

constexpr double SECONDS_BETWEEN_TOUCHES = 1;
constexpr double SECONDS_TO_SETTLE = 0.2;
constexpr int MINUTES_OF_A_WAIT = 10;
/// A player plays in sittings: so many levels won, and then the game lies in the background for some hours, which
/// brings the next day's gifts, the next events and the weekend's.
constexpr int LEVELS_A_SITTING = 10;
constexpr int HOURS_BETWEEN_SITTINGS = 8;
/// Without a level played or won in this long, the player is stuck.
constexpr double LONGEST_WITHOUT_PROGRESS = 300;

/// What a player taps, the likelier first: the ends of the paths of controls.
constexpr std::string_view ANSWERS[] = {
    // A lesson shows a copy of the control that it points at.
    "TutorialOverlay/SafeArea/Normal/Duplicate",
    "Lesson/Target",
    // What has come new: a boost that unlocks, and the steps of the bar's tour.
    "Panel/Ok",
    "Message/Okay",
    // A piggy bank for sale is left for now; the free one, full after the win of level 10, only breaking closes.
    "PiggyBankPopup/Panel/NotNow",
    "PiggyBankPopup/Panel/Break",
    // A player who has tapped a price by mistake buys nothing.
    "AppStoreSheet/Sheet/Card/Cancel",
    // A gift, a prize or a claim is collected, a chest that has come is opened.
    "Collect",
    "BubbleChestUI/Place/Panel/Open",
    "StarDuelProgressPopUp/Rewards/Panel/Open",
    // The rating dialog is put off.
    "SafeArea/Dialog/Panel/Later",
    // A race lost offers only the next one.
    "RaceCompletePopUp/Panel/Lose/TryAgain",
    "PreLevel/Panel/Play",
    "WinMenu",
    "LoseMenu/Panel/Retry",
    "Buttons/Play",
    "Close",
    // Back from the other pages of the bottom bar.
    "Tabs/Map",
};

struct Answer {
    std::string_view name;
    Vec2 point;
    /// The pop-up or page that it answers, named by the end of its path.
    std::string where;
};

/// Names a control by the last few steps of its path, which say what shows it.
std::string Where(const SceneObject& control) {
    const std::string path = control.Path();
    std::size_t from = path.size();
    for (int steps = 3; steps > 0 && from != std::string::npos && from > 0; --steps)
        from = path.rfind('/', from - 1);
    return from == std::string::npos ? path : path.substr(from + 1);
}

/// The price on the continue offer's button, while it is in view.
std::optional<int> PriceToPlayOn() {
    for (const VisibleText& each : UiEvents::VisibleTexts()) {
        if (!each.object->PathEndsWith("ContinueMenu/Offer/Panel/PlayOn/Label"))
            continue;
        const auto digits = each.text.find_last_not_of("0123456789");
        if (digits + 1 < each.text.size())
            return std::stoi(each.text.substr(digits + 1));
    }
    return std::nullopt;
}

/// The answers that lead into a level.
constexpr std::string_view INTO_A_LEVEL[] = {"PreLevel/Panel/Play", "WinMenu", "LoseMenu/Panel/Retry"};

/// The likeliest answer that is in view and unlocked; without `intoALevel`, none that leads into a level.
std::optional<Answer> FindAnswer(bool intoALevel = true) {
    const auto tappables = UiEvents::Tappables();
    if (const auto pointed = FindPointedControl())
        if (const auto point = UiEvents::TapPoint(*pointed))
            return Answer{"what a hand points at", *point, Where(*pointed)};
    // The village's tour speaks in bubbles that a tap moves on.
    if (RaidTutorial::HasInstance() && RaidTutorial::Instance()->IsActive) {
        const auto tour = RaidTutorial::Instance();
        for (const auto& bubble : {tour->tutorialTopObj, tour->tutorialBottomObj, tour->tutorialBottomRightObj})
            if (bubble && bubble->Owner().IsActive() && UiEvents::IsVisible(bubble->Owner()))
                return Answer{"the village tour's message", UiEvents::ScreenRect(bubble->Owner()).Center(),
                              "the village tour's message"};
    }
    // A player who has the coins to go on goes on.
    if (const auto price = PriceToPlayOn(); price && *price <= ItemManager::Gems)
        for (const Tappable& each : tappables)
            if (each.tapPoint && each.interactable && each.object->PathEndsWith("ContinueMenu/Offer/Panel/PlayOn"))
                return Answer{"PlayOn", *each.tapPoint, Where(*each.object)};
    for (const std::string_view answer : ANSWERS)
        if (intoALevel || std::ranges::find(INTO_A_LEVEL, answer) == std::end(INTO_A_LEVEL))
            for (const Tappable& each : tappables | std::views::reverse)
                if (each.tapPoint && each.interactable && each.object->PathEndsWith(answer))
                    return Answer{answer, *each.tapPoint, Where(*each.object)};
    return std::nullopt;
}

class Career {
public:
    Career(Driver& driver, int last, std::ofstream* record, std::filesystem::path picture,
           std::filesystem::path firstSights)
        : driver(driver), last(last), record(record), picture(std::move(picture)), firstSights(std::move(firstSights)) {
    }

    void Play() {
        double sinceProgress = 0;
        while (Prefs::GetInt("MaxUnlockedLevel", 1) <= last) {
            if (Engine::IsQuitRequested())
                throw CommandFailed("the game has quit");
            // Also a level that goes on after a continue.
            if (IsInALevel() && !IsDecided()) {
                PlayLevel();
                sinceProgress = 0;
                continue;
            }
            if (sinceProgress > LONGEST_WITHOUT_PROGRESS) {
                KeepPicture();
                throw CommandFailed(fmt::format("stuck before level {}, tapping {}: {}",
                                                Prefs::GetInt("MaxUnlockedLevel", 1), lastTap, DescribeScreen()));
            }
            Answer();
            driver.RunSeconds(SECONDS_BETWEEN_TOUCHES);
            sinceProgress += SECONDS_BETWEEN_TOUCHES;
        }
    }

    /// What it did, on one line.
    std::string Summary() const {
        std::string taps;
        for (const auto& [name, count] : tapped)
            taps += fmt::format(" {} {},", name, count);
        if (!taps.empty())
            taps.pop_back();
        return fmt::format("{} levels won in {} attempts, {:.1f} hours waited for lives, {} hours away between "
                           "sittings; taps:{}",
                           won, attempts, minutesWaited / 60.0, hoursAway, taps);
    }

    /// What it answered, a line each, in the order that it first came.
    std::vector<std::string> Met() const {
        std::vector<std::pair<std::string, Seen>> order(met.begin(), met.end());
        std::ranges::stable_sort(order, {}, [](const auto& each) { return each.second.firstLevel; });
        std::vector<std::string> lines;
        for (const auto& [where, seen] : order)
            lines.push_back(
                fmt::format("{} before levels {} to {}, {} taps", where, seen.firstLevel, seen.lastLevel, seen.taps));
        return lines;
    }

private:
    void PlayLevel() {
        const bool goesOn = GameplayController::Instance().Get() == lastPlayed.Get();
        lastPlayed = GameplayController::Instance();
        const int level = GlobalData::Level;
        const double gameStart = Time::Unscaled();
        const auto realStart = std::chrono::steady_clock::now();
        Bot bot(driver, {.aimError = Bot::FAIR_AIM,
                         .seed = static_cast<std::uint64_t>(level * 1000 + attempts),
                         .takesLevelUpHelp = true});
        const bool hasWon = bot.Play() == Bot::Outcome::Won;
        bot.WaitForEnding();
        attempts += !goesOn;
        won += hasWon;
        isBreakDue = isBreakDue || (hasWon && won % LEVELS_A_SITTING == 0);
        const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
        const std::string line = fmt::format("{},{},{},{:.0f},{:.2f},{:d}", level, hasWon ? "won" : "lost",
                                             bot.ShotsUsed(), Time::Unscaled() - gameStart, realSeconds, goesOn);
        if (record)
            *record << line << std::endl;
    }

    /// Sends the game to the background for a while, from the map, as a player leaves it between sittings.
    void TakeABreak() {
        isBreakDue = false;
        Engine::SetPaused(true);
        driver.RunSeconds(SECONDS_BETWEEN_TOUCHES);
        Clock::Advance(TimeSpan::FromHours(HOURS_BETWEEN_SITTINGS));
        Engine::SetPaused(false);
        hoursAway += HOURS_BETWEEN_SITTINGS;
    }

    void Answer() {
        if (isBreakDue && IsMapInPlace()) {
            TakeABreak();
            return;
        }
        // A player without lives waits for them, wherever the game has left him; until the inventory has read its
        // record, the count is not yet known.
        if (ItemManager::HasInstance() && ItemManager::Lifes <= 0) {
            Clock::Advance(TimeSpan::FromMinutes(MINUTES_OF_A_WAIT));
            minutesWaited += MINUTES_OF_A_WAIT;
        }
        const int level = Prefs::GetInt("MaxUnlockedLevel", 1);
        const auto button = FindLevelButton(level);
        if (const auto answer = FindAnswer()) {
            // A player waits until what he means to tap has stopped moving.
            driver.RunSeconds(SECONDS_TO_SETTLE);
            const auto again = FindAnswer();
            if (!again || again->name != answer->name || Length(again->point - answer->point) > 1)
                return;
            if (!met.contains(answer->where))
                KeepFirstSight(level, answer->where);
            driver.Tap(answer->point);
            ++tapped[std::string(answer->name)];
            lastTap = answer->where;
            Seen& seen = met.try_emplace(answer->where, Seen{level, level}).first->second;
            seen.lastLevel = level;
            ++seen.taps;
        } else if (const auto onMap = button ? UiEvents::TapPoint(*button) : std::nullopt) {
            driver.Tap(*onMap);
            ++tapped["the level on the map"];
            lastTap = "the level on the map";
        } else if (IsMapInPlace() && !(button && IsOnScreen(*button))) {
            // Where the button lies out of view, a player looks for it; otherwise he waits until it takes touches.
            DragTowards(driver, level);
            ++tapped["drags of the map"];
            lastTap = "drags of the map";
        }
    }

    static bool IsMapInPlace() {
        return Constants::Levels::IsMap() && QelLoading::HasInstance() && QelLoading::Instance()->IsSnowFlakeHidden();
    }

    static bool IsOnScreen(const SceneObject& object) {
        const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
        return screen.Contains(UiEvents::ScreenRect(object).Center());
    }

    static bool IsDecided() {
        const auto level = GameplayController::Instance();
        return level->gameEnded || level->youWinAnimInProgress;
    }

    /// What the screen showed when it stuck, beside the record.
    void KeepPicture() const {
        if (!picture.empty())
            std::ofstream(picture, std::ios::binary) << Screen::Capture().EncodePng();
    }

    /// The screen as it stood when something asked for an answer for the first time, named by the level and by what
    /// asked, so that a person can look through everything that met the bot.
    void KeepFirstSight(int level, std::string_view where) const {
        if (firstSights.empty())
            return;
        std::string name = fmt::format("{:03}-{}.png", level, where);
        std::ranges::replace_if(
            name,
            [](char each) { return !std::isalnum(static_cast<unsigned char>(each)) && each != '.' && each != '-'; },
            '_');
        std::ofstream(firstSights / name, std::ios::binary) << Screen::Capture().EncodePng();
    }

    static std::string DescribeScreen() {
        std::string text = "in view:";
        for (const VisibleText& each : UiEvents::VisibleTexts())
            text += fmt::format(" \"{}\"", each.text);
        text += "; controls:";
        for (const Tappable& each : UiEvents::Tappables())
            if (each.tapPoint && each.interactable)
                text += " " + each.object->Path();
        return text;
    }

    Driver& driver;
    int last;
    std::ofstream* record;
    std::filesystem::path picture;
    std::filesystem::path firstSights;
    /// To tell a level that goes on after a continue.
    Ref<GameplayController> lastPlayed;
    int attempts = 0, won = 0, minutesWaited = 0, hoursAway = 0;
    bool isBreakDue = false;
    std::map<std::string, int> tapped;
    std::string lastTap = "nothing";
    struct Seen {
        int firstLevel, lastLevel, taps = 0;
    };
    /// What it answered, and before which levels.
    std::map<std::string, Seen> met;
};

/// Plays through the map until level LAST is won, in sittings of ten levels won eight hours apart. Each attempt at a
/// level, and each continue of one, adds a line to FILE: the level, won or lost, the shots, the seconds of game time
/// and of real time that it took, and 1 for a continue or 0. A career that sticks leaves a picture of the screen beside
/// FILE, stuck.png. With FOLDER, the screen is kept there each time a pop-up or page asks for an answer for the first
/// time, before the answer.
void PlayCareer(Driver& driver, Command::Arguments words) {
    std::optional<std::ofstream> record;
    if (words.size() > 1 && !(record.emplace(words[1].text, std::ios::app)))
        throw CommandFailed("cannot write " + words[1].text);
    driver.Start();
    const auto picture =
        record ? std::filesystem::path(words[1].text).replace_filename("stuck.png") : std::filesystem::path();
    std::filesystem::path firstSights;
    if (words.size() > 2) {
        firstSights = words[2].text;
        std::filesystem::create_directories(firstSights);
    }
    Career career(driver, static_cast<int>(words[0].AsNumber()), record ? &*record : nullptr, picture, firstSights);
    const auto report = [&career] {
        fmt::print("career: {}\n", career.Summary());
        for (const std::string& line : career.Met())
            fmt::print("career: met {}\n", line);
        std::fflush(stdout);
    };
    try {
        career.Play();
    } catch (const CommandFailed&) {
        report();
        throw;
    }
    report();
}

const Command CAREER("career LAST [FILE] [FOLDER]", 1, 3, PlayCareer);

/// Answers what greets the player, as the career does but into no level, until nothing has asked for an answer for a
/// few seconds or SECONDS have passed; then the map, or the page that a greeter opened, stands free.
void Greet(Driver& driver, Command::Arguments words) {
    constexpr double QUIET_SECONDS = 8;
    const double seconds = words.empty() ? Driver::DEFAULT_DEADLINE : words[0].AsNumber();
    driver.Start();
    double quiet = 0;
    for (double waited = 0; quiet < QUIET_SECONDS; waited += SECONDS_BETWEEN_TOUCHES) {
        if (waited > seconds)
            throw CommandFailed(fmt::format("the greeters still stand after {:.0f} seconds", seconds));
        const auto answer = FindAnswer(false);
        if (answer && answer->name != "Tabs/Map") {
            driver.Tap(answer->point);
            quiet = 0;
        } else {
            quiet += SECONDS_BETWEEN_TOUCHES;
        }
        driver.RunSeconds(SECONDS_BETWEEN_TOUCHES);
    }
}

const Command GREET("greet [SECONDS]", 0, 1, Greet);

} // namespace
} // namespace zorbel::driver
