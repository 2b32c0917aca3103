/*
 * Carries out the close-up's cues, which reach OnOwnCue by name through the base OnCue.
 * ReparentCamera hangs the character camera on the main one and starts SlowDown;
 * FocusCameraOnTarget records the main camera's pose and starts Glide. Both coroutines run across
 * frames until they end or their handle is stopped. ResetCamera sends the main camera back to its
 * recorded pose, while ReleaseCamera undoes the layer, parent and time changes, so each change
 * made here needs its original stored first.
 */
#include "level/presentation/cutscenes/CharacterPresentationController.h"

#include <algorithm>

#include "level/flow/SpawnPoint.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/TransformTweens.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Cutscenes {

namespace {

// Null while no level camera exists; callers check it each time, because the coroutines outlast a
// single frame.
Platform::Transform* MainCamera() {
    Cameras::CameraFollow* follow = Cameras::CameraFollow::Instance();
    return follow != nullptr ? follow->CameraTransform.Get() : nullptr;
}

}  // namespace

// Null both for an empty link and for a component without the interface; the overlay cues then do
// nothing.
ICharacterPresentationOverlay* CharacterPresentationController::Overlay() const {
    return dynamic_cast<ICharacterPresentationOverlay*>(CharacterCameraInterface.Get());
}

// Clearing the handle as well lets Stop be called again at no cost.
void CharacterPresentationController::Stop(Platform::TaskHandle& handle) {
    if (handle.IsRunning()) StopCoroutine(handle);
    handle = {};
}

// Gathers the listed objects and the units their spawn points hold at this moment, then moves them
// together. A unit spawned later stays on its own layer unless the cue comes again.
void CharacterPresentationController::ShowSpeaker(int infoId) {
    std::vector<Platform::GameObject*> objects;
    for (const auto& ref : ExtraObjectsToChangeLayer) {
        if (Platform::GameObject* go = ref.Get()) objects.push_back(go);
    }
    for (const auto& ref : ExtraSpawnsToChangeLayer) {
        Level::SpawnPoint* spawn = ref.Get();
        if (spawn == nullptr) continue;
        for (Unit::IEntity* unit : spawn->SpawnedEntities) {
            if (unit == nullptr) continue;
            auto* world = unit->GetEntityComponent<Unit::Components::WorldEntityComponent>(
                Unit::EntityComponentIds::WorldEntityComponent);
            if (world != nullptr && world->Transform != nullptr) objects.push_back(world->Transform->GetGameObject());
        }
    }
    // A negative layer number skips the move below, but the originals are still recorded and the
    // speaker still shown.
    const int spotlight = Platform::LayerMask::NameToLayer("CharacterSpotlight");
    for (Platform::GameObject* go : objects) {
        // An object already moved keeps the layer recorded the first time, not the spotlight.
        const bool recorded = std::any_of(_extraObjectsToChangeLayer.begin(), _extraObjectsToChangeLayer.end(),
                                          [go](const auto& ref) { return ref.Get() == go; });
        if (!recorded) {
            // The two lists are parallel: entry i of one belongs to entry i of the other.
            // ReleaseCamera pairs them by index, so they must grow and be cleared together.
            _extraObjectsToChangeLayer.emplace_back(go);
            _originalExtraObjectsLayers.push_back(go->Layer());
        }
        if (spotlight >= 0) go->SetLayer(spotlight);
    }
    if (ICharacterPresentationOverlay* overlay = Overlay()) overlay->ShowSpeaker(infoId);
}

void CharacterPresentationController::HideSpeaker() {
    if (ICharacterPresentationOverlay* overlay = Overlay()) overlay->HideSpeaker();
}

void CharacterPresentationController::ShowInterface(int infoId) {
    if (ICharacterPresentationOverlay* overlay = Overlay()) overlay->ShowInterface(infoId);
}

void CharacterPresentationController::HideInterface() {
    if (ICharacterPresentationOverlay* overlay = Overlay()) overlay->HideInterface();
}

