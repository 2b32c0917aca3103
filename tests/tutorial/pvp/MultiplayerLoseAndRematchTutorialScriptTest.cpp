// The mode lair's rematch tutorial: where it starts by what the player holds, its chest asked for
// once, the team editor's entry and its cards' steps (swap, equip, the locked party while merging, the
// healer), the back step a second after the healer, the rematch from quick play never the mode's own,
// the home's entry after the match recording `RematchFight`, and a script that goes giving back what
// it took, reached by none of its waits, drags, merges or button presses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/SocialNetwork.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/GameType.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/CustomScrollView.h"
#include "pvp/team/inventory/InventoryList.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/team/inventory/ItemRendererDragSpot.h"
#include "pvp/team/inventory/ItemRendererList.h"
#include "support/SceneTimerService.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialReferences.h"
#include "tutorial/pvp/MultiplayerLoseAndRematchTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIDragDropItemEnhanced.h"

namespace {

using Corvane::Multiplayer::GameType;
using Corvane::Multiplayer::InventoryItem;
using Corvane::Multiplayer::InventoryPanelMediator;
using Corvane::Multiplayer::ItemRenderer;
using Corvane::Multiplayer::ItemRendererDragSpot;
using Corvane::Multiplayer::MultiplayerGameplayUtil;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::MultiplayerInterfacePartOneTutorialReferences;
using Corvane::Tutorials::MultiplayerLoseAndRematchTutorialScript;
using Corvane::Tutorials::TutorialManager;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::UIButtonEnhanced;
using Platform::GameObject;
using POCO::Multiplayer::ClassType;
using POCO::Multiplayer::Tutorial;
using RematchScript = MultiplayerLoseAndRematchTutorialScript;

// Lives outside the fixture because `InnerPlayGame` is a plain function pointer: a lambda
// capturing the fixture could not be stored there. It outlives each test, so `SetUp` empties it.
std::vector<GameType> rematchPlays;
// Takes the place of the match launch. It notes the requested type and reports success, so a press
// on quick play can be checked without a match being started.
bool RecordRematchPlay(GameType type) {
    rematchPlays.push_back(type);
    return true;
}

// Counts the chest contents handed over instead of storing them. A chest test can then tell one
// delivery from two, while the other two calls do nothing.
struct RematchRewardsFake : Corvane::Players::IMultiplayerRewards {
    int Added = 0;
    void AddNewContent(const POCO::Multiplayer::ChestContent&) override { ++Added; }
    void AddNewUpgradeBoxes(const std::vector<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>&) override {}
    std::shared_ptr<Corvane::Multiplayer::MultiplayerInventory> GetMultiplayerMinions(const std::shared_ptr<POCO::Multiplayer::MultiplayerData>&) override {
        return nullptr;
    }
};

// Puts a small copy of the mode lair around the script: the references it reads, a state machine
// whose entries are raised by hand, a party board and, on request, the row of cards. Several of
// the hooks involved are statics, so `SetUp` saves or clears them and `TearDown` puts them back. A
// test normally runs `Hold`, `MakeScript` and `Start` in that order, since the held minions decide
// the first step.
class MultiplayerLoseAndRematchTutorialScriptTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        TestSupport::SceneTimerService::Start();
        rematchPlays.clear();
        // The former launch function is kept before it is replaced, so that `TearDown` can restore
        // it; the two lines must stay in this order.
        previousPlay = MultiplayerGameplayUtil::InnerPlayGame;
        MultiplayerGameplayUtil::InnerPlayGame = &RecordRematchPlay;
        previousRewards = Corvane::Players::IMultiplayerRewards::Current;
        Corvane::Players::IMultiplayerRewards::Current = &rewards;
        auto config = std::make_shared<Corvane::Multiplayer::MultiplayerConfiguration>();
        config->FormationCells = 4;
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerConfiguration>(config);
        // Starts from an empty hook. When a later check finds `OnMerge` set, it can only have been
        // set during that test.
        InventoryPanelMediator::OnMerge = nullptr;
        TutorialManager::Current = &manager;
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        // The inventory is built from the multiplayer data, so the data has to be created on the
        // line before.
        handler->Player->MultiplayerInventory = std::make_shared<Corvane::Multiplayer::MultiplayerInventory>(handler->Player->MultiplayerData);
        PlayerHandler::SetInstance(handler);
        GameObject* machineObject = GameObject::Create("StateMachine");
        // The machine's object stays inactive for the whole test. No state is really entered: the
        // tests call `OnEnterStateEnd` themselves with the panel they want the script to hear
        // about.
        machineObject->SetActive(false);
        machine = machineObject->AddComponent<Corvane::UI::CVUIStateMachine>();
        Corvane::UI::CVUIStateMachine::SetInstance(machine);

