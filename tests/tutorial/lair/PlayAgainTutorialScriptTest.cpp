// The play-again tutorial's steps: the Wailing Caverns' node completes its step only from a second
// after the step began, the quest description draws at 9200 on its step and gets its depth back on
// the next one (or as the script goes), every step that ends reports its number and time, and its
// end reports the whole tutorial's time.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/util/LocalizedText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/services/AnalyticsService.h"
#include "platform/ui/Panel.h"
#include "screens/lair/NavigationBarButton.h"
#include "screens/map/worldmap/MapPanel.h"
#include "tutorial/TutorialScriptFixture.h"
#include "platform/storage/PlayerPrefs.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/PlayAgainTutorialReferences.h"
#include "tutorial/lair/PlayAgainTutorialScript.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::GUI::WorldMap::MapPanel;
using Corvane::Tutorials::PlayAgainTutorialReferences;
using Corvane::Tutorials::PlayAgainTutorialScript;
using Platform::AnalyticsService;
using Platform::GameObject;

class PlayAgainTutorialScriptTest : public TestSupport::TutorialScriptFixture<> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        AnalyticsService::Release();
        // The seconds' abbreviation ends each reported range.
        Corvane::Util::LocalizedText::Install(+[](std::string_view key) { return std::string(key == "TimeSecondAbbreviationKey" ? "s" : ""); });
        Platform::PlayerPrefs::SetInt(Corvane::Tutorials::TutorialManager::PlayAgainRecordKey, Corvane::Tutorials::TutorialManager::PlayAgainDue);
        GameObject* lair = GameObject::Create("Lair");
        auto* state = lair->AddComponent<Corvane::UI::CVUIState>();
        GameObject* mapButton = GameObject::Create("WorldMapButton");
        mapButton->GetTransform().SetParent(&lair->GetTransform());
        mapButton->AddComponent<Corvane::Lair::NavigationBarButton>()->ParentState = state;
        map = GameObject::Create("LairWorldMap")->AddComponent<MapPanel>();
        references = GameObject::Create("PlayAgainTutorialReferences")->AddComponent<PlayAgainTutorialReferences>();
        references->MapButton = mapButton;
        references->WailingCavernsButton = GameObject::Create("Map-Node-WailingCaverns");
        references->QuestDescriptionHolder = GameObject::Create("DescriptionTable");
        panel = GameObject::Create("WorldMapInfosPanel")->AddComponent<Platform::UI::Panel>();
        panel->Depth = 40;
        panel->StartingRenderQueue = 3000;
        references->QuestDescriptionPanel = panel;
        references->PlayButton = GameObject::Create("PlayButton");
    }
    void TearDown() override {
        Corvane::Util::LocalizedText::Install(nullptr);
        AnalyticsService::Release();
        Platform::PlayerPrefs::DeleteKey(Corvane::Tutorials::TutorialManager::PlayAgainRecordKey);
        TutorialScriptFixture::TearDown();
    }

    // The greeting, the map, the node, the quest, its next words and play.
    PlayAgainTutorialScript* MakeScript() {
        return TutorialScriptFixture::MakeScript<PlayAgainTutorialScript>("PlayAgainTutorial", 6, [](PlayAgainTutorialScript& script, GameObject&) {
            script.MapButtonTutorialStepIndex = 1;
            script.WailingCavernsTutorialStepIndex = 2;
            script.QuestDescriptionStepIndex = 3;
            script.PlayButtonTutorialStepIndex = 5;
        });
    }
    static bool ReportedStarting(const std::string& start) {
        for (const auto& e : AnalyticsService::DesignEvents()) {
            if (e.Id.rfind(start, 0) == 0) return true;
        }
        return false;
    }

    static bool ReportedExactly(const std::string& id) {
        for (const auto& e : AnalyticsService::DesignEvents()) {
            if (e.Id == id) return true;
        }
        return false;
    }

    MapPanel* map = nullptr;
    Platform::UI::Panel* panel = nullptr;
    PlayAgainTutorialReferences* references = nullptr;
};

TEST_F(PlayAgainTutorialScriptTest, ItsReferencesJoinTheirStepsAndItReportsItsStart) {
    PlayAgainTutorialScript* script = MakeScript();
    ASSERT_EQ(script->References(), references);
    const struct {
        int step;
        GameObject* lifted;
    } rows[] = {{1, references->MapButton.Get()}, {2, references->WailingCavernsButton.Get()}, {3, references->QuestDescriptionHolder.Get()},
                {5, references->PlayButton.Get()}};
    for (const auto& row : rows) {
        ASSERT_EQ(script->Items[static_cast<std::size_t>(row.step)].ObjectsToReparent.size(), 1u) << row.step;
        EXPECT_EQ(script->Items[static_cast<std::size_t>(row.step)].ObjectsToReparent[0].Get(), row.lifted) << row.step;
    }
    EXPECT_TRUE(ReportedStarting("Tutorial - General:Started:PlayAgainGame_v1"));
    EXPECT_TRUE(ReportedStarting("Tutorial - PlayAgainGame_v1:Started"));
}

