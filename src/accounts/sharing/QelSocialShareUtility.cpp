/*
 * Sends a text, with or without a picture, to a share target or to the mail program.
 * QelSocialShareUtility picks the route on each call: off Android the texture goes straight to
 * QelShareUtility; on Android it is encoded as text and passes through
 * QelSocialSharingAndroid::Call to SharePlugin, which chooses the action by method name and reads
 * its arguments by position. Both routes end at Desktop. A change to the argument order in a
 * wrapper therefore needs the same change in SharePlugin::Call.
 */
#include "accounts/sharing/QelSocialShareUtility.h"

#include "foundation/QelLog.h"
#include "platform/core/Base64.h"
#include "platform/device/Device.h"
#include "platform/services/Desktop.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

#include <optional>

namespace zorbel {
namespace {

constexpr const char* SHARED_PICTURE = "SharingImage";
constexpr const char* SHARED_PICTURE_FILE = "SharingImage.png";

/// The phone's share plug-in. Here the desktop stands in for the share sheet: a shared text goes onto the clipboard, a
/// shared picture into the pictures folder, and a mail to the desktop's mail program.
class SharePlugin {
public:
    // The names and positions must match what the QelSocialSharingAndroid wrappers send; a name
    // not listed here does nothing and reports nothing.
    void Call(const std::string& method, const std::vector<std::string>& arguments) {
        // A missing argument reads as an empty text instead of running past the end of the list.
        const auto at = [&](std::size_t i) { return i < arguments.size() ? arguments[i] : std::string(); };
        if (method == "StartShareIntent") {
            // Only the message, at 1, is used; caption, subject and filter are not read.
            Share(at(1), std::nullopt);
        } else if (method == "StartShareIntentMedia") {
            // PostInstagramImage puts its text in the caption and leaves the message empty, so the
            // caption steps in: "Hi", "", "", image, filter copies "Hi". The picture is at 3.
            Share(at(1).empty() ? at(0) : at(1), at(3));
        } else if (method == "SendMail") {
            // The wrapper sends caption, message, subject, recipients, while the desktop takes
            // recipients, subject, body; hence 3, 2, 1.
            Desktop::Get().SendMail(at(3), at(2), at(1));
        } else if (method == "SendMailWithImage") {
            // The desktop's mail call has no place for a picture, so it is saved separately.
            SavePicture(at(4));
            Desktop::Get().SendMail(at(3), at(2), at(1));
        } else if (method == "SendTextMessage") {
            // The message is at 0 and the recipient at 1, the reverse of their order in the
            // address. Both are escaped, because a raw & or # in the message would cut the body
            // short.
            Desktop::Get().Open("sms:" + EscapeForAddress(at(1)) + "?body=" + EscapeForAddress(at(0)));
        }
    }

private:
    static void Share(const std::string& text, const std::optional<std::string>& image) {
        Desktop::Get().SetClipboardText(text);
        if (image)
            SavePicture(*image);
    }

