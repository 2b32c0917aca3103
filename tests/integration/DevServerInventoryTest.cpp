// The mode's batched inventory edits on the development server, over loopback as the client sends
// them: a batch applies in order to the stored mode data (a purchase paying the merge after it), a
// move between cells swaps and a minion from the list sends a cell's occupant back, and a batch with
// one edit the player cannot make is refused whole, storing nothing. Prices are the shared formulas'
// over the shipped mode configuration.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/base/ReturnPackage.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/CachedActionsTO.h"
#include "net/records/shop/BuyCoinsResult.h"
#include "net/records/shop/BuyCoinsTO.h"
#include "net/shared/SharedInventoryUtil.h"
#include "net/shared/SharedShopUtil.h"
#include "support/DevServerClient.h"
#include "support/DevServerProcess.h"

namespace {

// Appends to a record's list, making it when the record has none.
template <class L, class E>
void Append(L& list, E entry) {
    // The list is an optional one, and dereferencing it while it is empty would be undefined, so
    // it is made first.
    if (!list) list.emplace();
    list->push_back(std::move(entry));
}

using TestSupport::DevServerClient;
namespace Records = POCO::Multiplayer;
using Records::CachedAction;
using Type = CachedAction::Type;
using Arg = CachedAction::Arg;
using SharedUtil::Multiplayer::SharedInventoryUtil;

// Names the one player of each test: SetUp creates it under this device, and Seed and Mode load it
// again by the same name.
constexpr const char* InventoryDevice = "inventory-device";

// The shipped mode configuration's figures the prices read.
struct ShippedTerms {
    // The shared formulas take this struct as a template argument and read its members by name, so
    // the names must stay as they are. The values must match the configuration the server runs
    // with, or the expected merge and sale figures drift from the server's.
    int MaxSkullsPerLeague = 3;
    int UpgradeBaseValue = 100;
    int UpgradeMultiplier = 2;
    float SellMultiplier = 0.25f;
    float SellBuffMultiplier = 1.5f;
    float MergeUpgradeMultiplierPrice = 1.2f;
    float SellUpgradeMultiplier = 0.1f;
};

// Takes the arguments as given and checks nothing, which lets a test send an edit with one left
// out or with an unknown type.
std::shared_ptr<CachedAction> Edit(Type type, std::map<Arg, std::int32_t> args) {
    auto action = std::make_shared<CachedAction>();
    action->ActionType = type;
    action->Args = std::move(args);
    return action;
}

// In these tests archetype 1 counts as an archer and 2 as a tank, which decides the cells a minion
// may stand in. League and level are set because the price and experience formulas work from the
// minion.
std::shared_ptr<Records::Minion> Minion(int id, int archetype) {
    auto minion = std::make_shared<Records::Minion>();
    minion->Id = id;
    minion->ArchetypeId = archetype;
    minion->League = 1;
    minion->Level = 1;
    return minion;
}

// Gives each test a running server with one player whose mode data is known to the last coin.
// Edits go out through Process, which reports only a status, and the outcome is read back with
// Mode, Cells and Find, so the checks look at what the server stored.
class DevServerInventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start()) << server.Problem();
        // The player has to exist before Seed, which loads it and changes its record.
        playerId = client.Create(InventoryDevice, "Keeper");
        ASSERT_FALSE(playerId.empty());
        Seed();
    }
    // Replaces the whole mode data and resets the rubies to 40, so it can be called again between
    // cases to undo what an earlier one stored.
    void Seed() {
        // Minions 1 and 2 in cells 0 and 1 of formation 1 on slot 0; 3, 4 and 5 listed; a second
        // formation and an upgrade box listed.
        auto player = client.Load(InventoryDevice);
        ASSERT_TRUE(player);
        player->HardCurrency = 40;
        auto mode = std::make_shared<Records::MultiplayerData>();
        mode->Coins = 500;
        mode->League = 1;
        mode->Minions.emplace(std::vector{Minion(1, 1), Minion(2, 2), Minion(3, 1), Minion(4, 2), Minion(5, 1)});
        // Both formations get the same four cells, indexed 0 to 3: archer, tank, archer, tank.
        // Index 4 is therefore the first one past the end.
        for (int id : {1, 2}) {
            auto formation = std::make_shared<Records::Formation>();
            formation->Id = id;
            formation->League = 1;
            for (auto archetype : {Records::MinionArchetype::ARCHER, Records::MinionArchetype::TANK,
                                   Records::MinionArchetype::ARCHER, Records::MinionArchetype::TANK}) {
                auto cell = std::make_shared<Records::FormationCell>();
                cell->Archetype = archetype;
                Append(formation->Cells, cell);
            }
            Append(mode->Formations, formation);
        }
        // Only formation 1 is equipped. Its minions match their cells, archer 1 in cell 0 and tank
        // 2 in cell 1, which leaves cells 2 and 3 free for the tests to fill.
        auto equipped = std::make_shared<Records::EquippedFormation>();
        equipped->SlotId = 0;
        equipped->FormationId = 1;
        for (auto [minion, cell] : {std::pair{1, 0}, std::pair{2, 1}}) {
            auto at = std::make_shared<Records::MinionAtCell>();
            at->MinionId = minion;
            at->CellIndex = cell;
            Append(equipped->MinionAtCells, at);
        }
        Append(mode->EquippedFormations, equipped);
        auto box = std::make_shared<Records::UpgradeBox>();
        box->Id = 7;
        box->League = 1;
        Append(mode->UpgradeBoxes, box);
        player->MultiplayerData = mode;
        ASSERT_EQ(server.StorePlayer(*player), 200);
    }
    // Sends all the edits in one request, so they are accepted or refused together; the status is
    // 200 or 409 in these tests.
    int Process(std::vector<std::shared_ptr<CachedAction>> actions) {
        TO::Multiplayer::CachedActionsTO batch;
        batch.PlayerId = playerId;
        batch.Actions = std::move(actions);
        return client.Post("api/multiplayer/process_cached_actions", batch).Status;
    }
    // Loads the player anew on each call, so a result taken before a batch does not show that
    // batch's changes. Null when the player or its mode data is absent.
    std::shared_ptr<Records::MultiplayerData> Mode() {
        auto player = client.Load(InventoryDevice);
        return player ? player->MultiplayerData : nullptr;
    }
    // A formation that is not equipped, or is equipped without minions, gives an empty map. The
    // mode data must have its list of equipped formations, which is dereferenced unchecked.
    static std::map<int, int> Cells(const Records::MultiplayerData& mode, int formationId) {
        std::map<int, int> cells;  // cell index -> minion
        for (const auto& equipped : *mode.EquippedFormations) {
            if (equipped->FormationId != formationId || !equipped->MinionAtCells) continue;
            for (const auto& at : *equipped->MinionAtCells) cells[at->CellIndex] = at->MinionId;
        }
        return cells;
    }
    // The pointer refers into the given mode data and is valid only while that lives, so callers
    // keep the result of Mode in a variable. Null means the player no longer has the minion.
    static const Records::Minion* Find(const Records::MultiplayerData& mode, int id) {
        for (const auto& minion : *mode.Minions) {
            if (minion && minion->Id == id) return minion.get();
        }
        return nullptr;
    }

    // The client is built from the server and so must be declared after it.
    TestSupport::DevServerProcess server;
    DevServerClient client{server};
    std::string playerId;
};

