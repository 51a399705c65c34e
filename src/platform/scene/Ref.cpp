#include "platform/scene/Ref.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

namespace zorbel {
namespace {

struct Slots {
    std::vector<std::uint32_t> free;
    std::uint32_t used = 1; // Slot 0 stands for "none".
};

/// Never freed, since objects with static storage may outlive any other static.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

std::uint32_t ObjectId::generations[SLOT_COUNT];

Object::Object() {
    Slots& slots = TheSlots();
    if (!slots.free.empty()) {
        instanceId.slot = slots.free.back();
        slots.free.pop_back();
    } else if (slots.used < ObjectId::SLOT_COUNT) {
        instanceId.slot = slots.used++;
    } else {
        throw std::length_error("too many objects");
    }
    instanceId.generation = ++ObjectId::generations[instanceId.slot];
}

Object::~Object() {
    Retire();
    TheSlots().free.push_back(instanceId.slot);
}

void Object::Retire() {
    if (instanceId.IsAlive())
        ++ObjectId::generations[instanceId.slot];
}

void DeadReference::Throw(bool wasSet, const char* where) {
    // `where` is the compiler's name of the operator, which ends in "[T = Type]".
    std::string_view type = where;
    type.remove_prefix(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw DeadReference(fmt::format("use of {} reference to {}", wasSet ? "a dead" : "an empty", type));
}

} // namespace zorbel
