/*
 * Checks how the handler places, hides, pools and destroys followers, the interface objects that
 * track a target in the world. SetUp builds two cameras, the handler and an inactive template, and
 * most cases then create followers through the handler and let frames pass before they read
 * positions or visibility. The clamping and collision rules are static methods, so their tables
 * call them directly and need no frame to run. PlayerBossAnchor is static too and would carry over
 * into the next case, so TearDown clears it.
 */
#include <gtest/gtest.h>

#include "level/presentation/followers/UIFollowTargetHandler.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Widget.h"
#include "support/PresentationFixture.h"
#include "units/core/Entity.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StatusComponent.h"

using namespace Corvane;
using Followers::UIFollowTargetEnhanced;
using Followers::UIFollowTargetHandler;
using Platform::Vector3;

namespace {

// A game camera at (0, 0, -10) looking along +z, an interface camera whose units are pixels, and a
// handler whose area is (-500, -300) to (500, 300); follower boxes are 100 x 40.
class UIFollowTargetTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        game = Platform::GameObject::Create("GameCamera")->AddComponent<Platform::Camera>();
        game->GetGameObject()->GetTransform().SetPosition(Vector3(0, 0, -10));
        ui = Platform::GameObject::Create("UICamera")->AddComponent<Platform::Camera>();
        ui->orthographic = true;
        // The orthographic size is half the visible height, so 360 shows 720 units from top to
        // bottom on a 720 pixel high screen: one interface unit is one pixel.
        ui->orthographicSize = 360.0f;
        Platform::GameObject* root = Platform::GameObject::Create("Followers");
        // The object stays inactive until BoundingBox and Container are filled in, so whatever the
        // handler does on activation finds both set.
        root->SetActive(false);
        handler = root->AddComponent<UIFollowTargetHandler>();
        Platform::GameObject* area = Platform::GameObject::Create("Area");
        area->GetTransform().SetParent(&root->GetTransform(), false);
        auto* box = area->AddComponent<Platform::UI::Widget>();
        box->SetWidth(1000);
        box->SetHeight(600);
        handler->BoundingBox = box;
        handler->Container = root;
        root->SetActive(true);
        templ = Template("bubble");
        handler->Setup(game, ui, templ);
        Frames(2);  // the corners are baked one frame after start
    }
    void TearDown() override {
        UIFollowTargetHandler::PlayerBossAnchor = nullptr;
        PresentationFixture::TearDown();
    }
    static Platform::GameObject* Template(const char* name) {
        Platform::GameObject* root = Platform::GameObject::Create(name);
        // The template is inactive while it is put together, and Bake runs last, once the parts,
        // their parents and the 100 x 40 box size are in place.
        root->SetActive(false);
        auto* follower = root->AddComponent<UIFollowTargetEnhanced>();
        follower->MovementWidget = Part(root, "movement");
        Platform::GameObject* content = Platform::GameObject::Create("content");
        content->GetTransform().SetParent(&root->GetTransform(), false);
        follower->Content = content;
        Part(content, "picture")->Depth = 3;
        follower->BoundingBoxWidget = Part(root, "box");
        follower->BoundingBoxWidget->SetWidth(100);
        follower->BoundingBoxWidget->SetHeight(40);
        follower->Bake();
        return root;
    }
    static Platform::UI::Widget* Part(Platform::GameObject* parent, const char* name) {
        Platform::GameObject* go = Platform::GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        return go->AddComponent<Platform::UI::Widget>();
    }
    static Platform::GameObject* Target(Vector3 at) {
        Platform::GameObject* go = Platform::GameObject::Create("target");
        go->GetTransform().SetPosition(at);
        return go;
    }
    // The interface point of a world point.
    Vector3 Projected(Vector3 world) const {
        // Viewport coordinates run from 0 to 1 with the screen centre at 0.5, while interface
        // points count pixels from the centre. A viewport x of 0.75 becomes (0.75 - 0.5) * 1280 =
        // 320.
        const Vector3 v = game->WorldToViewportPoint(world);
        return Vector3((v.x - 0.5f) * 1280.0f, (v.y - 0.5f) * 720.0f, 0.0f);
    }
    UIFollowTargetEnhanced* Follow(Vector3 at, bool insideHides = false) {
        // Each call makes a new target, so two followers never share one. The flag is written
        // after creation, which replaces whatever value the follower came with, also when it is a
        // reused one.
        UIFollowTargetEnhanced* f = handler->CreateFollower(Target(at), Vector3(), nullptr, false);
        f->HideIfInsideBounds = insideHides;
        return f;
    }

    Platform::Camera* game = nullptr;
    Platform::Camera* ui = nullptr;
    UIFollowTargetHandler* handler = nullptr;
    Platform::GameObject* templ = nullptr;
};

