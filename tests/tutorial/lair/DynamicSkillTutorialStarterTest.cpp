// The dynamic skill tutorial's starter on the ball level: the level's start runs the tutorial's
// template once on the device (not once its mark is there, nor while another tutorial runs), a level
// already playing as the starter wakes runs it at once, and a starter gone before the level starts
// is not reached by the start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/HeldTemplateContent.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/DynamicSkillTutorialStarter.h"
#include "ui/IUIContent.h"

namespace {

using Corvane::Tutorials::DynamicSkillTutorialStarter;
using Corvane::Tutorials::TutorialManager;
using Corvane::Tutorials::TutorialType;

// The mark the tutorial's finish leaves: "WorldCup" in upper case and "_TUTORIAL".
constexpr const char* Mark = "WORLDCUP_TUTORIAL";
const std::string Template = "tutorials/interfaces/DynamicSkill-Tutorial.prefab";

class DynamicSkillTutorialStarterTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::DeleteKey(Mark);
        Corvane::UI::UIContent::Install(&content);
        TutorialManager::Current = &manager;
        game = Platform::GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
    }
    void TearDown() override {
        manager.Release();
        TutorialManager::Current = nullptr;
        Corvane::UI::UIContent::Install(nullptr);
        Platform::PlayerPrefs::DeleteKey(Mark);
        EngineFixture::TearDown();
    }
    DynamicSkillTutorialStarter* PlaceStarter() {
        auto* starter = Platform::GameObject::Create("DynamicSkillTutorialReferences")->AddComponent<DynamicSkillTutorialStarter>();
        Step();
        return starter;
    }

    TutorialManager manager;
    TestSupport::HeldTemplateContent content;
    Corvane::App::GameManager* game = nullptr;
};

TEST_F(DynamicSkillTutorialStarterTest, TheLevelsStartRunsTheTutorialOnceWhileTheDeviceLacksItsMarkAndNoneRuns) {
    struct Case {
        const char* Name;
        bool Marked;
        bool AnotherRuns;
        std::vector<std::string> Asked;
    };
    const Case cases[] = {
        {"a device that has not had it", false, false, {Template}},
        {"its mark on the device", true, false, {}},
        {"another tutorial running", false, true, {"tutorials/interfaces/Raid-Tutorial.prefab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        manager.Release();
        content.Asked.clear();
        Platform::PlayerPrefs::DeleteKey(Mark);
        if (c.Marked) Platform::PlayerPrefs::SetInt(Mark, 1);
        if (c.AnotherRuns) manager.RunTutorial(TutorialType::Raid);
        game->State = Corvane::App::GameState::InMenu;
        DynamicSkillTutorialStarter* starter = PlaceStarter();
        EXPECT_EQ(content.Asked.size(), c.AnotherRuns ? 1u : 0u) << "nothing before the level starts";
        game->onLevelStarted.Call();
        EXPECT_EQ(content.Asked, c.Asked);
        if (!c.AnotherRuns && !c.Marked) {
            EXPECT_EQ(manager.SingleCurrentTutorial, TutorialType::DynamicSkill);
        }
        // A second start of the same level (a revive's) asks nothing more.
        game->onLevelStarted.Call();
        EXPECT_EQ(content.Asked, c.Asked);
        Platform::Object::Destroy(starter->GetGameObject());
        Step();
    }
}

TEST_F(DynamicSkillTutorialStarterTest, ALevelAlreadyPlayingRunsItAsTheStarterWakes) {
    game->State = Corvane::App::GameState::Playing;
    PlaceStarter();
    EXPECT_EQ(content.Asked, std::vector<std::string>{Template});
}

TEST_F(DynamicSkillTutorialStarterTest, AStarterGoneBeforeTheLevelStartsIsNotReached) {
    game->State = Corvane::App::GameState::InMenu;
    DynamicSkillTutorialStarter* starter = PlaceStarter();
    Platform::Object::Destroy(starter->GetGameObject());
    Step();
    game->onLevelStarted.Call();
    EXPECT_TRUE(content.Asked.empty());
    EXPECT_FALSE(manager.Running());
}

}  // namespace
