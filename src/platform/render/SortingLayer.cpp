/*
 * Looks up a layer by name, falling back instead of failing.
 */
#include "platform/render/SortingLayer.h"

namespace zorbel {

SortingLayer SortingLayerNamed(std::string_view name) {
    return ParseEnum<SortingLayer>(name).value_or(SortingLayer::Default);
}

} // namespace zorbel
