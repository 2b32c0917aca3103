/*
 * Declares the counting area condition and the hooks its escort subclass builds on. Area events
 * enter through a private forwarder and go on to the virtual OnAreaEnter, so an override sees them
 * without registering itself.
 */
#pragma once

#include <string>

#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {


// Succeeds when NumberOfUnitsToReachPosition arrivals have entered the target area.
class MultipleGoToTargetPositionCondition : public LevelCondition {
public:
    // At the default of 0 the condition still waits for an arrival, since the count is checked
    // only then.
    int NumberOfUnitsToReachPosition = 0;
    std::string PositionPlaceholderName;

    void Register() override;
    void Unregister() override;
    void Complete(bool succeed) override;
    const std::string& FormattedText() override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "MultipleGoToTargetPositionCondition"; }
    void ReadFields(LevelConditionFields& fields) override {
        fields.Int("NumberOfUnitsToReachPosition", NumberOfUnitsToReachPosition);
        fields.String("PositionPlaceholderName", PositionPlaceholderName);
    }

    virtual void OnAreaEnter(SpawnPointTrigger* trigger, Unit::IEntity* entity);
    int UnitsThatReachedPosition() const { return _unitsThatReachedPosition; }

protected:
    SpawnPointTrigger* Placeholder() const { return _positionPlaceholder.Get(); }
    // True from Register to Unregister, and so still true after Complete.
    bool _listening = false;

private:
    // Registering and unregistering both name this method, so they match whichever override runs.
    void OnAreaEnterEvent(SpawnPointTrigger* trigger, Unit::IEntity* entity) { OnAreaEnter(trigger, entity); }
    void DetachTrigger();

    Platform::ObjectRef<SpawnPointTrigger> _positionPlaceholder;
    int _unitsThatReachedPosition = 0;
};

}  // namespace Corvane::Gameplay::Level
