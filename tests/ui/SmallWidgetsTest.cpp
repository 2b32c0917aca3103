/*
 * Checks a collection of small UI components, each built by hand on bare objects and then driven
 * through its public calls or by stepping frames. Components that read their fields on being
 * enabled are put on inactive objects, filled in and activated afterwards; others take their
 * fields on their first frame. Tests that pass their own step length use eighths of a second, so
 * that the sums of time are exact. The HUD tests share a fixture whose two blocks already stand
 * outside the screen when a test begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UITemplateTypes.h"
#include "ui/widgets/FilterIndex.h"
#include "ui/widgets/GenericHudTweener.h"
#include "ui/widgets/HudBlock.h"
#include "ui/widgets/LabelIconComponent.h"
#include "ui/widgets/NewsIndicator.h"
#include "ui/widgets/TimeConditionLabel.h"
#include "ui/widgets/ToggleComponent.h"
#include "ui/widgets/UISimplePosAnimator.h"
#include "ui/widgets/UISimpleRotationAnimator.h"
#include "ui/widgets/CvRenderQueueAdjuster.h"
#include "ui/widgets/UIScrollViewReset.h"
#include "ui/widgets/UISimpleFollowTarget.h"
#include "ui/widgets/UISimpleScaleAnimation.h"
#include "platform/camera/Camera.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/ScrollView.h"

namespace {

using Corvane::UI::ToggleState;
using Platform::GameObject;
using Platform::Vector3;

class SmallWidgetsTest : public UiTest::UiFixture {
protected:
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform());
        return go;
    }
};

// The label sits beside its icon, both centred together; the widget takes the label's size.
TEST(HudBlockTest, ABlockSlidesNineteenHundredDownUnlessItSaysOtherwise) {
    // Nothing is set on the block, so this is the value that a template gets when it leaves the
    // displacement out.
    const Corvane::UI::HudBlock block;
    EXPECT_EQ(block.BlockDisplacement, Vector3(0.0f, -1900.0f, 0.0f));
}

TEST_F(SmallWidgetsTest, ALabelBesideItsIconIsCentredWithIt) {
    struct Case {
        int labelWidth;
        int iconWidth;
        bool iconShown;
        float x;
    };
    // With a shown icon, x is (icon + 10 + label) / 2 - label, where 10 is the gap. The gap still
    // counts when the icon is hidden, and also when both widths are 0, which gives 10 / 2 = 5. The
    // halving is done in whole numbers.
    const Case cases[] = {
        {100, 40, true, -25.0f},   // (40 + 10 + 100) / 2 - 100
        {100, 40, false, -45.0f},  // (10 + 100) / 2 - 100
        {33, 40, true, 8.0f},      // 83 / 2 rounds toward zero: 41 - 33
        {0, 0, true, 5.0f},
    };
    for (const Case& c : cases) {
        GameObject* root = GameObject::Create("Price");
        auto* widget = root->AddComponent<Platform::UI::Widget>();
        widget->AutoResizeBoxCollider = true;
        auto* collider = root->AddComponent<Platform::BoxCollider>();
        auto* layout = root->AddComponent<Corvane::UI::LabelIconComponent>();
        // The x and y are added to the label's size to make the collider, so a label 100 wide and
        // 30 high gives 106 by 34. The z of 9 must not show up, since the expected depth is 0.
        layout->BoxColliderExtends = Vector3(6.0f, 4.0f, 9.0f);
        auto* label = Child(root, "Label")->AddComponent<Platform::UI::Label>();
        label->SetWidth(c.labelWidth);
        label->SetHeight(30);
        // The x of 70 is there to be overwritten, while y = 3 and z = 1 have to survive: the
        // layout moves the label sideways only.
        label->GetGameObject()->GetTransform().SetLocalPosition(Vector3(70.0f, 3.0f, 1.0f));
        auto* icon = Child(root, "Icon")->AddComponent<Platform::UI::Sprite>();
        icon->SetWidth(c.iconWidth);
        icon->GetGameObject()->SetActive(c.iconShown);
        layout->LabelWidget = label;
        layout->IconWidget = icon;
        Step();  // the first frame lays it out
        const Vector3 at = label->GetGameObject()->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, c.x) << c.labelWidth << " beside " << c.iconWidth;
        EXPECT_FLOAT_EQ(at.y, 3.0f);
        EXPECT_FLOAT_EQ(at.z, 1.0f);
        EXPECT_EQ(widget->Width(), c.labelWidth);
        EXPECT_EQ(widget->Height(), 30);
        EXPECT_EQ(collider->size, Vector3(static_cast<float>(c.labelWidth) + 6.0f, 34.0f, 0.0f));
        // The root goes at once, so the next case's frame does not lay out the old widgets again.
        Platform::Object::DestroyImmediate(root);
    }
}

TEST_F(SmallWidgetsTest, AToggleFlipsReportsAndGreysItsWidgetsUnlessLocked) {
    GameObject* root = GameObject::Create("Toggle");
    auto* button = root->AddComponent<Corvane::UI::UIButtonEnhanced>();
    button->DisabledColor = Platform::Color(0.1f, 0.2f, 0.3f, 1.0f);
    auto* a = Child(root, "A")->AddComponent<Platform::UI::Sprite>();
    a->SetColor(Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    auto* b = Child(root, "B")->AddComponent<Platform::UI::Sprite>();
    b->SetColor(Platform::Color(0.0f, 1.0f, 0.0f, 0.5f));
    GameObject* holder = GameObject::Create("Holder");
    // The toggle's object is inactive until the button and widgets are assigned, so its enabling
    // already finds the colours it has to bring back later.
    holder->SetActive(false);
    auto* toggle = holder->AddComponent<Corvane::UI::ToggleComponent>();
    toggle->ButtonEnhanced = button;
    toggle->ChildWidgets = {a, b};
    holder->SetActive(true);
    auto* second = GameObject::Create("Second")->AddComponent<Corvane::UI::ToggleComponent>();
    // The ids count up from one toggle to the next, so listeners can tell toggles apart by the id
    // they are given.
    EXPECT_EQ(second->UniqueID, toggle->UniqueID + 1);

    struct Heard {
        std::vector<std::pair<int, ToggleState>> calls;
        void operator()(int id, ToggleState state) { calls.emplace_back(id, state); }
    } heard;
    // The listener is registered by address, so it has to stay alive for as long as the toggle may
    // report.
    toggle->OnToggleCallback.Register(&heard);

    toggle->OnToggle();
    EXPECT_EQ(toggle->State, ToggleState::DISABLED);
    EXPECT_EQ(a->GetColor(), button->DisabledColor);
    EXPECT_EQ(b->GetColor(), button->DisabledColor);
    toggle->OnToggle();
    EXPECT_EQ(toggle->State, ToggleState::ACTIVATED);
    EXPECT_EQ(a->GetColor(), Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Each widget gets back its own colour, including the alpha of 0.5. A single remembered
    // colour, or one read after the greying, would fail here.
    EXPECT_EQ(b->GetColor(), Platform::Color(0.0f, 1.0f, 0.0f, 0.5f));
    ASSERT_EQ(heard.calls.size(), 2u);
    EXPECT_EQ(heard.calls[0], std::make_pair(toggle->UniqueID, ToggleState::DISABLED));
    EXPECT_EQ(heard.calls[1], std::make_pair(toggle->UniqueID, ToggleState::ACTIVATED));

    toggle->SetState(ToggleState::LOCKED);
    EXPECT_EQ(a->GetColor(), button->DisabledColor);
    // A locked toggle ignores the flip: the state stays as it is and nothing is reported.
    toggle->OnToggle();
    EXPECT_EQ(toggle->State, ToggleState::LOCKED);
    toggle->SetState(ToggleState::ACTIVATED);
    // This flag stops the user's flip without changing the state, so the toggle stays activated
    // and its widgets keep their look.
    toggle->LockedInteraction = true;
    toggle->OnToggle();
    EXPECT_EQ(toggle->State, ToggleState::ACTIVATED);
    // Still the two calls from the flips above. SetState changed the state twice since then
    // without reporting, so a caller that sets a state does not hear its own change.
    EXPECT_EQ(heard.calls.size(), 2u);
    // A value outside the three is refused.
    toggle->SetState(static_cast<ToggleState>(7));
    EXPECT_EQ(toggle->State, ToggleState::ACTIVATED);
}

TEST_F(SmallWidgetsTest, APageDotShowsOneImageAndReportsItsIndex) {
    GameObject* dot = GameObject::Create("Dot");
    auto* indicator = dot->AddComponent<Corvane::UI::NewsIndicator>();
    indicator->ActiveImage = Child(dot, "On");
    indicator->DisabledImage = Child(dot, "Off");
    indicator->Index = 3;
    // The dot is switched off first and then on, so both images are seen to change in both
    // directions whatever they were at the start.
    indicator->SetIndicator(false);
    EXPECT_FALSE(indicator->ActiveImage.Get()->ActiveSelf());
    EXPECT_TRUE(indicator->DisabledImage.Get()->ActiveSelf());
    indicator->SetIndicator(true);
    EXPECT_TRUE(indicator->ActiveImage.Get()->ActiveSelf());
    EXPECT_FALSE(indicator->DisabledImage.Get()->ActiveSelf());
    struct Heard {
        std::vector<int> indices;
        void operator()(int index) { indices.push_back(index); }
    } heard;
    indicator->OnClick.Register(&heard);
    indicator->IndicatorClick();
    // The listener gets the index given above and not a position worked out from the hierarchy.
    EXPECT_EQ(heard.indices, std::vector<int>{3});

    GameObject* timer = GameObject::Create("Timer");
    auto* label = timer->AddComponent<Platform::UI::Label>();
    // The component is added after the label on the same object and finds it there without being
    // told. It also makes itself the shared instance.
    timer->AddComponent<Corvane::UI::TimeConditionLabel>();
    EXPECT_EQ(Corvane::UI::TimeConditionLabel::Instance()->Label.Get(), label);
    EXPECT_EQ(GameObject::Create("Filter")->AddComponent<Corvane::UI::FilterIndex>()->Index, 0);
}

class HudTweenerTest : public SmallWidgetsTest {
protected:
    void SetUp() override {
        SmallWidgetsTest::SetUp();
        GameObject* root = GameObject::Create("Hud");
        top = &Child(root, "Top")->GetTransform();
        top->SetLocalPosition(Vector3(0.0f, 100.0f, 0.0f));
        side = &Child(root, "Side")->GetTransform();
        side->SetLocalPosition(Vector3(50.0f, 0.0f, 0.0f));
        tweener = root->AddComponent<Corvane::UI::GenericHudTweener>();
        // The displacement leads from the inside place to the outside one: the top block goes from
        // y = 100 to 300, the side block from x = 50 to -250. The three empty members are left for
        // the tweener to fill.
        tweener->HudBlocks.push_back({{top}, Vector3(0.0f, 200.0f, 0.0f), {}, {}, {}});
        tweener->HudBlocks.push_back({{side}, Vector3(-300.0f, 0.0f, 0.0f), {}, {}, {}});
        // The first frame records the inside places and moves the blocks out, so they must already
        // have their positions and be in the list before this step.
        Step();
    }
    Platform::Transform* top = nullptr;
    Platform::Transform* side = nullptr;
    Corvane::UI::GenericHudTweener* tweener = nullptr;
};

TEST_F(HudTweenerTest, TheHudStartsOutsideSlidesInAndTurnsBackFromWhereItIs) {
    EXPECT_TRUE(tweener->IsStarted());
    EXPECT_EQ(top->LocalPosition(), Vector3(0.0f, 300.0f, 0.0f));
    EXPECT_EQ(side->LocalPosition(), Vector3(-250.0f, 0.0f, 0.0f));

    tweener->TweenIn(0.5f, Platform::Tweening::Ease::Linear);
    EXPECT_TRUE(tweener->IsRunning);
    EXPECT_FLOAT_EQ(tweener->TweenTime, 0.5f);
    // Half of the 0.5 s has passed, so the top block is half way from 300 to 100.
    Step(2, 0.125f);  // half way
    EXPECT_NEAR(top->LocalPosition().y, 200.0f, 0.01f);
    tweener->TweenOut(0.5f, Platform::Tweening::Ease::Linear);
    Step(2, 0.125f);
    // The way out starts at the current 200 and ends at 300, so half of it is 250. Starting from
    // the inside place would give 200 and a visible jump.
    EXPECT_NEAR(top->LocalPosition().y, 250.0f, 0.01f) << "from where it was, not from inside";
    EXPECT_TRUE(tweener->IsRunning);
    // Together with the two steps before, this makes 0.625 s, which is past the 0.5 s of the
    // slide. The end places must then be met exactly, and the running flag falls.
    Step(3, 0.125f);
    EXPECT_FALSE(tweener->IsRunning);
    EXPECT_EQ(top->LocalPosition(), Vector3(0.0f, 300.0f, 0.0f));
    EXPECT_EQ(side->LocalPosition(), Vector3(-250.0f, 0.0f, 0.0f));

    tweener->TweenIn(0.25f, Platform::Tweening::Ease::InOutSine);
    // Here 0.375 s cover a slide of 0.25 s. The recorded inside places must have survived the turn
    // in mid-slide, or the blocks would stop somewhere else.
    Step(3, 0.125f);
    EXPECT_EQ(top->LocalPosition(), Vector3(0.0f, 100.0f, 0.0f));
    EXPECT_EQ(side->LocalPosition(), Vector3(50.0f, 0.0f, 0.0f));
    EXPECT_FALSE(tweener->IsRunning);
}

TEST_F(HudTweenerTest, ATweenerDestroyedMidSlideIsNotReachedByItsTweens) {
    tweener->TweenIn(0.5f, Platform::Tweening::Ease::Linear);
    Step(1, 0.125f);
    Platform::Object::DestroyImmediate(tweener);
    Step(6, 0.125f);
    // The slide had covered only a quarter of its way when the tweener went. The blocks still
    // arrive inside, because the tweens work on the transforms, which live on, and finish without
    // the tweener.
    EXPECT_EQ(top->LocalPosition(), Vector3(0.0f, 100.0f, 0.0f));
}

// As a screen's template places it: each block's transforms are the copy's own, a block without a
// displacement takes the one that puts it below the screen, and a block's unknown field is an error
// of the template.
TEST_F(SmallWidgetsTest, ATemplatesHudTweenerSlidesTheBlocksOfItsOwnCopy) {
    // The types have to be registered before parsing, because the template names its components by
    // strings. The registry is global, so the test releases it at the end.
    Corvane::UI::UITemplateTypes::Register();
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "Hud", "components": [{"type": "GenericHudTweener", "fields": {"HudBlocks": [
            {"BlockTransforms": [{"link": "Top"}, {"link": "Side"}], "BlockDisplacement": [0, 200, 0]},
            {"BlockTransforms": [{"link": "Bottom"}]}]}}]},
        {"name": "Top", "parent": "Hud", "position": [0, 100, 0]},
        {"name": "Side", "parent": "Hud", "position": [50, 0, 0]},
        {"name": "Bottom", "parent": "Hud"}]})");
    auto parsed = Platform::SceneTemplate::Parse(document, "Hud");
    ASSERT_TRUE(parsed) << parsed.Error;
    GameObject* first = parsed.Asset->Instantiate();
    // Two copies are made from one parsed template, so a link that pointed to the template or to
    // the first copy would be noticed in the second.
    GameObject* second = parsed.Asset->Instantiate();
    auto* tweener = second->GetComponent<Corvane::UI::GenericHudTweener>();
    ASSERT_NE(tweener, nullptr);
    ASSERT_EQ(tweener->HudBlocks.size(), 2u);
    ASSERT_EQ(tweener->HudBlocks[0].BlockTransforms.size(), 2u);
    for (const auto& block : tweener->HudBlocks) {
        // A link must be resolved within the copy's own hierarchy, so each transform has to lie
        // below the second root.
        for (const auto& t : block.BlockTransforms) EXPECT_TRUE(t.Get() != nullptr && t->IsChildOf(&second->GetTransform()));
    }
    EXPECT_EQ(tweener->HudBlocks[1].BlockDisplacement, Vector3(0.0f, -1900.0f, 0.0f));
    // The first frame moves the blocks of both copies outside: the top one to 100 + 200 = 300, and
    // the bottom one, which names no displacement, to -1900.
    Step();
    EXPECT_EQ(second->GetTransform().Find("Top")->LocalPosition(), Vector3(0.0f, 300.0f, 0.0f)) << "set up outside";
    EXPECT_EQ(second->GetTransform().Find("Bottom")->LocalPosition(), Vector3(0.0f, -1900.0f, 0.0f));
    tweener->TweenIn(0.25f, Platform::Tweening::Ease::Linear);
    Step(3, 0.125f);
    EXPECT_EQ(second->GetTransform().Find("Top")->LocalPosition(), Vector3(0.0f, 100.0f, 0.0f));
    EXPECT_EQ(first->GetTransform().Find("Top")->LocalPosition(), Vector3(0.0f, 300.0f, 0.0f)) << "the other copy stays out";

    auto bad = document;
    // The unknown key sits inside the second block, so the check has to reach into the list's
    // elements and not stop at the component's own fields.
    bad["objects"][0]["components"][0]["fields"]["HudBlocks"][1]["Offset"] = 1;
    EXPECT_FALSE(Platform::SceneTemplate::Parse(bad, "Hud"));
    Platform::ComponentTypeRegistry::Release();
}

TEST_F(SmallWidgetsTest, ThePositionAnimatorGoesBackAndForthOnePerLeg) {
    GameObject* go = GameObject::Create("Bobbing");
    go->SetActive(false);
    auto* animator = go->AddComponent<Corvane::UI::UISimplePosAnimator>();
    animator->iniPos = Vector3(0.0f, 0.0f, 0.0f);
    animator->endPos = Vector3(10.0f, 0.0f, 0.0f);
    go->SetActive(true);
    Step(2, 0.125f);
    // A leg takes 0.5 s, so after 0.25 s the object is half way from 0 to 10.
    EXPECT_NEAR(go->GetTransform().LocalPosition().x, 5.0f, 0.01f);
    Step(2, 0.125f);  // 0.5 s
    EXPECT_EQ(go->GetTransform().LocalPosition(), Vector3(10.0f, 0.0f, 0.0f));
    Step(4, 0.125f);  // 1 s
    EXPECT_EQ(go->GetTransform().LocalPosition(), Vector3(0.0f, 0.0f, 0.0f));
    Step(2, 0.125f);
    EXPECT_NEAR(go->GetTransform().LocalPosition().x, 5.0f, 0.01f);
    // Paused game: it stands still unless it ignores the time scale.
    Platform::Time::timeScale = 0.0f;
    // Frames go on while the scaled time stands still, so the object stays at 5.
    Step(2, 0.125f);
    EXPECT_NEAR(go->GetTransform().LocalPosition().x, 5.0f, 0.01f);
    animator->ignoreTimeScale = true;
    // With unscaled time the remaining 0.25 s of the leg run on from 5 to 10. The pause must not
    // have been counted, or the place would be a different one.
    Step(2, 0.125f);
    EXPECT_EQ(go->GetTransform().LocalPosition(), Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(SmallWidgetsTest, TheRotationAnimatorTurnsAFixedAmountPerFrame) {
    GameObject* go = GameObject::Create("Spinner");
    auto* animator = go->AddComponent<Corvane::UI::UISimpleRotationAnimator>();
    animator->RotationVector = Vector3(0.0f, 0.0f, 20.0f);
    Step(1, 0.01f);
    Step(1, 1.0f);
    Step(1, 0.5f);
    // The three frames last 0.01, 1 and 0.5 s. Turning 20 degrees per second over all 1.51 s would
    // give 30.2, which is outside the tolerance, while 30 fits ten degrees for each frame.
    EXPECT_NEAR(go->GetTransform().LocalRotation().eulerAngles().z, 30.0f, 0.01f);
}

TEST_F(SmallWidgetsTest, TheScaleAnimationPulsesToItsFactorAndBack) {
    GameObject* go = GameObject::Create("Pulse");
    go->SetActive(false);
    // The scale is set before the enabling because the pulse takes it as its base: 2 times the
    // factor of 1.5 gives the target of 3.
    go->GetTransform().SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    auto* pulse = go->AddComponent<Corvane::UI::UISimpleScaleAnimation>();
    pulse->scalingFactor = 1.5f;
    go->SetActive(true);
    EXPECT_EQ(pulse->TargetScale(), Vector3(3.0f, 3.0f, 3.0f));
    // Each half of the pulse lasts 0.5 s, so four steps reach the target and four more bring it
    // back to the base.
    Step(4, 0.125f);
    EXPECT_NEAR(go->GetTransform().LocalScale().x, 3.0f, 0.01f);
    Step(4, 0.125f);
    EXPECT_NEAR(go->GetTransform().LocalScale().x, 2.0f, 0.01f);
    go->SetActive(false);
    Step(2, 0.125f);
    EXPECT_NEAR(go->GetTransform().LocalScale().x, 2.0f, 0.01f) << "a disabled pulse stands still";
}

TEST_F(SmallWidgetsTest, AScrollViewIsBackAtItsStartEachTimeItIsShown) {
    GameObject* go = GameObject::Create("List");
    auto* view = go->AddComponent<Platform::UI::ScrollView>();
    go->AddComponent<Corvane::UI::UIScrollViewReset>();
    // The offset is set after the reset component was first enabled, so only the second enabling
    // below can clear it.
    view->ScrollY = 120.0f;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(view->ScrollY, 0.0f);
}

TEST_F(SmallWidgetsTest, RenderQueuesAreSetOnlyWhenAQueueIsGiven) {
    GameObject* go = GameObject::Create("Effect");
    go->SetActive(false);
    auto* renderer = go->AddComponent<Platform::MeshRenderer>();
    auto shared = std::make_shared<Platform::Material>("Glow");
    renderer->SetSharedMaterials({shared, std::make_shared<Platform::Material>("Rim")});
    auto* adjuster = go->AddComponent<Corvane::UI::CvRenderQueueAdjuster>();
    adjuster->Renderers = {renderer};
    go->SetActive(true);
    // No queue was set on the adjuster, so enabling it leaves the materials at their 2000.
    for (const auto& material : renderer->Materials()) EXPECT_EQ(material->RenderQueue(), 2000);
    adjuster->Setup(3100);
    for (const auto& material : renderer->Materials()) EXPECT_EQ(material->RenderQueue(), 3100);
    // Other renderers may use the shared material too, so the queue has to go to the renderer's
    // own copies, which Materials() returns.
    EXPECT_EQ(shared->RenderQueue(), 2000) << "only the renderer's own instances";

    GameObject* authored = GameObject::Create("Authored");
    authored->SetActive(false);
    auto* other = authored->AddComponent<Platform::MeshRenderer>();
    other->SetSharedMaterials({std::make_shared<Platform::Material>("Glow")});
    auto* preset = authored->AddComponent<Corvane::UI::CvRenderQueueAdjuster>();
    preset->NewRenderQueue = 3200;
    // This renderer is given through the second list, and the queue is preset, so enabling alone
    // has to apply it without a call to Setup.
    preset->ParticleRenderers = {other};
    authored->SetActive(true);
    EXPECT_EQ(other->Materials()[0]->RenderQueue(), 3200);
}

TEST_F(SmallWidgetsTest, AFollowerStaysOverItsTargetAndHidesItsChildrenOffScreen) {
    constexpr int WorldLayer = 0;
    constexpr int UiLayer = 5;
    auto* gameCamera = GameObject::Create("GameCamera")->AddComponent<Platform::Camera>();
    // The masks separate the two cameras by layer: the unit stays on layer 0 and the bubble is put
    // on layer 5, so each is drawn by a different camera.
    gameCamera->cullingMask = 1 << WorldLayer;
    gameCamera->orthographic = true;
    gameCamera->orthographicSize = 10.0f;
    GameObject* uiCameraObject = GameObject::Create("UICamera");
    uiCameraObject->SetLayer(UiLayer);
    auto* uiCamera = uiCameraObject->AddComponent<Platform::Camera>();
    uiCamera->cullingMask = 1 << UiLayer;
    uiCamera->orthographic = true;
    uiCamera->orthographicSize = 1.0f;
    uiCameraObject->GetTransform().SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    gameCamera->GetGameObject()->GetTransform().SetPosition(Vector3(0.0f, 0.0f, -10.0f));

    GameObject* unit = GameObject::Create("Unit");
    GameObject* bubble = GameObject::Create("Bubble");
    bubble->SetLayer(UiLayer);
    GameObject* text = Child(bubble, "Text");
    auto* follow = bubble->AddComponent<Corvane::UI::UISimpleFollowTarget>();
    follow->target = &unit->GetTransform();
    Step();
    unit->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    Step();
    // The check is on the child, since the follower shows and hides its children according to
    // whether the target can be seen.
    EXPECT_TRUE(text->ActiveSelf());
    const Vector3 centre = bubble->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(centre.z, 0.0f);
    // The position must equal its own rounding: the follower settles on whole units.
    EXPECT_FLOAT_EQ(centre.x, Platform::Mathf::Round(centre.x));

    // Behind the camera: hidden, and left where it was.
    unit->GetTransform().SetPosition(Vector3(0.0f, 0.0f, -20.0f));
    // The camera stands at z = -10 and the unit now at -20, behind it. A position projected from
    // there would be meaningless, so the bubble must not take it.
    Step();
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_EQ(bubble->GetTransform().LocalPosition(), centre);

    // Without a target it says so and stops.
    GameObject* lost = GameObject::Create("Lost");
    auto* orphan = lost->AddComponent<Corvane::UI::UISimpleFollowTarget>();
    Step();
    // Switching itself off means that the error is not repeated in each later frame.
    EXPECT_FALSE(orphan->Enabled());
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "Expected to have 'target' set to a valid transform"));

    // A copy of a level piece that holds both the follower and its target follows the copy's target.
    GameObject* piece = GameObject::Create("Piece");
    GameObject* shrine = Child(piece, "Shrine");
    GameObject* marker = Child(piece, "Marker");
    marker->AddComponent<Corvane::UI::UISimpleFollowTarget>()->target = &shrine->GetTransform();
    GameObject* copy = Platform::Object::Instantiate(piece);
    // The original marker points to the original shrine. Instantiating has to turn a reference
    // that stays inside the copied piece towards the matching object in the copy, or the new
    // marker would follow the old shrine.
    auto* copied = copy->GetTransform().Find("Marker")->GetGameObject()->GetComponent<Corvane::UI::UISimpleFollowTarget>();
    EXPECT_EQ(copied->target.Get(), copy->GetTransform().Find("Shrine"));
}

}  // namespace
