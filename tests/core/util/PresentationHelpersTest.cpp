/*
 * Tests the helpers behind what the player sees: colour arithmetic and colour tags, layer changes
 * over an object tree, a collider query by area, movement tweens, and the check for absent or
 * empty containers. The objects are built with Make, and time passes only through Step, so tweens
 * and coroutines advance by known amounts. Tweens and physics keep state outside the fixture,
 * which TearDown releases before the engine itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "core/util/CVColorUtil.h"
#include "core/util/LayerUtil.h"
#include "core/util/PhysicsUtil.h"
#include "core/util/TweenUtils.h"
#include "core/util/Utility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"

using Corvane::Util::CVColorUtil;
using Corvane::Util::PhysicsUtil;
using Corvane::Util::Utility;
using Corvane::Util::Layers::LayerUtil;
using Corvane::Util::Tween::TweenUtils;
using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

namespace {

class PresentationHelpersTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        Platform::Tweening::Tweens::Release();
        Platform::Physics::Release();
        EngineFixture::TearDown();
    }
    static GameObject* Make(const char* name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent != nullptr) go->GetTransform().SetParent(&parent->GetTransform(), false);
        return go;
    }
};

TEST_F(PresentationHelpersTest, ColourHelpers) {
    // Red, green and blue come in as 0 to 255 while alpha is already 0 to 1: 128 / 255 is 0.50196,
    // but an alpha of 1 stays 1.
    const Color n = CVColorUtil::Normalize(255, 128, 0, 1);
    EXPECT_FLOAT_EQ(n.r, 1.0f);
    EXPECT_NEAR(n.g, 0.50196f, 1e-5f);
    EXPECT_FLOAT_EQ(n.a, 1.0f);
    EXPECT_EQ(CVColorUtil::ColorString("Hello", Color(1, 0.5f, 0, 1)), "[FF8000FF]Hello[-]");  // 127.5 -> 128
    // Out-of-range channels are limited before they are written as hex: 2 becomes FF, -1 becomes
    // 00, and 0.2 * 255 = 51 becomes 33. A NaN channel below counts as 00.
    EXPECT_EQ(CVColorUtil::ColorString("x", Color(2, -1, 0.2f, 0)), "[FF003300]x[-]");         // clamped
    EXPECT_EQ(CVColorUtil::ColorString("n", Color(std::nanf(""), 1, 1, 1)), "[00FFFFFF]n[-]");
    EXPECT_FLOAT_EQ(CVColorUtil::AlphaZero(Color::red).a, 0.0f);
    EXPECT_FLOAT_EQ(CVColorUtil::AlphaOne(Color(1, 1, 1, 0.2f)).a, 1.0f);
    EXPECT_FLOAT_EQ(CVColorUtil::Alpha(Color::red, 0.3f).a, 0.3f);

    Color c(0.4f, 0.2f, 0.2f, 0.5f);  // value 0.4, saturation 0.5
    // Saturation amounts are on a scale of 255, so 255 means full saturation. The value 0.4 stays,
    // and the weaker channels drop to 0.4 * (1 - 1) = 0.
    CVColorUtil::ChangeSaturation(c, 255.0f);
    EXPECT_EQ(c, Color(0.4f, 0, 0, 1));  // half-transparent in, opaque out
    c = Color(0.4f, 0.2f, 0.2f, 0.5f);
    CVColorUtil::ChangeSaturation(c, 1000.0f);  // clamped to full saturation
    EXPECT_EQ(c, Color(0.4f, 0, 0, 1));
    c = Color(0.4f, 0.2f, 0.2f, 1);
    CVColorUtil::AddSaturation(c, 255.0f);  // saturation 1.5, unclamped
    // Saturation 0.5 + 1 = 1.5 gives 0.4 * (1 - 1.5) = -0.2, so callers can receive a negative
    // channel.
    EXPECT_NEAR(c.g, -0.2f, 1e-5f);
    c = Color(0.4f, 0.2f, 0.2f, 0.5f);
    // The brightness is capped at 1, and the saturation of 0.5 is kept, which puts green and blue
    // at half of red.
    CVColorUtil::SetBrightness(c, 2.0f);
    EXPECT_EQ(c, Color(1, 0.5f, 0.5f, 1));
    c = Color(0.4f, 0.2f, 0.2f, 0.5f);
    CVColorUtil::ChangeBrightness(c, 0.5f);
    // The amount is taken away: 0.4 - 0.5 = -0.1, which shows in red because it is the strongest
    // channel.
    EXPECT_NEAR(c.r, -0.1f, 1e-5f);  // below 0, unclamped
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}

TEST_F(PresentationHelpersTest, SetLayerRecursively) {
    GameObject* root = Make("root");
    GameObject* child = Make("child", root);
    GameObject* grandchild = Make("grandchild", child);
    LayerUtil::SetLayerRecursively(root, 9);
    EXPECT_EQ(root->Layer(), 9);
    EXPECT_EQ(grandchild->Layer(), 9);
    LayerUtil::SetLayerRecursively(nullptr, 9);  // nothing happens
}

// An empty component, needed because a coroutine has to be started on one.
struct Host : Platform::Component {};

TEST_F(PresentationHelpersTest, SetLayerRecursivelyAsyncSpreadsOverFramesAndSkipsDestroyedParts) {
    GameObject* root = Make("root");
    GameObject* a = Make("a", root);
    GameObject* a1 = Make("a1", a);
    GameObject* b = Make("b", root);
    GameObject* c = Make("c", root);
    auto* host = Make("host")->AddComponent<Host>();
    Step();
    // Starting the coroutine runs its first part at once, so the root has its layer already while
    // its children still wait for later frames.
    host->StartCoroutine(LayerUtil::SetLayerRecursivelyAsync(&root->GetTransform(), 4));
    EXPECT_EQ(root->Layer(), 4);
    EXPECT_EQ(a->Layer(), 0);
    // Removed while the walk is under way; its later sibling must still be reached.
    Platform::Object::Destroy(b);
    int frames = 0;
    // The limit of 20 frames turns a walk that never arrives into a failed expectation and not an
    // endless loop.
    while (c->Layer() != 4 && frames < 20) {
        Step();
        ++frames;
    }
    EXPECT_EQ(a1->Layer(), 4);
    EXPECT_EQ(c->Layer(), 4);
    EXPECT_GE(frames, 3);  // one frame's wait per object level

    Platform::Task none = LayerUtil::SetLayerRecursivelyAsync(nullptr, 4);
    EXPECT_FALSE(none.MoveNext());
    GameObject* doomed = Make("doomed");
    // Creating the task runs none of it, so the object can disappear in between; the first step
    // has to notice that and finish.
    Platform::Task late = LayerUtil::SetLayerRecursivelyAsync(&doomed->GetTransform(), 4);
    Platform::Object::DestroyImmediate(doomed);  // gone before the task's first step
    EXPECT_FALSE(late.MoveNext());
}

TEST_F(PresentationHelpersTest, PhysicsAreaQuery) {
    GameObject* near = Make("near");
    near->SetLayer(8);
    near->AddComponent<Platform::SphereCollider>()->radius = 1.0f;
    GameObject* far = Make("far");
    far->GetTransform().SetPosition({20, 0, 0});
    far->AddComponent<Platform::SphereCollider>();
    // The sphere around the origin and the queried one, both of radius 1 and 1 apart, overlap. The
    // last argument is a bit mask of layers, not a layer number.
    const auto found = PhysicsUtil::GetSceneObjectsInArea({1, 0, 0}, 1.0f, 1 << 8);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->GetGameObject(), near);
    EXPECT_TRUE(PhysicsUtil::GetSceneObjectsInArea({1, 0, 0}, 1.0f, 1 << 3).empty());
}

TEST_F(PresentationHelpersTest, JumpAndGroundMoves) {
    GameObject* go = Make("jumper");
    Transform* t = &go->GetTransform();
    t->SetPosition({0, 0, 0});
    int tops = 0;
    // The callback fires at the top, halfway through: these 8 units take 1 second, so it comes at
    // 0.5 seconds and once only.
    const float duration = TweenUtils::JumpTo(t, {0, 0, 8}, 3.0f, [&] { ++tops; });
    EXPECT_FLOAT_EQ(duration, 1.0f);
    Step(1, 0.25f);
    EXPECT_EQ(tops, 0);
    Step(1, 0.25f);
    EXPECT_EQ(tops, 1);
    EXPECT_FLOAT_EQ(t->Position().y, 3.0f);
    Step(2, 0.25f);
    // The jump ends at the height of its top, not at the target's y of 0. Coming down is a
    // separate ChangeHeight.
    EXPECT_EQ(t->Position(), Vector3(0, 3, 8));
    EXPECT_EQ(tops, 1);

    TweenUtils::TranslateTo(t, {5, 100, -2}, 0.5f);  // the height is not touched
    Step(2, 0.25f);
    EXPECT_EQ(t->Position(), Vector3(5, 3, -2));
    int landed = 0;
    TweenUtils::ChangeHeight(t, 0.0f, 0.25f, [&] { ++landed; });
    // A second height tween on the same transform, without a callback, must not keep the first one
    // from reporting its landing.
    TweenUtils::ChangeHeight(t, 0.0f, 0.25f, nullptr);
    Step(1, 0.25f);
    EXPECT_EQ(landed, 1);
    EXPECT_FLOAT_EQ(t->Position().y, 0.0f);
}

TEST_F(PresentationHelpersTest, NullOrEmpty) {
    const std::vector<int>* absent = nullptr;
    const std::vector<int> empty;
    const std::list<int> one{1};
    EXPECT_TRUE(Utility::NullOrEmpty(absent));
    EXPECT_TRUE(Utility::NullOrEmpty(&empty));
    EXPECT_FALSE(Utility::NullOrEmpty(&one));
    EXPECT_TRUE(Utility::NullOrEmpty(std::shared_ptr<std::vector<int>>()));
    EXPECT_TRUE(Utility::NullOrEmpty(std::optional<std::vector<int>>()));
    // The 1 is the vector's size here, so this holds a single zero element and is not empty.
    EXPECT_FALSE(Utility::NullOrEmpty(std::make_shared<std::vector<int>>(1)));
}

}  // namespace