TEST_F(DevServerInventoryTest, ABatchAppliesInOrderWithThePurchasePayingTheMergeAfterIt) {
    // The edits touch separate parts of the seed: archer 3 goes into the free archer cell 2,
    // minion 1 eats the listed minion 5, and box 7 is sold. Each result can then be checked by
    // itself.
    ASSERT_EQ(Process({Edit(Type::EQUIP_MINION, {{Arg::MINION_ID, 3}, {Arg::FORMATION_ID, 1}, {Arg::CELL_INDEX, 2}}),
                       Edit(Type::BUY_MULTIPLAYER_COINS, {{Arg::COINS, 30}}),
                       Edit(Type::UPGRADE_MINION, {{Arg::MINION_ID, 1}, {Arg::MINION_SOURCE_ID, 5}}),
                       Edit(Type::SELL_UPGRADEBOX, {{Arg::UPGRADEBOX_ID, 7}}),
                       Edit(Type::SAVE_CURRENT_SLOT, {{Arg::SLOT_ID, 0}})}),
              200);
    const auto mode = Mode();
    ASSERT_TRUE(mode);
    EXPECT_EQ(Cells(*mode, 1), (std::map<int, int>{{0, 1}, {1, 2}, {2, 3}})) << "minion 3 placed into the empty cell 2";
    EXPECT_EQ(Find(*mode, 5), nullptr) << "the eaten minion is gone";
    const ShippedTerms terms;
    // The expected level and experience come from fresh copies of the seeded minions 1 and 5 run
    // through the shared formulas, so no figure is written out here that a change of the formulas
    // would make stale.
    Records::Minion merged = *Minion(1, 1);
    SharedInventoryUtil::GainXp(merged, SharedInventoryUtil::GetUpgradeValueXP(*Minion(5, 1), terms), terms);
    ASSERT_NE(Find(*mode, 1), nullptr);
    EXPECT_EQ(Find(*mode, 1)->Level, merged.Level);
    EXPECT_EQ(Find(*mode, 1)->Experience, merged.Experience);
    EXPECT_TRUE(!mode->UpgradeBoxes || mode->UpgradeBoxes->empty()) << "the sold box is gone";
    EXPECT_EQ(client.Load(InventoryDevice)->HardCurrency, 40 - SharedUtil::Multiplayer::SharedShopUtil::SoulStonesToRubies(30));
    Records::UpgradeBox box;
    box.League = 1;
    // The seeded 500 plus the 30 bought, less the merge, plus the sold box. The merge is priced by
    // the eaten minion 5, not by the minion that grows.
    EXPECT_EQ(mode->Coins, 500 + 30 - SharedInventoryUtil::GetUpgradeCost(*Minion(5, 1), terms) +
                               SharedInventoryUtil::GetUpgradeBoxSellValue(box, terms));
}

