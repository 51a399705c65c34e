/*
 * Runs the developers' windows on Dear ImGui. In the layout phase `RunPass` opens an ImGui frame,
 * raises `pass`, whose handlers call the controls, and closes the frame; `Draw` later copies the
 * finished shapes into the engine's draw list. Everything goes through the one `State`, where the
 * controls leave their ids, pictures, row and scroll position for one another. Begin and end calls
 * must pair up within a handler. Without `ZORBEL_DEVELOPMENT` the same functions exist but do
 * nothing.
 */
#include "platform/ui/ImmediateGui.h"

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"

#ifdef ZORBEL_DEVELOPMENT

#include "platform/assets/Content.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Time.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <glm/gtc/matrix_transform.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace zorbel::ImmediateGui {
namespace {

/// The fonts' files, kept for the atlas, which reads them whenever it is built.
struct FontFiles {
    std::string regular, boldItalic;
};

/// Everything of the pass between frames.
struct State {
    ImGuiContext* context = nullptr;
    FontFiles files;
    ImFont* regular = nullptr;
    ImFont* boldItalic = nullptr;
    /// Those of the last build of the atlas.
    float builtFontSize = 0;
    Style style;
    /// The pictures that the shapes refer to: the atlas first, then those of `DrawSprite`.
    std::vector<Texture> textures;
    std::vector<Item> items, nextItems;
    std::string scrollTarget;
    /// Whether the last pass drew anything.
    bool drawn = false;
    /// Whether buttons have been laid out in the current row.
    bool rowOpen = false;
    int nextId = 0;
    /// The caller's position of the open scroll view, and where that view last stood.
    Vec2* scroll = nullptr;
    float scrolledTo = 0;
};

// Made on first use, so a call from another file's static initialiser finds it ready.
State& S() {
    static State state;
    return state;
}

ImVec2 ToIm(Vec2 v) {
    return {v.x, v.y};
}

void* TextureId(std::size_t index) {
    // Ids are one more than the index, so that no picture has a null id: the atlas at index 0 has
    // id 1. `Draw` takes the one off again.
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(index + 1));
}

std::optional<std::string> ReadFont(std::string_view file) {
    const auto path = Content::Find(std::string("fonts/") + std::string(file));
    return path ? Content::ReadFile(*path) : std::nullopt;
}

// Must run outside an ImGui frame, since it replaces the fonts and the atlas that a frame uses.
void BuildFonts(float size) {
    State& s = S();
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    ImFontConfig config;
    // The atlas gets pointers into the strings of `State::files` and must not free them. Those
    // strings have to stay unchanged for as long as the atlas may read them.
    config.FontDataOwnedByAtlas = false;
    // `Clear` has destroyed the fonts that these pointed to.
    s.regular = s.boldItalic = nullptr;
    if (!s.files.regular.empty())
        s.regular = io.Fonts->AddFontFromMemoryTTF(s.files.regular.data(), static_cast<int>(s.files.regular.size()),
                                                   size, &config);
    if (!s.files.boldItalic.empty())
        s.boldItalic = io.Fonts->AddFontFromMemoryTTF(s.files.boldItalic.data(),
                                                      static_cast<int>(s.files.boldItalic.size()), size, &config);
    if (!s.regular) {
        ImFontConfig fallback;
        fallback.SizePixels = size;
        s.regular = io.Fonts->AddFontDefault(&fallback);
    }
    // `Label` then has a font to push even when only one file, or none, was found.
    if (!s.boldItalic)
        s.boldItalic = s.regular;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    Texture atlas(width, height, Texture::Format::Alpha);
    atlas.Update(0, 0, width, height, pixels);
    io.Fonts->SetTexID(TextureId(0));
    // This frees `pixels`, so it has to come after the upload.
    io.Fonts->ClearTexData();
    // Drops the sprites' pictures along with the old atlas, whose place is always the first.
    s.textures.assign(1, atlas);
    s.builtFontSize = size;
}

