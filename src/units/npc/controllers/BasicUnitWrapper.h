#pragma once

#include <array>
#include <cstdint>

#include "core/collections/IIdentifier.h"
#include "platform/engine/ArenaAllocated.h"
#include "units/core/entities/AttributeWalkMarks.h"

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

namespace Corvane::Gameplay::Unit::Skills {
class LendableCooldown;
}

namespace Corvane::Gameplay::Unit::Npc {

// The basic unit controller's record of one unit: its components, looked up once when the unit is
// taken in, and the frame of its next skill choice. Pooled; cleared (and what it borrowed given back)
// when the unit leaves. The walk of every frame starts each unit at its record: made in the arena, a
// pool's records lie side by side in the order they were made rather than among the heap's strings.
class BasicUnitWrapper final : public Utils::IIdentifier, public Platform::ArenaAllocated {
public:
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

    // What the walk reads of a unit between its choices fills the record's first line (a record's
    // slot starts on a line), so that a quiet unit's frame reads that line alone: the attribute
    // handle's walk marks and its first skills' cooldowns, both lent to the record while the
    // controller holds the unit, the frame of its next choice, and the handles the walk follows once
    // a mark says a record moved. The unit, its caster, its status and its movement, read only at a
    // choice, when a caster's list has changed, for a cooldown reduction or once its regeneration
    // changes its health, lie on the second line with the countdowns of a unit whose cooldowns are
    // not all in the record's cells.
    Components::AttributeComponent* AttributeComponent = nullptr;
    // On the first line for the walk's hints: the health's line is asked for from here, before the
    // handle that points to it is read.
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
    // Whether every countdown is one of CountdownCells, in the list's order: the walk counts them
    // there and reads no pointer to them.
    bool CountdownsInCells = false;

private:
    int32_t _id = 0;

public:
    // The attribute handle's walk marks, lent by the handle as the unit is taken in (BorrowMarks) and
    // given back as the record is cleared.
    Components::AttributeWalkMarks Marks;
    // The floats the cooldowns the unit's bundle lent its first skills move into while the record is
    // walked (GatherCountdowns): only those, as such a skill is a part of the unit itself and outlives
    // the record, whatever its caster's list does meanwhile.
    static constexpr std::size_t CountdownCellRoom = 2;
    std::array<float, CountdownCellRoom> CountdownCells{};
    // The caster list's stamp the countdowns were gathered at.
    std::uint32_t CountdownsStamp = 0u;
    // Whether the handle lent Marks (only then is the handle read as the record is cleared).
    bool MarksBorrowed = false;

    Components::IUnitComponent* UnitComponent = nullptr;
    Components::SkillCasterComponent* SkillCasterComponent = nullptr;
    Components::StatusComponent* StatusComponent = nullptr;
    Components::MovementComponent* MovementComponent = nullptr;
    // The skills' countdowns: the floats the caster's skills keep their cooldowns in, gathered from
    // its list when the unit is first walked and again whenever the list's stamp moves
    // (GatherCountdowns), so that the walk reads neither the list nor the skills' other lines. Plain
    // only while every skill of the list has such a float and they fit; otherwise the walk counts the
    // list down through the skills' calls. The first four share the parts' line.
    static constexpr std::size_t CountdownRoom = 6;
    std::array<float*, CountdownRoom> Countdowns{};
    // The cooldowns lent CountdownCells, each with the float it was lent before (its bundle's), to
    // which it goes back.
    std::array<Skills::LendableCooldown*, CountdownCellRoom> CellsLentTo{};
    std::array<float*, CountdownCellRoom> CellsLentFrom{};

    Unit::Entity* Entity = nullptr;
    Components::WorldEntityComponent* WorldEntityComponent = nullptr;
    Components::AnimationComponent* AnimationComponent = nullptr;
    Components::ApplicableEffectComponent* ApplicableEffectComponent = nullptr;
    Components::CombatantComponent* CombatantComponent = nullptr;
    Components::PoolableComponent* Poolable = nullptr;
    Components::SoundComponent* SoundComponent = nullptr;

    // The attribute handle's marks into the record, for a record the walk takes in.
    void BorrowMarks();
    // The countdowns of the caster's list, gathered anew: the cells first go back to the cooldowns
    // they were lent, then go to the bundle-lent cooldowns of the list's first skills.
    void GatherCountdowns(Components::SkillCasterComponent& caster);
    // The marks and the cells go back where they came from (before the record is cleared, and so
    // before the unit or its parts go).
    void GiveBack();
    void ClearWrapper();

private:
    void GiveBackCells();
};

}  // namespace Corvane::Gameplay::Unit::Npc
