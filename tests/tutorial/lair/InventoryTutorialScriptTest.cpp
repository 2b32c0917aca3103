// The inventory tutorial over the lair's inventory screen: each of its steps moves on at its own
// screen event only, the sale counts three pieces whatever was taken off the list between, the
// expansion step gives the rubies the expansion takes, the junk lands in cells 3, 4 and 7, and a
// script that goes mid-run leaves no list it was on.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "core/registry/ScopedSlot.h"
#include "items/ItemsWorld.h"
#include "items/bosses/BossInformation.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/NavigationBarButton.h"
#include "screens/lair/items/InventoryPanel.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/lair/InventoryTutorialReferences.h"
#include "tutorial/lair/InventoryTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::Lair::Items::InventoryPanel;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::InventoryTutorialReferences;
using Corvane::Tutorials::InventoryTutorialScript;
using Corvane::UI::CVUIPanelType;
using Platform::GameObject;

// Sets up a player with a current boss, a small item catalogue, the price configuration and an
// open inventory panel under the lair's boss screen. A script made here takes its buttons from the
// holder; the cases raise panel, player and state events by hand and read the step, the rubies
// given and the pieces in the inventory.
class InventoryTutorialScriptTest : public TestSupport::TutorialScriptFixture<TestSupport::ServicePipelineFixture> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        auto boss = std::make_shared<Corvane::Units::Items::BossInformation>();
        boss->Id = 42;
        // The boss is in the player's list and is also made the current one; both refer to the
        // same object.
        handler->Player->Bosses.push_back(boss);
        handler->Player->SetCurrentBoss(boss);
        PlayerHandler::SetInstance(handler);
        config = std::make_shared<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
        // The registry and the fixture share the same object, so a case can change the prices
        // through config after this and the script reads the new values.
        Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(config);
        catalogue = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
        // The catalogue holds two entries: the junk item the tutorial hands out, and item 1000,
        // which Store uses for ordinary pieces so that the two can be told apart by id.
        catalogue->EquipmentList.emplace_back().Id = InventoryTutorialScript::JunkItemId;
        catalogue->EquipmentList.emplace_back().Id = 1000;
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(catalogue);
        GameObject* lair = GameObject::Create("Lair");
        lairState = lair->AddComponent<Corvane::UI::CVUIState>();
        GameObject* bossScreen = GameObject::Create("LairBoss");
        bossScreen->GetTransform().SetParent(&lair->GetTransform());
        bossState = bossScreen->AddComponent<Corvane::UI::CVUIState>();
        GameObject* screen = GameObject::Create("LairBossInventory");
        screen->GetTransform().SetParent(&bossScreen->GetTransform());
        panel = screen->AddComponent<InventoryPanel>();
        panel->OpenPanel();
        auto* holder = GameObject::Create("InventoryTutorialReferences")->AddComponent<InventoryTutorialReferences>();
        holder->BossButton = {Button("BossButton", lair, lairState)};
        holder->BossFrameWindow = Button("InventoryBossFrame", screen, nullptr);
        holder->SellingStartButton = Button("SellButton", screen, nullptr);
        holder->SellingConfirmButton = Button("ConfirmSellButton", screen, nullptr);
        references = holder;
    }
    void TearDown() override {
        // The registered assets are taken out again so that nothing set by this case is found by a
        // later one.
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(nullptr);
        Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        PlayerHandler::SetInstance(nullptr);
        TutorialScriptFixture::TearDown();
    }
    static GameObject* Button(const char* name, GameObject* parent, Corvane::UI::CVUIState* switches) {
        GameObject* button = GameObject::Create(name);
        button->GetTransform().SetParent(&parent->GetTransform());
        // Only a button given a state gets the navigation component. The boss button has one, as
        // its step follows the lair's switch; the inventory's own buttons are passed null and stay
        // plain objects.
        if (switches != nullptr) button->AddComponent<Corvane::Lair::NavigationBarButton>()->ParentState = switches;
        return button;
    }
    // The default indexes, a step each, and the tutorial's arrow.
    InventoryTutorialScript* MakeScript() {
        // Twenty-one items give steps 0 to 20, matching the script's own default indexes, which
        // are not overridden here.
        return TutorialScriptFixture::MakeScript<InventoryTutorialScript>("InventoryTutorial", 21, [](InventoryTutorialScript& script, GameObject& root) {
            script.GenericArrowTransform = InactiveChild(root, "GenericArrow");
        });
    }
    Corvane::Players::Player& Player() { return *handler->Player; }
    // Puts an ordinary piece straight into the inventory list. It does not check whether the cell
    // is free or the id is in use, so callers must pass distinct values.
    void Store(int instanceId, int position) {
        Corvane::Units::Items::InventoryItem item;
        item.Equipment = catalogue->EquipmentById(1000);
        item.InstanceId = instanceId;
        item.Position = position;
        Player().Inventory.Items.push_back(item);
    }

    PlayerHandler* handler = nullptr;
    std::shared_ptr<Corvane::Configuration::PlayerAndBossConfigurationAsset> config;
    std::shared_ptr<Corvane::Units::Items::ItemCollectionAsset> catalogue;
    Corvane::UI::CVUIState* lairState = nullptr;
    Corvane::UI::CVUIState* bossState = nullptr;
    InventoryPanel* panel = nullptr;
    InventoryTutorialReferences* references = nullptr;
};

