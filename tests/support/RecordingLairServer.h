/*
 * Records the lair's server requests in separate lists for general actions, item actions, crafts
 * and overload handling, and sends nothing. Callbacks are moved into the records and wait there
 * until the test runs them. The answer helpers at the end work on the newest general action or on
 * the last rename's refusal; the other lists are answered through the callbacks in their own
 * records.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/bosses/BossInformation.h"
#include "screens/lair/ILairServer.h"

namespace TestSupport {

// The lair's server actions, recorded; each held callback answers when the test says so.
class RecordingLairServer : public Corvane::Lair::ILairServer {
public:
    // One record shape serves differing actions, so fields are reused: update_avatar puts the
    // avatar id in SkillId and feedback puts its message in Name. AddBoss fills BossDone and
    // leaves Answer empty; the other actions do the reverse.
    struct Call {
        std::string Action;
        int BossId = 0;
        int SkillId = 0;
        int OtherSkillId = 0;
        std::string Name;
        Corvane::Units::UnitType Type;
        Done Answer;
        BossAnswer BossDone;
    };
    // The item actions, with the records the real form would send.
    struct ItemCall {
        std::string Action;
        int BossId = 0;
        std::vector<POCO::Item> Items;
        std::vector<POCO::Item> OtherItems;
        Done Answer;
        // The refusal of an equip, switch or unequip; empty for a sale.
        Done Failed;
    };
    std::vector<ItemCall> ItemCalls;
    std::vector<Call> Calls;
    Done RenameRefusal;

    void RemoveBoss(int bossId, Done done) override { Calls.push_back({"remove_boss", bossId, 0, 0, {}, {}, std::move(done), {}}); }
    void BuyBossSlot(Done done) override { Calls.push_back({"buy_boss_slot", 0, 0, 0, {}, {}, std::move(done), {}}); }
    void AddBoss(const std::string& bossName, const Corvane::Units::UnitType& type, BossAnswer done) override {
        Calls.push_back({"add_boss", 0, 0, 0, bossName, type, {}, std::move(done)});
    }
    void RenameBoss(int bossId, const std::string& newName, Done done, Done failed) override {
        Calls.push_back({"rename_boss", bossId, 0, 0, newName, {}, std::move(done), {}});
        // A single slot: a second rename replaces this refusal, while both renames stay in Calls.
        RenameRefusal = std::move(failed);
    }
    void UpdateAvatar(int avatarId, Done done) override {
        Calls.push_back({"update_avatar", 0, avatarId, 0, {}, {}, std::move(done), {}});
    }
    void SendFeedback(const std::string& message, Done done) override {
        Calls.push_back({"feedback", 0, 0, 0, message, {}, std::move(done), {}});
    }
    void IncreaseBossRank(int bossId, Done done) override { Calls.push_back({"increase_boss_rank", bossId, 0, 0, {}, {}, std::move(done), {}}); }
    void UnlockActiveSkill(int bossId, int skillId, Done done) override {
        Calls.push_back({"unlock_active_skill", bossId, skillId, 0, {}, {}, std::move(done), {}});
    }
    void UnlockPassiveSkill(int bossId, int skillId, Done done) override {
        Calls.push_back({"unlock_passive_skill", bossId, skillId, 0, {}, {}, std::move(done), {}});
    }
    void UpgradePassiveSkill(int bossId, int skillId, Done done) override {
        Calls.push_back({"upgrade_passive_skill", bossId, skillId, 0, {}, {}, std::move(done), {}});
    }
    void SwitchUnlockedActiveSkill(int bossId, int newSkillId, int oldSkillId, Done done) override {
        // The new skill comes first: switching from skill 3 to skill 7 records SkillId 7 and
        // OtherSkillId 3.
        Calls.push_back({"switch_unlocked_active_skill", bossId, newSkillId, oldSkillId, {}, {}, std::move(done), {}});
    }
    void ResetSkills(int bossId, Done done) override { Calls.push_back({"reset_skills", bossId, 0, 0, {}, {}, std::move(done), {}}); }

    // The item actions record the path the real form would send.
    void EquipItem(int bossId, const POCO::Item& newItem, const std::optional<POCO::Item>& oldItem, bool skin,
                   Done done, Done failed) override {
        // An old item makes it a switch, and the skin flag then picks the variant: no old item
        // with skin set gives "equip_item_skin". Tests compare these strings exactly, so their
        // spelling matters.
        std::string action = oldItem ? (skin ? "switch_equipped_item_skin" : "switch_equiped_item")
                                     : (skin ? "equip_item_skin" : "equip_item");
        // The items are copied, so the record still shows what was sent if the caller changes its
        // own afterwards.
        ItemCall call{action, bossId, {newItem}, {}, std::move(done), std::move(failed)};
        // For an equip, OtherItems therefore holds one item when something was replaced and is
        // empty otherwise.
        if (oldItem) call.OtherItems.push_back(*oldItem);
        ItemCalls.push_back(std::move(call));
    }
    void UnequipItem(int bossId, const POCO::Item& item, bool skin, Done done, Done failed) override {
        ItemCalls.push_back(
            {skin ? "unequip_item_skin" : "unequip_item", bossId, {item}, {}, std::move(done), std::move(failed)});
    }
    void SellItems(const std::vector<POCO::Item>& fromInventory, int bossId,
                   const std::vector<POCO::Item>& fromEquipment, Done done) override {
        // The equipment list is tested first, so two empty lists also count as an inventory sale.
        // Two inventory items and one equipped item give the combined action.
        std::string action = fromEquipment.empty()   ? "sell_items_from_inventory"
                             : fromInventory.empty() ? "sell_items_from_equipment"
                                                     : "sell_items_from_inventory_and_equipment";
        // Items holds what came from the inventory and OtherItems what came from the equipment.
        ItemCalls.push_back({action, bossId, fromInventory, fromEquipment, std::move(done), {}});
    }

    // Crafts have their own record because they carry minerals and a different answer type; the
    // test runs either Answer or Failed to settle one.
    struct CraftCall {
        POCO::Item Item;
        std::vector<std::pair<int, int>> Minerals;
        CraftAnswer Answer;
        Done Failed;
    };
    std::vector<CraftCall> CraftCalls;
    void CraftItem(const POCO::Item& item, const std::vector<std::pair<int, int>>& mineralsToDiscount,
                   CraftAnswer done, Done failed) override {
        CraftCalls.push_back({item, mineralsToDiscount, std::move(done), std::move(failed)});
    }
    // Both lists hold instance ids in the order they were passed, kept apart as sold and added.
    struct OverloadCall {
        std::vector<int> Sold;
        std::vector<int> Added;
        Done Answer;
    };
    std::vector<OverloadCall> OverloadCalls;
    void HandleOverloadedItems(const std::vector<int>& soldFromInventoryInstanceIds,
                               const std::vector<int>& addInstanceIds, Done done) override {
        OverloadCalls.push_back({soldFromInventoryInstanceIds, addInstanceIds, std::move(done)});
    }

    // Looks through Calls alone, so "equip_item" or a sale gives 0 here however many ItemCalls
    // there are.
    int Count(const std::string& action) const {
        int n = 0;
        for (const auto& c : Calls) n += c.Action == action ? 1 : 0;
        return n;
    }
    // The server accepts the last call; false when its target was gone and nothing ran.
    bool AnswerLast() { return Calls.back().Answer(); }
    // The last rename's refusal.
    bool RefuseLastRename() { return RenameRefusal(); }
    // Fits only when the newest call is add_boss, the one action that fills BossDone; the test
    // supplies the boss the server would have returned.
    bool AnswerLastBoss(const std::shared_ptr<Corvane::Units::Items::BossInformation>& boss) {
        return Calls.back().BossDone(boss);
    }
};

}  // namespace TestSupport
