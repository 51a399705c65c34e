/*
 * Keeps notifications in two lists, pending and shown, and moves each from the first to the second
 * when its time comes. DeliverDue calls Deliver from a frame hook, and a tap takes the
 * notification off the shown list and leaves its id for GetOpenedNotificationID to hand out once.
 * Post, Deliver and Tap all work on one State record, loaded at construction, so what fell due
 * while the game was closed is delivered by the first Deliver that is not stalled. Pending must
 * stay sorted by fire time, since Deliver looks only at its front.
 */
#include "platform/services/Notifications.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/storage/StateFile.h"

#include <algorithm>
#include <stdexcept>

namespace zorbel {
namespace {

constexpr const char* STATE_NAME = "notifications";
/// The picture that the desktop shows beside a notification is the sprite of its large icon under this prefix.
constexpr const char* ICON_PREFIX = "notify_";
// Stands for no tap waiting to be handed out, so a notification's own id must differ from it to be
// told apart.
constexpr int NO_LAUNCH = -1;
/// The small icon's badge covers this share of the picture's side.
constexpr float BADGE_SHARE = 0.36f;

/// Lays `badge` over the lower right corner of `picture`, scaled to the share of its side.
void AddBadge(Bitmap& picture, const Bitmap& badge) {
    // The fraction is cut off: a picture 256 wide gets a badge of 92, which starts at column 164.
    // A side of 0 is refused below, as the sampling divides by it.
    const int side = static_cast<int>(static_cast<float>(picture.width) * BADGE_SHARE);
    if (side <= 0 || badge.width <= 0 || badge.height <= 0)
        return;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Takes the nearest badge pixel without smoothing. For a badge 48 wide and a side of
            // 92, the last column reads 91 * 48 / 92 = 47, still inside the badge.
            const Color over = badge.Pixel(x * badge.width / side, y * badge.height / side);
            const int px = picture.width - side + x, py = picture.height - side + y;
            const Color under = picture.Pixel(px, py);
            // Mixes by the badge's alpha: 0.2 under 1.0 at alpha 0.5 gives 0.6. The larger alpha
            // is kept, so a clear badge pixel leaves the picture as it was.
            picture.SetPixel(px, py,
                             {under.r + (over.r - under.r) * over.a, under.g + (over.g - under.g) * over.a,
                              under.b + (over.b - under.b) * over.a, std::max(under.a, over.a)});
        }
}

class LocalNotifications final : public Notifications {
public:
    LocalNotifications() : state(StateFile::Load<State>(STATE_NAME)) {}

    void RegisterChannel(const Channel& channel) override {
        // Registering an id again replaces the channel and moves it to the end of the list.
        std::erase_if(state.channels, [&](const Channel& each) { return each.id == channel.id; });
        state.channels.push_back(channel);
        Store();
    }

    void Post(const Notification& notification) override {
        if (Condition() == ServiceCondition::Failing)
            throw std::runtime_error("the notification service is unavailable");
        // Tested before Remove, so a dropped notification leaves an earlier one with the same id
        // in place.
        if (std::ranges::none_of(state.channels,
                                 [&](const Channel& each) { return each.id == notification.channel; })) {
            Log::Warning("A notification was dropped: its channel \"{}\" is not registered", notification.channel);
            return;
        }
        Remove(notification.id);
        state.pending.push_back(notification);
        // The stable sort keeps notifications with equal times in the order they were posted.
        std::ranges::stable_sort(state.pending, {}, &Notification::fireTime);
        Store();
    }

    void Cancel(int id) override {
        Remove(id);
        Store();
    }

    void CancelAll() override {
        state.pending.clear();
        state.shown.clear();
        DesktopNotifications::WithdrawAll();
        Store();
    }

    std::vector<Notification> Pending() override { return state.pending; }
    std::vector<Notification> Shown() override { return state.shown; }
    std::vector<Channel> Channels() override { return state.channels; }

