/*
 * Connects the placeables to the effect pools and the gizmo manager through plain int ids. Effect
 * ids come from this object's own table, so an effect must be stopped on the instance that played
 * it; gizmo ids come from the static manager and are not tied to an instance.
 */
#include "game/LevelPlaceablePresentation.h"

#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "level/presentation/services/UnitPresentationUtil.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Game {

int LevelPlaceablePresentation::PlayPooledGfx(Gameplay::Gfx::PoolableGFXHandler& effect, Platform::Vector3 position,
                                              Platform::Vector3 scale, float speed) {
    // The handler's own game object serves as the template to play.
    Platform::GameObject* gfxTemplate = effect.GetGameObject();
    if (gfxTemplate == nullptr) return 0;
    return _effects.Add(Gameplay::Gfx::UnitPresentationUtil::PlayAt(*gfxTemplate, position, scale, speed));
}

void LevelPlaceablePresentation::StopGfx(int gfxId) { _effects.Stop(gfxId, false); }

int LevelPlaceablePresentation::CreateFillingGaugeGizmo(Gameplay::Unit::Teams team, Platform::Vector3 position, float duration,
                                                        float radius) {
    return Gameplay::Gizmos::GizmoManager::CreateFillingGaugeGizmo(team, position, duration, radius).InstanceId;
}

void LevelPlaceablePresentation::CancelGizmo(int gizmoId) {
    // An id of 0 stands for no gauge, so a caller may cancel without checking first.
    if (gizmoId == 0) return;
    // Callers keep only the id, so the manager's handle is rebuilt from it. The type must stay
    // that of the gauge made in CreateFillingGaugeGizmo.
    Gameplay::Gizmos::GizmoInstance<Gameplay::Gizmos::FillingGaugeGizmo> gauge;
    gauge.Type = Gameplay::Gizmos::GizmoType::FillingGauge;
    gauge.InstanceId = gizmoId;
    Gameplay::Gizmos::GizmoManager::CancelGizmo(gauge);
}

void LevelPlaceablePresentation::SetupLitObject(Platform::Component& litObject) {
    // A component of another type is left as it is.
    if (auto* lit = dynamic_cast<Gameplay::Lighting::VertexLitObject*>(&litObject)) lit->Setup(false);
}

}  // namespace Corvane::Game
