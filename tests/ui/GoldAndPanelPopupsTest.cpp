/*
 * Opens the gold popup through the popup handler and checks how it reacts to a purchase, to
 * changes of the timed event, and to being destroyed while still open; a last test covers the
 * plain confirmation panel. The popup comes from a template built in code and arrives a frame
 * after the request. A scripted event source sits in the global slot, so a test changes the event
 * and then announces it as two separate steps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/registry/ScopedSlot.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Texture.h"
#include "ui/ConfirmationPopupPanel.h"
#include "ui/GoldConfirmationPopup.h"
#include "ui/ProfanityPopup.h"

namespace {

using Corvane::UI::GenericConfirmationPopup;
using Corvane::UI::GoldConfirmationPopup;
using Corvane::UI::ITimedEventSource;
using Platform::GameObject;

// Changing Event tells nobody; listeners hear of it only when the test calls Changed. That gap
// lets a test alter the event quietly and see what else makes the balloon look again.
class ScriptedEvents : public ITimedEventSource {
public:
    std::optional<EventView> Event;
    Callback<> Changed{1, false};
    std::optional<EventView> CurrentOrNextEvent() override { return Event; }
    Callback<>& OnEventChange() override { return Changed; }
};

// Provides the event source and the template, and returns an opened gold popup to each test that
// needs one.
class GoldAndPanelPopupsTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        eventsSlot.emplace(ITimedEventSource::Current, &events);
    }
    // The base tears down first, while the event source is still in its slot, so whatever ends
    // there can still reach it. The texture hook is global and may hold references to a finished
    // test's locals, so it is cleared for the next test.
    void TearDown() override {
        UiFixture::TearDown();
        eventsSlot.reset();
        Corvane::UI::ProfanityPopup::LoadMinionTexture = nullptr;
    }

    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform());
        return go;
    }

    // The gold popup's template: the shop panel, the balloon and the minion's picture.
    static GameObject* GoldTemplate() {
        GameObject* root = GameObject::Create("GoldPopup");
        // The template stays inactive, so it does not run as a popup itself while its parts are
        // being wired.
        root->SetActive(false);
        auto* popup = root->AddComponent<GoldConfirmationPopup>();
        popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
        popup->PopupDescription = Child(root, "Description")->AddComponent<Platform::UI::Label>();
        popup->GoldPanel = Child(root, "Shop")->AddComponent<Corvane::UI::GoldShopPanel>();
        popup->EventBaloon = Child(root, "Balloon")->AddComponent<Corvane::UI::EventBaloonBase>();
        popup->MinionTexture = Child(root, "Minion")->AddComponent<Platform::UI::Texture>();
        popup->TextureName = "Minion-Happy";
        return root;
    }

    // Returns null if the popup has not arrived after one frame or is of another kind, so callers
    // assert on it. The answers vector is kept by pointer and must outlive the popup's last
    // answer.
    GoldConfirmationPopup* OpenGold(Corvane::UI::PopupHandler* handler, std::vector<bool>* answers) {
        content.Templates["GoldPopup"] = GoldTemplate();
        GoldConfirmationPopup* opened = nullptr;
        handler->OpenGoldPopup([answers](bool ok, GenericConfirmationPopup*) { answers->push_back(ok); },
                               "Not enough gold", {}, [&opened](GenericConfirmationPopup* p) {
                                   // Writes to a local of this function, which works because the
                                   // step below runs before the function returns.
                                   opened = dynamic_cast<GoldConfirmationPopup*>(p);
                               });
        Step();  // its template arrives a frame later
        return opened;
    }

    ScriptedEvents events;
    // Declared after the source it points to, so it is destroyed first. It is optional because the
    // slot is filled in SetUp, not at construction.
    std::optional<Corvane::Util::ScopedSlot<ITimedEventSource*>> eventsSlot;
};

// Buying gold in the embedded shop confirms the popup; the description is the opener's text.
TEST_F(GoldAndPanelPopupsTest, BuyingGoldInTheEmbeddedShopConfirmsThePopup) {
    Corvane::UI::PopupHandler* handler = Handler();
    std::vector<bool> answers;
    GoldConfirmationPopup* popup = OpenGold(handler, &answers);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PopupDescription->Text(), "Not enough gold");
    Step(3);
    // Raises the shop's own purchase notice; the popup turns it into one positive answer without
    // any button being pressed.
    popup->GoldPanel->OnGoldBought.Call(500);
    EXPECT_EQ(answers, std::vector<bool>{true});
    handler->ClosePopup(popup);
    Step(3);
    EXPECT_EQ(handler->OpenCount(), 0u);
}

// The balloon shows a soft-currency event (type 2) and fades for any other or none, again on every
// change of event and when its own countdown ends; a closed popup no longer listens.
TEST_F(GoldAndPanelPopupsTest, TheBalloonFollowsTheSoftCurrencyEvent) {
    // The first number identifies the event and the second is its type, so this is event 7 of the
    // soft-currency type, present before the popup opens.
    events.Event = ITimedEventSource::EventView{7, 2};
    Corvane::UI::PopupHandler* handler = Handler();
    std::vector<bool> answers;
    GoldConfirmationPopup* popup = OpenGold(handler, &answers);
    ASSERT_NE(popup, nullptr);
    Corvane::UI::EventBaloonBase* balloon = popup->EventBaloon.Get();
    EXPECT_TRUE(balloon->IsShown());
    EXPECT_EQ(balloon->ShownEvent(), 7);

    events.Event = ITimedEventSource::EventView{8, 1};
    events.Changed.Call();
    EXPECT_FALSE(balloon->IsShown());

    events.Event = ITimedEventSource::EventView{9, 2};
    // The source already holds event 9, but no change was announced. Showing 7 again first means
    // that the 9 seen below can come only from the countdown's end.
    balloon->Setup(7);
    balloon->OnTimerEnded.Call();
    EXPECT_EQ(balloon->ShownEvent(), 9) << "the end of the countdown looks for the next event";

    events.Event.reset();
    events.Changed.Call();
    EXPECT_FALSE(balloon->IsShown());

    Step(3);
    handler->ClosePopup(popup);
    Step(3);
    EXPECT_EQ(handler->OpenCount(), 0u);
    // A type 2 event would show the balloon on an open popup, so this would reach the closed one
    // if it were still registered.
    events.Event = ITimedEventSource::EventView{10, 2};
    events.Changed.Call();  // reaches nothing: the popup is gone
}

// A gold popup destroyed with its scene while open never finishes closing: the event source must
// not reach it afterwards, nor may a minion picture arriving late.
TEST_F(GoldAndPanelPopupsTest, AGoldPopupDestroyedWhileOpenIsReachedByNothing) {
    std::function<void(const std::string&)> lateTexture;
    // Keeps the completion callback instead of calling it, so the test can deliver the picture
    // after the popup is gone.
    Corvane::UI::ProfanityPopup::LoadMinionTexture = [&lateTexture](const std::string& pose,
                                                                     std::function<void(const std::string&)> loaded) {
        EXPECT_EQ(pose, "Minion-Happy");
        lateTexture = std::move(loaded);
    };
    events.Event = ITimedEventSource::EventView{7, 2};
    Corvane::UI::PopupHandler* handler = Handler();
    std::vector<bool> answers;
    GoldConfirmationPopup* popup = OpenGold(handler, &answers);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(lateTexture);
    // Destroyed directly, not closed through the handler, so cleanup that runs only on closing
    // never happens here.
    GameObject::Destroy(popup->GetGameObject());
    Step();
    events.Changed.Call();
    lateTexture("Minion-Happy");
    EXPECT_TRUE(answers.empty());
}

// The panel of the name inputs: each press raises its list, newest registration first, and never
// closes or animates.
TEST_F(GoldAndPanelPopupsTest, TheConfirmationPanelRaisesItsListsNewestFirst) {
    GameObject* go = GameObject::Create("NamePanel");
    auto* panel = go->AddComponent<Corvane::UI::ConfirmationPopupPanel>();
    std::vector<std::string> calls;
    // Registered by address, so the same object must stay alive while it is in a list and must be
    // passed again to remove it.
    struct Record {
        std::vector<std::string>* calls;
        std::string name;
        void operator()() const { calls->push_back(name); }
    };
    Record first{&calls, "first"};
    Record second{&calls, "second"};
    Record cancel{&calls, "cancel"};
    panel->OnConfirm.Register(&first);
    panel->OnConfirm.Register(&second);
    panel->OnCancel.Register(&cancel);
    panel->Confirm();
    panel->Cancel();
    panel->Confirm();
    // Two confirms with a cancel between them: each confirm runs second before first, and the
    // cancel list is separate. The repeat shows that a press does not use up its registrations.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first", "cancel", "second", "first"}));
    EXPECT_TRUE(go->ActiveSelf());
    // The records are locals, so they are taken off the lists before they go out of scope.
    panel->OnConfirm.Unregister(&first);
    panel->OnConfirm.Unregister(&second);
    panel->OnCancel.Unregister(&cancel);
}

}  // namespace
