#include "level/presentation/services/NpcPresentation.h"

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/GraphicsQualitySetting.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/PoolableGFXLineHandler.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "level/presentation/services/UnitPresentationUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Gameplay::Gfx {

namespace {

Unit::Components::AliveEntityComponent* AliveOf(Unit::IEntity& unit) {
    return unit.GetEntityComponent<Unit::Components::AliveEntityComponent>(Unit::EntityComponentIds::AliveEntityComponent);
}

}  // namespace

void NpcPresentation::PlayPooledGfxAt(Platform::GameObject& gfxTemplate, Platform::Transform& at, Platform::Vector3 scale,
                                      float speed) {
    int32_t id = 0;
    if (!UnitPresentationUtil::ScenePoolsLive() || !UnitPresentationUtil::UniqueIdOf(gfxTemplate, id)) return;
    GfxUtil::PlayPooledGfxAt(id, at.GetGameObject(), scale, speed);
}

bool NpcPresentation::CanPlayAtCurrentQuality(Platform::GameObject& gfxTemplate) {
    const PoolableGFXHandler* handler = gfxTemplate.GetComponent<PoolableGFXHandler>();
    if (handler == nullptr) return true;
    return static_cast<int>(handler->PossibleQualities & GraphicsQualitySetting::Current) != 0;
}

void NpcPresentation::UnregisterHealthBar(Unit::IEntity& unit, bool instantly) {
    using UI::InGame::HealthBar::HealthBarController;
    Unit::Components::AliveEntityComponent* alive = AliveOf(unit);
    if (alive == nullptr) return;
    if (auto* bar = HealthBarController::EntityBarOf(alive)) HealthBarController::UnregisterHealthBar(bar, instantly);
}

int NpcPresentation::PlayLineGfx(Platform::GameObject& lineTemplate, Platform::Transform& from, Platform::Transform& to,
                                 float startWidth, float endWidth, Platform::Vector3 scale) {
    int32_t id = 0;
    if (!UnitPresentationUtil::ScenePoolsLive() || !UnitPresentationUtil::UniqueIdOf(lineTemplate, id)) return 0;
    return _handles.Add(
        GfxUtil::PlayPooledLineGfx(id, from.GetGameObject(), to.GetGameObject(), startWidth, endWidth, scale, 1.0f));
}

void NpcPresentation::StopGfx(int handle, bool immediately) { _handles.Stop(handle, immediately); }

void NpcPresentation::BakeGfx(Platform::GameObject& gfxTemplate, int quantity) {
    if (auto* handler = gfxTemplate.GetComponent<PoolableGFXHandler>()) {
        Pool::Scene::ScenePool::Add<PoolableGFXHandler>(handler, quantity);
    }
}

void NpcPresentation::BakeUnitPresentation(Unit::IEntity& unit) {
    using namespace UI::InGame::HealthBar;
    Unit::Components::AliveEntityComponent* alive = AliveOf(unit);
    if (alive == nullptr) return;
    const auto type = static_cast<HealthBarType>(alive->HealthBar.HealthBarType);
    if (type == HealthBarType::None) return;
    HealthBarUtil::GetPrefabFromType(type, [](EntityHealthBar* bar) {
        if (bar != nullptr) Pool::Scene::ScenePool::Add<EntityHealthBar>(bar, 1);
    });
}

}  // namespace Corvane::Gameplay::Gfx
