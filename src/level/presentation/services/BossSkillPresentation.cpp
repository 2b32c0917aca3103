/*
 * Plays the pooled effects of boss skills, hands out weapon copies and puts skill templates into
 * the scene pool. Each play call goes through Keep, which pairs a handle from the table with the
 * run number of the effect; StopGfx and MoveGfx act only while both still match. Weapon copies and
 * the pooling calls that take an id find their object through Template, so AddTemplate must have
 * been called for that id beforehand. The hand lookup and the weapon toggle come from installed
 * functions, and without them those calls do nothing or return null.
 */
#include "level/presentation/services/BossSkillPresentation.h"

#include <string>

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/PoolableGFXLineHandler.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/Boss.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/placeables/OrbHolder.h"

namespace Corvane::Gameplay::Gfx {

using Unit::BossSkills::GfxUse;

namespace {

// The placeable of that unique id in a skill template, pooled with what it plays; a template that lacks
// it is logged and pools nothing.
template <class T>
void PoolBossSkillPlaceable(Platform::GameObject* templateObject, int uniqueId, int quantity, const char* what) {
    // Only the first T found in the template is looked at. If that one has a different id the
    // template counts as lacking the placeable, even if a matching one sits further down.
    auto* placeable = templateObject != nullptr ? templateObject->GetComponentInChildren<T>(true) : nullptr;
    if (placeable == nullptr || placeable->UniqueId() != uniqueId) {
        Platform::Debug::LogError(std::string("Boss skills: no ") + what + " of unique id " + std::to_string(uniqueId) + " to pool");
        return;
    }
    Pool::Scene::ScenePool::Add<T>(placeable, quantity);
}

}  // namespace

GfxUse BossSkillPresentation::Keep(int gfxId, PoolableGFXHandler* gfx) {
    // Add gives 0 when nothing was played, and the caller then gets an empty use. Otherwise the
    // run number is stored beside the handle: a use with handle 5 and run 12 no longer matches
    // once handle 5 names an effect in run 30.
    const int handle = _uses.Add(gfx);
    if (handle == 0) return {};
    return GfxUse{gfxId, handle, gfx->Run()};
}

GfxUse BossSkillPresentation::PlayPooledGfxAt(int gfxId, const Platform::Transform& at, Platform::Vector3 scale, float speed) {
    return Keep(gfxId, GfxUtil::PlayPooledGfxAt(gfxId, at.GetGameObject(), scale, speed));
}

GfxUse BossSkillPresentation::PlayPooledGfxAtPosition(int gfxId, Platform::Vector3 position, Platform::Vector3 scale, float speed) {
    return Keep(gfxId, GfxUtil::PlayPooledGfxAtPosition(gfxId, position, scale, speed));
}

GfxUse BossSkillPresentation::PlayPooledGfxAndReparent(int gfxId, Platform::Transform& parent, float speed) {
    return Keep(gfxId, GfxUtil::PlayPooledGfxAndReparent(gfxId, parent.GetGameObject(), speed));
}

GfxUse BossSkillPresentation::PlayPooledLineGfxAtPosition(int gfxId, Platform::Vector3 from, Platform::Vector3 to, float startWidth,
                                                          float endWidth, Platform::Vector3 scale, float speed) {
    return Keep(gfxId, GfxUtil::PlayPooledLineGfxAtPosition(gfxId, from, to, startWidth, endWidth, scale, speed));
}

void BossSkillPresentation::StopGfx(const GfxUse& use, bool immediate) {
    if (!use) return;
    PoolableGFXHandler* gfx = _uses.Current(use.Instance);
    // A number handed out again (after its run ended) belongs to another use: leave it alone.
    if (gfx == nullptr || gfx->Run() != use.Serial) return;
    _uses.Stop(use.Instance, immediate);
}

void BossSkillPresentation::MoveGfx(const GfxUse& use, Platform::Vector3 position) {
    if (!use) return;
    PoolableGFXHandler* gfx = _uses.Current(use.Instance);
    // An ended run and a reused handle are both ignored here as in StopGfx, so a skill may go on
    // moving its effect without checking that it still plays.
    if (gfx == nullptr || gfx->Run() != use.Serial || gfx->GetTransform() == nullptr) return;
    gfx->GetTransform()->SetPosition(position);
}

int BossSkillPresentation::CreateFillingGaugeGizmo(Unit::Teams casterTeam, Platform::Vector3 position, float duration,
                                                   float radius) {
    // Only the instance number is returned and the gizmo's type is dropped; CancelGizmo puts the
    // type back.
    return Gizmos::GizmoManager::CreateFillingGaugeGizmo(casterTeam, position, duration, radius).InstanceId;
}

void BossSkillPresentation::CancelGizmo(int gizmoId) {
    // Zero stands for no gizmo, so a caller may pass an id it never filled in.
    if (gizmoId == 0) return;
    // The manager wants a typed instance, so one is rebuilt from the number with the type fixed to
    // FillingGauge. The id must therefore come from CreateFillingGaugeGizmo and not from another
    // kind of gizmo.
    Gizmos::GizmoInstance<Gizmos::FillingGaugeGizmo> gauge;
    gauge.Type = Gizmos::GizmoType::FillingGauge;
    gauge.InstanceId = gizmoId;
    Gizmos::GizmoManager::CancelGizmo(gauge);
}

void BossSkillPresentation::HideWeaponsInstant(Unit::Bosses::Boss& boss) {
    if (_weaponToggle != nullptr) _weaponToggle(boss, false);
}

void BossSkillPresentation::ShowWeaponsInstant(Unit::Bosses::Boss& boss) {
    if (_weaponToggle != nullptr) _weaponToggle(boss, true);
}

Platform::Transform* BossSkillPresentation::RightHandDummy(Unit::Bosses::Boss& boss) {
    // Null when no lookup is installed, so callers have to be ready for a boss without a hand.
    return _handLookup != nullptr ? _handLookup(boss) : nullptr;
}

void BossSkillPresentation::AddTemplate(int uniqueId, Platform::GameObject& templateObject) {
    for (TemplateEntry& e : _templates) {
        if (e.Id != uniqueId) continue;
        // The entry is overwritten in place, so an id has at most one entry and the first match in
        // Template is the only one.
        e.Object = &templateObject;
        return;
    }
    _templates.push_back({uniqueId, &templateObject});
}

Platform::GameObject* BossSkillPresentation::Template(int uniqueId) const {
    for (const TemplateEntry& e : _templates) {
        // The search ends at the matching id even if its object is gone, so null means either an
        // unknown id or a template that no longer exists.
        if (e.Id == uniqueId) return e.Object.Get();
    }
    return nullptr;
}

Platform::GameObject* BossSkillPresentation::CreateWeaponCopy(int modelId, Unit::Bosses::Boss& boss) {
    Platform::GameObject* model = Template(modelId);
    const Platform::Transform* at = boss.GetTransform();
    // Both the model and the boss's transform are needed before anything is instantiated, so a
    // failure here leaves no stray copy in the scene.
    if (model == nullptr || at == nullptr) {
        Platform::Debug::LogError("Boss skills: no weapon model of template id " + std::to_string(modelId));
        return nullptr;
    }
    Platform::GameObject* copy = Platform::Object::Instantiate(model);
    if (copy == nullptr) return nullptr;
    // The copy is switched off before it is placed at the boss's position and rotation, and it is
    // returned that way. The caller has to activate it to show it, and no reference to it is kept
    // here for a later clean-up.
    copy->SetActive(false);
    copy->GetTransform().SetPosition(at->Position());
    copy->GetTransform().SetRotation(at->Rotation());
    return copy;
}

void BossSkillPresentation::AddGFXToBeBaked(int gfxId, int quantity) {
    Platform::GameObject* templateObject = Template(gfxId);
    auto* gfx = templateObject != nullptr ? templateObject->GetComponentInChildren<PoolableGFXHandler>(true) : nullptr;
    // The effect found must carry the requested id itself: a bomb's template also holds effects,
    // and asking with the bomb's id must not pool one of those. Zero or negative quantities pool
    // nothing.
    if (gfx == nullptr || gfx->UniqueId() != gfxId || quantity <= 0) return;
    Pool::Scene::ScenePool::AddGFXToBeBaked(gfx, quantity);
}

void BossSkillPresentation::AddGfxTemplateToBeBaked(Platform::GameObject& gfxTemplate, int quantity) {
    // The template comes straight from the caller, so neither the template table nor an id
    // comparison is involved; the first effect in it is pooled.
    auto* gfx = gfxTemplate.GetComponentInChildren<PoolableGFXHandler>(true);
    if (gfx == nullptr || quantity <= 0) return;
    Pool::Scene::ScenePool::AddGFXToBeBaked(gfx, quantity);
}

void BossSkillPresentation::AddBombToBeBaked(int bombId, int quantity) {
    // The scene pool also pools the bomb's trigger and blast effects with it.
    PoolBossSkillPlaceable<Placeables::Bomb>(Template(bombId), bombId, quantity, "bomb");
}

void BossSkillPresentation::AddOrbHolderToBeBaked(int orbId, int quantity) {
    // The scene pool also pools the holder's explosion effect with it.
    PoolBossSkillPlaceable<Placeables::OrbHolder>(Template(orbId), orbId, quantity, "orb holder");
}

}  // namespace Corvane::Gameplay::Gfx
