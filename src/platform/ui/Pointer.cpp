#include "platform/ui/Pointer.h"

#include <vector>

namespace zorbel {
namespace {

/// Never freed, since objects that are kept to the end may outlive any static.
std::vector<PointerArea*>& Areas() {
    static auto* areas = new std::vector<PointerArea*>;
    return *areas;
}

} // namespace

PointerArea::PointerArea(Component& self) : component(self) {
    Areas().push_back(this);
}

PointerArea::~PointerArea() {
    std::erase(Areas(), this);
}

std::span<PointerArea* const> PointerArea::All() {
    return Areas();
}

} // namespace zorbel