TEST_F(PlayAgainTutorialScriptTest, ANodeSelectedInsideTheFirstSecondIsNotHeard) {
    PlayAgainTutorialScript* script = MakeScript();
    To(script, 1);
    script->NextStep(0.2f);
    ASSERT_EQ(script->GetCurrentStep(), 2);
    // Two frames either side of the step's first second.
    Step(58);
    map->OnNodeSelected.Call(nullptr);
    Wait(0.5f);
    EXPECT_EQ(script->GetCurrentStep(), 2) << "selected at 0.97 s: not heard";
    EXPECT_EQ(map->OnNodeSelected.Count(), 1) << "listening from the first second on";
    script->NextStep(0.2f);
    Wait(0.5f);
    ASSERT_EQ(script->GetCurrentStep(), 3);
}

// The map button's state and the map hear the script's own handlers: the map step's pair until the
// switch to the map, the node step's from its first second until a node is chosen.
TEST_F(PlayAgainTutorialScriptTest, TheMapAndNodeStepsPutTheScriptsOwnHandlersOnTheStateAndTheMap) {
    using SwitchHandler = Corvane::Gameplay::Callbacks::Action<Corvane::UI::CVUIPanelType, Corvane::UI::CVUIPanelType>;
    using Selection = Corvane::Gameplay::Callbacks::Action<Corvane::GUI::WorldMap::Node*>;
    using Corvane::UI::CVUIPanelType;
    auto* state = references->MapButton->GetComponent<Corvane::Lair::NavigationBarButton>()->ParentState.Get();
    ASSERT_NE(state, nullptr);
    PlayAgainTutorialScript* script = MakeScript();
    To(script, 1);
    const SwitchHandler pressed(script, &PlayAgainTutorialScript::MapButtonPressed);
    const SwitchHandler mapIn(script, &PlayAgainTutorialScript::MapPanelInitialized);
    EXPECT_TRUE(state->OnSwitchingOutSubstateStart.IsRegisterd(pressed));
    EXPECT_TRUE(state->OnSwitchingInSubstateFinish.IsRegisterd(mapIn));
    state->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, CVUIPanelType::LairWorldMap);
    state->OnSwitchingInSubstateFinish.Call(CVUIPanelType::LairHub, CVUIPanelType::LairWorldMap);
    EXPECT_FALSE(state->OnSwitchingOutSubstateStart.IsRegisterd(pressed));
    EXPECT_FALSE(state->OnSwitchingInSubstateFinish.IsRegisterd(mapIn));
    Wait(0.5f);
    ASSERT_EQ(script->GetCurrentStep(), 2);
    const Selection selected(script, &PlayAgainTutorialScript::NodeSelected);
    EXPECT_FALSE(map->OnNodeSelected.IsRegisterd(selected));
    Wait(1.0f);
    EXPECT_TRUE(map->OnNodeSelected.IsRegisterd(selected));
    map->OnNodeSelected.Call(nullptr);
    EXPECT_FALSE(map->OnNodeSelected.IsRegisterd(selected));
    Wait(0.5f);
    EXPECT_EQ(script->GetCurrentStep(), 3);
}

// The node step's wait ends on the frame its second of game time is up: at 60 frames a second the
// map hears the script from the 60th frame after the step began, not the 59th.
TEST_F(PlayAgainTutorialScriptTest, TheNodeStepHearsTheMapFromTheFrameItsFirstSecondIsUp) {
    using Selection = Corvane::Gameplay::Callbacks::Action<Corvane::GUI::WorldMap::Node*>;
    PlayAgainTutorialScript* script = MakeScript();
    To(script, 1);
    script->NextStep(0.2f);
    ASSERT_EQ(script->GetCurrentStep(), 2);
    const Selection selected(script, &PlayAgainTutorialScript::NodeSelected);
    Step(59);
    EXPECT_FALSE(map->OnNodeSelected.IsRegisterd(selected)) << "59 frames: 0.983 s";
    Step();
    EXPECT_TRUE(map->OnNodeSelected.IsRegisterd(selected)) << "60 frames: 1 s";
    map->OnNodeSelected.Call(nullptr);
    Wait(0.5f);
    EXPECT_EQ(script->GetCurrentStep(), 3) << "heard on the frame it listens from";
}

TEST_F(PlayAgainTutorialScriptTest, ANodeSelectedJustPastTheFirstSecondMovesTheStepOn) {
    PlayAgainTutorialScript* script = MakeScript();
    To(script, 1);
    script->NextStep(0.2f);
    ASSERT_EQ(script->GetCurrentStep(), 2);
    Step(62);
    map->OnNodeSelected.Call(nullptr);
    Wait(0.5f);
    EXPECT_EQ(script->GetCurrentStep(), 3) << "selected at 1.03 s";
}

