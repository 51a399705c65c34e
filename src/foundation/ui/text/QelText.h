#pragma once

#include "platform/scene/Component.h"
#include "platform/text/Font.h"
#include "platform/ui/Alignment.h"

#include <string>
#include <string_view>

namespace zorbel {

class Label;
struct FontMaterial;

/// The game's way to the `Label` on its object. It adds the rules of other scripts: right-to-left order for Arabic and
/// the fallback font for Chinese, Japanese and Korean. Every operation works before the object was ever active, and
/// does nothing without a label.
class QelText : public Component {
public:
    /// Whether the label follows a right-to-left language.
    bool allowRTL = true;
    /// Right to left in every language.
    bool isForcedRTL = false;
    FIELDS(allowRTL, isForcedRTL)

    /// Raised by every `Set`, also when the text stays the same.
    Event<> OnTextChanged;

    void Set(const std::string& text);
    /// The text as it was set.
    std::string Get();
    ACTIONS(Set, SetColor)

    /// Takes effect at the next `Set`.
    void SetForcedRTL(bool forced) { isForcedRTL = forced; }
    bool GetRTL() const;
    void SetCJKFont();

    /// Empty when the object has none.
    Ref<Label> GetLabel();
    /// There is one kind of label, so these two agree.
    Font GetFont() { return GetFontPro(); }
    Font GetFontPro();
    /// A missing font changes nothing.
    void SetFont(Font font);
    void SetFont(Font font, Font fontPro) { SetFont(fontPro ? fontPro : font); }
    void SetFontMaterial(const FontMaterial& material);
    void SetMargin(float left, float top, float right, float bottom);
    void SetSpacing(float spacing);
    void SetColor(Color color);
    void SetFontSize(int size);
    void SetBestFit(bool bestFit);
    bool GetBestFit();
    /// The size that best fit would choose now. This lays the text out, so it is not for every frame.
    int GetBestFitFontSize();

protected:
    void OnCreate() override;

    Font origFontPro;

private:
    /// Whether there is a label, looking for it if need be.
    bool Check();

    Ref<Label> textPro;
};

} // namespace zorbel
