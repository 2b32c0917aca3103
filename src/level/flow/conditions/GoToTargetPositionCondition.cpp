/*
 * Register starts a delayed lookup of the target area and listens for area entries; an entry into
 * the found area calls Complete(true). Complete and Unregister both detach the trigger handler,
 * and _listening tells the delayed lookup whether it is still wanted.
 */
#include "level/flow/conditions/GoToTargetPositionCondition.h"

#include "level/flow/conditions/ConditionScene.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Level {

namespace {
using AreaAction = Callbacks::Action<SpawnPointTrigger*, Unit::IEntity*>;
}

void GoToTargetPositionCondition::Register() {
    // Has to be set before the lookup runs, because FindPlaceholder gives up when it is false.
    _listening = true;
    // The lookup holds the condition weakly, so it does not keep a discarded one alive.
    LevelConditionManager::Instance()->RunNextFrame(weak_from_this(), &GoToTargetPositionCondition::FindPlaceholder, LookupFrames);
    SpawnPointTriggerController::OnAreaEnter().Register(AreaAction(this, &GoToTargetPositionCondition::OnAreaEnter));
    LevelCondition::Register();
}

void GoToTargetPositionCondition::FindPlaceholder(LevelCondition& self) {
    auto& condition = static_cast<GoToTargetPositionCondition&>(self);
    if (!condition._listening) return;
    // If the name matches nothing the placeholder stays empty, and no area entry can complete the
    // condition.
    SpawnPointTrigger* trigger = ConditionScene::FindTrigger(condition.PositionPlaceholderName, condition.TypeName());
    condition._positionPlaceholder = trigger;
    if (trigger != nullptr) trigger->GetGameObject()->SetActive(true);
}

void GoToTargetPositionCondition::OnAreaEnter(SpawnPointTrigger* trigger, Unit::IEntity*) {
    SpawnPointTrigger* placeholder = _positionPlaceholder.Get();
    // Entries before the lookup find no placeholder and are ignored; the null test also stops a
    // null trigger from matching an empty one.
    if (placeholder != nullptr && trigger == placeholder) Complete(true);
}

void GoToTargetPositionCondition::DetachTrigger() {
    SpawnPointTriggerController::OnAreaEnter().Unregister(AreaAction(this, &GoToTargetPositionCondition::OnAreaEnter));
}

void GoToTargetPositionCondition::Complete(bool succeed) {
    if (HasEnded()) return;
    DetachTrigger();
    // Done while the reference is still held, since Unregister clears it.
    if (SpawnPointTrigger* placeholder = _positionPlaceholder.Get()) placeholder->GetGameObject()->SetActive(false);
    LevelCondition::Complete(succeed);
}

void GoToTargetPositionCondition::Unregister() {
    LevelCondition::Unregister();
    // The trigger handler and the pending lookup go too: an ended condition never switches its
    // placeholder on three frames later.
    _listening = false;
    DetachTrigger();
    _positionPlaceholder = Platform::ObjectRef<SpawnPointTrigger>();
}

}  // namespace Corvane::Gameplay::Level
