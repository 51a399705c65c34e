/*
 * Builds one button for each flag, slides the chooser in, and on a choice stores the country
 * before returning to the tourney. Every button holds a callback to the chooser's Close.
 */
#include "accounts/profile/FlagChangeView.h"

#include "foundation/QelSetting.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "village/tourney/NewTourneyPopup.h"

namespace zorbel {

COMPONENT(FlagChangeView);
COMPONENT(FlagChangeButton);

void FlagChangeView::Show(MaybeRef<NewTourneyPopup> popup) {
    tourneyPopup = popup;
    // Scrolling stays off until the opening tween ends, and any leftover movement is then stopped.
    scrollRect->SetEnabled(false);
    // Must run before the tween, since it is what looks up the tweener.
    Intiialize();
    tweener->Show([self = Ref<FlagChangeView>(this)] {
        if (!self)
            return;
        self->scrollRect->SetEnabled(true);
        self->scrollRect->StopMovement();
    });
}

void FlagChangeView::Intiialize() {
    tweener = GetComponent<PlaneTweener>();
    AddButton(PLACEHOLDER);
    for (const auto& [three, two] : GlobalData::ISO_MAP)
        if (two.size() == 2 && QelExtensions::IsFlagPresent(two))
            AddButton(two);
    // The template is hidden only after it has been copied; AddButton switches each copy on
    // itself.
    buttonTemplate->Owner().SetActive(false);
}

void FlagChangeView::AddButton(const std::string& code) {
    const auto button = Instantiate(buttonTemplate, parent);
    button->Set(code, [self = Ref<FlagChangeView>(this)] {
        if (self)
            self->Close();
    });
    button->Owner().SetActive(true);
}

void FlagChangeView::Close() {
    if (tourneyPopup)
        tourneyPopup->Show();
    tweener->CloseDestroy();
}

void FlagChangeButton::Set(const std::string& code, Action onClose) {
    FlagId = code;
    OnClose = std::move(onClose);
    icon->sprite = QelExtensions::GetFlag(code);
}

void FlagChangeButton::OnClick() {
    QelButtonInteractable::OnClick();
    // Stored before OnClose, because closing shows the tourney again and it should find the new
    // flag.
    QelSetting::Instance()->userSetting.SetAvtaarCountry(FlagId);
    if (OnClose)
        OnClose();
}

} // namespace zorbel