TEST_F(UIFollowTargetTest, ClampToTheArea) {
    struct Row {
        Vector3 at;
        Vector3 clamp;
    };
    const Row rows[] = {
        {Vector3(450, 0, 0), Vector3(0, 0, 0)},  // touching the edge counts as inside
        {Vector3(480, 0, 0), Vector3(-30, 0, 0)}, {Vector3(-470, 0, 0), Vector3(20, 0, 0)},
        {Vector3(0, 280, 0), Vector3(0, 0, 0)},  {Vector3(0, 290, 0), Vector3(0, -10, 0)},
        {Vector3(-900, -500, 0), Vector3(450, 220, 0)},
    };
    for (const Row& row : rows) {
        // The result is the offset to add to the point, not the clamped point. Half the box is
        // taken off each side of the area, which leaves -450 to 450 across and -280 to 280 up: 480
        // gives -30, and (-900, -500) is corrected on both axes at once by (450, 220).
        const Vector3 c = UIFollowTargetHandler::ClampToArea(row.at, Vector3(-500, -300, 0), Vector3(500, 300, 0), 100, 40);
        EXPECT_FLOAT_EQ(c.x, row.clamp.x) << row.at.x << "," << row.at.y;
        EXPECT_FLOAT_EQ(c.y, row.clamp.y) << row.at.x << "," << row.at.y;
    }
}

TEST_F(UIFollowTargetTest, CollisionsPushTheResolvedFollowerOnly) {
    struct Row {
        Vector3 a;
        Vector3 b;
        Vector3 push;
    };
    // Two boxes overlap when their centres are less than 100 apart across and less than 40 apart
    // vertically. The push runs along one axis: at (95, 0) the overlaps are 5 and 40, so it is 5
    // sideways, away from the other box. At (90, 30) both overlaps are 10 and the horizontal axis
    // wins the tie. At (20, 0) they are 80 and 40, so the push is vertical, and equal heights
    // resolve upwards.
    const Row rows[] = {
        {Vector3(0, 0, 0), Vector3(100, 0, 0), Vector3(0, 0, 0)},     // boxes that only touch
        {Vector3(0, 0, 0), Vector3(90, 30, 0), Vector3(-10, 0, 0)},   // the smaller penetration is horizontal
        {Vector3(0, 0, 0), Vector3(20, 0, 0), Vector3(0, 40, 0)},     // same height: up by the vertical depth
        {Vector3(0, 10, 0), Vector3(0, 0, 0), Vector3(0, 30, 0)},
        {Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 40, 0)},
        {Vector3(0, 0, 0), Vector3(95, 0, 0), Vector3(-5, 0, 0)},
        {Vector3(0, 0, 0), Vector3(-95, 0, 0), Vector3(5, 0, 0)},
    };
    UIFollowTargetEnhanced* a = Follow(Vector3());
    UIFollowTargetEnhanced* b = Follow(Vector3());
    for (const Row& row : rows) {
        a->TargetLocalPosition = row.a;
        b->TargetLocalPosition = row.b;
        // The same two followers serve all rows, so the offsets are zeroed to keep an earlier push
        // or clamp out of this row's result.
        a->BoundingBoxOffsetClamped = b->BoundingBoxOffsetClamped = Vector3();
        a->CollisionOffset = b->CollisionOffset = Vector3();
        UIFollowTargetHandler::ResolveCollision(*a, *b);
        EXPECT_FLOAT_EQ(a->CollisionOffset.x, row.push.x) << row.b.x << "," << row.b.y;
        EXPECT_FLOAT_EQ(a->CollisionOffset.y, row.push.y) << row.b.x << "," << row.b.y;
        EXPECT_EQ(b->CollisionOffset, Vector3());
    }
}

