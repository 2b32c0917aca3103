#include "game/LevelSceneHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/registry/ScopedSlot.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/cutscenes/CutsceneManager.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "level/presentation/PresentationTemplateTypes.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "game/SceneTemplateTypes.h"
#include "support/EngineFixture.h"
#include "units/core/SoundGroup.h"

namespace {

using Corvane::Game::LevelSceneHost;
using Corvane::Gameplay::Cutscenes::CutsceneEntry;
using Corvane::Gameplay::Cutscenes::CutsceneHandler;

class LevelSceneHostTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        handler = MakeHandler();
    }
    void TearDown() override {
        host.StopLevelTasks();
        EngineFixture::TearDown();
    }
    static CutsceneHandler* MakeHandler() { return Platform::GameObject::Create("Cutscenes")->AddComponent<CutsceneHandler>(); }
    // A cutscene of the given length, played at the level's start or end.
    void AddCutscene(bool onStart, float seconds) {
        Platform::GameObject* go = Platform::GameObject::Create("cutscene" + std::to_string(handler->Cutscenes.size()));
        go->SetActive(false);
        auto* sequence = go->AddComponent<Platform::CutsceneSequence>();
        sequence->Duration = seconds;
        CutsceneEntry entry;
        entry.Sequence = sequence;
        entry.playOnStart = onStart;
        entry.playOnEnd = !onStart;
        handler->Cutscenes.push_back(entry);
    }
    void Seconds(float seconds) { Step(Platform::Mathf::FloatToInt(seconds * 60.0f) + 1); }

    // The host finds the scene's handler itself: no handler is named for these tests, and the one an
    // installed game names comes back after them.
    Corvane::Util::ScopedSlot<std::function<CutsceneHandler*()>> noNamedHandler{Corvane::Gameplay::Cutscenes::CutsceneManager::LevelHandler,
                                                                                nullptr};
    LevelSceneHost host;
    CutsceneHandler* handler = nullptr;
    int finished = 0;
};

TEST_F(LevelSceneHostTest, TheLevelsCutscenesArePlayedOnItsHandlerAndTheirEndIsHeardOnce) {
    EXPECT_EQ(LevelSceneHost::Cutscenes(), handler) << "the scene's handler when the manager names none";
    EXPECT_FALSE(host.HasStartCutscene());
    EXPECT_FALSE(host.HasEndCutscene());
    // No start cutscene: the handler reports its end at once.
    host.PlayStartCutscene([this] { ++finished; });
    EXPECT_EQ(finished, 1);

    AddCutscene(true, 1.0f);
    AddCutscene(false, 1.0f);
    EXPECT_TRUE(host.HasStartCutscene());
    EXPECT_TRUE(host.HasEndCutscene());
    finished = 0;
    host.PlayStartCutscene([this] { ++finished; });
    Step();
    EXPECT_EQ(finished, 0) << "the cutscene plays";
    Seconds(2.0f);
    EXPECT_EQ(finished, 1);
    host.PlayEndCutscene([this] { finished += 10; });
    Seconds(2.0f);
    EXPECT_EQ(finished, 11) << "the end cutscene, heard once";
    Seconds(2.0f);
    EXPECT_EQ(finished, 11);
}

TEST_F(LevelSceneHostTest, ACutsceneThatEndsAfterTheLevelsReleaseOrLosesItsHandlerAnswersNothing) {
    AddCutscene(false, 1.0f);
    host.PlayEndCutscene([this] { ++finished; });
    Step();
    host.StopLevelTasks();
    Seconds(2.0f);
    EXPECT_EQ(finished, 0) << "released first";

    Platform::Object::Destroy(handler->GetGameObject());
    Step();
    handler = MakeHandler();
    AddCutscene(false, 1.0f);
    host.PlayEndCutscene([this] { ++finished; });
    Step();
    Platform::Object::Destroy(handler->GetGameObject());
    Seconds(2.0f);
    host.StopLevelTasks();
    EXPECT_EQ(finished, 0) << "the handler went first";

    // Without a handler the level goes on at once.
    Step();
    host.PlayEndCutscene([this] { ++finished; });
    EXPECT_EQ(finished, 1);
}

TEST_F(LevelSceneHostTest, ABossesSoundGroupIsMadeAFrameLaterFromItsContentAndNotOnceTheLevelsTasksStop) {
    using Corvane::Gameplay::Unit::SoundGroup;
    Corvane::Gameplay::UI::InGame::HealthBar::PresentationTemplateTypes::Register();
    // The boss's sound group asset makes its class's sounds with the game's sound-group creator.
    Corvane::Game::SceneTemplateTypes::Register();
    host.LoadSoundGroup("SG-Boss-Mage", "boss/mage");
    EXPECT_EQ(Platform::Object::FindObjectOfType<SoundGroup>(), nullptr) << "the request ends on a later frame";
    Step();
    SoundGroup* made = Platform::Object::FindObjectOfType<SoundGroup>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->UniqueId(), 9002);
    Platform::Object::Destroy(made->GetGameObject());
    Step();

    // The level ends before the request does: nothing is made.
    host.LoadSoundGroup("SG-Boss-Archer", "boss/archer");
    host.StopLevelTasks();
    Step(2);
    EXPECT_EQ(Platform::Object::FindObjectOfType<SoundGroup>(), nullptr);

    // A missing asset is said, naming it.
    Platform::LogSink::Clear();
    host.LoadSoundGroup("SG-Boss-Nobody", "boss/warrior");
    Step();
    EXPECT_TRUE(Platform::LogSink::Contains("no sound group boss/warrior/SG-Boss-Nobody"));
    EXPECT_EQ(Platform::Object::FindObjectOfType<SoundGroup>(), nullptr);
    // The presentation types stay registered: releasing the whole registry here would also take away
    // what an installed composition root registered for the tests that follow in this process.
}

}  // namespace
