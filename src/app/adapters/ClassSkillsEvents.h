#pragma once

#include "core/collections/Callback.h"
#include "player/platform/IClassSkillsEvents.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::App {

// The interface events the class-skills checklist watches: every state machine's enter-state-start
// (through the machines' observer, which Install takes for the run), the exit-start of the UI state
// current now, and the class-skills panel's own three events, which the panel raises here.
class ClassSkillsEvents : public Analytics::IClassSkillsEvents {
public:
    ~ClassSkillsEvents() override;

    // Makes this the current events and takes the machines' observer; Uninstall gives both back.
    void Install();
    void Uninstall();

    Callback<int>& EnterStateStart() override { return _enterStateStart; }
    Callback<>* CurrentStateExitStart() override;
    Callback<int>& SkillSelected() override { return _skillSelected; }
    Callback<>& SkillPointSpent() override { return _skillPointSpent; }
    Callback<>& SkillResetConfirmed() override { return _skillResetConfirmed; }

private:
    static void ForwardEnterStateStart(UI::CVUIPanelType type);
    static inline ClassSkillsEvents* _observing = nullptr;

    Callback<int> _enterStateStart{1, false};
    Callback<int> _skillSelected{1, false};
    Callback<> _skillPointSpent{1, false};
    Callback<> _skillResetConfirmed{1, false};
    bool _installed = false;
};

}  // namespace Corvane::App
