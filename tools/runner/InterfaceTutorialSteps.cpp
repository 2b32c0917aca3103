/*
 * Builds stages that each move an interface tutorial past one step: find the widget once the
 * script takes presses, tap it, then wait until the script has left the step. Read supplies the
 * script's next button and the shorter Obey a lookup by name; both end in the static Obey, which
 * hands TapFound the finder and the done test. The script is asked for anew on each call, so it
 * may appear late or vanish in between.
 */
#include "InterfaceTutorialSteps.h"

#include <memory>
#include <utility>

#include "RoadScripts.h"
#include "platform/engine/GameObject.h"
#include "tutorial/engine/InterfaceTutorialScript.h"

namespace {

using Corvane::Tutorials::InterfaceTutorialScript;

Platform::GameObject* Active(Platform::GameObject* object) { return object != nullptr && object->ActiveInHierarchy() ? object : nullptr; }

std::string StepText(const InterfaceTutorialScript* script, int step) {
    // Negative steps are ruled out before the cast, which would turn -1 into a huge index.
    if (script == nullptr || step < 0 || static_cast<std::size_t>(step) >= script->Items.size()) return {};
    return script->Items[static_cast<std::size_t>(step)].Text;
}

}  // namespace

InterfaceTutorialScript* InterfaceTutorialSteps::ReadyAt(const Script& script, int step) {
    InterfaceTutorialScript* found = script();
    // The step must match exactly: a script already past it gives null too, so a late call cannot
    // tap a widget for the wrong step.
    if (found == nullptr || found->GetCurrentStep() != step || found->NextStepCooldownRunning()) return nullptr;
    const Platform::GameObject* blocker = found->TransitionBlocker.Get();
    if (blocker != nullptr && blocker->ActiveSelf()) return nullptr;
    return found;
}

RoadStage InterfaceTutorialSteps::Obey(Road& road, std::string label, Script script, std::string name, int step, std::string widget, Target target) {
    return RoadScripts::TapFound(
        std::move(name), widget,
        [script, step, target, widget, label, logging = &road, logged = std::make_shared<bool>(false)]() -> Platform::GameObject* {
            InterfaceTutorialScript* ready = ReadyAt(script, step);
            if (ready == nullptr) return nullptr;
            Platform::GameObject* found = Active(target());
            // The shared flag keeps the log to one line even if the finder runs again for the same
            // stage.
            if (found == nullptr || *logged) return found;
            *logged = true;
            logging->Log().Line("tutorial", label + ", step " + std::to_string(step) + " \"" + StepText(ready, step) + "\": '" + widget + "' is tapped");
            return found;
        },
        900,
        [script, step] {
            const InterfaceTutorialScript* found = script();
            // A vanished script counts as moved on, since a last step can close it. Skipped steps
            // count too: for step 2, both 3 and 5 end the stage.
            return found == nullptr || found->GetCurrentStep() > step;
        },
        "the " + label + " tutorial to move past step " + std::to_string(step));
}

InterfaceTutorialSteps::Target InterfaceTutorialSteps::NextButtonOf(Script script) {
    // The button is read at the time of the call, as the script may not exist yet when the stage
    // is built.
    return [script]() -> Platform::GameObject* {
        InterfaceTutorialScript* found = script();
        return found != nullptr ? found->NextButton.Get() : nullptr;
    };
}

RoadStage InterfaceTutorialSteps::Obey(Road& road, std::string name, int step, std::string widget, Target target) const {
    return Obey(road, _label, _script, std::move(name), step, std::move(widget), std::move(target));
}

RoadStage InterfaceTutorialSteps::Obey(Road& road, std::string name, int step, std::string widget) const {
    return Obey(road, std::move(name), step, widget, [widget] { return Platform::GameObject::Find(widget); });
}

RoadStage InterfaceTutorialSteps::Read(Road& road, std::string name, int step) const {
    return Obey(road, std::move(name), step, "the tutorial's next button", NextButtonOf(_script));
}
