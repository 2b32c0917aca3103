// The first boss's tutorial over the boss creation screens: what each step lifts, how the race,
// class, naming and selection events move it on, what the naming step holds off and sends, and a
// script that goes leaving no handler on the screens and taking no class button with it; a back over
// a hidden shop puts the race step back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/shop/ShopPanel.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "player/handler/PlayerHandler.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/ClassSelectionPanel.h"
#include "screens/lair/RaceSelectionPanel.h"
#include "support/HeldTemplateContent.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/FirstBossReferences.h"
#include "tutorial/lair/FirstBossTutorialScript.h"
#include "ui/CVUIStateHolder.h"
#include "ui/IUIContent.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::FirstBossReferences;
using Corvane::Tutorials::FirstBossTutorialScript;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::TutorialManager;
using Corvane::Units::UnitClassNew;
using Corvane::Units::UnitRace;
using Platform::GameObject;

// Builds the three creation screens and the holder that names their buttons before a script
// exists, because a script takes its buttons from the holder as it is created. The cases then
// raise the panels' events by hand and read the current step, the input blockers and the number of
// handlers on each event. A count of zero after a step is how they see that the script stopped
// listening.
class FirstBossTutorialScriptTest : public TestSupport::TutorialScriptFixture<TestSupport::ServicePipelineFixture> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        PlayerHandler::SetInstance(handler);
        races = GameObject::Create("Races")->AddComponent<Corvane::Lair::RaceSelectionPanel>();
        classes = GameObject::Create("Classes")->AddComponent<Corvane::Lair::ClassSelectionPanel>();
        selection = GameObject::Create("Selection")->AddComponent<Corvane::Lair::CharacterSelectionPanel>();
        auto* holder = GameObject::Create("FirstBossReferences")->AddComponent<FirstBossReferences>();
        // Each button is a child of its own screen, so a case can tell by the parent whether a
        // lifted button has been put back. The object names differ from the fields: the knight
        // field holds "ClassWarriorButton" and the ranger field "ClassArcherButton", and the
        // lookups by name use the object names.
        holder->RaceSelectionLeftButton = Button("RaceLeftButton", races->GetGameObject());
        holder->RaceSelectionRightButton = Button("RaceRightButton", races->GetGameObject());
        holder->RaceSelectionSelectButton = Button("RaceSelectButton", races->GetGameObject());
        holder->ClassSelectionKnightButton = Button("ClassWarriorButton", classes->GetGameObject());
        holder->ClassSelectionRangerButton = Button("ClassArcherButton", classes->GetGameObject());
        holder->ClassSelectionMageButton = Button("ClassMageButton", classes->GetGameObject());
        GameObject* cancel = Button("BossNameCancelButton", classes->GetGameObject());
        // The cancel button needs the real button component, since the naming step holds it off
        // through IsActive rather than by hiding its object.
        cancelButton = cancel->AddComponent<Corvane::UI::UIButtonEnhanced>();
        holder->NameCreationCancel = cancel;
        holder->CharSelectionSelectButton = Button("SelectButton", selection->GetGameObject());
        references = holder;
    }
    void TearDown() override {
        // The static instance is cleared before the base tears down, so it does not go on pointing
        // at this case's handler.
        PlayerHandler::SetInstance(nullptr);
        TutorialScriptFixture::TearDown();
    }

    // A bare object under its screen with no button component; what a case needs beyond a name and
    // a parent is added by the caller.
    static GameObject* Button(const char* name, GameObject* parent) {
        GameObject* button = GameObject::Create(name);
        button->GetTransform().SetParent(&parent->GetTransform());
        return button;
    }

    // The shipped template's indexes unless a case moves the race select step.
    FirstBossTutorialScript* MakeScript(int selectRace = 3) {
        // Eight items give steps 0 to 7. With the default indexes, steps 0, 2 and 4 carry no role
        // of their own, while 1, 3, 5, 6 and 7 navigate, select the race, select the class, name
        // the boss and select it. Both blockers start inactive, so one that shows was turned on by
        // the script.
        return TutorialScriptFixture::MakeScript<FirstBossTutorialScript>("FirstBossTutorial", 8, [selectRace](FirstBossTutorialScript& script, GameObject& root) {
            script.RaceInputBlocker = InactiveChild(root, "RaceInputBlocker");
            script.ClassInputBlocker = InactiveChild(root, "ClassInputBlocker");
            script.NavigateRaceTutorialIndex = 1;
            script.SelectRaceTutorialIndex = selectRace;
            script.SelectClassTutorialIndex = 5;
            script.NameCreationTutorialIndex = 6;
            script.CharSelectionTutorialIndex = 7;
        });
    }
    // Queues a single successful answer with an empty package. It has to be queued before the
    // event that makes the script send its request.
    void AnswerOk() { transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}))); }
    GameObject* Find(const char* name) const { return GameObject::Find(name); }

    PlayerHandler* handler = nullptr;
    Corvane::Lair::RaceSelectionPanel* races = nullptr;
    Corvane::Lair::ClassSelectionPanel* classes = nullptr;
    Corvane::Lair::CharacterSelectionPanel* selection = nullptr;
    Corvane::UI::UIButtonEnhanced* cancelButton = nullptr;
    FirstBossReferences* references = nullptr;
};

