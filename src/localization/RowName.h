#pragma once

#include "platform/core/Fields.h"

#include <string>

namespace zorbel {

/// The name of a text row as a field of a component. A template that names an unknown row fails to load, also where the
/// label is hidden until much later.
struct RowName {
    std::string name;
};

template <>
struct Codec<RowName> {
    static RowName Read(const Value& value);
    static Value Write(const RowName& row);
};

} // namespace zorbel