void CharacterPresentationController::ReparentCamera() {
    Platform::Transform* camera = CharacterCamera.Get();
    Platform::Transform* main = MainCamera();
    if (camera != nullptr && main != nullptr) {
        // A second call keeps the parent of before the presentation.
        if (!_characterCameraAttached) {
            _characterCameraOriginalParent = camera->Parent();
            _characterCameraAttached = true;
        }
        camera->SetParent(main, false);
        // A zero local pose puts the character camera at the main camera's own pose, and as its
        // child it follows the glide.
        camera->SetLocalPosition(Platform::Vector3());
        camera->SetLocalRotation(Platform::Quaternion::identity);
    }
    if (auto* dialogues = Followers::Dialogue::DialogueFollowerHandler::Instance()) {
        dialogues->RemoveAllFollowers(true);
        dialogues->SetLock(true);
    }
    if (auto* trackers = Level::LevelConditionTrackerHandler::Instance()) trackers->HideAllFollowers(true);
    // A repeated cue restarts the slow-down; two running at once would each take their step every
    // frame.
    Stop(_slowDown);
    // From here on OnDisable has to restore the time scale, even if the slow-down is only partly
    // through.
    _holdsTime = true;
    _slowDown = StartCoroutine(SlowDown());
}

// Takes SlowDownRate times the frame's delta off the time scale each frame. From 1, a delta of
// 0.02 takes off 0.08 and leaves 0.92; the max keeps the last step from going below 0.
Platform::Task CharacterPresentationController::SlowDown() {
    while (Platform::Time::timeScale > 0.0f) {
        Platform::Time::timeScale = std::max(0.0f, Platform::Time::timeScale - SlowDownRate * Platform::Time::deltaTime());
        if (Platform::Time::timeScale <= 0.0f) break;
        co_yield nullptr;
    }
    Platform::Time::timeScale = 0.0f;
}

void CharacterPresentationController::FocusCameraOnTarget() {
    // Following is switched off first, or it would compete with the glide for the camera's
    // position.
    if (auto* follow = Cameras::CameraFollow::Instance()) follow->SetCameraState(false);
    if (Platform::Transform* main = MainCamera(); main != nullptr && !_mainCameraRecorded) {
        // Recorded once until the camera is reset, so a repeated focus does not record the glide's pose.
        _mainCameraRecorded = true;
        _mainCameraOriginalParent = main->Parent();
        _mainCameraOriginalLocalPosition = main->LocalPosition();
        _mainCameraOriginalLocalEulerAngles = main->LocalEulerAngles();
    }
    Stop(_glide);
    _glide = StartCoroutine(Glide());
}

// Has no end of its own: it runs until ResetCamera, ReleaseCamera or a new focus stops it. Each
// frame covers GlideFactor of the distance left, so 10 units become 9.5, then 9.025. The step does
// not use the time scale, so the glide goes on while the game stands still.
Platform::Task CharacterPresentationController::Glide() {
    while (true) {
        // Yielding at the top means the continue below also waits a frame; otherwise a missing
        // camera or target would loop without end.
        co_yield nullptr;
        Platform::Transform* main = MainCamera();
        Platform::Transform* target = CameraTarget.Get();
        if (main == nullptr || target == nullptr) continue;
        main->SetPosition(Platform::Vector3::Lerp(main->Position(), target->Position(), GlideFactor));
        main->SetRotation(Platform::Quaternion::Lerp(main->LocalRotation(), target->Rotation(), GlideFactor));
        if (auto* follow = Cameras::CameraFollow::Instance()) {
            // The listener jumps straight to the target, so sound is heard from there before the
            // camera arrives.
            if (Platform::Transform* listener = follow->ListenerTransform.Get()) listener->SetPosition(target->Position());
        }
    }
}

