/*
 * Steps curve animations through frame time and reads the outcome from the transform and the
 * materials. A pass turns elapsed time over Duration into a rate, samples each curve there and
 * applies the value to a position, a colour or a texture offset. The tests set the fields first,
 * then bake, and activate last, because time counts from enabling. Looping, automatic disabling
 * and fading decide what follows a pass, and the last two tests drive the uv parts directly,
 * without a curve animation.
 */
#include <gtest/gtest.h>

#include <memory>

#include "level/presentation/effects/CvCurveAnimation.h"
#include "level/presentation/effects/CvLineUvAnimation.h"
#include "level/presentation/effects/CvUvAnimation.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::Gfx;
using Platform::AnimationCurve;
using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;
using CurveType = CvCurveInfo::CurveType;

namespace {

class CurveAnimationTest : public TestSupport::PresentationFixture {
protected:
    // A baked, inactive curve animation below a parent.
    CvCurveAnimation* Make(std::vector<CvCurveInfo> curves, float duration = 0.6f) {
        GameObject* parent = GameObject::Create("parent");
        auto* anim = Child<CvCurveAnimation>(parent, "anim");
        anim->CurveList = std::move(curves);
        anim->Duration = duration;
        return anim;
    }
    // The curve rises linearly from 0 to 1, so local y is simply the rate times scale: half-way
    // through with scale 3 gives 1.5.
    static CvCurveInfo PositionY(float scale) {
        CvCurveInfo c;
        c.AnimationType = CurveType::Position;
        c.AnimationCurve = AnimationCurve::Linear(0, 0, 1, 1);
        c.ValueScale = scale;
        c.Y = true;
        c.Local = true;
        return c;
    }
    // Both colours are the same opaque red and the curve is constant, so any change in alpha must
    // come from the fade.
    static CvCurveInfo MaterialColor() {
        CvCurveInfo c;
        c.AnimationType = CurveType::MaterialColor;
        c.AnimationCurve = AnimationCurve::Constant(0, 1, 1);
        c.FromColor = Platform::Color(1, 0, 0, 1);
        c.ToColor = Platform::Color(1, 0, 0, 1);
        return c;
    }
    // The material lists _TintColor, the property the fade test reads back. The returned pointer
    // is the renderer's own material rather than the shared one assigned above.
    static Platform::Material* GiveMaterial(CvCurveAnimation* anim) {
        auto* r = anim->GetGameObject()->AddComponent<Platform::MeshRenderer>();
        r->SetSharedMaterial(std::make_shared<Platform::Material>("m", std::vector<std::string>{"_TintColor"}, "tex"));
        return r->GetMaterial();
    }
    static float Y(CvCurveAnimation* a) { return a->GetTransform()->LocalPosition().y; }
};

TEST_F(CurveAnimationTest, PassRatesAtSpeedsAndTheHeldLastFrame) {
    // With a duration of 0.6 s, 0.3 s at speed 1 and 0.15 s at speed 2 both give rate 0.5 and so y
    // 1.5. With IgnoreSimulationSpeed set, speed 2 behaves like speed 1. Speed 0 also plays at the
    // normal pace instead of standing still.
    struct Case {
        float speed;
        bool ignoreSpeed;
        float at;   // seconds after enabling
        float y;    // local y then
    } cases[] = {{1, false, 0.3f, 1.5f}, {2, false, 0.15f, 1.5f}, {1, false, 0.9f, 2.75f},
                 {2, true, 0.3f, 1.5f},  {0, false, 0.3f, 1.5f}};
    for (const Case& c : cases) {
        CvCurveAnimation* anim = Make({PositionY(3.0f)});
        // Without this the object would switch itself off after its pass, and the 0.9 s case could
        // not look at the held frame.
        anim->AutoDisable = false;
        anim->SimulationSpeed = c.speed;
        anim->IgnoreSimulationSpeed = c.ignoreSpeed;
        anim->Bake();
        anim->GetGameObject()->SetActive(true);
        Run(c.at, 0.05f);
        // The held frame is the last one below rate 1 (0.55 of 0.6 s): never the full 3.
        EXPECT_NEAR(Y(anim), c.y, 1e-3f) << "speed " << c.speed << " at " << c.at;
        EXPECT_TRUE(anim->GetGameObject()->ActiveSelf());
        // Switched off so that this animation does not keep running during the following cases.
        anim->GetGameObject()->SetActive(false);
    }
}

TEST_F(CurveAnimationTest, LoopsApplyRateOneHoldTheIntervalAndStartAgain) {
    CvCurveAnimation* anim = Make({PositionY(2.0f)}, 0.4f);
    anim->Repeat = true;
    // One round lasts 0.4 + 0.2 = 0.6 s. At 0.7 s the next pass is 0.1 s old, which is rate 0.25,
    // and scale 2 turns that into 0.5.
    anim->LoopInterval = 0.2f;
    anim->Bake();
    anim->GetGameObject()->SetActive(true);
    Run(0.4f, 0.1f);
    EXPECT_NEAR(Y(anim), 2.0f, 1e-4f);  // the pass ended: rate 1 this frame
    Run(0.1f, 0.1f);
    EXPECT_NEAR(Y(anim), 2.0f, 1e-4f);  // the interval holds the final frame
    Run(0.2f, 0.1f);
    EXPECT_NEAR(Y(anim), 0.5f, 1e-3f);  // 0.1 s into the next pass
}

TEST_F(CurveAnimationTest, AutoDisableEndsAfterOnePassAndZeroDurationEndsAtOnce) {
    CvCurveAnimation* anim = Make({PositionY(1.0f)}, 0.2f);
    int ends = 0;
    struct Counter {
        int* n;
        void operator()() const { ++*n; }
    } counter{&ends};
    anim->onBeingDisabled.Register(Corvane::Gameplay::Callbacks::Action<>(&counter));
    anim->Bake();
    anim->GetGameObject()->SetActive(true);
    Run(0.3f, 0.05f);
    EXPECT_FALSE(anim->GetGameObject()->ActiveSelf());
    // Frames go on for 0.1 s after the pass, yet the end is reported just once.
    EXPECT_EQ(ends, 1);

    // With no duration, elapsed time over Duration gives no usable rate. The animation has to end
    // within a few frames instead of holding or repeating.
    CvCurveAnimation* zero = Make({PositionY(1.0f)}, 0.0f);
    zero->Bake();
    zero->GetGameObject()->SetActive(true);
    Frames(3);
    EXPECT_FALSE(zero->GetGameObject()->ActiveSelf());
}

TEST_F(CurveAnimationTest, MaterialsFadeInOnceAFrameAndFadeOutBeforeDeactivating) {
    // Two colour curves would expose a fade that advances per curve: after 0.1 s of a 0.2 s fade
    // it would stand at 1.0, not 0.5. The 10 s duration keeps the pass from ending during the
    // test.
    CvCurveAnimation* anim = Make({MaterialColor(), MaterialColor()}, 10.0f);
    anim->FadeInOut = true;
    anim->FadeDuration = 0.2f;
    Platform::Material* mine = GiveMaterial(anim);
    anim->Bake();
    anim->GetGameObject()->SetActive(true);
    Run(0.1f, 0.05f);
    // Two colour curves, yet the fade advanced once per frame: half-way.
    EXPECT_NEAR(anim->FadeStrength(), 0.5f, 1e-4f);
    EXPECT_NEAR(anim->GetGameObject()->GetComponent<Platform::MeshRenderer>()->GetMaterial()->GetColor("_TintColor").a,
                0.5f, 1e-4f);
    Run(0.2f, 0.05f);
    // 0.3 s have passed in a 0.2 s fade, so the strength stops at 1 and does not climb to 1.5.
    EXPECT_NEAR(anim->FadeStrength(), 1.0f, 1e-4f);
    anim->FadeOut();
    Run(0.1f, 0.05f);
    // One 0.05 s step is worth 0.25 of strength, so the tolerance allows the fade to be a single
    // frame early or late.
    EXPECT_NEAR(anim->FadeStrength(), 0.5f, 0.26f);
    EXPECT_TRUE(anim->GetGameObject()->ActiveSelf());
    Run(0.4f, 0.05f);
    // The object is switched off only once the fade has run out, well before the 10 s pass would
    // have ended it.
    EXPECT_FALSE(anim->GetGameObject()->ActiveSelf());
    (void)mine;
}

TEST_F(CurveAnimationTest, FadeOutOfAnInactiveAnimationDoesNothing) {
    CvCurveAnimation* anim = Make({PositionY(1.0f)});
    anim->Bake();
    int ends = 0;
    struct Counter {
        int* n;
        void operator()() const { ++*n; }
    } counter{&ends};
    anim->onBeingDisabled.Register(Corvane::Gameplay::Callbacks::Action<>(&counter));
    anim->FadeOut();
    Run(0.5f);
    // The object was never activated, so there is no fade to run and no end to report.
    EXPECT_EQ(ends, 0);
}

TEST_F(CurveAnimationTest, TextureCurvesScaleTheirValueAndPositionCurvesDoNot) {
    CvCurveInfo uv;
    uv.AnimationType = CurveType::TextureUv;
    // The curve is constant, so the offset is 0.25 * 2 = 0.5 at whatever moment it is read.
    // Scaling it twice would give 1.0.
    uv.AnimationCurve = AnimationCurve::Constant(0, 1, 0.25f);
    uv.ValueScale = 2.0f;
    uv.X = true;
    CvCurveAnimation* anim = Make({uv, PositionY(3.0f)}, 1.0f);
    auto* r = anim->GetGameObject()->AddComponent<Platform::MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Platform::Material>("m", std::vector<std::string>{}, "tex"));
    anim->Bake();
    // The test adds no uv part itself, so it has to be present by the time Bake returns.
    ASSERT_NE(anim->GetGameObject()->GetComponent<CvUvAnimation>(), nullptr);
    anim->GetGameObject()->SetActive(true);
    Run(0.5f, 0.05f);
    EXPECT_NEAR(r->GetMaterial()->GetTextureOffset("_MainTex").x, 0.5f, 1e-5f);
    EXPECT_NEAR(Y(anim), 1.5f, 1e-3f);
}

