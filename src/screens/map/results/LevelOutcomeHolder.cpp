#include "screens/map/results/LevelOutcomeHolder.h"

#include "platform/log/LogSink.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"

namespace Corvane::GUI::Panels {

const Level::LevelOutcome& LevelOutcomeHolder::Outcome() {
    if (!_outcome) {
        // The running level's counters are not this screen's: a screen opened without the level's
        // outcome shows none rather than whatever a later level holds.
        Platform::Debug::LogError("LevelOutcomeHolder: a result screen was opened without the level's outcome; it shows an empty one");
        _outcome = Level::LevelOutcome{};
    }
    return *_outcome;
}

bool LevelOutcomeHolder::HandTo(UI::CVUIState& parent, UI::CVUIPanelType type, const Level::LevelOutcome& outcome) {
    for (const UI::CVUIStateTransition& transition : parent.SubStateList) {
        UI::CVUIState* substate = transition.TargetState.Get();
        if (substate == nullptr || substate->Type != type) continue;
        auto* holder = dynamic_cast<LevelOutcomeHolder*>(substate->Panel.Get());
        if (holder == nullptr) return false;
        holder->SetOutcome(outcome);
        return true;
    }
    return false;
}

}  // namespace Corvane::GUI::Panels
