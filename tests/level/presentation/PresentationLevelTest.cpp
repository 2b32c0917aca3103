/*
 * Runs the presentation parts of a level together in one scene: cutscene, speech bubbles, health
 * bars, touch input, camera and chat lines. SetUp builds the scene for each test and hooks two
 * recorders to events: one moves the boss to the tapped floor point, the other lists the cutscene
 * stages. The tests drive the scene with touches, double taps and real-time waits, then read the
 * recorders, bubbles, bars and rig. Input, layer names and dialogue settings are reached through
 * static calls, so TearDown undoes them before the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "level/presentation/cameras/CameraFollow.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/followers/DialogUtil.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "level/presentation/followers/dialogue/DialogueSequenceBasic.h"
#include "level/presentation/hud/InputHandler.h"
#include "platform/input/Touchscreen.h"
#include "screens/map/ingame/CutsceneEmptyPanel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "support/HudFixture.h"
#include "support/RecordingCutsceneServices.h"
#include "units/core/entities/UnitComponent.h"

using namespace Corvane;
using Gameplay::Cameras::CameraFollow;
using Gameplay::Cutscenes::CutsceneHandler;
using Gameplay::Cutscenes::CutsceneStage;
using Gameplay::Inputs::InputHandler;
using Gameplay::UI::InGame::Misc::VisibilityState;
using Platform::ScreenTouch;
using Platform::TouchPhase;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// A small level seen from the front: a floor facing the camera, the boss and a hero with bars, the
// camera rig following the boss, speech bubbles, chat lines, and a start cutscene whose timeline
// starts the hero's conversation.
class PresentationLevelTest : public TestSupport::HudFixture {
protected:
    // The base fixture goes first, because the cameras it provides are used throughout the rest.
    void SetUp() override {
        HudFixture::SetUp();
        // Drops a zoom stored by an earlier test; the rig reads the stored zoom in Setup below.
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::Camera::SetMain(gameCamera);
        // The number must match the SetLayer call below, which puts the floor on the layer of this
        // name. TearDown resets the table.
        Platform::LayerMask::SetLayerName(8, "Floor");
        Platform::GameObject* floor = Platform::GameObject::Create("Floor");
        floor->SetLayer(8);
        // Wide in x and y and only 0.1 thick in z: the floor stands upright like a wall, so a
        // point on it varies in x and y, the two values Walk uses.
        floor->AddComponent<Platform::BoxCollider>()->size = Vector3(100, 100, 0.1f);
        InputHandler::ResetRun();
        InputHandler::Setup();

        // Both units ask for the Small bar, so its template is made before their bars are
        // registered in the loop below.
        BarTemplate(HealthBarType::Small);
        boss = &MakeUnit(500.0f, 500.0f, HealthBarType::Small, Vector3(0, 1, 0));
        hero = &MakeUnit(100.0f, 100.0f, HealthBarType::Small, Vector3(2, 1, 0));
        for (TestUnit* unit : {boss, hero}) {
            Platform::GameObject* model = Platform::GameObject::Create("model");
            model->GetTransform().SetParent(&unit->entity->GetGameObject()->GetTransform(), false);
            model->AddComponent<Platform::MeshRenderer>();
            // The bar point hangs from the model and the model from the unit, so a unit that moves
            // carries the point along.
            unit->barPoint->GetTransform().SetParent(&model->GetTransform(), true);
            // The player's side is the boss here; the hero is the opponent.
            HealthBarController::RegisterEntityHealthBar(unit->alive.get(), unit == boss ? Gameplay::Unit::Teams::PlayerTeam
                                                                                         : Gameplay::Unit::Teams::HeroesTeam);
            // The entity is given a reference to the component, so its address must not change.
            // Growing the vector moves only the unique_ptr, and the first unit's component stays
            // where it is when the second is added.
            chatUnits.push_back(std::make_unique<Gameplay::Unit::Components::UnitComponent>());
            unit->entity->AddEntityComponent(*chatUnits.back());
        }
        // The event is given the address of a fixture member. Its boss pointer is filled on the
        // next line, before any touch is sent.
        InputHandler::OnFloorTappedContinuous.Register(&walk);
        walk.boss = &boss->entity->GetGameObject()->GetTransform();

        Platform::GameObject* rigObject = Platform::GameObject::Create("CameraRig");
        // Stays off until markers and camera are linked, so that whatever the rig does when it
        // becomes active finds them. The dialogues object below is built the same way.
        rigObject->SetActive(false);
        rig = rigObject->AddComponent<CameraFollow>();
        for (auto* marker : {&rig->MinOffsetTransformMinScale, &rig->MaxOffsetTransformMinScale, &rig->MinOffsetTransformMaxScale,
                             &rig->MaxOffsetTransformMaxScale}) {
            Platform::GameObject* go = Platform::GameObject::Create("marker");
            // Near markers stand 8 back and far ones 14 back, with the same values for both boss
            // scales, so in this level only the zoom changes the distance.
            go->GetTransform().SetPosition(marker == &rig->MinOffsetTransformMinScale || marker == &rig->MinOffsetTransformMaxScale
                                               ? Vector3(0, 0, -8)
                                               : Vector3(0, 0, -14));
            *marker = &go->GetTransform();
        }
        rig->CameraTransform = gameCamera->GetTransform();
        rigObject->SetActive(true);
        // With nothing stored the rig starts at zoom 0.4, which leaves the pinch room to lower it.
        rig->Setup(0.0f);

        Platform::GameObject* dialogues = Platform::GameObject::Create("Dialogues");
        dialogues->SetActive(false);
        bubbles = dialogues->AddComponent<Followers::Dialogue::DialogueFollowerHandler>();
        bubbles->Container = dialogues;
        bubbles->LimitToBoundingBox = false;
        bubbles->UICameraReference = uiCamera;
        bubbles->BubbleTemplate = BubbleTemplate();
        dialogues->SetActive(true);
        bubbles->DialogueSetup(gameCamera);

        Dialogue::DialogueScriptableObject chat;
        // The only chat line, given for taking damage and for all units, so the text a hit opens
        // is known in advance.
        chat.Collections.push_back({1.0f, Dialogue::DialogueAction::TakeDamage, {"OUCH"}, Dialogue::UnitGroup::AllUnits, 0});
        Dialogue::DialogUtil::Setup(chat);
        Dialogue::DialogUtil::ChatBubblesEnabled = [] { return true; };

        cutscenes = Platform::GameObject::Create("Cutscenes")->AddComponent<CutsceneHandler>();
        Platform::GameObject* start = Platform::GameObject::Create("Intro");
        start->SetActive(false);
        auto* sequence = start->AddComponent<Platform::CutsceneSequence>();
        // Far longer than the tests wait, under 3 seconds in all, so a Finished stage seen there
        // comes from a skip and not from the sequence running out.
        sequence->Duration = 20.0f;
        // The event falls at 0.2 s, so the tests' first wait of 0.5 s is past it and the
        // conversation is open.
        sequence->Timeline = {{0.2f, "CallDialogueSequence1", false, 0}};
        auto* controller = start->AddComponent<Gameplay::Cutscenes::CutsceneController>();
        auto* conversation = start->AddComponent<Followers::Dialogue::DialogueSequenceBasic>();
        conversation->ActorUnits = {boss->entity, hero->entity};
        // The leading 1 picks the speaker from ActorUnits, counted from 0: the hero, not the boss.
        conversation->Sequence = {{1, "HERO_TAUNT", 5.0f, 0.0f, ""}};
        controller->DialogueSequences = {conversation};
        Gameplay::Cutscenes::CutsceneEntry entry;
        entry.Sequence = sequence;
        entry.playOnStart = true;
        entry.CutsceneController = controller;
        cutscenes->Cutscenes.push_back(entry);
        cutscenes->onCutsceneEvent.Register(&stages);
    }
    // Static state is undone first, then the base fixture takes down the scene. The chat
    // components go last, because the entities were given references to them.
    void TearDown() override {
        Dialogue::DialogUtil::Release();
        Dialogue::DialogUtil::ChatBubblesEnabled = nullptr;
        InputHandler::Release();
        InputHandler::ResetRun();
        Platform::LayerMask::ResetTable();
        HudFixture::TearDown();
        chatUnits.clear();
    }
    // Builds the bubble the handler uses as its template. It is inactive from the start and
    // returned so, and Bake runs only once text, content and widgets are linked.
    Platform::GameObject* BubbleTemplate() {
        Platform::GameObject* root = Platform::GameObject::Create("bubble");
        root->SetActive(false);
        auto* bubble = root->AddComponent<Followers::Dialogue::DialogueFollower>();
        bubble->MovementWidget = Part<Platform::UI::Widget>(root, "movement");
        Platform::GameObject* content = Platform::GameObject::Create("content");
        content->GetTransform().SetParent(&root->GetTransform(), false);
        bubble->Content = content;
        bubble->DialogueText = content->AddComponent<Platform::UI::Label>();
        bubble->BoundingBoxWidget = Part<Platform::UI::Widget>(root, "box");
        bubble->Bake();
        return root;
    }
    // Text of the last live bubble, or an empty string when none is open; the early return keeps
    // back() from being called on an empty list.
    std::string OpenLine() const {
        if (bubbles->DialoguesOpen() == 0) return {};
        return bubbles->LiveFollowers().back()->GetGameObject()->GetComponent<Followers::Dialogue::DialogueFollower>()->DialogueText->Text();
    }
    // Sets the full list of fingers and runs exactly one frame, so the number of calls is the
    // number of input frames. The list stays set until the next call or a Reset.
    void Touches(std::vector<ScreenTouch> touches) {
        Platform::Touchscreen::SetTouches(std::move(touches));
        Frame();
    }

    // The boss controller's part here: walk to where the finger drags.
    struct Walk {
        Platform::Transform* boss = nullptr;
        int steps = 0;
        void operator()(Vector3 point) {
            // Takes x and y from the floor point but keeps the boss at z 0, since the hit lies on
            // the floor's surface and not on the plane of the units.
            boss->SetPosition(Vector3(point.x, point.y, 0.0f));
            ++steps;
        }
    };
    struct StageLog {
        // Keeps every stage in order; the tests look at the last one, after checking that there is
        // one.
        std::vector<CutsceneStage> seen;
        void operator()(CutsceneStage s) { seen.push_back(s); }
    };

    TestUnit* boss = nullptr;
    TestUnit* hero = nullptr;
    CameraFollow* rig = nullptr;
    Followers::Dialogue::DialogueFollowerHandler* bubbles = nullptr;
    CutsceneHandler* cutscenes = nullptr;
    // Its paused value is expected to be 1 while the cutscene plays and back at 0 once it is
    // finished.
    TestSupport::RecordingCutsceneServices services;
    std::vector<std::unique_ptr<Gameplay::Unit::Components::UnitComponent>> chatUnits;
    Walk walk;
    StageLog stages;
};

// The cutscene panel looks for the cutscene player at its first double tap only: a panel tapped while
// the scene had none skips nothing once one plays, where a panel that looks then skips it.
TEST_F(PresentationLevelTest, ACutscenePanelThatFoundNoCutscenePlayerLooksNoMore) {
    using Corvane::GUI::Panels::CutsceneEmptyPanel;
    auto* early = Platform::GameObject::Create("EarlyPanel")->AddComponent<CutsceneEmptyPanel>();
    // Switched off so that the panel's search finds no player; the tap that follows uses up its
    // one search.
    cutscenes->GetGameObject()->SetActive(false);
    early->DoubleClickSkip();
    cutscenes->GetGameObject()->SetActive(true);
    ASSERT_TRUE(cutscenes->HasStartCutscene());
    cutscenes->PlayStartCutscene();
    RunReal(0.5f);
    ASSERT_FALSE(stages.seen.empty());
    ASSERT_NE(stages.seen.back(), CutsceneStage::Finished);
    early->DoubleClickSkip();
    // The same wait that is enough for the skip of the later panel below, so no Finished stage
    // after it means that no skip was started.
    RunReal(1.05f);
    EXPECT_NE(stages.seen.back(), CutsceneStage::Finished) << "the early panel never looked again";
    EXPECT_EQ(services.paused, 1) << "the cutscene plays on";

    // Counterpart to the early panel: the same cutscene is still playing, and the only difference
    // is when the panel first searches.
    auto* later = Platform::GameObject::Create("LaterPanel")->AddComponent<CutsceneEmptyPanel>();
    later->DoubleClickSkip();
    RunReal(1.05f);
    EXPECT_EQ(stages.seen.back(), CutsceneStage::Finished) << "a panel that looks while it plays skips it";
    EXPECT_EQ(services.paused, 0);
}

// One run through a level in which the steps build on each other: the skip closes the hero's line
// before the chat line is read, and the zoom saved at the end is the one the pinch left.
TEST_F(PresentationLevelTest, CutsceneSkipDragPinchHitAndStoredZoom) {
    // Hero speaks from its bar point in this level.
    hero->dummies->DummyReferences.push_back({Gameplay::Unit::DummyReferenceType::DummyDialogue, &hero->barPoint->GetTransform()});
    rig->SetTargetTransform(&boss->entity->GetGameObject()->GetTransform());
    ASSERT_TRUE(cutscenes->HasStartCutscene());
    cutscenes->PlayStartCutscene();
    EXPECT_EQ(services.paused, 1) << "units paused";
    RunReal(0.5f);
    EXPECT_EQ(HealthBarController::PanelVisibility(), VisibilityState::Invisible) << "bars hidden";
    EXPECT_EQ(OpenLine(), "HERO_TAUNT") << "a line over the speaker";

    // A double tap on the cutscene panel skips it: the panel finds the level's cutscene player itself.
    auto* panel = Platform::GameObject::Create("CutsceneEmptyPanel")->AddComponent<Corvane::GUI::Panels::CutsceneEmptyPanel>();
    panel->DoubleClickSkip();
    RunReal(1.05f);
    ASSERT_FALSE(stages.seen.empty());
    EXPECT_EQ(stages.seen.back(), CutsceneStage::Finished);
    EXPECT_EQ(services.paused, 0);
    EXPECT_EQ(bubbles->DialoguesOpen(), 0);
    // The bars are only checked after a further wait; the stage and the pause count are already
    // back to normal before it.
    RunReal(0.3f);
    EXPECT_EQ(HealthBarController::PanelVisibility(), VisibilityState::Visible);

    // A scripted drag walks the boss; the camera follows it.
    const Vector3 before = gameCamera->GetTransform()->Position();
    Touches({ScreenTouch{0, Vector2(640, 360), TouchPhase::Began}});
    // Thirteen frames from x 640 to 880, in steps of 20. With one walk step on the first drag
    // frame and one on every sixth after it, steps fall on the first, seventh and thirteenth,
    // which makes 3.
    for (int i = 0; i < 13; ++i) Touches({ScreenTouch{0, Vector2(640.0f + 20.0f * static_cast<float>(i), 360), TouchPhase::Moved}});
    Touches({ScreenTouch{0, Vector2(900, 360), TouchPhase::Ended}});
    // Takes the lifted finger away, so the frames run below do not see it again.
    Platform::Touchscreen::Reset();
    EXPECT_EQ(walk.steps, 3) << "the first drag frame, then every sixth";
    EXPECT_GT(boss->entity->GetGameObject()->GetTransform().Position().x, 0.5f);
    // The camera covers only a part of the way in each frame, so it gets some time before its
    // position is compared.
    Frames(10);
    EXPECT_GT(gameCamera->GetTransform()->Position().x, before.x);

    // A pinch zooms in.
    const float zoom = rig->ZoomLevel;
    Touches({ScreenTouch{0, Vector2(500, 300), TouchPhase::Began}, ScreenTouch{1, Vector2(600, 300), TouchPhase::Began}});
    // The gap between the fingers grows from 100 to 140. A smaller zoom level is a nearer camera,
    // so zooming in must lower it.
    Touches({ScreenTouch{0, Vector2(480, 300), TouchPhase::Moved}, ScreenTouch{1, Vector2(620, 300), TouchPhase::Moved}});
    Platform::Touchscreen::Reset();
    Frame();
    EXPECT_LT(rig->ZoomLevel, zoom);

    // A hit drains the hero's bar and opens a chat line.
    auto* bar = HealthBarController::EntityBarOf(hero->alive.get());
    // The hero has 100 health in full, so 40 left must show as a fill of 0.4.
    SetHealth(*hero, 40.0f);
    Dialogue::DialogUtil::TryShowTakeDamageDialog(*hero->entity);
    RunReal(0.3f);
    EXPECT_NEAR(bar->HealthBar->HealthBar->FillAmount, 0.4f, 1e-4f);
    EXPECT_EQ(OpenLine(), "OUCH");

    // The level ends: the zoom is kept for the next one.
    rig->SaveZoomLevel();
    // The fallback of -1 lies outside the zoom range of 0 to 1, so a missing entry cannot pass for
    // a saved one.
    EXPECT_FLOAT_EQ(Platform::PlayerPrefs::GetFloat("zoomLevel", -1.0f), rig->ZoomLevel);
}

}  // namespace
