/*
 * Turns requests about NPC effects, health bars, sounds and ground markers into calls on the
 * level's pools and managers. Template-based effects are first resolved to a pooled unique id and
 * dropped when the pools are gone or the template is no pooled effect. What a caller may stop
 * later comes back as an int, 0 meaning there is nothing to stop. Effect handles come from the
 * shared _handles table, while sound and gizmo handles are ids of their own managers, so each must
 * go back to its matching stop method.
 */
#include "level/presentation/services/NpcPresentation.h"

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/GraphicsQualitySetting.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/effects/PoolableGFXLineHandler.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/audio/VariationHandle.h"
#include "level/presentation/services/UnitPresentationUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/archetypes/NpcUnit.h"
#include "units/npc/archetypes/StationaryNpcUnit.h"
#include "units/npc/encounters/evilboss/EvilBossUnit.h"

namespace Corvane::Gameplay::Gfx {

namespace {

Unit::Components::AliveEntityComponent* AliveOf(Unit::IEntity& unit) {
    return unit.GetEntityComponent<Unit::Components::AliveEntityComponent>(Unit::EntityComponentIds::AliveEntityComponent);
}

}  // namespace

// Plays and forgets: no handle is kept, so StopGfx cannot end this effect. The short circuit below
// also keeps the play call from running with the initial id of 0.
void NpcPresentation::PlayPooledGfxAt(Platform::GameObject& gfxTemplate, Platform::Transform& at, Platform::Vector3 scale,
                                      float speed) {
    int32_t id = 0;
    if (!UnitPresentationUtil::ScenePoolsLive() || !UnitPresentationUtil::UniqueIdOf(gfxTemplate, id)) return;
    GfxUtil::PlayPooledGfxAt(id, at.GetGameObject(), scale, speed);
}

bool NpcPresentation::CanPlayAtCurrentQuality(Platform::GameObject& gfxTemplate) {
    const PoolableGFXHandler* handler = gfxTemplate.GetComponent<PoolableGFXHandler>();
    if (handler == nullptr) return true;
    // One shared bit is enough: qualities 110 with a current setting of 010 give 010 and play,
    // while a current setting of 001 gives 0 and does not.
    return static_cast<int>(handler->PossibleQualities & GraphicsQualitySetting::Current) != 0;
}

void NpcPresentation::UnregisterHealthBar(Unit::IEntity& unit, bool instantly) {
    using UI::InGame::HealthBar::HealthBarController;
    Unit::Components::AliveEntityComponent* alive = AliveOf(unit);
    if (alive == nullptr) return;
    if (auto* bar = HealthBarController::EntityBarOf(alive)) HealthBarController::UnregisterHealthBar(bar, instantly);
}

// Ties a pooled line to two scene objects. The early exit returns 0 without touching _handles.
int NpcPresentation::PlayLineGfx(Platform::GameObject& lineTemplate, Platform::Transform& from, Platform::Transform& to,
                                 float startWidth, float endWidth, Platform::Vector3 scale) {
    int32_t id = 0;
    if (!UnitPresentationUtil::ScenePoolsLive() || !UnitPresentationUtil::UniqueIdOf(lineTemplate, id)) return 0;
    return _handles.Add(
        GfxUtil::PlayPooledLineGfx(id, from.GetGameObject(), to.GetGameObject(), startWidth, endWidth, scale, 1.0f));
}

int NpcPresentation::PlayLineGfxBetween(Platform::GameObject& lineTemplate, Platform::Vector3 from, Platform::Vector3 to, float startWidth,
                                        float endWidth, Platform::Vector3 scale) {
    int32_t id = 0;
    if (!UnitPresentationUtil::ScenePoolsLive() || !UnitPresentationUtil::UniqueIdOf(lineTemplate, id)) return 0;
    return _handles.Add(GfxUtil::PlayPooledLineGfxAtPosition(id, from, to, startWidth, endWidth, scale, 1.0f));
}

// Takes only numbers from the line and kept-effect methods; a sound or gizmo id passed here could
// name an unrelated effect.
void NpcPresentation::StopGfx(int handle, bool immediately) { _handles.Stop(handle, immediately); }

void NpcPresentation::BakeUnitPresentation(Unit::IEntity& unit) {
    using namespace UI::InGame::HealthBar;
    Unit::Components::AliveEntityComponent* alive = AliveOf(unit);
    // A template is baked before it was ever set up, so its component table is still empty: an NPC
    // archetype's bar configuration is read from its bundle then.
    if (alive == nullptr) {
        // Each archetype holds its own BasicComponents, so the types are tried one by one; a unit
        // of another type leaves alive null and bakes nothing.
        if (auto* walking = dynamic_cast<Unit::Npc::NpcUnit*>(&unit)) {
            alive = &walking->BasicComponents.Alive;
        } else if (auto* stationary = dynamic_cast<Unit::Npc::StationaryNpcUnit*>(&unit)) {
            alive = &stationary->BasicComponents.Alive;
        } else if (auto* evil = dynamic_cast<Unit::Encounters::EvilBossUnit*>(&unit)) {
            alive = &evil->BasicComponents.Alive;
        }
    }
    if (alive == nullptr) return;
    const auto type = static_cast<HealthBarType>(alive->HealthBar.HealthBarType);
    if (type == HealthBarType::None) return;
    // The callback captures nothing, so it does not depend on the unit still being there when it
    // runs.
    HealthBarUtil::GetPrefabFromType(type, [](EntityHealthBar* bar) {
        if (bar != nullptr) Pool::Scene::ScenePool::AddHealthBarToBeBaked(bar);
    });
}

// PlayAt makes the pool and template checks and returns null when one fails, so that null is
// passed on to Add.
int NpcPresentation::PlayKeptGfxAtPosition(Platform::GameObject& gfxTemplate, Platform::Vector3 position, Platform::Vector3 scale,
                                           float speed) {
    return _handles.Add(UnitPresentationUtil::PlayAt(gfxTemplate, position, scale, speed));
}

int NpcPresentation::PlayKeptGfxOnUnit(Platform::GameObject& gfxTemplate, Platform::Transform& unit, float speed) {
    Platform::GameObject* target = unit.GetGameObject();
    if (target == nullptr) return 0;
    return _handles.Add(UnitPresentationUtil::PlayAttached(gfxTemplate, *target, speed));
}

int NpcPresentation::PlayLoopingSound(const std::string& soundGroup, Platform::Transform& at) {
    Platform::Audio::VariationHandle variation;
    // The sound follows the transform while it loops; the id of the variation filled in here is
    // what FadeOutSound needs to end it.
    Sound::SoundUtil::Play3DSoundAtTransformLoop(variation, soundGroup, &at);
    return variation.Id();
}

void NpcPresentation::FadeOutSound(int handle, float seconds) {
    if (handle == 0) return;
    // The variation handle is rebuilt from its id alone, so no table of running sounds is kept
    // here.
    Sound::SoundUtil::FadeOutSoundGroup(Platform::Audio::VariationHandle(handle), seconds);
}

// Drops the created gizmo's id, so CancelGizmo cannot reach this marker; one that may be
// interrupted needs CreateFillingGaugeGizmo.
void NpcPresentation::ShowFillingGauge(Unit::Teams casterTeam, Platform::Vector3 position, float duration, float radius) {
    Gizmos::GizmoManager::CreateFillingGaugeGizmo(casterTeam, position, duration, radius);
}

int NpcPresentation::CreateFillingGaugeGizmo(Unit::Teams casterTeam, Platform::Vector3 position, float duration, float radius) {
    return Gizmos::GizmoManager::CreateFillingGaugeGizmo(casterTeam, position, duration, radius).InstanceId;
}

int NpcPresentation::CreateFillingLineGizmo(Unit::Teams casterTeam, Platform::Vector3 position, Platform::Quaternion rotation,
                                            float duration, float length, float width) {
    return Gizmos::GizmoManager::CreateFillingLineGizmo(casterTeam, position, rotation, duration, length, width).InstanceId;
}

void NpcPresentation::CancelGizmo(int handle) {
    if (handle == 0) return;
    // The id names at most one gizmo of one kind; the other kind's table has nothing of that id.
    Gizmos::GizmoInstance<Gizmos::FillingGaugeGizmo> gauge;
    // The int does not carry the marker's kind, so type and id are set by hand for each kind in
    // turn.
    gauge.Type = Gizmos::GizmoType::FillingGauge;
    gauge.InstanceId = handle;
    Gizmos::GizmoManager::CancelGizmo(gauge);
    Gizmos::GizmoInstance<Gizmos::FillingLineGizmo> line;
    line.Type = Gizmos::GizmoType::FillingLine;
    line.InstanceId = handle;
    Gizmos::GizmoManager::CancelGizmo(line);
}

}  // namespace Corvane::Gameplay::Gfx