void Create() {
    State& s = S();
    IMGUI_CHECKVERSION();
    s.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // With null names ImGui writes neither a settings file nor a log.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigInputTextCursorBlink = false;
    const std::pair<ImGuiKey_, Key> keys[] = {
        {ImGuiKey_Tab, Key::Tab},     {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
        {ImGuiKey_UpArrow, Key::Up},  {ImGuiKey_DownArrow, Key::Down}, {ImGuiKey_Home, Key::Home},
        {ImGuiKey_End, Key::End},     {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Backspace, Key::Backspace},
        {ImGuiKey_Space, Key::Space}, {ImGuiKey_Enter, Key::Enter},    {ImGuiKey_Escape, Key::Escape},
    };
    // Tells ImGui which entry of `KeysDown` stands for each of its keys; `FeedInput` fills that
    // array by the value of `Key`, so the two must agree.
    for (const auto& [imKey, key] : keys)
        io.KeyMap[imKey] = static_cast<int>(key);
    s.files = {ReadFont("NotoSans-Regular.ttf").value_or(""), ReadFont("NotoSans-BoldItalic.ttf").value_or("")};
    if (s.files.regular.empty())
        Log::Warning("The developers' windows have no font file, and use the built-in one");
    ImGui::StyleColorsDark();
}

/// The engine's own input, as the pass reads it.
void FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 size = Screen::Size();
    io.DisplaySize = ToIm(size);
    // Unscaled, so that the windows keep their pace when game time is slowed or stopped.
    io.DeltaTime = Time::UnscaledDelta();
    const Vec2 pointer = Input::PointerPosition();
    // The engine measures the pointer from the bottom and ImGui from the top: on a screen 1000
    // high, a y of 900 becomes 100.
    io.MousePos = {pointer.x, size.y - pointer.y};
    // Either report counts, so a tap that shows only as `PointerDown` still reaches the pass.
    io.MouseDown[0] = Input::PointerHeld() || Input::PointerDown();
    for (const Key key : EnumValues<Key>())
        io.KeysDown[static_cast<int>(key)] = Input::KeyHeld(key) || Input::KeyDown(key);
    if (!Input::TypedText().empty())
        io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

void ApplyStyle() {
    State& s = S();
    ImGuiStyle& style = ImGui::GetStyle();
    style.ScrollbarSize = s.style.scrollbarSize;
    style.GrabMinSize = s.style.scrollbarSize;
    style.ScrollbarRounding = 0;
    style.WindowRounding = 0;
    style.FrameRounding = 6;
    style.WindowTitleAlign = {0.5f, 0.5f};
    style.ItemSpacing = {8, 8};
}

void RunPass() {
    // After the last handler is gone, one more pass runs while `drawn` is still set. It yields an
    // empty frame and clears the old shapes and items; from then on the pass is skipped.
    if (!pass.HasHandlers() && !S().drawn)
        return;
    State& s = S();
    if (!s.context)
        Create();
    ImGui::SetCurrentContext(s.context);
    // The size built starts at 0, below the least that `SetStyle` allows. A new size takes effect
    // here and not in `SetStyle`, which a handler may call in the middle of a frame.
    if (s.builtFontSize != s.style.fontSize)
        BuildFonts(s.style.fontSize);
    // Keeps the atlas and lets go of the last pass's sprites. They had to stay until now, because
    // `Draw` looks them up after the pass has ended.
    s.textures.resize(1);
    FeedInput();
    ApplyStyle();
    s.nextItems.clear();
    // ImGui knows a control by its id from one frame to the next. Counting from 0 in each pass
    // gives a control the same id as long as the same controls come before it; one added ahead of
    // it shifts the ids after it.
    s.nextId = 0;
    ImGui::NewFrame();
    ImGui::PushFont(s.regular);
    // A control that fails part way leaves its windows open: they are closed, so that the next frame is whole.
    Guarded(nullptr, [] { pass.Raise(); });
    ImGui::ErrorCheckEndFrameRecover(nullptr);
    // Pops the fonts that a failed control left behind, down to the one pushed above, which the
    // last pop takes.
    while (GImGui->FontStack.Size > 1)
        ImGui::PopFont();
    ImGui::PopFont();
    ImGui::Render();
    // Swapped in only now, so that a handler asking for `Items` sees the whole list of the pass
    // before and not part of this one.
    s.items.swap(s.nextItems);
    s.drawn = ImGui::GetDrawData() && ImGui::GetDrawData()->CmdListsCount > 0;
}

const FrameHook hook(Phase::Layout, [] { Guarded(nullptr, RunPass); });

/// Notes a control that was just laid out, and brings it into view when asked.
void Note(std::string_view label) {
    // ImGui reports the rectangle of the latest item only, so this has to be called straight after
    // the control, before its window ends.
    State& s = S();
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    const ImVec2 clipMin = ImGui::GetWindowPos();
    const ImVec2 clipMax{clipMin.x + ImGui::GetWindowWidth(), clipMin.y + ImGui::GetWindowHeight()};
    // True only when the whole control is inside the current window; within a scroll view that is
    // the view itself, so a control scrolled half out counts as not visible.
    const bool visible = min.y >= clipMin.y && max.y <= clipMax.y && min.x >= clipMin.x && max.x <= clipMax.x;
    s.nextItems.push_back({std::string(label), Rect::FromCorners({min.x, min.y}, {max.x, max.y}), visible});
    if (!s.scrollTarget.empty() && s.scrollTarget == label) {
        ImGui::SetScrollHereY(0.5f);
        // Cleared so that the view is moved once and can then be scrolled away. A label that is
        // not laid out stays wanted until it appears or another replaces it.
        s.scrollTarget.clear();
    }
}

/// A button that wraps its words and centres them.
bool DrawButton(std::string_view label, Vec2 size) {
    State& s = S();
    // All these buttons share one name, so the number is what tells them apart.
    ImGui::PushID(s.nextId++);
    const bool clicked = ImGui::InvisibleButton("button", ToIm(size));
    ImGui::PopID();
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    const ImGuiCol colour = ImGui::IsItemActive()    ? ImGuiCol_ButtonActive
                            : ImGui::IsItemHovered() ? ImGuiCol_ButtonHovered
                                                     : ImGuiCol_Button;
    ImDrawList& shapes = *ImGui::GetWindowDrawList();
    shapes.AddRectFilled(min, max, ImGui::GetColorU32(colour), ImGui::GetStyle().FrameRounding);
    const float padding = ImGui::GetStyle().FramePadding.x;
    // ImGui takes a wrap width of 0 as no wrapping at all, so a button narrower than its padding
    // still wraps, at 1 pixel.
    const float wrap = std::max(1.f, size.x - 2 * padding);
    const char* begin = label.data();
    const char* end = label.data() + label.size();
    const ImVec2 textSize = ImGui::CalcTextSize(begin, end, false, wrap);
    // Text 120 wide in a button 200 wide starts 40 from its left. Text too large to centre starts
    // at the padding and at the top edge, and the clip below cuts off what runs over.
    const ImVec2 at{min.x + std::max(padding, (size.x - textSize.x) / 2),
                    min.y + std::max(0.f, (size.y - textSize.y) / 2)};
    const ImVec4 clip{min.x, min.y, max.x, max.y};
    shapes.AddText(ImGui::GetFont(), ImGui::GetFontSize(), at, ImGui::GetColorU32(ImGuiCol_Text), begin, end, wrap,
                   &clip);
    return clicked;
}

constexpr ImGuiWindowFlags BARE = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                  ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                                  ImGuiWindowFlags_NoFocusOnAppearing;

} // namespace

