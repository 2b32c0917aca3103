#include "level/presentation/cutscenes/CutsceneTemplateTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/cutscenes/ICutsceneServices.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Gameplay::Cutscenes::CutsceneHandler;
using Corvane::Gameplay::Cutscenes::CutsceneTemplateTypes;

class CutsceneTemplateTypesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CutsceneTemplateTypes::Register();
    }
    void TearDown() override {
        Platform::ComponentTypeRegistry::Release();
        EngineFixture::TearDown();
    }
    static Platform::AssetResult<Platform::SceneTemplate> Parse(const std::string& text) {
        return Platform::SceneTemplate::Parse(nlohmann::json::parse(text), "levels/Keep");
    }
};

constexpr const char* Keep = R"({"objects": [
    {"name": "Keep", "components": []},
    {"name": "Intro", "parent": "Keep", "active": false, "components": [
        {"type": "CutsceneSequence", "fields": {"Duration": 6.5, "Skippable": false}}]},
    {"name": "Knight", "parent": "Keep", "active": false, "components": [{"type": "CutsceneSequence", "fields": {"Duration": 2}}]},
    {"name": "Cutscenes", "parent": "Keep", "components": [{"type": "CutsceneHandler", "fields": {
        "Cutscenes": [{"playOnStart": true, "fadeToBlackOnStart": true}, {}, {"playOnEnd": true, "fadeToBlack": true}],
        "Sequences": [{"link": "Intro"}, {"link": "Knight"}]}}]}]})";

// A level's handler loads its cutscenes in order: flags, then sequences by place; a copy of the level
// (as the level scene copies its spawner) plays its own sequences, never the original's.
TEST_F(CutsceneTemplateTypesTest, AHandlersCutscenesLoadInOrderAndACopyPlaysItsOwnSequences) {
    auto parsed = Parse(Keep);
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* level = parsed.Asset->Instantiate();
    auto* handler = level->GetComponentInChildren<CutsceneHandler>(true);
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->Cutscenes.size(), 3u);
    EXPECT_TRUE(handler->Cutscenes[0].playOnStart);
    EXPECT_TRUE(handler->Cutscenes[0].fadeToBlackOnStart);
    EXPECT_FALSE(handler->Cutscenes[0].playOnEnd);
    EXPECT_FALSE(handler->Cutscenes[1].playOnStart || handler->Cutscenes[1].playOnEnd || handler->Cutscenes[1].fadeToBlack);
    EXPECT_TRUE(handler->Cutscenes[2].playOnEnd);
    EXPECT_TRUE(handler->Cutscenes[2].fadeToBlack);
    Platform::CutsceneSequence* intro = handler->Cutscenes[0].Sequence.Get();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->GetGameObject()->Name(), "Intro");
    EXPECT_FLOAT_EQ(intro->Duration, 6.5f);
    EXPECT_FALSE(intro->Skippable);
    ASSERT_NE(handler->Cutscenes[1].Sequence.Get(), nullptr);
    EXPECT_TRUE(handler->Cutscenes[1].Sequence->Skippable) << "skippable unless told otherwise";
    EXPECT_EQ(handler->Cutscenes[2].Sequence.Get(), nullptr) << "no sequence linked for the third";
    EXPECT_TRUE(handler->HasStartCutscene());
    EXPECT_TRUE(handler->HasEndCutscene());

    Platform::GameObject* copy = Platform::Object::Instantiate(level);
    auto* copied = copy->GetComponentInChildren<CutsceneHandler>(true);
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->Cutscenes.size(), 3u);
    Platform::CutsceneSequence* own = copied->Cutscenes[0].Sequence.Get();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, intro);
    EXPECT_EQ(own->GetTransform()->Parent(), &copy->GetTransform()) << "the copy's own Intro";
    copied->PlayStartCutscene();
    EXPECT_EQ(own->Plays(), 1);
    EXPECT_EQ(intro->Plays(), 0) << "the original's cutscene stays still";
}

