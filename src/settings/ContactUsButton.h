#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/core/Fields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zorbel {

/// The settings button that writes to the support team: it opens the device's mail with a feedback mail whose body
/// carries a header line and the build's and the player's spend data, for the team to read.
class ContactUsButton : public QelButtonInteractable {
public:
    static constexpr const char* NL = "\n";
    static constexpr const char* SUBJECT = "Zorbel Feedback ";
    /// The name in settings.json of the support team's address, and the address without it.
    static constexpr const char* SUPPORT_MAIL_SETTING = "supportMail";
    static constexpr const char* DEFAULT_SUPPORT_MAIL = "support@zorbel.example";

    /// The data block of the mail.
    struct MyDeviceData {
        std::optional<std::int64_t> tier;
        std::optional<std::string> buildTime, buildVersion, gaVersion;
        FIELDS(tier, buildTime, buildVersion, gaVersion)
    };

    void OnClick() override;
    /// The same mail to the given address, or to the support team's when there is none.
    void SendMailForTester(const std::optional<std::string>& recipient);

    static std::string SupportAddress();
    static MyDeviceData DeviceData();
    /// "[{beta}{dollars}] {store or platform} : {language}".
    static std::string Header(std::int64_t dollars, const std::string& platform, const std::string& language);
    static std::string Body();
};

} // namespace zorbel
