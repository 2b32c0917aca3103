/*
 * Compares two paths byte by byte through std::tolower, so the current C locale decides which
 * letters match, and paths of different length are unequal at once.
 */
#include "app/assets/PathComparer.h"

#include <cctype>
#include <functional>

namespace Corvane::Assets {

bool PathComparer::Equals(const std::string* x, const std::string* y) {
    if (x == nullptr || y == nullptr) return x == nullptr && y == nullptr;
    return Equals(std::string_view(*x), std::string_view(*y));
}

bool PathComparer::Equals(std::string_view x, std::string_view y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // std::tolower is undefined for negative values, which a signed char holds for bytes above
        // 127.
        if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i]))) return false;
    }
    return true;
}

std::size_t PathComparer::GetHashCode(const std::string& path) { return std::hash<std::string>{}(path); }

}  // namespace Corvane::Assets
