// The small developer components: the screenshot sequence, the placement randomiser with its undo,
// the collider outline of the gizmo pass and the logger that removes itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/util/CVRandom.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/GizmoPass.h"
#include "platform/log/LogSink.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "support/EngineFixture.h"
#include "tools/components/EasyCollider.h"
#include "tools/components/GFXScreenCap.h"
#include "tools/components/RandomizeTransform.h"
#include "tools/components/SelfDestroyingDebugLogger.h"

namespace {

using Corvane::Tools::EasyCollider;
using Corvane::Tools::GFXScreenCap;
using Corvane::Tools::RandomizeTransform;
using Platform::Vector3;

// Exercises each component by stepping frames or running the gizmo pass, then looks at its files,
// transform, recorded shapes or log lines. Captures go to a temporary folder named after the
// running test, which is removed before and after it. The gizmo pass and the global random
// generator are shared between tests, so SetUp resets the one and seeds the other. The collider
// tests below build on the same fixture.
class SmallComponentsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::GizmoPass::Reset();
        // The test's name in the path keeps the images of one test from being counted by another.
        folder = std::filesystem::temp_directory_path() /
                 ("tf-captures-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an interrupted earlier run may have left; an old 4.png, for one, would fail
        // the check on numbering.
        std::filesystem::remove_all(folder);
        // A fixed seed makes the random placements repeat, so that a check such as "the second
        // differs from the first" gives the same result on each run.
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(3);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        Platform::GizmoPass::Reset();
        EngineFixture::TearDown();
    }
    // Only prepares a recorder; the test calls StartCapturing itself. Its output goes to "shots"
    // below the test's folder unless the test changes the subfolder.
    GFXScreenCap* Recorder(float seconds, float fps = 30.0f) {
        auto* cap = Platform::GameObject::Create("Capture")->AddComponent<GFXScreenCap>();
        cap->basePath = folder.string();
        cap->subfolderName = "shots";
        cap->timeToCapture = seconds;
        cap->fps = fps;
        return cap;
    }
    // A PNG file begins with one non-text byte followed by the letters PNG, hence the comparison
    // from the second byte. A missing file or one shorter than eight bytes leaves the stream
    // failed and gives false.
    static bool IsPng(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        char head[8] = {};
        in.read(head, 8);
        return in && std::string(head + 1, 3) == "PNG";
    }
    std::filesystem::path folder;
};

// The digits after the point are frames at 30 a second, not a decimal fraction: 0.15 is 15 frames,
// 15 / 30 = 0.5 s, and 2.15 is 2 + 0.5 = 2.5 s.
TEST_F(SmallComponentsTest, AnimationTimeReadsItsFramesInHundredths) {
    const std::pair<float, float> cases[] = {{1.0f, 1.0f}, {0.15f, 0.5f}, {2.15f, 2.5f}, {0.0f, 0.0f}};
    for (const auto& [value, seconds] : cases) EXPECT_NEAR(GFXScreenCap::AnimationTimeToSeconds(value), seconds, 1e-4f) << value;
    // A huge value is read at once, not counted down second by second.
    EXPECT_NEAR(GFXScreenCap::AnimationTimeToSeconds(1.0e9f), 1.0e9f, 1.0f);
}

// The count is seconds times frames per second: 2.5 x 30 = 75. A tenth of a second has no exact
// float value and must still give 3, and a rate of zero gives no images.
TEST_F(SmallComponentsTest, ARecordingWritesTheImagesOfItsTime) {
    const struct {
        float Seconds;
        float Fps;
        int Images;
    } cases[] = {{0.0f, 30.0f, 0}, {0.5f, 30.0f, 15}, {2.5f, 30.0f, 75}, {0.1f, 30.0f, 3}, {1.0f, 0.0f, 0}};
    for (const auto& c : cases) EXPECT_EQ(GFXScreenCap::ImageCount(c.Seconds, c.Fps), c.Images) << c.Seconds << " s";
}

// A recording of no length still starts and creates its folder; it is the first step that ends it,
// with the folder left empty.
TEST_F(SmallComponentsTest, NoTimeWritesNoImageAndFinishesOnItsFirstStep) {
    auto* cap = Recorder(0.0f);
    ASSERT_TRUE(cap->StartCapturing());
    Step();
    EXPECT_FALSE(cap->Capturing());
    EXPECT_TRUE(Platform::LogSink::Contains("****Finished Cap****"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "shots"));
}