// Controls belong in its handlers, as they need the ImGui frame that is open while it is raised.
Event<> pass;

bool IsAvailable() {
    return true;
}

void SetStyle(const Style& style) {
    S().style = style;
    S().style.fontSize = std::clamp(style.fontSize, 8.f, 200.f);
}

void DrawSprite(const Rect& rect, const Sprite& sprite) {
    if (!sprite)
        return;
    State& s = S();
    // The shape stores only an id, so the texture is held here until the next pass starts.
    s.textures.push_back(sprite.GetTexture());
    // ImGui wants the top left corner first. The sprite's points run upwards, so that corner is
    // (0, 1) and the bottom right is (1, 0).
    ImGui::GetBackgroundDrawList()->AddImage(TextureId(s.textures.size() - 1), ToIm(rect.Min()), ToIm(rect.Max()),
                                             ToIm(sprite.Uv({0, 1})), ToIm(sprite.Uv({1, 0})));
}

bool Button(const Rect& rect, std::string_view label) {
    State& s = S();
    ImGui::SetNextWindowPos(ToIm(rect.Min()));
    ImGui::SetNextWindowSize(ToIm(rect.Size()));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    // Each button has a window of its own. The part after `##` is not shown, and the number keeps
    // two buttons with the same label in separate windows.
    ImGui::Begin(fmt::format("##{}{}", label, s.nextId).c_str(), nullptr, BARE);
    const bool clicked = DrawButton(label, rect.Size());
    Note(label);
    ImGui::End();
    ImGui::PopStyleVar(2);
    return clicked;
}

