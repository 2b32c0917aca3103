#include "level/presentation/services/UnitPresentation.h"

#include "level/presentation/GfxUtil.h"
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
