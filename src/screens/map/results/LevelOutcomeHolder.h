#pragma once

#include <optional>

#include "level/flow/scene/LevelOutcome.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {
class CVUIState;
}

namespace Corvane::GUI::Panels {

// The part of a result screen that keeps the finished level's outcome: handed to it when the level
// ends (before its state opens), kept as its own copy, so what it reports and shows does not change
// when the level is released under it. A screen opened without one reports that as an error and
// shows an empty outcome.
class LevelOutcomeHolder {
public:
    virtual ~LevelOutcomeHolder() = default;

    void SetOutcome(const Level::LevelOutcome& outcome) { _outcome = outcome; }
    bool HasOutcome() const { return _outcome.has_value(); }
    const Level::LevelOutcome& Outcome();

    // Hands the outcome to the panel of `parent`'s substate of that type; false when there is no such
    // substate or its panel keeps no outcome.
    static bool HandTo(UI::CVUIState& parent, UI::CVUIPanelType type, const Level::LevelOutcome& outcome);

private:
    std::optional<Level::LevelOutcome> _outcome;
};

}  // namespace Corvane::GUI::Panels
