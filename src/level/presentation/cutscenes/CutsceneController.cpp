/*
 * Turns the timeline's cue names into actions on the boss, the sounds, the dialogue bubbles and
 * the conversations. OnCue tries the shared operations first, then the derived controller's
 * OnOwnCue, then the bindings on the object, and logs an error if none of them takes the name.
 * Derived controllers find their walking unit with ActorOf and send it off with WalkToWaypoint.
 * Missing links mostly make an operation do nothing, so a cutscene can leave out what it does not
 * use.
 */
#include "level/presentation/cutscenes/CutsceneController.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/Entity.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementUtil.h"

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/BossSpawnPoint.h"
#include "level/presentation/cutscenes/CutsceneCueBinding.h"
#include "level/presentation/cutscenes/ICutsceneServices.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Cutscenes {

// With nothing installed, callers get a shared default object, so they need no null check.
ICutsceneServices& ICutsceneServices::Current() {
    static ICutsceneServices none;
    return _installed != nullptr ? *_installed : none;
}

void CutsceneController::SpawnSoundGroup() {
    // The copy is activated explicitly, so a prefab kept inactive still plays.
    if (Platform::GameObject* prefab = SoundGroupPrefab.Get()) Platform::Object::Instantiate(prefab)->SetActive(true);
}

void CutsceneController::SpawnBoss() {
    if (Platform::Transform* placeholder = BossPlaceholder.Get()) {
        ICutsceneServices::Current().SpawnCurrentBoss(*placeholder, *this);
    }
}

void CutsceneController::HideBoss() {
    if (Unit::Bosses::Boss* boss = Unit::Controllers::BossController::PlayerControlledBoss()) {
        boss->GetTransform()->SetPosition(Platform::Vector3(1000.0f, 1000.0f, 0.0f));
    }
}

void CutsceneController::UseCameraAsGameCamera(int cameraIndex) {
    auto* handler = Followers::Dialogue::DialogueFollowerHandler::Instance();
    // With two cameras, 0 and 1 are accepted; -1 and 2 leave the bubbles on their current camera.
    if (handler == nullptr || cameraIndex < 0 || cameraIndex >= static_cast<int>(Cameras.size())) return;
    // Only the first argument changes; the handler gets its own UI camera and bubble template
    // back.
    handler->Setup(Cameras[static_cast<std::size_t>(cameraIndex)].Get(), handler->UICameraReference.Get(), handler->BubbleTemplate.Get());
}

void CutsceneController::CallDialogueSequence1() {
    if (!DialogueSequences.empty()) {
        if (auto* sequence = DialogueSequences[0].Get()) sequence->StartSequence();
    }
}

void CutsceneController::RemapReferences(const Platform::CloneMap& map) {
    for (auto& camera : Cameras) camera = map.Map(camera);
    for (auto& sequence : DialogueSequences) sequence = map.Map(sequence);
    BossPlaceholder = map.Map(BossPlaceholder);
    SoundGroupPrefab = map.Map(SoundGroupPrefab);
}

void CutsceneController::OnCue(const std::string& operation, const int* argument) {
    if (operation == "SpawnSoundGroup") {
        SpawnSoundGroup();
    } else if (operation == "SpawnBoss") {
        SpawnBoss();
    } else if (operation == "HideBoss") {
        HideBoss();
    } else if (operation == "UseCameraAsGameCamera" && argument != nullptr) {
        // A cue of this name without an argument does not get here: it falls through to OnOwnCue
        // and the bindings, and is logged if neither takes it.
        UseCameraAsGameCamera(*argument);
    } else if (operation == "CallDialogueSequence1") {
        CallDialogueSequence1();
    } else if (operation == "UseCamera1") {
        UseCamera1();
    } else if (operation == "ReleaseCamera") {
        // Virtual: the base does nothing, and a controller that took over the camera undoes that
        // in its override.
        ReleaseCamera();
    } else if (!OnOwnCue(operation, argument) && !CutsceneCueBinding::RunBindings(*GetGameObject(), operation)) {
        Platform::Debug::LogError("CutsceneController: no operation \"" + operation + "\"");
    }
}

Unit::Entity* CutsceneController::ActorOf(const Platform::ObjectRef<Unit::Entity>& unit,
                                          const Platform::ObjectRef<Platform::GameObject>& spawnPoint) {
    if (Unit::Entity* set = unit.Get()) return set;
    Platform::GameObject* point = spawnPoint.Get();
    if (point == nullptr) return nullptr;
    // A unit spawn point settles the answer even when it has brought nobody yet; the boss's point
    // is asked only when the object has no unit spawn point.
    if (auto* units = point->GetComponent<Level::SpawnPoint>()) return units->LatestSpawnedUnit();
    if (auto* boss = point->GetComponent<Level::BossSpawnPoint>()) return boss->SpawnedBoss.Get();
    return nullptr;
}

void CutsceneController::WalkToWaypoint(Unit::Entity* unit, Platform::Transform* waypoint) {
    if (unit == nullptr || waypoint == nullptr) return;
    auto* movement = unit->GetEntityComponent<Unit::Components::MovementComponent>(Unit::EntityComponentIds::MovementComponent);
    // A unit without a movement component stays where it is.
    if (movement == nullptr) return;
    Unit::MovementUtil::StartMovement(*movement, waypoint->Position());
}

}  // namespace Corvane::Gameplay::Cutscenes
