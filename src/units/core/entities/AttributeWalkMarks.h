#pragma once

namespace Corvane::Gameplay::Unit::Components {

// What a unit's frame reads of its attribute handle before it walks any record: whether a record
// moved since its last walk, and until when none is due for a clean. Kept by the handle, or lent to
// the one who walks the unit every frame (AttributeComponent::LendMarks), so that a quiet unit's
// frame reads them on a line it reads anyway.
struct AttributeWalkMarks {
    // Every unit walks its change windows every frame, but its records rarely change: the combat
    // records (those of the combatant and the speed) are walked only once one may have moved (a write
    // through AttributeUtil sets CombatWindowsMoved; whoever writes one directly calls
    // AttributeUtil::MarkCombatChanged) or once the earliest clean time of all the records has passed
    // (WindowsQuietUntil); the health and the regeneration besides while VitalsMoved is set.
    bool CombatWindowsMoved = true;
    // Whether the cooldown reduction was none at the last walk of the combat records: it is one of
    // them, so it cannot have moved since, and the unit's countdown reads neither it nor the level.
    bool CooldownUnreduced = false;
    // Whether the health or the regeneration may have moved since their last walk (a write through
    // AttributeUtil sets it; whoever writes one directly calls AttributeUtil::MarkVitalsChanged), or
    // the regeneration changes the health at each step: then they are walked, and the regeneration
    // runs, every frame. A unit at its full health whose regeneration rests reads neither.
    bool VitalsMoved = true;
    // Set in the handle's own marks while they are lent: the live ones are elsewhere.
    bool LentOut = false;
    float WindowsQuietUntil = 0.0f;
    // Whether the frame's walk at this time reads the health and the regeneration: once one moved,
    // once a combat record moved (its walk takes them along), or once a clean time may have passed.
    bool WalksVitalsAt(float now) const { return VitalsMoved || CombatWindowsMoved || !(now <= WindowsQuietUntil); }
};

}  // namespace Corvane::Gameplay::Unit::Components