TEST_F(CutsceneTemplateTypesTest, BadCutsceneEntriesFailTheLoadNamingWhatIsWrong) {
    struct Case {
        const char* name;
        const char* fields;
        const char* error;
    } cases[] = {
        {"not a list", R"({"Cutscenes": {"playOnStart": true}})", "Cutscenes"},
        {"entry not an object", R"({"Cutscenes": [true]})", "Cutscenes[0]"},
        {"unknown flag", R"({"Cutscenes": [{}, {"playOnce": true}]})", "Cutscenes[1]: no flag named 'playOnce'"},
        {"flag not a flag", R"({"Cutscenes": [{"fadeToBlack": 1}]})", "Cutscenes[0].fadeToBlack"},
        {"sequence on a plain object", R"({"Sequences": [{"link": "Keep"}]})", "'Keep' has no CutsceneSequence"},
        {"sequence outside", R"({"Sequences": [{"link": "Elsewhere"}]})", "Elsewhere"},
        {"controller on a plain object", R"({"Controllers": [{"link": "Keep"}]})", "Controllers[0]: 'Keep' has no cutscene controller"},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(R"({"objects": [{"name": "Keep", "components": [{"type": "CutsceneHandler", "fields": )") +
                                 c.fields + "}]}]}";
        auto parsed = Parse(text);
        EXPECT_FALSE(parsed) << c.name;
        EXPECT_NE(parsed.Error.find("levels/Keep"), std::string::npos) << c.name << ": " << parsed.Error;
        EXPECT_NE(parsed.Error.find(c.error), std::string::npos) << c.name << ": " << parsed.Error;
    }
}

TEST_F(CutsceneTemplateTypesTest, BadCuesFailTheLoadNamingWhatIsWrong) {
    struct Case {
        const char* name;
        const char* timeline;
        const char* error;
    } cases[] = {
        {"not a list", R"({"Operation": "UseCamera1"})", "Timeline: a list"},
        {"no operation", R"([{"Time": 1}])", "Timeline[0]"},
        {"operation not a text", R"([{"Operation": 3}])", "Timeline[0]"},
        {"time before the start", R"([{"Operation": "UseCamera1"}, {"Operation": "UseCamera1", "Time": -1}])", "Timeline[1].Time"},
        {"argument not an integer", R"([{"Operation": "UseCamera1", "Argument": 1.5}])", "Timeline[0].Argument"},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(R"({"objects": [{"name": "Keep", "components": [{"type": "CutsceneSequence", "fields": {"Timeline": )") +
                                 c.timeline + "}}]}]}";
        auto parsed = Parse(text);
        EXPECT_FALSE(parsed) << c.name;
        EXPECT_NE(parsed.Error.find(c.error), std::string::npos) << c.name << ": " << parsed.Error;
    }
}

// The first level's final scene as its spawner lays it out: its timeline's cue reaches the linked
// controller, which ends the level on the failure substate.
TEST_F(CutsceneTemplateTypesTest, ACueOfTheTimelineReachesTheCutscenesLinkedController) {
    CutsceneTemplateTypes::RegisterFirstTutorialTypes();
    struct Failure final : Corvane::Gameplay::Cutscenes::ICutsceneServices {
        int opened = 0;
        void OpenGameplayFailureState() override { ++opened; }
    } services;
    Corvane::Gameplay::Cutscenes::ICutsceneServices::Install(&services);
    auto parsed = Parse(R"({"objects": [
        {"name": "Keep", "components": []},
        {"name": "Final", "parent": "Keep", "components": [
            {"type": "CutsceneSequence", "fields": {"Duration": 2, "Timeline": [{"Time": 1.5, "Operation": "CallFinalInterface"}, {"Operation": "UseCamera1"}]}},
            {"type": "InitialTutorialFinalCutsceneController"}]},
        {"name": "Cutscenes", "parent": "Keep", "components": [{"type": "InitialTutorialCutsceneHandler", "fields": {
            "Cutscenes": [{}], "Sequences": [{"link": "Final"}], "Controllers": [{"link": "Final"}]}}]}]})");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* level = parsed.Asset->Instantiate();
    auto* handler = level->GetComponentInChildren<CutsceneHandler>(true);
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->Cutscenes.size(), 1u);
    EXPECT_NE(handler->Cutscenes[0].CutsceneController.Get(), nullptr);
    Platform::CutsceneSequence* scene = handler->Cutscenes[0].Sequence.Get();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->Timeline.size(), 2u);
    EXPECT_EQ(scene->Timeline[0].Operation, "CallFinalInterface");
    EXPECT_FLOAT_EQ(scene->Timeline[0].Time, 1.5f);
    EXPECT_FALSE(scene->Timeline[0].HasArgument);
    ASSERT_TRUE(handler->PlayCutscene(0));
    for (int i = 0; i < 150 && services.opened == 0; ++i) Step(1, 1.0f / 60.0f);
    EXPECT_EQ(services.opened, 1) << "the cue at 1.5 s opened the failure substate once";
    Corvane::Gameplay::Cutscenes::ICutsceneServices::Install(nullptr);
}

}  // namespace
