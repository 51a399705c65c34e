#include "accounts/RandomNameUtil.h"
#include "accounts/gameservices/GameServicesSheet.h"
#include "accounts/profile/NameChangeView.h"
#include "content/common/ContentStep.h"
#include "events/liveops/LiveOpsView.h"
#include "events/quests/QelQuestTaskUI.h"
#include "events/quests/QelQuestUI.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/ui/layout/ScreenFitters.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/counters/LifeTimer.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/themes/EnemyTheme.h"
#include "localization/AnimateRowTexts.h"
#include "localization/G2UText.h"
#include "localization/Languages.h"
#include "localization/RowText.h"
#include "localization/TextStrings.h"
#include "localization/UnicodeManualText.h"
#include "platform/assets/Content.h"
#include "platform/assets/Resources.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/services/GameServices.h"
#include "platform/services/ServiceWords.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "play/menus/NewContinueUI.h"
#include "settings/SettingToggle.h"
#include "shell/map/prelevel/PreLevelPopUp.h"
#include "store/packs/PackTheme.h"
#include "store/packs/StarterPackUI.h"
#include "support/Harness.h"
#include "village/race/MR_LeaderboardRowUI.h"
#include "village/race/MR_PlayPopUp.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <span>
#include <tuple>
#include <utility>