        lair = GameObject::Create("ModeLair");
        references = Child(lair, "References")->AddComponent<MultiplayerInterfacePartOneTutorialReferences>();
        references->TapToEdit = ButtonOn(Child(lair, "TapToEdit"));
        references->BackButton = ButtonOn(Child(lair, "InventoryBack"));
        references->QuickPlayButton = ButtonOn(Child(lair, "QuickplayFightButton"));
        // Stands for the mode's own quick play. The rematch must leave this count at 0, and a
        // press after the script has gone must bring it to 1.
        ownQuickPlay = references->QuickPlayButton->onClick.Subscribe([this] { ++quickPlays; });
        references->Party = Child(lair, "Party");
        references->CurrentFormationContainer = Child(lair, "CurrentFormation");
        references->SellingContainer = Child(lair, "Sell");
        references->CompareItemContainer = Child(lair, "Compare");
        GameObject* scroll = Child(lair, "Scroll");
        // The object is left inactive, which does not disturb the checks: they read the view's own
        // `Enabled` flag, and that is what the script turns off and gives back.
        scroll->SetActive(false);
        references->InventoryScrollView = scroll->AddComponent<Corvane::Multiplayer::CustomScrollView>();
        GameObject* row = Child(lair, "Row");
        references->InventoryList = row->AddComponent<Corvane::Multiplayer::InventoryList>();
        list = Child(row, "List")->AddComponent<Corvane::Multiplayer::ItemRendererList>();
        references->InventoryList->List = list;
        // The editor's board: the equipped formation's card and two party slots holding minions.
        equippedFormation = Card(references->CurrentFormationContainer.Get(), "Equipped", InventoryItem{9, 0, ClassType::FORMATION});
        // Both slots show minions with the ids and indexes that `Equip` writes: slot 0 is item 20
        // with index 0, slot 1 is item 21 with index 1. A new slot here should keep to that
        // numbering.
        for (int i = 0; i < 2; ++i) {
            ItemRenderer* slot = Card(references->Party.Get(), "Slot", InventoryItem{20 + i, i, ClassType::MINION});
            slot->ListIndex = i;
            slots.push_back(slot);
        }
    }
    // Everything static is unhooked here because it points into this fixture: `manager` and
    // `rewards` are members and die with it, so a pointer left behind would dangle in the next
    // test. The base class goes down last, as it came up first.
    void TearDown() override {
        manager.Release();
        TutorialManager::Current = nullptr;
        InventoryPanelMediator::OnMerge = nullptr;
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerConfiguration>(nullptr);
        Corvane::Players::IMultiplayerRewards::Current = previousRewards;
        MultiplayerGameplayUtil::InnerPlayGame = previousPlay;
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        PlayerHandler::SetInstance(nullptr);
        TestSupport::SceneTimerService::Stop();
        ServicePipelineFixture::TearDown();
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        // Parenting matters beyond tidiness: the script moves some of these objects while a step
        // shows them, and a test compares the quick play button's parent with the lair afterwards.
        child->GetTransform().SetParent(&parent->GetTransform());
        return child;
    }
    static UIButtonEnhanced* ButtonOn(GameObject* object) {
        object->AddComponent<Platform::UI::TouchArea>();
        return object->AddComponent<UIButtonEnhanced>();
    }
    // A card of the editor showing `item`, with its button (one action of its own), drag item and
    // drag spot.
    ItemRenderer* Card(GameObject* parent, const char* name, InventoryItem item) {
        // Each card carries the parts the script touches: the widget whose alpha fades in a drag,
        // the button whose action is held off, the drag item whose `Interactable` is switched, and
        // the drag spot that raises the drag events.
        GameObject* object = Child(parent, name);
        object->AddComponent<Platform::UI::Widget>();
        UIButtonEnhanced* button = ButtonOn(object);
        // This single subscription is the baseline for the `onClick` counts. An untouched card has
        // 1, a card whose action the script holds off has 0, and 1 again means it was given back
        // without being doubled.
        button->onClick.Subscribe([this] { ++cardPresses; });
        object->AddComponent<Corvane::UI::UIDragDropItemEnhanced>();
        object->AddComponent<ItemRendererDragSpot>();
        auto* card = object->AddComponent<ItemRenderer>();
        card->SetItem(item);
        return card;
    }
    // The row's cards: formations 0 and 1 and minions 0 to 3, as the rematch's chest leaves them.
    void ListTheRow() {
        // Ids and indexes differ on purpose: formations get ids 1 and 2 for indexes 0 and 1,
        // minions get ids 10 to 13 for indexes 0 to 3. The tests look cards up by type and index,
        // so the ids only need to be distinct.
        GameObject* row = list->GetGameObject();
        cards.emplace_back(Card(row, "Formation0", InventoryItem{1, 0, ClassType::FORMATION}));
        cards.emplace_back(Card(row, "Formation1", InventoryItem{2, 1, ClassType::FORMATION}));
        for (int i = 0; i < 4; ++i) cards.emplace_back(Card(row, "Minion", InventoryItem{10 + i, i, ClassType::MINION}));
        // The list's own set-up points it at the cards it made (none here).
        list->Renderers = &cards;
    }
    // Searches by kind and index, never by id: `Row(MINION, 2)` gives the card with id 12.
    // References whose card is gone are skipped. The result is null when nothing matches, and the
    // callers use it unchecked, so `ListTheRow` must have run first.
    ItemRenderer* Row(ClassType type, int index) const {
        for (const auto& ref : cards) {
            if (ref.Get() != nullptr && ref->Item().Type == type && ref->Item().Index == index) return ref.Get();
        }
        return nullptr;
    }
    // `owned` minions held, `equipped` of them in the current party.
    void Hold(int owned, int equipped) {
        // `emplace` replaces the whole list, so a second call does not add to the first. `Hold(3,
        // 1)` leaves three minions owned and one of them in the party.
        auto& minions = handler->Player->MultiplayerData->Minions.emplace();
        for (int i = 0; i < owned; ++i) minions.push_back(std::make_shared<POCO::Multiplayer::Minion>());
        Equip(equipped);
    }
    // Rewrites the party under key 0 from nothing, which lets a test go down as well as up.
    // `Equip(0)` still stores a formation, only one with no minions in it; that is the state the
    // swap step waits for.
    void Equip(int equipped) {
        auto& party = handler->Player->MultiplayerInventory->Equipped;
        party.clear();
        Corvane::Multiplayer::ItemFormation formation;
        formation.Formation.Type = ClassType::FORMATION;
        for (int i = 0; i < equipped; ++i) formation.Minions.push_back(InventoryItem{20 + i, i, ClassType::MINION});
        party[0] = formation;
    }
    // Builds the script on an inactive root and switches the root on last, so that its items,
    // highlight and arrow are all in place when it becomes active. The tutorial itself does not
    // run until `Start`.
    RematchScript* MakeScript() {
        GameObject* root = GameObject::Create("MultiplayerQuickplayRematchTutorial");
        root->SetActive(false);
        auto* script = root->AddComponent<RematchScript>();
        // Eleven items for steps 0 to 10, so the last index is the rematch's step. The tests index
        // this vector by step number, and a shorter one would be read out of range.
        script->Items = std::vector<InterfaceTutorialScriptItem>(11);
        // Every step gets a widget of its own, which lets a test see a step's display go away
        // while the step number has not changed yet.
        for (auto& item : script->Items) item.SupportingWidgets.emplace_back(Child(root, "Support")->AddComponent<Platform::UI::Widget>());
        script->HighlightPanel = Child(root, "Highlight");
        script->GenericArrow = Child(root, "GenericArrow");
        root->SetActive(true);
        return script;
    }
    // Turns seconds into whole frames of `DefaultDt`, rounding up, so the simulated time does not
    // fall short of what was asked for because of a part frame.
    static void Wait(float seconds) { TestSupport::EngineFixture::Step(Platform::Mathf::CeilToInt(seconds / DefaultDt)); }
    static void Start(RematchScript* script) {
        // `RunTutorial` does not show the first step at once. The wait covers the script's own
        // initial delay and half a second more, after which the current step can be read.
        script->RunTutorial();
        Wait(script->InitialTutorialDelay + 0.5f);
    }
    // From the edit step into the editor, its cards drawn.
    void IntoTheEditor(RematchScript* script) {
        // The row is filled before the editor's entry is raised, because the script picks the
        // cards for its later steps out of that row once the editor is entered.
        ListTheRow();
        references->TapToEdit->onClick.Raise();
        machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_InventoryState);
        // A few frames are needed because a step change is carried out by the timer service, not
        // inside the event that asks for it.
        Step(3);
        EXPECT_EQ(script->GetCurrentStep(), RematchScript::ShowNewHealerMinion);
    }
    bool Recorded(Tutorial tutorial) const {
        // The tutorials list is optional, so a player without data or without a list counts as not
        // having recorded anything, and the check does not fail on it.
        const auto& data = handler->Player->MultiplayerData;
        return data && data->Tutorials && std::find(data->Tutorials->begin(), data->Tutorials->end(), tutorial) != data->Tutorials->end();
    }
    // Queues a reply for a request still to come, so it has to be called before the action that
    // sends the request.
    void AnswerOk() { transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}))); }
    static float Alpha(const ItemRenderer* card) { return card->GetGameObject()->GetComponent<Platform::UI::Widget>()->Alpha(); }

    bool (*previousPlay)(GameType) = nullptr;
    Corvane::Players::IMultiplayerRewards* previousRewards = nullptr;
    RematchRewardsFake rewards;
    TutorialManager manager;
    PlayerHandler* handler = nullptr;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    GameObject* lair = nullptr;
    MultiplayerInterfacePartOneTutorialReferences* references = nullptr;
    Corvane::Multiplayer::ItemRendererList* list = nullptr;
    // The fixture owns the cards' list, and `ItemRendererList` is only given its address. The
    // script and the tests therefore look at the same references.
    Corvane::Multiplayer::ItemRendererList::Cards cards;
    ItemRenderer* equippedFormation = nullptr;
    std::vector<ItemRenderer*> slots;
    int ownQuickPlay = 0;
    int quickPlays = 0;
    int cardPresses = 0;
};