TEST_F(CurveAnimationTest, UvOffsetsAreSetFromTheBaseNotAccumulated) {
    GameObject* go = GameObject::Create("uv");
    // Kept inactive until tiling and offset are set, so that the part starts with them in place.
    go->SetActive(false);
    auto* r = go->AddComponent<Platform::MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Platform::Material>("m", std::vector<std::string>{}, "tex"));
    auto* uv = go->AddComponent<CvUvAnimation>();
    uv->TilingX = 2.0f;
    uv->OffsetX = 0.1f;
    go->SetActive(true);
    // The second case repeats the first: adding up would give x 1.1 instead of 0.1 + 0.5 = 0.6.
    // The third drops x to 0 and must land back on the base of 0.1.
    struct Case {
        float x, y;
        Vector2 offset;
    } cases[] = {{0.5f, 0.0f, {0.6f, 0.0f}}, {0.5f, 0.0f, {0.6f, 0.0f}}, {0.0f, 0.25f, {0.1f, 0.25f}}};
    for (const Case& c : cases) {
        uv->UpdateEffectSpeed(c.x, c.y);
        EXPECT_NEAR(r->GetMaterial()->GetTextureOffset("_MainTex").x, c.offset.x, 1e-6f);
        EXPECT_NEAR(r->GetMaterial()->GetTextureOffset("_MainTex").y, c.offset.y, 1e-6f);
    }
    uv->ResetUvs();
    EXPECT_EQ(r->GetMaterial()->GetTextureOffset("_MainTex"), Vector2(0.1f, 0.0f));
    EXPECT_EQ(r->GetMaterial()->GetTextureScale("_MainTex"), Vector2(2.0f, 1.0f));
}

TEST_F(CurveAnimationTest, LineUvSetsItselfUpOnFirstRequestAndADisabledPartIgnoresRequests) {
    GameObject* go = GameObject::Create("line");
    // On an inactive object the part has not been through its creation callback, so the request
    // itself must find the line's material.
    go->SetActive(false);
    auto* line = go->AddComponent<Platform::LineRenderer>();
    line->SetSharedMaterial(std::make_shared<Platform::Material>("m", std::vector<std::string>{}, "tex"));
    auto* uv = go->AddComponent<CvLineUvAnimation>();
    uv->UpdateEffectSpeed(0.3f, 0.0f);  // before its creation callback
    EXPECT_NEAR(line->GetMaterial()->GetTextureOffset("_MainTex").x, 0.3f, 1e-6f);

    GameObject* bare = GameObject::Create("bare");
    auto* lonely = bare->AddComponent<CvUvAnimation>();
    // With no renderer beside it the part has no material to move and switches itself off. The two
    // calls that follow must then pass without effect.
    EXPECT_FALSE(lonely->Enabled());
    lonely->UpdateEffectSpeed(1.0f, 1.0f);
    lonely->ResetUvs();
    EXPECT_TRUE(lonely->Materials().empty());
}

}  // namespace