namespace zorbel::test {
namespace {

/// The smallest letters a player is asked to read, in units of the 1080x1920 reference, as they are drawn: a label's
/// size shrunk to fit and scaled with what holds it, a small copy of a card or a pop-up shrunk to fit the screen.
constexpr float SMALLEST_SIZE = 28;
/// The least room between the letters of two labels, in ems.
constexpr float LETTER_GAP = 0.25f;

/// Scenes that start the game or stream a world rather than show a screen of their own.
constexpr std::string_view SKIPPED_SCENES[] = {"Loader", "index"};

/// The shapes of screen that the game is laid out for: 9:16, 3:4 and 9:20. A stretched row is wider on a tablet.
constexpr std::pair<int, int> SHAPES[] = {{1080, 1920}, {1536, 2048}, {1080, 2400}};

/// Lays out every label of every template and scene in one language at one shape, with the texts its rows give it,
/// and collects those that leave their box, are drawn smaller than the smallest size or wrap where their box holds one
/// line.
class LabelsFit : public testing::TestWithParam<std::tuple<std::string_view, std::pair<int, int>>> {
protected:
    void SetUp() override {
        const auto [code, shape] = GetParam();
        Screen::SetSize(shape.first, shape.second);
        const auto eye = SceneObject::Create("Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>();
        TextStrings::Instance()->Initialize(code);
        ASSERT_EQ(TextStrings::Instance()->LanguageCode, code);
        // The services' own sheets speak the device's language: a device in the game's language.
        Device::SetLocale(DeviceLocale(code));
    }

    void TearDown() override { Device::SetLocale("en_US"); }

    /// "fr" for the game's "FR", "zh_TW" for its "ZH-TW".
    static std::string DeviceLocale(std::string_view code) {
        if (code == "IN")
            return "id";
        if (code == "NO")
            return "nb";
        std::string locale = Strings::ToLower(code.substr(0, 2));
        if (code.size() > 2)
            locale += "_" + std::string(code.substr(3));
        return locale;
    }

    /// Every text that the row components on the label's object can give it in the present language.
    static std::vector<std::string> RowTexts(SceneObject& object) {
        std::vector<std::string> texts;
        if (const auto row = object.GetComponent<G2UText>(); row && row->autoSetText && row->rowId)
            texts.push_back(row->prepend + TextStrings::Get(row->rowId->name) + row->append);
        if (const auto animated = object.GetComponent<AnimateRowTexts>()) {
            for (const TextId row : animated->rowIds)
                texts.push_back(TextStrings::Get(row));
        }
        return texts;
    }

    /// Whether the label's box has room for one line of its letters, as a button's caption, a tab's or a card's name
    /// or a row of a list has: a text that wraps there falls out of its card, or shrinks to a size that reads as a
    /// mistake.
    static bool IsOneLine(Label& label) {
        return label.wrap && label.margin.Inside(label.LocalRect()).height < 2 * label.size;
    }

    /// Units of the reference on the screen for one of the label's own, as its canvas draws it. Where `declared`, the
    /// template that `root` copies, is given, the objects of the copy have the scales that the template declares, and
    /// a panel that shrinks to fit its room the scale it took; in a scene, an object that a tween moves counts at its
    /// full size. A pop-up or a card caught growing into view is not drawn small.
    static float ScaleOnTheReference(Label& label, const SceneObject& root, const SceneObject* declared) {
        const Canvas* canvas = Canvas::Of(label.Owner());
        const SceneObject* top = canvas ? &canvas->Root().Owner() : nullptr;
        float scale = 1;
        bool inCopy = true;
        for (const SceneObject* at = &label.Owner(); at && at != top; at = at->Parent().Get()) {
            const Ref<SceneObject> below =
                declared && inCopy && at != &root ? declared->FindBelow(RelativePath(*at, root)) : Ref<SceneObject>();
            const SceneObject* original = declared && inCopy && at == &root ? declared : below.Get();
            inCopy = inCopy && at != &root;
            if (original && !at->GetComponent<FitToRoom>())
                scale *= original->LocalScale().y;
            else if (declared || !Tween::IsTweening(*at))
                scale *= at->LocalScale().y;
        }
        if (!canvas)
            return scale;
        return scale * canvas->Root().ScaleFactor() /
               std::min(Screen::Size().x / CanvasScaler::DEFAULT_REFERENCE.x,
                        Screen::Size().y / CanvasScaler::DEFAULT_REFERENCE.y);
    }

    static std::string RelativePath(const SceneObject& object, const SceneObject& top) {
        return object.Path().substr(top.Path().size() + 1);
    }

    void Check(const std::string& where, SceneObject& root, const SceneObject* declared = nullptr) {
        for (const auto& label : root.GetComponentsInChildren<Label>(Search::All)) {
            std::vector<std::string> texts = RowTexts(label->Owner());
            // Whatever the screen's own code put there when it was made.
            if (label->Owner().IsActive() && !label->text.empty() &&
                std::ranges::find(texts, label->text) == texts.end())
                texts.push_back(label->text);

            if (const auto set = setByCode.find(label.Get()); set != setByCode.end())
                std::ranges::copy(set->second, std::back_inserter(texts));

            const std::string shown = label->text;
            const float scale = ScaleOnTheReference(*label, root, declared);
            for (const std::string& text : texts) {
                label->text = text;
                const float size = label->FontSize();
                if (label->Overflows())
                    faults.push_back(fmt::format("{} {}: \"{}\" leaves its box", where, label->Owner().Path(), text));
                else if (scale * size + 0.01f < SMALLEST_SIZE)
                    faults.push_back(
                        fmt::format("{} {}: \"{}\" is drawn at {:.1f}, its size {:.0f} shrunk to {:.1f} and "
                                    "scaled by {:.2f}",
                                    where, label->Owner().Path(), text, scale * size, label->size, size, scale));
                else if (IsOneLine(*label) && label->TextSize().y > 1.5f * size)
                    faults.push_back(
                        fmt::format("{} {}: \"{}\" wraps onto a second line", where, label->Owner().Path(), text));
            }
            label->text = shown;
        }
        CheckApart(where, root);
    }

    /// A rectangle of the label's own coordinates in those of the screen.
    static Rect OnScreen(Label& label, Rect rect) {
        const Mat4& matrix = label.Owner().WorldMatrix();
        const Vec2 a(matrix * Vec4(rect.Min(), 0, 1));
        const Vec2 b(matrix * Vec4(rect.Max(), 0, 1));
        return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    }

    /// The label's box, and its letters as they are drawn with a margin of a quarter of an em around them.
    static std::pair<Rect, Rect> BoxAndInk(Label& label) {
        const Rect box = label.margin.Inside(label.LocalRect());
        const Vec2 extent = label.TextSize();
        const Vec2 corner = box.Min() + (box.Size() - extent) * AlignmentPoint(label.align);
        const float outline = label.outline.a > 0 ? label.outlineWidth : 0;
        const float reach = (outline + LETTER_GAP / 2) * label.FontSize();
        return {OnScreen(label, box), OnScreen(label, Rect::FromCorners(corner - reach, corner + extent + reach))};
    }

    static bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
        for (const SceneObject* at = &object; at; at = at->Parent().Get())
            if (at == &ancestor)
                return true;
        return false;
    }