TEST_F(MultiplayerLoseAndRematchTutorialScriptTest, ItStartsWhereWhatThePlayerHoldsLeavesIt) {
    struct Case {
        const char* Name;
        int Owned;
        int Equipped;
        int Step;
    };
    // A player with 3 minions and 1 equipped starts at step 1 without the chest; with 2 equipped at
    // step 10.
    for (const Case& c : {Case{"the lost fight's one minion: the chest", 1, 1, 0}, Case{"three minions, one equipped: the editor", 3, 1, 1},
                          Case{"two equipped: the rematch", 3, 2, 10}}) {
        SCOPED_TRACE(c.Name);
        // All cases share one player, so what the previous case left is cleared before the new
        // holdings are set.
        handler->Player->MultiplayerData->Minions.reset();
        Hold(c.Owned, c.Equipped);
        RematchScript* script = MakeScript();
        Start(script);
        EXPECT_EQ(script->GetCurrentStep(), c.Step);
        Platform::Object::Destroy(script->GetGameObject());
        // Gives the destroyed script a frame to go, so that it has let go of the lair's shared
        // controls before the next case builds another script on them.
        Step();
    }
}

TEST_F(MultiplayerLoseAndRematchTutorialScriptTest, CreatedItLiftsTheLairsControlsAndHoldsTheScrollViewStill) {
    // `Start` is not called here: everything checked below is already done when the script is
    // created, before the tutorial runs.
    RematchScript* script = MakeScript();
    EXPECT_EQ(script->AnalyticsSpecificEventName(), "Mult - Tutorial - QuickplayRematch");
    EXPECT_FALSE(references->InventoryScrollView->Enabled());
    const struct {
        int Step;
        GameObject* Lifted;
    } lifts[] = {{1, references->TapToEdit->GetGameObject()}, {9, references->BackButton->GetGameObject()}, {10, references->QuickPlayButton->GetGameObject()}};
    for (const auto& lift : lifts) {
        SCOPED_TRACE(lift.Step);
        // The size is asserted before the element is read. It also shows that the script added
        // just one object to an item that began with none.
        ASSERT_EQ(script->Items[static_cast<std::size_t>(lift.Step)].ObjectsToReparent.size(), 1u);
        EXPECT_EQ(script->Items[static_cast<std::size_t>(lift.Step)].ObjectsToReparent[0].Get(), lift.Lifted);
    }
}

