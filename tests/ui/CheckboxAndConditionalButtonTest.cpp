/*
 * Runs checkbox groups, tutorial-locked controls and generic buttons through taps and direct
 * calls, then compares what was reported or how the objects look. Most objects are built inactive,
 * configured, and only then activated, so their components start with their settings in place. The
 * checkbox tests read a shared log of select and deselect notices, while the tutorial tests put a
 * fake progress source in a global slot. Frames are stepped by hand, because much of the behaviour
 * shows only after a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/registry/ScopedSlot.h"
#include "platform/engine/IMessageReceiver.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "ui/ITutorialProgress.h"
#include "ui/UIButtonCheckboxEnhanced.h"
#include "ui/UIButtonGeneric.h"
#include "ui/UICheckboxHandler.h"
#include "ui/UIConditionalButton.h"
#include "ui/UIConditionalElement.h"
#include "ui/UIPassiveButtonEnhanced.h"

namespace {

using Corvane::UI::UIButtonCheckboxEnhanced;
using Corvane::UI::UICheckboxHandler;
using Platform::GameObject;
using Platform::UI::TouchDriver;

// Builds checkbox groups and logs their notices in order as text, so one comparison checks both
// which boxes were told and in what sequence. Tests clear the log between stages.
class CheckboxTest : public UiTest::UiFixture {
protected:
    // A group with `count` checkboxes that record what the group tells.
    UICheckboxHandler* Group(int count, bool limitToOne, bool longPress = true) {
        GameObject* root = GameObject::Create("Filters");
        // The root stays inactive until the boxes, the limit and both callbacks are set, so
        // nothing wakes half configured or selects before the log is listening.
        root->SetActive(false);
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Filter" + std::to_string(i));
            go->GetTransform().SetParent(&root->GetTransform(), false);
            go->AddComponent<Platform::UI::TouchArea>();
            auto* box = go->AddComponent<UIButtonCheckboxEnhanced>();
            box->LongPress = longPress;
            // Boxes are stored in creation order, which is also child order, so boxes[i] is the
            // one expected to get index i.
            boxes.push_back(box);
        }
        auto* group = root->AddComponent<UICheckboxHandler>();
        group->LimitToOne = limitToOne;
        group->OnSelect.Register(Callback<int>::ActionType(&onSelect));
        group->OnDeselect.Register(Callback<int>::ActionType(&onDeselect));
        root->SetActive(true);
        return group;
    }

    std::vector<std::string> told;
    // Declaration order matters here: the action objects below hold the addresses of these
    // functions, and the functions write to the log above, so each member is built after what it
    // refers to and destroyed before it.
    std::function<void(int)> selected = [this](int i) { told.push_back("select " + std::to_string(i)); };
    std::function<void(int)> deselected = [this](int i) { told.push_back("deselect " + std::to_string(i)); };
    Callback<int>::ActionType onSelect{&selected};
    Callback<int>::ActionType onDeselect{&deselected};
    std::vector<UIButtonCheckboxEnhanced*> boxes;
};

TEST_F(CheckboxTest, OneAtATimeGroups) {
    UICheckboxHandler* group = Group(4, true);
    Step();
    // The indices are never set by the test; the group hands them out, following child order.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(boxes[i]->ButtonIndex, i);
    group->SelectCheckBox(2, false);
    EXPECT_EQ(told, std::vector<std::string>{"select 2"});
    told.clear();
    group->SelectCheckBox(2, false);  // chosen again: out and in again
    EXPECT_EQ(told, (std::vector<std::string>{"deselect 2", "select 2"}));
    told.clear();
    // Moving from 2 to 3 reports the old box leaving before the new one entering, so a listener
    // never sees two selected at once.
    group->SelectCheckBox(3, false);
    EXPECT_EQ(told, (std::vector<std::string>{"deselect 2", "select 3"}));
    EXPECT_EQ(group->SelectedCheckboxes(), std::vector<int>{3});
}

TEST_F(CheckboxTest, MultiSelectGroupsAndTapsOnCheckboxes) {
    // Checkboxes acting on the click notification (forcing runs that click).
    UICheckboxHandler* group = Group(3, false, false);
    Step();
    // With no limit to one, the second tap adds to the selection and no deselect is logged.
    TouchDriver::Tap(boxes[0]->GetGameObject());
    TouchDriver::Tap(boxes[2]->GetGameObject());
    EXPECT_EQ(told, (std::vector<std::string>{"select 0", "select 2"}));
    told.clear();
    Step(20);
    TouchDriver::Tap(boxes[0]->GetGameObject());  // selected: unselected, nothing raised
    EXPECT_TRUE(told.empty());
    // Boxes 0 and 2 were selected and 0 was tapped again, so only 2 remains. The silent removal
    // can be seen only in the group's list, not in the log.
    EXPECT_EQ(group->SelectedCheckboxes(), std::vector<int>{2});
    // Forcing runs the checkbox's own click, which selects through the group.
    Step(20);
    // The second argument forces the click. Box 2 stays selected, as the group has no limit, so
    // the log holds just the one new entry.
    group->SelectCheckBox(1, true);
    EXPECT_EQ(told, std::vector<std::string>{"select 1"});
    // A deactivated checkbox ignores taps without a warning.
    told.clear();
    // Box 0 is unselected at this point, so a tap that got through would log a select and fail the
    // check below.
    boxes[0]->DisableBehaviour(false, "");
    Step(20);
    TouchDriver::Tap(boxes[0]->GetGameObject());
    EXPECT_TRUE(told.empty());
}

// A lone checkbox starts selected, then is chosen again to turn it off, which checks the scale and
// the tint at both ends of the animation.
TEST_F(CheckboxTest, LooksAndStartSelected) {
    GameObject* root = GameObject::Create("Tabs");
    root->SetActive(false);
    GameObject* go = GameObject::Create("Tab");
    go->GetTransform().SetParent(&root->GetTransform(), false);
    auto* sprite = go->AddComponent<Platform::UI::Sprite>();
    // The sprite starts white, so its red channel shows the tint directly: 1.0 when selected and
    // 0.5 when not.
    sprite->SetColor(Platform::Color(1, 1, 1, 1));
    auto* box = go->AddComponent<UIButtonCheckboxEnhanced>();
    box->HasColorAnimation = true;
    box->HasScaleAnimation = true;
    box->SelectedScaleMultiplier = 1.2f;
    box->StartSelected = true;
    auto* group = root->AddComponent<UICheckboxHandler>();
    group->OnSelect.Register(Callback<int>::ActionType(&onSelect));
    root->SetActive(true);
    Step();
    // The rest look is the unselected tint at once; the first frame selects through the group.
    EXPECT_EQ(told, std::vector<std::string>{"select 0"});
    Step(30);
    EXPECT_NEAR(go->GetTransform().LocalScale().x, 1.2f, 1e-4f);
    EXPECT_NEAR(sprite->GetColor().r, 1.0f, 1e-4f);
    // Choosing the only selected box again unselects it. Over the next 30 frames the scale returns
    // from 1.2 to 1.0 and the tint drops to 0.5, while alpha stays at 1 so the box does not fade.
    group->SelectCheckBox(0, false);
    Step(30);
    EXPECT_NEAR(go->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(sprite->GetColor().r, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite->GetColor().a, 1.0f, 1e-4f);
}

TEST_F(CheckboxTest, AGroupDestroyedBeforeItsCheckboxesIsNeverReached) {
    UICheckboxHandler* group = Group(2, true, false);
    Step();
    // Move a checkbox out so it outlives its group.
    GameObject* kept = boxes[1]->GetGameObject();
    // Destroying the group's object takes its children along, so this box must be detached first
    // to still be there for the tap.
    kept->GetTransform().SetParent(nullptr, false);
    Platform::Object::Destroy(group->GetGameObject());
    Step();
    TouchDriver::Tap(kept);
    EXPECT_TRUE(told.empty());
}

// Tutorials the player has played, set by each test.
class FakeTutorials : public Corvane::UI::ITutorialProgress {
public:
    std::vector<int> Played;
    std::vector<int> PlayedMultiplayer;
    // A plain search of the list: a number absent from it counts as not played, so a test that
    // fills in nothing has every tutorial unplayed.
    bool HasBeenPlayed(int t) override { return std::find(Played.begin(), Played.end(), t) != Played.end(); }
    bool HasBeenPlayedMultiplayer(int t) override {
        return std::find(PlayedMultiplayer.begin(), PlayedMultiplayer.end(), t) != PlayedMultiplayer.end();
    }
};

// Owns the fake progress source; each test gets a fresh one with empty lists and puts it in the
// global slot itself.
class ConditionalTest : public UiTest::UiFixture {
protected:
    FakeTutorials tutorials;
};

TEST_F(ConditionalTest, ButtonsStayLockedUntilTheirTutorialWasPlayed) {
    Corvane::Util::ScopedSlot tutorialSlot(Corvane::UI::ITutorialProgress::Current, &tutorials);
    tutorials.Played = {4};  // Shop
    tutorials.PlayedMultiplayer = {2};
    struct Case {
        const char* name;
        int condition;
        int multiplayer;
        bool locked;
    };
    // A non-zero condition is looked up among the played tutorials: 4 is listed, so the shop
    // opens, and 8 is not, so the guild stays locked. With condition 0 the multiplayer number
    // decides instead: 2 is listed and unlocks, 3 is not and locks.
    const Case cases[] = {
        {"shop played", 4, 0, false},
        {"guild not played", 8, 0, true},
        {"none: the multiplayer tutorial played", 0, 2, false},
        {"none: the multiplayer tutorial not played", 0, 3, true},
    };
    for (const Case& c : cases) {
        GameObject* row = GameObject::Create("Row");
        auto* table = row->AddComponent<Platform::UI::Table>();
        (void)table;
        GameObject* go = GameObject::Create("Button");
        go->GetTransform().SetParent(&row->GetTransform(), false);
        // Kept inactive until the lock sprite and both conditions are assigned, since the button
        // decides its state once it is running.
        go->SetActive(false);
        go->AddComponent<Platform::UI::TouchArea>();
        auto* button = go->AddComponent<Corvane::UI::UIButtonEnhanced>();
        auto* conditional = go->AddComponent<Corvane::UI::UIConditionalButton>();
        GameObject* lock = GameObject::Create("Lock");
        lock->GetTransform().SetParent(&go->GetTransform(), false);
        conditional->LockedSprite = lock;
        conditional->Condition = c.condition;
        conditional->MultiplayerCondition = c.multiplayer;
        go->SetActive(true);
        Step();
        // The lock and the button must move together in opposite directions: a visible lock means
        // an inactive button. ActiveSelf reads the lock's own flag, not its parent's.
        EXPECT_EQ(lock->ActiveSelf(), c.locked) << c.name;
        EXPECT_EQ(button->IsActive(), !c.locked) << c.name;
    }
}

// The same unplayed condition, 8, acts on whatever shares the object: a passive button is
// deactivated, a bare collider is disabled, and a conditional element switches off its whole
// object.
TEST_F(ConditionalTest, OtherButtonKindsAndElements) {
    Corvane::Util::ScopedSlot tutorialSlot(Corvane::UI::ITutorialProgress::Current, &tutorials);
    GameObject* passiveGo = GameObject::Create("Passive");
    passiveGo->SetActive(false);
    auto* passive = passiveGo->AddComponent<Corvane::UI::UIPassiveButtonEnhanced>();
    passiveGo->AddComponent<Corvane::UI::UIConditionalButton>()->Condition = 8;
    GameObject* colliderGo = GameObject::Create("Plain");
    colliderGo->SetActive(false);
    auto* collider = colliderGo->AddComponent<Platform::BoxCollider>();
    colliderGo->AddComponent<Corvane::UI::UIConditionalButton>()->Condition = 8;
    GameObject* element = GameObject::Create("Element");
    element->SetActive(false);
    element->AddComponent<Corvane::UI::UIConditionalElement>()->Condition = 8;
    passiveGo->SetActive(true);
    colliderGo->SetActive(true);
    element->SetActive(true);
    Step();
    EXPECT_FALSE(passive->IsActive());
    EXPECT_FALSE(collider->Enabled());
    EXPECT_FALSE(element->ActiveSelf());

    // With no tutorial manager nothing changes.
    Corvane::Util::ScopedSlot noTutorials(Corvane::UI::ITutorialProgress::Current, nullptr);
    // The null slot declared above is a later local than the fake's slot, so it covers the rest of
    // the test and is undone first. Condition 8 hid the element earlier, so staying active here
    // comes from the empty slot alone.
    GameObject* untouched = GameObject::Create("Untouched");
    untouched->AddComponent<Corvane::UI::UIConditionalElement>()->Condition = 8;
    Step();
    EXPECT_TRUE(untouched->ActiveSelf());
}

// Receives messages sent by name.
class Receiver : public Platform::Component, public Platform::IMessageReceiver {
public:
    std::vector<std::string> Got;
    // Accepts every message and ignores the number. The name arrives as a view, so it is copied
    // into a string that can outlive the call.
    bool ReceiveMessage(std::string_view method, int) override {
        Got.emplace_back(method);
        return true;
    }
};

TEST_F(ConditionalTest, AGenericButtonSendsItsMessageToItsTarget) {
    GameObject* target = GameObject::Create("Target");
    auto* receiver = target->AddComponent<Receiver>();
    GameObject* go = GameObject::Create("Generic");
    go->AddComponent<Platform::UI::TouchArea>();
    auto* button = go->AddComponent<Corvane::UI::UIButtonGeneric>();
    button->methodName = "OpenShop";
    button->targetObject = target;
    TouchDriver::Tap(go);
    EXPECT_EQ(receiver->Got, std::vector<std::string>{"OpenShop"});
    // Destroyed at once rather than at a later step, so the very next tap already finds no target.
    // The receiver goes with it, so its list is not read again.
    Platform::Object::DestroyImmediate(target);
    TouchDriver::Tap(go);  // its target gone: nothing is sent
}

// A copy of a popup whose button names the popup: the copy's button tells the copy, not the original.
TEST_F(ConditionalTest, ACopiedGenericButtonSendsToItsCopysTarget) {
    GameObject* popup = GameObject::Create("Popup");
    auto* original = popup->AddComponent<Receiver>();
    GameObject* go = GameObject::Create("Option");
    go->GetTransform().SetParent(&popup->GetTransform(), false);
    go->AddComponent<Platform::UI::TouchArea>();
    auto* button = go->AddComponent<Corvane::UI::UIButtonGeneric>();
    button->methodName = "SetToFullDownload";
    button->targetObject = popup;
    // The button's target lies inside the copied hierarchy, so the copy must refer to the new
    // popup; a target carried over unchanged would put the message in the original's list.
    GameObject* copy = Platform::Object::Instantiate(popup);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Receiver>();
    // The option is the popup's only child, so child 0 of the copy is the copied button.
    TouchDriver::Tap(copy->GetTransform().GetChild(0)->GetGameObject());
    EXPECT_EQ(copied->Got, std::vector<std::string>{"SetToFullDownload"});
    EXPECT_TRUE(original->Got.empty());
}

}  // namespace
