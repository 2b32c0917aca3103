/*
 * Starts effect visuals through UnitPresentationUtil and returns their numbers from a handle
 * table, by which Stop later finds them. The tint calls keep no state here: they reach the unit's
 * object and write to each VertexLitObject found below it.
 */
#include "level/presentation/services/EffectVisuals.h"

#include "level/presentation/lighting/VertexLitObject.h"
#include "level/presentation/services/UnitPresentationUtil.h"

namespace Corvane::Gameplay::Gfx {

int EffectVisuals::PlayAttached(Platform::GameObject& gfxTemplate, Platform::Transform& at, float simulationSpeed) {
    Platform::GameObject* target = at.GetGameObject();
    if (target == nullptr) return 0;
    // The table turns a null effect into 0, so a play that failed and a missing target look the
    // same to the caller.
    return _handles.Add(UnitPresentationUtil::PlayAttached(gfxTemplate, *target, simulationSpeed));
}

int EffectVisuals::PlayAt(Platform::GameObject& gfxTemplate, Platform::Vector3 position, Platform::Vector3 scale,
                          float simulationSpeed) {
    return _handles.Add(UnitPresentationUtil::PlayAt(gfxTemplate, position, scale, simulationSpeed));
}

void EffectVisuals::Stop(int handle, bool immediate) { _handles.Stop(handle, immediate); }

void EffectVisuals::SetAbnormalColor(Unit::IEntity& unit, Platform::Color32 colour) {
    Platform::GameObject* go = UnitPresentationUtil::ObjectOf(unit);
    if (go == nullptr) return;
    for (Lighting::VertexLitObject* lit : go->GetComponentsInChildren<Lighting::VertexLitObject>(true)) {
        // Tints are not counted. A second colour replaces the first, and a single
        // UnsetAbnormalColor clears the tint however many times it was set.
        lit->SetAbnormalEffectColor(colour);
    }
}

void EffectVisuals::UnsetAbnormalColor(Unit::IEntity& unit) {
    Platform::GameObject* go = UnitPresentationUtil::ObjectOf(unit);
    if (go == nullptr) return;
    for (Lighting::VertexLitObject* lit : go->GetComponentsInChildren<Lighting::VertexLitObject>(true)) {
        lit->UnsetAbnormalEffectColor();
    }
}

}  // namespace Corvane::Gameplay::Gfx