TEST_F(MultiplayerLoseAndRematchTutorialScriptTest, TheChestIsAskedForOnceAsTheRematchsAndItsRewardsMoveTheTutorialOn) {
    Hold(1, 1);
    RematchScript* script = MakeScript();
    Start(script);
    ASSERT_EQ(script->GetCurrentStep(), RematchScript::OpenChest);
    POCO::Multiplayer::ChestContent content;
    content.Minions.emplace().push_back(std::make_shared<POCO::Multiplayer::Minion>());
    // Only one answer is queued. It holds a single minion and has to be in place before the first
    // tap sends its request.
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(content)));
    script->OnCollectChest();
    // The second tap comes before any frame has passed, so the first request is still unanswered.
    // The script has to refuse it from its own state, not from the reply.
    script->OnCollectChest();
    // These frames let the reply arrive, be read and handed to the rewards, and let the resulting
    // step change come through.
    for (int i = 0; i < 6; ++i) Step();
    ASSERT_EQ(transport->SentCount(), 1u) << "a second tap asks for no second chest";
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/get_tutorial_chest");
    EXPECT_EQ(rewards.Added, 1);
    // No popups to show it in: the rewards are over at once.
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::OnInventoryButtonStep);
}

TEST_F(MultiplayerLoseAndRematchTutorialScriptTest, TheEditStepEndsOnlyWhenTheEditorIsEnteredAndStopsListeningThere) {
    Hold(3, 1);
    RematchScript* script = MakeScript();
    Start(script);
    ASSERT_EQ(script->GetCurrentStep(), RematchScript::OnInventoryButtonStep);
    references->TapToEdit->onClick.Raise();
    // The button press alone does not end the step. The home's entry is raised first to show that
    // the script looks at which panel was entered, and keeps listening when it is another one.
    machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_HomeState);
    Step(3);
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::OnInventoryButtonStep) << "another state moves nothing";
    ListTheRow();
    machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_InventoryState);
    // Checked before any frame is stepped: the listener is removed within the call that reports
    // the editor, while the step change itself comes frames later.
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0) << "unregistered there";
    Step(3);
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::ShowNewHealerMinion);
    EXPECT_FALSE(references->SellingContainer->ActiveSelf());
    EXPECT_FALSE(references->CompareItemContainer->ActiveSelf());
    // Minions 1 and 2 shown in the healer's step, formation 1 in the swap's.
    const auto& shown = script->Items[RematchScript::ShowNewHealerMinion].ObjectsToReparent;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Get(), Row(ClassType::MINION, 1)->GetGameObject());
    EXPECT_EQ(shown[1].Get(), Row(ClassType::MINION, 2)->GetGameObject());
    ASSERT_EQ(script->Items[RematchScript::SwapFormation].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[RematchScript::SwapFormation].ObjectsToReparent[0].Get(), Row(ClassType::FORMATION, 1)->GetGameObject());
}

