#pragma once

#include "core/collections/Callback.h"

namespace Corvane::Analytics {

// The interface events the class-skills checklist watches: the UI state machine's enter-state-start
// (with the panel type), the exit-state-start of the UI state current now, and the class-skills
// panel's skill selection (with the skill id), spent skill point and confirmed skill reset. The interface layer installs
// the implementation in Current. An event list handed out must stay alive while it is the one
// handed out: the current state's exit list as long as that state is current.
class IClassSkillsEvents {
public:
    virtual ~IClassSkillsEvents() = default;
    virtual Callback<int>& EnterStateStart() = 0;
    // None when no UI state is current.
    virtual Callback<>* CurrentStateExitStart() = 0;
    virtual Callback<int>& SkillSelected() = 0;
    virtual Callback<>& SkillPointSpent() = 0;
    virtual Callback<>& SkillResetConfirmed() = 0;

    static inline IClassSkillsEvents* Current = nullptr;
};

}  // namespace Corvane::Analytics
