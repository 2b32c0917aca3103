/*
 * Loads level templates written as JSON and checks that they become working cutscene objects:
 * handlers with their entries, sequences with timelines, controllers, cue bindings and character
 * presentations. Tests hand text to Parse, instantiate the result, and then read its links back or
 * play a cutscene frame by frame; templates with a mistake must already fail in Parse, with an
 * error that names the place. Component types are looked up by name in a static registry, which
 * SetUp fills and TearDown releases, so a test registers the further types it needs before it
 * parses. Several tests work on a second copy of a level, because a link must lead to an object of
 * the same copy.
 */
#include "level/presentation/cutscenes/CutsceneTemplateTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "level/flow/SpawnPoint.h"
#include "level/presentation/cutscenes/CharacterPresentationController.h"
#include "level/presentation/cutscenes/CutsceneCueBinding.h"
#include "level/presentation/cutscenes/ICharacterPresentationOverlay.h"
#include "level/presentation/cutscenes/CutsceneController.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/followers/dialogue/DialogueSequenceHandler.h"
#include "platform/camera/Camera.h"
#include "level/presentation/cutscenes/ICutsceneServices.h"
#include "core/registry/ScopedSlot.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Gameplay::Cutscenes::CutsceneHandler;
using Corvane::Gameplay::Cutscenes::CutsceneTemplateTypes;

// Gives the tests a registry that holds the cutscene types, and the helpers for parsing a template
// and checking a controller's links. Types a test adds itself are dropped with the rest in
// TearDown.
class CutsceneTemplateTypesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Has to come before any Parse, since a template names its components by the strings
        // registered here.
        CutsceneTemplateTypes::Register();
    }
    void TearDown() override {
        // The registry is static; unreleased, the types one test registers would still be there
        // for the next.
        Platform::ComponentTypeRegistry::Release();
        EngineFixture::TearDown();
    }
    // Malformed JSON throws from json::parse itself, so an Error in the result is about the
    // template's content. The name given here, "levels/Keep", is the one the error messages are
    // expected to carry.
    static Platform::AssetResult<Platform::SceneTemplate> Parse(const std::string& text) {
        return Platform::SceneTemplate::Parse(nlohmann::json::parse(text), "levels/Keep");
    }
    // The controller holds the camera, the conversation and the placeholder of its own level.
    static void ExpectItsOwnParts(const Corvane::Gameplay::Cutscenes::CutsceneController& controller, Platform::Transform* camera,
                                  Platform::Transform* lines, Platform::Transform* placeholder) {
        using Corvane::Followers::Dialogue::DialogueSequenceHandler;
        // An ASSERT leaves only this helper and not the calling test; it is here so that index 0
        // is not read from an empty list.
        ASSERT_EQ(controller.Cameras.size(), 1u);
        // Compares component addresses, so a camera of the same name in another copy of the level
        // does not pass.
        EXPECT_EQ(controller.Cameras[0].Get(), camera->GetGameObject()->GetComponent<Platform::Camera>());
        ASSERT_EQ(controller.DialogueSequences.size(), 1u);
        EXPECT_EQ(controller.DialogueSequences[0].Get(), lines->GetGameObject()->GetComponent<DialogueSequenceHandler>());
        EXPECT_EQ(controller.BossPlaceholder.Get(), placeholder);
    }
};

