/*
 * Gates the advert objects behind the consent flow: an information update, then a form if one is
 * required, then activation. Either step that fails activates them too.
 */
#include "services/ads/ConsentManagementSystem.h"

#include "foundation/QelLog.h"
#include "platform/services/AppOpenAds.h"
#include "platform/services/Consent.h"

namespace zorbel {

COMPONENT(ConsentManagementSystem);

void ConsentManagementSystem::OnStart() {
    // Set before the request, so it is in force before any advert object is switched on.
    AppOpenAds::Get().SetEventsOnMainThread(true);
    Consent::Get().RequestInfoUpdate(false, [self = Ref(this)](std::optional<std::string> error) {
        if (self)
            self->OnConsentInfoUpdated(error);
    });
}

void ConsentManagementSystem::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        initilize();
        QelLog::Error("Consent could not be updated: {}", *error);
        return;
    }
    // A form that ends without error while adverts may still not be requested activates nothing.
    Consent::Get().LoadAndShowFormIfRequired([self = Ref(this)](std::optional<std::string> formError) {
        if (!self)
            return;
        if (formError) {
            self->initilize();
            QelLog::Error("The consent form failed: {}", *formError);
        } else if (Consent::Get().CanRequestAds()) {
            self->initilize();
        }
    });
}

void ConsentManagementSystem::initilize() {
    // Empty entries in the list are skipped.
    for (const Ref<SceneObject>& object : gameObjects)
        if (object)
            object->SetActive(true);
}

} // namespace zorbel
