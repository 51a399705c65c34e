/*
 * Small components that adapt their object to the current language. Some subscribe to
 * TextStrings::LanguageChanged and follow each switch, while the image and font colour ones apply
 * their choice once, at start. The text margin instead follows changes of the label's own text.
 */
#include "localization/LanguageFollowers.h"

#include "localization/TextStrings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"

namespace zorbel {

COMPONENT(CurrentLanguage);
COMPONENT(EnglishOnly);
COMPONENT(NonEnglishOnly);
COMPONENT(ReadingOrder);
COMPONENT(ImageLocalization);
COMPONENT(UnicodeFontColorController);
COMPONENT(TextPositionControl);
COMPONENT(VerifyLocalization);

void CurrentLanguage::OnStart() {
    TextStrings::LanguageChanged.Add(this, &CurrentLanguage::Refresh);
    Refresh();
}

void CurrentLanguage::Refresh() {
    Set(TextStrings::Instance()->LanguageValue);
}

void LanguageVisibility::OnCreate() {
    TextStrings::LanguageChanged.Add(this, &LanguageVisibility::Refresh);
}

void LanguageVisibility::Refresh() {
    // Comparing the two flags covers both cases: an object not meant for English appears exactly
    // when the language isn't English.
    if (TextStrings::HasInstance())
        Owner().SetActive(TextStrings::Instance()->IsEnglish() == showsInEnglish);
}

void ReadingOrder::OnCreate() {
    TextStrings::LanguageChanged.Add(this, &ReadingOrder::Refresh);
}

void ReadingOrder::Refresh() {
    // Stops when the order already fits, which avoids a needless layout rebuild.
    const auto row = GetComponent<LinearLayout>();
    if (!row || row->reverse == TextStrings::IsRTL())
        return;
    row->reverse = TextStrings::IsRTL();
    row->MarkForRebuild();
}

void ImageLocalization::OnStart() {
    if (TextStrings::Instance()->IsEnglish())
        return;
    if (const auto renderer = GetComponent<SpriteRenderer>())
        renderer->sprite = nonEnglish;
    if (const auto image = GetComponent<Image>())
        image->sprite = nonEnglish;
}

void UnicodeFontColorController::OnStart() {
    const auto label = GetComponent<Label>();
    if (label && TextStrings::HasInstance())
        label->color = TextStrings::Instance()->IsUnicode() ? unicodeColor : normalColor;
}

void TextPositionControl::OnCreate() {
    // Must come first, since the margin and the subscription both need the label.
    Check();
    OnTextChanged();
    if (qelText)
        qelText->OnTextChanged.AddOnce(this, &TextPositionControl::OnTextChanged);
}

void TextPositionControl::Check() {
    if (!qelText)
        qelText = GetComponent<QelText>();
}

void TextPositionControl::OnTextChanged() {
    // Other languages get 0, which clears the margin left from Arabic.
    if (qelText)
        qelText->SetMargin(0, TextStrings::Instance()->LanguageCode == "AR" ? margin_top : 0, 0, 0);
}

} // namespace zorbel