TEST_F(DevServerInventoryTest, PlacingAMinionSwapsOrSendsTheOccupantBack) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> placed;  // minion, cell, in order
        std::map<int, int> cells;
    };
    // Cells 0 and 2 ask for archers (minions 1, 3 and 5), 1 and 3 for tanks (2 and 4).
    for (const Case& c : {Case{"a move between cells swaps the two", {{3, 2}, {1, 2}}, {{0, 3}, {1, 2}, {2, 1}}},
                          Case{"a listed minion onto an occupied cell sends the occupant to the list", {{4, 1}}, {{0, 1}, {1, 4}}}}) {
        SCOPED_TRACE(c.name);
        // The case before has stored its moves, so the seed is laid down again.
        Seed();
        std::vector<std::shared_ptr<CachedAction>> edits;
        for (auto [minion, cell] : c.placed) {
            edits.push_back(Edit(Type::EQUIP_MINION, {{Arg::MINION_ID, minion}, {Arg::FORMATION_ID, 1}, {Arg::CELL_INDEX, cell}}));
        }
        ASSERT_EQ(Process(edits), 200);
        EXPECT_EQ(Cells(*Mode(), 1), c.cells);
    }
}

// A formation's cell that asks for a class takes only a minion of it, also when a swap sends the
// occupant back to the moved minion's cell; an `ANY` cell takes every minion.
TEST_F(DevServerInventoryTest, AMinionStandsOnlyInACellOfItsClass) {
    const auto place = [](int minion, int formation, int cell) {
        return Edit(Type::EQUIP_MINION, {{Arg::MINION_ID, minion}, {Arg::FORMATION_ID, formation}, {Arg::CELL_INDEX, cell}});
    };
    // The seed leaves formation 2 unequipped, so the cases that use it first put it on slot 1,
    // away from formation 1 on slot 0.
    const auto onSlotOne = Edit(Type::EQUIP_FORMATION, {{Arg::FORMATION_ID, 2}, {Arg::SLOT_ID, 1}});
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<CachedAction>> edits;
        int status;
    };
    // Formation 2's last cell is `ANY`; its others ask for archer, tank, archer.
    const Case cases[] = {
        {"a tank in an archer cell", {place(4, 1, 2)}, 409},
        {"an archer moved into a tank cell", {place(1, 1, 3)}, 409},
        {"a tank in its own class's cell", {place(4, 1, 3)}, 200},
        {"a tank and an archer in an any cell", {onSlotOne, place(4, 2, 3), onSlotOne, place(3, 2, 3)}, 200},
        {"a swap sending a tank into the archer's cell", {onSlotOne, place(4, 2, 3), place(3, 2, 0), place(3, 2, 3)}, 409},
    };
    // The last case traced: tank 4 enters the `ANY` cell 3 and archer 3 the archer cell 0, both
    // allowed. Moving 3 onto cell 3 would send 4 to cell 0, which asks for an archer, so the batch
    // is refused although the moved minion itself fits.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed();
        // Has to follow Seed, which rebuilds formation 2 with a tank cell at index 3; the change
        // to `ANY` is then made on the loaded record and stored back.
        auto player = client.Load(InventoryDevice);
        ASSERT_TRUE(player);
        (*(*player->MultiplayerData->Formations)[1]->Cells)[3]->Archetype = Records::MinionArchetype::ANY;
        ASSERT_EQ(server.StorePlayer(*player), 200);
        EXPECT_EQ(Process(c.edits), c.status);
        if (c.status == 409) {
            EXPECT_EQ(Cells(*Mode(), 1), (std::map<int, int>{{0, 1}, {1, 2}})) << "nothing stored";
        }
    }
}

