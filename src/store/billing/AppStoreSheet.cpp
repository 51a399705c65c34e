/*
 * Shows and hides the purchase sheet as the store's callback says, and sends the buttons back as
 * answers: no failure for buying, `UserCancelled` for cancelling. The buttons do not hide the
 * sheet themselves.
 */
#include "store/billing/AppStoreSheet.h"

#include "foundation/ui/text/QelText.h"
#include "platform/services/AppStore.h"

namespace zorbel {

COMPONENT(AppStoreSheet);

void AppStoreSheet::OnCreate() {
    sheet->SetActive(false);
    AppStore::Get().SetSheetPresenter([self = Ref<AppStoreSheet>(this)](const std::optional<AppStore::Sheet>& shown) {
        // The store holds this callback, which may outlive the component.
        if (!self)
            return;
        if (shown) {
            self->title->Set(shown->title);
            self->price->Set(shown->priceText);
        }
        // An empty value means that the store has stopped asking.
        self->sheet->SetActive(shown.has_value());
    });
}

void AppStoreSheet::OnDestroy() {
    AppStore::Get().SetSheetPresenter({});
}

void AppStoreSheet::Buy() {
    AppStore::Get().AnswerSheet(AppStore::PurchaseFailure::None);
}

void AppStoreSheet::Cancel() {
    AppStore::Get().AnswerSheet(AppStore::PurchaseFailure::UserCancelled);
}

} // namespace zorbel
