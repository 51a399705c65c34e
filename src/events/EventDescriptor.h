#pragma once

#include "events/EventRatingUI.h"
#include "events/schedule/EventScheduler.h"
#include "events/schedule/ShortEventSchedular.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/inventory/ReasonLabel.h"
#include "platform/scene/Component.h"
#include "services/notifications/NotificationClickAction.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorbel {

/// Whose turn an event takes: the rare or the common round of the map's rotation, or the short one.
enum class EventRotation { Rare, Common, Short };

/// A template that an event shows: the bundle it is in, and its name there.
struct EventTemplate {
    const char* bundle;
    const char* name;
};

/// The loader's batch in which an event's manager is made, counted from the loader's first, and its place in that
/// batch, counted over all of the batch's managers.
struct EventBatch {
    int batch;
    int place;
};

/// What one timed event is, in one place: the event's folder fills one in and the table (`EventTable`) lists it.
/// Every list of the game that goes through all of the events reads it from the descriptors. Where the order of a list
/// decides what happens, the descriptor gives its place in that list, counted over the whole list; a place past its
/// end comes after the rest. A part that the event does not have is left empty.
struct EventDescriptor {
    /// As the code names it; and its value among the map's events or among the short ones, the other left `None`.
    const char* name;
    EventScheduler::GameEvents mapEvent = EventScheduler::GameEvents::None;
    ShortEventSchedular::ShortEvents shortEvent = ShortEventSchedular::ShortEvents::None;
    /// Its round of the rotation, and its place in that round's list.
    EventRotation rotation = EventRotation::Common;
    int rotationPlace = 0;
    /// Whether it is live, as its rotation asks while it decides whether another may start, and its place among those
    /// asked: the first that is live ends the question, and one asked may make its manager.
    bool (*isLive)() = nullptr;
    int liveTestPlace = 0;
    /// Makes its manager, in the loader's batch and place.
    Component& (*createManager)() = nullptr;
    EventBatch batch{};
    /// A short event's tester switch: ends its run at once, so that the chosen event comes next.
    void (*endRun)() = nullptr;
    /// The key of its run record; a sound record of a player at level 90; and the text read as the game reads the
    /// record, with what the game asks of it, written back: none when the text does not read as the record.
    const char* storedKey = nullptr;
    const char* soundRecord = nullptr;
    std::optional<std::string> (*rewriteRecord)(std::string_view text) = nullptr;
    /// Its button on the map, a path in the map's HUD template, and its pop-ups, the first being the one its rule of
    /// the map's pop-up sequence opens.
    const char* mapButton = nullptr;
    std::span<const EventTemplate> popups{};
    /// Its rule of the map's pop-up sequence, run at its row there: whether it showed something. When it did and
    /// `ruleHoldsPlayDialog`, the pre-level pop-up does not open by itself over it.
    bool (*popupRule)() = nullptr;
    bool ruleHoldsPlayDialog = false;
    /// The tester window's button that starts it at once, and the button's place among the window's event buttons.
    const char* testerLabel = nullptr;
    void (*testerPress)() = nullptr;
    int testerPlace = 0;
    /// The name it is rated by, and whether the player has taken part enough to be asked.
    std::optional<EventRatingUI::EventName> ratingName{};
    bool (*canRate)() = nullptr;
    /// What a tap on its notification opens: whether it opened something.
    NotificationClickAction clickAction = NotificationClickAction::None;
    bool (*onNotificationTap)() = nullptr;
    /// Its name in the driver's `force-event` or `force-short-event`.
    const char* driverName = nullptr;
    /// The reason of the prize it pays, none for an event that pays none.
    std::optional<ReasonLabel> prizeReason{};
};

/// Reads `text` as the game reads the stored record `T`, writes it back, and then asks of it what the game asks
/// (`use`): a descriptor's `rewriteRecord`.
template <class T, void (*use)(T&)>
std::optional<std::string> RewriteRecord(std::string_view text) {
    std::optional<T> read = QelJsonConvert::DeserializeObject<std::optional<T>>(text);
    if (!read)
        return std::nullopt;
    std::string written = QelJsonConvert::Serialize(*read);
    use(*read);
    return written;
}

} // namespace zorbel
