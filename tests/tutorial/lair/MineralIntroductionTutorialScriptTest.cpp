// The mineral introduction: the world map's switch and any node's selection move it on, each step
// left is reported under its two-digit key with the range of seconds it was shown, and its end
// reports the whole tutorial's time and records nothing.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/util/LocalizedText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/services/AnalyticsService.h"
#include "screens/lair/NavigationBarButton.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/lair/MineralIntroductionTutorialReferences.h"
#include "tutorial/lair/MineralIntroductionTutorialScript.h"
#include "screens/map/worldmap/MapPanel.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::Tutorials::MineralIntroductionTutorialReferences;
using Corvane::Tutorials::MineralIntroductionTutorialScript;
using Corvane::UI::CVUIPanelType;
using Platform::AnalyticsService;
using Platform::GameObject;

// Runs a seven-step tutorial script against a small hand-built scene: a lair object carrying the
// panel state, a map button parented to it, and the holder that gives the script that button.
// Tests drive the script with To and Wait, fire the state's or the map's callback lists by hand,
// then read the current step, the analytics events and the transport's count. The holder has to
// exist before MakeScript, because the script looks for it as it is created. Analytics and
// localized text are static, so they are reset around the tests.
class MineralIntroductionTutorialScriptTest : public TestSupport::TutorialScriptFixture<TestSupport::ServicePipelineFixture> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        // Events are kept statically, so ones left by an earlier test would satisfy the searches
        // in Reported and ReportedExactly.
        AnalyticsService::Release();
        // The seconds' abbreviation ends each reported range.
        Corvane::Util::LocalizedText::Install(+[](std::string_view key) { return std::string(key == "TimeSecondAbbreviationKey" ? "s" : ""); });
        GameObject* lair = GameObject::Create("Lair");
        lairState = lair->AddComponent<Corvane::UI::CVUIState>();
        GameObject* mapButton = GameObject::Create("WorldMapButton");
        mapButton->GetTransform().SetParent(&lair->GetTransform());
        // The script is given just the button, so this link is how it gets from there to the state
        // whose switches it listens to.
        mapButton->AddComponent<Corvane::Lair::NavigationBarButton>()->ParentState = lairState;
        references = GameObject::Create("MineralIntroductionTutorialReferences")->AddComponent<MineralIntroductionTutorialReferences>();
        references->MapButton = mapButton;
    }
    void TearDown() override {
        // The installed function is static state and would otherwise go on answering text lookups
        // in later tests.
        Corvane::Util::LocalizedText::Install(nullptr);
        AnalyticsService::Release();
        TutorialScriptFixture::TearDown();
    }
    MineralIntroductionTutorialScript* MakeScript() {
        return TutorialScriptFixture::MakeScript<MineralIntroductionTutorialScript>("MineralIntroductionTutorial", 7);
    }
    // Matches a part anywhere in an event's id, which suits checks that no event of a kind was
    // sent, whatever its prefix.
    static bool Reported(const std::string& part) {
        for (const auto& e : AnalyticsService::DesignEvents()) {
            if (e.Id.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // Compares the whole id, so a wrong band, key or abbreviation fails where a partial match
    // could pass.
    static bool ReportedExactly(const std::string& id) {
        for (const auto& e : AnalyticsService::DesignEvents()) {
            if (e.Id == id) return true;
        }
        return false;
    }

    Corvane::UI::CVUIState* lairState = nullptr;
    MineralIntroductionTutorialReferences* references = nullptr;
};

TEST_F(MineralIntroductionTutorialScriptTest, AStepsKeyIsItsNumberPlusOneInTwoDigits) {
    struct Row {
        int stepLeft;
        const char* key;
    };
    // Steps count from 0, so 0 becomes 01. Step 9 is the row where the number fills both digits
    // itself and must not gain a leading zero.
    const Row rows[] = {{0, "Step01Completed"}, {5, "Step06Completed"}, {9, "Step10Completed"}};
    for (const Row& row : rows) EXPECT_EQ(MineralIntroductionTutorialScript::StepKey(row.stepLeft), row.key) << row.stepLeft;
}

TEST_F(MineralIntroductionTutorialScriptTest, LeavingAStepShownFortyFiveSecondsReportsTheFortyToSixtyRange) {
    MineralIntroductionTutorialScript* script = MakeScript();
    script->RunTutorial();
    // One second beyond the delay leaves the first step open, and that second counts towards the
    // time it is shown.
    Wait(script->InitialTutorialDelay + 1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 0);
    // With the second already passed this makes about 45 s. Bands are 20 s wide, so 45 falls in
    // the third, from 40 to 60, well away from either edge.
    Wait(44.0f);
    script->NextStep(0.2f);
    Wait(0.5f);
    ASSERT_EQ(script->GetCurrentStep(), 1);
    // The tutorial's own event, the step left plus one in two digits, and the 20 s band it was shown in
    // with the seconds' abbreviation.
    EXPECT_TRUE(ReportedExactly("Tutorial - MineralIntroduction_v1:Step01Completed:40 - 60 s")) << "the first step's report";
}

TEST_F(MineralIntroductionTutorialScriptTest, TheMapSwitchAndAnyNodeMoveItOnAndItsEndRecordsNothing) {
    MineralIntroductionTutorialScript* script = MakeScript();
    To(script, 2);
    ASSERT_EQ(script->GetCurrentStep(), 2);
    // On the map step the button hangs under the highlight panel instead of the lair, yet its
    // ParentState still leads to the lair's state.
    EXPECT_EQ(GameObject::Find("WorldMapButton")->GetTransform().Parent(), &script->HighlightPanel->GetTransform());
    // The destination is the second argument. Craft is tried first to show that the handler
    // filters on it and stays registered for the map switch that follows.
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, CVUIPanelType::LairCraft);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2) << "a switch elsewhere keeps the step";
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, CVUIPanelType::LairWorldMap);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 3);
    To(script, 6);
    ASSERT_EQ(script->GetCurrentStep(), 6);
    // Held on the play step past a minute: the whole tutorial's time falls in the minute-wide band
    // from 60 (the steps' 20-second bands would say 60 - 80).
    Wait(61.0f);
    // Taken just before the finish, so the comparison below covers the end of the tutorial alone
    // and not requests sent earlier.
    const std::size_t sent = transport->SentCount();
    script->PlayButtonPressed();
    Wait(0.5f);
    EXPECT_TRUE(ReportedExactly("Tutorial - MineralIntroduction_v1:Completed:60 - 120 s"));
    EXPECT_TRUE(ReportedExactly("Tutorial - General:Completed:MineralIntroduction_v1"));
    EXPECT_EQ(transport->SentCount(), sent);
}

