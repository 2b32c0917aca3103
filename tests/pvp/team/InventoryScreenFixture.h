/*
 * Builds a complete inventory screen over an in-memory player, so that tests can act on the
 * mediator and then look at the model or at what was sent. SetUp goes from the outside in:
 * configuration and assets are registered, the player's records are filled, the inventory is
 * derived from them, and the panel and mediator are created and opened last. A derived fixture can
 * step in just before the opening through AuthorScreen. Tests then read the model through Inv,
 * Slot and Listed, and the server's side through Flush. Static state outlives a test, so TearDown
 * has to clear it.
 */
#pragma once

// The inventory screen's model on a client pipeline: a small catalogue, a player whose mode data
// holds archers, tanks, a healer and a minion of an unknown archetype, two formations (one on slot
// 0 with two empty cells) and two upgrade boxes, the screen's panel and mediator open on it.

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "core/registry/Alias.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/pvp/CachedActionsTO.h"
#include "net/shared/SharedInventoryUtil.h"
#include "net/shared/SharedShopUtil.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/MinionAtCell.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/audio/AudioManager.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/ui/Panel.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/config/MultiplayerUpgradeBoxAsset.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/CachedActionsManager.h"
#include "pvp/team/inventory/IFormationBoard.h"
#include "pvp/team/inventory/InventoryPanel.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/ui/BuyRemainingCurrencyPopup.h"
#include "support/ServicePipelineFixture.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"

namespace {

// Appends to a record's list, making it when the record has none.
template <class L, class E>
void Append(L& list, E entry) {
    // The record lists are optional, and an absent one has to be created before anything can be
    // pushed into it.
    if (!list) list.emplace();
    list->push_back(std::move(entry));
}

using namespace Corvane::Multiplayer;
namespace Records = POCO::Multiplayer;
using Records::CachedAction;
using Records::ClassType;
using Records::MinionArchetype;
using Type = CachedAction::Type;
using Arg = CachedAction::Arg;

// These are ids in the catalogue and not values of the MinionArchetype enum; minions refer to the
// ids, formation cells to the enum.
constexpr int Archer = 1;  // archetype ids of the catalogue below
constexpr int Tank = 2;

// A sent action as plain values, so that tests can compare it whole. An action that carried no
// arguments has an empty map here.
struct Sent {
    Type type;
    std::map<Arg, int> args;
    bool operator==(const Sent&) const = default;
};

std::shared_ptr<Records::Minion> MinionOf(int id, int archetype, int level = 1) {
    auto minion = std::make_shared<Records::Minion>();
    minion->Id = id;
    minion->ArchetypeId = archetype;
    minion->League = 1;
    minion->Level = level;
    return minion;
}

// Makes one cell per archetype given, in that order; a cell's position in the list is what the
// equipped minions refer to.
std::shared_ptr<Records::Formation> FormationOf(int id, std::vector<MinionArchetype> cells) {
    auto formation = std::make_shared<Records::Formation>();
    formation->Id = id;
    formation->League = 1;
    formation->Cells.emplace();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto cell = std::make_shared<Records::FormationCell>();
        // The cell numbers run from 10, so four cells get 10 to 13 and never equal their positions
        // 0 to 3. CellIndex in the equipped formation below is the position.
        cell->Cell = 10 + static_cast<int>(i);
        cell->Archetype = cells[i];
        formation->Cells->push_back(cell);
    }
    return formation;
}

