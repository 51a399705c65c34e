/*
 * Keeps handlers as shared entries in the order of their adding. Removing one only marks it, and
 * the next `AddHandler` sweeps out the marked ones and those whose owner has gone. A raise walks
 * its own copy of the list, so handlers may change the event meanwhile.
 */
#include "platform/scene/Event.h"

#include "platform/scene/Guarded.h"

#include <algorithm>

namespace zorbel {

struct EventBase::Handler {
    Ref<const Object> owner;
    Key key;
    std::function<void(void*)> call;
    bool removed = false;

    // An unset id means that no owner was given, so only an owner that once lived can end its
    // handler by dying.
    bool HasEnded() const { return removed || (owner.Id().IsSet() && !owner); }
    bool BelongsTo(const Object* object) const { return owner == Ref<const Object>(object); }
};

void EventBase::AddHandler(const Object* owner, Key key, std::function<void(void*)> call) {
    std::erase_if(handlers, [](const auto& handler) { return handler->HasEnded(); });
    handlers.push_back(std::make_shared<Handler>(owner, key, std::move(call)));
}

void EventBase::RemoveHandler(const Object* owner, Key key) {
    const auto newest = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
        return !handler->removed && handler->key == key && handler->BelongsTo(owner);
    });
    if (newest != handlers.rend())
        (*newest)->removed = true;
}

void EventBase::RemoveAll(const Object* owner) {
    for (const auto& handler : handlers)
        handler->removed |= handler->BelongsTo(owner);
}

void EventBase::Clear() {
    // The marks matter as well as the clearing: a raise under way still holds these entries in its
    // copy.
    for (const auto& handler : handlers)
        handler->removed = true;
    handlers.clear();
}

bool EventBase::HasHandlers() const {
    return std::ranges::any_of(handlers, [](const auto& handler) { return !handler->HasEnded(); });
}

void EventBase::CallHandlers(void* arguments) const {
    const auto present = handlers;
    for (const auto& handler : present) {
        if (handler->HasEnded())
            continue;
        try {
            handler->call(arguments);
        } catch (...) {
            ReportFailure(handler->owner.Get());
        }
    }
}

} // namespace zorbel
