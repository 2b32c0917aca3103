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

    // What the walk reads of every unit each frame comes first: with the identity it fills the
    // record's first line (a record's slot starts on a line), so a unit's frame reads one line of it.
    Unit::Entity* Entity = nullptr;
    Components::IUnitComponent* UnitComponent = nullptr;
    Components::StatusComponent* StatusComponent = nullptr;
    Components::SkillCasterComponent* SkillCasterComponent = nullptr;
    Components::MovementComponent* MovementComponent = nullptr;
    Components::AttributeComponent* AttributeComponent = nullptr;
    std::uint32_t NextUpdateFrame = 0u;

private:
    int32_t _id = 0;

public:
    // The skills' countdowns, read on the record's second line: the floats the caster's skills keep
    // their cooldowns in, gathered from its list when the unit is first walked and again whenever the
    // list's stamp moves (NpcControllerUtil::CountDownSkills), so that the walk reads neither the
    // list nor the skills' other lines. Plain only while every skill of the list has such a float and
    // they fit; otherwise the walk counts the list down through the skills' calls.
    static constexpr std::size_t CountdownRoom = 6;
    std::array<float*, CountdownRoom> Countdowns{};
    // The caster list's stamp they were gathered at, and the process's last stamp of any list when
    // the record was last found in step (while no list has changed since, none is read).
    std::uint32_t CountdownsStamp = 0u;
    std::uint32_t CountdownsCheckedAt = 0u;
    std::uint8_t CountdownCount = 0u;
    bool CountdownsPlain = false;

    Components::AliveEntityComponent* AliveComponent = nullptr;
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