class InventoryScreenFixture : public TestSupport::ServicePipelineFixture {
protected:
    // The order matters: the inventory is made from finished records, and the mediator opens on a
    // player, assets and panel that already exist. Tests may call this again after TearDown to get
    // a fresh screen.
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        auto config = std::make_shared<MultiplayerConfiguration>();
        // The slot and cell counts are repeated as 3 and 4 where the inventory is built further
        // down; change them together.
        config->MaxFormationSlots = 3;
        config->FormationCells = 4;
        config->UpgradeBaseValue = 100;
        config->UpgradeMultiplier = 2;
        config->SellMultiplier = 0.25f;
        config->SellBuffMultiplier = 1.5f;
        config->MaxSkullsPerLeague = 3;
        config->MergeUpgradeMultiplierPrice = 1.2f;
        config->SellUpgradeMultiplier = 0.1f;
        config->CachedActionsSendInterval = 5.0f;
        Corvane::Util::Alias::Set<MultiplayerConfiguration>(config);
        auto archetypes = std::make_shared<ArchetypeCollectionAsset>();
        // The healer has no constant and appears as the bare id 3, here and in minion 6. Id 99 of
        // minion 7 is left out on purpose, as the archetype that cannot be looked up.
        for (auto [id, kind] : {std::pair{Archer, MinionArchetype::ARCHER}, std::pair{Tank, MinionArchetype::TANK}, std::pair{3, MinionArchetype::HEALER}}) {
            ArchetypeInfo info;
            info.Id = id;
            info.MinionArchetype = kind;
            info.BaseHealth = 100;
            info.BaseAttack = 10;
            archetypes->Archetypes.push_back(info);
        }
        Corvane::Util::Alias::Set<ArchetypeCollectionAsset>(archetypes);
        auto boxes = std::make_shared<MultiplayerUpgradeBoxAsset>();
        // Configurations 1 and 2 are what boxes 100 and 101 point to through UpgradeBoxConfigId,
        // which is how a box gets its archetype.
        for (auto [id, archetype] : {std::pair{1, Records::ArchetypeIds::Archer}, std::pair{2, Records::ArchetypeIds::Tank}}) {
            Records::UpgradeBoxConfig box;
            box.UpgradeBoxConfigId = id;
            box.Archetype = archetype;
            box.MinionStat = Records::MinionStat::HEALTH;
            box.UpgradeValue = 5;
            boxes->upgradeBoxesConfig.push_back(box);
        }
        Corvane::Util::Alias::Set<MultiplayerUpgradeBoxAsset>(boxes);

        // Archers 1, 3 and 5 and tanks 2 and 4; 1 and 2 in cells 0 and 1 of formation 10 on slot 0,
        // whose cells 2 (archer) and 3 (tank) are empty; formation 11 and boxes 100 (archer) and
        // 101 (tank) listed; a healer 6, the only one of its archetype, and 7 of an archetype the
        // catalogue lacks.
        data = std::make_shared<Records::MultiplayerData>();
        data->Coins = 1000;
        data->Minions.emplace(std::vector{MinionOf(1, Archer), MinionOf(2, Tank), MinionOf(3, Archer), MinionOf(4, Tank),
                                          MinionOf(5, Archer), MinionOf(6, 3), MinionOf(7, 99)});
        data->Formations.emplace(std::vector{
            FormationOf(10, {MinionArchetype::ARCHER, MinionArchetype::TANK, MinionArchetype::ARCHER, MinionArchetype::TANK}),
            FormationOf(11, {MinionArchetype::TANK, MinionArchetype::ARCHER, MinionArchetype::TANK, MinionArchetype::ARCHER})});
        // Only slot 0 gets a record. Slots 1 and 2 exist by configuration alone and so have no
        // formation equipped.
        auto equipped = std::make_shared<Records::EquippedFormation>();
        equipped->SlotId = 0;
        equipped->FormationId = 10;
        for (auto [minion, cell] : {std::pair{1, 0}, std::pair{2, 1}}) {
            auto at = std::make_shared<Records::MinionAtCell>();
            at->MinionId = minion;
            at->CellIndex = cell;
            Append(equipped->MinionAtCells, at);
        }
        Append(data->EquippedFormations, equipped);
        for (auto [id, kind] : {std::pair{100, 1}, std::pair{101, 2}}) {
            auto box = std::make_shared<Records::UpgradeBox>();
            box->Id = id;
            box->UpgradeBoxConfigId = kind;
            box->League = 1;
            Append(data->UpgradeBoxes, box);
        }
        players = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        // Registers this handler as the shared instance before the screen is created, so code that
        // asks for the instance finds this player.
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->Id = "p1";
        players->Player->MultiplayerData = data;
        // Made from the records at this point, so the lists above have to be complete first. The
        // player holds the same data object as the fixture, and tests can read changes to it
        // through data.
        players->Player->MultiplayerInventory = MultiplayerInventory::GetMultiplayerMinions(data, 3, 4);
        players->Player->SetHardCurrency(100);