TEST_F(DevServerInventoryTest, FormationEditsMoveTheSlotAndItsMinionsLeaveWithIt) {
    // The order carries the test: formation 1 must be unequipped before it is sold, as selling an
    // equipped one is refused. Minion 2 is taken out by its own edit, while minion 1 is still in
    // cell 0 when the formation leaves its slot. Tank 4 fits cell 3 of formation 2, which asks for
    // a tank.
    ASSERT_EQ(Process({Edit(Type::UNEQUIP_MINION, {{Arg::MINION_ID, 2}, {Arg::FORMATION_ID, 1}}),
                       Edit(Type::EQUIP_FORMATION, {{Arg::FORMATION_ID, 2}, {Arg::SLOT_ID, 1}}),
                       Edit(Type::EQUIP_MINION, {{Arg::MINION_ID, 4}, {Arg::FORMATION_ID, 2}, {Arg::CELL_INDEX, 3}}),
                       Edit(Type::UNEQUIP_FORMATION, {{Arg::FORMATION_ID, 1}}),
                       Edit(Type::SELL_FORMATION, {{Arg::FORMATION_ID, 1}}),
                       Edit(Type::SAVE_CURRENT_SLOT, {{Arg::SLOT_ID, 1}})}),
              200);
    const auto mode = Mode();
    // Asserted before front is used, which needs a list that is not empty. The one entry left is
    // formation 2 on slot 1.
    ASSERT_EQ(mode->EquippedFormations->size(), 1u);
    EXPECT_EQ(mode->EquippedFormations->front()->SlotId, 1);
    EXPECT_EQ(Cells(*mode, 2), (std::map<int, int>{{3, 4}}));
    ASSERT_EQ(mode->Formations->size(), 1u) << "the unequipped formation could be sold";
    EXPECT_EQ(mode->CurrentFormationSlot, 1);
}

