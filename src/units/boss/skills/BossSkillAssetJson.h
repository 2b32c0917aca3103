#pragma once

#include <nlohmann/json.hpp>

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/core/effects/DoTEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Readers of the records inside boss skill assets. Missing fields keep their defaults; a field of the
// wrong type throws, which the asset loader turns into an error naming the asset.
class BossSkillAssetJson {
public:
    static void Read(const nlohmann::json& j, BasicBossSkillSettings& s);
    static void Read(const nlohmann::json& j, BasicBossSkillDamageSettings& s);
    static void Read(const nlohmann::json& j, DamageOptions& o);
    static void Read(const nlohmann::json& j, DoTEffect& d);
    // The object under key (or nothing when absent).
    template <class T>
    static void ReadObject(const nlohmann::json& j, const char* key, T& out) {
        auto it = j.find(key);
        if (it != j.end() && !it->is_null()) Read(*it, out);
    }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
