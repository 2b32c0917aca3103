#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/assets/CVAssetManager.h"
#include "core/registry/ComponentEventUtil.h"
#include "core/util/CVRandom.h"
#include "game/GameScenes.h"
#include "game/LevelLeftovers.h"
#include "game/LevelPlayReport.h"
#include "level/LevelContext.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "support/LevelPlayFixture.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/world/UnitWorld.h"

namespace {

using namespace Corvane;
using Gameplay::Unit::UnitRegister;
using Game::LevelPlayReport;
using Game::LevelPlaySnapshot;

// The environment variable that makes the test the fresh process's single run, writing its trace there.
constexpr const char* TraceOut = "TF_LEVEL_REPEAT_TRACE";

std::string WithoutTaskNumbers(std::string text) {
    for (std::size_t at = text.find("task "); at != std::string::npos; at = text.find("task ", at + 1)) {
        std::size_t end = at + 5;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end > at + 5) text.replace(at + 5, end - at - 5, "#");
    }
    return text;
}

// What can be seen of one run of a level, frame by frame: units coming in and leaving (by template
// name: ids are the run's, not the level's), the game's warnings and errors, and the end.
class LevelRepeatTest : public TestSupport::LevelPlayFixture {
protected:
    std::string Trace(int levelIndex) {
        // What the player won in one run (the boss's experience) is the player's, not the level's: each
        // run starts from the same boss.
        handler->Player->Bosses.front()->SetExperienceLevel(10);
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(5);
        Platform::Random::Engine().SetSeed(6);
        // The level's rules read the engine's clock, which a fresh process starts at 0.
        Platform::Engine::RestartClock();
        Platform::LogSink::Clear();
        LevelPlayReport::Reset();
        std::ostringstream trace;
        int frame = 0;
        auto name = [](Gameplay::Unit::Components::IUnitComponent* unit) {
            Gameplay::Unit::IEntity* entity = unit != nullptr ? unit->Entity() : nullptr;
            return entity != nullptr ? entity->GetGOName() : std::string("?");
        };
        auto added = [&](Gameplay::Unit::Components::IUnitComponent* unit) {
            trace << frame << " in " << name(unit) << "\n";
        };
        auto removed = [&](Gameplay::Unit::Components::IUnitComponent* unit) { trace << frame << " out " << name(unit) << "\n"; };
        bool listening = false;
        Level::LevelManager::CurrentLevel = &swamp.Levels[static_cast<std::size_t>(levelIndex)];
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        const int budget = static_cast<int>(MaxLevelSeconds / RunnerDt);
        for (; frame < budget && !LevelPlayReport::Current().Ended; ++frame) {
            // The register's events are the level's: listened to once the level has made them.
            if (!listening && UnitRegister::IsSetup()) {
                // The running level is the context the level scene began, on the game's services, and
                // the register's units are its world's.
                Level::LevelContext* context = Level::LevelContext::Current();
                EXPECT_NE(context, nullptr);
                if (context != nullptr) {
                    EXPECT_EQ(Gameplay::Unit::UnitWorld::Current(), &context->Units());
                    EXPECT_EQ(&UnitRegister::Entities(), context->Units().Entities.get());
                    EXPECT_EQ(context->GetServices().SceneHost, Level::LevelContext::GameServicesOrNone().SceneHost);
                    EXPECT_NE(context->GetServices().GizmoHost, nullptr);
                }
                UnitRegister::OnUnitAdded().Register(&added);
                UnitRegister::OnUnitRemoved().Register(&removed);
                listening = true;
            }
            Step(1, RunnerDt);
        }
        Step(Platform::Mathf::FloatToInt(2.0f / RunnerDt), RunnerDt);
        const LevelPlaySnapshot end = LevelPlayReport::Current();
        trace << "end after " << frame << " frames: victory " << end.Victory << ", " << end.UnitsSpawned << " in, " << end.UnitsKilled
              << " killed, gold " << end.Gold << ", rubies " << end.Rubies << ", experience " << end.Experience << "\n";
        for (const auto& entry : Platform::LogSink::Entries()) {
            // Task numbers are the run's, as unit ids are.
            if (entry.Level != Platform::LogLevel::Log) {
                trace << "log " << static_cast<int>(entry.Level) << " " << WithoutTaskNumbers(entry.Message) << "\n";
            }
        }
        if (listening) {
            UnitRegister::StopHearingAdded(&added);
            UnitRegister::StopHearingRemoved(&removed);
        }
        // The next scene releases the level; nothing of its context is left.
        EXPECT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
        EXPECT_EQ(Level::LevelContext::Current(), nullptr);
        afterRelease.push_back(Game::LevelLeftovers::Now());
        return trace.str();
    }