void BeginWindow(const Rect& rect, std::string_view title) {
    ImGui::SetNextWindowPos(ToIm(rect.Min()));
    ImGui::SetNextWindowSize(ToIm(rect.Size()));
    // ImGui tells windows apart by title: a second one with the same title in a pass adds to the
    // first.
    ImGui::Begin(std::string(title).c_str(), nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                     ImGuiWindowFlags_NoScrollWithMouse);
    S().rowOpen = false;
}

void EndWindow() {
    ImGui::End();
}

void BeginScroll(Vec2& position) {
    // A size of 0 takes all the room left in the window.
    ImGui::BeginChild("scroll", {0, 0}, false,
                      ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_AlwaysHorizontalScrollbar |
                          ImGuiWindowFlags_HorizontalScrollbar);
    // A finger drags the content itself, as on a phone.
    State& s = S();
    const ImGuiIO& io = ImGui::GetIO();
    if (ImGui::IsWindowHovered() && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 8))
        position.y = std::max(0.f, position.y - io.MouseDelta.y);
    // Only a change of the caller's moves it: the view moves itself by its scrollbar and to show a control.
    if (position.y != s.scrolledTo)
        ImGui::SetScrollY(position.y);
    // The caller's variable is written to in `EndScroll`, so it must live until then. Only one is
    // remembered: with one view inside another, the outer position would not be written back.
    s.scroll = &position;
    s.rowOpen = false;
}

void EndScroll() {
    State& s = S();
    if (s.scroll) {
        // Hands the caller any movement by the scrollbar or by `ScrollTo`. Storing the same value
        // in `scrolledTo` lets the next `BeginScroll` tell such a movement from a change that the
        // caller makes.
        s.scroll->y = s.scrolledTo = ImGui::GetScrollY();
        s.scroll = nullptr;
    }
    ImGui::EndChild();
    s.rowOpen = false;
}

void Space(float pixels) {
    ImGui::Dummy({1, pixels});
    // The next button then starts a row of its own.
    S().rowOpen = false;
}

void Label(std::string_view text) {
    ImGui::PushFont(S().boldItalic);
    // The length is passed because a view need not end in a zero, and the fixed format keeps
    // percent signs in the text from being read as formatting.
    ImGui::TextWrapped("%.*s", static_cast<int>(text.size()), text.data());
    ImGui::PopFont();
    S().rowOpen = false;
}

bool LayoutButton(std::string_view label, Vec2 size) {
    State& s = S();
    if (s.rowOpen) {
        // Moves up beside the last button to measure the room left there, and goes back to a new
        // line if it is too little. With 300 pixels, gaps of 8 and buttons 140 wide, the second
        // finds 152 and stays; the third finds 4 and wraps.
        ImGui::SameLine();
        if (ImGui::GetContentRegionAvail().x < size.x)
            ImGui::NewLine();
    }
    const bool clicked = DrawButton(label, size);
    Note(label);
    s.rowOpen = true;
    return clicked;
}

