#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Corvane::Assets {

// Equality of bundle paths: two present paths are equal ignoring case; an absent path equals only an
// absent one. Its hash is the path's ordinary hash, so two paths equal ignoring case may hash apart:
// it tells paths equal, it keys no hash table.
struct PathComparer {
    // An absent path is a null one.
    static bool Equals(const std::string* x, const std::string* y);
    static bool Equals(std::string_view x, std::string_view y);
    static std::size_t GetHashCode(const std::string& path);
};

}  // namespace Corvane::Assets