TEST_F(MultiplayerLoseAndRematchTutorialScriptTest, TheEditorsStepsWaitForTheirEquipsMergesAndTapAndTheBackStepComesASecondLater) {
    // Four minions with one equipped still start at the edit step, and the row then has spare
    // minions for both merges and for the healer.
    Hold(4, 1);
    RematchScript* script = MakeScript();
    Start(script);
    IntoTheEditor(script);
    // This step has no action of its own to wait for here, so the test moves it on with a 0.2 s
    // delay; the 0.5 s wait comfortably outlasts it.
    script->NextStep(0.2f);
    Wait(0.5f);
    ASSERT_EQ(script->GetCurrentStep(), RematchScript::SwapFormation);
    ItemRenderer* formation = Row(ClassType::FORMATION, 1);
    EXPECT_EQ(script->CardOfStep(RematchScript::SwapFormation), formation);
    // The swap: its card drawn faint while dragged, the step over once no minion is equipped.
    ItemRendererDragSpot* spot = formation->GetGameObject()->GetComponent<ItemRendererDragSpot>();
    spot->OnDragStart.Call(formation);
    EXPECT_FLOAT_EQ(Alpha(formation), RematchScript::DraggedAlpha);
    // The drag ends with no target, so nothing is equipped by it. Only the card's look is
    // restored, and the step has to stay where it is.
    spot->OnDragEnd.Call(formation, nullptr, nullptr);
    EXPECT_FLOAT_EQ(Alpha(formation), 1.0f);
    Wait(0.5f);
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::SwapFormation) << "a minion still equipped";
    // Emptying the party is what ends the swap. The script watches the inventory from frame to
    // frame, so no event has to be raised for it.
    Equip(0);
    Step(3);
    ASSERT_EQ(script->GetCurrentStep(), RematchScript::EquipMinionRogue);
    // Once its step ended, dragging its card no longer changes the card's alpha.
    spot->OnDragStart.Call(formation);
    EXPECT_FLOAT_EQ(Alpha(formation), 1.0f);
    spot->OnDragEnd.Call(formation, nullptr, nullptr);
    Step(3);
    // The rogue's step is the reverse of the swap: it ends when the party goes from no minions to
    // one.
    Equip(1);
    Step(3);
    ASSERT_EQ(script->GetCurrentStep(), RematchScript::TapOnSupport);
    Step(3);
    // During the merges no minion can be dropped into the party.
    for (const ItemRenderer* slot : slots) EXPECT_EQ(slot->PointerType, ClassType::FORMATION);
    EXPECT_TRUE(script->EquipSlotsLocked());
    // The support card is minion 2 of the row. During this step it can be tapped but not dragged,
    // so its press is the way forward.
    ItemRenderer* support = Row(ClassType::MINION, 2);
    EXPECT_FALSE(support->GetGameObject()->GetComponent<Corvane::UI::UIDragDropItemEnhanced>()->Interactable);
    support->GetGameObject()->GetComponent<UIButtonEnhanced>()->onClick.Raise();
    Step(3);
    ASSERT_EQ(script->GetCurrentStep(), RematchScript::MergeFirstMinion);
    // The two merge steps have consecutive numbers, so each must end at `merge + 1`: the first
    // leads to the second, and the second to the healer's step. The hook is checked in both rounds
    // because the second step needs it as much as the first.
    for (int merge : {RematchScript::MergeFirstMinion, RematchScript::MergeSecondMinion}) {
        SCOPED_TRACE(merge);
        Step(3);
        ASSERT_TRUE(static_cast<bool>(InventoryPanelMediator::OnMerge)) << "the editor's merge is heard";
        InventoryPanelMediator::OnMerge();
        Step(3);
        EXPECT_EQ(script->GetCurrentStep(), merge + 1);
    }
    Step(3);
    // The healer: the slots' own kinds back, the support minion draggable again.
    for (const ItemRenderer* slot : slots) EXPECT_EQ(slot->PointerType, ClassType::MINION);
    EXPECT_TRUE(support->GetGameObject()->GetComponent<Corvane::UI::UIDragDropItemEnhanced>()->Interactable);
    EXPECT_FALSE(static_cast<bool>(InventoryPanelMediator::OnMerge));
    Wait(0.5f);
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::EquipMinionHealer) << "one minion equipped: the step waits";
    ASSERT_TRUE(script->Items[RematchScript::EquipMinionHealer].SupportingWidgets[0]->GetGameObject()->ActiveSelf());
    // The healer's step needs two minions in the party; the single rogue equipped earlier was not
    // enough. From the frame this is noticed, the second before the back step begins.
    Equip(2);
    Step(3);
    EXPECT_FALSE(script->Items[RematchScript::EquipMinionHealer].SupportingWidgets[0]->GetGameObject()->ActiveSelf()) << "the equip step's widget goes at once";
    // Together with the three frames above, 0.8 s stays under the second, and the next 0.4 s goes
    // past it. The two checks thus hold the delay between a lower and an upper bound.
    Wait(0.8f);
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::EquipMinionHealer) << "the back step waits a second";
    Wait(0.4f);
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::OnBackButtonStep);
    Step(3);
    references->BackButton->onClick.Raise();
    Step(3);
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::OnFightButtonWinStep);
}

