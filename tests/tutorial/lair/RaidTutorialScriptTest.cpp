// The raid tutorial over a world map of plain objects: the boss's lucky charms raised to the raided
// level's rate, the confirmation's button lifted and given back, a cancelled confirmation stepping
// back to the raid button, the raid and the chests' steps on their own or on one shared index, the
// node steps heard only for their own node, the finish recorded with its answer, and a script that
// goes while its popups still hold its handlers.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/registry/ConfigAssetHolder.h"
#include "items/bosses/BossInformation.h"
#include "level/flow/HolderAssetRows.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/items/ILevelSelection.h"
#include "screens/map/entry/RaidConfirmationPopup.h"
#include "screens/map/raid/RaidRewardsPopup.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/RecordingLevelSelection.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/lair/RaidTutorialReferences.h"
#include "tutorial/lair/RaidTutorialScript.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::GUI::Panels::RaidConfirmationPopup;
using Corvane::GUI::Panels::RaidRewardsPopup;
using Corvane::GUI::WorldMap::MapPanel;
using Corvane::GUI::WorldMap::Node;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::RaidTutorialReferences;
using Corvane::Tutorials::RaidTutorialScript;
using Platform::GameObject;

// Makes an empty object below the parent and returns it, so calls can be nested to build a chain
// such as the popup's panel and the button in it.
GameObject* RaidChild(GameObject* parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetParent(&parent->GetTransform());
    return object;
}

// The shipped template's indexes.
struct Indexes {
    // Only the indexes that differ between layouts are kept here; MakeScript fixes the rest. A
    // test may give several steps the same index, as the shared row {7, 7, 8, 9} does for the raid
    // and the opening of the chests.
    int Raid = 7;
    int OpenChest = 8;
    int FinishOpenChest = 9;
    int Collect = 10;
};

