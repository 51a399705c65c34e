/*
 * Edits one line of text, with at most one field holding the typing focus, kept in `focusedField`.
 * A click or a call of Focus takes the focus from the previous holder. While a field holds it,
 * OnFrame turns typed characters and Backspace into calls of SetText, which filters the value,
 * refreshes the label and raises the event. EndEdit gives up the focus and reports the text, while
 * OnDisable gives it up without an event.
 */
#include "platform/ui/TextField.h"

#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/ui/UiEvents.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace zorbel {

COMPONENT(TextField);

namespace {

constexpr double BLINK_SECONDS = 1;
constexpr double BLINK_LIT_SHARE = 0.6;

Ref<TextField> focusedField;

bool Allows(TextContent content, UChar32 character, bool isFirst) {
    // U8_NEXT yields a negative value for ill-formed UTF-8, so broken bytes are dropped here along
    // with tabs and line breaks.
    if (character < 0 || u_iscntrl(character))
        return false;
    if (content == TextContent::Integer)
        return (character >= '0' && character <= '9') || (isFirst && character == '-');
    return content == TextContent::Any || u_isalnum(character);
}

std::string Filtered(std::string_view typed, TextContent content, int limit) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(typed.data());
    const int length = static_cast<int>(typed.size());
    std::string kept;
    for (int at = 0, count = 0; at < length && (limit <= 0 || count < limit);) {
        const int start = at;
        UChar32 character = 0;
        U8_NEXT(bytes, at, length, character);
        // The first character means the first one kept: for Integer, "a-5-3" becomes "-53".
        if (Allows(content, character, count == 0)) {
            kept += typed.substr(start, at - start);
            ++count;
        }
    }
    return kept;
}

std::string_view WithoutLastCharacter(std::string_view text) {
    // Removes a whole UTF-8 character: for "é" (C3 A9) the loop drops A9 and the last line drops
    // C3.
    while (!text.empty() && U8_IS_TRAIL(text.back()))
        text.remove_suffix(1);
    return text.substr(0, text.empty() ? 0 : text.size() - 1);
}

} // namespace

TextField::TextField() {
    transition = Transition::None;
}

void TextField::SetText(std::string_view value) {
    std::string kept = Filtered(value, content, characterLimit);
    if (kept == text)
        return;
    text = std::move(kept);
    ShowText();
    onValueChanged.Raise(text);
}

TextField* TextField::Focused() {
    return focusedField.Get();
}

void TextField::Focus() {
    if (IsFocused() || !Responds())
        return;
    // The old field must finish first, because its EndEdit clears `focusedField`.
    if (focusedField)
        focusedField->EndEdit();
    focusedField = this;
    ShowText();
}

void TextField::EndEdit() {
    if (!IsFocused())
        return;
    // Cleared before ShowText and the event, so that the placeholder can return and handlers
    // already see the field as not focused.
    focusedField = nullptr;
    ShowText();
    onEndEdit.Raise(text);
}

void TextField::OnPointerClick(const PointerEvent&) {
    Focus();
}

void TextField::DrawCaret(DrawList& list, const Mat4& labelMatrix, Color tint) const {
    if (std::fmod(Time::Unscaled(), BLINK_SECONDS) < BLINK_SECONDS * BLINK_LIT_SHARE)
        list.AddStretched({}, label->CaretRect(), labelMatrix, tint);
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void TextField::OnFrame() {
    if (!IsFocused())
        return;
    if (Input::KeyDown(Key::Backspace))
        SetText(WithoutLastCharacter(text));
    // The joined text is filtered from its start, so the limit cuts the new end: with a limit of
    // 5, "abcd" plus "xyz" gives "abcdx".
    if (!Input::TypedText().empty())
        SetText(text + Input::TypedText());

    const auto pressedElsewhere = [this] {
        const SceneObject* top = UiEvents::TopObjectAt(Input::PointerPosition());
        return !top || !top->IsInside(Owner());
    };
    if (Input::KeyDown(Key::Enter) || !Responds() || (Input::PointerDown() && pressedElsewhere()))
        EndEdit();
}

void TextField::OnDisable() {
    if (IsFocused())
        focusedField = nullptr;
    Selectable::OnDisable();
}

void TextField::ShowText() {
    if (label) {
        label->text = text;
        label->richText = false;
        label->wrap = false;
    }
    if (placeholder)
        placeholder->SetEnabled(text.empty() && !IsFocused());
}

} // namespace zorbel
