/*
 * Turns the exception in flight into one line of the log, naming the scene object or component it
 * concerns where there is one.
 */
#include "platform/scene/Guarded.h"

#include "platform/core/Log.h"
#include "platform/scene/Component.h"

namespace zorbel {
namespace {

std::string Describe(const Object* owner) {
    if (const auto* object = dynamic_cast<const SceneObject*>(owner))
        return fmt::format(" in {}", object->Path());
    if (const auto* component = dynamic_cast<const Component*>(owner)) {
        const ComponentType* type = ComponentType::Of(*component);
        return fmt::format(" in {} of {}", type ? type->name : "a component", component->Owner().Path());
    }
    return {};
}

} // namespace

void ReportFailure(const Object* owner) {
    try {
        // Rethrown only to learn its type. This needs an exception being handled: outside a catch
        // block, `throw;` would end the program.
        throw;
    } catch (const std::exception& failure) {
        Log::Write(Log::Level::Failure, failure.what() + Describe(owner));
    } catch (...) {
        Log::Write(Log::Level::Failure, "unknown failure" + Describe(owner));
    }
}

} // namespace zorbel