// The fixture holds a player with a current boss, two configured levels, the references to the map
// and raid buttons, and a bare map panel whose events the tests raise themselves. Popups are not
// part of the set-up: a test opens one after its step shows, and the script has to find it. The
// boss, the selection recorder and the indexes can be changed or read by each test.
class RaidTutorialScriptTest : public TestSupport::TutorialScriptFixture<TestSupport::ServicePipelineFixture> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        // The recorder takes the place of the level selection, so a test can read which level was
        // chosen from its Chosen.
        Corvane::Lair::Items::ILevelSelection::Current = &selection;
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        boss = std::make_shared<Corvane::Units::Items::BossInformation>();
        boss->Id = 42;
        handler->Player->Bosses.push_back(boss);
        handler->Player->SetCurrentBoss(boss);
        PlayerHandler::SetInstance(handler);
        holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        // The holder has to be installed and filled before MakeScript, because the script raises
        // the boss's lucky charms from these levels as it is created.
        Corvane::Utils::ConfigAssetHolder::MockupInstance(holder);
        auto& locations = holder->Edit<Corvane::Level::Slots::Locations>();
        locations.resize(1);
        locations[0].Levels.resize(2);
        // This level is a decoy. A lookup by the plain number 4 instead of 1104 would land here
        // and raise the charms to 99, which no test expects.
        locations[0].Levels[0].Id = 4;
        locations[0].Levels[0].LuckyCharmRate = 99;
        // The campaign's fourth level.
        locations[0].Levels[1].Id = 1104;
        // This is the rate the lucky charm test counts on: a boss holding 0 or 2 ends with 3.
        locations[0].Levels[1].LuckyCharmRate = 3;
        GameObject* lair = GameObject::Create("Lair");
        references = GameObject::Create("RaidTutorialReferences")->AddComponent<RaidTutorialReferences>();
        references->MapButton = RaidChild(lair, "WorldMapButton");
        references->PlayRaidButton = RaidChild(lair, "RaidButton");
        map = GameObject::Create("LairWorldMap")->AddComponent<MapPanel>();
    }
    // The recorder is a member of the fixture, so its address must be withdrawn before the fixture
    // goes. The holder and the handler are dropped for the same reason, ahead of the scene they
    // live in.
    void TearDown() override {
        Corvane::Lair::Items::ILevelSelection::Current = nullptr;
        Corvane::Utils::ConfigAssetHolder::ResetInstance();
        PlayerHandler::SetInstance(nullptr);
        TutorialScriptFixture::TearDown();
    }
    // Sixteen steps make 15, the play step, the last one. The indexes are captured by value, so
    // the caller's copy need not outlive the call.
    RaidTutorialScript* MakeScript(Indexes at = {}) {
        return TutorialScriptFixture::MakeScript<RaidTutorialScript>("RaidTutorial", 16, [at](RaidTutorialScript& script, GameObject& root) {
            script.GenericArrow = InactiveChild(root, "GenericArrow");
            script.MapStep = 1;
            script.CursedChapelStep = 5;
            script.PlayRaidStep = 6;
            script.RaidStep = at.Raid;
            script.OpenChestStep = at.OpenChest;
            script.FinishOpenChest = at.FinishOpenChest;
            script.CollectRewards = at.Collect;
            script.Back = 13;
            script.Map = 14;
            script.Play = 15;
        });
    }
    // The button that confirms each popup as the shipped templates link it: the raid's and the collect.
    static Platform::ObjectRef<Corvane::UI::UIButtonEnhanced>& Confirming(RaidConfirmationPopup& popup) { return popup.RaidButton; }
    // The popup's type picks the overload, which lets OpenPopup and ParentOf serve both popups. It
    // returns the link itself, not a copy, because OpenPopup assigns the new button through it.
    static Platform::ObjectRef<Corvane::UI::UIButtonEnhanced>& Confirming(RaidRewardsPopup& popup) { return popup.CollectButtonBehaviour; }
    // A popup as the popup handler makes it, its confirming button under its own panel.
    template <class Popup>
    Popup* OpenPopup(const char* name) {
        GameObject* object = GameObject::Create(name);
        auto* popup = object->AddComponent<Popup>();
        // The button hangs two levels down, under Buttons and not directly under the popup. Giving
        // it back to the popup's root instead of its own panel would therefore be noticed.
        Confirming(*popup) = RaidChild(RaidChild(object, "Buttons"), "ConfirmButton")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        return popup;
    }
    // Null once the button is gone.
    template <class Popup>
    static Platform::Transform* ParentOf(Popup* popup) {
        // The button is reached through its reference each time, so the answer follows it when a
        // step lifts it or gives it back.
        Corvane::UI::UIButtonEnhanced* button = Confirming(*popup).Get();
        return button != nullptr ? button->GetGameObject()->GetTransform().Parent() : nullptr;
    }

    // The recorder belongs to the fixture itself and the boss is shared with the player; the
    // pointers below are borrowed from objects in the scene.
    TestSupport::RecordingLevelSelection selection;
    PlayerHandler* handler = nullptr;
    std::shared_ptr<Corvane::Units::Items::BossInformation> boss;
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    RaidTutorialReferences* references = nullptr;
    MapPanel* map = nullptr;
};

TEST_F(RaidTutorialScriptTest, TheBossLuckyCharmIsRaisedToTheCampaignsFourthLevelsRateAndNeverLowered) {
    struct Row {
        int held;
        int expected;
    };
    // The result is the larger of what is held and the level's rate of 3: 0 and 2 rise to 3, an
    // exact 3 stays, and 7 is kept.
    const Row rows[] = {{0, 3}, {2, 3}, {3, 3}, {7, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.held);
        boss->SetLuckyCharm(row.held);
        RaidTutorialScript* script = MakeScript();
        EXPECT_EQ(boss->LuckyCharm(), row.expected);
        // The script goes before the next row, so each row sees one creation with its own starting
        // value.
        Platform::Object::DestroyImmediate(script->GetGameObject());
    }
}

TEST_F(RaidTutorialScriptTest, TheCreationLiftsTheMapAndRaidButtonsAndWithoutItsReferencesLogsAndTouchesNothing) {
    RaidTutorialScript* script = MakeScript();
    // Items are found by step index: 1 is the map step and 6 the raid button's step, as MakeScript
    // sets them. Each lifts exactly one object.
    ASSERT_EQ(script->Items[1].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[1].ObjectsToReparent[0].Get(), references->MapButton.Get());
    ASSERT_EQ(script->Items[6].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[6].ObjectsToReparent[0].Get(), references->PlayRaidButton.Get());
    Platform::Object::DestroyImmediate(script->GetGameObject());

    // The references go before the second script is made, and the charms are set back to 0, since
    // the first script had raised them to 3. Any raise by the second would then show.
    Platform::Object::DestroyImmediate(references->GetGameObject());
    boss->SetLuckyCharm(0);
    script = MakeScript();
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error,
                                            "Raid Tutorial References were not found! They should be in the scene already!"));
    for (const auto& item : script->Items) EXPECT_TRUE(item.ObjectsToReparent.empty());
    EXPECT_EQ(boss->LuckyCharm(), 0) << "the lucky charm is not raised";
}

