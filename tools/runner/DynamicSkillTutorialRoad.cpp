/*
 * Watches the dynamic skill tutorial start with a level, reads its three steps in order and checks
 * the mark it leaves. The first and last stages ask TutorialManager::Current for the tutorial's
 * state, while the reading stages come from a shared step reader that reaches the script through a
 * function. The stages follow the script's steps 0, 1 and 2, so their order here must stay that of
 * the script.
 */
#include "DynamicSkillTutorialRoad.h"

#include <string>

#include "InterfaceTutorialSteps.h"
#include "core/registry/LocalPrefsUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/DynamicSkillTutorialReferences.h"
#include "tutorial/lair/DynamicSkillTutorialScript.h"

namespace {

using Corvane::Tutorials::DynamicSkillTutorialScript;
using Corvane::Tutorials::TutorialManager;

// The script is searched for on each call, as it is not there before the template arrives. Null
// after the reading is what the last stage takes as a sign that the tutorial has closed.
DynamicSkillTutorialScript* DynamicSkillScript() { return Platform::Object::FindObjectOfType<DynamicSkillTutorialScript>(); }

// The step reader wants a function that returns the base type. The pointer converts on return
// here, whereas the address of DynamicSkillScript itself would not fit, since function pointers do
// not convert along with their return types.
Corvane::Tutorials::InterfaceTutorialScript* DynamicSkillScriptAsInterface() { return DynamicSkillScript(); }

const InterfaceTutorialSteps DynamicSkillSteps{"dynamic skill", &DynamicSkillScriptAsInterface};

}  // namespace

void DynamicSkillTutorialRoad::Add(Road& road) {
    RoadStage begins;
    begins.Name = "the dynamic skill tutorial begins as the ball level starts";
    begins.FrameBudget = 900;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the dynamic skill tutorial's template to arrive and its first step to show";
        const auto* manager = TutorialManager::Current;
        // The running tutorial must be this one and its step 0 must be ready. The line below uses
        // the script without a null test, so it relies on ReadyAt's answer to mean that the script
        // exists.
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::DynamicSkill ||
            InterfaceTutorialSteps::ReadyAt(&DynamicSkillScriptAsInterface, 0) == nullptr) {
            return false;
        }
        const auto* references = DynamicSkillScript()->References();
        // A missing button reference is told in the line and does not hold the stage back.
        const bool lifted = references != nullptr && references->SkillButtonReference.Get() != nullptr;
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started with the level; the kick's button " +
                                            (lifted ? "is found" : "is missing"));
        return true;
    };
    road.Add(std::move(begins));
    road.Add(DynamicSkillSteps.Read(road, "read of the kick's button", 0));
    RoadStage arrow = DynamicSkillSteps.Read(road, "read of the ball's arrow", 1);
    // The reader's own Done is copied and wrapped, so the step is still read as the others are.
    // The arrow is looked for before that Done is called, because the call may move the tutorial
    // on and the arrow is hidden again after its step. The flag lives inside the lambda, hence
    // mutable, and keeps the line to one.
    arrow.Done = [done = arrow.Done, logging = &road, logged = false](std::string& waiting) mutable {
        if (!logged) {
            const auto* script = DynamicSkillScript();
            const auto* references = script != nullptr ? script->References() : nullptr;
            const auto* shown = references != nullptr ? references->BallArrowReference.Get() : nullptr;
            // An arrow that does not show costs the log its line but does not stop the step from
            // being read.
            if (script != nullptr && script->GetCurrentStep() == 1 && shown != nullptr && shown->ActiveSelf()) {
                logged = true;
                logging->Log().Line("tutorial", "dynamic skill, step 1: the ball's arrow shows");
            }
        }
        return done(waiting);
    };
    road.Add(std::move(arrow));
    road.Add(DynamicSkillSteps.Read(road, "read of the kick", 2));
    RoadStage finished;
    finished.Name = "the dynamic skill tutorial ends and the pitch plays on";
    finished.FrameBudget = 600;
    finished.Done = [logging = &road](std::string& waiting) {
        waiting = "the dynamic skill tutorial to close and leave its mark";
        const auto* manager = TutorialManager::Current;
        // The manager must have stopped running and the script must have left the scene; either
        // one alone keeps the stage waiting.
        if (manager == nullptr || manager->Running() || DynamicSkillScript() != nullptr) return false;
        // The mark is asked for after the close, so a missing one is reported as a failure at once
        // instead of being waited for.
        if (!Corvane::Utils::LocalPrefsUtils::GetDynamicSkill(DynamicSkillTutorialScript::SkillName)) {
            logging->Fail("the dynamic skill tutorial ended without its mark on the device");
            return false;
        }
        logging->Log().Line("tutorial", "the dynamic skill tutorial is over; the device holds its mark and the pitch plays on");
        return true;
    };
    road.Add(std::move(finished));
}
