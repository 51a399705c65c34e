#include "accounts/social/SocialLoginSheet.h"

#include "foundation/ui/text/QelText.h"
#include "platform/core/Strings.h"
#include "platform/services/SocialLogin.h"
#include "platform/ui/TextField.h"

namespace zorbel {

COMPONENT(SocialLoginSheet);

void SocialLoginSheet::OnCreate() {
    sheet->SetActive(false);
    SocialLogin::Get().SetSheetPresenter([self = Ref<SocialLoginSheet>(this)](const auto& shown) {
        if (!self)
            return;
        if (shown) {
            self->offered = shown->testNames;
            for (std::size_t i = 0; i < self->nameButtons.size(); ++i) {
                const bool used = i < self->offered.size();
                self->nameButtons[i]->SetActive(used);
                if (used && i < self->nameLabels.size())
                    self->nameLabels[i]->Set(self->offered[i]);
            }
            self->nameField->SetText(self->offered.empty() ? "" : self->offered.front());
        }
        self->sheet->SetActive(shown.has_value());
    });
}

void SocialLoginSheet::OnDestroy() {
    SocialLogin::Get().SetSheetPresenter({});
}

void SocialLoginSheet::Pick(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < offered.size())
        nameField->SetText(offered[static_cast<std::size_t>(index)]);
}

void SocialLoginSheet::LogIn() {
    const std::string name = Strings::Trim(nameField->Text());
    if (!name.empty())
        SocialLogin::Get().AnswerSheet(name);
}

void SocialLoginSheet::Cancel() {
    SocialLogin::Get().AnswerSheet(std::nullopt);
}

} // namespace zorbel