TEST_F(InventoryTutorialScriptTest, EachStepMovesOnAtItsOwnScreenEventOnly) {
    struct Row {
        int step;
        const char* event;
        std::function<void()> raise;
    };
    // The rows must stay in rising order of step, because one script walks through all of them and
    // is only moved forward. Null items are enough, as these steps react to the event and not to
    // the piece.
    const std::vector<Row> rows = {
        {6, "an item selected", [this] { panel->OnItemSelect.Call(nullptr); }},
        {7, "an item equipped", [this] { panel->OnEquipItem.Call(nullptr); }},
        {9, "the expansion tried", [this] { Player().onTryExpandInventory.Call(); }},
        {10, "the inventory expanded", [this] { Player().onExpandInventory.Call(); }},
        {12, "the selling started", [this] { panel->OnStartSellingItems.Call(); }},
        {14, "the sale's confirm pressed", [this] { panel->OnStartConfirmSellingItems.Call(); }},
        {15, "the sale confirmed", [this] { panel->OnConfirmSellingItems.Call(); }},
    };
    InventoryTutorialScript* script = MakeScript();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        To(script, row.step);
        ASSERT_EQ(script->GetCurrentStep(), row.step);
        // All the other rows' events are raised first, for steps already passed and for steps
        // still to come, and given a second to take effect. Only then does the step's own event
        // have to move the script by exactly one.
        for (const Row& other : rows) {
            if (other.step != row.step) other.raise();
        }
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), row.step) << "another step's event leaves the step waiting";
        row.raise();
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), row.step + 1);
    }
}

// The boss screen opens on the inventory once the tutorial has unlocked it: the step after the boss
// button is read, and a switch of the boss screen's own moves it no further.
TEST_F(InventoryTutorialScriptTest, TheBossButtonAdvancesOnTheSwitchToTheBossScreenAndTheInventoryIsThenRead) {
    ExpectTheBossButtonThenAReadingStep(MakeScript(), *lairState, *bossState, true);
}

TEST_F(InventoryTutorialScriptTest, TheSaleMovesOnAtThreePiecesWhateverWasTakenOffBetweenAndCountsNoFourth) {
    InventoryTutorialScript* script = MakeScript();
    To(script, 13);
    ASSERT_EQ(script->GetCurrentStep(), 13);
    // A removal with nothing on the list must not take the count below zero, or three pieces added
    // later would still fall short.
    panel->OnRemoveItemFromSellingList.Call(nullptr);
    EXPECT_EQ(script->ItemsBeingSold(), 0) << "never below none";
    // From zero the count runs 1, 0, 1, 2. Three pieces have been added by now but only two are on
    // the list, so a script that counted additions alone would already have moved on.
    panel->OnAddItemToSellingList.Call(nullptr);
    panel->OnRemoveItemFromSellingList.Call(nullptr);
    panel->OnAddItemToSellingList.Call(nullptr);
    panel->OnAddItemToSellingList.Call(nullptr);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 13);
    // The first of these makes three and passes the step. The second comes before the step has
    // changed and must not count: the total stays at 3 and the script moves to 14 and no further.
    panel->OnAddItemToSellingList.Call(nullptr);
    panel->OnAddItemToSellingList.Call(nullptr);
    EXPECT_EQ(script->ItemsBeingSold(), 3);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 14);
}

