// The fragment card beside an opened chest: the counts before and after it, the bar's fractions, the
// count-up to the needed fragments with its one completion, skipping, and removal.

#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"

#include <map>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"
#include "screens/map/chests/FragmentProgress.h"
#include "screens/map/chests/OpenChestItemFragmentProperties.h"
#include "support/EngineFixture.h"
#include "ui/CVUIAnimation.h"

namespace {

using Corvane::GUI::Panels::FragmentProgress;
using Corvane::GUI::Panels::OpenChestItemFragmentProperties;
using Platform::GameObject;

// Works out where a fragment card's count starts and ends, then plays that count on a real view
// over stepped frames. The plain tests call FragmentProgress alone: Of does the arithmetic, and
// Reveal feeds it from two maps by item id and raises the awarded one. In the fixture's tests
// SetupFragment takes the same two maps and puts up the starting count, Setup follows with the
// texts, and Step then drives the delay, the count-up and the pulse. SkipAnimations, RemoveItem or
// destruction can cut that short at any frame, so the later tests check what is left behind.
TEST(FragmentProgressTest, CountsAndFractionsOfOneCard) {
    struct Case {
        const char* name;
        int owned;
        // Empty in the row without a tally: nothing is then taken off, so 4 held stays 4 before
        // the card and 4 + 2 = 6 after it.
        std::optional<int> total;
        std::optional<int> awarded;
        int earned;
        int needed;
        int initial, target;
        // The starting fraction stops at 1 and the target one does not: 12 of 10 gives 1.0, while
        // 14 of 10 gives 1.4. With a need of 0 both are 1, so there is no division by zero.
        float initialFraction, targetFraction;
    };
    // The start is owned less total plus awarded, and the target adds earned. In the second row
    // that is 7 - 5 + 3 = 5, then 5 + 2 = 7. A held count of -1 starts from 0.
    const Case cases[] = {
        {"the reward's fragments taken off what is held", 7, 5, 0, 5, 10, 2, 7, 0.2f, 0.7f},
        {"a second card of the id starts where the first ended", 7, 5, 3, 2, 10, 5, 7, 0.5f, 0.7f},
        {"enough before the card: full bar, count past the need", 14, 2, 0, 2, 10, 12, 14, 1.0f, 1.4f},
        {"a player holding none", -1, 0, 0, 3, 10, 0, 3, 0.0f, 0.3f},
        {"no tally for the id", 4, std::nullopt, std::nullopt, 2, 8, 4, 6, 0.5f, 0.75f},
        {"an item that needs no fragment", 3, 3, 0, 3, 0, 0, 3, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FragmentProgress p = FragmentProgress::Of(c.owned, c.total, c.awarded, c.earned, c.needed);
        EXPECT_EQ(p.Initial, c.initial);
        EXPECT_EQ(p.Target, c.target);
        EXPECT_FLOAT_EQ(p.InitialFraction, c.initialFraction);
        EXPECT_FLOAT_EQ(p.TargetFraction, c.targetFraction);
    }
}

TEST(FragmentProgressTest, EachCardAddsItsQuantityToThePopupsTally) {
    // The popup awards 5 of item 40 in all, already contained in the 8 held. This map stays fixed
    // while the other one grows with each reveal.
    const std::map<int, int> totals{{40, 5}};
    std::map<int, int> awarded{{40, 0}};
    const FragmentProgress first = FragmentProgress::Reveal(40, 8, 3, 10, totals, awarded);
    // Must follow the first reveal, which left 3 in the tally: 8 - 5 + 3 = 6 is where this card
    // starts, exactly where the first one ended.
    const FragmentProgress second = FragmentProgress::Reveal(40, 8, 2, 10, totals, awarded);
    EXPECT_EQ(first.Initial, 3);
    EXPECT_EQ(first.Target, 6);
    EXPECT_EQ(second.Initial, 6);
    EXPECT_EQ(second.Target, 8);
    // After the last card the tally equals the total of 5, so the final target equals the 8 really
    // held.
    EXPECT_EQ(awarded.at(40), 5);
}

class ChestFragmentViewTest : public TestSupport::EngineFixture {
protected:
    // Builds the view by hand in place of a shipped template. Each part sits on an object of its
    // own that is not parented to the view, so a part can still be read once the view is
    // destroyed.
    OpenChestItemFragmentProperties* NewView() {
        GameObject* object = GameObject::Create("FragmentView");
        auto* animation = object->AddComponent<Corvane::UI::CVUIAnimation>();
        // Gives the view an opening and a closing animation; the test of a plain view leaves this
        // component out and expects it to go without a wait.
        animation->StartsOnOpenPanel = true;
        animation->StartsOnClosePanel = true;
        auto* view = object->AddComponent<OpenChestItemFragmentProperties>();
        view->DescriptionWidget = GameObject::Create("Description")->AddComponent<Platform::UI::Widget>();
        view->ItemQuantity = GameObject::Create("Quantity")->AddComponent<Platform::UI::Label>();
        view->RecipeProgressionWidget = GameObject::Create("Block")->AddComponent<Platform::UI::Widget>();
        view->ProgressionBar = GameObject::Create("Bar")->AddComponent<Platform::UI::Sprite>();
        // Starts in a colour other than the full one, so that a later green can only come from the
        // recipe being complete.
        view->ProgressionBar->SetColor(Platform::Color::white);
        view->ProgressionLabel = GameObject::Create("Label")->AddComponent<Platform::UI::Label>();
        view->ProgressionBarFullColor = Platform::Color::green;
        return view;
    }
    const std::string& Label(OpenChestItemFragmentProperties* v) const { return v->ProgressionLabel->Text(); }

    std::map<int, int> totals{{40, 5}};
    // SetupFragment is handed this tally to update, so a test that fills a second view for item 40
    // sets it back to 0 first.
    std::map<int, int> awarded{{40, 0}};
};

TEST_F(ChestFragmentViewTest, TheCountUpCompletesTheRecipeOnceWhenItReachesTheNeed) {
    OpenChestItemFragmentProperties* view = NewView();
    // Held 9 of which 5 are this reward's: 4 before, 9 after, 8 needed.
    view->SetupFragment(40, 9, 5, 8, totals, awarded);
    view->Setup("Helm", "", "Equipment");
    EXPECT_EQ(view->ItemQuantity->Text(), "x5");
    // No frame has run yet, so the label and the bar show the start: 4 of 8, a fill of 0.5.
    EXPECT_EQ(Label(view), "4/8");
    EXPECT_FLOAT_EQ(view->ProgressionBar->FillAmount, 0.5f);
    EXPECT_FALSE(view->IsRecipeCompleted());
    // Long enough for the delay and the whole count-up to end.
    Step(240);
    EXPECT_TRUE(view->IsRecipeCompleted());
    // The count runs on past the need to 9, while the bar stays at a fill of 1 and not 9 / 8.
    EXPECT_EQ(Label(view), "9/8");
    EXPECT_FLOAT_EQ(view->ProgressionBar->FillAmount, 1.0f);
    EXPECT_EQ(view->ProgressionBar->GetColor(), Platform::Color::green);
    EXPECT_FLOAT_EQ(view->RecipeProgressionWidget->Alpha(), 1.0f);
}

TEST_F(ChestFragmentViewTest, EnoughBeforeTheCardStartsFullWithoutACompletion) {
    OpenChestItemFragmentProperties* view = NewView();
    view->SetupFragment(40, 17, 2, 10, totals, awarded);  // 12 before
    // Holds straight after SetupFragment, with no Setup and no frame: 17 - 5 = 12 already covers
    // the need of 10, so there is no crossing to wait for.
    EXPECT_TRUE(view->IsRecipeCompleted());
    EXPECT_EQ(view->ProgressionBar->GetColor(), Platform::Color::green);
    EXPECT_FLOAT_EQ(view->ProgressionBar->FillAmount, 1.0f);
    EXPECT_EQ(Label(view), "12/10");
}

TEST_F(ChestFragmentViewTest, SkippingJumpsToTheFinalCountsAndASecondSkipDoesNothing) {
    OpenChestItemFragmentProperties* view = NewView();
    view->SetupFragment(40, 9, 5, 8, totals, awarded);
    view->Setup("Helm", "", "Equipment");
    Step(40);  // into the count-up
    view->SkipAnimations();
    EXPECT_TRUE(view->AnimationFinished());
    // Read without another step, so the skip itself must have written the final state, colour and
    // completion included.
    EXPECT_EQ(Label(view), "9/8");
    EXPECT_FLOAT_EQ(view->ProgressionBar->FillAmount, 1.0f);
    EXPECT_TRUE(view->IsRecipeCompleted());
    EXPECT_EQ(view->ProgressionBar->GetColor(), Platform::Color::green);
    view->SkipAnimations();
    // A tween that outlived the skip would write its own count over the label during these frames.
    Step(240);
    EXPECT_EQ(Label(view), "9/8");
}

TEST_F(ChestFragmentViewTest, RemovalSkipsFirstClosesOnceAndDestroysTheView) {
    OpenChestItemFragmentProperties* view = NewView();
    view->SetupFragment(40, 6, 5, 8, totals, awarded);
    view->Setup("Helm", "", "Equipment");
    // The reference reads null once the object is destroyed, whereas the raw view pointer must not
    // be used after the closing.
    const Platform::ObjectRef<GameObject> object(view->GetGameObject());
    view->RemoveItem();
    view->RemoveItem();
    // Checked before stepping, while the view still exists: 6 - 5 = 1 was the start, so 6 shows
    // that removal jumped to the end of the count.
    EXPECT_EQ(Label(view), "6/8");
    Step(30);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(ChestFragmentViewTest, AViewWithoutAClosingAnimationGoesAtOnce) {
    GameObject* object = GameObject::Create("PlainView");
    auto* view = object->AddComponent<Corvane::GUI::Panels::OpenChestItemProperties>();
    view->Setup("Gold", "100", "Currency");
    const Platform::ObjectRef<GameObject> ref(object);
    view->RemoveItem();
    Step(1);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(ChestFragmentViewTest, AViewDestroyedDuringItsTweensIsNotReached) {
    OpenChestItemFragmentProperties* view = NewView();
    view->SetupFragment(40, 9, 5, 8, totals, awarded);
    view->Setup("Helm", "", "Equipment");
    Step(40);
    const Platform::ObjectRef<GameObject> object(view->GetGameObject());
    // Without running tweens the destruction below would prove nothing, so the test stops here if
    // there are none.
    ASSERT_GT(Platform::Tweening::Tweens::ActiveCount(), 0u) << "its tweens run";
    Platform::Object::DestroyImmediate(view->GetGameObject());
    Step(240);
    EXPECT_EQ(object.Get(), nullptr);
    // The count is not asked per view; it can be 0 because this view is the only one the test
    // starts.
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 0u) << "the view's tweens ended with it";
}

// While the count runs, the progress block's scale follows the curve towards the target scale and,
// with a curve back to 0, ends where it began; a skip puts it back at once, and a view destroyed in
// the middle of the pulse is reached no more.
TEST_F(ChestFragmentViewTest, TheProgressBlockPulsesByItsCurveAndASkipOrDestructionStopsIt) {
    OpenChestItemFragmentProperties* view = NewView();
    // Rises to 1 halfway and falls back to 0. The scale is 1 plus the curve's value times the
    // distance to the target, so x peaks at 1 + 0.2 = 1.2 and y at 1.4.
    view->ProgressionBarScaleCurve = Platform::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    view->ProgressionBarTargetScale = {1.2f, 1.4f, 1.0f};
    view->SetupFragment(40, 9, 5, 8, totals, awarded);
    view->Setup("Helm", "", "Equipment");
    Platform::Transform* block = view->RecipeProgressionWidget->GetTransform();
    float widest = 0.0f;
    float tallestAtWidest = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        // Both axes are taken from the same frame, so the check also shows that they peak
        // together.
        if (block->LocalScale().x > widest) {
            widest = block->LocalScale().x;
            tallestAtWidest = block->LocalScale().y;
        }
    }
    EXPECT_NEAR(widest, 1.2f, 0.01f) << "the curve's top reaches the target scale";
    // The tolerance is twice that of x because y travels twice as far, 0.4 against 0.2.
    EXPECT_NEAR(tallestAtWidest, 1.4f, 0.02f);
    EXPECT_NEAR(block->LocalScale().x, 1.0f, 0.001f) << "and comes back";
    EXPECT_NEAR(block->LocalScale().y, 1.0f, 0.001f);

    // The first view left 5 in the tally. Without this reset the next one would start at 9 - 5 + 5
    // = 9, already past the need of 8.
    awarded[40] = 0;
    OpenChestItemFragmentProperties* skipped = NewView();
    skipped->ProgressionBarScaleCurve = view->ProgressionBarScaleCurve;
    skipped->ProgressionBarTargetScale = {1.2f, 1.2f, 1.0f};
    skipped->SetupFragment(40, 9, 5, 8, totals, awarded);
    skipped->Setup("Helm", "", "Equipment");
    Step(100);  // past the delay, into the pulse
    // Makes sure the skip lands in the middle of the pulse; at rest the scale would be 1 with or
    // without it.
    ASSERT_GT(skipped->RecipeProgressionWidget->GetTransform()->LocalScale().x, 1.01f);
    skipped->SkipAnimations();
    EXPECT_EQ(skipped->RecipeProgressionWidget->GetTransform()->LocalScale(), Platform::Vector3::one);
    Step(60);
    EXPECT_EQ(skipped->RecipeProgressionWidget->GetTransform()->LocalScale(), Platform::Vector3::one) << "the pulse was stopped";

    awarded[40] = 0;
    OpenChestItemFragmentProperties* gone = NewView();
    gone->ProgressionBarScaleCurve = view->ProgressionBarScaleCurve;
    gone->ProgressionBarTargetScale = {1.2f, 1.2f, 1.0f};
    gone->SetupFragment(40, 9, 5, 8, totals, awarded);
    gone->Setup("Helm", "", "Equipment");
    // The block is a separate object and outlives the view, so its scale can be read after the
    // view is gone.
    const Platform::ObjectRef<Platform::UI::Widget> pulsed(gone->RecipeProgressionWidget.Get());
    Step(100);
    Platform::Object::Destroy(gone->GetGameObject());
    Step(2);
    // Whatever scale the pulse had reached when the view went. It is compared with itself later,
    // since nobody is left to bring it back to 1.
    const Platform::Vector3 left = pulsed->GetTransform()->LocalScale();
    Step(120);
    EXPECT_EQ(pulsed->GetTransform()->LocalScale(), left) << "a view gone pulses nothing";
}

}  // namespace
