/*
 * Reads a level booster from JSON through the base booster's reader alone, since the type adds no
 * fields of its own.
 */
#pragma once

#include "meta/shop/BaseBooster.h"

namespace Corvane::Booster {

// A booster that levels drop.
class LevelBooster : public BaseBooster {
public:
    const char* ClassName() const override { return "LevelBooster"; }
};

inline void from_json(const nlohmann::json& j, LevelBooster& a) {
    Platform::Json::RequireObject(j, "LevelBooster");
    ReadBaseBooster(j, a);
}

}  // namespace Corvane::Booster