// No step is run here: the lists are read straight after creation, which shows that the script
// fills in the lifted buttons when it is made and not when a step begins.
TEST_F(FirstBossTutorialScriptTest, EachWaitingStepLiftsItsScreensButtons) {
    FirstBossTutorialScript* script = MakeScript();
    ASSERT_NE(script->References(), nullptr);
    struct Row {
        int step;
        std::vector<const char*> lifted;
    };
    // The naming step, 6, waits for an event like 1, 3, 5 and 7 do but lifts nothing.
    const Row rows[] = {
        {0, {}},
        {1, {"RaceLeftButton", "RaceRightButton"}},
        {2, {}},
        {3, {"RaceSelectButton"}},
        {4, {}},
        {5, {"ClassWarriorButton", "ClassArcherButton", "ClassMageButton"}},
        {6, {}},
        {7, {"SelectButton"}},
    };
    for (const Row& row : rows) {
        const auto& objects = script->Items[static_cast<std::size_t>(row.step)].ObjectsToReparent;
        // The size is asserted first because the loop below indexes the expected names by the same
        // position. Order counts too: the left arrow must come before the right one.
        ASSERT_EQ(objects.size(), row.lifted.size()) << "step " << row.step;
        for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i].Get(), Find(row.lifted[i])) << "step " << row.step;
    }
}

TEST_F(FirstBossTutorialScriptTest, SwipesOnTheNavigationStepAdvanceItOnce) {
    FirstBossTutorialScript* script = MakeScript();
    To(script, 1);
    ASSERT_EQ(script->GetCurrentStep(), 1);
    EXPECT_TRUE(script->RaceInputBlocker->ActiveSelf());
    // One handler before the swipes makes the zero at the end meaningful: it was removed by the
    // advance and not missing from the start.
    const int listening = races->OnRaceNavigation.Count();
    ASSERT_EQ(listening, 1);
    // Three swipes arrive before any time passes. If each one counted, the tutorial would run on
    // from 1 towards 4; it must stop at 2, so the first swipe has to end the listening or the
    // later ones must be ignored.
    races->OnRaceNavigation.Call(UnitRace::Skeleton);
    races->OnRaceNavigation.Call(UnitRace::Squid);
    races->OnRaceNavigation.Call(UnitRace::Dragon);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2);
    EXPECT_EQ(races->OnRaceNavigation.Count(), 0);
}

TEST_F(FirstBossTutorialScriptTest, ARaceChosenGoesOnAtStepFourWhateverTheSelectStepsIndex) {
    // With the select step at 3, going to the next step and going to step 4 look the same. With it
    // at 2, the next step would be 3, so reaching 4 proves that the choice goes to a fixed step
    // and does not add one.
    for (const int selectRace : {2, 3}) {
        FirstBossTutorialScript* script = MakeScript(selectRace);
        To(script, selectRace);
        ASSERT_EQ(script->GetCurrentStep(), selectRace);
        // The blocker is turned on by hand so that finding it off later is the work of the race
        // choice, whatever the earlier steps left behind.
        script->RaceInputBlocker->SetActive(true);
        races->OnRaceSelected.Call(UnitRace::Dragon);
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), 4) << "select step " << selectRace;
        EXPECT_FALSE(script->RaceInputBlocker->ActiveSelf());
        EXPECT_EQ(races->OnRaceSelected.Count(), 0);
        // Both passes share one race panel. The first script must be gone, which takes a step
        // after Destroy, or its handlers would be counted along with the second script's.
        Platform::Object::Destroy(script->GetGameObject());
        Step();
    }
}