    /// Labels that stand side by side, such as the captions of a row of buttons, keep their letters apart, or they
    /// read as one. Labels that share room on purpose, such as a count on its icon or cards stacked in a carousel,
    /// overlap their boxes and are left alone.
    void CheckApart(const std::string& where, SceneObject& root) {
        struct Shown {
            Ref<Label> label;
            std::string text;
            Rect box, ink;
        };
        std::vector<Shown> shown;
        for (const auto& label : root.GetComponentsInChildren<Label>()) {
            std::vector<std::string> texts = RowTexts(label->Owner());
            std::string text = label->text.empty() && !texts.empty() ? texts.front() : label->text;
            if (label->IsActiveAndEnabled() && label->ShownColor().a > 0 && !text.empty())
                shown.push_back({label, std::exchange(label->text, text)});
        }
        Layout::Rebuild(root);
        for (Shown& each : shown)
            std::tie(each.box, each.ink) = BoxAndInk(*each.label);

        for (auto one = shown.begin(); one != shown.end(); ++one) {
            for (auto other = one + 1; other != shown.end(); ++other) {
                const SceneObject& a = one->label->Owner();
                const SceneObject& b = other->label->Owner();
                if (IsWithin(a, b) || IsWithin(b, a) || one->box.Overlaps(other->box) || !one->ink.Overlaps(other->ink))
                    continue;
                faults.push_back(fmt::format("{} {}: \"{}\" runs into \"{}\" of {}", where, a.Path(),
                                             one->label->PlainText(), other->label->PlainText(), b.Path()));
            }
        }
        for (Shown& each : shown)
            each.label->text = each.text;
    }

    /// A quest's row with each task that the quests draw, at each of their counts: the plural forms of a language
    /// differ in length.
    void SetTasks(QelQuestTaskUI& row) {
        std::vector<QelQuestTask> tasks;
        for (const char* colour : {"1", "2", "3"})
            for (const int count : {200, 300, 500})
                tasks.push_back({QelQuestType::BUBBLE, colour, 0, count});
        for (const int count : {15, 25, 40})
            tasks.push_back({QelQuestType::STARS, "STARS", 0, count});
        for (const int count : {1, 2, 3}) {
            for (const EnemyTheme foe : {EnemyTheme::MiniBoss, EnemyTheme::Boss})
                tasks.push_back({QelQuestType::DRAGON, std::string(EnumName(foe)), 0, count});
            for (const BoostType boost :
                 {BoostType::Arrow, BoostType::Bomb, BoostType::Magic, BoostType::Fireball, BoostType::Snake})
                tasks.push_back({QelQuestType::BOOST, std::string(EnumName(boost)), 0, count});
        }
        auto& texts = setByCode[row.mission->GetComponent<Label>().Get()];
        for (const QelQuestTask& task : tasks) {
            row.SetTaskData(task);
            texts.push_back(row.mission->Get());
        }
    }

    void SetByCode(const Ref<QelText>& text, std::vector<std::string> texts) {
        if (text)
            std::ranges::move(texts, std::back_inserter(setByCode[text->GetComponent<Label>().Get()]));
    }

