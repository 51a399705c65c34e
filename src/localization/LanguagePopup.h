#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"

#include <string>

namespace zorbel {

class LanguageUIContent;

/// The host of the language list, which it makes on first use and then keeps.
class LanguagePopup : public QelSingletonSafe<LanguagePopup> {
public:
    std::string resourceName = "LanguageUIContent";
    FIELDS(resourceName)

    void Show();
    void Close();
    ACTIONS(Show, Close)

private:
    Ref<LanguageUIContent> content;
};

/// The button that opens the language list.
class LanguageUIButton : public QelButtonInteractable {
public:
    void OnClick() override;
};

} // namespace zorbel
