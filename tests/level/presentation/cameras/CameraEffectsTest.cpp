#include <gtest/gtest.h>

#include <cmath>

#include "core/util/CVRandom.h"
#include "level/presentation/cameras/CameraEffectsHandler.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "platform/camera/CameraEffects.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderSettings.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay;
using Cameras::CameraEffectsHandler;
using Cameras::CameraFollow;
using Platform::Vector3;

namespace {

// A level camera rig that records the shake it is given (it never follows: no target), and the
// effects handler.
class CameraEffectsTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        Wrappers::CVRandom::GlobalRandom().SetSeed(3);
        rig = Platform::GameObject::Create("CameraRig")->AddComponent<CameraFollow>();
        effects = Platform::GameObject::Create("CameraEffects")->AddComponent<CameraEffectsHandler>();
        Platform::RenderSettings::ambientLight = Platform::Color(1, 1, 1, 1);
        Platform::CameraEffects::Clear();
    }
    void TearDown() override {
        Platform::Time::timeScale = 1.0f;
        Platform::CameraEffects::Clear();
        PresentationFixture::TearDown();
    }
    static float Grey() { return Platform::RenderSettings::ambientLight.r; }
    static void RealFrames(float seconds, float dt = 1.0f / 60.0f) {
        const double until = Platform::Time::UnscaledTimeAsDouble() + seconds - 1e-6;
        while (Platform::Time::UnscaledTimeAsDouble() < until) Frame(dt);
    }

    CameraFollow* rig = nullptr;
    CameraEffectsHandler* effects = nullptr;
};

TEST_F(CameraEffectsTest, ShakeKicksAfterEachCooldown) {
    effects->ShakeCamera(5.0f, 8, 0.05f, 0.2f);  // the delay is not used
    int kicks = 0;
    double first = -1.0;
    double last = 0.0;
    const double start = Platform::Time::UnscaledTimeAsDouble();
    for (int i = 0; i < 100; ++i) {
        rig->SetShakeOffset(Vector3());
        Frame(0.01f);
        const Vector3 kick = rig->ShakeOffset();
        if (kick == Vector3()) continue;
        ++kicks;
        EXPECT_FLOAT_EQ(std::fabs(kick.x), 5.0f);
        EXPECT_FLOAT_EQ(std::fabs(kick.y), 5.0f);
        EXPECT_FLOAT_EQ(std::fabs(kick.z), 5.0f);
        if (first < 0.0) first = Platform::Time::UnscaledTimeAsDouble() - start;
        last = Platform::Time::UnscaledTimeAsDouble() - start;
    }
    EXPECT_EQ(kicks, 8);
    EXPECT_NEAR(first, 0.05, 0.011) << "the first kick after one cooldown, not after the delay";
    // Each real-time wait ends on the first frame at or past it: up to a frame late per kick.
    EXPECT_GE(last, 0.4 - 1e-6);
    EXPECT_LE(last, 0.49);

    effects->ShakeCamera(1.0f, 3, 0.05f, 0.0f);
    Frame(0.03f);
    effects->ShakeCamera(1.0f, 3, 0.05f, 0.0f);  // restarts the count and the first wait
    int again = 0;
    for (int i = 0; i < 40; ++i) {
        rig->SetShakeOffset(Vector3());
        Frame(0.01f);
        if (!(rig->ShakeOffset() == Vector3())) ++again;
    }
    EXPECT_EQ(again, 3);
}

TEST_F(CameraEffectsTest, SlowMotionRecovers) {
    effects->SlowTime(0.1f, 0.6f);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 0.1f) << "at once";
    double seconds = 0.0;
    while (effects->SlowMotionRunning() && seconds < 5.0) {
        Frame();
        seconds += 1.0 / 60.0;
    }
    EXPECT_NEAR(seconds, 1.4, 0.1);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f) << "never above 1 at the end";
    EXPECT_FALSE(effects->SlowMotionRunning());
}

// A paused game or no recovery time: the slow motion is over at once and the scale stays as it was;
// the end of the scene during a slow motion restores the normal pace.
TEST_F(CameraEffectsTest, SlowMotionEdges) {
    struct Row {
        float scale;
        float recover;
    };
    const Row rows[] = {{0.0f, 0.6f}, {1.0f, 0.0f}, {1.0f, -1.0f}};
    for (const Row& row : rows) {
        Platform::Time::timeScale = row.scale;
        effects->SlowTime(0.1f, row.recover);
        Frames(3);
        EXPECT_FLOAT_EQ(Platform::Time::timeScale, row.scale) << row.scale << " / " << row.recover;
        EXPECT_FALSE(effects->SlowMotionRunning());
    }
    effects->SlowTime(0.1f, 0.6f);
    Frames(3);
    ASSERT_LT(Platform::Time::timeScale, 0.5f);
    Platform::Object::Destroy(effects->GetGameObject());
    Frame();
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f);
    EXPECT_EQ(Platform::CameraEffects::Receiver(), nullptr);
}

TEST_F(CameraEffectsTest, DarkeningHoldsAndEndsWhite) {
    struct Row {
        float after;
        float grey;
    };
    // DarkenScreen(0.5, 0.25, 2, 0.5) from white, in real time while the game is slowed.
    const Row rows[] = {{0.125f, 0.75f}, {0.25f, 0.5f}, {1.0f, 0.5f}, {2.25f, 0.5f}, {2.5f, 0.75f}, {2.75f, 1.0f}};
    Platform::Time::timeScale = 0.2f;
    effects->DarkenScreen(0.5f, 0.25f, 2.0f, 0.5f);
    double elapsed = 0.0;
    for (const Row& row : rows) {
        RealFrames(static_cast<float>(row.after - elapsed), 0.0625f / 4.0f);
        elapsed = row.after;
        EXPECT_NEAR(Grey(), row.grey, 0.03f) << "after " << row.after;
    }
    EXPECT_EQ(Platform::RenderSettings::ambientLight.a, 1.0f);

    effects->DarkenScreen(0.5f, 0.0f, 0.1f, 0.0f);  // zero times: each phase at once
    Frame();
    EXPECT_NEAR(Grey(), 0.5f, 1e-6f);
    RealFrames(0.2f);
    EXPECT_NEAR(Grey(), 1.0f, 1e-6f);
}

TEST_F(CameraEffectsTest, ApproachReplacedAndPacksAndSkills) {
    effects->ApproximateCamera(0.0f, 0.5f);
    Frame();
    EXPECT_EQ(rig->ForcedZoom(), 0.0f);
    RealFrames(0.3f);
    effects->ApproximateCamera(0.2f, 0.5f);
    Frame();
    RealFrames(0.3f);
    EXPECT_EQ(rig->ForcedZoom(), 0.2f) << "the first approach's end does not cut the second";
    RealFrames(0.3f);
    EXPECT_EQ(rig->ForcedZoom(), -1.0f);

    effects->PlayEffects(nullptr);
    Cameras::CameraEffectsPack none;
    effects->PlayEffects(&none);
    Frames(2);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f);
    EXPECT_EQ(Grey(), 1.0f);

    // A skill's request through the engine layer's camera effects reaches the handler.
    Platform::CameraEffects::SlowTime(0.5f, 1.0f);
    Frame();
    EXPECT_LT(Platform::Time::timeScale, 1.0f);
    EXPECT_EQ(Platform::CameraEffects::Calls().size(), 1u);
}

}  // namespace