// Three entries against two sequences, joined by place: entry 0 gets Intro, entry 1 gets Knight,
// and entry 2 stays without one. Parents and links are given by object name. Knight leaves out
// Skippable so that the default can be seen, while Intro sets it to false.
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
    // The count follows the Cutscenes list, not the shorter Sequences list.
    ASSERT_EQ(handler->Cutscenes.size(), 3u);
    EXPECT_TRUE(handler->Cutscenes[0].playOnStart);
    EXPECT_TRUE(handler->Cutscenes[0].fadeToBlackOnStart);
    EXPECT_FALSE(handler->Cutscenes[0].playOnEnd);
    // The empty object {} is a valid entry with its flags off.
    EXPECT_FALSE(handler->Cutscenes[1].playOnStart || handler->Cutscenes[1].playOnEnd || handler->Cutscenes[1].fadeToBlack);
    EXPECT_TRUE(handler->Cutscenes[2].playOnEnd);
    EXPECT_TRUE(handler->Cutscenes[2].fadeToBlack);
    Platform::CutsceneSequence* intro = handler->Cutscenes[0].Sequence.Get();
    // Stops the test before the null pointer would be read; the same guard stands before the other
    // links that are followed.
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->GetGameObject()->Name(), "Intro");
    EXPECT_FLOAT_EQ(intro->Duration, 6.5f);
    EXPECT_FALSE(intro->Skippable);
    ASSERT_NE(handler->Cutscenes[1].Sequence.Get(), nullptr);
    EXPECT_TRUE(handler->Cutscenes[1].Sequence->Skippable) << "skippable unless told otherwise";
    EXPECT_EQ(handler->Cutscenes[2].Sequence.Get(), nullptr) << "no sequence linked for the third";
    EXPECT_TRUE(handler->HasStartCutscene());
    EXPECT_TRUE(handler->HasEndCutscene());

    // Copies the live level and not the parsed asset, so the links already point at the original's
    // objects and must be turned to the copy's.
    Platform::GameObject* copy = Platform::Object::Instantiate(level);
    auto* copied = copy->GetComponentInChildren<CutsceneHandler>(true);
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->Cutscenes.size(), 3u);
    Platform::CutsceneSequence* own = copied->Cutscenes[0].Sequence.Get();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, intro);
    // A different pointer alone could still belong to some other level; the parent shows that this
    // Intro sits directly under the copy.
    EXPECT_EQ(own->GetTransform()->Parent(), &copy->GetTransform()) << "the copy's own Intro";
    copied->PlayStartCutscene();
    // The sequence has been played by the time PlayStartCutscene returns, with no frame advanced
    // in between.
    EXPECT_EQ(own->Plays(), 1);
    EXPECT_EQ(intro->Plays(), 0) << "the original's cutscene stays still";
}

TEST_F(CutsceneTemplateTypesTest, BadCutsceneEntriesFailTheLoadNamingWhatIsWrong) {
    // One mistake per row: the JSON for the handler's fields, and a fragment the error must
    // contain. The fragment gives the list and index where there is one, as in Cutscenes[1] for a
    // bad second entry after a good first one.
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
        // The handler is put on Keep itself, the template's one object. A link to Keep is
        // therefore found but lacks the wanted component, while a link to Elsewhere finds no
        // object at all; the two failures are different rows of the table.
        const std::string text = std::string(R"({"objects": [{"name": "Keep", "components": [{"type": "CutsceneHandler", "fields": )") +
                                 c.fields + "}]}]}";
        auto parsed = Parse(text);
        EXPECT_FALSE(parsed) << c.name;
        // A level's author needs the template's name as well as the place in it, so each message
        // is searched for both.
        EXPECT_NE(parsed.Error.find("levels/Keep"), std::string::npos) << c.name << ": " << parsed.Error;
        EXPECT_NE(parsed.Error.find(c.error), std::string::npos) << c.name << ": " << parsed.Error;
    }
}

