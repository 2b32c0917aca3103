#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "units/core/combat/Teams.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Npc {

// What the NPC controllers and skills show beyond the unit rules' own presentation: pooled skill
// effects, fading health bars and the quality check of effects. The level presentation implements it
// and installs it as Current while a level runs; without one nothing is shown, and every effect counts
// as playable (the simulation never depends on what is shown).
class INpcPresentation {
public:
    virtual ~INpcPresentation() = default;
    // A pooled effect template at the transform's position and rotation, scaled, at a simulation speed.
    virtual void PlayPooledGfxAt(Platform::GameObject& gfxTemplate, Platform::Transform& at, Platform::Vector3 scale, float speed) = 0;
    // Whether the effect may play at the current graphics quality.
    virtual bool CanPlayAtCurrentQuality(Platform::GameObject& gfxTemplate) = 0;
    // The unit's health bar stops following it and fades out (instantly: is removed at once).
    virtual void UnregisterHealthBar(IEntity& unit, bool instantly) = 0;

    // A pooled line effect spanning the two transforms while it lives; returns its handle (0: none).
    virtual int PlayLineGfx(Platform::GameObject& lineTemplate, Platform::Transform& from, Platform::Transform& to, float startWidth,
                            float endWidth, Platform::Vector3 scale) = 0;
    // A pooled line effect between two fixed points; returns its handle (0: none).
    virtual int PlayLineGfxBetween(Platform::GameObject& lineTemplate, Platform::Vector3 from, Platform::Vector3 to, float startWidth,
                                   float endWidth, Platform::Vector3 scale) = 0;
    // Stops an effect played through this interface; an unknown or stopped handle is ignored.
    virtual void StopGfx(int handle, bool immediately) = 0;
    // While the scene's pools are baked: the unit's health bar template and sound groups.
    virtual void BakeUnitPresentation(IEntity& unit) = 0;
    // A pooled effect at a world position, kept: its handle for StopGfx (0: none).
    virtual int PlayKeptGfxAtPosition(Platform::GameObject& gfxTemplate, Platform::Vector3 position, Platform::Vector3 scale, float speed) {
        (void)gfxTemplate, (void)position, (void)scale, (void)speed;
        return 0;
    }
    // A pooled effect attached to the unit's transform, kept: its handle for StopGfx (0: none).
    virtual int PlayKeptGfxOnUnit(Platform::GameObject& gfxTemplate, Platform::Transform& unit, float speed) {
        (void)gfxTemplate, (void)unit, (void)speed;
        return 0;
    }
    // A sound group looping in 3D at the transform: the handle of the variation that plays (0: none).
    virtual int PlayLoopingSound(const std::string& soundGroup, Platform::Transform& at) {
        (void)soundGroup, (void)at;
        return 0;
    }
    // Fades a sound played through this interface out over the seconds; an unknown handle is ignored.
    virtual void FadeOutSound(int handle, float seconds) { (void)handle, (void)seconds; }
    // A ground gauge in the caster team's colours that fills over the duration at the position, then
    // shrinks away; nothing keeps it.
    virtual void ShowFillingGauge(Teams casterTeam, Platform::Vector3 position, float duration, float radius) {
        (void)casterTeam, (void)position, (void)duration, (void)radius;
    }

    // A ground gauge that fills over the duration and is kept: its handle for CancelGizmo (0: none).
    // Without a kept form the gauge is only shown.
    virtual int CreateFillingGaugeGizmo(Teams casterTeam, Platform::Vector3 position, float duration, float radius) {
        ShowFillingGauge(casterTeam, position, duration, radius);
        return 0;
    }
    // A ground line from the position along the rotation's forward, filling over the duration; kept.
    virtual int CreateFillingLineGizmo(Teams casterTeam, Platform::Vector3 position, Platform::Quaternion rotation, float duration,
                                       float length, float width) {
        (void)casterTeam, (void)position, (void)rotation, (void)duration, (void)length, (void)width;
        return 0;
    }
    // Takes a kept gauge or line away; 0, an unknown or an ended handle is ignored.
    virtual void CancelGizmo(int handle) { (void)handle; }

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::NpcPresentation> Current{};
};

}  // namespace Corvane::Gameplay::Unit::Npc
