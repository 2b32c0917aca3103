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
    static void Reset();

private:
    static inline std::vector<std::pair<std::string, Vector4>> vectors_;
};

}  // namespace Platform
