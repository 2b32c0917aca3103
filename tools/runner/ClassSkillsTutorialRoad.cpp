/*
 * Queues on a road the stages that play the class skills' tutorial by touch, one stage for each of
 * its steps 0 to 16, between a stage that waits for the tutorial to start and one that waits for
 * it to be recorded. Plain reading and pressing steps come from the shared step helper, while
 * steps that need several taps, or wait on a learning, use TapRow. The stages look the tutorial
 * script up afresh through one accessor, so nothing holds a pointer to it between checks. The step
 * numbers must follow the script's own order, since a stage passes once the script's current step
 * is greater than its number.
 */
#include "ClassSkillsTutorialRoad.h"

#include <array>
#include <memory>
#include <string>

#include "InterfaceTutorialSteps.h"
#include "RoadScripts.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/ClassSkillsTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::Tutorials::ClassSkillsTutorialScript;

// Stands above the steps object that takes it, because objects at namespace scope in one source
// file are constructed in order of definition.
const std::string ClassSkillsLabel = "class skills";

ClassSkillsTutorialScript* ClassSkillsScript() { return Platform::Object::FindObjectOfType<ClassSkillsTutorialScript>(); }

// A function returning the derived pointer cannot be passed where one returning the base pointer
// is expected, so this wrapper does the conversion and its address serves as the accessor.
Corvane::Tutorials::InterfaceTutorialScript* ClassSkillsScriptAsInterface() { return ClassSkillsScript(); }

const InterfaceTutorialSteps ClassSkillsSteps{ClassSkillsLabel, &ClassSkillsScriptAsInterface};

// A step completed by a row of taps (select a node, learn it, ...): each tap once the step takes
// presses and the one before has been answered (the tree's learning waits for the mock's answer).
RoadStage TapRow(Road& road, std::string name, int step, std::vector<std::string> widgets) {
    RoadStage stage;
    stage.Name = std::move(name);
    stage.FrameBudget = 900;
    struct Row {
        std::size_t Next = 0;
        int Quiet = 0;
        int Waited = 0;
    };
    // Shared by Begin and Done, which are separate closures: the count of taps made in one check
    // has to be there at the next, and Begin has to be able to clear it.
    auto row = std::make_shared<Row>();
    stage.Begin = [row] {
        *row = Row{};
        return std::string();
    };
    // Makes at most one tap per check and returns false even after a successful one. The stage is
    // done only when the script itself has moved on, so a tap that lands but changes nothing does
    // not count as progress.
    stage.Done = [row, step, widgets, logging = &road](std::string& waiting) {
        waiting = "the " + ClassSkillsLabel + " tutorial to move past step " + std::to_string(step);
        const ClassSkillsTutorialScript* script = ClassSkillsScript();
        // A script that is gone counts as past the step, so this comes before the readiness check,
        // which could no longer succeed.
        if (script == nullptr || script->GetCurrentStep() > step) return true;
        if (InterfaceTutorialSteps::ReadyAt(&ClassSkillsScriptAsInterface, step) == nullptr) return false;
        // A few frames between taps: the mock answers a learning on the next frame.
        if (row->Quiet > 0) {
            --row->Quiet;
            return false;
        }
        // Reached only after the pause that follows the last tap has run out. With two widgets,
        // Next is 2 here, and the 120th check that still finds the step ready and unmoved fails
        // the road.
        if (row->Next >= widgets.size()) {
            // The last tap's answer moves the step on after its own short delay.
            if (++row->Waited < 120) return false;
            logging->Fail("the " + ClassSkillsLabel + " tutorial stayed on step " + std::to_string(step) + " after its " + std::to_string(widgets.size()) + " taps");
            return false;
        }
        const std::string& widget = widgets[row->Next];
        Platform::GameObject* target = Platform::GameObject::Find(widget);
        // A widget that is not there yet, or is hidden, is simply looked for again at the next
        // check; Next stays put, so the order of the taps is kept.
        if (target == nullptr || !target->ActiveInHierarchy()) return false;
        // Next moves on only when the tap reached its target, so a widget covered for a moment is
        // tapped again instead of being skipped.
        if (!Platform::UI::TouchDriver::Tap(target).Reached) return false;
        logging->Log().Line("tutorial", ClassSkillsLabel + ", step " + std::to_string(step) + ": '" + widget + "' is tapped");
        ++row->Next;
        // The next ten checks only count this down; the eleventh is the first that may tap again.
        row->Quiet = 10;
        return false;
    };
    return stage;
}

}  // namespace