TEST_F(RaidTutorialScriptTest, TheNodeStepsMoveOnOnlyForTheirOwnNodeAndTheFirstPreChoosesTheRaidedLevel) {
    // Both nodes exist from the start, so each step finds its own at once and the other can serve
    // as the wrong choice.
    Node* chapel = GameObject::Create("Map-Node-DeadMines")->AddComponent<Node>();
    Node* caverns = GameObject::Create("Map-Node-WailingCaverns")->AddComponent<Node>();
    struct Row {
        int step;
        Node* own;
        Node* other;
        const char* error;
    };
    RaidTutorialScript* script = MakeScript();
    // The two rows swap the nodes' parts: what is right for step 5 is wrong for step 14. Each has
    // its own error text, so the log shows which step refused the selection.
    const Row rows[] = {{5, chapel, caverns, "The player shouldn't be able to select this node, only the cursed chapel node."},
                        {14, caverns, chapel, "The player shouldn't be able to select this node, only the wailing caverns."}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        To(script, row.step);
        ASSERT_EQ(script->GetCurrentStep(), row.step);
        // The step needs a moment to find its node and start listening. A selection raised earlier
        // could go unheard and make the refusal look right for the wrong reason.
        Wait(0.5f);
        map->OnNodeSelected.Call(row.other);
        Wait(1.5f);
        EXPECT_EQ(script->GetCurrentStep(), row.step) << "another node keeps the step";
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, row.error));
        // The refused selection must not have taken the handler off, or the right node would go
        // unheard here.
        map->OnNodeSelected.Call(row.own);
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), row.step + 1);
    }
    // Read after both rows: the choice made at the first node step is the level with id 1104, and
    // it still stands after step 14 has passed.
    EXPECT_EQ(selection.Chosen, std::optional<int>(1104));
}

TEST_F(RaidTutorialScriptTest, ANodeOrBackButtonTheMapLacksIsLookedForThenItsStepIsPassedWithAWarning) {
    struct Row {
        int step;
        const char* missing;
        bool lookedAtASecond;  // the back button is looked for once, as its step shows
    };
    const Row rows[] = {{5, "Map-Node-DeadMines", true}, {13, "Map-Node-Back-Button", false}, {14, "Map-Node-WailingCaverns", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.missing);
        // The map's back button, so that only the row's own object is missing.
        Platform::ObjectRef<GameObject> back(row.step != 13 ? RaidChild(map->GetGameObject(), "Map-Node-Back-Button") : nullptr);
        // The back button needs a clickable part as well as its name. In the row for step 13 the
        // reference is null and nothing is added.
        if (back) back->AddComponent<Corvane::UI::UIButtonEnhanced>();
        RaidTutorialScript* script = MakeScript();
        // The script stops one step short and NextStep takes it in, so the missing object is met
        // on an ordinary step change and the waits below count from there.
        To(script, row.step - 1);
        ASSERT_EQ(script->GetCurrentStep(), row.step - 1);
        script->NextStep(0.2f);
        Wait(0.5f);
        // A node's step is still looking after 0.5 s and has moved on by 2 s. The back button's
        // step has already passed at 0.5 s, and the script then stands on 14, whose own search for
        // a missing node has not yet run out.
        if (row.lookedAtASecond) {
            EXPECT_EQ(script->GetCurrentStep(), row.step) << "looked at a while first";
            Wait(1.5f);
        }
        EXPECT_EQ(script->GetCurrentStep(), row.step + 1);
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Warning, row.missing));
        Platform::Object::DestroyImmediate(script->GetGameObject());
        EXPECT_EQ(back.Get() != nullptr, row.step != 13) << "the map's back button outlives the tutorial";
        // It has to go before the next row, because the row for step 13 relies on there being no
        // back button at all.
        if (back) Platform::Object::DestroyImmediate(back.Get());
    }
}