TEST_F(UIFollowTargetTest, ContentGlidesToTheTargetAndStaysInside) {
    UIFollowTargetEnhanced* f = Follow(Vector3(1, 0, 0));
    // Sixty frames give the content time to finish its glide; the check is on Content, which
    // trails behind the computed target position.
    Frames(60);
    const Vector3 expected = Projected(Vector3(1, 0, 0));
    EXPECT_NEAR(f->Content->GetTransform().LocalPosition().x, expected.x, 0.01f);
    f->Target->GetTransform().SetPosition(Vector3(40, 0, 0));
    Frame();
    // The clamped goal is right after a single frame, although the content still has to glide
    // there. Position and offset are separate fields, and their sum is the edge value: 500 minus
    // half of the 100 wide box.
    EXPECT_FLOAT_EQ(f->TargetLocalPosition.x + f->BoundingBoxOffsetClamped.x, 450.0f);
    Frames(60);
    EXPECT_NEAR(f->Content->GetTransform().LocalPosition().x, 450.0f, 0.01f) << "clamped to the edge";
    EXPECT_FALSE(f->IsHidden()) << "a bubble keeps its visibility at the edge";
}

TEST_F(UIFollowTargetTest, OffScreenIndicatorShowsOnlyOutside) {
    UIFollowTargetEnhanced* f = Follow(Vector3(0, 0, 0), true);
    Frame();
    // The target projects to the middle of the area, so with HideIfInsideBounds set one frame is
    // enough to mark the follower hidden. Its content object is switched off later, once the fade
    // has run.
    EXPECT_TRUE(f->IsHidden());
    Run(0.3f);
    EXPECT_FALSE(f->Content->ActiveSelf()) << "deactivated a frame after the fade";
    f->Target->GetTransform().SetPosition(Vector3(-60, 0, 0));
    Frame();
    EXPECT_FALSE(f->IsHidden());
    // Showing works the other way round: the content must be active again at once, or the fade in
    // would not be seen.
    EXPECT_TRUE(f->Content->ActiveSelf());
}

TEST_F(UIFollowTargetTest, DistantTargetsAreProjectedFiftyUnitsFromTheBoss) {
    struct Row {
        bool anchor;
        Vector3 target;
        Vector3 projectedAs;
    };
    const Row rows[] = {
        {true, Vector3(80, 0, 0), Vector3(50, 0, 0)},
        {true, Vector3(30, 0, 0), Vector3(30, 0, 0)},
        {false, Vector3(80, 0, 0), Vector3(80, 0, 0)},
    };
    for (const Row& row : rows) {
        if (row.anchor) {
            // The anchor callback writes the boss position into its argument and returns true when
            // there is one. With the boss at the origin, a target 80 units away is projected as if
            // it stood at 50, one at 30 keeps its place, and without a callback 80 stays 80.
            UIFollowTargetHandler::PlayerBossAnchor = [](Vector3& p) {
                p = Vector3();
                return true;
            };
        } else {
            UIFollowTargetHandler::PlayerBossAnchor = nullptr;
        }
        UIFollowTargetEnhanced* f = Follow(row.target);
        handler->LimitToBoundingBox = false;
        Frame();
        EXPECT_NEAR(f->TargetLocalPosition.x, Projected(row.projectedAs).x, 0.05f) << row.target.x;
        // Index -1 means the caller does not know the position in the list. Removing at once
        // leaves no live follower to collide with that of the next row.
        handler->RemoveFollower(f, -1, true);
    }
}

TEST_F(UIFollowTargetTest, MaxDistanceOnlyWithAVisibilityDistance) {
    UIFollowTargetEnhanced* f = Follow(Vector3(5, 0, 0));
    f->MaxDistance = 100.0f;
    Frame();
    EXPECT_FALSE(f->IsHidden()) << "no visibility distance: MaxDistance is not tested";
    // The follower, its target and MaxDistance are the same as before; setting the handler's
    // VisibilityDistance is what makes the distance count from the next frame on.
    handler->VisibilityDistance = 50.0f;
    Frame();
    EXPECT_TRUE(f->IsHidden());
}

