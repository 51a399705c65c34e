/*
 * Registers a presenter that the network calls with the sheet to show, or with nothing to hide it.
 * The buttons send the player's answer back to the network and do not close the sheet themselves;
 * it closes when the presenter is called with nothing.
 */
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
            const bool post = !shown->post.empty();
            self->loginPart->SetActive(!post);
            self->postPart->SetActive(post);
            if (post)
                self->postText->Set(shown->post);
            else
                self->ShowLogin(shown->testNames);
        }
        // Comes last, so the right part is filled in before the sheet appears.
        self->sheet->SetActive(shown.has_value());
    });
}

void SocialLoginSheet::ShowLogin(const std::vector<std::string>& names) {
    offered = names;
    // With 4 buttons and 2 names, buttons 0 and 1 are shown and the other two hidden.
    for (std::size_t i = 0; i < nameButtons.size(); ++i) {
        const bool used = i < offered.size();
        nameButtons[i]->SetActive(used);
        if (used && i < nameLabels.size())
            nameLabels[i]->Set(offered[i]);
    }
    nameField->SetText(offered.empty() ? "" : offered.front());
}

void SocialLoginSheet::OnDestroy() {
    // Takes the presenter away along with the component it draws on.
    SocialLogin::Get().SetSheetPresenter({});
}

void SocialLoginSheet::Pick(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < offered.size())
        nameField->SetText(offered[static_cast<std::size_t>(index)]);
}

void SocialLoginSheet::LogIn() {
    const std::string name = Strings::Trim(nameField->Text());
    // A name of blanks only is ignored and the sheet keeps waiting.
    if (!name.empty())
        SocialLogin::Get().AnswerSheet(name);
}

void SocialLoginSheet::Post() {
    SocialLogin::Get().AnswerSheet("post");
}

void SocialLoginSheet::Cancel() {
    SocialLogin::Get().AnswerSheet(std::nullopt);
}

} // namespace zorbel
