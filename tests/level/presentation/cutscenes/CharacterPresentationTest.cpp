/*
 * Drives the character presentation controller through a close-up and checks that the game comes
 * back as it was. Reparenting moves the character camera under the main camera, locks the
 * dialogues and starts a slow-down of the global time scale; focusing starts a glide of the main
 * camera; reset and release undo these. The slow-down and the glide run on from frame to frame, so
 * the tests also check that they stop on release, reset or destruction. Later tests run the same
 * operations from a cutscene timeline on game time and on real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/presentation/cameras/CameraFollow.h"
#include "level/presentation/cutscenes/CharacterPresentationController.h"
#include "level/presentation/cutscenes/ICharacterPresentationOverlay.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/Tweens.h"
#include "support/PresentationFixture.h"

using Corvane::Gameplay::Cutscenes::CharacterPresentationController;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// What the overlay was asked to do, in order.
class RecordingOverlay : public Platform::Component, public Corvane::Gameplay::Cutscenes::ICharacterPresentationOverlay {
public:
    // Name and argument go into one string, so a single comparison checks the calls, their ids and
    // their order.
    std::vector<std::string> Calls;
    void ShowSpeaker(int id) override { Calls.push_back("ShowSpeaker " + std::to_string(id)); }
    void HideSpeaker() override { Calls.push_back("HideSpeaker"); }
    void ShowInterface(int id) override { Calls.push_back("ShowInterface " + std::to_string(id)); }
    void HideInterface() override { Calls.push_back("HideInterface"); }
};

// A level camera rig (its camera under a holder), a character camera in its own place, a framing
// point, a dialogue handler, and the presentation controller with a recording overlay.
class CharacterPresentationTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        // The time scale is global and these tests bring it close to 0, so it is set to 1 both
        // here and in TearDown.
        Platform::Time::timeScale = 1.0f;
        GameObject* rigObject = GameObject::Create("CameraRig");
        rig = rigObject->AddComponent<Corvane::Gameplay::Cameras::CameraFollow>();
        holder = GameObject::Create("holder");
        main = GameObject::Create("MainCamera");
        main->GetTransform().SetParent(&holder->GetTransform(), false);
        main->GetTransform().SetLocalPosition(Vector3(0, 10, -10));
        rig->CameraTransform = &main->GetTransform();
        listener = GameObject::Create("Listener");
        rig->ListenerTransform = &listener->GetTransform();
        rig->SetCameraState(false);
        // A parent apart from the main camera's, so that going under the main camera and coming
        // back are both visible.
        cameraHome = GameObject::Create("CharacterCameraHome");
        characterCamera = GameObject::Create("CharacterCamera");
        characterCamera->GetTransform().SetParent(&cameraHome->GetTransform(), false);
        // Away from the origin on purpose: the zero local position expected after reparenting then
        // proves that the camera was moved.
        characterCamera->GetTransform().SetLocalPosition(Vector3(3, 0, 0));
        target = GameObject::Create("Framing");
        target->GetTransform().SetPosition(Vector3(20, 2, 0));
        dialogues = GameObject::Create("Dialogues")->AddComponent<Corvane::Followers::Dialogue::DialogueFollowerHandler>();

        GameObject* cutscene = GameObject::Create("Presentation");
        controller = cutscene->AddComponent<CharacterPresentationController>();
        overlay = cutscene->AddComponent<RecordingOverlay>();
        // The controller gets just the overlay, the character camera and the framing point from
        // the test, yet it also acts on the rig and the dialogue handler, so the scene needs both.
        controller->CharacterCameraInterface = overlay;
        controller->CharacterCamera = &characterCamera->GetTransform();
        controller->CameraTarget = &target->GetTransform();
        Frame();
    }
    void TearDown() override {
        Platform::Time::timeScale = 1.0f;
        PresentationFixture::TearDown();
    }

    Corvane::Gameplay::Cameras::CameraFollow* rig = nullptr;
    GameObject* holder = nullptr;
    GameObject* main = nullptr;
    GameObject* listener = nullptr;
    GameObject* cameraHome = nullptr;
    GameObject* characterCamera = nullptr;
    GameObject* target = nullptr;
    Corvane::Followers::Dialogue::DialogueFollowerHandler* dialogues = nullptr;
    CharacterPresentationController* controller = nullptr;
    RecordingOverlay* overlay = nullptr;
};

TEST_F(CharacterPresentationTest, TheGameSlowsToAStandstillAndReleaseRestoresEverything) {
    controller->ReparentCamera();
    // If the second call recorded the parent anew, it would record the main camera, and release
    // could not return the camera to its home.
    controller->ReparentCamera();  // a repeated call keeps the camera's first parent
    EXPECT_EQ(characterCamera->GetTransform().Parent(), &main->GetTransform());
    EXPECT_EQ(characterCamera->GetTransform().LocalPosition(), Vector3());
    EXPECT_TRUE(dialogues->IsLocked());
    float last = Platform::Time::timeScale;
    for (int i = 0; i < 5; ++i) {
        Frame();
        EXPECT_LT(Platform::Time::timeScale, last) << "decays every frame";
        last = Platform::Time::timeScale;
    }
    Frames(600);
    EXPECT_LT(Platform::Time::timeScale, 1e-6f) << "practically a standstill";

    // Starts again from the standstill and lets the slow-down run a few frames, so that release
    // has a running one to stop.
    controller->ReparentCamera();
    Frames(3);
    controller->ReleaseCamera();
    EXPECT_EQ(Platform::Time::timeScale, 1.0f);
    EXPECT_FALSE(controller->IsSlowingDown());
    // A slow-down still alive after release would pull the scale below 1 within these frames.
    Frames(10);
    EXPECT_EQ(Platform::Time::timeScale, 1.0f) << "the slow-down does not outlive the release";
    EXPECT_FALSE(dialogues->IsLocked());
    EXPECT_EQ(characterCamera->GetTransform().Parent(), &cameraHome->GetTransform());
    EXPECT_EQ(characterCamera->GetTransform().LocalPosition(), Vector3());
    EXPECT_TRUE(rig->IsUpdating());
}

TEST_F(CharacterPresentationTest, TheSpotlightLayersComeBackAsTheyWereOnce) {
    // An unknown layer name gives a negative number. The name is added only then, so an existing
    // layer keeps its number.
    if (Platform::LayerMask::NameToLayer("CharacterSpotlight") < 0) Platform::LayerMask::SetLayerName(15, "CharacterSpotlight");
    const int spotlight = Platform::LayerMask::NameToLayer("CharacterSpotlight");
    ASSERT_GE(spotlight, 0);
    GameObject* a = GameObject::Create("a");
    // Two different starting layers show that each object gets back its own, not one value shared
    // by both.
    a->SetLayer(3);
    GameObject* b = GameObject::Create("b");
    b->SetLayer(9);
    GameObject* child = GameObject::Create("child");
    child->GetTransform().SetParent(&a->GetTransform(), false);
    controller->ExtraObjectsToChangeLayer = {a, b};
    controller->ShowSpeaker(4);
    EXPECT_EQ(a->Layer(), spotlight);
    EXPECT_EQ(b->Layer(), spotlight);
    EXPECT_EQ(child->Layer(), 0) << "the object alone, not its children";
    // Were the layers recorded again here, the stored 3 and 9 would be replaced by the spotlight's
    // number and lost.
    controller->ShowSpeaker(4);  // again: the originals must not become the spotlight
    controller->HideSpeaker();
    controller->ShowInterface(4);
    controller->HideInterface();
    controller->ReleaseCamera();
    // Checked once all the calls are through: hiding twice and then releasing must still end on
    // the original layers.
    EXPECT_EQ(a->Layer(), 3);
    EXPECT_EQ(b->Layer(), 9);
    EXPECT_EQ(overlay->Calls, (std::vector<std::string>{"ShowSpeaker 4", "ShowSpeaker 4", "HideSpeaker", "ShowInterface 4",
                                                        "HideInterface"}));
}

TEST_F(CharacterPresentationTest, TheCameraGlidesOntoTheFramingPointAndResetsToItsRecordedPose) {
    // Read from the scene and not assumed, as the expected step is measured from it. From (0, 10,
    // -10), one frame at 0.05 leads to x = 20 x 0.05 = 1 and y = 10 - 8 x 0.05 = 9.6.
    const Vector3 start = main->GetTransform().Position();
    controller->FocusCameraOnTarget();
    EXPECT_FALSE(rig->IsUpdating());
    Frame();
    const Vector3 expected = Vector3::Lerp(start, Vector3(20, 2, 0), 0.05f);
    EXPECT_NEAR(main->GetTransform().Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(main->GetTransform().Position().y, expected.y, 1e-3f);
    // The listener is already on the framing point after one frame, while the camera has covered a
    // twentieth of the way.
    EXPECT_EQ(listener->GetTransform().Position(), Vector3(20, 2, 0));
    // The glide's factor is per frame, whatever the time scale.
    Platform::Time::timeScale = 0.0f;
    const Vector3 before = main->GetTransform().Position();
    Frame();
    EXPECT_GT(main->GetTransform().Position().x, before.x);
    Frames(30);
    // By now the glide has run 32 frames, and a height that began at 10 is down to about 2 + 8 x
    // 0.95^32 = 3.55. Recording the pose again would make the reset return there instead of to 10.
    controller->FocusCameraOnTarget();  // again, mid-glide: the pose of before the glide is kept
    Frames(5);
    controller->ResetCamera();
    EXPECT_FALSE(controller->IsGliding());
    EXPECT_EQ(main->GetTransform().Parent(), &holder->GetTransform());
    // The time scale is still 0, so a tween counting game time would not move at all in these
    // frames.
    Frames(80);  // 1.33 s of real time; game time stands still
    const Vector3 back = main->GetTransform().LocalPosition();
    EXPECT_NEAR(back.y, 10.0f, 1e-2f) << "tweened back in real time while the game stands still";
    EXPECT_NEAR(back.z, -10.0f, 1e-2f);
}

TEST_F(CharacterPresentationTest, TheTimelineCallsTheOperationsByNameAndADestroyedControllerStops) {
    const int id = 7;
    controller->OnCue("ReparentCamera", nullptr);
    // The cue's argument travels as a pointer to the id; cues for operations without an argument
    // pass null.
    controller->OnCue("ShowSpeaker", &id);
    controller->OnCue("FocusCameraOnTarget", nullptr);
    // Only the speaker cue reaches the overlay. The other two show in the flags below, which also
    // confirm that both tasks are running before the controller is destroyed.
    EXPECT_EQ(overlay->Calls, (std::vector<std::string>{"ShowSpeaker 7"}));
    EXPECT_TRUE(controller->IsSlowingDown());
    EXPECT_TRUE(controller->IsGliding());
    Platform::Object::DestroyImmediate(controller->GetGameObject());
    // Set to exactly 1 so that a single further step of the slow-down would show in the check
    // after the frames.
    Platform::Time::timeScale = 1.0f;
    Frames(5);  // neither task may reach the destroyed controller
    EXPECT_EQ(Platform::Time::timeScale, 1.0f);
}

}  // namespace

namespace {

// The close-up's timeline on the sequencer's two clocks: on game time the slow-down it starts holds
// its later cues and its end for ever; on real time it reaches the reset and its end, and the finish
// gives the game its time back.
TEST_F(CharacterPresentationTest, ARealTimeTimelineReachesItsEndWhileTheGameStandsStillAndAGameTimeOneIsHeld) {
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "real time" : "game time");
        Platform::Time::timeScale = 1.0f;
        auto* sequence = GameObject::Create("Timeline")->AddComponent<Platform::CutsceneSequence>();
        sequence->Duration = 3.0f;
        sequence->UnscaledTime = unscaled;
        // The first two cues fire on either clock, the second before the slow-down has taken hold.
        // The cue at 2 seconds is out of reach for game time, which has all but stopped by then.
        sequence->Timeline = {{0.0f, "ReparentCamera"}, {0.1f, "FocusCameraOnTarget"}, {2.0f, "ResetCamera"}};
        sequence->CueReceiver = controller;
        bool finished = false;
        // The handler refers to a local variable of this pass, so the sequence is destroyed at the
        // end of the pass, before that variable goes.
        sequence->SubscribeFinished([this, &finished](Platform::CutsceneSequence*) {
            finished = true;
            controller->ReleaseCamera();
        });
        sequence->Play();
        Frames(60);
        EXPECT_LT(Platform::Time::timeScale, 0.05f) << "the game all but stands still a second in";
        EXPECT_TRUE(controller->IsGliding());
        // Together with the first 60 this makes 240 frames, 4 seconds at 60 a second, so a
        // timeline of 3 seconds on real time is past its end.
        Frames(180);
        EXPECT_EQ(finished, unscaled);
        EXPECT_EQ(controller->IsGliding(), !unscaled) << "the reset stops the glide only on real time";
        if (unscaled) {
            EXPECT_EQ(Platform::Time::timeScale, 1.0f) << "the finish gives the game its time back";
        } else {
            EXPECT_LT(Platform::Time::timeScale, 1e-3f) << "held, the game stays still";
        }
        // Needed after the game time pass, whose finish never came: it stops the slow-down and the
        // glide before the next pass starts. After the real time pass it is a second release in a
        // row.
        controller->ReleaseCamera();
        Platform::Object::DestroyImmediate(sequence->GetGameObject());
    }
}

}  // namespace

namespace {

// The level left in the middle of a close-up: the presentation goes before its release, and the next
// scene is not left standing still.
TEST_F(CharacterPresentationTest, APresentationGoneBeforeItsReleaseGivesTheGameItsTimeBack) {
    controller->OnCue("ReparentCamera", nullptr);
    Frames(60);
    // Makes sure the game really was slowed; otherwise a scale of 1 after the destruction would
    // prove nothing.
    ASSERT_LT(Platform::Time::timeScale, 0.05f);
    Platform::Object::DestroyImmediate(controller->GetGameObject());
    // Read before any frame runs, so the time must be given back by the destruction itself. The
    // frames after it show that no slow-down lives on.
    EXPECT_EQ(Platform::Time::timeScale, 1.0f);
    Frames(5);
    EXPECT_EQ(Platform::Time::timeScale, 1.0f);
}

}  // namespace
