#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetJson.h"

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/boss/skills/BossSummonSpawnConfig.h"
#include "units/core/combat/AttributePercentageWrapper.h"
#include "units/core/effects/AttributeEffect.h"
#include "units/core/effects/DoTEffect.h"
#include "units/core/effects/InfestateEffect.h"
#include "units/core/effects/SlowEffect.h"
#include "units/core/effects/TeamEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Readers of the records inside boss skill assets. Missing fields keep their defaults; a field of the
// wrong type throws, which the asset loader turns into an error naming the asset.
class BossSkillAssetJson {
public:
    static void Read(const nlohmann::json& j, BasicBossSkillSettings& s);
    static void Read(const nlohmann::json& j, BasicBossSkillDamageSettings& s);
    static void Read(const nlohmann::json& j, DamageOptions& o);
    static void Read(const nlohmann::json& j, DoTEffect& d);
    static void Read(const nlohmann::json& j, TeamEffect& t);
    static void Read(const nlohmann::json& j, SlowEffect& s);
    static void Read(const nlohmann::json& j, InfestateEffect& e);
    static void Read(const nlohmann::json& j, AttributeEffect& a);
    static void Read(const nlohmann::json& j, BossSummonSpawnConfig& c);
    static void Read(const nlohmann::json& j, AttributePercentageWrapper& w);
    // The array under key, one element read per entry (or nothing when absent).
    template <class T>
    static void ReadArray(const nlohmann::json& j, const char* key, std::vector<T>& out) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return;
        if (!it->is_array()) throw nlohmann::json::type_error::create(302, std::string(key) + " must be an array", &j);
        for (const auto& e : *it) {
            T value{};
            ReadValue(e, value);
            out.push_back(std::move(value));
        }
    }
    template <class T>
    static void ReadValue(const nlohmann::json& j, T& out) {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            out = j.get<T>();
        } else {
            Read(j, out);
        }
    }
    // A new component of kind C with the common settings (and damage settings, when the skill has
    // them) of the asset's definition.
    template <class C>
    static std::unique_ptr<C> MakeWithSettings(const nlohmann::json& j, const char* definitionName) {
        Platform::Json::RequireObject(j, definitionName);
        auto skill = std::make_unique<C>();
        ReadObject(j, "BasicBossSkillSettings", skill->Definition.BasicBossSkillSettings);
        if constexpr (requires { skill->Definition.DamageSettings; }) ReadObject(j, "DamageSettings", skill->Definition.DamageSettings);
        return skill;
    }
    // One field of a Definition by its key, for MakeRow.
    template <class D, class M>
    struct Field {
        const char* Key;
        M D::*Member;
    };
    template <class D, class M>
    static constexpr Field<D, M> F(const char* key, M D::*member) {
        return {key, member};
    }
    // An asset kind's row: the component with its settings (MakeWithSettings), then each field by its
    // key: plain values and texts as they are, records through their readers, arrays one element each.
    template <class C, class... Fields>
    static std::unique_ptr<C> MakeRow(const nlohmann::json& j, const char* definitionName, Fields... fields) {
        auto skill = MakeWithSettings<C>(j, definitionName);
        (ReadField(j, skill->Definition, fields), ...);
        return skill;
    }
    template <class Object, class D, class M>
    static void ReadField(const nlohmann::json& j, Object& d, Field<D, M> field) {
        M& member = d.*field.Member;
        if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M> || std::is_same_v<M, std::string>) {
            Platform::Json::Read(j, field.Key, member);
        } else if constexpr (requires { member.push_back(typename M::value_type{}); }) {
            ReadArray(j, field.Key, member);
        } else {
            ReadObject(j, field.Key, member);
        }
    }
    // The object under key (or nothing when absent).
    template <class T>
    static void ReadObject(const nlohmann::json& j, const char* key, T& out) {
        auto it = j.find(key);
        if (it != j.end() && !it->is_null()) Read(*it, out);
    }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
