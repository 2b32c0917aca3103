/*
 * Plays a finger through TouchDriver and checks which objects hear of it and in what order.
 * Buttons carry a Recorder that writes its messages into the fixture's journal, so a test acts,
 * then compares the journal with the expected lines; clearing it first leaves out the messages of
 * the setup. The driver keeps the current touch between calls, so Press comes before BeginDrag,
 * MoveTo and Release, while Tap and Swipe run from press to lift on their own. Other tests cover
 * blockers by panel depth, drag and drop with and without a clone, and receivers that vanish
 * midway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/ScreenTransformGesture.h"
#include "platform/input/Touchscreen.h"
#include "platform/math/Mathf.h"
#include "platform/ui/DragDropContainer.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/ITouchReceiver.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Touch.h"
#include "platform/ui/TouchDriver.h"
#include "support/EngineFixture.h"

namespace {

using Platform::GameObject;
using Platform::UI::DragDropContainer;
using Platform::UI::DragDropItem;
using Platform::UI::InputBlocker;
using Platform::UI::Panel;
using Platform::UI::TouchArea;
using Platform::UI::TouchDriver;

// Writes every message it receives into a shared journal, prefixed with its object's name.
class Recorder : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    // The journal is borrowed: the fixture owns the vector, and several recorders write into the
    // same one, which keeps the order of messages between objects.
    explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}
    void OnPress(bool pressed) override { Note(pressed ? "press" : "unpress"); }
    void OnClick() override { Note("click"); }
    void OnDoubleClick() override { Note("double"); }
    // Written as long(pressed,released). A tap gives (1,0) and then (0,1); (0,0) means the long
    // press ended without a lift on this object, as when the finger slides away.
    void OnLongPress(bool pressed, bool released) override {
        Note(std::string("long(") + (pressed ? "1" : "0") + "," + (released ? "1" : "0") + ")");
    }

private:
    void Note(const std::string& what) { journal_->push_back(Name() + ":" + what); }
    std::vector<std::string>* journal_;
};

// Notes the surfaces passed during a drag. It records no presses or clicks, so a journal from this
// item stays empty until a drag begins.
class Dragged : public DragDropItem {
public:
    explicit Dragged(std::vector<std::string>* journal) : journal_(journal) {}
    void OnDragOverOriginal(GameObject* surface) override { journal_->push_back("over:" + surface->Name()); }
    void OnDragOutOriginal(GameObject* surface) override { journal_->push_back("out:" + surface->Name()); }

private:
    std::vector<std::string>* journal_;
};

class TouchDriverTest : public TestSupport::EngineFixture {
protected:
    // The touch area lets the finger reach the object, the recorder notes what arrives, and the
    // panel's depth decides whether an active blocker covers it.
    GameObject* Button(const char* name, int panelDepth = 0) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<TouchArea>();
        go->AddComponent<Recorder>(&journal);
        go->AddComponent<Panel>()->Depth = panelDepth;
        return go;
    }

    std::vector<std::string> journal;
};

TEST_F(TouchDriverTest, TapSendsPressClickAndTheLongPressPair) {
    GameObject* a = Button("A");
    const auto result = TouchDriver::Tap(a);
    EXPECT_TRUE(result.Reached);
    EXPECT_FALSE(result.Blocked);
    // The click follows the unpress, and the long press is closed last of all, after the click.
    const std::vector<std::string> expected{"A:press", "A:long(1,0)", "A:unpress", "A:click", "A:long(0,1)"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(TouchDriver::IsTouching());
}

TEST_F(TouchDriverTest, SlidingFromOneButtonToAnotherMovesTheLongPressAndClicksNothing) {
    GameObject* a = Button("A");
    GameObject* b = Button("B");
    TouchDriver::Press(a);
    journal.clear();
    TouchDriver::MoveTo(b);
    TouchDriver::Release();
    // A was pressed and is left with its release; B takes the long press and the lift; no click.
    const std::vector<std::string> expected{"A:long(0,0)", "B:long(1,0)", "A:unpress", "B:long(0,1)"};
    EXPECT_EQ(journal, expected);
}

// A swipe tells the object's gesture its move and pinch, then its end, and lifts a finger that
// moved: the press is let go of with no click and no long press's release. A blocked swipe moves
// nothing.
TEST_F(TouchDriverTest, ASwipeFeedsTheObjectsGestureAndClicksNothing) {
    GameObject* a = Button("A");
    auto* gesture = a->AddComponent<Platform::ScreenTransformGesture>();
    gesture->SubscribeChanged([this](Platform::ScreenTransformGesture& g) {
        // Scaling by ten keeps one decimal as whole digits, so a pinch of 1.5 is written as x15
        // and the line does not depend on how a float is printed.
        journal.push_back("change " + std::to_string(static_cast<int>(g.DeltaPosition.x)) + " x" +
                          std::to_string(Platform::Mathf::FloatToInt(g.DeltaScale * 10.0f)));
    });
    gesture->SubscribeCompleted([this](Platform::ScreenTransformGesture&) { journal.push_back("complete"); });
    EXPECT_TRUE(TouchDriver::Swipe(a, {40.0f, 0.0f, 0.0f}, 1.5f).Reached);
    const std::vector<std::string> expected{"A:press", "A:long(1,0)", "change 40 x15", "complete", "A:long(0,0)", "A:unpress"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(TouchDriver::IsTouching());

    journal.clear();
    GameObject* cover = GameObject::Create("Cover");
    cover->AddComponent<InputBlocker>();
    // The button's panel is at depth 0, so the cover at 5 lies above it.
    cover->AddComponent<Panel>()->Depth = 5;
    EXPECT_TRUE(TouchDriver::Swipe(a, {40.0f, 0.0f, 0.0f}).Blocked);
    // rfind from position 0 can match only at the start, which makes it a test for the prefix.
    EXPECT_TRUE(std::none_of(journal.begin(), journal.end(), [](const std::string& line) { return line.rfind("change", 0) == 0; }));
}

// A world torn down with a finger on a button and fingers on the screen starts the next one with
// none: nothing is told of the lift, and the next world's first press is a press, not a drag or a
// second click.
TEST_F(TouchDriverTest, TheEnginesResetLiftsEveryFingerUntold) {
    // The driver's finger and the screen's touches are set separately, and the reset has to lift
    // both.
    TouchDriver::Press(Button("A"));
    Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, {10.0f, 20.0f}, Platform::TouchPhase::Moved}});
    journal.clear();
    Platform::Engine::Reset();
    EXPECT_FALSE(TouchDriver::IsTouching());
    EXPECT_EQ(TouchDriver::CurrentTouch(), nullptr);
    EXPECT_EQ(Platform::Touchscreen::touchCount(), 0);
    EXPECT_TRUE(journal.empty()) << "the lift tells no one";
    EXPECT_FALSE(TouchDriver::Release().Reached) << "no finger is left to lift";

    GameObject* b = Button("B");
    EXPECT_TRUE(TouchDriver::Tap(b).Reached);
    // A plain click right after the reset: the press on A in the old world does not count towards
    // a double click.
    const std::vector<std::string> expected{"B:press", "B:long(1,0)", "B:unpress", "B:click", "B:long(0,1)"};
    EXPECT_EQ(journal, expected);
}

TEST_F(TouchDriverTest, TwoQuickClicksMakeADoubleClickAndSlowOnesDoNot) {
    GameObject* a = Button("A");
    TouchDriver::Tap(a);
    // The second tap comes after one frame of 0.1 and makes a double click; the third comes after
    // one of 0.5 and does not. The journal is cleared before both, so the double found earlier
    // cannot be found again.
    Step(1, 0.1f);
    journal.clear();
    TouchDriver::Tap(a);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "A:double"), journal.end());
    Step(1, 0.5f);
    journal.clear();
    TouchDriver::Tap(a);
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "A:double"), journal.end());
}

TEST_F(TouchDriverTest, BlockersStopTouchesAtOrBelowTheirDepth) {
    struct Case {
        const char* name;
        int blockerDepth;
        int buttonDepth;
        bool blockerActive;
        bool reached;
    };
    // A button is reached only from strictly above an active blocker: 10 against 10 is stopped,
    // 4100 against 10 gets through. In the first case the blocker lies higher, 100 against 10, but
    // is inactive and stops nothing.
    const Case cases[] = {
        {"no blocker", 100, 10, false, true},
        {"blocker above", 100, 10, true, false},
        {"blocker at the same depth", 10, 10, true, false},
        {"popup above the blocker", 10, 4100, true, true},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh world, or the blocker of the case before would still cover this
        // button.
        Platform::Engine::Reset();
        journal.clear();
        GameObject* blocker = GameObject::Create("Blocker");
        blocker->AddComponent<Panel>()->Depth = c.blockerDepth;
        blocker->AddComponent<InputBlocker>();
        blocker->SetActive(c.blockerActive);
        GameObject* a = Button("A", c.buttonDepth);
        const auto result = TouchDriver::Tap(a);
        EXPECT_EQ(result.Reached, c.reached) << c.name;
        // Reached and blocked are opposites in these cases; an object that cannot take touches at
        // all is tested separately below.
        EXPECT_EQ(result.Blocked, !c.reached) << c.name;
        EXPECT_EQ(journal.empty(), !c.reached) << c.name;
    }
}

TEST_F(TouchDriverTest, ObjectsWithoutAnEnabledTouchAreaOrInactiveReceiveNothing) {
    GameObject* disabled = Button("Disabled");
    // Only the touch area is switched off here and the object stays active, while the second
    // button keeps its touch area and is itself inactive. Either one is enough to shut the finger
    // out.
    disabled->GetComponent<TouchArea>()->SetEnabled(false);
    GameObject* hidden = Button("Hidden");
    hidden->SetActive(false);
    EXPECT_FALSE(TouchDriver::Tap(disabled).Reached);
    EXPECT_FALSE(TouchDriver::Tap(hidden).Reached);
    EXPECT_FALSE(TouchDriver::Tap(nullptr).Reached);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TouchDriverTest, DraggingAnItemTellsTheOriginalOverAndOutAndDropsIntoTheContainer) {
    GameObject* home = GameObject::Create("Home");
    GameObject* item = GameObject::Create("Item");
    item->GetTransform().SetParent(&home->GetTransform());
    item->AddComponent<TouchArea>();
    item->AddComponent<Dragged>(&journal);
    GameObject* slot = GameObject::Create("Slot");
    slot->AddComponent<TouchArea>();
    slot->AddComponent<DragDropContainer>();

    TouchDriver::Press(item);
    // Takes no argument: it drags what the finger pressed, hence the Press before it.
    ASSERT_TRUE(TouchDriver::BeginDrag());
    TouchDriver::MoveTo(slot);
    TouchDriver::Release();

    // The drag starts over the item itself, so leaving it is noted first. The lift over the slot
    // sends a last out, and the container then holds the item as its child in place of Home.
    const std::vector<std::string> expected{"out:Item", "over:Slot", "out:Slot"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(item->GetTransform().Parent(), &slot->GetTransform());
    EXPECT_FALSE(item->GetComponent<DragDropItem>()->IsDragging());
}

TEST_F(TouchDriverTest, ACloneOnDragItemLeavesItselfInPlaceAndItsCloneGoesAtTheEnd) {
    GameObject* home = GameObject::Create("Home");
    GameObject* item = GameObject::Create("Item");
    item->GetTransform().SetParent(&home->GetTransform());
    item->AddComponent<TouchArea>();
    item->AddComponent<Dragged>(&journal)->CloneOnDrag = true;
    // The item is the only child of Home, so the count goes from 1 to 2 while the clone is dragged
    // and back to 1 afterwards.
    const std::size_t before = home->GetTransform().ChildCount();

    TouchDriver::Press(item);
    ASSERT_TRUE(TouchDriver::BeginDrag());
    EXPECT_EQ(home->GetTransform().ChildCount(), before + 1);
    // Read while the finger is still down, as the touch is what knows the dragged object; it must
    // be the clone and not the item that was pressed.
    GameObject* clone = TouchDriver::CurrentTouch()->Dragged.Get();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, item);
    TouchDriver::Release();
    // The clone is counted as gone only after a frame has passed since the release.
    Step();
    EXPECT_EQ(home->GetTransform().ChildCount(), before);
    EXPECT_EQ(item->GetTransform().Parent(), &home->GetTransform());
}

TEST_F(TouchDriverTest, AnItemThatIsNotInteractableDoesNotDrag) {
    GameObject* item = GameObject::Create("Item");
    item->AddComponent<TouchArea>();
    item->AddComponent<Dragged>(&journal)->Interactable = false;
    TouchDriver::Press(item);
    EXPECT_FALSE(TouchDriver::BeginDrag());
    // The press stands although no drag began, so the finger still has to be lifted.
    TouchDriver::Release();
    EXPECT_TRUE(journal.empty());
}

// A receiver that destroys its own object on click: the later messages of the same tap must not
// reach it once it is gone.
class SelfDestroying : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    // Destroys at once rather than with the frame, so the object is already gone when the tap
    // comes to the long press's release that follows a click.
    void OnClick() override { Platform::Object::DestroyImmediate(GetGameObject()); }
};

TEST_F(TouchDriverTest, AReceiverDestroyedByItsClickGetsNoFurtherMessages) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<TouchArea>();
    a->AddComponent<SelfDestroying>();
    TouchDriver::Tap(a);
    // Shows that the tap ran to its end and let go of the finger although its target vanished on
    // the way.
    EXPECT_FALSE(TouchDriver::IsTouching());
}

}  // namespace
