/*
 * Takes one reading of the engine's, the tasks' and the statics' state as plain numbers and text,
 * so that two readings can be compared field by field after the things they describe are gone. Now
 * fills all the fields; Describe turns them into a line, except Statics, which shows up only in a
 * comparison or when read directly.
 */
#include "game/LevelLeftovers.h"

#include "core/loop/TaskUtil.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/registry/ContextScope.h"
#include "level/LevelContext.h"
#include "level/LevelSeams.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/LevelServices.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/InputHandler.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tween/Tweens.h"
#include "units/UnitContext.h"
#include "units/UnitSeams.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/potions/PotionManager.h"
#include "units/core/world/UnitWorld.h"
#include "units/core/world/WorldManager.h"

namespace Corvane::Game {

namespace {
const char* OnOff(bool on) { return on ? "on" : "off"; }
}  // namespace

LevelLeftovers LevelLeftovers::Now() {
    using namespace Gameplay;
    LevelLeftovers now;
    now.Objects = Platform::Engine::LiveObjectCount();
    // Tasks that are pending count along with the running ones, so one that has yet to start is
    // seen too: 2 coroutines, 1 running task and 3 pending ones give 6.
    now.Tasks = Platform::TaskScheduler::RunningCount() + static_cast<std::size_t>(Tasks::TaskUtil::RunningCount() + Tasks::TaskUtil::PendingCount());
    now.Timers = static_cast<std::size_t>(Tasks::WaitForSecondsManager::PendingCount()) + Platform::Tweening::Tweens::ActiveCount();
    // No scope is open between levels in the plain case, which reads as "none"; a scope left open
    // shows by its kind.
    const Util::ContextScope* innermost = Util::ContextScope::Innermost();
    // The first piece is a std::string so that the chain joins strings; two plain character
    // pointers could not be added. With nothing set up the line begins "context none, level off,
    // units off". The grid gives the world size before the cell size, and a health bar panel in a
    // state other than Visible reads as hidden, even while the bars are set up.
    now.State = std::string("context ") + (innermost != nullptr ? innermost->Kind() : std::string("none")) +
                ", level " + OnOff(Corvane::Level::LevelContext::Current() != nullptr) + ", units " + OnOff(Unit::UnitContext::Current() != nullptr) +
                ", world " + OnOff(Unit::UnitWorld::Current() != nullptr) + ", services " + OnOff(Corvane::Level::LevelServices::IsSetUp()) +
                ", register " + OnOff(Unit::UnitRegister::IsSetup()) + ", grid " + std::to_string(Unit::World::WorldManager::WorldSize()) + "/" +
                std::to_string(Unit::World::WorldManager::CellSize()) + ", health bars " + OnOff(Corvane::Gameplay::UI::InGame::HealthBar::HealthBarController::IsSetUp()) +
                (Corvane::Gameplay::UI::InGame::HealthBar::HealthBarController::PanelVisibility() == Corvane::Gameplay::UI::InGame::Misc::VisibilityState::Visible ? " shown" : " hidden");
    using Inputs::InputHandler;
    // The event lists kept for the run count their subscribers; those of a fight or a level go with its
    // context (the loose states' count shows one made outside any).
    now.Statics = "unit seams [" + Unit::UnitSeams::Held().Filled() + "], level seams [" + Gameplay::Level::LevelSeams::Held().Filled() +
                  "], loose states " + std::to_string(Unit::UnitContext::LooseStates().Count()) + "/" +
                  std::to_string(Corvane::Level::LevelContext::LooseStates().Count()) + ", subscribers " +
                  std::to_string(InputHandler::OnZoomDelta.Count()) + " " + std::to_string(InputHandler::OnFloorTapped.Count()) + " " +
                  std::to_string(InputHandler::OnFloorTappedContinuous.Count()) + " " +
                  std::to_string(Unit::Controllers::BossController::OnPlayerControlledBossAdded.Count()) + " " +
                  std::to_string(Unit::Potions::PotionManager::OnPotionConsumed.Count()) + " " +
                  std::to_string(Corvane::Level::LevelManager::OnLevelChange.Count());
    // Statics is compared as text, so the order of its parts matters: loose states give the units'
    // count before the level's, and the six subscriber counts run from zoom, floor tap and
    // continuous floor tap to controlled boss, potion and level change.
    return now;
}

// Two readings that differ in Statics alone give the same line here, so equality has to be tested
// with the operator and not on this text.
std::string LevelLeftovers::Describe() const {
    return std::to_string(Objects) + " objects, " + std::to_string(Tasks) + " tasks, " + std::to_string(Timers) + " timers; " + State;
}

}  // namespace Corvane::Game