TEST_F(FirstBossTutorialScriptTest, AClassPickHidesTheClassButtonsAtOnceAndTheFinishGivesThemBack) {
    FirstBossTutorialScript* script = MakeScript();
    To(script, 5);
    ASSERT_EQ(script->GetCurrentStep(), 5);
    EXPECT_TRUE(script->ClassInputBlocker->ActiveSelf());
    // Found hidden as well: a plain lookup by name finds only what shows.
    const std::vector<GameObject*> buttons{references->ClassSelectionKnightButton.Get(), references->ClassSelectionRangerButton.Get(),
                                           references->ClassSelectionMageButton.Get()};
    // No time passes between this call and the checks below, so the hiding has to happen inside
    // the event's handler; leaving it to the delayed step change would fail here.
    classes->OnClassSelected.Call(UnitClassNew::Mage);
    // Before the step change: the naming popup opens over a screen without them.
    for (GameObject* button : buttons) EXPECT_FALSE(button->ActiveSelf()) << button->Name();
    EXPECT_FALSE(script->ClassInputBlocker->ActiveSelf());
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 6);
    // Back under their screen, hidden, until the tutorial no longer needs them so.
    for (GameObject* button : buttons) {
        // Coming back to the screen and being shown again are separate: leaving step 5 restores
        // the parent, while the active flag stays off until the script ends.
        EXPECT_EQ(button->GetTransform().Parent(), &classes->GetGameObject()->GetTransform()) << button->Name();
        EXPECT_FALSE(button->ActiveSelf()) << button->Name();
    }
    // Destroying the script stands for the finish here. The buttons belong to the screen and
    // outlive the tutorial, so a script that goes without showing them again would leave the class
    // screen without its choices.
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    for (GameObject* button : buttons) EXPECT_TRUE(button->ActiveSelf()) << button->Name();
}

// Going back from the class step puts the race step's display back: the class buttons the step
// lifted are hidden, the race blocker shows again, a class pick is no longer heard and a race
// chosen again is; the finish gives the class buttons back.
TEST_F(FirstBossTutorialScriptTest, PuttingBackTheRaceStepHidesTheClassButtonsAndHearsTheRaceInsteadOfTheClass) {
    FirstBossTutorialScript* script = MakeScript();
    To(script, 5);
    ASSERT_EQ(script->GetCurrentStep(), 5);
    ASSERT_EQ(classes->OnClassSelected.Count(), 1);
    const std::vector<GameObject*> buttons{references->ClassSelectionKnightButton.Get(), references->ClassSelectionRangerButton.Get(),
                                           references->ClassSelectionMageButton.Get()};
    // Called directly, without the check for a hidden shop that the interface's back goes through;
    // the next case covers that route.
    script->PutBackTheRaceStep();
    EXPECT_TRUE(script->RaceInputBlocker->ActiveSelf());
    for (GameObject* button : buttons) EXPECT_FALSE(button->ActiveSelf()) << button->Name();
    EXPECT_EQ(classes->OnClassSelected.Count(), 0) << "the class pick is still heard";
    // No race was chosen in this case, so the select step's own handler may still be on the list
    // when the step is put back. Exactly one shows that putting it back neither loses the handler
    // nor adds a second.
    EXPECT_EQ(races->OnRaceSelected.Count(), 1) << "the race choice is not heard, or heard twice";
    // Twice listens once.
    script->PutBackTheRaceStep();
    EXPECT_EQ(races->OnRaceSelected.Count(), 1);
    // A race chosen after going back ends the listening and drops the blocker just as a first
    // choice does, so the restored step is a working one and not merely its display.
    races->OnRaceSelected.Call(UnitRace::Dragon);
    EXPECT_FALSE(script->RaceInputBlocker->ActiveSelf());
    EXPECT_EQ(races->OnRaceSelected.Count(), 0);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    for (GameObject* button : buttons) EXPECT_TRUE(button->ActiveSelf()) << button->Name();
}