void ClassSkillsTutorialRoad::Add(Road& road) {
    RoadStage begins;
    begins.Name = "the class skills' tutorial begins on the lair's entry";
    begins.FrameBudget = 900;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the class skills' tutorial's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // The manager names the tutorial before its first step can be pressed, so both are asked
        // for: the right tutorial and a step 0 that is ready.
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::ClassSkill ||
            InterfaceTutorialSteps::ReadyAt(&ClassSkillsScriptAsInterface, 0) == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(ClassSkillsSteps.Read(road, "read the class skills' greeting", 0));
    road.Add(ClassSkillsSteps.Obey(road, "open the boss's screen from its lifted button", 1, "BossButton"));
    // The inventory is still locked: the boss's screen opens on the skill tree, which this step reads.
    road.Add(ClassSkillsSteps.Obey(road, "read the skill tree the boss's screen opened on", 2, "the next button over the skill tree", [] {
        const InterfaceTutorialSteps::Target next = InterfaceTutorialSteps::NextButtonOf(&ClassSkillsScriptAsInterface);
        // Gives no target until the lair has settled on the skill tree, so the next button is not
        // pressed while the screen is still changing.
        return RoadScripts::LairStateSettled(Corvane::UI::CVUIPanelType::LairBossClassSkills) ? next() : nullptr;
    }));
    road.Add(ClassSkillsSteps.Read(road, "read about the skill points", 3));
    road.Add(ClassSkillsSteps.Read(road, "read about the passive skills", 4));
    road.Add(ClassSkillsSteps.Read(road, "read about a skill's level", 5));
    road.Add(ClassSkillsSteps.Read(road, "read about the active skills", 6));
    road.Add(ClassSkillsSteps.Read(road, "read about the description", 7));
    road.Add(ClassSkillsSteps.Read(road, "read about learning", 8));
    road.Add(ClassSkillsSteps.Read(road, "read about resetting", 9));
    // The first tier's passive skill twice: an unlock, then an upgrade.
    road.Add(TapRow(road, "spend two points on the first passive skill", 10, {"SkillIcon3", "SkillUnlockButton", "SkillIcon3", "SkillUnlockButton"}));
    // Selecting and learning are two steps of the tutorial here, hence two rows of one tap each,
    // unlike step 10, which takes all four taps itself.
    road.Add(TapRow(road, "select the second tier's first active skill", 11, {"SkillIcon1"}));
    road.Add(TapRow(road, "learn the selected active skill", 12, {"SkillUnlockButton"}));
    RoadStage chosen = ClassSkillsSteps.Obey(road, "back to the lair's hub from the lifted hub button", 13, "HubButton");
    // The capture copies the old Begin before the assignment replaces it; calling chosen.Begin
    // from inside would call this closure again without end. The purchases are logged first, while
    // the script is still there to ask.
    chosen.Begin = [begin = chosen.Begin, logging = &road] {
        if (const ClassSkillsTutorialScript* script = ClassSkillsScript()) {
            const std::array<int, 3>& skills = script->ChosenSkills();
            logging->Log().Line("tutorial", "the class skills' tutorial took " + std::to_string(script->PassivePurchases()) +
                                                " passive purchases (skills " + std::to_string(skills[0]) + " and " + std::to_string(skills[1]) +
                                                ") and the active skill " + std::to_string(skills[2]));
        }
        return begin();
    };
    road.Add(std::move(chosen));
    road.Add(ClassSkillsSteps.Obey(road, "open the world map from its lifted button", 14, "WorldMapButton"));
    road.Add(ClassSkillsSteps.Obey(road, "tap the second location's lifted node", 15, "Node1Marker"));
    road.Add(ClassSkillsSteps.Obey(road, "play the location's level from the lifted play button", 16, "PlayButton"));
    RoadStage recorded;
    recorded.Name = "the class skills' tutorial is recorded and its level starts";
    recorded.FrameBudget = 900;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "\"finish_class_skill_tutorial\" to be answered and the level to start";
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
        const auto* state = machine != nullptr ? machine->CurrentState.Get() : nullptr;
        const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
        // The player's flag alone is not enough: the manager must have stopped, the script must be
        // gone and the game scene must be the current state with a level set. The null checks
        // stand before the uses they guard.
        if (player == nullptr || !player->FinishedClassSkillTutorial || manager == nullptr || manager->Running() || ClassSkillsScript() != nullptr ||
            state == nullptr || state->State != Corvane::UI::CVUIPanelType::GameSceneState || level == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the class skills' tutorial finished and is recorded; level " + std::to_string(level->Id) + " starts");
        return true;
    };
    road.Add(std::move(recorded));
}
