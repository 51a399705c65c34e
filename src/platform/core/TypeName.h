#pragma once

#include <string>
#include <typeinfo>

namespace zorbel {

/// A type's name as the source has it, without the game's namespace. For log lines and object names.
std::string TypeName(const std::type_info& type);

} // namespace zorbel
