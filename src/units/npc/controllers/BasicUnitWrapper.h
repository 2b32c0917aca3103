#pragma once

#include <array>
#include <cstdint>

#include "core/collections/IIdentifier.h"
#include "platform/engine/ArenaAllocated.h"

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class AnimationComponent;
class ApplicableEffectComponent;
class AttributeComponent;
class CombatantComponent;
class IUnitComponent;
class MovementComponent;
class PoolableComponent;
class SkillCasterComponent;
class SoundComponent;
class StatusComponent;
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// The basic unit controller's record of one unit: its components, looked up once when the unit is
// taken in, and the frame of its next skill choice. Pooled; cleared when the unit leaves. The walk of
// every frame starts each unit at its record: made in the arena, a pool's records lie side by side in
// the order they were made rather than among the heap's strings.
class BasicUnitWrapper final : public Utils::IIdentifier, public Platform::ArenaAllocated {
public:
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

    // What the walk reads of every unit each frame fills the record's first line (a record's slot
    // starts on a line), so a unit's frame reads one line of it: the attribute handles its numbers'
    // step reads, the frame of its next choice, and its first three skills' countdowns. The unit, its
    // caster, its status and its movement, read only at a choice, when a caster's list has changed,
    // for a cooldown reduction or once its regeneration changes its health, lie on the second line; so
    // do the countdowns of a unit with more than three skills.
    Components::AttributeComponent* AttributeComponent = nullptr;
    // On the first line for the walk's hints: the health's line is asked for with the attribute
    // handles', a stage before the handles that point to it have arrived.
    Components::AliveEntityComponent* AliveComponent = nullptr;
    std::uint32_t NextUpdateFrame = 0u;
    // The process's last stamp of any skill list when the record was last found in step with its
    // caster's list (while no list has changed since, none is read).
    std::uint32_t CountdownsCheckedAt = 0u;
    std::uint8_t CountdownCount = 0u;
    bool CountdownsPlain = false;
    // Taken in with every part its frame needs (its unit, caster, attributes and status): a record
    // freed during a walk is passed over by it.
    bool Walked = false;

private:
    int32_t _id = 0;

public:
    // The skills' countdowns: the floats the caster's skills keep their cooldowns in, gathered from
    // its list when the unit is first walked and again whenever the list's stamp moves
    // (NpcControllerUtil::CountDownSkills), so that the walk reads neither the list nor the skills'
    // other lines. Plain only while every skill of the list has such a float and they fit; otherwise
    // the walk counts the list down through the skills' calls.
    static constexpr std::size_t CountdownRoom = 6;
    static constexpr std::size_t CountdownsOnFirstLine = 3;
    std::array<float*, CountdownRoom> Countdowns{};
    // The caster list's stamp the countdowns were gathered at.
    std::uint32_t CountdownsStamp = 0u;

    Components::IUnitComponent* UnitComponent = nullptr;
    Components::SkillCasterComponent* SkillCasterComponent = nullptr;
    Components::StatusComponent* StatusComponent = nullptr;
    Components::MovementComponent* MovementComponent = nullptr;

    Unit::Entity* Entity = nullptr;
    Components::WorldEntityComponent* WorldEntityComponent = nullptr;
    Components::AnimationComponent* AnimationComponent = nullptr;
    Components::ApplicableEffectComponent* ApplicableEffectComponent = nullptr;
    Components::CombatantComponent* CombatantComponent = nullptr;
    Components::PoolableComponent* Poolable = nullptr;
    Components::SoundComponent* SoundComponent = nullptr;

    void Clear() {
        const int32_t id = _id;
        *this = BasicUnitWrapper{};
        _id = id;
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