// A script gone on its map step or on its node step leaves the lair state's and the map's lists: the
// switch and the selection the player makes next reach nothing.
TEST_F(MineralIntroductionTutorialScriptTest, AScriptGoneOnItsMapOrNodeStepLeavesTheStatesAndTheMapsLists) {
    auto* map = GameObject::Create("LairWorldMap")->AddComponent<Corvane::GUI::WorldMap::MapPanel>();
    // Baselines are read before a script exists. The checks compare with them rather than with
    // zero, so other listeners on these lists would not disturb the test.
    const int out = lairState->OnSwitchingOutSubstateStart.Count();
    const int in = lairState->OnSwitchingInSubstateFinish.Count();
    const int nodes = map->OnNodeSelected.Count();
    // Both steps use the same state and map. The first script must be off the lists before the
    // second pass, or the counts would no longer match the baselines.
    for (const int step : {2, 3}) {
        SCOPED_TRACE(step);
        MineralIntroductionTutorialScript* script = MakeScript();
        To(script, step);
        ASSERT_EQ(script->GetCurrentStep(), step);
        // The node's handler joins the map's list after a delay within its step, so checking at
        // once would find the old count.
        Wait(1.0f);
        if (step == 2) {
            ASSERT_GT(lairState->OnSwitchingOutSubstateStart.Count(), out);
        } else {
            ASSERT_GT(map->OnNodeSelected.Count(), nodes) << "the node is heard once the step's delay is over";
        }
        // Destroy takes effect as a frame runs, hence the Step before the counts are read.
        Platform::Object::Destroy(script->GetGameObject());
        Step();
        EXPECT_EQ(lairState->OnSwitchingOutSubstateStart.Count(), out);
        EXPECT_EQ(lairState->OnSwitchingInSubstateFinish.Count(), in);
        EXPECT_EQ(map->OnNodeSelected.Count(), nodes);
        // Fires the three lists after the script is gone. A handler left behind would be called on
        // a destroyed object here.
        lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, CVUIPanelType::LairWorldMap);
        lairState->OnSwitchingInSubstateFinish.Call(CVUIPanelType::LairHub, CVUIPanelType::LairWorldMap);
        map->OnNodeSelected.Call(nullptr);
    }
}

TEST_F(MineralIntroductionTutorialScriptTest, WithoutItsReferencesTheScriptLogsAndLiftsNothing) {
    // Immediate destruction needs no frame in between, so the holder is already gone when
    // MakeScript looks for it. The references pointer must not be used after this.
    Platform::Object::DestroyImmediate(references->GetGameObject());
    MineralIntroductionTutorialScript* script = MakeScript();
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error,
                                            "Mineral Introduction Tutorial References were not found! They should already be on the scene!"));
    for (const auto& item : script->Items) EXPECT_TRUE(item.ObjectsToReparent.empty());
    // The search is for a bare word, so it covers a start event under the general prefix as well
    // as one under the tutorial's own.
    EXPECT_FALSE(Reported("Started"));
}

}  // namespace