// A back while the first boss's tutorial runs puts its race step back only when the scene's UI states
// hold a shop that is hidden; an open shop, or none, leaves the class step as it is.
TEST_F(FirstBossTutorialScriptTest, ABackPutsTheRaceStepBackOnlyOverAHiddenShop) {
    // The three rows separate the two conditions: a shop must be there and it must be hidden. For
    // "no shop" the shopOpen value is not read.
    const struct {
        const char* name;
        bool shop;
        bool shopOpen;
        bool putBack;
    } cases[] = {{"hidden shop", true, false, true}, {"open shop", true, true, false}, {"no shop", false, false, false}};
    TestSupport::HeldTemplateContent content;
    // The installed pointer leads to a local object, so null is installed at the end of the case
    // before that object goes out of scope.
    Corvane::UI::UIContent::Install(&content);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* holderObject = GameObject::Create("UIStateHolder");
        auto* holder = holderObject->AddComponent<Corvane::UI::CVUIStateHolder>();
        GameObject* lair = GameObject::Create("Lair");
        lair->GetTransform().SetParent(&holderObject->GetTransform());
        // The holder lists the lair and not the shop, which sits one level below it, so the search
        // has to go down from the listed states.
        holder->States = {Platform::ObjectRef<Platform::Transform>(&lair->GetTransform())};
        if (c.shop) {
            GameObject* shop = GameObject::Create("Shop");
            shop->GetTransform().SetParent(&lair->GetTransform());
            // The hidden shop is switched off before its panel is added, so it has never been
            // shown; the back must still find it, which a search over active objects alone would
            // not do.
            shop->SetActive(c.shopOpen);
            shop->AddComponent<Corvane::Shop::ShopPanel>();
        }
        // The manager runs the tutorial from its template, as the character selection's entry does,
        // with boss creation open as a loaded player has it.
        FirstBossTutorialScript* made = MakeScript();
        // This script serves as the template and is kept inactive. The one under test is the
        // manager's current script, read only after the held template has arrived.
        made->GetGameObject()->SetActive(false);
        content.Templates["FirstBoss-Tutorial.prefab"] = made->GetGameObject();
        manager.Flags.BossCreationUnlocked = true;
        manager.RunTutorial(Corvane::Tutorials::TutorialType::BossCreation);
        content.Arrive();
        auto* script = dynamic_cast<FirstBossTutorialScript*>(manager.CurrentTutorialScript());
        ASSERT_NE(script, nullptr);
        ASSERT_TRUE(manager.Running());
        // The race chosen as a player chooses it, which the tutorial then stops hearing.
        To(script, 3);
        ASSERT_EQ(races->OnRaceSelected.Count(), 1);
        races->OnRaceSelected.Call(UnitRace::Dragon);
        Wait(1.0f);
        To(script, 5);
        ASSERT_EQ(script->GetCurrentStep(), 5);
        ASSERT_EQ(classes->OnClassSelected.Count(), 1);
        // These preconditions differ from the put back state in all three respects, so each check
        // after the back reads a change the back itself made, or the lack of one.
        ASSERT_EQ(races->OnRaceSelected.Count(), 0);
        ASSERT_FALSE(script->RaceInputBlocker->ActiveSelf());

        // The call is static and takes no script, so it has to find the running tutorial itself;
        // that is why this case goes through the manager.
        FirstBossTutorialScript::OnInterfaceBack();
        EXPECT_EQ(script->RaceInputBlocker->ActiveSelf(), c.putBack);
        EXPECT_EQ(classes->OnClassSelected.Count(), c.putBack ? 0 : 1);
        EXPECT_EQ(races->OnRaceSelected.Count(), c.putBack ? 1 : 0);

        // The manager lets go of the script before it is destroyed. Script, template and holder
        // all go before the next row, whose own shop would otherwise stand beside this one.
        manager.Release();
        Platform::Object::Destroy(script->GetGameObject());
        Platform::Object::Destroy(made->GetGameObject());
        Platform::Object::Destroy(holderObject);
        Step();
    }
    Corvane::UI::UIContent::Install(nullptr);
}