TEST_F(CutsceneTemplateTypesTest, BadCuesFailTheLoadNamingWhatIsWrong) {
    // Here the row's text is the whole Timeline value, so even its being a list can be got wrong.
    // In the row with the negative time the first cue gives no time and is accepted, and the error
    // must name index 1.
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
        // The tail has one brace more than in the test above, because the timeline sits inside a
        // fields object that is opened here and must be closed as well.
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
    // Adds the InitialTutorial type names to those from SetUp; without them the template below
    // names types the registry does not hold.
    CutsceneTemplateTypes::RegisterFirstTutorialTypes();
    // Overrides the one call the final scene makes and counts it; the rest of the interface keeps
    // its default bodies.
    struct Failure final : Corvane::Gameplay::Cutscenes::ICutsceneServices {
        int opened = 0;
        void OpenGameplayFailureState() override { ++opened; }
    } services;
    // Installed by address, so the object has to stay alive for as long as the cutscene may call
    // it.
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
    // Controllers are joined to entries by place, like sequences. Both links name the object
    // Final, and each picks its own kind of component from it.
    EXPECT_NE(handler->Cutscenes[0].CutsceneController.Get(), nullptr);
    Platform::CutsceneSequence* scene = handler->Cutscenes[0].Sequence.Get();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->Timeline.size(), 2u);
    // The timeline keeps the order it was written in: the cue at 1.5 s stays first although the
    // one after it gives no time.
    EXPECT_EQ(scene->Timeline[0].Operation, "CallFinalInterface");
    EXPECT_FLOAT_EQ(scene->Timeline[0].Time, 1.5f);
    EXPECT_FALSE(scene->Timeline[0].HasArgument);
    ASSERT_TRUE(handler->PlayCutscene(0));
    // The cue at 1.5 s is due after about 90 frames of 1/60 s. The limit of 150 frames, or 2.5 s,
    // lies past the 2 s duration, so a cue that never arrives fails the check below and does not
    // hang the test.
    for (int i = 0; i < 150 && services.opened == 0; ++i) Step(1, 1.0f / 60.0f);
    EXPECT_EQ(services.opened, 1) << "the cue at 1.5 s opened the failure substate once";
    // Withdraws the pointer to the local services object before it goes out of scope.
    Corvane::Gameplay::Cutscenes::ICutsceneServices::Install(nullptr);
}