TEST_F(UIFollowTargetTest, HiddenMarksForcedHideAndReuse) {
    // The last argument starts the follower hidden without a fade, so the content is already
    // inactive with no frame run in between.
    UIFollowTargetEnhanced* quiet = handler->CreateFollower(Target(Vector3()), Vector3(), nullptr, true);
    EXPECT_TRUE(quiet->IsHidden());
    EXPECT_FALSE(quiet->Content->ActiveSelf()) << "started hidden at once";
    quiet->ShowFollower();
    EXPECT_FALSE(quiet->IsHidden());

    handler->HideAllFollowers(true);
    quiet->ShowFollower();
    EXPECT_TRUE(quiet->IsHidden()) << "forced hidden until ShowAllFollowers";
    handler->ShowAllFollowers();
    EXPECT_FALSE(quiet->IsHidden());

    // The follower goes back to the pool while forced hidden, to see which of its two marks
    // survives into the next use.
    handler->HideAllFollowers(true);
    handler->RemoveFollower(quiet, -1, true);
    UIFollowTargetEnhanced* again = handler->CreateFollower(Target(Vector3()), Vector3(), nullptr, false);
    EXPECT_EQ(again, quiet) << "the pooled object is reused";
    EXPECT_FALSE(again->IsForcedHidden()) << "the forced-hidden mark of its last use is gone";
    EXPECT_TRUE(again->IsHidden()) << "its hidden mark stays";
    // The target at the origin lies inside the area, so with this flag set the next frames would
    // hide the follower again and the alpha would not reach 1.
    again->HideIfInsideBounds = false;
    again->ShowFollower();
    EXPECT_FALSE(again->IsHidden());
    Run(0.25f);
    EXPECT_NEAR(again->InnerWidgets()[0]->Alpha(), 1.0f, 1e-4f) << "faded in from 0";
}

TEST_F(UIFollowTargetTest, RemoveKeepsTheListsAlignedAndDestroyLeavesThem) {
    UIFollowTargetEnhanced* a = Follow(Vector3(-2, 0, 0));
    UIFollowTargetEnhanced* b = Follow(Vector3(0, 0, 0));
    UIFollowTargetEnhanced* c = Follow(Vector3(2, 0, 0));
    EXPECT_EQ(b->InnerWidgets()[0]->Depth, 100 + 0) << "the second object's depth band";
    // Followers and contents are kept in two parallel lists. Removing index 1 must take the entry
    // out of both, so that c moves from index 2 to index 1 in each.
    handler->RemoveFollower(b, 1, false);
    ASSERT_EQ(handler->LiveFollowers().size(), 2u);
    EXPECT_EQ(handler->LiveFollowers()[1].Get(), c);
    EXPECT_EQ(handler->LiveContents()[1].Get(), c->Content.Get());
    Run(0.3f);
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf()) << "free after the fade and 0.2 s";
    handler->RemoveFollower(b, -1, true);  // not live: nothing

    // Destroying takes the follower out of the live list in the same call, which leaves only c;
    // the frames after it must run without touching a.
    handler->DestroyFollower(a);
    EXPECT_EQ(handler->GetFollowerIndex(a), -1);
    ASSERT_EQ(handler->LiveFollowers().size(), 1u);
    Frames(2);
    // Both the target and the follower object disappear without the handler being told, so its
    // list still holds an entry for c when the next frames run.
    Platform::Object::Destroy(c->Target.Get());
    Platform::Object::Destroy(c->GetGameObject());  // destroyed from outside: skipped
    Frames(2);
}

TEST_F(UIFollowTargetTest, SetupRefusesATemplateWithoutFollowerAndInstanceNeverDangles) {
    Platform::LogSink::Clear();
    // The object has no follower component, so the call is refused as a whole: the null cameras
    // passed with it must not replace the working ones, or the follower created below could not be
    // placed.
    handler->Setup(nullptr, nullptr, Platform::GameObject::Create("plain"));
    EXPECT_TRUE(Platform::LogSink::Contains("Cannot create follower. This prefab does not have a UIFollowTargetEnhanced component."));
    EXPECT_NE(Follow(Vector3()), nullptr) << "cameras and template unchanged";
    EXPECT_EQ(UIFollowTargetHandler::Instance(), handler);
    Platform::Object::Destroy(handler->GetGameObject());
    // Destruction takes effect with the frame, after which the static Instance must give null and
    // not the address of the old handler.
    Frame();
    EXPECT_EQ(UIFollowTargetHandler::Instance(), nullptr);
}

}  // namespace
