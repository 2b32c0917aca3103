/*
 * Register switches the option areas on, starts the particle sets and listens for area entries;
 * the first entry calls Complete, which reverses all three before the base records the result.
 * Scene objects are held by reference and tested before use, since they can go away in the
 * meantime.
 */
#include "level/flow/conditions/ChooseAnOptionTriggerCondition.h"

#include "level/flow/conditions/ConditionScene.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "level/presentation/effects/ParticleSystemController.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Level {

namespace {
using AreaAction = Callbacks::Action<SpawnPointTrigger*, Unit::IEntity*>;
}

void ChooseAnOptionTriggerCondition::Register() {
    // The scene is searched only while the list is empty; later registrations of the same object
    // reuse it.
    if (particles.empty()) {
        for (auto* p : Platform::Object::FindObjectsOfType<Gfx::ParticleSystemController>()) particles.emplace_back(p);
    }
    // Without this a second registration would list the areas twice.
    _spawnPoints.clear();
    for (const auto& name : SpawnPointNames) {
        SpawnPointTrigger* trigger = ConditionScene::FindTrigger(name, TypeName());
        if (trigger == nullptr) continue;
        _spawnPoints.emplace_back(trigger);
        trigger->GetGameObject()->SetActive(true);
    }
    for (const auto& p : particles) {
        if (auto* controller = p.Get()) controller->PlayAll();
    }
    SpawnPointTriggerController::OnAreaEnter().Register(AreaAction(this, &ChooseAnOptionTriggerCondition::OnAreaEnter));
    LevelCondition::Register();
}

void ChooseAnOptionTriggerCondition::OnAreaEnter(SpawnPointTrigger*, Unit::IEntity*) { Complete(true); }

void ChooseAnOptionTriggerCondition::Complete(bool succeed) {
    if (HasEnded()) return;
    // The handler comes off first, so nothing that happens while the areas are switched off can
    // call it again.
    SpawnPointTriggerController::OnAreaEnter().Unregister(AreaAction(this, &ChooseAnOptionTriggerCondition::OnAreaEnter));
    for (const auto& t : _spawnPoints) {
        if (auto* trigger = t.Get()) trigger->GetGameObject()->SetActive(false);
    }
    for (const auto& p : particles) {
        if (auto* controller = p.Get()) controller->StopAll();
    }
    LevelCondition::Complete(succeed);
}

void ChooseAnOptionTriggerCondition::Unregister() {
    LevelCondition::Unregister();
    // Needed for a condition that is unregistered without having completed; otherwise the event
    // would keep a handler to it.
    SpawnPointTriggerController::OnAreaEnter().Unregister(AreaAction(this, &ChooseAnOptionTriggerCondition::OnAreaEnter));
    _spawnPoints.clear();
}

}  // namespace Corvane::Gameplay::Level
