// The playthroughs' tutorial's mode step over the map's strip: the strip's fourth child is lifted and
// the switch of playthrough moves the tutorial on, giving the button back at its place; a player
// already in the taught playthrough passes over the step; a script that goes leaves the switch's list.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "net/records/config/PlaythroughInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/services/AnalyticsService.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "screens/lair/NavigationBarButton.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/lair/PlaythroughTutorialReferences.h"
#include "tutorial/lair/PlaythroughTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::Players::PlaythroughClientUtil;
using Corvane::Tutorials::PlaythroughTutorialReferences;
using Corvane::Tutorials::PlaythroughTutorialScript;
using Corvane::UI::CVUIPanelType;
using Platform::AnalyticsService;
using Platform::GameObject;

class PlaythroughTutorialScriptTest : public TestSupport::TutorialScriptFixture<> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        AnalyticsService::Release();
        PlaythroughClientUtil::Release();
        GameObject* lair = GameObject::Create("Lair");
        state = lair->AddComponent<Corvane::UI::CVUIState>();
        mapButton = GameObject::Create("WorldMapButton");
        mapButton->GetTransform().SetParent(&lair->GetTransform());
        mapButton->AddComponent<Corvane::Lair::NavigationBarButton>()->ParentState = state;
        references = GameObject::Create("PlaythroughTutorialReferences")->AddComponent<PlaythroughTutorialReferences>();
        references->MapButton = mapButton;
        // The strip's table: two spacers, the campaign's button, the next playthrough's, the last spacer.
        table = GameObject::Create("Playthrough-Button-Table");
        for (const char* name : {"Edge", "FirstSpace", "Campaign", "FreedomBringer", "LastSpace"}) {
            GameObject::Create(name)->GetTransform().SetParent(&table->GetTransform());
        }
    }
    void TearDown() override {
        PlaythroughClientUtil::Release();
        AnalyticsService::Release();
        TutorialScriptFixture::TearDown();
    }

    // The greeting, the map step, the map's words, the mode step and the last words.
    PlaythroughTutorialScript* MakeScript() { return TutorialScriptFixture::MakeScript<PlaythroughTutorialScript>("PlaythroughTutorial", 5); }

    // The campaign and playthrough 3 offered, and the player in `current`.
    static void OfferPlaythroughs(int current) {
        auto info = std::make_shared<POCO::Playthrough::PlaythroughInfo>();
        info->PlaythroughConfigs.emplace();
        for (int index : {0, 3}) {
            auto config = std::make_shared<POCO::Playthrough::PlaythroughConfig>();
            config->Index = index;
            info->PlaythroughConfigs->push_back(config);
            Corvane::Players::Playthrough look;
            look.Index = index;
            PlaythroughClientUtil::Playthroughs.push_back(look);
        }
        PlaythroughClientUtil::PlaythroughInfo = info;
        PlaythroughClientUtil::PlaythroughTutorialPlayed = +[] { return true; };
        PlaythroughClientUtil::SetupAvailablePlaythroughs();
        PlaythroughClientUtil::ChangePlaythrough(current);
    }

    static GameObject* Child(GameObject* parent, int index) {
        Platform::Transform* child = parent->GetTransform().GetChild(static_cast<std::size_t>(index));
        return child != nullptr ? child->GetGameObject() : nullptr;
    }
    static bool Reported(const std::string& event) {
        for (const auto& e : AnalyticsService::DesignEvents()) {
            if (e.Id == event) return true;
        }
        return false;
    }

    Corvane::UI::CVUIState* state = nullptr;
    GameObject* mapButton = nullptr;
    GameObject* table = nullptr;
    PlaythroughTutorialReferences* references = nullptr;
};

TEST_F(PlaythroughTutorialScriptTest, ItsStepsDefaultToTheMapAtOneAndTheModeAtThreeAndItReportsItsStart) {
    PlaythroughTutorialScript* script = MakeScript();
    EXPECT_EQ(script->ClickMapIndex, 1);
    EXPECT_EQ(script->ChangeModeIndex, 3);
    ASSERT_EQ(script->References(), references);
    ASSERT_EQ(script->Items[1].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[1].ObjectsToReparent[0].Get(), mapButton);
    EXPECT_TRUE(Reported("Tutorial - General:Started:Playthrough_v1"));
    EXPECT_TRUE(Reported("Tutorial - Playthrough_v1:Started"));
    EXPECT_EQ(references->NormalButton(), Child(table, 2));
    EXPECT_EQ(references->PlaythroughButton(), Child(table, 3));
}

