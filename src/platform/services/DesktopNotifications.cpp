/*
 * Shows notification bubbles through libnotify and turns clicks on them into callbacks. Show
 * registers a bubble under its id; clicks arrive while Poll runs the GLib main context, are queued
 * as ids, and are answered at the end of that same Poll. Poll must therefore be called regularly
 * for clicks to have any effect.
 */
#include "platform/services/DesktopNotifications.h"

#include "platform/core/Log.h"
#include "platform/device/AppInfo.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zorbel::DesktopNotifications {
namespace {

// Owns one reference to its notification, which has to be released by hand before the Bubble is
// destroyed.
struct Bubble {
    int id = 0;
    NotifyNotification* notification = nullptr;
    std::function<void()> clicked;
};

// Held by pointer because libnotify keeps the Bubble's address as the click's data; it must not
// change when the bubble moves into the map.
std::map<int, std::unique_ptr<Bubble>> bubbles;
std::vector<int> clickedIds;

/// Without a session bus, asking for the server would start one on some desktops; there is no server then anyway.
bool HasSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // The bus may be known by its socket in the runtime folder alone. The error-code overload
    // makes an unreadable folder count as absent instead of throwing.
    return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

bool Connect() {
    if (!HasSessionBus() || !notify_init(AppInfo::NAME))
        return false;
    char *name = nullptr, *vendor = nullptr, *version = nullptr, *protocolVersion = nullptr;
    const bool answered = notify_get_server_info(&name, &vendor, &version, &protocolVersion);
    if (answered)
        Log::Info("Desktop notifications go to {} {}", name ? name : "", version ? version : "");
    // The four texts belong to the caller; g_free accepts the ones left null.
    for (char* text : {name, vendor, version, protocolVersion})
        g_free(text);
    return answered;
}

/// Runs within Poll; the click is answered once the bubble's own call has returned.
void OnClicked(NotifyNotification*, char*, gpointer data) {
    clickedIds.push_back(static_cast<Bubble*>(data)->id);
}

void Close(NotifyNotification* notification) {
    notify_notification_close(notification, nullptr);
    g_object_unref(notification);
}

} // namespace

bool IsAvailable() {
    // The first result stands for the whole run, so a server started later is not noticed.
    static const bool available = Connect();
    return available;
}

void Show(int id, const std::string& title, const std::string& text, const Bitmap& picture,
          std::function<void()> clicked) {
    if (!IsAvailable())
        return;
    Withdraw(id);
    auto bubble = std::make_unique<Bubble>();
    bubble->id = id;
    bubble->clicked = std::move(clicked);
    bubble->notification = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    notify_notification_set_app_name(bubble->notification, AppInfo::NAME);
    // "default" is the action that a click on the bubble itself triggers. OnClicked receives the
    // raw Bubble pointer, valid because the notification is closed and released before its Bubble
    // is freed.
    notify_notification_add_action(bubble->notification, "default", "Open", OnClicked, bubble.get(), nullptr);
    if (picture.width > 0 && picture.height > 0) {
        GVariant* bytes =
            g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, picture.pixels.data(), picture.pixels.size(), 1);
        // The hint describes rows without padding: width, height, bytes per row, alpha, bits per
        // channel, channels, then the bytes. A picture 128 pixels wide has rows of 512 bytes, so
        // pixels must hold four bytes per pixel. The hint takes over the variants, so nothing is
        // freed here.
        notify_notification_set_hint(
            bubble->notification, "image-data",
            g_variant_new("(iiibii@ay)", picture.width, picture.height, picture.width * 4, TRUE, 8, 4, bytes));
    }
    GError* error = nullptr;
    if (!notify_notification_show(bubble->notification, &error)) {
        Log::Warning("The desktop did not show a notification: {}", error ? error->message : "");
        g_clear_error(&error);
        // The bubble never reached the map, so Withdraw would not find it and its reference is
        // released here.
        g_object_unref(bubble->notification);
        return;
    }
    bubbles[id] = std::move(bubble);
}

void Withdraw(int id) {
    if (const auto found = bubbles.find(id); found != bubbles.end()) {
        Close(found->second->notification);
        bubbles.erase(found);
    }
}

void WithdrawAll() {
    for (auto& [id, bubble] : bubbles)
        Close(bubble->notification);
    bubbles.clear();
}

void Poll() {
    if (bubbles.empty())
        return;
    // Handles everything pending without blocking; FALSE makes the call return when there is
    // nothing to do.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    // The queue is emptied before the callbacks run, and each id is looked up again, so one whose
    // bubble an earlier callback withdrew is passed over.
    for (const int id : std::exchange(clickedIds, {}))
        if (const auto found = bubbles.find(id); found != bubbles.end()) {
            // Moved out first, because Withdraw destroys the Bubble that holds it. The callback
            // then runs with the bubble gone and may show a new one under the same id.
            const std::function<void()> clicked = std::move(found->second->clicked);
            Withdraw(id);
            if (clicked)
                clicked();
        }
}

} // namespace zorbel::DesktopNotifications
