#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Vector4.h"

namespace Platform {

// The values every shader reads by name (global shader properties). Setting one is only recorded:
// a headless run draws nothing, and a test reads back what was published.
class Shader {
public:
    static void SetGlobalVector(std::string_view name, const Vector4& value);
    // Zero for a name nothing has set.
    static Vector4 GetGlobalVector(std::string_view name);
    static bool HasGlobalVector(std::string_view name);
    // The global shader variants (keywords) switched on or off; a keyword never switched is off.
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    static void Reset();

private:
    static inline std::vector<std::pair<std::string, Vector4>> vectors_;
    static inline std::vector<std::string> keywords_;
};

}  // namespace Platform