// The script learns how a confirmation ended from the order of events: a closing popup alone is a
// cancel, while one closing after the map's OnRaidLevel is a confirmed raid. The test plays both,
// one after the other, on the same script.
TEST_F(RaidTutorialScriptTest, ACancelledConfirmationGivesItsButtonBackAndStepsBackToTheRaidButton) {
    RaidTutorialScript* script = MakeScript();
    To(script, 7);
    auto* popup = OpenPopup<RaidConfirmationPopup>("RaidConfirmationPopup");
    // The button's own parent is noted before the wait, since the step lifts the button during it.
    Platform::Transform* own = ParentOf(popup);
    Wait(0.5f);
    ASSERT_EQ(ParentOf(popup), &script->HighlightPanel->GetTransform()) << "the confirm button is lifted";
    // No OnRaidLevel came before this, so the closing counts as a cancel. The button returns
    // within the call; the step back from 7 to 6 takes the wait after it.
    popup->OnClosePanelStart.Call();
    EXPECT_EQ(ParentOf(popup), own);
    Wait(1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 6) << "back at the raid button";
    // The old popup is removed so that the next search for a confirmation cannot find it again.
    Platform::Object::DestroyImmediate(popup->GetGameObject());

    // The raid button pressed again opens a new confirmation, which is now confirmed.
    map->OnOpenRaid.Call(nullptr);
    Wait(1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 7);
    popup = OpenPopup<RaidConfirmationPopup>("RaidConfirmationPopup");
    Wait(0.5f);
    // The raid must be reported before the popup starts to close. The other way round, the closing
    // would be taken for a cancel and the script would go back to 6.
    map->OnRaidLevel.Call(nullptr);
    popup->OnClosePanelStart.Call();
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 8) << "a confirmed raid goes on to the chests";
}

TEST_F(RaidTutorialScriptTest, TheRaidAndTheChestsStepsReachTheChestsOnTheirOwnIndexesAndOnASharedOne) {
    struct Row {
        const char* name;
        Indexes at;
    };
    // With {7, 8, 9, 10} the confirmed raid moves the script from 7 to 8. With {7, 7, 8, 9} it
    // stays on 7, and that same step has to go on from the confirmation to the chests.
    const Row rows[] = {{"the template's own indexes", {7, 8, 9, 10}}, {"the shared default", {7, 7, 8, 9}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RaidTutorialScript* script = MakeScript(row.at);
        To(script, row.at.Raid);
        auto* confirmation = OpenPopup<RaidConfirmationPopup>("RaidConfirmationPopup");
        Wait(0.5f);
        map->OnRaidLevel.Call(nullptr);
        confirmation->OnClosePanelStart.Call();
        // A real confirmation is gone by the time the rewards appear, so it is removed here before
        // the script looks for the next popup.
        Platform::Object::DestroyImmediate(confirmation->GetGameObject());
        Wait(1.0f);
        // For the shared row this holds without any change of number, so it is the lifting of the
        // collect button below that proves the chests' part has begun.
        ASSERT_EQ(script->GetCurrentStep(), row.at.OpenChest);
        auto* rewards = OpenPopup<RaidRewardsPopup>("RaidRewardsPopup");
        Platform::Transform* own = ParentOf(rewards);
        Wait(0.5f);
        // The button is lifted once the panel has finished opening, not when the popup is first
        // found. The parent is read straight after the call.
        rewards->OnOpenPanelFinish.Call();
        EXPECT_EQ(ParentOf(rewards), &script->HighlightPanel->GetTransform()) << "the collect button is lifted";
        // The first press only opens the chests, so the button is given back for the time they
        // take to open and lifted a second time to collect.
        rewards->OnStartOpeningChests.Call();
        EXPECT_EQ(ParentOf(rewards), own) << "given back as the chests open";
        Wait(1.0f);
        ASSERT_EQ(script->GetCurrentStep(), row.at.FinishOpenChest);
        rewards->OnFinishOpeningChests.Call();
        Wait(1.0f);
        ASSERT_EQ(script->GetCurrentStep(), row.at.Collect);
        EXPECT_EQ(ParentOf(rewards), &script->HighlightPanel->GetTransform()) << "lifted again to collect";
        // The button goes home within the call, while the step moves on during the wait: to 11 in
        // the first row and to 10 in the second.
        map->OnRaidRewardCollected.Call();
        EXPECT_EQ(ParentOf(rewards), own);
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), row.at.Collect + 1);
        // Popup and script both go, so the next row finds neither an old popup nor a second script
        // on the map's events.
        Platform::Object::DestroyImmediate(rewards->GetGameObject());
        Platform::Object::DestroyImmediate(script->GetGameObject());
    }
}

