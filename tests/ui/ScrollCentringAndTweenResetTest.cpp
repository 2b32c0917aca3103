/*
 * Checks three helpers for lists and panels: centring a row by springing the scroll panel,
 * restarting widget tweens whenever an object is enabled, and swapping a sprite to an event's
 * atlas. The centring tests compare where the panel comes to rest, while the other two rely on
 * enabling: objects are built inactive, given their fields and then activated, so that the
 * component's reaction to being enabled sees finished data. The atlas tests put a recording keeper
 * into the global slot for their duration, and the component registers itself there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/registry/ScopedSlot.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTween.h"
#include "ui/widgets/AtlasSwitchComponent.h"
#include "ui/widgets/TweenResetHack.h"
#include "ui/widgets/UICenterScrollView.h"

namespace {

using Corvane::UI::AtlasSwitchComponent;
using Corvane::UI::UICenterScrollView;
using Platform::GameObject;
using Platform::Vector3;

class ScrollCentringAndTweenResetTest : public UiTest::UiFixture {
protected:
    // The parent is set before the local position, so the given position is relative to the
    // parent.
    static GameObject* Child(GameObject* parent, const char* name, Vector3 local = {}) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform());
        go->GetTransform().SetLocalPosition(local);
        return go;
    }

    // A scrolled list 400 wide and 200 high at the origin, with rows as children of its panel.
    Platform::UI::ScrollView* List(bool horizontal, bool vertical) {
        // The list stands at the origin with a clip 400 wide, so its centre is x = 0 and its left
        // edge x = -200. The expected values of the centring cases rest on these two numbers.
        GameObject* view = GameObject::Create("List");
        auto* panel = view->AddComponent<Platform::UI::Panel>();
        panel->ClipWidth = 400.0f;
        panel->ClipHeight = 200.0f;
        auto* scroll = view->AddComponent<Platform::UI::ScrollView>();
        scroll->CanMoveHorizontally = horizontal;
        scroll->CanMoveVertically = vertical;
        return scroll;
    }

    static Vector3 PositionOf(Platform::UI::ScrollView* view) { return view->GetGameObject()->GetTransform().LocalPosition(); }
};

// The panel springs so that the row comes to the reference point, along the directions the list
// scrolls only: centre (0, 0) or the left edge (-200, 0).
TEST_F(ScrollCentringAndTweenResetTest, CentringMovesThePanelAlongItsScrollDirectionsOnly) {
    struct Case {
        bool horizontal;
        bool vertical;
        bool left;
        Vector3 expected;
    };
    // The row lies at (150, -60), so bringing it to the centre moves the panel by the opposite,
    // (-150, 60). A direction the list does not scroll in stays 0. For the left edge the panel has
    // to go to -200 - 150 = -350.
    const Case cases[] = {
        {true, true, false, {-150.0f, 60.0f, 0.0f}},
        {false, true, false, {0.0f, 60.0f, 0.0f}},
        {true, false, false, {-150.0f, 0.0f, 0.0f}},
        {true, false, true, {-350.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Platform::UI::ScrollView* view = List(c.horizontal, c.vertical);
        GameObject* row = Child(view->GetGameObject(), "Row", {150.0f, -60.0f, 0.0f});
        if (c.left) {
            UICenterScrollView::CenterOnLeft(&row->GetTransform(), view);
        } else {
            UICenterScrollView::CenterOn(&row->GetTransform(), view);
        }
        // The helper keeps the view it last centred in a static handle, so each case must find its
        // own view there and not the previous one.
        EXPECT_EQ(UICenterScrollView::mScrollView.Get(), view);
        auto* spring = view->GetGameObject()->GetComponent<Platform::UI::SpringPanel>();
        ASSERT_NE(spring, nullptr);
        EXPECT_FLOAT_EQ(spring->Strength, 8.0f);
        // Four seconds are ample for a spring of strength 8 to settle. It must also switch itself
        // off, or it would go on holding the list in place.
        Step(240);
        const Vector3 at = PositionOf(view);
        EXPECT_NEAR(at.x, c.expected.x, 0.01f) << c.horizontal << c.vertical << c.left;
        EXPECT_NEAR(at.y, c.expected.y, 0.01f) << c.horizontal << c.vertical << c.left;
        EXPECT_FALSE(spring->Enabled()) << "the spring stops on its target";
        // Each case builds a new list, and the old one is removed with a full frame before the
        // next begins.
        GameObject::Destroy(view->GetGameObject());
        Step();
    }
}

// A list with no row to centre on (or no panel) does not move and does not fail.
TEST_F(ScrollCentringAndTweenResetTest, CentringWithoutARowOrPanelLeavesTheListWhereItIs) {
    Platform::UI::ScrollView* view = List(true, true);
    UICenterScrollView::CenterOn(nullptr, view);
    // The spring component is added only when there is something to centre on, so its absence
    // shows that the call returned early.
    EXPECT_EQ(view->GetGameObject()->GetComponent<Platform::UI::SpringPanel>(), nullptr);

    GameObject* bare = GameObject::Create("NoPanel");
    auto* unclipped = bare->AddComponent<Platform::UI::ScrollView>();
    // The row is valid here and off the centre, so the missing panel alone has to keep the list
    // still. The next call leaves out the view instead.
    GameObject* row = Child(bare, "Row", {50.0f, 50.0f, 0.0f});
    UICenterScrollView::CenterOn(&row->GetTransform(), unclipped);
    UICenterScrollView::CenterOnLeft(&row->GetTransform(), nullptr);
    Step(10);
    EXPECT_EQ(bare->GetComponent<Platform::UI::SpringPanel>(), nullptr);
    EXPECT_EQ(PositionOf(view), Vector3::zero);
}

// Each enabling plays every widget tween below the object from its start, inactive ones included.
TEST_F(ScrollCentringAndTweenResetTest, TheTweenResetRestartsEveryTweenBelowItOnEachEnabling) {
    GameObject* root = GameObject::Create("Panel");
    // The root stays inactive while it is put together, so that the SetActive(true) below is the
    // first enabling the reset sees and the tweens already exist by then.
    root->SetActive(false);
    auto* fade = Child(root, "Fade")->AddComponent<Platform::UI::WidgetTween>();
    auto* label = fade->GetGameObject()->AddComponent<Platform::UI::Sprite>();
    fade->Duration = 0.5f;
    GameObject* hidden = Child(root, "Hidden");
    // This child is inactive itself and stays so after the root is shown, so a search limited to
    // active objects would miss its tween.
    hidden->SetActive(false);
    auto* grow = hidden->AddComponent<Platform::UI::WidgetTween>();
    grow->What = Platform::UI::WidgetTween::Property::Scale;
    grow->From = 0.5f;
    grow->To = 1.0f;
    root->AddComponent<Corvane::UI::TweenResetHack>();

    root->SetActive(true);
    EXPECT_TRUE(fade->IsPlaying());
    EXPECT_TRUE(grow->IsPlaying());
    // No frame has passed since the enabling, so the start values must be applied at once: alpha 0
    // and scale 0.5. Otherwise the old look would show for one frame.
    EXPECT_FLOAT_EQ(label->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(hidden->GetTransform().LocalScale().x, 0.5f);
    // One second is past the fade's 0.5 s, so it has ended at full alpha. The next enabling
    // therefore has to rewind a finished tween and not just resume a running one.
    Step(60);
    EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
    EXPECT_FALSE(fade->IsPlaying());

    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FLOAT_EQ(fade->Factor(), 0.0f);
    EXPECT_FLOAT_EQ(label->Alpha(), 0.0f);
    EXPECT_TRUE(fade->IsPlaying());
}

// A given group is the only one restarted; a tween of the group destroyed meanwhile is skipped.
TEST_F(ScrollCentringAndTweenResetTest, TheTweenResetRestartsOnlyItsGroupAndSkipsDestroyedOnes) {
    GameObject* root = GameObject::Create("Panel");
    root->SetActive(false);
    auto* inGroup = Child(root, "A")->AddComponent<Platform::UI::WidgetTween>();
    auto* gone = Child(root, "B")->AddComponent<Platform::UI::WidgetTween>();
    auto* outside = Child(root, "C")->AddComponent<Platform::UI::WidgetTween>();
    auto* reset = root->AddComponent<Corvane::UI::TweenResetHack>();
    reset->TweenGroup.emplace_back(inGroup);
    reset->TweenGroup.emplace_back(gone);
    // The group still holds an entry for this tween when the root is enabled. The entry has to
    // read as empty by then and be passed over.
    GameObject::Destroy(gone->GetGameObject());
    Step();
    root->SetActive(true);
    EXPECT_TRUE(inGroup->IsPlaying());
    // The third tween lies below the same root but not in the group. A group that is not empty
    // replaces the search through the children.
    EXPECT_FALSE(outside->IsPlaying());
}

// Stands in for the keeper of event atlases. It answers a registration by calling back into the
// component at once, as a keeper does whose atlas is already known, so the component must be ready
// for SwitchTo while it is still registering.
class RecordingSwitches : public Corvane::UI::IEventAtlasSwitches {
public:
    std::vector<AtlasSwitchComponent*> Registered;
    void AddAtlasSwithComponent(AtlasSwitchComponent* component) override {
        Registered.push_back(component);
        component->SwitchTo("EventAtlas", Platform::Vector2Int(64, 32));
    }
    void RemoveAtlasSwithComponent(AtlasSwitchComponent* component) override {
        // Erasing by value removes every entry of the component and does nothing if there is none,
        // so the empty list at the end proves that each registration was matched by a removal.
        std::erase(Registered, component);
    }
    void LairOpened() override {}
};

// While enabled the component is registered and updated at once; the update follows the event's
// atlas only when it differs and holds the sprite, keeps the atlas with DefaultTransparent, and
// takes the atlas sprite's size with Snap.
TEST_F(ScrollCentringAndTweenResetTest, TheAtlasSwitchFollowsTheEventAtlasWhileRegistered) {
    RecordingSwitches switches;
    // The slot is declared after the keeper and so is released before it, which keeps the global
    // pointer from outliving the object it points to.
    Corvane::Util::ScopedSlot switchesSlot(Corvane::UI::IEventAtlasSwitches::Current, &switches);
    GameObject* go = GameObject::Create("Icon");
    go->SetActive(false);
    auto* sprite = go->AddComponent<Platform::UI::Sprite>();
    sprite->AtlasName = "Default";
    auto* atlas = go->AddComponent<AtlasSwitchComponent>();
    atlas->Sprite = sprite;
    atlas->Snap = true;
    go->SetActive(true);
    // Enabling registered the component, and the keeper's answer has already set the atlas and the
    // size of 64 by 32.
    EXPECT_EQ(switches.Registered, std::vector<AtlasSwitchComponent*>{atlas});
    EXPECT_EQ(sprite->AtlasName, "EventAtlas");
    EXPECT_EQ(sprite->Width(), 64);
    EXPECT_EQ(sprite->Height(), 32);

    struct Case {
        const char* eventAtlas;
        std::optional<Platform::Vector2Int> atlasSprite;
        bool defaultTransparent;
        const char* atlasAfter;
        int widthAfter;
    };
    // Snap is on, so a width of 10 shows that the switch was carried out and 100 that it was
    // refused. In the transparent case the size changes although the atlas stays.
    const Case cases[] = {
        {"", Platform::Vector2Int(10, 10), false, "Default", 100},        // no event atlas
        {"Other", std::nullopt, false, "Default", 100},                   // the atlas lacks the sprite
        {"Default", Platform::Vector2Int(10, 10), false, "Default", 100}, // already on it
        {"Other", Platform::Vector2Int(10, 10), true, "Default", 10},     // transparent keeps its atlas
        {"Other", Platform::Vector2Int(10, 10), false, "Other", 10},
    };
    for (const Case& c : cases) {
        // Every case starts again from the default atlas and a width of 100, because the case
        // before may have changed both.
        sprite->AtlasName = "Default";
        sprite->SetWidth(100);
        atlas->DefaultTransparent = c.defaultTransparent;
        atlas->SwitchTo(c.eventAtlas, c.atlasSprite);
        EXPECT_EQ(sprite->AtlasName, c.atlasAfter) << c.eventAtlas;
        EXPECT_EQ(sprite->Width(), c.widthAfter) << c.eventAtlas;
    }

    go->SetActive(false);
    EXPECT_TRUE(switches.Registered.empty());
    // The component is registered again before it is destroyed while enabled, so destruction alone
    // has to take it off the list.
    go->SetActive(true);
    GameObject::Destroy(go);
    Step();
    EXPECT_TRUE(switches.Registered.empty()) << "a destroyed component leaves the keeper";
}

}  // namespace