void TextField(std::string_view name, std::string& text, float width) {
    State& s = S();
    ImGui::PushID(s.nextId++);
    ImGui::SetNextItemWidth(width);
    // The field has no label of its own: the pushed number identifies it, and `name` serves only
    // `Items` and `ScrollTo`. This overload resizes the string as the user types.
    ImGui::InputText("", &text);
    ImGui::PopID();
    Note(name);
    s.rowOpen = false;
}

// The list of the last finished pass. The reference stays valid, but its contents change with each
// pass, so copy what has to last longer.
const std::vector<Item>& Items() {
    return S().items;
}

void ScrollTo(std::string_view label) {
    // A new label replaces one still waiting, and an empty one cancels it, as `Note` ignores an
    // empty target.
    S().scrollTarget = label;
}

// Changes nothing that the pass keeps, so it can draw the same shapes again until the next pass.
void Draw(DrawList& list) {
    State& s = S();
    if (!s.drawn || !s.context)
        return;
    ImGui::SetCurrentContext(s.context);
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data)
        return;
    // The shapes are laid out from the top left.
    const Mat4 flip = glm::scale(glm::translate(Mat4(1), Vec3(0, Screen::Size().y, 0)), Vec3(1, -1, 1));
    // `flip` turns a y from the top into one from the bottom: on a screen 1000 high, 100 becomes
    // 900. It goes with the clip as well as the shapes, since both are in ImGui's coordinates.
    std::vector<Vertex> vertices;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList& shapes = *data->CmdLists[n];
        vertices.clear();
        for (const ImDrawVert& v : shapes.VtxBuffer) {
            const ImVec4 colour = ImGui::ColorConvertU32ToFloat4(v.col);
            vertices.push_back({{v.pos.x, v.pos.y}, {v.uv.x, v.uv.y}, {colour.x, colour.y, colour.z, colour.w}});
        }
        for (const ImDrawCmd& command : shapes.CmdBuffer) {
            // A command with a callback carries no triangles to draw.
            if (command.UserCallback || command.ElemCount == 0)
                continue;
            const auto index = reinterpret_cast<std::uintptr_t>(command.GetTexID());
            // An id outside the list is drawn with an empty texture instead of reading past the
            // end.
            const Texture texture = index >= 1 && index <= s.textures.size() ? s.textures[index - 1] : Texture();
            list.PushClip(
                Rect::FromCorners({command.ClipRect.x, command.ClipRect.y}, {command.ClipRect.z, command.ClipRect.w}),
                flip);
            // A command's indices count from its own first vertex, so the vertices are cut to
            // start there.
            list.AddTriangles(texture, std::span(vertices).subspan(command.VtxOffset),
                              std::span(shapes.IdxBuffer.Data + command.IdxOffset, command.ElemCount), flip);
            list.PopClip();
        }
    }
}

} // namespace zorbel::ImmediateGui

#else

namespace zorbel::ImmediateGui {

Event<> pass;

// Lets callers find out that the functions below do nothing: buttons are never clicked, and text
// and scroll positions stay as they were.
bool IsAvailable() {
    return false;
}
void SetStyle(const Style&) {}
void DrawSprite(const Rect&, const Sprite&) {}
bool Button(const Rect&, std::string_view) {
    return false;
}
void BeginWindow(const Rect&, std::string_view) {}
void EndWindow() {}
void BeginScroll(Vec2&) {}
void EndScroll() {}
void Space(float) {}
void Label(std::string_view) {}
bool LayoutButton(std::string_view, Vec2) {
    return false;
}
void TextField(std::string_view, std::string&, float) {}
const std::vector<Item>& Items() {
    // Static because a reference to it is returned.
    static const std::vector<Item> none;
    return none;
}
void ScrollTo(std::string_view) {}
void Draw(DrawList&) {}

} // namespace zorbel::ImmediateGui

#endif
