/*
 * Counts entries into one trigger area and succeeds when enough have been made. Register finds and
 * activates the area, then listens to the event shared by all triggers, so OnAreaEnter has to pick
 * out its own. Complete stops listening and switches the area off, while Unregister also forgets
 * the area.
 */
#include "level/flow/conditions/MultipleGoToTargetPositionCondition.h"

#include "level/flow/conditions/ConditionScene.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Level {

namespace {
using AreaAction = Callbacks::Action<SpawnPointTrigger*, Unit::IEntity*>;
}

void MultipleGoToTargetPositionCondition::Register() {
    _listening = true;
    SpawnPointTrigger* trigger = ConditionScene::FindTrigger(PositionPlaceholderName, TypeName());
    _positionPlaceholder = trigger;
    if (trigger != nullptr) trigger->GetGameObject()->SetActive(true);
    SpawnPointTriggerController::OnAreaEnter().Register(AreaAction(this, &MultipleGoToTargetPositionCondition::OnAreaEnterEvent));
    _unitsThatReachedPosition = 0;
    // Runs last, so the count is back at zero and the area is known before the condition becomes
    // OnGoing.
    LevelCondition::Register();
}

void MultipleGoToTargetPositionCondition::OnAreaEnter(SpawnPointTrigger* trigger, Unit::IEntity*) {
    if (trigger == nullptr || trigger != _positionPlaceholder.Get() || HasEnded()) return;
    _unitsThatReachedPosition += 1;
    // The new count is reported before the end: with 2 needed, the second arrival reports 2/2 and
    // then completes.
    CallOnStateChange(true);
    if (_unitsThatReachedPosition >= NumberOfUnitsToReachPosition) Complete(true);
}

void MultipleGoToTargetPositionCondition::DetachTrigger() {
    SpawnPointTriggerController::OnAreaEnter().Unregister(AreaAction(this, &MultipleGoToTargetPositionCondition::OnAreaEnterEvent));
}

void MultipleGoToTargetPositionCondition::Complete(bool succeed) {
    // The first end stands; a later call changes nothing.
    if (HasEnded()) return;
    Platform::Debug::Log("Complete called in MultipleGoToTargetPositionCondition");
    DetachTrigger();
    if (SpawnPointTrigger* placeholder = _positionPlaceholder.Get()) placeholder->GetGameObject()->SetActive(false);
    LevelCondition::Complete(succeed);
}

void MultipleGoToTargetPositionCondition::Unregister() {
    if (_listening) Platform::Debug::Log("Unregister called in MultipleGoToTargetPositionCondition");
    LevelCondition::Unregister();
    _listening = false;
    DetachTrigger();
    // With the reference empty, no trigger can match in OnAreaEnter any more.
    _positionPlaceholder = Platform::ObjectRef<SpawnPointTrigger>();
}

const std::string& MultipleGoToTargetPositionCondition::FormattedText() {
    return FormatShortText(std::to_string(_unitsThatReachedPosition) + "/" + std::to_string(NumberOfUnitsToReachPosition));
}

}  // namespace Corvane::Gameplay::Level
