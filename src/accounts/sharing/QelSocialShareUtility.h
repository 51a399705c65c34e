#pragma once

#include "platform/render/Texture.h"

#include <string>
#include <vector>

namespace zorbel {

/// The share intents and the mail of the phone's share plug-in. Each call goes to the plug-in by its method's name,
/// with texts only; a picture is a PNG in Base64. A call is skipped while there is no plug-in.
class QelSocialSharingAndroid {
public:
    static constexpr const char* PLUGIN_CLASS = "com.qel.socialshare.SocialShareManager";

    static void StartShareIntent(const std::string& caption, const std::string& message, const std::string& subject,
                                 const std::string& filter);
    static void StartShareIntentMedia(const std::string& caption, const std::string& message,
                                      const std::string& subject, const std::string& image, const std::string& filter);
    static void SendMail(const std::string& caption, const std::string& message, const std::string& subject,
                         const std::string& recipients);
    static void SendMailWithImage(const std::string& caption, const std::string& message, const std::string& subject,
                                  const std::string& recipients, const std::string& image);
    static void SendTextMessage(const std::string& message, const std::string& recipient);
    static void PostInstagramImage(const std::string& status, const std::string& image);

private:
    static void Call(const std::string& method, const std::vector<std::string>& arguments);
};

/// The sharing client of the platforms other than Android: a share sheet, and a dialog for each target.
class QelShareUtility {
public:
    static void ShareMedia(const std::string& caption, const std::string& message, const Texture& texture = {});
    static void SendMail(const std::string& subject, const std::string& body, const std::string& recipient,
                         const Texture& texture = {});
    static void ShareToTwitter(const std::string& text, const std::string& link, const Texture& texture = {});
    static void ShareToFacebook(const std::string& text, const Texture& texture = {});
    static void ShareToInstagram(const std::string& text, const Texture& texture = {});
    static void ShareToWhatsapp(const std::string& text, const Texture& texture = {});
};

/// Shares the game's texts and pictures: through the Android plug-in on Android, else through the sharing client. Only
/// `ShareMedia` (the photo) and `SendMail` (the contact button) have callers; the other targets are offered.
class QelSocialShareUtility {
public:
    static constexpr const char* TWITTER = "twi";
    static constexpr const char* INSTAGRAM = "com.instagram.android";
    static constexpr const char* FACEBOOK = "facebook.katana";
    static constexpr const char* WHATSAPP = "whatsapp";
    static constexpr const char* SHARE_CAPTION = "Share";

    static bool IsAndroidPlatform();
    static void ShareMedia(const std::string& caption, const std::string& message, const Texture& texture = {});
    static void SendMail(const std::string& subject, const std::string& body, const std::string& recipients,
                         const Texture& texture = {});
    static void TwitterShare(const std::string& status, const Texture& texture = {});
    static void FacebookShare(const std::string& message, const Texture& texture = {});
    static void InstagramShare(const std::string& status, const Texture& texture = {});
    static void WhatsappShare(const std::string& message, const Texture& texture = {});

    /// A PNG of the texture, in Base64.
    static std::string Encode(const Texture& texture);
};

} // namespace zorbel
