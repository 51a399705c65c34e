#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutGroup.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace zorbel::test {
namespace {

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
        Layout::Rebuild(copy);
        for (const auto& panel : copy.GetComponentsInChildren<RectTransform>()) {
            const auto frame = panel->Owner().Find("Frame");
            // A panel that stacks its parts is as tall as they need.
            if (panel->Owner().name != "Panel" || !frame || !frame->Rect() ||
                panel->Owner().GetComponent<VerticalLayout>())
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
    EXPECT_TRUE(faults.empty()) << faults.size() << " parts hang out of their pop-ups:\n"
                                << fmt::format("{}", fmt::join(faults, "\n"));
}

} // namespace
} // namespace zorbel::test