    /// The times left, the words in their place and the racers' names that the code writes, at their longest: an
    /// event's hours, a refill of more than an hour, the product's words of invitation, and the names that the game
    /// makes up of its longest words.
    void SetTimesAndNames(SceneObject& copy) {
        const std::string hours = QelExtensions::ToQelString(TimeSpan::FromSeconds(23 * 3600 + 59 * 60 + 59));
        for (const auto& timer : copy.GetComponentsInChildren<LiveOpsTimer>(Search::All))
            SetByCode(timer->TimerText, {TextStrings::Get(TextId::ID_TOURNEY_REFRESH_STATUS) + " " + hours});
        for (const auto& lives : copy.GetComponentsInChildren<LifeTimer>(Search::All))
            if (lives->lifeTimerText)
                SetByCode(lives->lifeTimerText->GetComponent<QelText>(), {hours, TextStrings::Get(TextId::ID_FULL)});
        for (const auto& product : copy.GetComponentsInChildren<IAPProductAdButton>(Search::All)) {
            std::vector<std::string> words;
            for (const TextId word : IAPProductAdButton::INVITATIONS)
                words.push_back(TextStrings::Get(word));
            SetByCode(product->remainingTime, words);
        }
        for (const auto& quest : copy.GetComponentsInChildren<QelQuestUI>(Search::All))
            SetByCode(quest->footerText,
                      {TextStrings::Get(TextId::ID_ENDING_IN), TextStrings::Get(TextId::ID_NEXT_IN)});
        for (const auto& sheet : copy.GetComponentsInChildren<GameServicesSheet>(Search::All))
            SetServiceWords(*sheet);
        for (const auto& racer : copy.GetComponentsInChildren<MR_LeaderboardRowUI>(Search::All)) {
            SetByCode(racer->playerName, LongestNames());
            SetByCode(racer->goldenPlayerName, LongestNames());
        }
    }

    /// The titles and rows that the game services' screens fill in, with their counts at their longest.
    void SetServiceWords(GameServicesSheet& sheet) {
        const auto words = [](std::string_view english, auto... counts) {
            return fmt::format(fmt::runtime(ServiceWords::Get(english)), counts...);
        };
        std::vector<std::string> titles = {words("Achievements: {} of {} unlocked", 88, 88), words("Leaderboard"),
                                           words("Leaderboards")};
        std::vector<std::string> names = {words("Hidden achievement"), words("You"),
                                          words("This leaderboard is not known")};
        std::vector<std::string> details = {words("Keep playing to reveal it."), words("No score posted yet"),
                                            words("Your best: {}, rank {}", 99999999, 9999),
                                            words("The game asked for one that the service does not hold.")};
        const std::vector<std::string> states = {words("Hidden"), words("Unlocked"), words("Locked"),
                                                 words("{} of {}", 100, 100), "#9999"};
        for (const GameServices::Achievement& achievement : GameServices::Get().Achievements()) {
            names.push_back(achievement.name);
            details.push_back(achievement.description);
        }
        for (const GameServices::Leaderboard& board : GameServices::Get().Leaderboards()) {
            titles.push_back(board.name);
            names.push_back(board.name);
        }
        SetByCode(sheet.title, titles);
        SetByCode(sheet.row->Find("Name")->GetComponent<QelText>(), names);
        SetByCode(sheet.row->Find("Detail")->GetComponent<QelText>(), details);
        SetByCode(sheet.row->Find("State")->GetComponent<QelText>(), states);
    }

    /// The names made of the three longest of the words that the game makes names of, each with each, and the widest
    /// names of the longest that a player may type.
    static std::vector<std::string> LongestNames() {
        const auto options = QelJsonConvert::Deserialize<PlayerNamingOptions>(
            Resources::LoadText(RandomNameUtil::RESOURCE).value_or(""));
        const auto longest = [](std::vector<std::string> words) {
            std::ranges::sort(words, std::greater(), [](const std::string& word) { return Strings::Length(word); });
            words.resize(std::min<std::size_t>(words.size(), 3));
            return words;
        };
        std::vector<std::string> names;
        for (const std::string& adjective : longest(options.Adjectives))
            for (const std::string& noun : longest(options.Nouns))
                names.push_back(RandomNameUtil::MakeName(adjective, noun, [](int, int high) { return high; }));
        // And the widest that a player may type.
        for (const char* letter : {"W", "M", "Ш", "Щ", "Ж", "龍"}) {
            std::string typed;
            for (int count = 0; count < NameChangeView::MAX_LENGTH; ++count)
                typed += letter;
            names.push_back(typed);
        }
        return names;
    }

