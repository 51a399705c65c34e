/*
 * Composes the feedback mail and hands it to the device's mail sharing. Both entry points use the
 * same subject and Body, and differ in the recipient. Body joins empty lines, a header between
 * hyphens and a JSON block, reading spend, platform, language and version afresh for each mail.
 */
#include "settings/ContactUsButton.h"

#include "accounts/sharing/QelSocialShareUtility.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/storage/QelJsonConvert.h"
#include "platform/core/Format.h"
#include "platform/device/AppInfo.h"
#include "platform/device/Device.h"
#include "platform/services/HitClient.h"
#include "platform/storage/SettingsFile.h"
#include "services/analytics/LocalAnalytics.h"

namespace zorbel {

COMPONENT(ContactUsButton);

namespace {

constexpr int LEADING_LINE_BREAKS = 25;

std::string Hyphens(int count) {
    return std::string(static_cast<std::size_t>(count), '-');
}

std::int64_t DollarsSpent() {
    // The analytics instance is used unchecked, so it must exist before a mail is composed.
    return LocalAnalytics::Instance()->GetDollarsInAppPurchase();
}

std::string StoreOrPlatform() {
    // The Underground runtime is tested first, so its more specific name wins if both Amazon
    // checks hold.
    if (QelLibSetting::IsAmazonUndergroundRuntime())
        return "AmazonUnderground";
    if (QelLibSetting::IsAmazonRuntime())
        return "Amazon";
    return Device::PlatformName();
}

} // namespace

void ContactUsButton::OnClick() {
    QelButtonInteractable::OnClick();
    QelSocialShareUtility::SendMail(SUBJECT, Body(), SupportAddress());
}

void ContactUsButton::SendMailForTester(const std::optional<std::string>& recipient) {
    QelSocialShareUtility::SendMail(SUBJECT, Body(), recipient.value_or(SupportAddress()));
}

std::string ContactUsButton::SupportAddress() {
    return SettingsFile::Get(SUPPORT_MAIL_SETTING, DEFAULT_SUPPORT_MAIL);
}

ContactUsButton::MyDeviceData ContactUsButton::DeviceData() {
    // The analytics client sends no version of its own until one is configured; then the game's is the one it means.
    const std::string& gaVersion = HitClient::Get().settings.appVersion;
    // All four fields are filled, so a spend of 0 is still set as tier, although the header leaves
    // it out.
    return {.tier = DollarsSpent(),
            .buildTime = AppInfo::BuildTime() + " - " + std::to_string(AppInfo::BUILD_VERSION),
            .buildVersion = AppInfo::VERSION,
            .gaVersion = gaVersion.empty() ? std::string(AppInfo::VERSION) : gaVersion};
}

std::string ContactUsButton::Header(std::int64_t dollars, const std::string& platform, const std::string& language) {
    // The game never runs as a phone's test-flight beta, so that mark stays empty.
    const std::string beta;
    // A spend of 12 on Amazon in English gives "[12] Amazon : English"; a spend of 0 gives "[]
    // Amazon : English".
    return Format("[{0}{1}] {2} : {3}", beta, dollars > 0 ? std::to_string(dollars) : std::string(), platform,
                  language);
}

std::string ContactUsButton::Body() {
    // Parentheses matter here: with braces the string would hold two characters instead of 25 line
    // breaks.
    std::string body(LEADING_LINE_BREAKS, '\n');
    // The header stands on one line, with 126 hyphens before it and 42 after.
    body += Hyphens(84) + Hyphens(42) + Header(DollarsSpent(), StoreOrPlatform(), Device::SystemLanguage()) +
            Hyphens(42) + NL;
    body += QelJsonConvert::SerializeObjectIgnoreNull(DeviceData(), QelJsonConvert::Formatting::Indented) + NL;
    body += Hyphens(84) + NL + NL;
    return body;
}

} // namespace zorbel