// The map step's handlers on the map button's state are the script's own, each gone at its event.
TEST_F(PlaythroughTutorialScriptTest, TheMapStepsOwnHandlersAreOnTheButtonsStateUntilTheMapIsIn) {
    using SwitchHandler = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;
    PlaythroughTutorialScript* script = MakeScript();
    To(script, 1);
    const SwitchHandler pressed(script, &PlaythroughTutorialScript::MapButtonPressed);
    const SwitchHandler mapIn(script, &PlaythroughTutorialScript::MapPanelInitialized);
    EXPECT_TRUE(state->OnSwitchingOutSubstateStart.IsRegisterd(pressed));
    EXPECT_TRUE(state->OnSwitchingInSubstateFinish.IsRegisterd(mapIn));
    state->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, CVUIPanelType::LairWorldMap);
    EXPECT_FALSE(state->OnSwitchingOutSubstateStart.IsRegisterd(pressed));
    state->OnSwitchingInSubstateFinish.Call(CVUIPanelType::LairHub, CVUIPanelType::LairWorldMap);
    EXPECT_FALSE(state->OnSwitchingInSubstateFinish.IsRegisterd(mapIn));
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2);
}

TEST_F(PlaythroughTutorialScriptTest, TheModeStepLiftsTheStripsFourthChildAndTheSwitchMovesOnWithTheButtonBackAtItsPlace) {
    OfferPlaythroughs(0);
    PlaythroughTutorialScript* script = MakeScript();
    GameObject* taught = Child(table, 3);
    To(script, 3);
    ASSERT_EQ(script->GetCurrentStep(), 3);
    Wait(1.0f);
    EXPECT_NE(taught->GetTransform().Parent(), &table->GetTransform()) << "the taught playthrough's button is lifted over the dim";
    Wait(1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 3) << "the step waits for the switch";
    PlaythroughClientUtil::ChangePlaythrough(3);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 4);
    EXPECT_EQ(taught->GetTransform().Parent(), &table->GetTransform());
    EXPECT_EQ(taught->GetTransform().GetSiblingIndex(), 3);
}

TEST_F(PlaythroughTutorialScriptTest, APlayerAlreadyInTheTaughtPlaythroughPassesOverTheModeStep) {
    OfferPlaythroughs(3);
    PlaythroughTutorialScript* script = MakeScript();
    To(script, 2);
    ASSERT_EQ(script->GetCurrentStep(), 2);
    script->NextStep(0.2f);
    EXPECT_EQ(script->GetCurrentStep(), 4) << "the step after the mode step is shown in its place";
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 4);
    EXPECT_EQ(Child(table, 3)->GetTransform().Parent(), &table->GetTransform()) << "nothing of the strip is lifted";
}

TEST_F(PlaythroughTutorialScriptTest, AScriptDestroyedOnItsModeStepLeavesTheSwitchesList) {
    OfferPlaythroughs(0);
    PlaythroughTutorialScript* script = MakeScript();
    const int before = PlaythroughClientUtil::OnChangePlayThroughIndex.Count();
    To(script, 3);
    ASSERT_EQ(script->GetCurrentStep(), 3);
    ASSERT_EQ(PlaythroughClientUtil::OnChangePlayThroughIndex.Count(), before + 1);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(PlaythroughClientUtil::OnChangePlayThroughIndex.Count(), before);
    // The switch the player makes next reaches no script that is gone.
    PlaythroughClientUtil::ChangePlaythrough(3);
    Step();
    EXPECT_NE(Child(table, 3), nullptr);
}

TEST_F(PlaythroughTutorialScriptTest, WithoutItsReferencesTheScriptLiftsNothing) {
    Platform::Object::Destroy(references->GetGameObject());
    Step();
    PlaythroughTutorialScript* script = MakeScript();
    EXPECT_EQ(script->References(), nullptr);
    EXPECT_TRUE(script->Items[1].ObjectsToReparent.empty());
}

}  // namespace