TEST_F(SmallComponentsTest, ATenthOfASecondWritesThreeNumberedPngs) {
    auto* cap = Recorder(0.1f);
    ASSERT_TRUE(cap->StartCapturing());
    // Twenty frames at the recorder's own rate, far more than the three it needs, so that an image
    // written too many would appear as 4.png.
    Step(20, 1.0f / 30.0f);
    EXPECT_FALSE(cap->Capturing());
    // Numbering starts at 1, so after the last image the index equals the number of images.
    EXPECT_EQ(cap->screenshotIndex, 3);
    for (const char* name : {"1.png", "2.png", "3.png"}) EXPECT_TRUE(IsPng(folder / "shots" / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "shots" / "4.png"));
    EXPECT_TRUE(Platform::LogSink::Contains("****Finished Cap****"));
}

TEST_F(SmallComponentsTest, ARecordingWithoutFramesOrOutsideItsFolderIsRefused) {
    auto* noFrames = Recorder(1.0f, 0.0f);
    EXPECT_FALSE(noFrames->StartCapturing());
    // Three ways out of the base folder: climbing at the start, an absolute path, and a climb
    // hidden in the middle, where "a/../../b" ends up one level above the base.
    for (const char* subfolder : {"../escape", "/tmp/elsewhere", "a/../../b"}) {
        auto* cap = Recorder(1.0f);
        cap->subfolderName = subfolder;
        EXPECT_FALSE(cap->StartCapturing()) << subfolder;
    }
    // A refusal has to come before any folder is created, not only before the first image.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape"));
    // The counterpart to the refusals: a subfolder of several levels inside the base is accepted,
    // and starting creates the whole path. No time is needed, as only the folder is checked.
    auto* nested = Recorder(0.0f);
    nested->subfolderName = "a/b";
    EXPECT_TRUE(nested->StartCapturing());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a" / "b"));
}

TEST_F(SmallComponentsTest, TwoRevertsUndoTwoRandomisationsAndNothingIsUndoneBeforeThem) {
    auto* object = Platform::GameObject::Create("Rock");
    object->GetTransform().SetPosition(Vector3(2.0f, 0.0f, 5.0f));
    auto* randomiser = object->AddComponent<RandomizeTransform>();
    // With nothing randomised yet, both calls must leave the placement alone instead of restoring
    // an empty one.
    randomiser->Revert();
    randomiser->Reset();
    EXPECT_EQ(object->GetTransform().Position(), Vector3(2.0f, 0.0f, 5.0f));
    randomiser->Randomize();
    const Vector3 first = object->GetTransform().Position();
    randomiser->Randomize();
    EXPECT_NE(object->GetTransform().Position(), first);
    // The undo goes back one step at a time: from the second placement to the first, then from the
    // first to (2, 0, 5), where the object began.
    randomiser->Revert();
    EXPECT_EQ(object->GetTransform().Position(), first);
    randomiser->Revert();
    EXPECT_EQ(object->GetTransform().Position(), Vector3(2.0f, 0.0f, 5.0f));
    // The undo must bring back the scale along with the position.
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3::one);
}

TEST_F(SmallComponentsTest, ARandomisationVariesTheStartingPlacementWithinItsSpread) {
    auto* object = Platform::GameObject::Create("Rock");
    auto* randomiser = object->AddComponent<RandomizeTransform>();
    // Repeated on one object to show that the spread is measured from the starting placement. If
    // each offset were added to the last placement, twenty rounds could drift beyond the limits.
    for (int i = 0; i < 20; ++i) {
        randomiser->Randomize();
        const Vector3 at = object->GetTransform().Position();
        EXPECT_LE(std::abs(at.x), 1.0f);
        EXPECT_LE(std::abs(at.y), 3.0f);
        EXPECT_LE(std::abs(at.z), 1.0f);
        const float scale = object->GetTransform().LocalScale().x;
        // The small margin allows for float rounding at the ends of the range from 0.9 to 1.1.
        EXPECT_GE(scale, 0.9f - 1e-5f);
        EXPECT_LE(scale, 1.1f + 1e-5f);
    }
}

// Adds a wall with a box collider and its outline to the component fixture, whose reset of the
// gizmo pass these tests rely on.
class EasyColliderTest : public SmallComponentsTest {
protected:
    EasyCollider* Outline(int layer) {
        auto* object = Platform::GameObject::Create("Wall");
        object->SetLayer(layer);
        auto* box = object->AddComponent<Platform::BoxCollider>();
        // Three different side lengths, so that an edge's length tells which axis it runs along.
        box->size = Vector3(2.0f, 4.0f, 6.0f);
        auto* outline = object->AddComponent<EasyCollider>();
        outline->col = Platform::ObjectRef<Platform::BoxCollider>(box);
        return outline;
    }
    // Uses the layer's index if the name is already known and otherwise gives the name to the
    // `free` index, so the test does not depend on how the layers were set up.
    static int Layer(const char* name, int free) {
        const int layer = Platform::LayerMask::NameToLayer(name);
        if (layer >= 0) return layer;
        Platform::LayerMask::SetLayerName(free, name);
        return Platform::LayerMask::NameToLayer(name);
    }
};

