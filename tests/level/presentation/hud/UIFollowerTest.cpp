/*
 * Checks how interface widgets follow world objects and how trackers built on them show and hide.
 * A follower projects its target to an interface point each frame, adds an offset, pushes the
 * widget back inside its layer's area if asked to, and reports when the target enters or leaves
 * the screen. Trackers turn those reports into fades and take their widgets from pools keyed by
 * tracker type. Layers and pools must therefore be filled before anything is started or
 * registered, and positions and states are read only after a frame has run.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "level/presentation/PresentationTemplateTypes.h"
#include "level/presentation/hud/TrackerController.h"
#include "level/presentation/services/BossControllerPresentation.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/assets/SceneTemplate.h"
#include "support/HudFixture.h"

using namespace Corvane::Gameplay;
using UI::InGame::Misc::VisibilityState;
using UI::InGame::Trackers::Tracker;
using UI::InGame::Trackers::TrackerController;
using UI::InGame::Trackers::TrackerInstance;
using UI::InGame::Trackers::TrackerType;
using UI::InGame::UIFollowers::IUIFollowerBoundsCheck;
using UI::InGame::UIFollowers::UIFollowerInstance;
using UI::InGame::UIFollowers::UIFollowerLayer;
using UI::InGame::UIFollowers::UIFollowerLayerDefinition;
using UI::InGame::UIFollowers::UIFollowerOptions;
using Platform::Vector3;

namespace {

// Logs the edge reports in order. With stopOnExit set it also stops that follower from inside the
// report, while the controller is still updating its followers.
struct EdgeRecorder final : IUIFollowerBoundsCheck {
    std::vector<const char*> calls;
    UIFollowerInstance* stopOnExit = nullptr;
    void OnExitScreenBounds() override {
        calls.push_back("exit");
        if (stopOnExit != nullptr) UI::InGame::UIFollowers::UIFollowerController::StopFollowing(stopOnExit);
    }
    void OnEnterScreenBounds() override { calls.push_back("enter"); }
};

class UIFollowerTest : public TestSupport::HudFixture {
protected:
    // The viewport point of a world point seen by the game camera lands at this interface point.
    Vector3 ScreenPoint(Vector3 world) {
        // Viewport coordinates run from 0 to 1, while interface coordinates have their origin in
        // the middle of a 1280 x 720 screen: a viewport point of (0.75, 0.5) becomes (320, 0).
        const Vector3 v = gameCamera->WorldToViewportPoint(world);
        return Vector3((v.x - 0.5f) * 1280.0f, (v.y - 0.5f) * 720.0f, 0.0f);
    }
    Platform::GameObject* Target(Vector3 at) {
        Platform::GameObject* go = Platform::GameObject::Create("target");
        go->GetTransform().SetPosition(at);
        return go;
    }
    Platform::GameObject* WidgetObject() {
        Platform::GameObject* go = Platform::GameObject::Create("widget");
        go->GetTransform().SetParent(&barsParent->GetTransform(), false);
        return go;
    }
    // The Trackers layer over the whole screen but a margin: (-500, -300) to (500, 300).
    void DefineTrackerArea() {
        // Needed before a follower starts on the Trackers layer if bounds are to apply, since an
        // undefined layer is treated as boundless.
        Platform::GameObject* area = WidgetObject();
        auto* box = area->AddComponent<Platform::UI::Widget>();
        box->SetWidth(1000);
        box->SetHeight(600);
        UIFollowerController::SetupWidgetLayer(*box, UIFollowerLayer::Trackers);
    }
};

TEST_F(UIFollowerTest, BoundlessWidgetSitsOverItsTargetPlusOffsetAlsoOffScreen) {
    const Vector3 points[] = {Vector3(0, 0, 0), Vector3(2, -1, 5), Vector3(40, 0, 0), Vector3(-3, 30, 1)};
    for (const Vector3& at : points) {
        UIFollowerOptions options;
        options.Target = Target(at);
        options.Transform = WidgetObject();
        options.TargetOffset = Vector3(0, 25, 0);
        options.Layer = UIFollowerLayer::HealthBars;
        UIFollowerInstance* follower = UIFollowerController::StartFollowing(options);
        Frame();
        // The offset is added after projection, in interface units, so the widget sits 25 above
        // the point however far away the target is.
        const Vector3 expected = ScreenPoint(at) + Vector3(0, 25, 0);
        const Vector3 placed = options.Transform->GetTransform().LocalPosition();
        EXPECT_NEAR(placed.x, expected.x, 0.05f) << at.x << "," << at.y << "," << at.z;
        EXPECT_NEAR(placed.y, expected.y, 0.05f);
        UIFollowerController::StopFollowing(follower);
    }
}

TEST_F(UIFollowerTest, PushKeepsTheBoxInsideTheArea) {
    struct Row {
        float x;
        float y;
        float pushX;
        float pushY;
    };
    // Area (-500, -300) to (500, 300), box 100 x 40.
    const Row rows[] = {
        {480, 0, -30, 0}, {300, 0, 0, 0},    {450, 0, 0, 0},     {-480, 0, 30, 0},  {620, 0, -170, 0},
        {0, 290, 0, -10}, {0, -300, 0, 20},  {0, 0, 0, 0},       {-700, 400, 250, -120},
    };
    // The whole box must fit, so its centre may range over x -450 to 450 and y -280 to 280. A
    // centre at x 480 is pushed by -30, one at exactly 450 not at all, and (-700, 400) is
    // corrected on both axes by (250, -120).
    const UIFollowerLayerDefinition area{false, Vector3(-500, -300, 0), Vector3(500, 300, 0)};
    for (const Row& row : rows) {
        const Vector3 push = UIFollowerController::ComputePush(Vector3(row.x, row.y, 0), area, 100.0f, 40.0f, 0.0f);
        EXPECT_FLOAT_EQ(push.x, row.pushX) << "at " << row.x << "," << row.y;
        EXPECT_FLOAT_EQ(push.y, row.pushY) << "at " << row.x << "," << row.y;
    }
}

TEST_F(UIFollowerTest, EdgeReportsAndReusedRecordsStartClear) {
    DefineTrackerArea();
    EdgeRecorder edges;
    Platform::GameObject* target = Target(Vector3(0, 0, 0));
    Platform::GameObject* widget = WidgetObject();
    auto* box = widget->AddComponent<Platform::UI::Widget>();
    box->SetWidth(100);
    box->SetHeight(40);
    UIFollowerOptions options;
    options.Target = target;
    options.Transform = widget;
    options.Layer = UIFollowerLayer::Trackers;
    options.BoundsCallbacks = &edges;
    options.LimitToScreenBounds = true;
    options.BoundingBox = box;
    UIFollowerInstance* follower = UIFollowerController::StartFollowing(options);
    // A new record counts as off screen, so a first update on screen is already a change and gives
    // an "enter".
    Frame();
    EXPECT_EQ(edges.calls, (std::vector<const char*>{"enter"})) << "first update on screen";
    target->GetTransform().SetPosition(Vector3(40, 0, 0));
    Frame();
    // A second frame off screen shows that only the change is reported, not the state in every
    // frame.
    Frame();
    EXPECT_EQ(edges.calls, (std::vector<const char*>{"enter", "exit"}));
    // The area ends at 500 and half the box is 50, so the centre stops at 450.
    EXPECT_NEAR(widget->GetTransform().LocalPosition().x, 450.0f, 1e-3f) << "pushed until the box touches the edge";
    UIFollowerController::StopFollowing(follower);

    // The pool hands the same record out again: it must not remember it was on screen.
    edges.calls.clear();
    target->GetTransform().SetPosition(Vector3(0, 0, 0));
    UIFollowerInstance* again = UIFollowerController::StartFollowing(options);
    // Both flags are read before any frame runs, because the first update would set them again and
    // hide a value left from the earlier use.
    EXPECT_FALSE(again->IsInScreen);
    EXPECT_FALSE(again->IsInRange);
    Frame();
    EXPECT_EQ(edges.calls, (std::vector<const char*>{"enter"}));
    UIFollowerController::StopFollowing(again);
}

TEST_F(UIFollowerTest, UndefinedLayerIsFollowedWithoutBounds) {
    // Clears earlier messages, so the one found below was logged by this test.
    Platform::LogSink::Clear();
    UIFollowerOptions options;
    options.Target = Target(Vector3(40, 0, 0));
    options.Transform = WidgetObject();
    options.Layer = UIFollowerLayer::Trackers;  // never defined here
    // The limit is asked for but has no area to work with, so the widget must land on the
    // projected point, past the edge, without being pushed.
    options.LimitToScreenBounds = true;
    UIFollowerInstance* follower = UIFollowerController::StartFollowing(options);
    ASSERT_NE(follower, nullptr);
    EXPECT_TRUE(follower->Layer.BoundlessLayer);
    EXPECT_TRUE(Platform::LogSink::Contains("is not defined"));
    Frame();
    EXPECT_NEAR(options.Transform->GetTransform().LocalPosition().x, ScreenPoint(Vector3(40, 0, 0)).x, 0.05f);
}

TEST_F(UIFollowerTest, MoreThan255FollowersAllMove) {
    std::vector<Platform::GameObject*> widgets;
    // 300 is more than a byte can count: an 8-bit counter would wrap to 44 and leave the other
    // followers behind.
    for (int i = 0; i < 300; ++i) {
        UIFollowerOptions options;
        options.Target = Target(Vector3(0, 0, 0));
        options.Transform = WidgetObject();
        options.TargetOffset = Vector3(0, 0, 0);
        // Starts away from the expected position 0, so a follower that was never updated is
        // noticed.
        options.Transform->GetTransform().SetLocalPosition(Vector3(-1, -1, 0));
        options.Layer = UIFollowerLayer::HealthBars;
        UIFollowerController::StartFollowing(options);
        widgets.push_back(options.Transform);
    }
    Frame();
    EXPECT_EQ(UIFollowerController::FollowerCount(), 300);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        EXPECT_NEAR(widgets[i]->GetTransform().LocalPosition().x, 0.0f, 1e-3f) << "follower " << i;
    }
}

TEST_F(UIFollowerTest, GoneTargetOrWidgetIsSkippedAndStopDuringReportIsSafe) {
    DefineTrackerArea();
    UIFollowerOptions a;
    a.Target = Target(Vector3(0, 0, 0));
    a.Transform = WidgetObject();
    a.Layer = UIFollowerLayer::HealthBars;
    UIFollowerController::StartFollowing(a);
    UIFollowerOptions b = a;
    b.Target = Target(Vector3(1, 0, 0));
    b.Transform = WidgetObject();
    UIFollowerController::StartFollowing(b);
    // One follower loses its target and the other its widget. Neither is stopped, so the
    // controller has to skip both in every later frame.
    Platform::Object::Destroy(a.Target);
    Platform::Object::Destroy(b.Transform);
    Frames(3);

    // A receiver that stops its own follower while being told; the next follower still moves.
    EdgeRecorder edges;
    UIFollowerOptions c;
    c.Target = Target(Vector3(40, 0, 0));
    c.Transform = WidgetObject();
    c.Layer = UIFollowerLayer::Trackers;
    c.BoundsCallbacks = &edges;
    UIFollowerInstance* follower = UIFollowerController::StartFollowing(c);
    // Set by hand, because a fresh record counts as off screen and a target that starts out there
    // would cause no exit report.
    follower->IsInScreen = true;
    edges.stopOnExit = follower;
    // Started after the follower that stops itself, so it shows whether removing an entry during
    // the update makes the loop miss the next one. It begins at (9, 9) and must reach x 0.
    UIFollowerOptions d = a;
    d.Target = Target(Vector3(0, 0, 0));
    d.Transform = WidgetObject();
    d.Transform->GetTransform().SetLocalPosition(Vector3(9, 9, 0));
    UIFollowerController::StartFollowing(d);
    Frame();
    EXPECT_EQ(edges.calls, (std::vector<const char*>{"exit"}));
    // Three are left: the two with a destroyed part, which still count as followers, and the last
    // one. Only the one that stopped itself is gone.
    EXPECT_EQ(UIFollowerController::FollowerCount(), 3);
    EXPECT_NEAR(d.Transform->GetTransform().LocalPosition().x, 0.0f, 1e-3f);
    UIFollowerController::StopFollowing(nullptr);
}

class TrackerTest : public UIFollowerTest {
protected:
    void SetUp() override {
        UIFollowerTest::SetUp();
        DefineTrackerArea();
        trackerParent = Platform::GameObject::Create("Trackers");
        trackerPanel = trackerParent->AddComponent<Platform::UI::Panel>();
        TrackerController::Setup(trackerParent);
    }
    // Builds an inactive template and fills a pool with it. The type's number serves both as the
    // unique id and as the pool key, and RegisterTracker asks for a widget by that type, so this
    // has to run first. The 100 x 40 box decides where a tracker stops at the edge.
    Tracker* TrackerTemplate(TrackerType type, int capacity = 3) {
        Platform::GameObject* root = Platform::GameObject::Create("tracker");
        root->SetActive(false);
        auto* tracker = root->AddComponent<Tracker>();
        tracker->SetUniqueId(static_cast<int>(type));
        tracker->Container = root->AddComponent<Platform::UI::Widget>();
        tracker->BoundingBox = Part<Platform::UI::Widget>(root, "box");
        tracker->BoundingBox->SetWidth(100);
        tracker->BoundingBox->SetHeight(40);
        tracker->Icon = Part<Platform::UI::Sprite>(root, "icon");
        Pool::Scene::ScenePool::AddToPool<Tracker>(root, static_cast<int>(type), capacity);
        return tracker;
    }
    static Pool::CVPool<Tracker>* TrackerPool(TrackerType type) {
        return Pool::Scene::ScenePool::Pools<Tracker>()->Item(static_cast<int>(type), nullptr);
    }
    static float Alpha(TrackerInstance* record) { return record->Tracker->Container->Alpha(); }

    Platform::GameObject* trackerParent = nullptr;
    Platform::UI::Panel* trackerPanel = nullptr;
};

TEST_F(TrackerTest, ShowsOffScreenAndHidesOnScreenInGameTime) {
    TrackerTemplate(TrackerType::Arrow);
    Platform::GameObject* target = Target(Vector3(0, 0, 0));
    TrackerInstance* record = TrackerController::RegisterTracker(TrackerType::Arrow, target);
    ASSERT_NE(record, nullptr);
    // The rules are set on the pooled copy that the record holds, before the first frame gives its
    // first report.
    record->Tracker->ShowIfOffScreen = true;
    record->Tracker->HideIfOnScreen = true;
    EXPECT_EQ(record->Visibility, VisibilityState::Visible);
    Frame(0.01f);
    EXPECT_EQ(record->Visibility, VisibilityState::FadingOut) << "the first update on screen fades it out";
    Run(0.25f);
    EXPECT_EQ(record->Visibility, VisibilityState::Invisible);

    target->GetTransform().SetPosition(Vector3(-60, 0, 0));
    Frame(0.01f);
    EXPECT_EQ(record->Visibility, VisibilityState::FadingIn);
    EXPECT_TRUE(record->Tracker->GetGameObject()->ActiveSelf());
    Platform::Time::timeScale = 0.0f;
    // These frames would add up to 0.2 s, most of a fade. With game time stopped the alpha must
    // stay near where the single frame before the pause left it.
    Frames(20, 0.01f);
    EXPECT_LT(Alpha(record), 0.1f) << "paused: trackers do not fade";
    Platform::Time::timeScale = 1.0f;
    Run(0.25f);
    EXPECT_EQ(record->Visibility, VisibilityState::Visible);
    // The target is off to the left, so the centre stops half a box inside the edge: -500 + 50.
    EXPECT_NEAR(record->Tracker->GetGameObject()->GetTransform().LocalPosition().x, -450.0f, 1e-3f);
}

// A tracker authored in a template is pooled under its type and follows the show and hide rules it
// was given there.
TEST_F(TrackerTest, ATemplatesTrackerIsPooledUnderItsTypeWithItsRulesAndParts) {
    Corvane::Gameplay::UI::InGame::HealthBar::PresentationTemplateTypes::Register();
    // Links name other objects in the template. The container links back to the tracker's own
    // object, which carries the widget as well, and HideIfOffScreen is left out so that its
    // default of false can be checked.
    auto parsed = Platform::SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [
        {"name": "Tracker", "components": [{"type": "Widget"}, {"type": "Tracker", "fields": {
            "UniqueId": 1, "Icon": {"link": "Icon"}, "BoundingBox": {"link": "Box"}, "Container": {"link": "Tracker"},
            "LimitTrackingRange": true, "TrackingRangeLimit": 40.5, "HideIfOnScreen": true, "ShowIfOffScreen": true}}]},
        {"name": "Icon", "parent": "Tracker", "components": [{"type": "Sprite"}]},
        {"name": "Box", "parent": "Tracker", "components": [{"type": "Widget", "fields": {"Width": 100, "Height": 40}}]}]})"),
        "hud/Tracker");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* root = parsed.Asset->Instantiate();
    root->SetActive(false);
    auto* authored = root->GetComponent<Tracker>();
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(authored->UniqueId(), static_cast<int>(TrackerType::Medium));
    EXPECT_TRUE(authored->LimitTrackingRange);
    EXPECT_FLOAT_EQ(authored->TrackingRangeLimit, 40.5f);
    EXPECT_FALSE(authored->HideIfOffScreen);
    ASSERT_NE(authored->Icon.Get(), nullptr);
    EXPECT_EQ(authored->Icon->GetGameObject()->Name(), "Icon");
    ASSERT_NE(authored->BoundingBox.Get(), nullptr);
    EXPECT_EQ(authored->BoundingBox->GetGameObject()->Name(), "Box");
    EXPECT_EQ(authored->Container.Get(), root->GetComponent<Platform::UI::Widget>());

    // The pool key is the authored id, 1, which equals TrackerType::Medium. That is how the
    // registration below finds this template.
    Pool::Scene::ScenePool::AddToPool<Tracker>(root, authored->UniqueId(), 2);
    Platform::GameObject* target = Target(Vector3(0, 0, 0));
    TrackerInstance* record = TrackerController::RegisterTracker(TrackerType::Medium, target);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->Tracker.Get(), authored) << "a copy of the template is handed out";
    EXPECT_TRUE(record->Tracker->ShowIfOffScreen);
    Frame(0.01f);
    EXPECT_EQ(record->Visibility, VisibilityState::FadingOut) << "its authored rule hides it on screen";
}

TEST_F(TrackerTest, UnregisterFadesOutThenReturnsToThePool) {
    TrackerTemplate(TrackerType::Small);
    auto* widgets = TrackerPool(TrackerType::Small);
    const int free = widgets->FreeCount();
    TrackerInstance* record = TrackerController::RegisterTracker(TrackerType::Small, Target(Vector3(0, 0, 0)));
    // The widget is kept separately, because its links are checked after the record has been given
    // up.
    Tracker* tracker = record->Tracker.Get();
    TrackerController::UnregisterTracker(record, false);
    // Asks for the tracker to be shown while it is fading out for good, which must not cancel the
    // removal.
    TrackerController::ShowInstance(record);
    EXPECT_EQ(record->Visibility, VisibilityState::Destroying) << "show does not revive it";
    Run(0.2f);
    EXPECT_EQ(TrackerController::Instances()->Count, 1);
    // The record is still there after 0.2 s and gone by 0.26 s, so the two checks enclose the
    // length of the fade.
    Run(0.06f);
    EXPECT_EQ(TrackerController::Instances()->Count, 0);
    EXPECT_EQ(widgets->FreeCount(), free);
    // A pooled widget will be handed out again, so it must not keep the old record or target.
    EXPECT_EQ(tracker->Instance, nullptr);
    EXPECT_FALSE(tracker->Target);
    TrackerController::UnregisterTracker(record, true);  // a second time: nothing
    // An unchanged count shows that the widget was not put back into the pool twice.
    EXPECT_EQ(widgets->FreeCount(), free);
}

TEST_F(TrackerTest, ReleaseLeavesNoRecordBehindTheWidgets) {
    TrackerTemplate(TrackerType::Medium);
    TrackerInstance* record = TrackerController::RegisterTracker(TrackerType::Medium, Target(Vector3(40, 0, 0)));
    Tracker* tracker = record->Tracker.Get();
    // With this rule on, an exit report would normally start a fade-in. It makes the call after
    // the release a real check that the widget no longer reaches its old record.
    tracker->ShowIfOffScreen = true;
    TrackerController::Release();
    EXPECT_EQ(tracker->Instance, nullptr);
    tracker->OnExitScreenBounds();  // a stray report after the release reaches nothing
    Frames(2);
}

}  // namespace
