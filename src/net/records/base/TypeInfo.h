#pragma once

#include <memory>
#include <string>

namespace Wire {

class IFormatter;

// The identity of a type for the resolvers: one object per type, compared by address. It also
// carries the type's readable name and, when the type names its own formatter with
// `using WireFormatter = F;`, the way to make one.
struct TypeInfo {
    std::string Name;
    std::unique_ptr<IFormatter> (*Declared)() = nullptr;
};

namespace Detail {
std::string DemangledName(const char* mangled);
}  // namespace Detail

template <class T>
const TypeInfo& TypeOf();

}  // namespace Wire
