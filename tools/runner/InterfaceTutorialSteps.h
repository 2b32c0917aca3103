#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Road.h"

namespace Platform {
class GameObject;
}
namespace Corvane::Tutorials {
class InterfaceTutorialScript;
}

// An interface tutorial obeyed by touch, step by step: what a step lifts, or its next button, is
// tapped once the step takes presses, and the stage is done when the script has moved past it.
class InterfaceTutorialSteps {
public:
    using Script = std::function<Corvane::Tutorials::InterfaceTutorialScript*()>;
    using Target = std::function<Platform::GameObject*()>;

    // The script on that step, its cooldown and its blocker over; null otherwise.
    static Corvane::Tutorials::InterfaceTutorialScript* ReadyAt(const Script& script, int step);
    // `label` names the tutorial in the log line of the tap ("world map, step 1 ...").
    static RoadStage Obey(Road& road, std::string label, Script script, std::string name, int step, std::string widget, Target target);
    // The script's next button, for a dialogue step.
    static Target NextButtonOf(Script script);

    // One tutorial's steps, so that each road names its tutorial and script once.
    InterfaceTutorialSteps(std::string label, Script script) : _label(std::move(label)), _script(std::move(script)) {}
    RoadStage Obey(Road& road, std::string name, int step, std::string widget, Target target) const;
    // The widget found by its name.
    RoadStage Obey(Road& road, std::string name, int step, std::string widget) const;
    // A dialogue step, moved on by the script's next button.
    RoadStage Read(Road& road, std::string name, int step) const;

private:
    std::string _label;
    Script _script;
};