TEST_F(FirstBossTutorialScriptTest, TheNamingStepRecordsTheTutorialWithTheMockOffAndHoldsTheCancelUntilTheBossExists) {
    FirstBossTutorialScript* script = MakeScript();
    To(script, 5);
    // The service is mocked while the tutorial runs up to the class pick. Without this check the
    // false after the pick could simply mean that the mock was never on.
    ASSERT_TRUE(PlayerService::Instance()->Mock());
    AnswerOk();
    classes->OnClassSelected.Call(UnitClassNew::Mage);
    EXPECT_FALSE(PlayerService::Instance()->Mock()) << "the boss is created for real";
    // The request is under way but unanswered, so neither the player's flag nor the cancel button
    // may have changed yet: both follow the answer and not the sending.
    EXPECT_FALSE(handler->Player->FinishedBossCreationTutorial);
    EXPECT_TRUE(cancelButton->IsActive());
    for (int i = 0; i < 6; ++i) Step();
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/finish_boss_creation_tutorial");
    // Answered: recorded before any boss exists, and the popup cannot be cancelled meanwhile.
    EXPECT_TRUE(handler->Player->FinishedBossCreationTutorial);
    EXPECT_FALSE(cancelButton->IsActive());
    Wait(1.0f);
    // A failed creation must leave the handler on the list as well as the step where it is, or the
    // successful creation raised below would not be heard.
    classes->OnCreateBoss.Call(false);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 6) << "a failed creation keeps the step waiting";
    EXPECT_FALSE(cancelButton->IsActive());
    classes->OnCreateBoss.Call(true);
    // The cancel comes back within the event itself, before the wait for the step change.
    EXPECT_TRUE(cancelButton->IsActive());
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 7);
    EXPECT_EQ(classes->OnCreateBoss.Count(), 0);
    // The boss selected ends the tutorial; it sends nothing more.
    Platform::ObjectRef<FirstBossTutorialScript> ended(script);
    selection->OnSelectBoss.Call();
    EXPECT_TRUE(script->Finished());
    EXPECT_EQ(selection->OnSelectBoss.Count(), 0);
    Wait(1.0f);
    EXPECT_EQ(ended.Get(), nullptr) << "closed and destroyed";
    EXPECT_EQ(transport->SentCount(), 1u);
}

TEST_F(FirstBossTutorialScriptTest, AScriptGoneWhileItsFinishRequestRunsLeavesTheScreensAndTheCancelAsTheyWere) {
    FirstBossTutorialScript* script = MakeScript();
    To(script, 5);
    AnswerOk();
    classes->OnClassSelected.Call(UnitClassNew::Mage);
    // The script goes while its request is still unanswered. The answer then has to do two things
    // apart: record the player, and leave the cancel button alone, since nothing would be left to
    // give it back.
    Platform::Object::Destroy(script->GetGameObject());
    for (int i = 0; i < 6; ++i) Step();
    // The answer still records the player; no handler of the gone script is left to hear the creation.
    EXPECT_TRUE(handler->Player->FinishedBossCreationTutorial);
    EXPECT_TRUE(cancelButton->IsActive());
    EXPECT_EQ(classes->OnCreateBoss.Count(), 0);
    EXPECT_EQ(classes->OnClassSelected.Count(), 0);
    EXPECT_EQ(races->OnRaceNavigation.Count(), 0);
    // Raised with no handler left, to show that a creation after the script's end reaches nothing;
    // the service also stays out of its mock.
    classes->OnCreateBoss.Call(true);
    EXPECT_FALSE(PlayerService::Instance()->Mock());
}

TEST_F(FirstBossTutorialScriptTest, AScriptGoneOnItsSelectionStepLeavesTheSelectionPanel) {
    FirstBossTutorialScript* script = MakeScript();
    To(script, 7);
    ASSERT_EQ(selection->OnSelectBoss.Count(), 1);
    // The last step's listener must go when the script is destroyed, not only when a boss is
    // selected. The final call then runs over an empty list.
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(selection->OnSelectBoss.Count(), 0);
    selection->OnSelectBoss.Call();
}

TEST_F(FirstBossTutorialScriptTest, WithoutItsReferencesTheScriptLiftsNothing) {
    // The holder has to be gone before the script is made, since the script looks for it on
    // creation; the step lets the destruction take effect first.
    Platform::Object::Destroy(references->GetGameObject());
    Step();
    FirstBossTutorialScript* script = MakeScript();
    EXPECT_EQ(script->References(), nullptr);
    for (const auto& item : script->Items) EXPECT_TRUE(item.ObjectsToReparent.empty());
}

}  // namespace
