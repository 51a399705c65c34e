#pragma once

#include "foundation/ui/text/QelText.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// A label that names the current language, in that language.
class CurrentLanguage : public QelText {
public:
    void Refresh();

private:
    void OnStart() override;
};

/// Keeps its object active in some languages only. It listens from creation on, so a hidden object comes back.
class LanguageVisibility : public Component {
public:
    void Refresh();

protected:
    explicit LanguageVisibility(bool showsInEnglish) : showsInEnglish(showsInEnglish) {}

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    bool showsInEnglish;
};

/// Its object is active only in English.
class EnglishOnly : public LanguageVisibility {
public:
    EnglishOnly() : LanguageVisibility(true) {}
};

/// Its object is active in every language but English.
class NonEnglishOnly : public LanguageVisibility {
public:
    NonEnglishOnly() : LanguageVisibility(false) {}
};

/// Swaps its object's picture, once, if the language is not English at its first frame.
class ImageLocalization : public Component {
public:
    Sprite nonEnglish;
    FIELDS(nonEnglish)

private:
    void OnStart() override;
};

/// Colours its object's label, once, by whether the language is Arabic, Chinese, Japanese or Korean.
class UnicodeFontColorController : public Component {
public:
    Color normalColor{1, 1, 1, 1};
    Color unicodeColor{1, 1, 1, 1};
    FIELDS(normalColor, unicodeColor)

private:
    void OnStart() override;
};

/// Lifts a label's text while the language is Arabic, whose letters hang lower.
class TextPositionControl : public Component {
public:
    float margin_top = -28;
    /// By default the one on the same object.
    MaybeRef<QelText> qelText;
    FIELDS(margin_top, qelText)

    void Check();
    void OnTextChanged();

private:
    void OnCreate() override;
    void OnEnable() override { Check(); }
};

/// Lays its row of labels out from the right while the language reads from the right, so that a word and its number,
/// set as two labels side by side, stand in reading order.
class ReadingOrder : public Component {
public:
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
};

/// Marks an object whose translations deserve a look. It does nothing.
class VerifyLocalization : public Component {};

} // namespace zorbel
