/*
 * Makes a mangled type name readable, or returns it unchanged when demangling fails.
 */
#include "net/records/base/TypeInfo.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Wire::Detail {

std::string DemangledName(const char* mangled) {
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && readable != nullptr) ? readable : mangled;
    // The buffer comes from malloc; free accepts the null of a failure.
    std::free(readable);
    return name;
}

}  // namespace Wire::Detail
