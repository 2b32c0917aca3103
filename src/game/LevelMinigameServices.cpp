/*
 * Hangs a minigame's visual on the boss's model by one of two routes: through the model's
 * equipment switcher when it has one, otherwise directly under its animator's object. The
 * prototype is copied only once a place for it is found, so an early return leaves no stray object
 * in the scene.
 */
#include "game/LevelMinigameServices.h"

#include "items/equipment/BossDummyType.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"

namespace Corvane::Game {

void LevelMinigameServices::ApplyAdditionalVisual(Gameplay::Unit::IEntity& boss, const Gameplay::Unit::Encounters::AdditionalVisual& visual) {
    if (visual.Template.empty()) return;
    // The entity interface gives no game object, so the cast goes across to the engine component
    // behind it; an entity that is not a component gets no visual.
    auto* unit = dynamic_cast<Platform::Component*>(&boss);
    Platform::GameObject* bossObject = unit != nullptr ? unit->GetGameObject() : nullptr;
    if (bossObject == nullptr) return;
    // The running level's templates, as its units find theirs.
    const auto& templates = Gameplay::Unit::Npc::NpcTemplateTypes::Templates;
    // The lookup is tested before it is called, as it may not be set.
    Platform::GameObject* prototype = templates ? templates(visual.Template) : nullptr;
    if (prototype == nullptr) return;
    if (auto* switcher = bossObject->GetComponentInChildren<Units::Items::ModelEquipmentSwitcher>(true)) {
        Platform::GameObject* instance = Platform::Object::Instantiate(prototype);
        instance->SetActive(true);
        // The visual's dummy is a plain value to the units layer and is read here as a
        // BossDummyType, so the numbering of the two must agree.
        switcher->ApplyAdditionalVisual(instance, static_cast<Units::Items::BossDummyType>(visual.Dummy), false);
        return;
    }
    const auto* animator = bossObject->GetComponentInChildren<Platform::Animator>(true);
    if (animator == nullptr) {
        Platform::Debug::LogWarning("LevelMinigameServices: the boss has no model to carry " + visual.Template);
        return;
    }
    Platform::GameObject* instance = Platform::Object::Instantiate(prototype, &animator->GetGameObject()->GetTransform());
    instance->SetActive(true);
    Platform::Transform& transform = instance->GetTransform();
    // The copy may bring a local pose from its template. Resetting it puts the visual exactly on
    // its parent's origin, with the parent's rotation and scale.
    transform.SetLocalPosition(Platform::Vector3::zero);
    transform.SetLocalRotation(Platform::Quaternion::identity);
    transform.SetLocalScale(Platform::Vector3::one);
}

}  // namespace Corvane::Game
