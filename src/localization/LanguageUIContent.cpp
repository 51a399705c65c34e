/*
 * Fills the language panel from LANGUAGES on first use and flies it in and out. Both Show and
 * Close call Intiialize before they touch the tweener, because that step finds it; after the first
 * time it returns at once. Each entry carries a callback to Close, so an entry can dismiss the
 * panel.
 */
#include "localization/LanguageUIContent.h"

#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/LanguageButton.h"
#include "localization/Languages.h"
#include "localization/TextStrings.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace zorbel {
namespace {

/// A device set to Hindi starts in it, but the list does not offer it.
constexpr std::string_view UNLISTED_LANGUAGE = "HI";

} // namespace

COMPONENT(LanguageUIContent);

void LanguageUIContent::Show() {
    // The list would drift while the panel flies in.
    scrollRect->SetEnabled(false);
    Intiialize();
    tweener->Show([list = scrollRect] {
        list->SetEnabled(true);
        list->StopMovement();
    });
}

void LanguageUIContent::Close() {
    Intiialize();
    tweener->Close([this] { Owner().SetActive(false); });
}

void LanguageUIContent::Intiialize() {
    if (isInited)
        return;
    tweener = GetComponent<PlaneTweener>();
    for (const Language& language : LANGUAGES) {
        if (language.code != UNLISTED_LANGUAGE)
            AddEntry(language);
    }
    // The model is hidden only after it has been copied; the 22 copies, one for each of the 23
    // languages except HI, are activated one by one in AddEntry.
    buttonPrefab->Owner().SetActive(false);
    isInited = true;
}

void LanguageUIContent::AddEntry(const Language& language) {
    const bool rightToLeft = std::ranges::count(TextStrings::RTLLanguages, language.code) > 0;
    const Ref<LanguageButton> entry = Instantiate(buttonPrefab, parent);
    entry->Set(std::string(language.nativeName), std::string(language.code), rightToLeft, [this] { Close(); });
    entry->Owner().SetActive(true);
}

} // namespace zorbel
