/*
 * Checks the support mail that the contact button composes, by reading back the last address the
 * desktop was asked to open. The escaped text is decoded first, so the header, the rules of dashes
 * and the build data can be compared as plain text.
 */
#include "platform/services/Desktop.h"
#include "platform/storage/SettingsFile.h"
#include "settings/ContactUsButton.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

// Turns each percent sign and its two hex digits into one character: in "a%20b" the digits 20 are
// 32, a space, and the result is "a b". A percent sign with fewer than two characters after it is
// kept as it is.
std::string Unescaped(const std::string& text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (text[at] == '%' && at + 2 < text.size()) {
            plain += static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16));
            // Skips the two digits. The loop's own step then passes the percent sign.
            at += 2;
        } else {
            plain += text[at];
        }
    return plain;
}

TEST(ContactUs, TheHeaderNamesTheSpendTheStoreAndTheLanguage) {
    // A spend of 0 leaves the brackets empty instead of showing a zero.
    EXPECT_EQ(ContactUsButton::Header(0, "Android", "English"), "[] Android : English");
    EXPECT_EQ(ContactUsButton::Header(12, "Amazon", "French"), "[12] Amazon : French");
}

TEST(ContactUs, TheMailCarriesTheBuildInItsBodyAndGoesToTheSupportTeam) {
    SpawnComponent<ContactUsButton>()->OnClick();
    const std::string mail = Unescaped(Desktop::Get().OpenedAddresses().back());
    EXPECT_TRUE(mail.starts_with("mailto:support@zorbel.example?subject=Zorbel Feedback &body=")) << mail;
    // Six is the length of "&body=", so the body starts right after it.
    const std::string body = mail.substr(mail.find("&body=") + 6);
    EXPECT_TRUE(body.starts_with(std::string(25, '\n') + std::string(126, '-') + "[] Android : English" +
                                 std::string(42, '-') + "\n{\n"))
        << body;
    EXPECT_NE(body.find(R"("tier": 0,)"), std::string::npos) << body;
    EXPECT_NE(body.find(" - 70000\","), std::string::npos) << body;
    EXPECT_NE(body.find(R"("buildVersion": "7.0.0")"), std::string::npos) << body;
    EXPECT_TRUE(body.ends_with("}\n" + std::string(84, '-') + "\n\n")) << body;

    // The tester window's mail goes where it is told, or else to the support team, whose address is a setting.
    ContactUsButton tester;
    tester.SendMailForTester("qa@zorbel.example");
    EXPECT_TRUE(Desktop::Get().OpenedAddresses().back().starts_with("mailto:qa@zorbel.example?"));
    SettingsFile::Set("supportMail", "help@zorbel.example");
    // The setting was changed after the tester was made and still applies, so the support address
    // must be read when the mail is sent.
    tester.SendMailForTester(std::nullopt);
    EXPECT_TRUE(Desktop::Get().OpenedAddresses().back().starts_with("mailto:help@zorbel.example?"));
}

} // namespace
} // namespace zorbel::test
