/*
 * Plays scripted finger touches through the input handler, one engine frame per touch state, and
 * checks which floor taps, drag points and zoom steps reach its listeners. SetUp builds a small
 * scene whose screen positions can be worked out by hand; listeners are registered after the
 * handler's own setup and before the touches are played. The handler, its events and the forced
 * tutorial position are shared state that outlives a test, so TearDown puts them back. Further
 * tests follow the marker object that glides towards the handler's placeholder object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pools/GlobalPool.h"
#include "level/presentation/hud/InputHandler.h"
#include "level/presentation/hud/InputMarkerHandler.h"
#include "level/presentation/services/BossControllerPresentation.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/Touchscreen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "support/AllocationCounter.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay;
using Inputs::InitialTutorialInputHandler;
using Inputs::InputHandler;
using Platform::ScreenTouch;
using Platform::TouchPhase;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// Short names let a whole touch read as one list: {B, M, E} is a finger going down, moving once
// and lifting.
constexpr TouchPhase B = TouchPhase::Began;
constexpr TouchPhase M = TouchPhase::Moved;
constexpr TouchPhase S = TouchPhase::Stationary;
constexpr TouchPhase E = TouchPhase::Ended;

// A floor 20 wide at height 0 seen by a game camera 20 above it looking straight down (the middle
// of the screen is floor, its corners are not), and a button at screen (700, 400), over the floor, under an interface
// camera whose world units are pixels.
class InputHandlerTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        Platform::LayerMask::SetLayerName(8, "Floor");
        Platform::LayerMask::SetLayerName(9, "3DUI");
        auto* game = Platform::GameObject::Create("MainCamera")->AddComponent<Platform::Camera>();
        game->GetGameObject()->GetTransform().SetPosition(Vector3(0, 20, 0));
        game->GetGameObject()->GetTransform().SetEulerAngles(Vector3(90, 0, 0));
        Platform::Camera::SetMain(game);
        Platform::GameObject* gui = Platform::GameObject::Create("GUICamera");
        gui->SetTag("GUICamera");
        auto* guiCamera = gui->AddComponent<Platform::Camera>();
        guiCamera->orthographic = true;
        // Half of the 720 pixels of screen height, so one world unit spans one pixel: the button
        // at (60, 40) lands at (640 + 60, 360 + 40) = (700, 400). With sides of 80 it covers x 660
        // to 740 and y 360 to 440.
        guiCamera->orthographicSize = 360.0f;
        Platform::GameObject* floor = Platform::GameObject::Create("Floor");
        floor->SetLayer(8);
        // The box is 0.1 thick and centred on height 0, so a ray from above meets it at 0.05, the
        // height the tap tests expect.
        floor->AddComponent<Platform::BoxCollider>()->size = Vector3(20, 0.1f, 20);
        Platform::GameObject* button = Platform::GameObject::Create("Button");
        button->SetLayer(Platform::LayerMask::NameToLayer("UI"));
        button->GetTransform().SetPosition(Vector3(60, 40, 10));
        button->AddComponent<Platform::BoxCollider>()->size = Vector3(80, 80, 1);
        Platform::Touchscreen::Reset();
        InputHandler::ResetRun();
    }
    void TearDown() override {
        Corvane::Gameplay::Inputs::InputMarkerHandler::Release();
        // The template reference is global. Left set, it would break the test that expects no
        // template to be found.
        Corvane::Gameplay::Pool::GlobalPool::InputMarker.Reset();
        // The events were given the addresses of this object's recorders, so they are emptied
        // before the fixture is destroyed.
        InputHandler::Release();
        InputHandler::ResetRun();
        // The accessor returns a reference to shared state. A failed ASSERT leaves the tutorial
        // test before its own reset, and a flag still true would redirect the taps of later tests.
        InitialTutorialInputHandler::HasForcedPosition() = false;
        Platform::LayerMask::ResetTable();
        PresentationFixture::TearDown();
    }
    // Registers the members by address, so reports land in the logs the tests read. Release drops
    // these registrations, and a test that wants reports afterwards has to call this again.
    void Listen() {
        InputHandler::OnFloorTapped.Register(&tapped);
        InputHandler::OnFloorTappedContinuous.Register(&dragged);
        InputHandler::OnZoomDelta.Register(&zoomed);
    }
    // One frame per entry: the fingers on the screen in that frame.
    void Play(const std::vector<std::vector<ScreenTouch>>& frames) {
        for (const auto& touches : frames) {
            Platform::Touchscreen::SetTouches(touches);
            Frame();
        }
        // Ends with one frame without fingers, so the handler sees an empty screen before the next
        // touch. The pinch test needs this for its last tap to count.
        Platform::Touchscreen::Reset();
        Frame();
    }
    // The default point lies 140 pixels left of and 60 below the middle of the screen: over the
    // floor and clear of the button, which starts at x 660.
    static std::vector<std::vector<ScreenTouch>> OneFinger(const std::vector<TouchPhase>& phases, Vector2 at = Vector2(500, 300)) {
        std::vector<std::vector<ScreenTouch>> frames;
        for (TouchPhase phase : phases) frames.push_back({ScreenTouch{0, at, phase}});
        return frames;
    }

    struct PointLog {
        std::vector<Vector3> points;
        void operator()(Vector3 p) { points.push_back(p); }
    };
    struct ZoomLog {
        std::vector<float> steps;
        void operator()(float s) { steps.push_back(s); }
    };
    PointLog tapped;
    PointLog dragged;
    ZoomLog zoomed;
};

TEST_F(InputHandlerTest, TouchSequences) {
    struct Row {
        const char* name;
        std::vector<TouchPhase> phases;
        Vector2 at;
        std::size_t continuous;
        std::size_t taps;
    };
    // Lifting the finger gives the tap, also at the end of a drag. In the drag row moves 1, 7 and
    // 13 report, hence 3. A finger on the button reports nothing although floor lies beneath it,
    // and a point beside the floor has no position to report.
    const Row rows[] = {
        {"quick tap", {B, E}, Vector2(500, 300), 0, 1},
        {"tap held still", {B, S, S, S, E}, Vector2(500, 300), 0, 1},
        {"drag: first qualifying frame, then every sixth", {B, M, M, M, M, M, M, M, M, M, M, M, M, M, E}, Vector2(500, 300), 3, 1},
        {"touch on a button", {B, M, M, M, M, M, M, M, E}, Vector2(700, 400), 0, 0},
        {"off the floor (the sky)", {B, E}, Vector2(1200, 700), 0, 0},
    };
    for (const Row& row : rows) {
        InputHandler::Setup();
        Listen();
        Play(OneFinger(row.phases, row.at));
        EXPECT_EQ(dragged.points.size(), row.continuous) << row.name;
        EXPECT_EQ(tapped.points.size(), row.taps) << row.name;
        // Without this the next row's Listen would add the same recorders a second time and double
        // the counts.
        InputHandler::Release();
        tapped.points.clear();
        dragged.points.clear();
    }
}

TEST_F(InputHandlerTest, TapReportsTheFloorPointAndMovesThePlaceholder) {
    InputHandler::Setup();
    Listen();
    // The middle of the screen lies straight below the camera, so the expected point is the origin
    // raised to the floor's top.
    Play(OneFinger({B, E}, Vector2(640, 360)));
    ASSERT_EQ(tapped.points.size(), 1u);
    EXPECT_NEAR(tapped.points[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(tapped.points[0].y, 0.05f, 1e-3f) << "the top of the floor";
    EXPECT_NEAR(tapped.points[0].z, 0.0f, 1e-3f);
    EXPECT_EQ(InputHandler::PlayerInputObject()->Name(), "PLAYER-INPUT-PLACEHOLD");
    EXPECT_NEAR(InputHandler::PlayerInputObject()->GetTransform().Position().y, 0.05f, 1e-3f);
}

// After the first drag of the run a finger held still keeps reporting like a drag, and the frame
// counter carries over from one touch to the next.
TEST_F(InputHandlerTest, DragStateCarriesOverBetweenTouches) {
    InputHandler::Setup();
    Listen();
    Play(OneFinger({B, M, E}));
    EXPECT_EQ(dragged.points.size(), 1u);
    // The first report was qualifying frame 1. These five still frames are numbers 2 to 6, and the
    // single still frame of the next touch is number 7, which is due to report.
    Play(OneFinger({B, S, S, S, S, S, E}));
    EXPECT_EQ(dragged.points.size(), 1u) << "counter at 1 of 5 after the first report";
    Play(OneFinger({B, S, E}));
    EXPECT_EQ(dragged.points.size(), 2u) << "a still finger reports like a drag";
}

TEST_F(InputHandlerTest, PinchZoomsAndALeftOverFingerIsIgnored) {
    InputHandler::Setup();
    Listen();
    // Zoom steps come from squared finger distances: 100 apart gives 10000 and 110 gives 12100, so
    // spreading yields 2.1 and closing again -2.1. The still frame between them adds no step,
    // which is why only two are expected.
    const std::vector<std::vector<ScreenTouch>> frames = {
        {ScreenTouch{0, Vector2(500, 300), B}, ScreenTouch{1, Vector2(600, 300), B}},
        {ScreenTouch{0, Vector2(500, 300), M}, ScreenTouch{1, Vector2(610, 300), M}},
        {ScreenTouch{0, Vector2(500, 300), S}, ScreenTouch{1, Vector2(610, 300), S}},
        {ScreenTouch{0, Vector2(500, 300), M}, ScreenTouch{1, Vector2(600, 300), M}},
        {ScreenTouch{0, Vector2(500, 300), S}},
        {ScreenTouch{0, Vector2(500, 300), M}},
        {ScreenTouch{0, Vector2(500, 300), E}},
    };
    Play(frames);
    ASSERT_EQ(zoomed.steps.size(), 2u);
    EXPECT_NEAR(zoomed.steps[0], 2.1f, 1e-4f) << "(12100 - 10000) x 0.001";
    EXPECT_NEAR(zoomed.steps[1], -2.1f, 1e-4f);
    EXPECT_TRUE(dragged.points.empty());
    EXPECT_TRUE(tapped.points.empty()) << "the remaining finger reports nothing";
    Play(OneFinger({B, E}));
    EXPECT_EQ(tapped.points.size(), 1u) << "once every finger was lifted";
}

TEST_F(InputHandlerTest, TutorialForcedPosition) {
    InitialTutorialInputHandler::SetupTutorialInput();
    Listen();
    InitialTutorialInputHandler::HasForcedPosition() = true;
    InitialTutorialInputHandler::ForcedPosition() = Vector3(7, 0, 7);
    // Both the drag report and the tap must carry the forced point, whatever floor point lies
    // under the finger.
    Play(OneFinger({B, M, E}, Vector2(560, 320)));
    ASSERT_EQ(tapped.points.size(), 1u);
    ASSERT_EQ(dragged.points.size(), 1u);
    EXPECT_EQ(tapped.points[0], Vector3(7, 0, 7));
    EXPECT_EQ(dragged.points[0], Vector3(7, 0, 7));
    InitialTutorialInputHandler::HasForcedPosition() = false;
    Play(OneFinger({B, E}, Vector2(640, 360)));
    EXPECT_NEAR(tapped.points[1].x, 0.0f, 1e-3f);
}

TEST_F(InputHandlerTest, ReleaseEmptiesTheEvents) {
    InputHandler::Setup();
    Listen();
    InputHandler::Release();
    InputHandler::Setup();
    // Listen is not repeated after the second Setup, so a recorded tap would mean that a
    // registration survived Release.
    Play(OneFinger({B, E}));
    EXPECT_TRUE(tapped.points.empty());
}

// A level's floor is heard by the boss's controller and, from the level's first aiming marker on, by
// the aiming's forwarding: the second joins mid-fight, into room the events keep for both, however
// often a level's release has emptied them.
int floorHeard = 0;
// The two listeners add 1 and 2, so the sum shows which of them ran: 3 only comes from both being
// called once.
void HearFloorOnce(Vector3) { ++floorHeard; }
void HearFloorTwice(Vector3) { floorHeard += 2; }

TEST_F(InputHandlerTest, TheBossAndTheAimingJoinTheFloorsEventsWithoutGrowingThem) {
    using Heard = Corvane::Gameplay::Callbacks::Action<Vector3>;
    InputHandler::Setup();
    // One round of setup and release comes first, because the room for two listeners must survive
    // the emptying too.
    InputHandler::Release();
    InputHandler::Setup();
    floorHeard = 0;
    {
        const TestSupport::AllocationCounter counter;
        for (auto* event : {&InputHandler::OnFloorTapped, &InputHandler::OnFloorTappedContinuous}) {
            event->Register(Heard(&HearFloorOnce));
            event->Register(Heard(&HearFloorTwice));
        }
        if (TestSupport::AllocationCounter::Available()) {
            EXPECT_EQ(counter.Count(), 0u);
        }
    }
    InputHandler::OnFloorTapped.Call(Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(floorHeard, 3) << "both listeners heard the tap";
}

}  // namespace

namespace {

TEST_F(InputHandlerTest, TheMarkerGlidesToTheLastPointAlsoWhileHidden) {
    using Corvane::Gameplay::Inputs::InputMarkerHandler;
    Platform::GameObject* templ = Platform::GameObject::Create("InputMarker");
    templ->SetActive(false);
    Corvane::Gameplay::Pool::GlobalPool::InputMarker = templ;
    InputHandler::Setup();
    InputMarkerHandler::Setup();
    Platform::GameObject* marker = InputMarkerHandler::Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker, templ);
    EXPECT_FALSE(marker->ActiveSelf()) << "hidden until the boss walks";
    InputHandler::PlayerInputObject()->GetTransform().SetPosition(Vector3(5, 0, 0));
    Frame(0.01f);
    // One frame of 0.01 s goes 18 % of the way and turns 0.36 degrees.
    EXPECT_NEAR(marker->GetTransform().Position().x, 0.9f, 1e-4f);
    EXPECT_NEAR(marker->GetTransform().LocalEulerAngles().y, 0.36f, 1e-3f);
    // If each frame leaves 82 % of the gap, a hundred more leave practically none of the 5 units.
    // The marker is still inactive here, so its movement cannot depend on being shown.
    Frames(100, 0.01f);
    EXPECT_NEAR(marker->GetTransform().Position().x, 5.0f, 1e-3f);

    // The boss controllers show and hide it through their services.
    Corvane::Gameplay::Gfx::BossControllerPresentation boss;
    boss.ShowInputMarker();
    // Showing twice and hiding once must leave it hidden: the calls set a state and are not
    // counted.
    boss.ShowInputMarker();
    EXPECT_TRUE(marker->ActiveSelf());
    boss.HideInputMarker();
    EXPECT_FALSE(marker->ActiveSelf());

    // The marker goes with its scene while the handler still runs; then the level releases it.
    Platform::Object::DestroyImmediate(marker);
    Frame(0.01f);
    // Showing, releasing and running frames must all cope with a marker object that is already
    // destroyed.
    boss.ShowInputMarker();
    InputMarkerHandler::Release();
    Frame(0.01f);
    EXPECT_EQ(InputMarkerHandler::Marker(), nullptr);
}

TEST_F(InputHandlerTest, WithoutAMarkerTemplateNothingIsShown) {
    using Corvane::Gameplay::Inputs::InputMarkerHandler;
    InputMarkerHandler::Setup();
    EXPECT_TRUE(Platform::LogSink::Contains("no input marker template"));
    InputMarkerHandler::Show();
    Frame(0.01f);
    EXPECT_EQ(InputMarkerHandler::Marker(), nullptr);
}

}  // namespace