TEST_F(PlayAgainTutorialScriptTest, TheQuestDescriptionDrawsAt9200OnItsStepAndGetsItsDepthBackOnTheNext) {
    PlayAgainTutorialScript* script = MakeScript();
    To(script, 3);
    ASSERT_EQ(script->GetCurrentStep(), 3);
    EXPECT_EQ(panel->Depth, 9200);
    EXPECT_EQ(panel->StartingRenderQueue, 9200);
    script->NextStep(0.2f);
    Wait(1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 4);
    EXPECT_EQ(panel->Depth, 40);
    EXPECT_EQ(panel->StartingRenderQueue, 40) << "the render queue takes the depth's number";
}

TEST_F(PlayAgainTutorialScriptTest, AScriptGoneOnTheQuestStepGivesThePanelItsDepthBackAndLeavesTheMap) {
    PlayAgainTutorialScript* script = MakeScript();
    To(script, 3);
    ASSERT_EQ(panel->Depth, 9200);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(panel->Depth, 40);
    map->OnNodeSelected.Call(nullptr);
    EXPECT_EQ(map->OnNodeSelected.Count(), 0);
}

// Its end is the device's record that it was played, which a script gone before its end leaves due.
TEST_F(PlayAgainTutorialScriptTest, ItsEndStoresThatItWasPlayedAndAScriptGoneBeforeItsEndLeavesItDue) {
    using Corvane::Tutorials::TutorialManager;
    PlayAgainTutorialScript* gone = MakeScript();
    To(gone, 4);
    Platform::Object::Destroy(gone->GetGameObject());
    Step();
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(TutorialManager::PlayAgainRecordKey, 0), TutorialManager::PlayAgainDue);
    PlayAgainTutorialScript* script = MakeScript();
    To(script, 5);
    ASSERT_EQ(script->GetCurrentStep(), 5);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(TutorialManager::PlayAgainRecordKey, 0), TutorialManager::PlayAgainDue);
    script->PlayButtonPressed();
    Wait(1.0f);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(TutorialManager::PlayAgainRecordKey, 0), TutorialManager::PlayAgainPlayed);
    EXPECT_TRUE(manager.HasBeenPlayed(Corvane::Tutorials::TutorialType::PlayAgain));
}

TEST_F(PlayAgainTutorialScriptTest, EveryStepThatEndsReportsItsNumberPlusOneAndItsTimeRange) {
    // The step's seconds (from the step's start, the tutorial's first wait included) in six bands of
    // 20 s, "{lower} - {upper} {s}", and past the last "120 {s} +".
    const struct {
        float seconds;
        const char* id;
    } rows[] = {{5.0f, "Tutorial - PlayAgainGame_v1:Step01Completed:0 - 20 s"},
                {20.5f, "Tutorial - PlayAgainGame_v1:Step01Completed:20 - 40 s"},
                {25.0f, "Tutorial - PlayAgainGame_v1:Step01Completed:20 - 40 s"},
                {110.0f, "Tutorial - PlayAgainGame_v1:Step01Completed:100 - 120 s"},
                {130.0f, "Tutorial - PlayAgainGame_v1:Step01Completed:120 s +"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        AnalyticsService::Release();
        PlayAgainTutorialScript* script = MakeScript();
        script->RunTutorial();
        Wait(script->InitialTutorialDelay + 1.0f);
        ASSERT_EQ(script->GetCurrentStep(), 0);
        Wait(row.seconds);
        script->NextStep(0.2f);
        std::vector<std::string> steps;
        for (const auto& e : AnalyticsService::DesignEvents()) {
            if (e.Id.rfind("Tutorial - PlayAgainGame_v1:Step", 0) == 0) steps.push_back(e.Id);
        }
        EXPECT_EQ(steps, std::vector<std::string>{row.id}) << "the first step's one report";
        Platform::Object::Destroy(script->GetGameObject());
        Step();
    }
}

// Its end reports the seconds since it was made in the minute-wide bands of the whole tutorial, and
// its name under the tutorials' general event.
TEST_F(PlayAgainTutorialScriptTest, ItsEndReportsItsWholeTimeInMinuteBandsAndItsName) {
    PlayAgainTutorialScript* script = MakeScript();
    To(script, 5);
    ASSERT_EQ(script->GetCurrentStep(), 5);
    // Past a minute since it was made: the steps' 20-second bands would say 60 - 80.
    Wait(61.0f);
    script->PlayButtonPressed();
    Wait(1.0f);
    EXPECT_TRUE(ReportedExactly("Tutorial - PlayAgainGame_v1:Completed:60 - 120 s"));
    EXPECT_TRUE(ReportedExactly("Tutorial - General:Completed:PlayAgainGame_v1"));
}

}  // namespace