// A cue the controller does not know is handed on by the scene's binding to its target's method, in
// the level's own copy; a target gone while the cutscene plays is reached no more, and a binding
// naming a method no layer registered fails the load.
TEST_F(CutsceneTemplateTypesTest, ABoundCueRunsItsMethodOnTheCopysTargetAndNothingOnceTheTargetIsGone) {
    CutsceneTemplateTypes::RegisterFirstTutorialTypes();
    using Corvane::Gameplay::Cutscenes::CutsceneCueBinding;
    // Collects the target of each call, which shows both how often the method ran and on which
    // object. Declared before the slot, so it outlives the lambda that refers to it.
    std::vector<Platform::GameObject*> opened;
    // Stands in for the layer that registers methods: a name goes in, a callable or null comes
    // out. It must be in place before Parse, since a binding's method name is already checked
    // while the template loads.
    Corvane::Util::ScopedSlot methods(CutsceneCueBinding::Methods, [&opened](std::string_view name) -> std::function<void(Platform::GameObject&)> {
        // Null means that no such method is registered; the last template of this test turns that
        // answer into a load error.
        if (name != "Keep.OpenGate") return nullptr;
        return [&opened](Platform::GameObject& target) { opened.push_back(&target); };
    });
    // The same cue stands at 0.5 s and 1.5 s, so the target can be destroyed between the two and
    // the second still has to be handled. Gate is inactive, which must not keep the binding from
    // reaching it.
    auto parsed = Parse(R"({"objects": [
        {"name": "Keep", "components": []},
        {"name": "Gate", "parent": "Keep", "active": false, "components": []},
        {"name": "Middle", "parent": "Keep", "components": [
            {"type": "CutsceneSequence", "fields": {"Duration": 2, "Timeline": [{"Time": 0.5, "Operation": "OpenTheGate"}, {"Time": 1.5, "Operation": "OpenTheGate"}]}},
            {"type": "InitialTutorialMiddleCutsceneController"},
            {"type": "CutsceneCueBinding", "fields": {"Operation": "OpenTheGate", "Target": {"link": "Gate"}, "Method": "Keep.OpenGate"}}]},
        {"name": "Cutscenes", "parent": "Keep", "components": [{"type": "InitialTutorialCutsceneHandler", "fields": {
            "Cutscenes": [{}], "Sequences": [{"link": "Middle"}], "Controllers": [{"link": "Middle"}]}}]}]})");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* level = parsed.Asset->Instantiate();
    auto* handler = level->GetComponentInChildren<CutsceneHandler>(true);
    ASSERT_NE(handler, nullptr);
    Platform::Transform* gatePlace = level->GetTransform().Find("Gate");
    ASSERT_NE(gatePlace, nullptr);
    Platform::GameObject* gate = gatePlace->GetGameObject();
    // Emptied so that a "no operation" line found below can only come from playing the cutscene.
    Platform::LogSink::Clear();
    ASSERT_TRUE(handler->PlayCutscene(0));
    // 60 frames reach 1 s, past the first cue and before the second.
    for (int i = 0; i < 60; ++i) Step(1, 1.0f / 60.0f);
    ASSERT_EQ(opened.size(), 1u) << "the cue at 0.5 s ran the method once";
    EXPECT_EQ(opened.front(), gate) << "on the level's own copy of the target, inactive as it is";
    EXPECT_FALSE(Platform::LogSink::Contains("no operation")) << "a bound cue is no unknown operation";
    Platform::Object::Destroy(gate);
    // Another 90 frames reach 2.5 s, past the second cue and the cutscene's end.
    for (int i = 0; i < 90; ++i) Step(1, 1.0f / 60.0f);
    EXPECT_EQ(opened.size(), 1u) << "the cue at 1.5 s finds its target gone and runs nothing";
    // Only the method is wrong here: the lambda above answers null for any name but
    // "Keep.OpenGate", and the error must quote the name that was asked for.
    auto unknown = Parse(R"({"objects": [{"name": "Keep", "components": [
        {"type": "CutsceneCueBinding", "fields": {"Operation": "OpenTheGate", "Method": "Keep.Nothing"}}]}]})");
    EXPECT_FALSE(unknown);
    EXPECT_NE(unknown.Error.find("no method named 'Keep.Nothing'"), std::string::npos) << unknown.Error;
}

// The overlay a presentation drives, as the interface would carry it.
class StubPresentationOverlay : public Platform::Component, public Corvane::Gameplay::Cutscenes::ICharacterPresentationOverlay {
public:
    // The bodies are empty because the test asks which overlay is linked, not what it shows. The
    // class is a component and also the interface, so that a link to its object can find it among
    // the components there.
    void ShowSpeaker(int) override {}
    void HideSpeaker() override {}
    void ShowInterface(int) override {}
    void HideInterface() override {}
};

