#include "content/common/ContentStep.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/canvas/FrostOverlay.h"
#include "foundation/ui/dialogs/QelDialogUI.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Content.h"
#include "platform/assets/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiSnapshot.h"
#include "rewards/daily/DailyLoginRewardsPopUp.h"
#include "rewards/multiplier/RewardMultiplier.h"
#include "rewards/multiplier/RewardMultiplierMeter.h"
#include "settings/help/TutorialOverlay.h"
#include "settings/update/GameUpdateUI.h"
#include "shell/map/scroll/PanelButton.h"
#include "shell/map/scroll/ScrollButtonGroup.h"
#include "store/packs/PackTheme.h"
#include "support/Harness.h"
#include "village/raid/VSScreen.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace zorbel::test {
namespace {

/// Passes where nothing is at fault; else says how many faults there are, what they do, and each of them.
testing::AssertionResult NoFaults(const std::vector<std::string>& faults, std::string_view what) {
    if (faults.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << faults.size() << " " << what << ":\n"
                                       << fmt::format("{}", fmt::join(faults, "\n"));
}

/// How far, in units of the 1080x1920 reference, a pop-up's part may reach past its frame: a button's shadow, say.
constexpr float REACH = 12;

/// An object's rectangle in its parent's space.
Rect InParent(const SceneObject& object) {
    const Rect own = object.Rect()->LocalRect();
    const Vec3 scale = object.LocalScale();
    const Vec3 at = object.LocalPosition();
    return {at.x + own.x * scale.x, at.y + own.y * scale.y, own.width * scale.x, own.height * scale.y};
}

/// The parts that a pop-up's look sets over its edge: its title's ribbon and snow, the close button or the wait in its
/// place, and the rays behind a picture.
constexpr std::string_view OVER_THE_EDGE[] = {"Ribbon", "Snow", "Close", "Wait", "Rays"};

bool IsLaidApart(const SceneObject& object) {
    const auto element = object.GetComponent<LayoutElement>();
    return (element && element->ignoreLayout) ||
           std::ranges::find(OVER_THE_EDGE, object.name) != std::end(OVER_THE_EDGE);
}

/// The parts of every pop-up lie on its panel: a part that hangs out of the frame is drawn over the screen beneath,
/// or under the page's bars.
TEST(Content, EveryPopupsPartsLieOnItsPanel) {
    Screen::SetSize(1080, 1920);
    const auto eye = SceneObject::Create("Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<Camera>();
    const LogCapture log; // Screens opened out of their place may complain; only their shapes matter here.
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto area = canvas->FindBelow("SafeArea");
    std::vector<std::string> faults;
    int panels = 0;
    ForEachTemplateCopy(area, [&](const std::string& bundle, const std::string& path, SceneObject& copy) {
        // Laid out as it shows, so that a panel that stacks its parts is as tall as they need and holds them too.
        copy.SetActive(true);
        Layout::Rebuild(copy);
        for (const auto& panel : copy.GetComponentsInChildren<RectTransform>()) {
            const auto frame = panel->Owner().Find("Frame");
            if (panel->Owner().name != "Panel" || !frame || !frame->Rect())
                continue;
            ++panels;
            const Rect room = InParent(*frame);
            for (const auto& part : panel->Owner().Children()) {
                if (part == frame || !part->IsActiveSelf() || !part->Rect() || IsLaidApart(*part))
                    continue;
                const Rect shape = InParent(*part);
                if (shape.Min().x < room.Min().x - REACH || shape.Min().y < room.Min().y - REACH ||
                    shape.Max().x > room.Max().x + REACH || shape.Max().y > room.Max().y + REACH)
                    faults.push_back(fmt::format("{}:{} {} reaches past its frame, from ({:.0f}, {:.0f}) to "
                                                 "({:.0f}, {:.0f}) against ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                                                 bundle, path, part->Path(), shape.Min().x, shape.Min().y,
                                                 shape.Max().x, shape.Max().y, room.Min().x, room.Min().y, room.Max().x,
                                                 room.Max().y));
            }
        }
    });
    EXPECT_GT(panels, 50);
    EXPECT_TRUE(NoFaults(faults, "parts hang out of their pop-ups"));
}

/// A pop-up that its template sets over another pop-up dims the one beneath, with the frost or a shade of its own, as
/// every pop-up opened over another does: else the lower one's title and buttons show, as bright as its own, around it.
TEST(Content, APopupOverAnotherDimsIt) {
    const LogCapture log;
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto area = canvas->FindBelow("SafeArea");
    std::vector<std::string> faults;
    int nested = 0;
    ForEachTemplateCopy(area, [&](const std::string& bundle, const std::string& path, SceneObject& copy) {
        for (const auto& tweener : copy.GetComponentsInChildren<PlaneTweener>(Search::All)) {
            const SceneObject& popup = tweener->Owner();
            if (!popup.Find("Panel"))
                continue;
            bool isOverAnother = false;
            for (const SceneObject* at = popup.Parent().Get(); at && !isOverAnother; at = at->Parent().Get())
                isOverAnother = at->GetComponent<PlaneTweener>() && at->Find("Panel");
            if (!isOverAnother)
                continue;
            ++nested;
            if (!tweener->ReportToFrostOverlay() && !tweener->themeBg)
                faults.push_back(fmt::format("{}:{} {}", bundle, path, popup.Path()));
        }
    });
    EXPECT_GT(nested, 0);
    EXPECT_TRUE(NoFaults(faults, "pop-ups leave the one beneath them undimmed"));
}

/// Every picture of a multiplier's meter lies on the panel's card, as the meter stands when it opens: a gauge taller
/// than the card, or a curve wider than its place, pokes out of it over the screen beneath. Rays behind a picture fade
/// out and may reach past it.
TEST(Content, EveryMultipliersMeterLiesOnItsCard) {
    const LogCapture log;
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto area = canvas->FindBelow("SafeArea");
    std::vector<std::string> faults;
    int meters = 0;
    ForEachTemplateCopy(area, [&](const std::string& bundle, const std::string& path, SceneObject& copy) {
        const auto panel = copy.GetComponent<RewardMultiplier>();
        const auto card = copy.Find("Card");
        if (!panel || !panel->MultiplierMeter || !card)
            return;
        ++meters;
        Layout::Rebuild(copy);
        const Rect room = InParent(*card);
        for (const auto& image : panel->MultiplierMeter->Owner().GetComponentsInChildren<Image>()) {
            if (IsLaidApart(image->Owner()))
                continue;
            const Mat4 matrix = glm::inverse(copy.WorldMatrix()) * image->Owner().WorldMatrix();
            const Rect own = image->Owner().Rect()->LocalRect();
            const Vec2 a(matrix * Vec4(own.Min(), 0, 1)), b(matrix * Vec4(own.Max(), 0, 1));
            const Rect shape = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
            if (shape.Min().x < room.Min().x || shape.Min().y < room.Min().y || shape.Max().x > room.Max().x ||
                shape.Max().y > room.Max().y)
                faults.push_back(fmt::format("{}:{} {} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", bundle, path,
                                             image->Owner().Path(), shape.Min().x, shape.Min().y, shape.Max().x,
                                             shape.Max().y));
        }
    });
    EXPECT_GE(meters, 8);
    EXPECT_TRUE(NoFaults(faults, "pictures of meters leave their card"));
}

/// The shapes of the screens that the game is laid out for: 9:16, 3:4 and 9:20.
constexpr std::pair<int, int> SHAPES[] = {{1080, 1920}, {1536, 2048}, {1080, 2400}};

/// Scenes that start the game or stream a world rather than show a screen of their own.
constexpr std::string_view SKIPPED_SCENES[] = {"Loader", "index"};

/// How far, in units of the reference, a badge, a timer or a counter keeps from the edge of the screen.
constexpr float EDGE_MARGIN = 6;

/// An object's rectangle in the space of the root canvas above it, in units of the reference.
/// A rectangle of the object's own coordinates in the space of the canvas: around all four corners, as it may be
/// turned.
Rect OnCanvas(const SceneObject& object, const SceneObject& canvas, const Rect& own) {
    const Mat4 matrix = glm::inverse(canvas.WorldMatrix()) * object.WorldMatrix();
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const Vec2& corner : {own.Min(), own.Max(), Vec2(own.Min().x, own.Max().y), Vec2(own.Max().x, own.Min().y)}) {
        const Vec2 at(matrix * Vec4(corner, 0, 1));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return Rect::FromCorners(low, high);
}

Rect OnCanvas(const SceneObject& object, const SceneObject& canvas) {
    return OnCanvas(object, canvas, object.Rect()->LocalRect());
}

/// Whether the shape lies within the room, less a margin, along one axis or both.
bool Holds(const Rect& room, const Rect& shape, float margin, bool acrossOnly = false) {
    const bool across = shape.Min().x >= room.Min().x + margin && shape.Max().x <= room.Max().x - margin;
    return across && (acrossOnly || (shape.Min().y >= room.Min().y + margin && shape.Max().y <= room.Max().y - margin));
}

std::string Corners(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", rect.Min().x, rect.Min().y, rect.Max().x, rect.Max().y);
}

std::string_view SpriteOf(const SceneObject& object) {
    const auto image = object.GetComponent<Image>();
    return image && image->sprite ? std::string_view(image->sprite.Name()) : std::string_view();
}

/// Badges are drawn on the kit's badge sprites, and timers and counters on its pill.
bool IsBadge(const SceneObject& object) {
    return SpriteOf(object).starts_with("badge");
}

bool IsBadgeOrPill(const SceneObject& object) {
    return IsBadge(object) || SpriteOf(object) == "pill";
}

/// A pointing hand that its screen places, in a list or on a pop-up, is drawn whole. A lesson's hand is placed by the
/// lesson, over what it points at where the screen's shape puts that, and is not looked at here.
bool IsHand(const SceneObject& object) {
    if (SpriteOf(object) != "pointing_hand")
        return false;
    for (const SceneObject* at = object.Parent().Get(); at; at = at->Parent().Get())
        if (at->GetComponent<ScrollView>() || (at->name == "Panel" && at->Find("Frame")))
            return true;
    return false;
}

/// What lies in a list scrolls in and out of its view, and is only held within its sides.
bool Scrolls(const SceneObject& object) {
    for (const SceneObject* at = object.Parent().Get(); at; at = at->Parent().Get())
        if (at->GetComponent<ScrollView>())
            return true;
    return false;
}

/// The card an object stands on: the nearest object above it drawn on a panel, or a pop-up's frame.
const SceneObject* CardOf(const SceneObject& object) {
    for (const SceneObject* at = object.Parent().Get(); at; at = at->Parent().Get()) {
        if (SpriteOf(*at).starts_with("panel") && at->Rect())
            return at;
        if (const auto frame = at->Find("Frame"); frame && frame->Rect() && SpriteOf(*frame).starts_with("panel"))
            return frame.Get();
    }
    return nullptr;
}

/// What an object is seen within: the nearest mask above it, such as a page of the map or a list, or else the screen.
const SceneObject& ViewOf(const SceneObject& object, const SceneObject& canvas) {
    for (const SceneObject* at = object.Parent().Get(); at && at != &canvas; at = at->Parent().Get())
        if (at->GetComponent<Mask>() && at->Rect())
            return *at;
    return canvas;
}

/// Shows an object for as long as it lives, with whatever above it was hidden, and hides them again after.
class ShownForAWhile {
public:
    explicit ShownForAWhile(SceneObject& object) {
        for (SceneObject* at = &object; at; at = at->Parent().Get())
            if (!at->IsActiveSelf())
                hidden.push_back(at);
        for (auto at = hidden.rbegin(); at != hidden.rend(); ++at)
            (*at)->SetActive(true);
    }
    ~ShownForAWhile() {
        for (SceneObject* at : hidden)
            at->SetActive(false);
    }
    ShownForAWhile(const ShownForAWhile&) = delete;
    ShownForAWhile& operator=(const ShownForAWhile&) = delete;

private:
    std::vector<SceneObject*> hidden;
};

/// A text or a button beside a progress bar keeps off the bar: a caption that sits on the bar's edge reads as part of
/// it, and its letters are cut by the bar's rim.
/// How far a strike-through may reach past the ends of what it crosses out.
constexpr float STRIKE_OVERHANG = 24;

/// A strike-through crosses out the number or price that it lies on, whole and no further, whatever that says: a line
/// of a set length runs past a short number onto the card, and leaves a long price half struck.
TEST(Content, AStrikeThroughSpansWhatItCrossesOut) {
    const LogCapture log;
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto area = canvas->FindBelow("SafeArea");
    RunFrames(1);
    std::vector<std::string> faults;
    int strikes = 0;
    ForEachTemplateCopy(area, [&](const std::string& bundle, const std::string& path, SceneObject& copy) {
        std::vector<Ref<SceneObject>> found;
        for (const auto& rect : copy.GetComponentsInChildren<RectTransform>(Search::All))
            if (rect->Owner().name == "Strike" && rect->Owner().GetComponent<Image>())
                found.emplace_back(rect->Owner());
        for (const auto& strike : found) {
            // What it crosses out: the label that it lies on, or the one beside it.
            Ref<Label> label = strike->Parent()->GetComponent<Label>();
            for (const auto& sibling : strike->Parent()->Children())
                if (!label && sibling != strike)
                    label = sibling->GetComponent<Label>();
            if (!label)
                continue;
            ++strikes;
            // A shop's pack hides its number before the sale as it is shown, and again as its prices arrive.
            const ShownForAWhile shown(*strike);
            RunFrames(1);
            const ShownForAWhile shownAgain(*strike);
            for (const char* text : {"250", "$14.99"}) {
                label->text = text;
                Layout::Rebuild(copy);
                const Rect box = label->Owner().EnsureRect().LocalRect();
                const float width = label->TextSize().x;
                const int column = static_cast<int>(label->align) % 3;
                const float from = column == 0   ? box.Min().x
                                   : column == 1 ? box.Center().x - width / 2
                                                 : box.Max().x - width;
                const Rect words = OnCanvas(label->Owner(), *canvas,
                                            Rect::FromCorners({from, box.Min().y}, {from + width, box.Max().y}));
                const Rect line = OnCanvas(*strike, *canvas);
                if (line.Min().x > words.Min().x || line.Max().x < words.Max().x ||
                    line.Min().x < words.Min().x - STRIKE_OVERHANG || line.Max().x > words.Max().x + STRIKE_OVERHANG)
                    faults.push_back(fmt::format("{}:{} {} over \"{}\": the line {} against the words {}", bundle, path,
                                                 strike->Path(), text, Corners(line), Corners(words)));
            }
        }
    });
    EXPECT_GE(strikes, 4);
    EXPECT_TRUE(NoFaults(faults, "strike-throughs miss what they cross out"));
}

TEST(Content, NoTextLiesOnTheProgressBarBesideIt) {
    const LogCapture log;
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto area = canvas->FindBelow("SafeArea");
    // A bar, or the place of one that it fills.
    const auto isBar = [](const SceneObject& object) {
        return object.GetComponent<ProgressBar_Controller>() ||
               std::ranges::any_of(object.Children(), [](const Ref<SceneObject>& child) {
                   return bool(child->GetComponent<ProgressBar_Controller>());
               });
    };
    const auto showsText = [](const SceneObject& object) {
        return std::ranges::any_of(object.GetComponentsInChildren<Label>(),
                                   [](const auto& label) { return !label->PlainText().empty(); });
    };
    std::vector<std::string> faults;
    int bars = 0;
    ForEachTemplateCopy(area, [&](const std::string& bundle, const std::string& path, SceneObject& copy) {
        copy.SetActive(true);
        Layout::Rebuild(copy);
        for (const auto& rect : copy.GetComponentsInChildren<RectTransform>()) {
            for (const auto& bar : rect->Owner().Children()) {
                if (!bar->IsActiveSelf() || !bar->Rect() || !isBar(*bar) || InParent(*bar).height <= 0)
                    continue;
                ++bars;
                for (const auto& text : rect->Owner().Children())
                    if (text != bar && text->IsActiveSelf() && text->Rect() && !isBar(*text) && showsText(*text) &&
                        InParent(*text).Overlaps(InParent(*bar)))
                        faults.push_back(fmt::format("{}:{} {} {} on {} {}", bundle, path, text->Path(),
                                                     Corners(InParent(*text)), bar->name, Corners(InParent(*bar))));
            }
        }
    });
    EXPECT_GT(bars, 10);
    EXPECT_TRUE(NoFaults(faults, "texts lie on the progress bars beside them"));
}

/// Of the titles that a pack's dialog chooses among by its theme, one stands in the template as it is made, and the
/// dialog shows the one of its theme alone: else a template opened bare shows them all on top of each other.
TEST(Content, APacksTemplateShowsOneTitleOfItsThemes) {
    const LogCapture log;
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto area = canvas->FindBelow("SafeArea");
    std::vector<std::string> faults;
    int choices = 0;
    ForEachTemplateCopy(area, [&](const std::string& bundle, const std::string& path, SceneObject& copy) {
        std::map<const SceneObject*, int> shownUnder;
        for (const auto& title : copy.GetComponentsInChildren<PackThemeUIController>(Search::All))
            if (title->setActive && title->Owner().Parent()) {
                ++choices;
                shownUnder[title->Owner().Parent().Get()] += title->Owner().IsActiveSelf() ? 1 : 0;
            }
        for (const auto& [under, shown] : shownUnder)
            if (shown != 1)
                faults.push_back(fmt::format("{}:{} {} shows {}", bundle, path, under->Path(), shown));
    });
    EXPECT_GE(choices, 4);
    EXPECT_TRUE(NoFaults(faults, "choices of titles show other than one"));
}

/// The video button and the rows of what a multiplier multiplies keep off the card's edge, as the meter does: a button
/// that reaches the rim looks cut off by it.
TEST(Content, AMultipliersButtonStandsWithinItsCard) {
    const LogCapture log;
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto area = canvas->FindBelow("SafeArea");
    constexpr float MARGIN = 20;
    std::vector<std::string> faults;
    int cards = 0;
    ForEachTemplateCopy(area, [&](const std::string& bundle, const std::string& path, SceneObject& copy) {
        const auto card = copy.Find("Card");
        if (!copy.GetComponent<RewardMultiplier>() || !card)
            return;
        ++cards;
        Layout::Rebuild(copy);
        for (const char* part : {"Video", "Rows"})
            if (const auto object = copy.Find(part); object && !Holds(InParent(*card), InParent(*object), MARGIN))
                faults.push_back(fmt::format("{}:{} {} {} in {}", bundle, path, part, Corners(InParent(*object)),
                                             Corners(InParent(*card))));
    });
    EXPECT_GE(cards, 8);
    EXPECT_TRUE(NoFaults(faults, "parts of multipliers reach their card's edge"));
}

/// The wager's introduction shows no series yet: its panel closes up around what it shows, leaving no empty room
/// between the text and the attempts, and still holds its play button. Once the series shows, it stands between the
/// text and the attempts, each part under the one before.
TEST(Content, TheWagersIntroductionLeavesNoEmptyRoom) {
    const LogCapture log;
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto popup =
        Instantiate(AssetBundle::Open("eventpopups")->LoadTemplate("WagerEventPopup"), canvas->FindBelow("SafeArea"));
    RunSeconds(1);
    const auto panel = popup->Find("Panel");
    ASSERT_TRUE(panel);
    for (const char* hidden : {"Series", "Won"})
        panel->Find(hidden)->SetActive(false);
    Layout::Rebuild(*popup);
    const Rect text = InParent(*panel->Find("Desc2")), attempts = InParent(*panel->Find("Attempts"));
    const Rect play = InParent(*panel->Find("Play")), frame = InParent(*panel->Find("Frame"));
    EXPECT_LT(text.Min().y - attempts.Max().y, 60) << Corners(text) << " over " << Corners(attempts);
    EXPECT_GT(play.Min().y, frame.Min().y) << Corners(play) << " in " << Corners(frame);
    // Paying and collecting stand over the play button.
    for (const char* over : {"Pay", "Collect"}) {
        const ShownForAWhile shown(*panel->Find(over));
        Layout::Rebuild(*popup);
        EXPECT_NEAR(InParent(*panel->Find(over)).Center().y, InParent(*panel->Find("Play")).Center().y, 1) << over;
    }
    panel->Find("Series")->SetActive(true);
    Layout::Rebuild(*popup);
    const char* const column[] = {"Desc2", "Series", "Attempts", "Play"};
    for (std::size_t i = 1; i < std::size(column); ++i) {
        const Rect above = InParent(*panel->Find(column[i - 1])), below = InParent(*panel->Find(column[i]));
        EXPECT_LE(below.Max().y, above.Min().y)
            << column[i] << " " << Corners(below) << " under " << column[i - 1] << " " << Corners(above);
    }
}

/// Lays out every template and scene at one shape of screen, and collects the badges, timers and counters that leave
/// their card or the screen, the pointing hands that the screen's edge cuts, and the badges of the map's bottom bar
/// that lie on a tab's icon.
class BadgesStayInPlace : public testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        Screen::SetSize(GetParam().first, GetParam().second);
        const auto eye = SceneObject::Create("Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>();
    }

    /// Each one is shown in turn, alone among what its template hides, as the game shows it.
    void CheckBadges(const std::string& where, SceneObject& root, const SceneObject& canvas) {
        std::vector<Ref<SceneObject>> badges;
        for (const auto& rect : root.GetComponentsInChildren<RectTransform>(Search::All))
            if (IsBadgeOrPill(rect->Owner()) || IsHand(rect->Owner()))
                badges.emplace_back(rect->Owner());
        for (const auto& badge : badges) {
            if (!badge)
                continue;
            const ShownForAWhile shown(*badge);
            Layout::Rebuild(root);
            const Rect shape = OnCanvas(*badge, canvas);
            if (shape.width <= 0 || shape.height <= 0)
                continue;
            const bool acrossOnly = Scrolls(*badge);
            // A badge sits on its card's corner, its middle on the card; a timer or a counter lies on it.
            const Rect held = IsBadge(*badge) ? Rect{shape.Center().x, shape.Center().y, 0, 0} : shape;
            if (const SceneObject* card = IsHand(*badge) ? nullptr : CardOf(*badge);
                card && !Holds(OnCanvas(*card, canvas), held, -REACH, acrossOnly))
                faults.push_back(fmt::format("{} {} leaves its card {}: {} against {}", where, badge->Path(),
                                             card->Path(), Corners(shape), Corners(OnCanvas(*card, canvas))));
            const SceneObject& view = ViewOf(*badge, canvas);
            const Rect room = OnCanvas(view, canvas);
            if (room.width > 0 && room.height > 0 && !Holds(room, shape, EDGE_MARGIN, acrossOnly))
                faults.push_back(fmt::format("{} {} reaches the edge of {}: {} against {}", where, badge->Path(),
                                             view.name, Corners(shape), Corners(room)));
        }
        ++looked;
    }

    /// The parts of a tab that are its own look: its picture, which the endless mode's ticket is part of, and the
    /// picture that may take its place.
    static bool IsTabsOwn(const SceneObject& part) {
        constexpr std::string_view OWN[] = {"Base", "Selected",   "Glow",        "Icon",  "Label",
                                            "Hand", "CrossPromo", "EmptyTicket", "Ticket"};
        return std::ranges::find(OWN, part.name) != std::end(OWN);
    }

    /// Whatever rides on a tab of the bottom bar keeps off its icon, whether the tab is selected or not.
    void CheckTabs(const std::string& where, SceneObject& root, const SceneObject& canvas) {
        for (const auto& group : root.GetComponentsInChildren<ScrollButtonGroup>(Search::All)) {
            for (int index = 0; index < static_cast<int>(group->panelButtons.size()); ++index) {
                group->Select(index, false);
                RunFrames(30);
                Layout::Rebuild(group->Owner());
                for (const auto& tab : group->panelButtons) {
                    const Rect icon = OnCanvas(tab->iconImg->Owner(), canvas);
                    for (const auto& part : tab->Owner().Children()) {
                        if (IsTabsOwn(*part) || !part->Rect())
                            continue;
                        const ShownForAWhile shown(*part);
                        const Rect shape = OnCanvas(*part, canvas);
                        if (shape.Overlaps(icon))
                            faults.push_back(fmt::format("{} {} lies on the icon of {} while tab {} is selected: {} "
                                                         "against {}",
                                                         where, part->Path(), tab->Owner().name, index, Corners(shape),
                                                         Corners(icon)));
                    }
                }
                ++tabs;
            }
        }
    }

    std::vector<std::string> faults;
    int looked = 0, tabs = 0;
};

TEST_P(BadgesStayInPlace, InEveryTemplate) {
    const LogCapture log;
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto area = canvas->FindBelow("SafeArea");
    RunFrames(1);
    ForEachTemplateCopy(area, [&](const std::string& bundle, const std::string& path, SceneObject& copy) {
        CheckBadges(bundle + ":" + path, copy, *canvas);
    });
    EXPECT_GT(looked, 300);
    EXPECT_TRUE(NoFaults(faults, "badges, timers and counters are out of place"));
}

/// A pop-up shows its whole figure on the screen at every shape: its frame, what stands over its edge and the penguin
/// that looks over its top. Where the screen is short the panel is scaled down to the room, so that its edge cuts none.
TEST_P(BadgesStayInPlace, EveryPopupsWholeFigureLiesOnTheScreen) {
    const LogCapture log;
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto area = canvas->FindBelow("SafeArea");
    RunFrames(1);
    int panels = 0;
    ForEachTemplateCopy(area, [&](const std::string& bundle, const std::string& path, SceneObject& copy) {
        copy.SetActive(true);
        std::vector<Ref<SceneObject>> found;
        for (const auto& rect : copy.GetComponentsInChildren<RectTransform>())
            if (rect->Owner().name == "Panel" && rect->Owner().Find("Frame"))
                found.emplace_back(rect->Owner());
        if (found.empty())
            return;
        // Frames for the figure to take its pose, and for the panel to be fitted to it.
        RunFrames(2);
        Layout::Rebuild(copy);
        // One that closes by itself at once, as the coin bonanza's does with no bonanza running, is in its tween.
        if (copy.LocalScale() != Vec3(1))
            return;
        const Rect screen = OnCanvas(*canvas, *canvas);
        for (const auto& panel : found) {
            ++panels;
            for (const auto& part : panel->Children()) {
                if (!part->IsActive())
                    continue;
                std::optional<Rect> shape;
                if (part->Rect() && part->Rect()->Size().x > 0 && part->Rect()->Size().y > 0)
                    shape = OnCanvas(*part, *canvas);
                if (const auto figure = part->GetComponent<Skeleton>()) {
                    // The figure as it stands, and every pose that its animation takes it to.
                    const Rect now = figure->PoseBounds(), moves = figure->MotionBounds();
                    ASSERT_GT(now.width, 0) << bundle << ":" << path << " " << part->Path() << " has no pose";
                    const Rect pose = moves.width > 0 ? Rect::FromCorners(glm::min(now.Min(), moves.Min()),
                                                                          glm::max(now.Max(), moves.Max()))
                                                      : now;
                    const Rect drawn = OnCanvas(*part, *canvas, pose);
                    shape = shape ? Rect::FromCorners(glm::min(shape->Min(), drawn.Min()),
                                                      glm::max(shape->Max(), drawn.Max()))
                                  : drawn;
                }
                if (shape && !Holds(screen, *shape, 0))
                    faults.push_back(fmt::format("{}:{} {} {} is cut by the screen's edge {}; the panel is at {:.0f} "
                                                 "scaled by {:.2f}",
                                                 bundle, path, part->Path(), Corners(*shape), Corners(screen),
                                                 panel->LocalPosition().y, panel->LocalScale().y));
            }
        }
    });
    EXPECT_GT(panels, 50);
    EXPECT_TRUE(NoFaults(faults, "parts of pop-ups are cut by the screen's edge"));
}

/// The map's scene adds the badge of what comes next to its bottom bar.
TEST_P(BadgesStayInPlace, InEveryScene) {
    const LogCapture log;
    for (const auto& file : content::ListFiles(Content::Root() / Content::DEFAULT_BUNDLE / "scenes", ".doc")) {
        const std::string name = file.stem().string();
        if (std::ranges::find(SKIPPED_SCENES, name) != std::end(SKIPPED_SCENES))
            continue;
        const Ref<Scene> scene = Scenes::LoadNow(name, LoadMode::Additive);
        ASSERT_TRUE(scene) << name;
        RunFrames(2);
        for (const auto& root : scene->Roots()) {
            if (!root->GetComponent<Canvas>())
                continue;
            CheckBadges(name, *root, *root);
            CheckTabs(name, *root, *root);
        }
        Scenes::Unload(scene);
        RunFrames(1);
    }
    EXPECT_GT(tabs, 0);
    EXPECT_TRUE(NoFaults(faults, "badges, timers and counters are out of place"));
}

/// Screens laid out at each shape: one laid out for 9:16 fills a taller or a wider one, as the map and the level do,
/// rather than leaving a band of it empty, and one over another keeps to the other's places.
class LaidOutScreens : public BadgesStayInPlace {
protected:
    /// A template of a bundle, laid out on the screen's canvas.
    Ref<SceneObject> Laid(const std::string& bundle, const std::string& path) {
        canvas = Spawn("use: ScreenCanvas");
        const auto copy = Instantiate(AssetBundle::Open(bundle)->LoadTemplate(path), canvas->FindBelow("SafeArea"));
        RunFrames(3);
        Layout::Rebuild(*canvas);
        RunFrames(1);
        return copy;
    }
    float Height() const { return OnCanvas(*canvas, *canvas).height; }
    float Width() const { return OnCanvas(*canvas, *canvas).width; }

    Ref<SceneObject> canvas;
};

/// The tourney's standings reach down to its play button, so that a taller phone shows more of them.
TEST_P(LaidOutScreens, TheTourneysStandingsReachDownToItsPlayButton) {
    const LogCapture log;
    const auto page = Laid("resources", "Tourney/Page");
    const auto board = page->FindBelow("Board"), list = board->FindBelow("List"), play = page->FindBelow("Play");
    ASSERT_TRUE(board && list && play);
    const Rect boardRect = OnCanvas(*board, *canvas), playRect = OnCanvas(*play, *canvas);
    // A row of the standings is 130 high, with 10 between rows.
    const float rows = OnCanvas(*list, *canvas).height / (130 + 10);
    // The button may stand on the board's foot.
    EXPECT_NEAR(boardRect.Min().y, playRect.Max().y, 60) << "the board ends at its play button";
    EXPECT_GE(rows, Height() > 2200 ? 8 : 5) << "rows in view";
}

/// The store's column of cards grows to a tablet's width.
TEST_P(LaidOutScreens, TheStoresColumnFillsTheScreensWidth) {
    const LogCapture log;
    const auto store = Laid("storeui", "StoreUI");
    const auto content = store->FindBelow("Content");
    ASSERT_TRUE(content);
    int cards = 0;
    for (const auto& card : content->Children()) {
        if (!card->IsActive() || !card->Rect())
            continue;
        ++cards;
        const Rect shape = OnCanvas(*card, *canvas);
        EXPECT_TRUE(Holds(OnCanvas(*canvas, *canvas), shape, 0, true)) << card->name << " " << Corners(shape);
        EXPECT_GE(shape.width, 0.8f * Width()) << card->name << " " << Corners(shape);
    }
    EXPECT_GT(cards, 3);
}

/// The shop opened over a level's pop-up shows the level's coins where the pop-up showed them, over its counter, so
/// that one counter shows and not two side by side.
TEST_P(LaidOutScreens, TheShopOverALevelsPopupShowsItsCoinsOverThePopups) {
    const LogCapture log;
    const auto popups = Laid("resources", "Game/ContinueMenu");
    const auto under = popups->FindBelow("Coins");
    ASSERT_TRUE(under);
    // The pop-up springs open as it shows.
    const ShownForAWhile shownUnder(*under);
    RunSeconds(1);
    Layout::Rebuild(*canvas);
    const Rect popupsCoins = OnCanvas(*under, *canvas);
    const auto shop = Instantiate(AssetBundle::Open("resources")->LoadTemplate("Store/Shop"));
    RunFrames(3);
    const auto counter = shop->FindBelow("SafeArea")->Find("Counter");
    ASSERT_TRUE(counter);
    const ShownForAWhile shown(*counter);
    RunSeconds(1);
    Layout::Rebuild(*shop);
    const Rect shopsCoins = OnCanvas(*counter, *shop);
    EXPECT_NEAR(shopsCoins.Center().x, popupsCoins.Center().x, 2) << Corners(shopsCoins) << " " << Corners(popupsCoins);
    EXPECT_NEAR(shopsCoins.Center().y, popupsCoins.Center().y, 2) << Corners(shopsCoins) << " " << Corners(popupsCoins);
}

/// The tourney's flag chooser opens in the map's page, under the map's bottom bar: its panel, title and close stand
/// above the bar and below the screen's top, so that the bar covers none of its flags.
TEST_P(LaidOutScreens, TheFlagChooserStandsAboveTheMapsBottomBar) {
    const LogCapture log;
    const auto hud = Laid("resources", "Map/Hud");
    const auto tabs = hud->FindBelow("BottomBar")->Find("Tabs");
    ASSERT_TRUE(tabs);
    RunSeconds(1);
    const float barTop = OnCanvas(*tabs, *canvas).Max().y;
    const auto chooser = Laid("settings", "FlagChangePopup");
    RunSeconds(1);
    const auto panel = chooser->Find("Panel");
    ASSERT_TRUE(panel);
    const Rect frame = OnCanvas(*panel->Find("Frame"), *canvas);
    EXPECT_GT(frame.Min().y, barTop) << Corners(frame);
    for (const char* part : {"Ribbon", "Close"})
        EXPECT_LT(OnCanvas(*panel->Find(part), *canvas).Max().y, OnCanvas(*canvas, *canvas).Max().y) << part;
    // The title hides no row of flags.
    const Rect grid = OnCanvas(*panel->Find("Grid"), *canvas), title = OnCanvas(*panel->Find("Ribbon"), *canvas);
    EXPECT_LE(grid.Max().y, title.Min().y) << Corners(grid) << " under " << Corners(title);
}

/// The strip below the other game's pop-up stands clear of the place where notices show, so that the notice of a
/// link that cannot be opened does not lie over it.
TEST_P(LaidOutScreens, TheOtherGamesStripStandsClearOfTheNotices) {
    const LogCapture log;
    const auto hosts = Instantiate(Resources::LoadTemplate("FoundationHosts"));
    const auto toasts = hosts->Find("Toasts");
    const auto notice = toasts->FindBelow("Toast");
    ASSERT_TRUE(notice);
    notice->FindBelow("Message")->GetComponent<Label>()->text = "A notice";
    const auto promo = Laid("storeui", "CrossPromoUI");
    RunSeconds(1);
    const ShownForAWhile shown(*notice);
    Layout::Rebuild(*toasts);
    const Rect strip = OnCanvas(*promo->Find("Footer"), *canvas), place = OnCanvas(*notice, *toasts);
    EXPECT_FALSE(strip.Overlaps(place)) << Corners(strip) << " against " << Corners(place);
    Destroy(hosts);
}

/// Where an object is drawn among all that shows, back to front: the first surface of it or below it.
std::optional<std::size_t> DrawnAt(const UiSnapshot& snapshot, const SceneObject& object) {
    const auto& surfaces = snapshot.Surfaces();
    for (std::size_t i = 0; i < surfaces.size(); ++i)
        if (surfaces[i].alpha > 0 && surfaces[i].object->IsInside(object))
            return i;
    return std::nullopt;
}

/// Whether anything of the object shows after the given place.
bool DrawnAfter(const UiSnapshot& snapshot, const SceneObject& object, std::size_t place) {
    const auto& surfaces = snapshot.Surfaces();
    for (std::size_t i = place + 1; i < surfaces.size(); ++i)
        if (surfaces[i].alpha > 0 && surfaces[i].object->IsInside(object))
            return true;
    return false;
}

/// A pop-up that opens in a page of the map dims the map's bars with the rest under its frost, and they take no taps:
/// else the tabs stay bright and look tappable around a dimmed page.
TEST_P(LaidOutScreens, APopupInAPageOfTheMapShadesTheMapsBars) {
    const LogCapture log;
    const struct {
        const char *bundle, *path, *holder;
    } popups[] = {
        {"raid", "RaidPurchase", "Village/PopUps"},
        {"raid", "BuildPopUp", "Village/PopUps"},
        {"raid", "RaidInfo", "Village/PopUps"},
        {"popups", "TourneyWelcomePopUp", "TourneyPage/PopUps"},
        // The tourney's flag chooser is moved from its holder to the page itself.
        {"settings", "FlagChangePopup", "Pages/Strip/TourneyPage"},
        {"", "Versus", "Village/Versus"},
    };
    for (const auto& [bundle, path, holder] : popups) {
        const auto hud = Laid("resources", "Map/Hud");
        RunSeconds(0.5);
        const auto parent = hud->FindBelow(holder);
        ASSERT_TRUE(parent) << holder;
        Ref<SceneObject> shown;
        // The canvases of the screen as the pop-up opens, and whether each sorts by itself.
        std::vector<std::pair<Ref<Canvas>, bool>> canvases;
        const auto sorting = [&hud] {
            std::vector<std::pair<Ref<Canvas>, bool>> found;
            for (const auto& canvas : hud->GetComponentsInChildren<Canvas>(Search::All))
                found.emplace_back(canvas, canvas->overrideSorting);
            return found;
        };
        if (*bundle) {
            shown = Instantiate(AssetBundle::Open(bundle)->LoadTemplate(path), parent);
            shown->SetActive(true);
            RunFrames(1);
            canvases = sorting();
            shown->GetComponentInChildren<PlaneTweener>(Search::All)->Show();
        } else {
            const auto versus = parent->GetComponent<VSScreen>();
            ASSERT_TRUE(versus);
            canvases = sorting();
            versus->Show();
            shown = versus->animator->Owner();
        }
        RunSeconds(1.5);
        const UiSnapshot snapshot;
        const auto frost = DrawnAt(snapshot, FrostOverlay::Instance()->Owner());
        ASSERT_TRUE(frost) << path << ": no frost shows";
        for (const char* bar : {"SafeArea/BottomBar", "SafeArea/TopBar"})
            EXPECT_FALSE(DrawnAfter(snapshot, *hud->Find(bar), *frost)) << path << ": " << bar << " is left bright";
        EXPECT_TRUE(DrawnAfter(snapshot, *shown, *frost)) << path << " is under its own frost";
        FrostOverlay::Instance()->ResetFrostOverlay();
        // As the shade goes, the screen sorts as it did before the pop-up was lifted over the bars.
        EXPECT_EQ(sorting(), canvases) << path << " leaves its lift behind";
        DestroyNow(hud);
        RunFrames(1);
    }
}

/// Beside the pop-up of a timed event the map asks how the player likes the event: its faces stand over the event's
/// frost, bright and tappable, since the pop-up is not in a page that the map draws more over.
TEST_P(LaidOutScreens, TheRatingBesideAnEventsPopupStaysOverItsFrost) {
    const LogCapture log;
    const auto popups = Laid("resources", "Map/AutoPopups");
    const auto progress = Instantiate(AssetBundle::Open("buildoclock")->LoadTemplate("BuildOClockUI"),
                                      popups->FindBelow("SafeArea/BuildOClock"));
    progress->SetActive(true);
    RunFrames(1);
    const auto window = progress->Find("Progress");
    ASSERT_TRUE(window);
    window->SetActive(true);
    window->GetComponent<PlaneTweener>()->Show();
    const auto rating = popups->FindBelow("SafeArea/Rating");
    rating->SetActive(true);
    RunSeconds(1.5);
    const UiSnapshot snapshot;
    const auto frost = DrawnAt(snapshot, FrostOverlay::Instance()->Owner());
    ASSERT_TRUE(frost);
    EXPECT_TRUE(DrawnAfter(snapshot, *rating->Find("Faces"), *frost));
    FrostOverlay::Instance()->ResetFrostOverlay();
}

/// The hands that lead a first-time player point at buttons at the screen's top and foot: the overlay's at the map's
/// piggy bank, under the top bar, and at a boost of the pre-level pop-up; the dialog's at the endless mode's tab in the
/// bottom bar. Each pose, set on the button that it is shown at, stands whole on the screen, where a hand reaching from
/// beyond the edge would show only its fingertips; a boost's hand leaves the free boost's button under the row in view.
TEST_P(LaidOutScreens, TheFirstTimeHandsStandWholeOnTheScreenAtTheirButtons) {
    const LogCapture log;
    // The dialog's hand follows its button at each tick of the game's loop.
    QelUpdateManager::Instance();
    Laid("resources", "Map/Hud");
    const auto popups = Instantiate(AssetBundle::Open("resources")->LoadTemplate("Map/AutoPopups"), canvas);
    const auto overlay = Instantiate(Resources::LoadTemplate("Help/TutorialOverlay"))->GetComponent<TutorialOverlay>();
    const auto dialog = Instantiate(AssetBundle::Open("popups")->LoadTemplate("QelDialogUIPopUp"), canvas);
    dialog->SetActive(true);
    RunSeconds(1);
    Layout::Rebuild(*canvas);
    const auto isWhole = [](const SceneObject& hand, const SceneObject& screen) {
        const Rect shape = OnCanvas(hand, screen), room = OnCanvas(screen, screen);
        return Holds(room, shape, 0) ? testing::AssertionSuccess()
                                     : testing::AssertionFailure() << Corners(shape) << " on " << Corners(room);
    };
    const struct {
        const char* button;
        bool handUp;
    } cases[] = {{"Corner/Piggy", false},
                 {"PreLevel/Panel/Boosts/Row/Arrow/Button", true},
                 {"PreLevel/Panel/Boosts/Row/Thunder/Button", true}};
    for (const auto& [path, handUp] : cases) {
        const auto button = canvas->FindBelow(path);
        ASSERT_TRUE(button) << path;
        // The pre-level pop-up as it stands open, with its free boost's button.
        const ShownForAWhile shown(*button), shownBelow(*canvas->FindBelow(handUp ? "PreLevel/Panel/FreeBoost" : path));
        RunFrames(2);
        Layout::Rebuild(*canvas);
        overlay->Show(button->Position(), button->GetComponent<QelButtonInteractable>(), false, false, false, handUp);
        RunFrames(2);
        Layout::Rebuild(overlay->Owner());
        const auto hand = (handUp ? overlay->tutorialHandUp : overlay->tutorialHandDown)->Find("Hand");
        EXPECT_TRUE(isWhole(*hand, overlay->Owner())) << path;
        // A boost's hand leaves the free boost's button below the row in view, but for the corner of its picture.
        if (const auto below = handUp ? canvas->FindBelow("PreLevel/Panel/FreeBoost") : nullptr) {
            const Rect button = OnCanvas(*below, *canvas);
            const Rect inner = Rect::FromCorners(button.Min() + REACH, button.Max() - REACH);
            EXPECT_FALSE(OnCanvas(*hand, overlay->Owner()).Overlaps(inner)) << path << " covers the free boost";
        }
        overlay->Hide();
    }
    const auto tab = canvas->FindBelow("BottomBar/Tabs/Endless");
    ASSERT_TRUE(tab);
    dialog->GetComponent<QelDialogUI>()->ShowOverlayButton(tab, {});
    RunFrames(3);
    int hands = 0;
    for (const auto& each : dialog->Find("Lesson")->GetComponentsInChildren<Image>())
        if (SpriteOf(each->Owner()) == "pointing_hand" && ++hands)
            EXPECT_TRUE(isWhole(each->Owner(), *canvas)) << "the endless mode's tab";
    EXPECT_EQ(hands, 1);
    Destroy(overlay->Owner());
    Destroy(popups);
}

/// The penguin that tells of the bank shot over How to Play stands whole on the screen, with its bank of snow, its
/// speech and its Next: the bank would else run off the screen's side beside the dimmed card.
TEST_P(LaidOutScreens, TheBankShotsNewsStandsWholeOnTheScreen) {
    const LogCapture log;
    const auto help = Laid("resources", "Help/HowToPlay");
    const auto tip = help->FindBelow("Tip");
    ASSERT_TRUE(tip);
    tip->SetActive(true);
    tip->GetComponent<GameUpdateUI>()->Show();
    RunSeconds(1);
    Layout::Rebuild(*canvas);
    const Rect screen = OnCanvas(*canvas, *canvas);
    for (const char* part : {"Ledge", "Speech", "Next"}) {
        const auto shown = tip->Find(part);
        ASSERT_TRUE(shown && shown->IsActive()) << part;
        EXPECT_TRUE(Holds(screen, OnCanvas(*shown, *canvas), 0)) << part << " " << Corners(OnCanvas(*shown, *canvas));
    }
}

/// The calendar of daily gifts is fitted to the screen by its own figure, as every pop-up is, and the dark that lifts
/// today's tile out of it covers the whole screen: a dark counted as part of the figure shrinks the panel, and leaves
/// the map bright around a dark box.
TEST_P(LaidOutScreens, TheDailyCalendarsDarkCoversTheScreen) {
    const LogCapture log;
    const auto calendar = Laid("popups", "DailyLoginRewardUI");
    const auto dark = calendar->GetComponent<DailyLoginRewardsPopUp>()->parentOverlay;
    ASSERT_TRUE(dark);
    // As the calendar opens: the tile is lifted as the panel is shown and fitted.
    const auto panel = calendar->Find("Panel");
    panel->SetActive(false);
    dark->Owner().SetActive(true);
    panel->SetActive(true);
    RunFrames(3);
    Layout::Rebuild(*canvas);
    const Rect screen = OnCanvas(*canvas, *canvas), frame = OnCanvas(*panel->Find("Frame"), *canvas);
    EXPECT_TRUE(Holds(OnCanvas(dark->Owner(), *canvas), screen, 0)) << Corners(OnCanvas(dark->Owner(), *canvas));
    EXPECT_GT(frame.height, 0.6f * screen.height) << Corners(frame) << " on " << Corners(screen);
}

/// The hand that points at the coin pack the game advertises, and the tag that says why, leave the sale's burst of
/// every pack in sight: the burst is what a sale shows on each pack.
TEST_P(LaidOutScreens, TheAdvertisedPacksHandAndTagLeaveEverySalesBurstInSight) {
    const LogCapture log;
    const auto store = Laid("storeui", "StoreUI");
    const auto coins = store->FindBelow("Scroll/Content/Coins"), advertised = coins->Find("Advertised");
    ASSERT_TRUE(advertised);
    std::vector<std::unique_ptr<ShownForAWhile>> shown;
    shown.push_back(std::make_unique<ShownForAWhile>(*advertised));
    std::vector<Ref<SceneObject>> bursts;
    for (const auto& row : coins->Children())
        if (const auto burst = row->Find("Discount")) {
            shown.push_back(std::make_unique<ShownForAWhile>(*burst));
            bursts.push_back(burst);
        }
    ASSERT_EQ(bursts.size(), 5u);
    RunFrames(2);
    Layout::Rebuild(*canvas);
    for (const char* part : {"Hand/Hand", "Tag"}) {
        const Rect covering = OnCanvas(*advertised->FindBelow(part), *canvas);
        for (const auto& burst : bursts)
            EXPECT_FALSE(covering.Overlaps(OnCanvas(*burst, *canvas)))
                << part << " " << Corners(covering) << " over " << burst->Parent()->name << "'s burst "
                << Corners(OnCanvas(*burst, *canvas));
    }
}

/// The power-up rush's tooltip hangs below its tag, whole on the screen, with its tail standing up from its top under
/// the tag, so that it reads as the tag's and leaves the tag in sight.
TEST_P(LaidOutScreens, ThePowerUpRushsTooltipHangsBelowItsTag) {
    const LogCapture log;
    const auto popup = Laid("resources", "Map/PreLevelPopUp");
    const auto rush = popup->FindBelow("ShortEvent");
    ASSERT_TRUE(rush);
    rush->SetActive(true);
    rush->Find("Info")->SetActive(true);
    RunFrames(2);
    Layout::Rebuild(*canvas);
    const Rect screen = OnCanvas(*canvas, *canvas), tag = OnCanvas(*rush->Find("Tag"), *canvas),
               tip = OnCanvas(*rush->Find("Info"), *canvas), tail = OnCanvas(*rush->FindBelow("Info/Tail"), *canvas);
    EXPECT_TRUE(Holds(screen, tip, 0)) << Corners(tip);
    EXPECT_LT(tip.Max().y, tag.Min().y) << Corners(tip) << " under the tag " << Corners(tag);
    EXPECT_GT(tail.Max().y, tip.Max().y) << Corners(tail);
    EXPECT_TRUE(tail.Min().x < tag.Center().x && tag.Center().x < tail.Max().x) << Corners(tail) << " " << Corners(tag);
}

INSTANTIATE_TEST_SUITE_P(, LaidOutScreens, testing::ValuesIn(SHAPES),
                         [](const auto& info) { return fmt::format("At{}x{}", info.param.first, info.param.second); });

INSTANTIATE_TEST_SUITE_P(, BadgesStayInPlace, testing::ValuesIn(SHAPES),
                         [](const auto& info) { return fmt::format("At{}x{}", info.param.first, info.param.second); });

} // namespace
} // namespace zorbel::test