    std::vector<std::string> faults;
    /// Texts that a screen's code puts on a label, besides those of its rows.
    std::map<const Label*, std::vector<std::string>> setByCode;
};

TEST_P(LabelsFit, InEveryTemplate) {
    const LogCapture log; // Screens opened out of their place may complain; only their labels matter here.
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto area = canvas->FindBelow("SafeArea");
    RunFrames(1);
    ForEachTemplateCopy(area, [&](const std::string& bundle, const std::string& path, SceneObject& copy) {
        // The offer to play on, with the caption and the price that its code sets: the endless mode's shows its price
        // alone.
        if (const auto offer = copy.GetComponentInChildren<NewContinueUI>(Search::All)) {
            for (SceneObject* at = &offer->Owner(); at; at = at->Parent().Get())
                at->SetActive(true);
            if (path.starts_with("Endless/"))
                offer->SetUIForNeverland(TextStrings::Get(TextId::ID_NEVERLAND_CONTINUE_TITLE_2),
                                         TextStrings::Get(TextId::ID_NEVERLAND_CONTINUE), 40);
            else
                offer->ShowBubbleInfo(40);
        }
        // A pop-up that shrinks to fit its room, laid out as at its tallest: the level's with its race, the settings
        // of the map with the player's profile in place of the level's.
        const auto level = copy.GetComponentInChildren<PreLevelPopUp>(Search::All);
        const auto settings = copy.GetComponentInChildren<SettingToggle>(Search::All);
        if (level && level->raceLeaderboard)
            level->raceLeaderboard->Owner().SetActive(true);
        if (settings && settings->levelPanel)
            settings->levelPanel->SetActive(false);
        if (level || settings)
            RunFrames(2);
        for (const auto& row : copy.GetComponentsInChildren<QelQuestTaskUI>(Search::All))
            SetTasks(*row);
        // A deal's time left, as its countdown writes it.
        for (const auto& footer : copy.GetComponentsInChildren<PackSaleFooter>(Search::All))
            if (footer->saleText)
                setByCode[footer->saleText->GetComponent<Label>().Get()].push_back(PackSaleFooter::Text(599));
        SetTimesAndNames(copy);
        Check(bundle + ":" + path, copy, AssetBundle::Open(bundle)->LoadTemplate(path).Get());
        setByCode.clear();
    });
    EXPECT_TRUE(faults.empty()) << faults.size() << " labels do not fit:\n"
                                << fmt::format("{}", fmt::join(faults, "\n"));
}

TEST_P(LabelsFit, InEveryScene) {
    const LogCapture log;
    for (const auto& file : content::ListFiles(Content::Root() / Content::DEFAULT_BUNDLE / "scenes", ".doc")) {
        const std::string name = file.stem().string();
        if (std::ranges::find(SKIPPED_SCENES, name) != std::end(SKIPPED_SCENES))
            continue;
        const Ref<Scene> scene = Scenes::LoadNow(name, LoadMode::Additive);
        ASSERT_TRUE(scene) << name;
        RunFrames(2);
        for (const auto& root : scene->Roots())
            Check(name, *root);
        Scenes::Unload(scene);
        RunFrames(1);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " labels do not fit:\n"
                                << fmt::format("{}", fmt::join(faults, "\n"));
}

// In a right-to-left language a count beside its word, such as "+15 د" or the deal's "ends in 05 : 59", is read from
// the right like the words around it, so that the number comes where the sentence puts it.
TEST(RightToLeft, CountsBesideTheirWordsReadFromTheRight) {
    const LogCapture log;
    const auto canvas = Spawn("use: ScreenCanvas");
    TextStrings::Instance()->Initialize("AR");
    const std::tuple<const char*, const char*, const char*> labels[] = {
        {"resources", "Rewards/DailyTile", "Count"},
        {"resources", "Rewards/VeteranRow", "Count"},
        {"welcomepack", "QelDialogPackUIPopUp", "Deal/Footer/Label"},
        {"storeui", "StoreUI", "Starter/Compare/Coins"},
    };
    for (const auto& [bundle, path, label] : labels) {
        const auto copy = Instantiate(AssetBundle::Open(bundle)->LoadTemplate(path), canvas->FindBelow("SafeArea"));
        const auto text = copy->FindBelow(label);
        ASSERT_TRUE(text && text->GetComponent<QelText>()) << path << " " << label;
        text->GetComponent<QelText>()->Set(TextStrings::Get(TextId::ID_HOUR) + " 15");
        EXPECT_TRUE(text->GetComponent<Label>()->rightToLeft) << path << " " << label;
    }
    TextStrings::Instance()->Initialize("EN");
}

// A word and the time or count beside it, set as two labels side by side, stand in reading order: in a right-to-left
// language the word comes first on the right, as the pass's "the season ends in" before its clock.
TEST(RightToLeft, AWordAndTheTimeBesideItStandInReadingOrder) {
    const LogCapture log;
    const auto canvas = Spawn("use: ScreenCanvas");
    const std::tuple<const char*, const char*, const char*, const char*> rows[] = {
        {"resources", "Pass/Tiers", "Time/Caption", "Time/Pill"},
    };
    for (const auto& [code, wordFirstOnTheRight] : {std::pair{"EN", false}, std::pair{"AR", true}}) {
        TextStrings::Instance()->Initialize(code);
        for (const auto& [bundle, path, word, time] : rows) {
            const auto copy = Instantiate(AssetBundle::Open(bundle)->LoadTemplate(path), canvas->FindBelow("SafeArea"));
            copy->SetActive(true);
            RunFrames(2);
            Layout::Rebuild(*canvas);
            const auto wordAt = copy->FindBelow(word)->Position().x, timeAt = copy->FindBelow(time)->Position().x;
            EXPECT_EQ(wordAt > timeAt, wordFirstOnTheRight)
                << code << " " << path << ": " << wordAt << " and " << timeAt;
            DestroyNow(copy);
        }
    }
    TextStrings::Instance()->Initialize("EN");
}

// The pass's words before its time left end clear of the clock that stands out of the pill's side, in every language.
TEST(RightToLeft, ThePassWordsEndClearOfItsClock) {
    const LogCapture log;
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto onScreen = [](const SceneObject& object) {
        const Rect own = object.Rect()->LocalRect();
        const Mat4& matrix = object.WorldMatrix();
        const Vec2 a(matrix * Vec4(own.Min(), 0, 1)), b(matrix * Vec4(own.Max(), 0, 1));
        return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    };
    for (const Language& language : LANGUAGES) {
        TextStrings::Instance()->Initialize(std::string(language.code));
        const auto copy =
            Instantiate(AssetBundle::Open("resources")->LoadTemplate("Pass/Tiers"), canvas->FindBelow("SafeArea"));
        copy->SetActive(true);
        RunFrames(2);
        Layout::Rebuild(*canvas);
        const Rect words = onScreen(*copy->FindBelow("Time/Caption")), clock = onScreen(*copy->FindBelow("Pill/Icon"));
        EXPECT_FALSE(words.Overlaps(clock))
            << language.code << ": the words from " << words.Min().x << " to " << words.Max().x << ", the clock from "
            << clock.Min().x << " to " << clock.Max().x;
        DestroyNow(copy);
    }
    TextStrings::Instance()->Initialize("EN");
}

std::vector<std::string_view> Codes() {
    std::vector<std::string_view> codes;
    for (const Language& language : LANGUAGES)
        codes.push_back(language.code);
    return codes;
}

/// "RUAt1536x2048": a language and a shape.
std::string NameOf(const testing::TestParamInfo<LabelsFit::ParamType>& info) {
    const std::pair<int, int> shape = std::get<1>(info.param);
    std::string name = fmt::format("{}At{}x{}", std::get<0>(info.param), shape.first, shape.second);
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, LabelsFit, testing::Combine(testing::ValuesIn(Codes()), testing::ValuesIn(SHAPES)), NameOf);

} // namespace
} // namespace zorbel::test
