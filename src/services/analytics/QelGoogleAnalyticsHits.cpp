/*
 * Builds and sends the hits. Each method creates a hit on the one shared `HitClient`, sets its
 * fields and sends it, so the steps of two hits must not be mixed: a field lands on the hit being
 * built. Hits that are already encoded go through `Send`, which queues them while `BlockAll` is
 * set. Errors arrive from a log listener, are handed to the engine's next frame and pass the
 * filters of `HandleLog` before they become exception hits.
 */
#include "accounts/backend/Korva.h"
#include "accounts/gameservices/QelGameServiceManager.h"
#include "events/crownrush/CrownRushManager.h"
#include "events/liveops/LiveOpsManager.h"
#include "foundation/Constants.h"
#include "foundation/QelSetting.h"
#include "foundation/device/QelIdentifiers.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/device/QelReachability.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Format.h"
#include "platform/core/StackTrace.h"
#include "platform/device/AppInfo.h"
#include "platform/device/Device.h"
#include "platform/scene/Engine.h"
#include "platform/services/HitClient.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelGoogleAnalytics.h"

namespace zorbel {
namespace {

constexpr int MAX_LABEL_LENGTH = 300;
// Also the limit for stack traces, which travel in the document title of an exception hit.
constexpr int MAX_TITLE_LENGTH = 1000;
constexpr int BATCH_LIMIT = 20;

// For optional fields. Required ones, such as the event category or the transaction id, are set on
// the client directly and go out even when empty.
void SetText(HitField field, std::string_view text) {
    if (!text.empty())
        HitClient::Get().Set(field, text);
}

// Zero counts as not given, so a transaction without tax has no tax field. An item's price does
// not come through here and is sent even at zero.
void SetAmount(HitField field, float amount) {
    if (amount != 0)
        HitClient::Get().Set(field, amount);
}

void SetDimension(int index, std::string_view text) {
    if (!text.empty())
        HitClient::Get().SetCustomDimension(index, text);
}

void SetEvent(std::string_view category, std::string_view action, std::string_view label, int value) {
    HitClient& client = HitClient::Get();
    client.Set(HitField::EventCategory, category);
    client.Set(HitField::EventAction, action);
    SetText(HitField::EventLabel, QelExtensions::TruncateMaxLength(label, MAX_LABEL_LENGTH));
    // `NO_VALUE` is -1, so a value of 0 is reported but a real -1 cannot be.
    if (value != QelGoogleAnalytics::NO_VALUE)
        client.Set(HitField::EventValue, value);
}

const char* StoreName() {
    if (!Device::IsAndroid())
        return "Ios";
    return QelLibSetting::IsAmazon() ? "Amazon" : "Android";
}

/// Graphics drivers report errors that say nothing about the game.
bool IsNoise(std::string_view message) {
    // An empty message counts as noise. The prefixes ignore case, so "eglSwapBuffers failed" is
    // dropped, while "Failed: EGL" is kept because the word is not at its start.
    return message.empty() || Strings::StartsWithIgnoreCase(message, "[EGL]") ||
           Strings::StartsWithIgnoreCase(message, "EGL");
}

} // namespace

// Call this between creating a hit and sending it, as it writes to the hit being built. Managers
// that may not exist yet are asked for with `HasInstance`, and their dimensions are left out until
// they do.
void QelGoogleAnalytics::SetCustomHitDimensions() {
    using namespace Constants::Analytics::CustomDimensions;
    if (const std::string screen = HitClient::Get().LastScreenName(); HitClient::IsValidScreen(screen))
        SetText(HitField::ScreenName, screen);
    // Padded to five digits, session 7 as 00007, so that the values sort as text in the order of
    // their size.
    SetDimension(SESSION_COUNT, ToText(LocalAnalytics::Instance()->GetAppSessionCount(), "D5"));
    // The highest unlocked level, even while a lower one is being played.
    SetDimension(LEVEL_NUM, QelExtensions::ToLevelString(GetMaxLevel()));
    SetDimension(CROWN_COUNT, std::to_string(CrownRushManager::Instance()->GetCurrentCrownLevel()));
    SetDimension(EVENT_ID, LiveOpsManager::Instance()->GetEventId());
    SetDimension(GEMS_COUNT, ToText(ItemManager::Gems, "D5"));
    if (QelSetting::HasInstance())
        SetDimension(COLOR_BLIND_TYPE, std::to_string(QelSetting::Instance()->userSetting.colorBlindMode));
    if (TextStrings::HasInstance())
        SetDimension(GAME_LANGUAGE, TextStrings::Instance()->LanguageValue);
    SetDimension(ADVERTISTING_ID, QelIdentifiers::Instance()->QelAdvertiserId());
    // The player's id is read only while connected, so hits sent when signed out lack this
    // dimension.
    if (QelGameServiceManager::HasInstance() && QelGameServiceManager::Instance()->IsConnected())
        SetDimension(GAME_SERVICE_ID, QelGameServiceManager::Instance()->PlayerId());
    if (Korva::HasInstance())
        SetDimension(KORVA_ID, Korva::Instance()->UserId());
    SetDimension(APP_VERSION, AppInfo::VERSION);
    SetDimension(INTERNET_OFF, ToText(QelReachability::Instance()->IsOffline()));
}

void QelGoogleAnalytics::SendEventHit(std::string_view category, std::string_view action, std::string_view label,
                                      int value, std::string_view docTitle, const std::string& screenName,
                                      bool useExistingHit) {
    if (!useExistingHit)
        HitClient::Get().CreateHit(HitType::Event);
    // The screen is set before the dimensions because `SetCustomHitDimensions` copies the last
    // screen name into the hit. A valid name also sends a screen view to the event analytics.
    SetScreen(screenName);
    SetCustomHitDimensions();
    SetEvent(category, action, label, value);
    SetText(HitField::DocumentTitle, QelExtensions::TruncateMaxLength(docTitle, MAX_TITLE_LENGTH));
    HitClient::Get().Send();
}

void QelGoogleAnalytics::SendTransactionHit(std::string_view id, std::string_view affiliation,
                                            std::string_view currencyCode, float revenue, float shipping, float tax) {
    HitClient& client = HitClient::Get();
    client.CreateHit(HitType::Transaction);
    SetCustomHitDimensions();
    client.Set(HitField::TransactionId, id);
    SetText(HitField::Affiliation, affiliation);
    SetText(HitField::CurrencyCode, currencyCode);
    SetAmount(HitField::Revenue, revenue);
    SetAmount(HitField::Shipping, shipping);
    SetAmount(HitField::Tax, tax);
    client.Send();
}

void QelGoogleAnalytics::SendItemHit(std::string_view transactionId, std::string_view name, std::string_view sku,
                                     float price, int quantity, std::string_view category,
                                     std::string_view currencyCode) {
    HitClient& client = HitClient::Get();
    client.CreateHit(HitType::Item);
    SetCustomHitDimensions();
    // The transaction id ties the item to its transaction hit, so both calls need the same one.
    client.Set(HitField::TransactionId, transactionId);
    client.Set(HitField::ItemName, name);
    client.Set(HitField::ItemCode, sku);
    client.Set(HitField::ItemPrice, price);
    client.Set(HitField::ItemQuantity, quantity);
    SetText(HitField::ItemCategory, category);
    SetText(HitField::CurrencyCode, currencyCode);
    client.Send();
}

void QelGoogleAnalytics::SendCustomDimensions() {
    // A screen view marked as non-interaction delivers the player's state without counting as
    // something the player did.
    HitClient::Get().CreateScreenViewHit(/*nonInteraction=*/true);
    SetCustomHitDimensions();
    HitClient::Get().Send();
}

void QelGoogleAnalytics::SendCrossPromoHit(std::string_view category, std::string_view action, std::string_view label,
                                           int value, std::string_view placement, std::string_view inGameAction) {
    using namespace Constants::Analytics::CustomDimensionsCrossPromo;
    HitClient& client = HitClient::Get();
    // This property has its own set of dimension indexes, so the player's usual dimensions must
    // not be added: they would land under indexes that mean something else here.
    client.CreateHit(HitType::Event, HitProperty::CrossPromotion);
    SetDimension(PLATFORM, StoreName());
    SetDimension(FROM_APP, AppInfo::NAME);
    SetDimension(PLACEMENT, placement);
    client.SetCustomDimension(ACTION, inGameAction);
    SetEvent(category, action, label, value);
    client.Send();
}

void QelGoogleAnalytics::AddToBatchEventHit(std::string_view category, std::string_view action, std::string_view label,
                                            int value) {
    // The hit joins the client's batch in place of being sent by itself, and takes its dimensions
    // now, so it shows the player's state at the time of the event.
    HitClient::Get().CreateHit(HitType::Event, HitProperty::Batch);
    SetCustomHitDimensions();
    SetEvent(category, action, label, value);
    HitClient::Get().AddToBatch(BATCH_LIMIT);
}

void QelGoogleAnalytics::SendBatch() {
    HitClient::Get().SendBatch();
}

void QelGoogleAnalytics::Send(const std::string& hitText) {
    // Only hits that come in as text are held here; the methods above hand theirs straight to the
    // client.
    if (BlockAll) {
        blockedQueue.push(hitText);
        return;
    }
    HitClient::Get().Post(hitText);
    // Held hits leave behind the first one that gets through: with A and B held and C arriving
    // after the block is lifted, the order is C, A, B.
    for (; !blockedQueue.empty(); blockedQueue.pop())
        HitClient::Get().Post(blockedQueue.front());
}

// The campaign

void QelGoogleAnalytics::SendCampaignData() {
    HitClient& client = HitClient::Get();
    client.CreateScreenViewHit(/*nonInteraction=*/true);
    // Without a source the other campaign fields are left out, and the hit goes as a plain screen
    // view.
    if (SetCampaignSource(client.installReferrer.source)) {
        SetCampaignName(client.installReferrer.name);
        SetCampaignMedium(client.installReferrer.content);
    }
    // Lifted before the hit is sent, so that the campaign hit cannot end up in the queue itself.
    // This happens with or without a campaign, or a new player's hits would stay held.
    BlockAll = false;
    client.Send();
}

bool QelGoogleAnalytics::SetCampaignSource(std::string_view source) {
    SetText(HitField::CampaignSource, source);
    return !source.empty();
}

void QelGoogleAnalytics::SetCampaignName(std::string_view name) {
    SetText(HitField::CampaignName, name);
}
void QelGoogleAnalytics::SetCampaignMedium(std::string_view medium) {
    SetText(HitField::CampaignMedium, medium);
}

// Errors

void QelGoogleAnalytics::ListenToLog() {
    // An error may be logged on any thread, or in the middle of another hit, so it is reported on the next frame.
    logListener.emplace([self = Ref(this)](Log::Level level, std::string_view message) {
        // Lesser messages are turned away first, which spares them the cost of a stack trace.
        if (level < Log::Level::Error)
            return;
        // The message is copied because the view need not outlive this call. The trace is taken
        // now, since on the next frame it would show the engine's loop and not the place of the
        // error.
        Engine::Post([self, level, message = std::string(message), trace = CurrentStackTrace()] {
            if (self)
                self->HandleLog(message, trace, level);
        });
    });
}

void QelGoogleAnalytics::HandleLog(std::string_view logString, std::string_view stackTrace, Log::Level type) {
    // Errors met offline are dropped before `lastHit` is touched, so the same error can still be
    // reported once there is a connection.
    if (type < Log::Level::Error || IsNoise(logString) || !QelReachability::Instance()->IsReachable())
        return;
    const bool isFatal = type == Log::Level::Failure;
    // The trace is part of the key, so one message from two places makes two reports. Only the
    // last key is kept: errors A, A, B, A are sent as A, B, A.
    std::string key = fmt::format("{}{}{}", isFatal ? "Exception" : "Error", logString, stackTrace);
    if (Strings::EqualsIgnoreCase(key, lastHit))
        return;
    lastHit = std::move(key);

    HitClient& client = HitClient::Get();
    client.CreateHit(HitType::Exception);
    client.Set(HitField::ExceptionDescription, logString);
    // The name of the active scene, not the screen name that `SetScreen` keeps.
    client.Set(HitField::ScreenName, Scenes::Active()->name);
    client.Set(HitField::DocumentTitle, GetStackTrace(stackTrace, MAX_TITLE_LENGTH));
    client.Set(HitField::ExceptionFatal, isFatal ? 1.0 : 0.0);
    client.Send();
}

std::string QelGoogleAnalytics::GetStackTrace(std::string_view stackTrace, int maxLength) {
    // `trace` has to be a string of its own: the text from `CurrentStackTrace()` is a temporary
    // that is gone after this statement, and a view would point into it.
    const std::string trace = Strings::Trim(Strings::IsBlank(stackTrace) ? CurrentStackTrace() : stackTrace);
    // A trace that is empty after trimming becomes "None", so the field is still filled.
    return QelExtensions::TruncateMaxLength(trace.empty() ? "None" : trace, maxLength);
}

} // namespace zorbel
