#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "level/flow/conditions/LevelConditionChildOrder.h"
#include "level/flow/conditions/LevelConditionResult.h"
#include "level/flow/conditions/LevelConditionReward.h"
#include "platform/math/Color.h"

namespace Corvane::Gameplay::Level {

class ILevelCondition;
using LevelConditionPtr = std::shared_ptr<ILevelCondition>;

// One objective of a level as the manager, its parent, the HUD and the end screens see it. The plain
// settings are fields; what does work on reading or writing is a method.
//
// Ownership: templates belong to the level's data, copies in play to the condition manager's lists
// (a parent also keeps its spawned copies). Father never owns: a child never keeps its parent alive.
class ILevelCondition {
public:
    virtual ~ILevelCondition() = default;

    int Id = 0;
    std::string Text;
    std::string ShortText;
    bool HideChildOnCompletion = false;
    bool CanOnlyFail = false;
    bool IsOptional = false;
    bool EndLevelWhenFail = false;
    LevelConditionChildOrder ObligatoryChildOrder = LevelConditionChildOrder::Sequential;
    LevelConditionChildOrder OptionalChildOrder = LevelConditionChildOrder::Sequential;
    bool RepeatChild = false;
    LevelConditionResult Result = LevelConditionResult::Completed;
    LevelConditionReward Rewards;
    bool IsRootObjective = false;
    bool ShouldDraw = false;
    ILevelCondition* Father = nullptr;
    std::optional<Platform::Color> OverrideGuiColor;

    // The HUD line: the text of ShortText in the current language, with the family's progress in it.
    // The row's text as it reads now, held by the condition until its next call.
    virtual const std::string& FormattedText() = 0;
    void SetFormattedText(const std::string& value) { ShortText = value; }
    virtual bool ShowInObjectives() const = 0;
    virtual void SetShowInObjectives(bool value) = 0;

    std::vector<LevelConditionPtr>& Childs() { return _childs; }
    const std::vector<LevelConditionPtr>& Childs() const { return _childs; }
    bool HasChilds() const { return !_childs.empty(); }

    virtual void Register() = 0;
    // Safe to call again: a condition that is no longer listening does nothing.
    virtual void Unregister() = 0;
    virtual void Complete(bool succeed) = 0;
    virtual void Reset() = 0;
    virtual LevelConditionPtr Clone() const = 0;
    // The class name the level authoring tool writes in "$type".
    virtual const char* TypeName() const = 0;

    Callback<ILevelCondition*, bool>& OnStateChange() { return _onStateChange; }
    Callback<ILevelCondition*>& OnComplete() { return _onComplete; }

protected:
    std::vector<LevelConditionPtr> _childs;
    Callback<ILevelCondition*> _onComplete{1, true};
    Callback<ILevelCondition*, bool> _onStateChange{1, true};
};

}  // namespace Corvane::Gameplay::Level
