/*
 * Demangles a type's name and strips namespace prefixes wherever they occur, template arguments
 * included; a name that can't be demangled is used raw.
 */
#include "platform/core/TypeName.h"

#include "platform/core/Strings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zorbel {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = Strings::Replace(readable ? readable.get() : type.name(), "zorbel::", "");
    return Strings::Replace(name, "(anonymous namespace)::", "");
}

} // namespace zorbel