// A change of step waits on the game's timer service: a 0 s change shows at the service's next walk,
// never inside the call nor while the frame loop stands still; the back button's step comes on the
// frame a second of game time later.
TEST_F(MultiplayerLoseAndRematchTutorialScriptTest, ItsStepChangesShowAtTheTimerServicesNextWalkAndTheBackStepASecondLater) {
    using Corvane::Gameplay::GameLoop::GameLoopManager;
    using Corvane::Gameplay::Tasks::WaitForSecondsManager;
    Hold(4, 1);
    RematchScript* script = MakeScript();
    Start(script);
    IntoTheEditor(script);
    // Other waits may already be queued, so the count is taken as a baseline and only the one
    // added by the step change is compared.
    const int32_t pending = WaitForSecondsManager::PendingCount();
    script->CustomShowStep(RematchScript::SwapFormation);
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::ShowNewHealerMinion) << "not inside the call";
    EXPECT_EQ(WaitForSecondsManager::PendingCount(), pending + 1) << "the change waits on the timer service";
    // Stops the walk that serves the timers while frames go on passing. The flag is static and
    // must be turned on again below; the check in between is an `EXPECT`, which does not leave the
    // test early and skip that.
    GameLoopManager::ShouldUpdate = false;
    Step(5);
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::ShowNewHealerMinion) << "no walk of the service, no change";
    GameLoopManager::ShouldUpdate = true;
    Step();
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::SwapFormation) << "at the service's next walk";
    script->CustomShowStep(RematchScript::OnBackButtonStep);
    // 59 frames of 1/60 s make about 0.983 s, just short of the second. The single frame after
    // them completes it, so the change is pinned to one exact frame.
    Step(59, 1.0f / 60.0f);
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::SwapFormation) << "the back button's step waits a second";
    Step(1, 1.0f / 60.0f);
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::OnBackButtonStep) << "on the frame a second later";
}

