#pragma once

#include "platform/core/Enum.h"
#include "platform/services/Service.h"

#include <functional>
#include <optional>
#include <string>

namespace zorbel {

/// Whether the player lets the game request adverts. The local one asks with the system's own alert when the form is
/// required, and keeps the answer in the data folder.
class Consent : public Service {
public:
    /// `Allow`: no form, adverts may be requested. `Form`: the form asks, once. `Refuse`: adverts may not be requested.
    /// `Fail`: the update fails.
    MEMBER_ENUM(Mode, Allow, Form, Refuse, Fail);

    static Consent& Get();

    /// `done` has an error text, or none.
    virtual void RequestInfoUpdate(bool underAgeOfConsent,
                                   std::function<void(std::optional<std::string> error)> done) = 0;
    /// Shows the form if it is required and has not been answered; `done` once it is dismissed, or at once.
    virtual void LoadAndShowFormIfRequired(std::function<void(std::optional<std::string> formError)> done) = 0;
    virtual bool CanRequestAds() const = 0;

    virtual Mode GetMode() const = 0;
    /// Also forgets the form's answer.
    virtual void SetMode(Mode mode) = 0;
};

} // namespace zorbel
