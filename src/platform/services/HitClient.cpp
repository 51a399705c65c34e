/*
 * Builds analytics hits one at a time and posts them singly or in newline-separated batches.
 * CreateHit starts a fresh field list, the setters add to it through Put, and HitText encodes it
 * for Send or AddToBatch, so setters belong between creating and sending. Post passes the text to
 * Receive, which decodes and logs it, and reports the outcome later through networkChecked.
 */
#include "platform/services/HitClient.h"

#include "platform/core/Format.h"
#include "platform/device/AppInfo.h"
#include "platform/net/Network.h"
#include "platform/services/Identity.h"
#include "platform/services/ReportLog.h"
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <charconv>

namespace zorbel {
namespace {

constexpr const char* CLIENT_ID_KEY = "HitClient.ClientId";
constexpr int UNLIMITED = -1;
constexpr int MAX_DIMENSION_LENGTH = 150;

struct FieldForm {
    const char* name;
    int maxLength = UNLIMITED;
};

// The screen name is plain "cd" while custom dimensions are "cd1", "cd2" and so on, so neither
// replaces the other.
FieldForm FormOf(HitField field) {
    switch (field) {
    case HitField::ScreenName: return {"cd", 2048};
    case HitField::DocumentTitle: return {"dt", 1500};
    case HitField::NonInteraction: return {"ni"};
    case HitField::EventCategory: return {"ec", 150};
    case HitField::EventAction: return {"ea", 500};
    case HitField::EventLabel: return {"el", 500};
    case HitField::EventValue: return {"ev"};
    case HitField::TransactionId: return {"ti", 500};
    case HitField::Affiliation: return {"ta", 500};
    case HitField::Revenue: return {"tr"};
    case HitField::Shipping: return {"ts"};
    case HitField::Tax: return {"tt"};
    case HitField::CurrencyCode: return {"cu", 10};
    case HitField::ItemName: return {"in", 500};
    case HitField::ItemCode: return {"ic", 500};
    case HitField::ItemPrice: return {"ip"};
    case HitField::ItemQuantity: return {"iq"};
    case HitField::ItemCategory: return {"iv", 500};
    case HitField::ExceptionDescription: return {"exd", 150};
    case HitField::ExceptionFatal: return {"exf"};
    case HitField::ScreenResolution: return {"sr", 20};
    case HitField::ViewportSize: return {"vp", 20};
    case HitField::UserLanguage: return {"ul", 20};
    case HitField::CampaignSource: return {"cs", 100};
    case HitField::CampaignName: return {"cn", 100};
    case HitField::CampaignMedium: return {"cm", 50};
    }
    return {""};
}

// Both tables are indexed by enum value, so their order must follow HitType and HitProperty.
constexpr const char* TYPE_NAMES[] = {"event", "transaction", "item", "exception", "screenview", "appview"};
constexpr const char* PROPERTY_IDS[] = {"game", "cross-promotion", "batch"};

// Turns "a%26b" into "a&b". A percent sign with fewer than two characters after it is kept as it
// stands.
std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = text[at];
        if (byte == '%' && at + 2 < text.size()) {
            std::from_chars(text.data() + at + 1, text.data() + at + 3, byte, 16);
            at += 2;
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

/// The local stand-in for the service's end of a post.
void Receive(const std::string& hitText) {
    for (const std::string& hit : Strings::Split(hitText, '\n', Strings::EmptyPieces::Drop)) {
        Value::Members fields;
        // Splitting comes before decoding, so that an encoded '&' stays inside its value.
        for (const std::string& field : Strings::Split(hit, '&'))
            if (const std::size_t equals = field.find('='); equals != std::string::npos)
                fields.emplace_back(field.substr(0, equals), UrlDecode(field.substr(equals + 1)));
        ReportLog("hits").Append("hit", fields);
    }
}

} // namespace

HitClient::HitClient() : settings{AppInfo::NAME, AppInfo::VERSION} {}

HitClient& HitClient::Get() {
    static HitClient client;
    return client;
}

std::string HitClient::ClientId() const {
    if (!Prefs::HasKey(CLIENT_ID_KEY))
        Prefs::SetString(CLIENT_ID_KEY, Identity::NewGuid());
    return Prefs::GetString(CLIENT_ID_KEY);
}

// Drops whatever the previous hit held. The user id is read here, so one set later misses this
// hit.
void HitClient::CreateHit(HitType type, HitProperty property) {
    fields = {{"v", "1"},
              {"tid", PROPERTY_IDS[static_cast<int>(property)]},
              {"cid", ClientId()},
              {"an", settings.appName},
              {"av", settings.appVersion}};
    if (!userId.empty())
        fields.emplace_back("uid", userId);
    fields.emplace_back("t", TYPE_NAMES[static_cast<int>(type)]);
}

void HitClient::CreateScreenViewHit(bool nonInteraction) {
    CreateHit(HitType::ScreenView);
    Set(HitField::ScreenName, IsValidScreen(lastScreen) ? lastScreen : DEFAULT_SCREEN);
    if (nonInteraction)
        Set(HitField::NonInteraction, 1);
}

void HitClient::Set(HitField field, std::string_view text) {
    Put(FormOf(field).name, text, FormOf(field).maxLength);
}

void HitClient::Set(HitField field, double number) {
    // Gives at most five decimals and a dot in any language: 0.99 becomes "0.99" and 2.0 becomes
    // "2".
    Set(field, ToText(number, "0.#####", Culture::Invariant()));
}

void HitClient::SetCustomDimension(int index, std::string_view text) {
    Put("cd" + std::to_string(index), text, MAX_DIMENSION_LENGTH);
}

void HitClient::SetScreenName(const std::string& name) {
    Set(HitField::ScreenName, name);
    lastScreen = name;
}

void HitClient::Put(const std::string& name, std::string_view text, int maxLength) {
    // Keeps one value per name; a replacement moves to the end. The limit counts the text before
    // encoding.
    std::erase_if(fields, [&](const auto& field) { return field.first == name; });
    fields.emplace_back(name, Strings::Substring(text, 0, maxLength));
}

std::string HitClient::HitText() const {
    std::vector<std::string> pairs;
    for (const auto& [name, text] : fields)
        pairs.push_back(name + '=' + Strings::UrlEncode(text));
    return Strings::Join(pairs, "&");
}

// The fields stay in place, so a second call without CreateHit posts the same hit again.
void HitClient::Send() {
    Post(HitText());
}

void HitClient::SendScreenHit(const std::string& name) {
    CreateHit(HitType::AppView);
    SetScreenName(name);
    Send();
}

// With a steady limit of 20, the twentieth hit triggers the post. The cap matters when the limit
// shrinks: with 15 waiting and a limit of 5, the new hit is dropped, as 15 is not below 10, and
// the 15 are posted.
void HitClient::AddToBatch(int limit) {
    if (std::ssize(batch) < 2 * limit)
        batch.push_back(HitText());
    if (std::ssize(batch) >= limit)
        SendBatch();
}

void HitClient::SendBatch() {
    // The batch is emptied before posting and never refilled, so its hits are lost when posting is
    // disabled or the network is off.
    if (!batch.empty())
        Post(Strings::Join(std::exchange(batch, {}), "\n"));
}

void HitClient::Post(const std::string& hitText) {
    if (!settings.enabled)
        return;
    const bool online = Network::IsEnabled();
    if (online)
        Receive(hitText);
    // The answer uses the network state read at posting time. Offline always raises false; online
    // raises true if the service works and nothing if it fails, though the hits are logged by
    // then.
    AnswerLater([this, online](bool working) {
        if (working || !online)
            networkChecked.Raise(online);
    });
}

} // namespace zorbel