void CharacterPresentationController::ResetCamera() {
    // A glide still running would pull the camera back to the target during the tweens.
    Stop(_glide);
    Platform::Transform* main = MainCamera();
    if (main == nullptr || !_mainCameraRecorded) return;
    // Lets the next focus record a new pose. A reset with no focus before it has returned above,
    // leaving the camera where it is.
    _mainCameraRecorded = false;
    main->SetParent(_mainCameraOriginalParent.Get(), true);
    // SetUpdate(true) keeps the tweens independent of the time scale, which may still be 0 here.
    Platform::Tweening::TransformTweens::LocalMove(main, _mainCameraOriginalLocalPosition, 1.0f).SetUpdate(true);
    Platform::Tweening::TransformTweens::LocalRotate(main, _mainCameraOriginalLocalEulerAngles, 1.0f).SetUpdate(true);
}

void CharacterPresentationController::ReleaseCamera() {
    for (std::size_t i = 0; i < _extraObjectsToChangeLayer.size(); ++i) {
        // A destroyed object is skipped, but its entry stays until the clear below, so the indices
        // still match.
        if (Platform::GameObject* go = _extraObjectsToChangeLayer[i].Get()) go->SetLayer(_originalExtraObjectsLayers[i]);
    }
    _extraObjectsToChangeLayer.clear();
    _originalExtraObjectsLayers.clear();
    if (Platform::Transform* camera = CharacterCamera.Get(); camera != nullptr && _characterCameraAttached) {
        camera->SetParent(_characterCameraOriginalParent.Get(), false);
        camera->SetLocalPosition(Platform::Vector3());
        camera->SetLocalRotation(Platform::Quaternion::identity);
    }
    _characterCameraAttached = false;
    if (auto* dialogues = Followers::Dialogue::DialogueFollowerHandler::Instance()) dialogues->SetLock(false);
    // The slow-down would otherwise pull the restored time scale back toward 0.
    Stop(_slowDown);
    Platform::Time::timeScale = 1.0f;
    // With time handed back, a later OnDisable leaves alone whatever time scale is set by then.
    _holdsTime = false;
    if (auto* trackers = Level::LevelConditionTrackerHandler::Instance()) trackers->ShowAllFollowers();
    // The glide must end before following resumes. The main camera's recorded pose is left to
    // ResetCamera.
    Stop(_glide);
    if (auto* follow = Cameras::CameraFollow::Instance()) follow->SetCameraState(true);
}

void CharacterPresentationController::OnDisable() {
    // A presentation that never slowed the game, or has already released it, must not touch the
    // time scale.
    if (!_holdsTime) return;
    _holdsTime = false;
    Stop(_slowDown);
    Platform::Time::timeScale = 1.0f;
}

bool CharacterPresentationController::OnOwnCue(const std::string& operation, const int* argument) {
    // A cue without an argument asks for id 0.
    const int id = argument != nullptr ? *argument : 0;
    if (operation == "ShowSpeaker") {
        ShowSpeaker(id);
    } else if (operation == "HideSpeaker") {
        HideSpeaker();
    } else if (operation == "ShowInterface") {
        ShowInterface(id);
    } else if (operation == "HideInterface") {
        HideInterface();
    } else if (operation == "ReparentCamera") {
        ReparentCamera();
    } else if (operation == "FocusCameraOnTarget") {
        FocusCameraOnTarget();
    } else if (operation == "ResetCamera") {
        ResetCamera();
    } else {
        // "ReleaseCamera" is not among these names because the base OnCue handles it and reaches
        // the override through the virtual call.
        return false;
    }
    return true;
}

void CharacterPresentationController::RemapReferences(const Platform::CloneMap& map) {
    CutsceneController::RemapReferences(map);
    for (auto& ref : ExtraObjectsToChangeLayer) ref = map.Map(ref);
    for (auto& ref : ExtraSpawnsToChangeLayer) ref = map.Map(ref);
    CharacterCamera = map.Map(CharacterCamera);
    CameraTarget = map.Map(CameraTarget);
    CharacterCameraInterface = map.Map(CharacterCameraInterface);
}

}  // namespace Corvane::Gameplay::Cutscenes