TEST_F(MultiplayerLoseAndRematchTutorialScriptTest, TheQuickPlayPressPlaysTheRematchOnceAndTheHomesEntryRecordsIt) {
    Hold(3, 2);
    RematchScript* script = MakeScript();
    Start(script);
    ASSERT_EQ(script->GetCurrentStep(), RematchScript::OnFightButtonWinStep);
    Step(3);
    references->QuickPlayButton->onClick.Raise();
    // The second press is part of the check: `rematchPlays` must still hold one entry, so a double
    // tap cannot start two matches.
    references->QuickPlayButton->onClick.Raise();
    ASSERT_EQ(rematchPlays.size(), 1u);
    EXPECT_EQ(rematchPlays[0], GameType::TUTORIAL_QUICKPLAY);
    EXPECT_EQ(quickPlays, 0) << "never the mode's own quick play";
    EXPECT_EQ(references->QuickPlayButton->GetGameObject()->GetTransform().Parent(), &lair->GetTransform()) << "the button is back on its screen";
    machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_GameplaySceneState);
    // Entering the match's scene is not the end of the tutorial. The script has to stay alive and
    // listening until the home is entered again.
    EXPECT_EQ(script->GetCurrentStep(), RematchScript::OnFightButtonWinStep) << "the rematch runs under the hidden step";
    // The reply is queued before the home's entry, since that entry is what sends the
    // `finish_tutorial` request.
    AnswerOk();
    machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_HomeState);
    // The listener is gone as soon as the home is entered, so a later visit to the home cannot
    // send the request again.
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0);
    for (int i = 0; i < 8; ++i) Step();
    EXPECT_TRUE(script->Finished());
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/finish_tutorial");
    EXPECT_TRUE(Recorded(Tutorial::RematchFight));
}

TEST_F(MultiplayerLoseAndRematchTutorialScriptTest, EachEndedStepIsReportedByItsNumberWithTwoDigits) {
    // The service keeps what earlier tutorials reported: this one starts on an empty record.
    Platform::AnalyticsService::Release();
    Platform::SocialNetwork::AnswerInitAtOnce(true);
    Platform::SocialNetwork::Init(nullptr);
    // Compares the full event id, made of the tutorial's name, a colon and the key, so
    // `Step01Completed` is not matched by another tutorial's event.
    const auto reported = [](const std::string& key) {
        const auto& events = Platform::AnalyticsService::DesignEvents();
        return std::any_of(events.begin(), events.end(), [&key](const auto& e) { return e.Id == "Mult - Tutorial - QuickplayRematch:" + key; });
    };
    // Moving from step 0 to 1 sends the key with the number 01.
    Hold(1, 1);
    RematchScript* chest = MakeScript();
    Start(chest);
    ASSERT_EQ(chest->GetCurrentStep(), RematchScript::OpenChest);
    // An empty chest is enough here: the step ends when the reply has been handled, whatever the
    // chest holds.
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Multiplayer::ChestContent{})));
    chest->OnCollectChest();
    for (int i = 0; i < 6; ++i) Step();
    ASSERT_EQ(chest->GetCurrentStep(), RematchScript::OnInventoryButtonStep);
    // Reported numbers run one ahead of the step index and are padded to two digits: ending step 0
    // gives 01. Step 1 has only begun, so 02 must not be there yet.
    EXPECT_TRUE(reported("Step01Completed"));
    EXPECT_FALSE(reported("Step02Completed"));
    Platform::Object::Destroy(chest->GetGameObject());
    // The first script has to be gone before the second is made, or both would answer to the same
    // quick play button and state machine.
    Step();
    // Reaching the end from step 10 sends the key with the number 11.
    handler->Player->MultiplayerData->Minions.reset();
    Hold(3, 2);
    RematchScript* rematch = MakeScript();
    Start(rematch);
    ASSERT_EQ(rematch->GetCurrentStep(), RematchScript::OnFightButtonWinStep);
    Step(3);
    references->QuickPlayButton->onClick.Raise();
    AnswerOk();
    machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_HomeState);
    for (int i = 0; i < 8; ++i) Step();
    EXPECT_TRUE(reported("Step11Completed"));
    // The events gathered here are dropped again, so that tests running later do not find them.
    Platform::AnalyticsService::Release();
    Platform::SocialNetwork::Release();
}

// The back step's second-long wait and the next step's frame are the script's own: a script gone
// while they run is not reached when they would have ended.
TEST_F(MultiplayerLoseAndRematchTutorialScriptTest, AScriptGoneWhileItsNextStepWaitsIsNotReached) {
    Hold(4, 1);
    RematchScript* script = MakeScript();
    Start(script);
    IntoTheEditor(script);
    // Jumps straight to the healer's step; the swap and the merges do not matter for the wait
    // being checked.
    script->CustomShowStep(RematchScript::EquipMinionHealer);
    Step(3);
    ASSERT_EQ(script->GetCurrentStep(), RematchScript::EquipMinionHealer);
    Equip(2);
    Step(3);
    // By now the second minion has been noticed and the wait is running, so the script is
    // destroyed in the middle of it.
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    // 1.5 s is longer than the one second that was pending, so a timer that still held the script
    // would have fired by the end of this wait.
    Wait(1.5f);
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_FALSE(Recorded(Tutorial::RematchFight));
}