    void Deliver() override {
        // While stalled nothing leaves the pending list, so whatever is overdue comes with the
        // first Deliver after that.
        if (Condition() == ServiceCondition::Stalled)
            return;
        // Read once for the whole loop: every repeat is moved past this same moment, so the loop
        // is sure to end.
        const DateTime now = Clock::Now();
        bool changed = false;
        while (!state.pending.empty() && state.pending.front().fireTime <= now) {
            // A copy, because the erase on the next line would leave a reference dangling.
            const Notification due = state.pending.front();
            state.pending.erase(state.pending.begin());
            std::erase_if(state.shown, [&](const Notification& each) { return each.id == due.id; });
            state.shown.push_back(due);
            if (due.repeatMilliseconds > 0) {
                Notification again = due;
                // Missed repeats are skipped, not shown one by one. With a fire time of 10:00, an
                // hourly repeat and a clock at 12:30, it is shown once and comes next at 13:00.
                while (again.fireTime <= now)
                    again.fireTime += TimeSpan::FromMilliseconds(static_cast<double>(due.repeatMilliseconds));
                state.pending.push_back(again);
                std::ranges::stable_sort(state.pending, {}, &Notification::fireTime);
            }
            changed = true;
            if (Engine::IsPaused() && Window::IsOpen())
                ShowOnDesktop(due);
        }
        if (changed)
            Store();
        if (Window::IsOpen())
            DesktopNotifications::Poll();
    }

    bool Tap(int id) override {
        const auto found = std::ranges::find(state.shown, id, &Notification::id);
        if (found == state.shown.end())
            return false;
        Log::Info("Notification {} was tapped: {}", id, found->title);
        // Only the shown entry goes; a repeat already waiting in the pending list still comes. The
        // iterator is invalid from here on, which is why the title is logged earlier.
        state.shown.erase(found);
        DesktopNotifications::Withdraw(id);
        state.launchId = id;
        StoreNow();
        return true;
    }

    int GetOpenedNotificationID() override {
        // Reading clears the id, and the disk is written only if there was one, so frequent calls
        // cost no writes.
        const int id = std::exchange(state.launchId, NO_LAUNCH);
        if (id != NO_LAUNCH)
            StoreNow();
        return id;
    }

private:
    struct State {
        std::vector<Channel> channels;
        std::vector<Notification> pending;
        std::vector<Notification> shown;
        int launchId = NO_LAUNCH;
        FIELDS(channels, pending, shown, launchId)
    };

    // Clears the id from both lists, which also ends a repeating notification, as its next
    // occurrence is a pending entry. It does not save; Post and Cancel do that after it.
    void Remove(int id) {
        std::erase_if(state.pending, [&](const Notification& each) { return each.id == id; });
        std::erase_if(state.shown, [&](const Notification& each) { return each.id == id; });
        DesktopNotifications::Withdraw(id);
    }

    void ShowOnDesktop(const Notification& notification) {
        DesktopNotifications::Show(notification.id, notification.title, notification.text, PictureOf(notification),
                                   [this, id = notification.id] {
                                       // Tap returns false if the notification has since been
                                       // cancelled or tapped in the game, and then the window is
                                       // left where it is.
                                       if (Tap(id))
                                           Window::BringForward();
                                   });
    }

    /// The frames that post or withdraw several notifications write their record once, a few seconds on: the next start
    /// schedules again what a kill loses meanwhile. The record is made then too, from the service, which lives as long
    /// as the game.
    void Store() const {
        StateFile::WriteSoon(STATE_NAME, [this] { return ToValue(state); });
    }
    /// Which notification opened the game is on the disk before the game acts on it, so that a tap is taken once.
    void StoreNow() const { StateFile::Save(STATE_NAME, state); }

    State state;
};

void DeliverDue() {
    Notifications::Get().Deliver();
}

// Constructed at program start with no caller of its own; the service itself is built when
// DeliverDue first asks for it.
const FrameHook hook(Phase::Begin, &DeliverDue);

} // namespace

Bitmap Notifications::PictureOf(const Notification& notification) {
    const Sprite icon = Sprite::Find(ICON_PREFIX + notification.largeIcon);
    if (!icon)
        return {};
    Bitmap picture = icon.ToBitmap();
    // A missing small icon just leaves the picture without a badge.
    if (const Sprite badge = Sprite::Find(notification.smallIcon))
        AddBadge(picture, badge.ToBitmap());
    return picture;
}

Notifications& Notifications::Get() {
    static LocalNotifications service;
    return service;
}

} // namespace zorbel