        Platform::GameObject* screen = Platform::GameObject::Create("InventoryPanel");
        panel = screen->AddComponent<InventoryPanel>();
        mediator = screen->AddComponent<InventoryPanelMediator>();
        Platform::GameObject::Create("Popups")->AddComponent<Corvane::UI::PopupHandler>();
        // The panel and mediator exist but nothing is built yet, so an override can still author
        // templates or replace a registered asset.
        AuthorScreen();
        // As the screen opens: the mediator set up, the list rebuilt without a filter.
        mediator->Open();
        mediator->SelectFilter(nullptr);
    }
    // Clears what is static: the merge callback, the two instances and the registered assets.
    // Without this a later test, or a second SetUp in the same one, would meet leftovers of the
    // earlier screen. The assets are released last, after the base fixture has shut down.
    void TearDown() override {
        InventoryPanelMediator::OnMerge = nullptr;
        InventoryPanelMediator::ResetInstance();
        CachedActionsManager::ResetInstance();
        ServicePipelineFixture::TearDown();
        Corvane::Util::Alias::Release();
    }
    // What a fixture authors on the screen before its first opening builds it.
    virtual void AuthorScreen() {}
    MultiplayerInventory& Inv() { return *players->Player->MultiplayerInventory; }
    // Slot numbers are zero-based; a slot the inventory does not hold throws from at().
    ItemFormation& Slot(int slot = 0) { return Inv().Equipped.at(slot); }
    // A card of the party's cell, of the formation, or of the list's entry of that id and kind.
    ItemRenderer* Card(const InventoryItem& item, int listIndex, bool atParty) {
        // Each call creates another card object, so two calls for one item give two different
        // cards.
        auto* card = Platform::GameObject::Create("Card")->AddComponent<ItemRenderer>();
        card->Render(item, listIndex, atParty);
        return card;
    }
    // The cell number serves both as the position among the slot's minions and as the index the
    // card is rendered with.
    ItemRenderer* CellCard(int cell) { return Card(Slot().Minions.at(static_cast<std::size_t>(cell)), cell, true); }
    ItemRenderer* ListedCard(ClassType type, int id) {
        for (std::size_t i = 0; i < Inv().Inventory.size(); ++i) {
            if (Inv().Inventory[i].Type == type && Inv().Inventory[i].Id == id) return Card(Inv().Inventory[i], static_cast<int>(i), false);
        }
        // This marks the test as failed but does not stop it, so the caller goes on with a null
        // card.
        ADD_FAILURE() << "nothing listed of id " << id;
        return nullptr;
    }
    // Looks in the model's list and not at the cards on screen. Kind and id both have to match.
    bool Listed(ClassType type, int id) {
        for (const auto& entry : Inv().Inventory) {
            if (entry.Type == type && entry.Id == id) return true;
        }
        return false;
    }
    // Puts filled and empty cells into one list of numbers. A minion gives its id; any other cell
    // gives -100 minus its Id, which for an empty cell is the wanted archetype. Slot 0 starts as
    // 1, 2, EmptyArcher, EmptyTank.
    std::vector<int> CellIds(int slot = 0) {
        std::vector<int> ids;
        for (const auto& cell : Slot(slot).Minions) ids.push_back(cell.Type == ClassType::MINION ? cell.Id : -100 - cell.Id);
        return ids;
    }
    // The actions the batch carried to the server, once sent.
    std::vector<Sent> Flush() {
        // Sends at once instead of waiting for the configured interval of 5.
        CachedActionsManager::Instance()->Send();
        std::vector<Sent> all;
        // Starts from the first request each time, so a second call returns the earlier actions
        // again, followed by the new ones.
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            const auto batch = Wire::MessagePackSerializer::Deserialize<TO::Multiplayer::CachedActionsTO>(transport->SentAt(i).Data().Body);
            // Requests whose body gives no batch, or a batch without actions, are passed over.
            if (!batch || !batch->Actions) continue;
            for (const auto& action : *batch->Actions) all.push_back({action->ActionType, action->Args.value_or(std::map<Arg, int>{})});
        }
        return all;
    }
    // Must use the same formula as CellIds, with the enum value and not the catalogue id.
    static constexpr int EmptyArcher = -100 - static_cast<int>(MinionArchetype::ARCHER);
    static constexpr int EmptyTank = -100 - static_cast<int>(MinionArchetype::TANK);

    std::shared_ptr<Records::MultiplayerData> data;
    // Plain pointers that each SetUp assigns anew; a copy taken before a TearDown belongs to the
    // old screen.
    Corvane::Players::PlayerHandler* players = nullptr;
    InventoryPanel* panel = nullptr;
    InventoryPanelMediator* mediator = nullptr;
};

}  // namespace