// The price of a cell: its base, and the increment for each expansion bought so far; the step gives
// it as it shows.
TEST_F(InventoryTutorialScriptTest, TheExpansionStepGivesTheRubiesTheExpansionTakes) {
    struct Case {
        int base;
        int increment;
        int upgrades;
        int given;
    };
    // The amount is the base plus the increment times the expansions bought: 10 + 5 × 2 = 20, and
    // 30 + 15 × 3 = 75. With none bought the increment drops out and 10 is given.
    const Case cases[] = {{10, 5, 0, 10}, {10, 5, 2, 20}, {30, 15, 3, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upgrades);
        config->InventorySlotBasePrice = c.base;
        config->InventorySlotIncrementPerUpgrade = c.increment;
        Player().DatabaseInventoryUpgrades = c.upgrades;
        // Earlier rows leave their rubies with the player, so the gain is measured against the
        // amount held just before this script.
        const int before = Player().HardCurrency();
        InventoryTutorialScript* script = MakeScript();
        To(script, 9);
        // Step 9 waits for the player to try the expansion. The rubies come on reaching step 10,
        // where they are needed, so nothing may have been given yet.
        EXPECT_EQ(script->GrantedHard(), 0) << "nothing before its step";
        To(script, 10);
        EXPECT_EQ(script->GrantedHard(), c.given);
        EXPECT_EQ(Player().HardCurrency(), before + c.given);
        Platform::Object::DestroyImmediate(script->GetGameObject());
    }
}

// A VIP player's expansion costs less than its price (a -20% tier: 48 for 60): the step gives what the
// expansion will take, not the full price, so the tutorial makes no rubies from nothing.
TEST_F(InventoryTutorialScriptTest, AVipPlayersExpansionStepGivesTheDiscountedPriceTheExpansionTakes) {
    ItemsTests::FakePlayerContext items;
    // The percentage is signed, a negative one lowering the price: 60 less 20% is 48. With no
    // expansions bought the increment of 5 adds nothing, so the discount is the only thing that
    // changes the price.
    items.Vip[static_cast<int>(Corvane::Units::Items::VipPercent::InventoryUpgradePrice)] = -20.0f;
    // Declared after the player context it points to, so it is destroyed first and does not
    // outlive it.
    const Corvane::Util::ScopedSlot<Corvane::Units::Items::IItemsPlayerContext*> slot(Corvane::Units::Items::IItemsPlayerContext::Current, &items);
    config->InventorySlotBasePrice = 60;
    config->InventorySlotIncrementPerUpgrade = 5;
    Player().DatabaseInventoryUpgrades = 0;
    const int before = Player().HardCurrency();
    InventoryTutorialScript* script = MakeScript();
    To(script, 10);
    EXPECT_EQ(script->GrantedHard(), 48);
    EXPECT_EQ(Player().HardCurrency(), before + 48);
    Platform::Object::DestroyImmediate(script->GetGameObject());
}

