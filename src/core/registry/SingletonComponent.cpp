/*
 * Demangles a type's runtime name through the C++ ABI.
 */
#include "core/registry/SingletonComponent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Corvane::Utils::Detail {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace Corvane::Utils::Detail
