#pragma once

#include "platform/scene/ActionList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <string_view>

namespace zorbel {

class DrawList;

ENUM(TextContent, Any, Integer, Alphanumeric);

/// One line of text that the player types after tapping it. Enter or a tap elsewhere ends the editing.
class TextField : public Selectable, public PointerClickHandler {
public:
    /// Shows the text, tags and all.
    Ref<Label> label;
    /// Shown while the text is empty and nobody is typing.
    MaybeRef<Graphic> placeholder;
    /// In characters; 0 means no limit.
    int characterLimit = 0;
    TextContent content = TextContent::Any;
    ActionList<std::string> onValueChanged;
    ActionList<std::string> onEndEdit;
    FIELDS(text, label, placeholder, characterLimit, content, onValueChanged, onEndEdit)
    ACTIONS(Focus, EndEdit)

    TextField();

    const std::string& Text() const { return text; }
    /// Drops what the limit and `content` do not allow, and raises `onValueChanged` when the text changes.
    void SetText(std::string_view value);

    /// The field that takes the typing, or null.
    static TextField* Focused();
    bool IsFocused() const { return Focused() == this; }
    void Focus();
    void EndEdit();

    void OnPointerClick(const PointerEvent& event) override;
    /// Called by the canvas after it has drawn `label`.
    void DrawCaret(DrawList& list, const Mat4& labelMatrix, Color tint) const;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void ShowText();

    std::string text;
};

} // namespace zorbel
