#pragma once

#include <memory>
#include <string>
#include <tuple>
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

class BossSkillComponent;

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
    // One field of a record or Definition by its key. A field with its own reader (a nested record
    // read by its own table, a validated value) names it; the others are read by the kind of their
    // member: plain values and texts as they are, records through their readers, arrays one element
    // each.
    template <class D, class M>
    struct Field {
        const char* Key;
        M D::*Member;
    };
    template <class D, class M>
    struct FieldWithReader {
        const char* Key;
        M D::*Member;
        void (*Reader)(const nlohmann::json& parent, const char* key, M& member);
    };
    template <class D, class M>
    static constexpr Field<D, M> F(const char* key, M D::*member) {
        return {key, member};
    }
    template <class D, class M>
    static constexpr FieldWithReader<D, M> F(const char* key, M D::*member,
                                             void (*reader)(const nlohmann::json&, const char*, M&)) {
        return {key, member, reader};
    }
    // The JSON fields of record T: its name, for the error of a value that is not an object, and its
    // fields. It is the record's one description in an asset, as a wire record's key table is on the
    // wire.
    template <class T, class... Fields>
    struct FieldTable {
        const char* Name;
        std::tuple<Fields...> Entries;
    };
    template <class T, class... Fields>
    static constexpr FieldTable<T, Fields...> Table(const char* name, Fields... fields) {
        return {name, std::tuple<Fields...>(fields...)};
    }

    // The one reader of a field table: the value must be an object; each field present is read.
    template <class T, class... Fields>
    static void ReadFields(const nlohmann::json& j, const FieldTable<T, Fields...>& table, T& object) {
        Platform::Json::RequireObject(j, table.Name);
        ReadEntries(j, table, object);
    }
    // The record under key, read by its table (or nothing when absent); for a field's own reader.
    template <const auto& Table, class T>
    static void Nested(const nlohmann::json& j, const char* key, T& out) {
        auto it = j.find(key);
        if (it != j.end() && !it->is_null()) ReadFields(*it, Table, out);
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
    // An asset kind's maker: the component with its settings (MakeWithSettings), then the fields of
    // its Definition's table.
    template <class C, const auto& Table>
    static std::unique_ptr<BossSkillComponent> Make(const nlohmann::json& j) {
        auto skill = MakeWithSettings<C>(j, Table.Name);
        ReadEntries(j, Table, skill->Definition);
        return skill;
    }
    template <class Object, class D, class M>
    static void ReadField(const nlohmann::json& j, Object& d, FieldWithReader<D, M> field) {
        field.Reader(j, field.Key, d.*field.Member);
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

private:
    template <class Object, class T, class... Fields>
    static void ReadEntries(const nlohmann::json& j, const FieldTable<T, Fields...>& table, Object& object) {
        std::apply([&](const auto&... field) { (ReadField(j, object, field), ...); }, table.Entries);
    }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
