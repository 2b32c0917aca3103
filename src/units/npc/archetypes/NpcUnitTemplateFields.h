#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/TemplateComponentType.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/Attribute.h"
#include "units/core/entities/DummyReferenceType.h"
#include "units/core/movement/MovementBehaviour.h"

#include <string>

namespace Corvane::Gameplay::Unit::Npc {

// What the template types of every unit built on the NPC bundle read alike: optional members, an
// attribute set as both its current and default value, and the rows of the fields every such unit
// shares (a wrong type fails the template's load, naming the field).
class NpcUnitTemplateFields {
public:
    static const nlohmann::json& Member(const nlohmann::json& object, const char* name) {
        static const nlohmann::json none;
        auto it = object.find(name);
        return it == object.end() ? none : *it;
    }

    template <class V>
    static void ReadIf(const nlohmann::json& object, const char* name, V& out) {
        const nlohmann::json& v = Member(object, name);
        if (!v.is_null()) Platform::TemplateValues::Read(v, out);
    }

    static void ReadAttribute(const nlohmann::json& v, Attribute& a) {
        float value = 0.0f;
        Platform::TemplateValues::Read(v, value);
        a.CurrentValue = a.DefaultValue = value;
    }

    // "RootMotion" (walks by its clip's motion), "Translate" (slides at its speed), "Stationary"; a
    // ball's movement belongs to its encounter.
    static void ReadBehaviour(const nlohmann::json& v, Movement::MovementBehaviour& behaviour) {
        std::string name;
        Platform::TemplateValues::Read(v, name);
        if (name == "RootMotion") {
            behaviour = Movement::MovementBehaviour::RootMotion;
        } else if (name == "Translate") {
            behaviour = Movement::MovementBehaviour::Translate;
        } else if (name == "Stationary") {
            behaviour = Movement::MovementBehaviour::Stationary;
        } else {
            throw Platform::TemplateFieldError("MovementBehaviour expects RootMotion, Translate or Stationary");
        }
    }

    // Registers a unit's template type with its identity and flags, the rows every unit reads.
    template <class T>
    static Platform::TemplateComponentTypeBuilder<T> RegisterIdentified(const char* name) {
        using Platform::TemplateValues::Read;
        using Json = nlohmann::json;
        auto builder = Platform::ComponentTypeRegistry::Register<T>(name);
        builder.Custom("UniqueId", [](T& u, const Json& v) {
                  int id = 0;
                  Read(v, id);
                  u.SetUniqueId(id);
              })
            .Custom("Flags", [](T& u, const Json& v) {
                std::uint32_t flags = 0;
                Read(v, flags);
                u.SetFlags(flags);
            });
        return builder;
    }

    // Registers the template type of a unit that stands still and casts nothing (the minigames' rings
    // and holes, the first level's dummies) with the rows they share, read into their components
    // `Parts`: identity, flags, team, level, health, bar type and diameter.
    template <class T, auto Parts>
    static Platform::TemplateComponentTypeBuilder<T> RegisterStationary(const char* name) {
        using Platform::TemplateValues::Read;
        using Json = nlohmann::json;
        auto builder = RegisterIdentified<T>(name);
        builder.Custom("Team", [](T& u, const Json& v) { Read(v, (u.*Parts).Unit.Team); })
            .Custom("Level", [](T& u, const Json& v) { Read(v, (u.*Parts).Unit.Level); })
            .Custom("Health", [](T& u, const Json& v) { ReadAttribute(v, (u.*Parts).Alive.Health); })
            .Custom("HealthBarType", [](T& u, const Json& v) { Read(v, (u.*Parts).Alive.HealthBar.HealthBarType); })
            .Custom("HasName", [](T& u, const Json& v) { Read(v, (u.*Parts).Alive.HealthBar.HasName); })
            .Custom("Diameter", [](T& u, const Json& v) { Read(v, (u.*Parts).World.Diameter); });
        return builder;
    }

    // Registers the unit's template type with the shared rows: identity, flags, team, level, kind,
    // health and its thresholds, sounds and bar type, combat numbers, diameter and, for units that walk,
    // MinDistance and their walk (speed, speed multiplier, turning speed, movement behaviour).
    template <class T>
    static Platform::TemplateComponentTypeBuilder<T> Register(const char* name) {
        using Platform::TemplateValues::Read;
        using Json = nlohmann::json;
        auto builder = RegisterIdentified<T>(name);
        builder.Custom("Team", [](T& u, const Json& v) { Read(v, u.BasicComponents.Unit.Team); })
            .Custom("Level", [](T& u, const Json& v) { Read(v, u.BasicComponents.Unit.Level); })
            .Custom("Specific", [](T& u, const Json& v) { Read(v, u.BasicComponents.Unit.Specific); })
            .Custom("Health", [](T& u, const Json& v) { ReadAttribute(v, u.BasicComponents.Alive.Health); })
            .Custom("RequestHealThreshold", [](T& u, const Json& v) { Read(v, u.BasicComponents.Alive.RequestHealThreshold); })
            .Custom("TakeDamageSound", [](T& u, const Json& v) { Read(v, u.BasicComponents.Alive.TakeDamageSound); })
            .Custom("DeathAnimationName", [](T& u, const Json& v) { Read(v, u.BasicComponents.Alive.DeathAnimationName); })
            .Custom("HealthBarType", [](T& u, const Json& v) { Read(v, u.BasicComponents.Alive.HealthBar.HealthBarType); })
            .Custom("HasName", [](T& u, const Json& v) { Read(v, u.BasicComponents.Alive.HealthBar.HasName); })
            .Custom("Range", [](T& u, const Json& v) { ReadAttribute(v, u.BasicComponents.Combatant.Range); })
            .Custom("AttackPower", [](T& u, const Json& v) { ReadAttribute(v, u.BasicComponents.Combatant.AttackPower); })
            .Custom("Defense", [](T& u, const Json& v) { ReadAttribute(v, u.BasicComponents.Combatant.Defense); })
            .Custom("AttackSpeed", [](T& u, const Json& v) { ReadAttribute(v, u.BasicComponents.Combatant.AttackSpeed); })
            .Custom("Diameter", [](T& u, const Json& v) { Read(v, u.BasicComponents.World.Diameter); })
            // The point of its model its lines are spoken from (a child of the template); a unit
            // whose archetype carries it over its clones (RemapReferences) keeps it in its pool.
            .Link("DialoguePoint", [](T& u, Platform::Transform& point) {
                DummyUtil::SetReference(u.BasicComponents.Dummy, DummyReferenceType::DummyDialogue, &point);
            });
        // Units that never walk have no movement to keep a distance with.
        if constexpr (requires(T& u) { u.BasicComponents.Movement; }) {
            builder.Custom("MinDistance", [](T& u, const Json& v) { Read(v, u.BasicComponents.Movement.MinDistance); })
                .Custom("Speed", [](T& u, const Json& v) { ReadAttribute(v, u.BasicComponents.Movement.Speed); })
                .Custom("SpeedMultiplier", [](T& u, const Json& v) { Read(v, u.BasicComponents.Movement.SpeedMultiplier); })
                .Custom("TurningSpeed", [](T& u, const Json& v) { Read(v, u.BasicComponents.Movement.TurningSpeed); })
                .Custom("MovementBehaviour",
                        [](T& u, const Json& v) { ReadBehaviour(v, u.BasicComponents.Movement.CurrentBehaviour); });
        }
        return builder;
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
