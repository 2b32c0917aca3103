#include "level/presentation/services/UnitPresentation.h"

#include <algorithm>

#include "core/pools/CVPool.h"
#include "core/pools/scene/ScenePool.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/PoolableGFXHandlerInstantiator.h"
#include "level/presentation/effects/GfxStaticIds.h"
#include "level/presentation/followers/DialogUtil.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "level/presentation/services/UnitPresentationUtil.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/camera/CameraEffects.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Gameplay::Gfx {

namespace {
// The stacks of a passive's effect a hero wears at once that the level keeps copies for.
constexpr int StacksWornPerEnemy = 6;
}  // namespace

void UnitPresentation::PlayDamageFlash(Unit::IEntity& receiver) {
    Platform::GameObject* go = UnitPresentationUtil::ObjectOf(receiver);
    if (go == nullptr) return;
    for (Lighting::VertexLitObject* lit : go->GetComponentsInChildren<Lighting::VertexLitObject>()) {
        lit->PlayDamageEffect();
    }
}

void UnitPresentation::PlayHitGfx(Platform::Vector3 position) {
    if (GfxUtil::DefaultPool() == nullptr) return;
    GfxUtil::PlayUnscaledDefaultPooledGfxAtPosition(GfxStaticIds::TakeDamage, position, 1.0f);
}

void UnitPresentation::PlayGfxOnUnit(Platform::GameObject& gfxTemplate, Platform::Transform& unit, float speed) {
    if (Platform::GameObject* target = unit.GetGameObject()) UnitPresentationUtil::PlayAttached(gfxTemplate, *target, speed);
}

void UnitPresentation::PlayGfxAtPosition(Platform::GameObject& gfxTemplate, Platform::Vector3 position, Platform::Vector3 scale) {
    UnitPresentationUtil::PlayAt(gfxTemplate, position, scale, 1.0f);
}

// The passives bake their effects' visuals one copy each. Every effect a passive starts wears its own
// visual (a hero struck again while its stacks run wears one per stack), so the pool grows past its
// copy in the fight: copies for the visuals the level's heroes wear at once are made now, as spares
// the pool grows into by its own steps, with the room its lists take for them.
void UnitPresentation::KeepWornCopies(Platform::GameObject& gfxTemplate) {
    const Pool::Scene::ScenePool* scenePool = Pool::Scene::ScenePool::_instance;
    auto* pools = Pool::Scene::ScenePool::Pools<PoolableGFXHandler>();
    int32_t id = 0;
    if (scenePool == nullptr || pools == nullptr || !UnitPresentationUtil::UniqueIdOf(gfxTemplate, id)) return;
    Pool::CVPool<PoolableGFXHandler>* pool = pools->Item(id, nullptr);
    if (pool == nullptr || pool->Capacity <= 0) return;
    // Up to the pool's first step at or past the visuals worn at once, as it grows by its steps.
    const int worn = scenePool->MaxEntities * StacksWornPerEnemy;
    int grown = pool->Capacity;
    while (grown < worn) grown = Pool::Detail::GrownCapacity(grown);
    Pool::Specifics::PoolableGFXHandlerInstantiator::KeepSpares(gfxTemplate, grown - pool->Capacity);
    // The pool's lists too: each of its steps towards the spares would otherwise grow them in the fight.
    pool->ReserveRoom(grown);
}

void UnitPresentation::PlaySound(const std::string& soundGroup, Platform::Transform& at) {
    Sound::SoundUtil::Play3DSoundAtTransformAndForget(soundGroup, &at);
}

void UnitPresentation::RegisterHealthBar(Unit::IEntity& unit, Unit::Teams team) {
    if (!UI::InGame::HealthBar::HealthBarController::IsSetUp()) return;
    auto* alive = unit.GetEntityComponent<Unit::Components::AliveEntityComponent>(Unit::EntityComponentIds::AliveEntityComponent);
    if (alive != nullptr) UI::InGame::HealthBar::HealthBarController::RegisterEntityHealthBar(alive, team);
}

void UnitPresentation::ShowDialog(Unit::UnitDialog dialog, Unit::IEntity& unit) {
    using Corvane::Dialogue::DialogUtil;
    switch (dialog) {
        case Unit::UnitDialog::Kill: DialogUtil::TryShowKillDialog(unit); break;
        case Unit::UnitDialog::Die: DialogUtil::TryShowDieDialog(unit); break;
        case Unit::UnitDialog::DoDamage: DialogUtil::TryShowDoDamageDialog(unit); break;
        case Unit::UnitDialog::TakeDamage: DialogUtil::TryShowTakeDamageDialog(unit); break;
        case Unit::UnitDialog::RequestHeal: DialogUtil::TryShowRequestHealDialog(unit); break;
    }
}

void UnitPresentation::ShakeCamera(float intensity, int quantity, float iterationsCooldown, float delay) {
    Platform::CameraEffects::ShakeCamera(intensity, quantity, iterationsCooldown, delay);
}

}  // namespace Corvane::Gameplay::Gfx