// A character presentation as a level's cutscene authors it: the objects and spawn points in its
// spotlight (a point later in the template too), the character camera, the framing point and the
// overlay, found among its object's components; each copy's links are its own.
TEST_F(CutsceneTemplateTypesTest, ACharacterPresentationsLinksAreItsCopysOwn) {
    using Corvane::Gameplay::Cutscenes::CharacterPresentationController;
    // These two names serve this test's template alone, so they are registered here and not in
    // SetUp.
    Platform::ComponentTypeRegistry::Register<Corvane::Gameplay::Level::SpawnPoint>("SpawnPoint");
    Platform::ComponentTypeRegistry::Register<StubPresentationOverlay>("PresentationOverlay");
    // Presentation links to objects that come after it, so links can be settled only once the
    // whole template is known. Framing is named by two fields, and both must lead to the same
    // object.
    auto parsed = Parse(R"({"objects": [
        {"name": "Keep", "components": []},
        {"name": "Presentation", "parent": "Keep", "components": [{"type": "CharacterPresentationController", "fields": {
            "ExtraObjectsToChangeLayer": [{"link": "Banner"}], "ExtraSpawnsToChangeLayer": [{"link": "Guards"}],
            "CharacterCamera": {"link": "CharacterCamera"}, "CameraTarget": {"link": "Framing"},
            "CharacterCameraInterface": {"link": "Overlay"}, "BossPlaceholder": {"link": "Framing"}}}]},
        {"name": "Banner", "parent": "Keep"},
        {"name": "CharacterCamera", "parent": "Keep"},
        {"name": "Framing", "parent": "Keep"},
        {"name": "Overlay", "parent": "Keep", "components": [{"type": "PresentationOverlay"}]},
        {"name": "Guards", "parent": "Keep", "components": [{"type": "SpawnPoint"}]}]})");
    ASSERT_TRUE(parsed) << parsed.Error;
    // The first copy is made and left in the scene on purpose: if links were shared between
    // copies, the second one's would lead into it.
    parsed.Asset->Instantiate();
    Platform::GameObject* copy = parsed.Asset->Instantiate();
    auto* presentation = copy->GetComponentInChildren<CharacterPresentationController>(true);
    ASSERT_NE(presentation, nullptr);
    // Looks a part up by name below the second copy, so each comparison that follows is against
    // that copy's own object.
    const auto part = [copy](const char* name) { return copy->GetTransform().Find(name); };
    ASSERT_EQ(presentation->ExtraObjectsToChangeLayer.size(), 1u);
    EXPECT_EQ(presentation->ExtraObjectsToChangeLayer[0].Get(), part("Banner")->GetGameObject());
    ASSERT_EQ(presentation->ExtraSpawnsToChangeLayer.size(), 1u);
    // The field's type decides what a link becomes: the object itself for Banner, its SpawnPoint
    // component for Guards, and the transform for the camera and framing links.
    EXPECT_EQ(presentation->ExtraSpawnsToChangeLayer[0].Get(), part("Guards")->GetGameObject()->GetComponent<Corvane::Gameplay::Level::SpawnPoint>());
    EXPECT_EQ(presentation->CharacterCamera.Get(), part("CharacterCamera"));
    EXPECT_EQ(presentation->CameraTarget.Get(), part("Framing"));
    EXPECT_EQ(presentation->BossPlaceholder.Get(), part("Framing"));
    // The field holds the interface and the lookup gives the class; comparing them converts the
    // class pointer to its interface part, so equal means the same component.
    EXPECT_EQ(presentation->CharacterCameraInterface.Get(), part("Overlay")->GetGameObject()->GetComponent<StubPresentationOverlay>());
}

// A copy of a level made from a level already made (as the level scene copies its spawner) plays its
// cutscenes through its own cameras and conversations and on its own placeholder, never the original's,
// which may be gone by then.
TEST_F(CutsceneTemplateTypesTest, ACopiedLevelsControllerUsesTheCopysCamerasConversationsAndPlaceholder) {
    using Corvane::Gameplay::Cutscenes::CutsceneController;
    using Corvane::Followers::Dialogue::DialogueSequenceHandler;
    // Skips the registration when the name is already taken.
    if (Platform::ComponentTypeRegistry::Find("Camera") == nullptr) Platform::ComponentTypeRegistry::Register<Platform::Camera>("Camera");
    Platform::ComponentTypeRegistry::Register<DialogueSequenceHandler>("DialogueSequenceHandler");
    // The links go in different directions: the camera is a child of Intro, the conversation and
    // the throne are its siblings. Copying must keep all three right, though Intro itself is
    // inactive.
    auto parsed = Parse(R"({"objects": [
        {"name": "Keep", "components": []},
        {"name": "Intro", "parent": "Keep", "active": false, "components": [
            {"type": "CutsceneSequence", "fields": {"Duration": 3}},
            {"type": "CutsceneController", "fields": {"Cameras": [{"link": "IntroCamera"}], "DialogueSequences": [{"link": "IntroLines"}],
                "BossPlaceholder": {"link": "Throne"}}}]},
        {"name": "IntroCamera", "parent": "Intro", "components": [{"type": "Camera"}]},
        {"name": "IntroLines", "parent": "Keep", "components": [{"type": "DialogueSequenceHandler"}]},
        {"name": "Throne", "parent": "Keep"}]})");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* level = parsed.Asset->Instantiate();
    Platform::GameObject* copy = Platform::Object::Instantiate(level);
    // Gone at once, without waiting for a frame. A link of the copy that still led to the original
    // would now fail the comparison with the copy's own part.
    Platform::Object::DestroyImmediate(level);
    const auto part = [copy](const char* name) { return copy->GetTransform().Find(name); };
    auto* controller = part("Intro")->GetGameObject()->GetComponent<CutsceneController>();
    ASSERT_NE(controller, nullptr);
    // Find takes a path, so the camera is reached through its parent Intro, while the other two
    // lie directly under the level.
    ExpectItsOwnParts(*controller, part("Intro/IntroCamera"), part("IntroLines"), part("Throne"));
}