TEST_F(EasyColliderTest, TwelveEdgesAndARaisedSphereInTheLayersColour) {
    const int walking = Layer("WalkingObstacle", 28);
    const int projectile = Layer("ProjectileObstacle", 29);
    const struct {
        int Layer;
        Platform::Color Colour;
    } cases[] = {
        {walking, {Platform::Color::yellow.r, Platform::Color::yellow.g, Platform::Color::yellow.b, 0.3f}},
        {projectile, {Platform::Color::cyan.r, Platform::Color::cyan.g, Platform::Color::cyan.b, 0.3f}},
        {0, Platform::Color::red},
    };
    for (const auto& c : cases) {
        auto* outline = Outline(c.Layer);
        Platform::GizmoPass::Run();
        const auto& drawn = Platform::GizmoPass::Recorded();
        // Twelve box edges and one sphere. Each pass records afresh, and the wall is destroyed at
        // the end of a case, so the count stays 13.
        ASSERT_EQ(drawn.size(), 13u);
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_EQ(drawn[i].What, Platform::GizmoPass::Shape::Line);
            EXPECT_FLOAT_EQ(drawn[i].Colour.a, c.Colour.a);
            EXPECT_FLOAT_EQ(drawn[i].Colour.r, c.Colour.r);
            // Edges come in groups of four by axis: 0 to 3 have the x size of 2, 4 to 7 the y size
            // of 4, and 8 to 11 the z size of 6. Changing the drawing order breaks this check.
            EXPECT_FLOAT_EQ((drawn[i].To - drawn[i].From).magnitude(), i < 4 ? 2.0f : i < 8 ? 4.0f : 6.0f) << i;
        }
        EXPECT_EQ(drawn[12].What, Platform::GizmoPass::Shape::Sphere);
        // The sphere is opaque even where the lines are faint.
        EXPECT_FLOAT_EQ(drawn[12].Colour.a, 1.0f);
        EXPECT_FLOAT_EQ(drawn[12].From.y, 10.0f);
        EXPECT_FLOAT_EQ(drawn[12].Radius, 1.0f);
        Platform::Object::DestroyImmediate(outline->GetGameObject());
    }
}

TEST_F(EasyColliderTest, TurningWithoutMovingKeepsTheOldOutline) {
    auto* outline = Outline(0);
    Platform::GizmoPass::Run();
    // Copied, not referenced, because the next pass replaces the recorded shapes.
    const auto before = Platform::GizmoPass::Recorded()[0];
    // Only a change of position makes the outline compute its edges again. Turning and scaling
    // alone keep the old ones, and the move to x = 1 below refreshes them.
    outline->GetTransform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    outline->GetTransform()->SetLocalScale(Vector3(3.0f, 3.0f, 3.0f));
    Platform::GizmoPass::Run();
    EXPECT_EQ(Platform::GizmoPass::Recorded()[0].From, before.From);
    outline->GetTransform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    Platform::GizmoPass::Run();
    EXPECT_NE(Platform::GizmoPass::Recorded()[0].From, before.From);
}

TEST_F(EasyColliderTest, NoColliderOrAGoneOutlineDrawsNothing) {
    auto* outline = Outline(0);
    // An empty reference, as on a component whose collider was never assigned.
    outline->col = Platform::ObjectRef<Platform::BoxCollider>();
    Platform::GizmoPass::Run();
    EXPECT_TRUE(Platform::GizmoPass::Recorded().empty());
    // The first wall is still there without its collider, so the empty second pass covers both
    // conditions together.
    auto* other = Outline(0);
    Platform::Object::DestroyImmediate(other->GetGameObject());
    Platform::GizmoPass::Run();
    EXPECT_TRUE(Platform::GizmoPass::Recorded().empty());
}

TEST_F(SmallComponentsTest, TheSelfDestroyingLoggerLeavesInItsFirstFrameAndStillLogs) {
    auto* object = Platform::GameObject::Create("Logger");
    // The reference reads null once the object is destroyed, whereas the raw pointer would dangle
    // after the Step.
    const Platform::ObjectRef<Platform::GameObject> held(object);
    object->AddComponent<Corvane::Tools::SelfDestroyingDebugLogger>();
    Step();
    EXPECT_EQ(held.Get(), nullptr);
    // Logging is static, so it has to work with the only instance already gone.
    Corvane::Tools::SelfDestroyingDebugLogger::Log("logged without one");
    EXPECT_TRUE(Platform::LogSink::Contains("logged without one"));
}

}  // namespace