TEST_F(DevServerInventoryTest, ABatchWithOneImpossibleEditStoresNothing) {
    struct Case {
        const char* name;
        std::shared_ptr<CachedAction> impossible;
    };
    // Each edit fails for the reason in its name while the rest of it is valid. Archer 3 would fit
    // an archer cell, for example, but cell 4 is one past the last index, 3; and box 7 is in the
    // seed, so it is its kind that is refused and not a missing box.
    const Case cases[] = {
        {"an argument left out", Edit(Type::EQUIP_MINION, {{Arg::MINION_ID, 3}, {Arg::FORMATION_ID, 1}})},
        {"a minion the player lacks", Edit(Type::SELL_MINION, {{Arg::MINION_ID, 99}})},
        {"an equipped minion sold", Edit(Type::SELL_MINION, {{Arg::MINION_ID, 1}})},
        {"an equipped formation sold", Edit(Type::SELL_FORMATION, {{Arg::FORMATION_ID, 1}})},
        {"a cell past the formation", Edit(Type::EQUIP_MINION, {{Arg::MINION_ID, 3}, {Arg::FORMATION_ID, 1}, {Arg::CELL_INDEX, 4}})},
        {"a slot past the configured ones", Edit(Type::SAVE_CURRENT_SLOT, {{Arg::SLOT_ID, 3}})},
        {"a merge into itself", Edit(Type::UPGRADE_MINION, {{Arg::MINION_ID, 3}, {Arg::MINION_SOURCE_ID, 3}})},
        {"a box of no configured kind", Edit(Type::USE_UPGRADEBOX_ON_MINION, {{Arg::MINION_ID, 3}, {Arg::UPGRADEBOX_ID, 7}})},
        {"no soul stones bought", Edit(Type::BUY_MULTIPLAYER_COINS, {{Arg::COINS, 0}})},
        {"an unknown edit", Edit(static_cast<Type>(42), {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Minion 4 is listed and not equipped, so its sale could go through alone; the 409 comes
        // from the second edit. The seed is not laid down again between cases, because a refused
        // batch leaves it as it was.
        EXPECT_EQ(Process({Edit(Type::SELL_MINION, {{Arg::MINION_ID, 4}}), c.impossible}), 409);
        const auto mode = Mode();
        EXPECT_NE(Find(*mode, 4), nullptr) << "the edit before it is not stored either";
        // The sale's proceeds would show here if the first edit had been kept.
        EXPECT_EQ(mode->Coins, 500);
        EXPECT_EQ(client.Load(InventoryDevice)->HardCurrency, 40);
    }
}

TEST_F(DevServerInventoryTest, SoulStonesAreBoughtDirectlyAtTheSharedRate) {
    TO::Multiplayer::BuyCoinsTO request;
    request.PlayerId = playerId;
    request.Coins = 50;
    const auto answer = DevServerClient::Decode<Records::BuyCoinsResult>(client.Post("api/multiplayer/buy_multiplayer_coins", request));
    ASSERT_TRUE(answer);
    // The price comes from the shared formula, so the answer, the charge and the shortfall below
    // are all measured against the same figure.
    const int rubies = SharedUtil::Multiplayer::SharedShopUtil::SoulStonesToRubies(50);
    EXPECT_EQ(answer->CoinsBought, 50);
    EXPECT_EQ(answer->RubiesPrice, rubies);
    EXPECT_EQ(Mode()->Coins, 550);
    EXPECT_EQ(client.Load(InventoryDevice)->HardCurrency, 40 - rubies);

    auto player = client.Load(InventoryDevice);
    // Loaded after the purchase, so storing it back keeps the 550 coins and changes only the
    // rubies. One less than the price is the highest balance that must still be refused.
    player->HardCurrency = rubies - 1;
    ASSERT_EQ(server.StorePlayer(*player), 200);
    EXPECT_EQ(client.Post("api/multiplayer/buy_multiplayer_coins", request).Status, 409) << "one ruby short";
    EXPECT_EQ(Process({Edit(Type::BUY_MULTIPLAYER_COINS, {{Arg::COINS, 50}})}), 409) << "in a batch too";
    // Read after both refusals, so neither the direct request nor the batch has added coins or
    // taken rubies.
    EXPECT_EQ(Mode()->Coins, 550);
    EXPECT_EQ(client.Load(InventoryDevice)->HardCurrency, rubies - 1);
}

}  // namespace
