#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class DrawList;
class Sprite;

/// The engine's immediate-mode pass: controls that are asked for again each frame by whoever draws them, for the
/// developers' windows. It exists in development builds only; in any other build `IsAvailable` is false, nothing is
/// raised and nothing is drawn. Rectangles are pixels of the logical screen from its top left, and the controls take
/// the engine's own input.
namespace ImmediateGui {

/// Whether this build has the pass.
bool IsAvailable();

/// Raised once a frame, after the components' frames. Controls may be asked for only while it runs.
extern Event<> pass;

struct Style {
    float fontSize = 24;
    /// The thickness of scrollbars and their thumbs.
    float scrollbarSize = 40;
};
/// Holds for the controls asked for after it, and for the later frames.
void SetStyle(const Style& style);

/// A picture behind every window.
void DrawSprite(const Rect& rect, const Sprite& sprite);
/// A button on its own at that place. True in the frame in which it was clicked.
bool Button(const Rect& rect, std::string_view label);

/// A window with a title bar, which the controls below fill until `EndWindow`.
void BeginWindow(const Rect& rect, std::string_view title);
void EndWindow();
/// A part of the window that scrolls up and down, by a drag or its scrollbar. `position` is where it stands, kept by
/// the caller.
void BeginScroll(Vec2& position);
void EndScroll();

/// These lay themselves out from top to bottom. Buttons stand side by side while they fit, and wrap their words.
void Space(float pixels);
void Label(std::string_view text);
bool LayoutButton(std::string_view label, Vec2 size);
/// `name` tells the field apart in `Items`.
void TextField(std::string_view name, std::string& text, float width);

/// A control as last drawn, for the driver and tests.
struct Item {
    std::string label;
    Rect rect;
    /// Not scrolled or clipped out of view.
    bool visible = false;
};
/// The buttons and text fields of the last pass, in order.
const std::vector<Item>& Items();
/// Has the scroll view bring the button of that label into view at the next pass.
void ScrollTo(std::string_view label);

/// For the overlay pass: adds the last pass's shapes, in screen pixels from the bottom left.
void Draw(DrawList& list);

} // namespace ImmediateGui
} // namespace zorbel