TEST_F(InventoryTutorialScriptTest, TheJunkLandsInCellsThreeFourAndSevenOrTheNextFreeOnesEachItsOwnPiece) {
    struct Case {
        const char* Name;
        std::vector<int> held;
        std::vector<int> cells;
    };
    // The wanted cells are 3, 4 and 7, and a held cell passes its piece on to the next free one.
    // With 0, 1, 2 and 4 held, 3 is free, 4 moves on to 5, and 7 is free, which gives 3, 5 and 7.
    const Case cases[] = {{"an empty inventory", {}, {3, 4, 7}}, {"cell 4 held", {0, 1, 2, 4}, {3, 5, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The junk of the previous row stays in the player's inventory after its script is gone
        // and would hold the very cells this row expects to be free.
        Player().Inventory.Items.clear();
        // Stored pieces get instance ids from 1 upwards, so they cannot clash with the junk's ids,
        // which are negative.
        for (std::size_t i = 0; i < c.held.size(); ++i) Store(static_cast<int>(i) + 1, c.held[i]);
        InventoryTutorialScript* script = MakeScript();
        To(script, 11);
        ASSERT_EQ(script->GetCurrentStep(), 11);
        EXPECT_EQ(script->JunkCells(), c.cells);
        std::vector<int> junkIds;
        for (const auto& item : Player().Inventory.Items) {
            if (item.Equipment != nullptr && item.Equipment->Id == InventoryTutorialScript::JunkItemId) junkIds.push_back(item.InstanceId);
        }
        ASSERT_EQ(junkIds.size(), 3u);
        // The three ids are compared pairwise: pieces sharing an id could not be told apart when
        // they are put up for sale.
        EXPECT_NE(junkIds[0], junkIds[1]);
        EXPECT_NE(junkIds[1], junkIds[2]);
        EXPECT_NE(junkIds[0], junkIds[2]);
        for (const int id : junkIds) EXPECT_LT(id, 0) << "below every id the server gives";
        Platform::Object::DestroyImmediate(script->GetGameObject());
    }
}

TEST_F(InventoryTutorialScriptTest, TheFirstPieceTakesTheFirstCellAndThePieceThereTakesItsCell) {
    Store(1, 5);
    Store(2, 0);
    // Making the script is enough to move the pieces; no step is run. The first piece goes from
    // cell 5 to cell 0, and the one that held cell 0 takes cell 5, so no two pieces share a cell.
    // Their order in the list does not change.
    MakeScript();
    EXPECT_EQ(Player().Inventory.Items[0].Position, 0);
    EXPECT_EQ(Player().Inventory.Items[1].Position, 5);
}

TEST_F(InventoryTutorialScriptTest, AScriptGoneMidRunLeavesNoListItWasOn) {
    struct Row {
        int step;
    };
    // The three steps wait on different lists: 6 on the item selection, 10 on the player's
    // expansion, and 13 on the pieces added to and taken off the sale.
    for (const Row row : {Row{6}, Row{10}, Row{13}}) {
        SCOPED_TRACE(row.step);
        InventoryTutorialScript* script = MakeScript();
        To(script, row.step);
        ASSERT_EQ(script->GetCurrentStep(), row.step);
        Platform::Object::Destroy(script->GetGameObject());
        Wait(0.1f);
        // Under the sanitizer a handler left behind would reach the gone script.
        panel->OnItemSelect.Call(nullptr);
        panel->OnAddItemToSellingList.Call(nullptr);
        panel->OnRemoveItemFromSellingList.Call(nullptr);
        Player().onExpandInventory.Call();
        // The boss button's step listens on the lair state, which also outlives the script, so its
        // event is raised along with the others.
        lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::None, CVUIPanelType::LairBoss);
    }
    // After all three scripts have gone mid-run, the player service must not be left in its mock.
    EXPECT_FALSE(Assets::Scripts::Service::PlayerService::Instance()->Mock());
}

TEST_F(InventoryTutorialScriptTest, WithoutItsReferencesTheScriptLogsAndLiftsNothing) {
    // Removed at once and not at the next step, so the holder is already gone when the script
    // looks for it on creation.
    Platform::Object::DestroyImmediate(references->GetGameObject());
    InventoryTutorialScript* script = MakeScript();
    // The message text is part of what is checked, so a change of its wording in the script has to
    // be made here too.
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error,
                                            "Inventory Tutorial References were not found! They should already be on the scene!"));
    for (const auto& item : script->Items) EXPECT_TRUE(item.ObjectsToReparent.empty());
}

}  // namespace