// The first tutorial level's three controllers are authored as every controller is: each reads its
// cameras, its conversations and the boss's placeholder from its template.
TEST_F(CutsceneTemplateTypesTest, EachFirstTutorialControllerReadsWhatEveryControllerAuthors) {
    using Corvane::Gameplay::Cutscenes::CutsceneController;
    using Corvane::Followers::Dialogue::DialogueSequenceHandler;
    if (Platform::ComponentTypeRegistry::Find("Camera") == nullptr) Platform::ComponentTypeRegistry::Register<Platform::Camera>("Camera");
    Platform::ComponentTypeRegistry::Register<DialogueSequenceHandler>("DialogueSequenceHandler");
    CutsceneTemplateTypes::RegisterFirstTutorialTypes();
    // The three types go through one template that differs only in the type's name, so a
    // controller that fails to read the shared fields is caught by itself.
    for (const char* kind : {"InitialTutorialIntroCutsceneController", "InitialTutorialMiddleCutsceneController",
                             "InitialTutorialFinalCutsceneController"}) {
        // Adds the type's name to any failure below, the ones inside ExpectItsOwnParts included.
        SCOPED_TRACE(kind);
        // The type's name is spliced in between two raw strings: the first ends just after an
        // opening quote and the second begins with the closing one.
        auto parsed = Parse(std::string(R"({"objects": [
            {"name": "Keep", "components": []},
            {"name": "Scene", "parent": "Keep", "active": false, "components": [
                {"type": "CutsceneSequence", "fields": {"Duration": 2}},
                {"type": ")") + kind + R"(", "fields": {"Cameras": [{"link": "SceneCamera"}], "DialogueSequences": [{"link": "SceneLines"}],
                    "BossPlaceholder": {"link": "Throne"}}}]},
            {"name": "SceneCamera", "parent": "Scene", "components": [{"type": "Camera"}]},
            {"name": "SceneLines", "parent": "Keep", "components": [{"type": "DialogueSequenceHandler"}]},
            {"name": "Throne", "parent": "Keep"}]})");
        ASSERT_TRUE(parsed) << parsed.Error;
        Platform::GameObject* level = parsed.Asset->Instantiate();
        const auto part = [level](const char* name) { return level->GetTransform().Find(name); };
        // Asked for by the base class, which finds whichever of the three types the template has
        // put on Scene.
        auto* controller = part("Scene")->GetGameObject()->GetComponent<CutsceneController>();
        ASSERT_NE(controller, nullptr);
        ExpectItsOwnParts(*controller, part("Scene/SceneCamera"), part("SceneLines"), part("Throne"));
        // Removes this level before the next type's is built, so that two levels with the same
        // object names never stand side by side.
        Platform::Object::DestroyImmediate(level);
    }
}

}  // namespace