// The test runs twice, once with the raid confirmation lifted and once with the rewards popup
// waiting. Each time the script is destroyed in the middle of a step, while its button hangs under
// a highlight panel that goes with it, so the button has to be given back before the panel is
// gone.
TEST_F(RaidTutorialScriptTest, AScriptThatGoesWhileItsPopupsHoldItsHandlersGivesTheirButtonsBackAndIsNeverCalled) {
    RaidTutorialScript* script = MakeScript();
    To(script, 7);
    auto* confirmation = OpenPopup<RaidConfirmationPopup>("RaidConfirmationPopup");
    Platform::Transform* own = ParentOf(confirmation);
    Wait(0.5f);
    ASSERT_EQ(ParentOf(confirmation), &script->HighlightPanel->GetTransform());
    // Destroy takes effect as time runs on, so the button's parent is read only after the short
    // wait.
    Platform::Object::Destroy(script->GetGameObject());
    Wait(0.1f);
    EXPECT_EQ(ParentOf(confirmation), own) << "the confirm button outlives the template";
    // These events would have driven the step had the script lived. There is nothing to expect
    // from them; they must just find no handler of the script that is gone.
    confirmation->OnClosePanelStart.Call();
    map->OnRaidLevel.Call(nullptr);
    map->OnOpenRaid.Call(nullptr);
    Wait(0.5f);

    script = MakeScript({7, 8, 9, 10});
    To(script, 8);
    auto* rewards = OpenPopup<RaidRewardsPopup>("RaidRewardsPopup");
    Wait(0.5f);
    rewards->OnOpenPanelFinish.Call();
    // Here own is the popup's root, not the button's direct parent. The check below asks only that
    // the button is somewhere inside its popup again.
    own = &rewards->GetGameObject()->GetTransform();
    Platform::Object::Destroy(script->GetGameObject());
    Wait(0.1f);
    // ParentOf gives null if the button was destroyed along with the script's panel, so this tells
    // whether it survived at all.
    EXPECT_NE(ParentOf(rewards), nullptr);
    EXPECT_TRUE(ParentOf(rewards)->IsChildOf(own)) << "the collect button outlives the template";
    rewards->OnStartOpeningChests.Call();
    rewards->OnFinishOpeningChests.Call();
    map->OnRaidRewardCollected.Call();
    Wait(0.5f);
}

// The play button's press opens the level before the script hears it: the mock is off from the
// moment the play step shows, so the level a press opens is opened on the server.
TEST_F(RaidTutorialScriptTest, ThePlayStepSwitchesTheMockOffBeforeThePressOpensTheLevel) {
    // The service is shared by the whole test, so its mock flag can be read from here while the
    // script switches it.
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    ASSERT_NE(service, nullptr);
    RaidTutorialScript* script = MakeScript();
    // Step 14 is the last one before the play step, so the flag is read on both sides of the
    // single change that should switch it.
    To(script, 14);
    ASSERT_TRUE(service->Mock()) << "the tutorial's steps before the play answer from the mock";
    To(script, 15);
    ASSERT_EQ(script->GetCurrentStep(), 15);
    // The script has not finished yet, so the mock cannot have been switched off by the finish:
    // showing the step did it.
    EXPECT_FALSE(script->Finished());
    EXPECT_FALSE(service->Mock()) << "the play step shows with the mock off, before any press";
}

TEST_F(RaidTutorialScriptTest, TheFinishRecordsTheTutorialForTheCurrentBossOnlyWithTheAnswer) {
    RaidTutorialScript* script = MakeScript();
    To(script, 15);
    // Step 15 is the last of sixteen, so this finishes the script. The mock is already off since
    // the play step showed, and the finish goes out as a real request.
    script->NextStep(0.2f);
    ASSERT_TRUE(script->Finished());
    // A single request in all: none of the steps before the finish reached the transport.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/finish_raid_tutorial");
    EXPECT_FALSE(handler->Player->FinishedRaidTutorial) << "only with the answer";
    // A default ReturnPackage counts as success. The player's flag changes only after the wait
    // lets this answer through, not when the request is sent.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Wait(0.2f);
    EXPECT_TRUE(handler->Player->FinishedRaidTutorial);
}

}  // namespace