TEST_F(MultiplayerLoseAndRematchTutorialScriptTest, AScriptGoneMidwayGivesBackWhatItTookAndLeavesEveryList) {
    Hold(4, 1);
    RematchScript* script = MakeScript();
    Start(script);
    IntoTheEditor(script);
    script->CustomShowStep(RematchScript::SwapFormation);
    Step(3);
    ItemRenderer* formation = Row(ClassType::FORMATION, 1);
    ItemRendererDragSpot* spot = formation->GetGameObject()->GetComponent<ItemRendererDragSpot>();
    ASSERT_EQ(script->CardOfStep(RematchScript::SwapFormation), formation);
    // The count drops from 1 to 0 while the step shows this card, so a tap during the tutorial
    // does not set off the card's usual action.
    EXPECT_EQ(formation->GetGameObject()->GetComponent<UIButtonEnhanced>()->onClick.Count(), 0u) << "its own action held off";
    // Into the merges: the party locked, the editor's merge hooked, the support minion held still.
    Equip(0);
    Step(3);
    Equip(1);
    Step(3);
    // Skips the tap on the support minion and goes directly to the first merge, where the script
    // holds the most at once: locked slots, the merge hook and a card that cannot be dragged.
    script->CustomShowStep(RematchScript::MergeFirstMinion);
    Step(3);
    ASSERT_TRUE(static_cast<bool>(InventoryPanelMediator::OnMerge));
    // Asserted before the destruction, since the checks after it would prove nothing if the script
    // had not taken these things in the first place.
    ASSERT_TRUE(script->EquipSlotsLocked());
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_TRUE(references->InventoryScrollView->Enabled());
    EXPECT_TRUE(references->SellingContainer->ActiveSelf());
    EXPECT_TRUE(references->CompareItemContainer->ActiveSelf());
    EXPECT_FALSE(static_cast<bool>(InventoryPanelMediator::OnMerge)) << "the editor's merge no longer calls the script";
    for (const ItemRenderer* slot : slots) EXPECT_EQ(slot->PointerType, ClassType::MINION);
    EXPECT_TRUE(Row(ClassType::MINION, 2)->GetGameObject()->GetComponent<Corvane::UI::UIDragDropItemEnhanced>()->Interactable);
    EXPECT_TRUE(slots[0]->GetGameObject()->GetComponent<Corvane::UI::UIDragDropItemEnhanced>()->Interactable);
    // Each card has its own action back, once.
    for (const ItemRenderer* card : {formation, equippedFormation, slots[0], Row(ClassType::MINION, 2), Row(ClassType::MINION, 3)}) {
        EXPECT_EQ(card->GetGameObject()->GetComponent<UIButtonEnhanced>()->onClick.Count(), 1u) << card->GetGameObject()->Name();
    }
    // A drag of a card it listened to reaches no script.
    spot->OnDragStart.Call(formation);
    spot->OnDragEnd.Call(formation, nullptr, nullptr);
    // One subscriber is left on the button, the fixture's own. The press that follows reaches the
    // mode's quick play and starts no rematch.
    EXPECT_EQ(references->QuickPlayButton->onClick.Count(), 1u);
    references->QuickPlayButton->onClick.Raise();
    EXPECT_EQ(quickPlays, 1);
    EXPECT_TRUE(rematchPlays.empty());
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0);
}

TEST_F(MultiplayerLoseAndRematchTutorialScriptTest, AScriptGoneDuringTheRematchIsNotReachedByTheHomesEntry) {
    Hold(3, 2);
    RematchScript* script = MakeScript();
    Start(script);
    Step(3);
    references->QuickPlayButton->onClick.Raise();
    // Makes sure the script really was listening for the home's entry, so that the count of 0
    // after its destruction means something.
    ASSERT_GT(machine->OnEnterStateEnd.Count(), 0);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0);
    // The home is entered with no script left. No request may be sent and nothing recorded, so a
    // tutorial broken off here remains unfinished for the player.
    machine->OnEnterStateEnd.Call(CVUIPanelType::Multiplayer_HomeState);
    Step(3);
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_FALSE(Recorded(Tutorial::RematchFight));
}

}  // namespace