    // What was there before the first level, in the scene each release returns to. The run's hidden
    // task host lives for the run (a booted game has it before any level); here the first task a level
    // runs would make it. The scenes' frame loop template is read for the run by the boot scene, which
    // holds the loop as every scene does.
    Game::LevelLeftovers BeforeTheFirstLevel() {
        Util::ComponentEventUtil::Create();
        EXPECT_NE(Game::GameScenes::Template(Game::GameScenes::FrameLoopRoot), nullptr);
        EXPECT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
        return Game::LevelLeftovers::Now();
    }

    std::vector<Game::LevelLeftovers> afterRelease;

    // The same test alone in a new process, which writes its single run's trace to a file.
    static std::string FreshProcessTrace() {
        const std::string path = ::testing::TempDir() + "level_repeat_trace_" + std::to_string(getpid()) + ".txt";
        const pid_t child = fork();
        if (child == 0) {
            setenv(TraceOut, path.c_str(), 1);
            const int devNull = open("/dev/null", O_WRONLY);
            if (devNull >= 0) dup2(devNull, STDOUT_FILENO);
            execl("/proc/self/exe", "/proc/self/exe", "--gtest_filter=LevelRepeatTest.*", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the fresh run failed";
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::remove(path.c_str());
        return text.str();
    }
};

// Two levels played one after the other, then the first again: its third run is what a fresh process
// sees of that level, so nothing of a level reaches the next.
TEST_F(LevelRepeatTest, TheFirstLevelPlayedAgainAfterTwoLevelsIsAFreshRunOfIt) {
    // The health bar bundle is open, as the boot leaves it: each level's heroes and boss load their
    // bars' templates from it, and a template kept past its level keeps its dormant objects alive.
    Corvane::Assets::CVAssetManager::HealthBarsBundle = Platform::AssetBundle::Open(Corvane::Assets::CVAssetManager::HealthBarsBundleName);
    ASSERT_NE(Corvane::Assets::CVAssetManager::HealthBarsBundle, nullptr);
    struct CloseBundle {
        ~CloseBundle() { Corvane::Assets::CVAssetManager::HealthBarsBundle.reset(); }
    } closeBundle;
    if (const char* out = std::getenv(TraceOut)) {
        std::ofstream(out) << Trace(0);
        return;
    }
    const std::string fresh = FreshProcessTrace();
    const Game::LevelLeftovers before = BeforeTheFirstLevel();
    const std::string first = Trace(0);
    const std::string second = Trace(1);
    const std::string third = Trace(0);
    EXPECT_NE(first.find("victory 1"), std::string::npos) << first;
    EXPECT_NE(second, first) << "the second level is another level";
    EXPECT_EQ(first, fresh);
    EXPECT_EQ(third, fresh);
    // Nothing of a level outlives its release: no object (a template's dormant prototype included),
    // task, timer or piece of its state is left after any of the three.
    ASSERT_EQ(afterRelease.size(), 3u);
    for (std::size_t i = 0; i < afterRelease.size(); ++i) {
        EXPECT_EQ(afterRelease[i].Describe(), before.Describe()) << "after release " << i + 1;
        EXPECT_EQ(afterRelease[i].Statics, before.Statics) << "after release " << i + 1;
    }
    EXPECT_EQ(before.State, "context none, level off, units off, world off, services off, register off, grid 0/0, health bars off shown");
}

}  // namespace
