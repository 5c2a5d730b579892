/*
 * Turns the runtime's type names into readable ones.
 */
#include "foundation/debug/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter. It gives null on failure,
    // and the raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string PlainTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // "a::B" has its last colon at 2, so the name starts at 3. Without a colon, npos + 1 wraps to
    // 0 and keeps everything.
    return name.substr(name.rfind(':') + 1);
}
