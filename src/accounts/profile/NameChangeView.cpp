/*
 * Checks a typed name against the rule and stores it in the user settings. Confirming and OnClose
 * share StoreTypedName, so neither can store a name that breaks the rule. A random name only fills
 * the field and passes the same check when it is confirmed.
 */
#include "accounts/profile/NameChangeView.h"

#include "accounts/RandomNameUtil.h"
#include "foundation/QelSetting.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/core/Strings.h"
#include "platform/ui/TextField.h"

namespace zorbel {

COMPONENT(NameChangeView);

std::optional<std::string> NameRuleBreak(const std::string& name, const std::vector<std::string>& blockedWords) {
    const std::string prohibited = TextStrings::Get(TextId::ID_TOURNEY_ERROR_PROFANE);
    // An empty name gets the same message as one with a space.
    if (name.empty() || name.find(' ') != std::string::npos)
        return prohibited;
    if (static_cast<int>(Strings::Length(name)) > NameChangeView::MAX_LENGTH)
        return TextStrings::Get(TextId::ID_TOURNEY_ERROR_LENGTH);
    const std::string lower = Strings::ToLower(name);
    // A blocked word counts anywhere inside the name: "bad" refuses "xBADx". Empty entries are
    // skipped, because an empty string is found in every name and would refuse them all.
    for (const std::string& word : blockedWords)
        if (!word.empty() && lower.find(Strings::ToLower(word)) != std::string::npos)
            return prohibited + " \"" + word + "\"";
    return std::nullopt;
}

void NameChangeView::OnCreate() {
    ErrorText->Owner().SetActive(false);
    ErrorText->Set("invalid name");
    // When the list cannot be loaded, "[]" stands in for it and no word is blocked.
    BlockedWords =
        QelJsonConvert::Deserialize<std::vector<std::string>>(Resources::LoadText(PROFANE_RESOURCE).value_or("[]"));
    InputField->SetText(QelSetting::Instance()->userSetting.AvtaarName);
}

void NameChangeView::Show() {
    InputField->SetText(QelSetting::Instance()->userSetting.GetAvtaarName());
    PopupContent->Show();
}

bool NameChangeView::IsValidName(const std::string& name) {
    const auto broken = NameRuleBreak(name, BlockedWords);
    if (broken)
        ErrorText->Set(*broken);
    return !broken;
}

bool NameChangeView::StoreTypedName() {
    const std::string name = InputField->Text();
    if (!IsValidName(name)) {
        // IsValidName only writes the reason; the label becomes visible here.
        ErrorText->Owner().SetActive(true);
        return false;
    }
    QelSetting::Instance()->userSetting.SetAvtaarName(name);
    return true;
}

void NameChangeView::OnConfirmClick() {
    if (StoreTypedName())
        PopupContent->CloseDestroy();
}

// A name that breaks the rule is not stored, and the previous one stays.
void NameChangeView::OnClose() {
    StoreTypedName();
}

void NameChangeView::OnRefreshNameClick() {
    InputField->SetText(RandomNameUtil::GetRandomName());
    ErrorText->Owner().SetActive(false);
}

void NameChangeView::Hide() {
    PopupContent->CloseDestroy();
}

} // namespace zorbel