    static void SavePicture(const std::string& image) {
        // If the text is not Base64 or the bytes are no picture, nothing is saved and the rest of
        // the share goes on.
        const auto bytes = Base64::Decode(image);
        if (const auto picture = bytes ? Bitmap::Decode(*bytes) : std::nullopt)
            Desktop::Get().SavePicture(SHARED_PICTURE, *picture);
    }
};

/// The plug-in's class handle: made on first use and then kept.
SharePlugin* pluginClass = nullptr;

SharePlugin* PluginClass() {
    static SharePlugin plugin;
    if (!pluginClass)
        pluginClass = &plugin;
    return pluginClass;
}

} // namespace

void QelSocialSharingAndroid::Call(const std::string& method, const std::vector<std::string>& arguments) {
    if (SharePlugin* plugin = PluginClass())
        plugin->Call(method, arguments);
}

void QelSocialSharingAndroid::StartShareIntent(const std::string& caption, const std::string& message,
                                               const std::string& subject, const std::string& filter) {
    Call("StartShareIntent", {caption, message, subject, filter});
}

void QelSocialSharingAndroid::StartShareIntentMedia(const std::string& caption, const std::string& message,
                                                    const std::string& subject, const std::string& image,
                                                    const std::string& filter) {
    Call("StartShareIntentMedia", {caption, message, subject, image, filter});
}

void QelSocialSharingAndroid::SendMail(const std::string& caption, const std::string& message,
                                       const std::string& subject, const std::string& recipients) {
    Call("SendMail", {caption, message, subject, recipients});
}

void QelSocialSharingAndroid::SendMailWithImage(const std::string& caption, const std::string& message,
                                                const std::string& subject, const std::string& recipients,
                                                const std::string& image) {
    Call("SendMailWithImage", {caption, message, subject, recipients, image});
}

void QelSocialSharingAndroid::SendTextMessage(const std::string& message, const std::string& recipient) {
    Call("SendTextMessage", {message, recipient});
}

void QelSocialSharingAndroid::PostInstagramImage(const std::string& status, const std::string& image) {
    StartShareIntentMedia(status, "", "", image, QelSocialShareUtility::INSTAGRAM);
}

// Elsewhere

void QelShareUtility::ShareMedia(const std::string& caption, const std::string& message, const Texture& texture) {
    QelLog::Warn("iOS Share");
    if (texture) {
        // The name is fixed, so each share writes to the same cache file.
        const auto file = Paths::Data() / "cache" / SHARED_PICTURE_FILE;
        QelLog::Info("File Path : {}", file.string());
        Files::Write(file, texture.ToBitmap().EncodePng());
        Desktop::Get().SavePicture(SHARED_PICTURE, texture.ToBitmap());
    }
    // Caption "Hi" and message "Look" become two lines; an empty caption leaves no blank line in
    // front of the message.
    Desktop::Get().SetClipboardText(caption.empty() ? message : caption + "\n" + message);
}

// The recipient comes last here but first in the desktop's call. An empty texture sends the mail
// alone.
void QelShareUtility::SendMail(const std::string& subject, const std::string& body, const std::string& recipient,
                               const Texture& texture) {
    if (texture)
        Desktop::Get().SavePicture(SHARED_PICTURE, texture.ToBitmap());
    Desktop::Get().SendMail(recipient, subject, body);
}

void QelShareUtility::ShareToTwitter(const std::string& text, const std::string& link, const Texture& texture) {
    // Text "Play" with link "L" gives "Play L". TwitterShare passes an empty link, which adds no
    // trailing space.
    ShareMedia("", link.empty() ? text : text + " " + link, texture);
}

// The target makes no difference on this route: as in the two methods below, the text becomes the
// message and ShareMedia does the rest.
void QelShareUtility::ShareToFacebook(const std::string& text, const Texture& texture) {
    ShareMedia("", text, texture);
}

void QelShareUtility::ShareToInstagram(const std::string& text, const Texture& texture) {
    ShareMedia("", text, texture);
}

void QelShareUtility::ShareToWhatsapp(const std::string& text, const Texture& texture) {
    ShareMedia("", text, texture);
}

// Either

bool QelSocialShareUtility::IsAndroidPlatform() {
    return Device::IsAndroid();
}

std::string QelSocialShareUtility::Encode(const Texture& texture) {
    // Callers test the texture before they come here. SharePlugin::SavePicture undoes these two
    // steps in reverse, so both sides must keep the same format.
    return Base64::Encode(texture.ToBitmap().EncodePng());
}

// Off Android the texture is passed on even when empty, since QelShareUtility tests it itself. On
// Android the test has to come before Encode, and an empty texture takes the text-only intent. The
// empty filter names no target.
void QelSocialShareUtility::ShareMedia(const std::string& caption, const std::string& message, const Texture& texture) {
    if (!IsAndroidPlatform())
        QelShareUtility::ShareMedia(caption, message, texture);
    else if (texture)
        QelSocialSharingAndroid::StartShareIntentMedia(caption, message, "", Encode(texture), "");
    else
        QelSocialSharingAndroid::StartShareIntent(caption, message, "", "");
}

// Subject and body change places on the way to the plug-in wrappers, which take caption, message,
// subject, recipients. They are all strings, so the compiler would not notice a swap.
void QelSocialShareUtility::SendMail(const std::string& subject, const std::string& body, const std::string& recipients,
                                     const Texture& texture) {
    if (!IsAndroidPlatform())
        QelShareUtility::SendMail(subject, body, recipients, texture);
    else if (texture)
        QelSocialSharingAndroid::SendMailWithImage("", body, subject, recipients, Encode(texture));
    else
        QelSocialSharingAndroid::SendMail("", body, subject, recipients);
}

// The status travels as the message under a fixed caption. The filter names the target app, but
// SharePlugin does not read it, so here the text still goes to the clipboard and the picture to
// the pictures folder.
void QelSocialShareUtility::TwitterShare(const std::string& status, const Texture& texture) {
    if (!IsAndroidPlatform())
        QelShareUtility::ShareToTwitter(status, "", texture);
    else if (texture)
        QelSocialSharingAndroid::StartShareIntentMedia(SHARE_CAPTION, status, "", Encode(texture), TWITTER);
    else
        QelSocialSharingAndroid::StartShareIntent(SHARE_CAPTION, status, "", TWITTER);
}

// Same route as TwitterShare with another filter. With a picture and an empty message, SharePlugin
// falls back to the caption and copies "Share".
void QelSocialShareUtility::FacebookShare(const std::string& message, const Texture& texture) {
    if (!IsAndroidPlatform())
        QelShareUtility::ShareToFacebook(message, texture);
    else if (texture)
        QelSocialSharingAndroid::StartShareIntentMedia(SHARE_CAPTION, message, "", Encode(texture), FACEBOOK);
    else
        QelSocialSharingAndroid::StartShareIntent(SHARE_CAPTION, message, "", FACEBOOK);
}

// The Android calls differ: with a picture the status is sent as the caption, without one as the
// message. SharePlugin copies the status in both cases.
void QelSocialShareUtility::InstagramShare(const std::string& status, const Texture& texture) {
    if (!IsAndroidPlatform())
        QelShareUtility::ShareToInstagram(status, texture);
    else if (texture)
        QelSocialSharingAndroid::PostInstagramImage(status, Encode(texture));
    else
        QelSocialSharingAndroid::StartShareIntent(SHARE_CAPTION, status, "", INSTAGRAM);
}

// The caption is empty here, so a picture with an empty message copies an empty text.
void QelSocialShareUtility::WhatsappShare(const std::string& message, const Texture& texture) {
    if (!IsAndroidPlatform())
        QelShareUtility::ShareToWhatsapp(message, texture);
    else if (texture)
        QelSocialSharingAndroid::StartShareIntentMedia("", message, "", Encode(texture), WHATSAPP);
    else
        QelSocialSharingAndroid::StartShareIntent("", message, "", WHATSAPP);
}

} // namespace zorbel
