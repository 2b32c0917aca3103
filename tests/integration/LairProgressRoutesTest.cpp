// The development server's lair progress actions over real HTTP: what each refuses, and that a
// refused action leaves the stored player as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/config/ActiveSkillTO.h"
#include "net/records/config/PassiveSkillTO.h"
#include "net/records/config/RenameBossTO.h"
#include "net/records/config/SwitchUnlockedActiveSkillsTO.h"
#include "net/records/inventory/CraftItemTO.h"
#include "net/records/inventory/EquipItemTO.h"
#include "net/records/inventory/SwitchedEquipedItemTO.h"
#include "net/records/inventory/UnequipItemTO.h"
#include "net/records/quests_stats/FinishInventoryTutorialTO.h"
#include "net/records/quests_stats/FinishShopTutorialTO.h"
#include "net/records/rewards/RewardInfo.h"
#include "support/DevServerPipelineFixture.h"
#include "support/HttpStepping.h"

namespace {

using ::Assets::Scripts::Service::PlayerService;
using PlayerPtr = std::shared_ptr<POCO::PlayerModel>;

std::shared_ptr<POCO::Item> BareItem(int instanceId, int id) {
    auto item = std::make_shared<POCO::Item>();
    item->InstanceId = instanceId;
    item->Id = id;
    return item;
}

std::shared_ptr<POCO::Mineral> Stack(int id, int quantity) {
    auto m = std::make_shared<POCO::Mineral>();
    m->Id = id;
    m->Quantity = quantity;
    return m;
}

class LairProgressRoutesTest : public TestSupport::DevServerPipelineFixture {
protected:
    void SetUp() override {
        DevServerPipelineFixture::SetUp();
        if (HasFatalFailure()) return;
        bool created = false;
        PlayerService::Instance()->Create(Device, "Tinker", [&] { created = true; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return created; }));
        auto player = LoadPlayer(Device);
        ASSERT_TRUE(player && player->Id);
        id = *player->Id;
        POCO::UnitType type;
        type.Controller = POCO::UnitController::Player;
        type.Race = POCO::UnitRace::Squid;
        type.Class = POCO::UnitClassNew::Archer;
        std::shared_ptr<POCO::BossModel> boss;
        PlayerService::Instance()->AddBoss(id, "Nix", type, [&](const std::shared_ptr<POCO::BossModel>& b) { boss = b; },
                                           nullptr);
        ASSERT_TRUE(RunUntil([&] { return boss != nullptr; }));
        bossId = boss->Id;
        player = LoadPlayer(Device);
        player->Inventory = std::vector<std::shared_ptr<POCO::Item>>{BareItem(4, 104), BareItem(7, 107)};
        (*player->Bosses)[0]->EquippedItems = std::vector<std::shared_ptr<POCO::Item>>{BareItem(9, 109)};
        player->Minerals = std::vector<std::shared_ptr<POCO::Mineral>>{Stack(1, 4), Stack(2, 1)};
        auto helm = std::make_shared<POCO::Fragment>();
        helm->Id = Helm;
        helm->Quantity = 5;
        player->Fragments.emplace().push_back(helm);
        // Arranged as a test arranges a record: a saved record changes none of these.
        ASSERT_EQ(server.StorePlayer(*player), 200);
    }

    template <class T>
    std::shared_ptr<Platform::HttpRequest> Post(const std::string& action, const T& record) {
        auto data = Platform::HttpRequestData::Post(server.BaseUrl() + "api/player/" + action,
                                                    Wire::MessagePackSerializer::Serialize(record),
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = TestSupport::ServerAnswerSeconds;
        auto request = transport->Send(std::move(data));
        EXPECT_TRUE(TestSupport::StepUntilDone(*transport, *request));
        return request;
    }
    // A craft as the craft screen sends it: the recipe's piece with its alloy in slot order, and the
    // alloy's minerals counted for the charge.
    TO::Craft::CraftItemTO Craft(int recipe, std::vector<std::int32_t> alloy) const {
        TO::Craft::CraftItemTO craft;
        craft.PlayerId = id;
        craft.Item = BareItem(0, recipe);
        craft.Item->Minerals = alloy;
        std::map<int, int> counted;
        for (const int mineral : alloy) ++counted[mineral];
        craft.MineralsToDiscount.emplace();
        for (const auto& [mineral, quantity] : counted) craft.MineralsToDiscount->push_back(Stack(mineral, quantity));
        return craft;
    }
    // The Archer tree's first passive (2050, its first tier): learnt, it is the second point used, which
    // the second tier asks before any of its actives.
    void LearnTheFirstPassive() {
        TO::Skills::PassiveSkillTO learn;
        learn.PlayerId = id;
        learn.BossId = bossId;
        learn.PassiveSkillId = 2050;
        ASSERT_EQ(Post("unlock_passive_skill", learn)->Status(), 200);
    }
    // The catalogue's helm 1000: five fragments and two mineral slots.
    static constexpr int Helm = 1000;
    // What a refusal must leave alone.
    struct Snapshot {
        int Rubies = 0;
        std::string BossName;
        std::vector<int> Inventory, Worn, Unlocked;
        std::vector<std::pair<int, int>> Minerals;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        auto p = LoadPlayer(Device);
        Snapshot s;
        s.Rubies = p->HardCurrency;
        const auto& boss = *(*p->Bosses)[0];
        s.BossName = boss.Name.value_or("");
        if (p->Inventory) {
            for (const auto& i : *p->Inventory) s.Inventory.push_back(i->InstanceId);
        }
        if (boss.EquippedItems) {
            for (const auto& i : *boss.EquippedItems) s.Worn.push_back(i->InstanceId);
        }
        if (boss.UnlockedActiveSkills) s.Unlocked = *boss.UnlockedActiveSkills;
        if (p->Minerals) {
            for (const auto& m : *p->Minerals) s.Minerals.emplace_back(m->Id, m->Quantity);
        }
        return s;
    }

    static constexpr const char* Device = "lair-progress-device";
    std::string id;
    int bossId = 0;
};

TEST_F(LairProgressRoutesTest, RefusedActionsAnswer409AndStoreNothing) {
    TO::Equipment::EquipItemTO equipAbsent;
    equipAbsent.PlayerId = id;
    equipAbsent.BossId = bossId;
    equipAbsent.Item = BareItem(5, 105);
    TO::Equipment::SwitchedEquipedItemTO switchNotWorn;
    switchNotWorn.PlayerId = id;
    switchNotWorn.BossId = bossId;
    switchNotWorn.NewItem = BareItem(4, 104);
    switchNotWorn.OldItem = BareItem(7, 107);
    TO::Equipment::UnequipItemTO unequipNotWorn;
    unequipNotWorn.PlayerId = id;
    unequipNotWorn.BossId = bossId;
    unequipNotWorn.Item = BareItem(4, 104);
    TO::Skills::ActiveSkillTO unlockAboveTheUsedPoints;
    unlockAboveTheUsedPoints.PlayerId = id;
    unlockAboveTheUsedPoints.BossId = bossId;
    unlockAboveTheUsedPoints.ActiveSkillId = 302;  // the Archer tree's second tier, which asks 2 used points

    const Snapshot before = Take();
    struct Row {
        const char* name;
        std::function<std::shared_ptr<Platform::HttpRequest>()> send;
    };
    const Row rows[] = {
        {"a craft short of a mineral", [&] { return Post("craft_item", Craft(Helm, {2, 2})); }},
        {"a craft of a mineral not held", [&] { return Post("craft_item", Craft(Helm, {3, 1})); }},
        {"an equip of a piece not in the inventory", [&] { return Post("equip_item", equipAbsent); }},
        {"a switch whose old piece is not worn", [&] { return Post("switch_equiped_item", switchNotWorn); }},
        {"an unequip of a piece not worn", [&] { return Post("unequip_item", unequipNotWorn); }},
        {"an active of a tier above the points used, however many the level gives",
         [&] { return Post("unlock_active_skill", unlockAboveTheUsedPoints); }},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.send()->Status(), 409) << row.name;
        EXPECT_TRUE(Take() == before) << row.name;
    }
}

TEST_F(LairProgressRoutesTest, ASkillUnlocksOnceAndACraftUsesUpItsMineralsUnderANewNumber) {
    TO::Skills::ActiveSkillTO unlock;
    unlock.PlayerId = id;
    unlock.BossId = bossId;
    unlock.ActiveSkillId = 302;  // the Archer tree's first
    ASSERT_NO_FATAL_FAILURE(LearnTheFirstPassive());
    EXPECT_EQ(Post("unlock_active_skill", unlock)->Status(), 200);
    EXPECT_EQ(Post("unlock_active_skill", unlock)->Status(), 409) << "an unlocked skill is not unlocked twice";

    auto answer = Post("craft_item", Craft(Helm, {1, 2}));
    ASSERT_EQ(answer->Status(), 200);
    std::shared_ptr<POCO::Item> piece;
    const auto& body = answer->Body();
    ASSERT_TRUE(Wire::MessagePackSerializer::TryDeserialize<POCO::Item>(
        std::span<const std::uint8_t>(body.data(), body.size()), piece, nullptr));
    EXPECT_EQ(piece->InstanceId, 10) << "above every piece the player has, worn ones included";
    EXPECT_EQ(piece->Id, Helm);
    EXPECT_EQ(piece->Minerals, (std::vector<std::int32_t>{1, 2}));

    const Snapshot after = Take();
    EXPECT_EQ(after.Unlocked, std::vector<int>({302}));
    EXPECT_EQ(after.Inventory, std::vector<int>({4, 7, 10}));
    EXPECT_EQ(after.Minerals, (std::vector<std::pair<int, int>>{{1, 3}})) << "a stack used up leaves the list";
}

TEST_F(LairProgressRoutesTest, ARenameCostsTheConfiguredPriceAndAShortPurseRenamesNothing) {
    TO::Bosses::RenameBossTO rename;
    rename.PlayerId = id;
    rename.BossId = bossId;
    struct Row {
        int rubies;
        int status;
        int left;
        bool renamed;
    };
    // The shipped boss configuration's rename price is 50.
    const Row rows[] = {{120, 200, 70, true}, {10, 409, 10, false}};
    for (const auto& row : rows) {
        auto player = LoadPlayer(Device);
        player->HardCurrency = row.rubies;
        // The rubies are the server's: arranged through the developer route.
        ASSERT_EQ(server.StorePlayer(*player), 200);
        const std::string before = Take().BossName;
        rename.NewName = "Nix" + std::to_string(row.rubies);
        EXPECT_EQ(Post("rename_boss", rename)->Status(), row.status);
        const Snapshot after = Take();
        EXPECT_EQ(after.Rubies, row.left) << row.rubies;
        EXPECT_EQ(after.BossName, row.renamed ? *rename.NewName : before);
    }
    rename.BossId = bossId + 1;
    EXPECT_EQ(Post("rename_boss", rename)->Status(), 400) << "a boss the player does not have";
}

// A switch gives up an unlocked active skill for another for the rubies its confirmation shows: the
// shipped configuration's base of 10 and 5 for each tier, the Archer's third skill (its place 2 in the
// tree) in the first, so 15; a switch that cannot happen changes nothing and is not charged.
TEST_F(LairProgressRoutesTest, ASkillSwitchSwapsTheUnlockedSkillForItsPriceOrChangesNothing) {
    TO::Skills::ActiveSkillTO unlock;
    unlock.PlayerId = id;
    unlock.BossId = bossId;
    unlock.ActiveSkillId = 302;
    ASSERT_NO_FATAL_FAILURE(LearnTheFirstPassive());
    ASSERT_EQ(Post("unlock_active_skill", unlock)->Status(), 200);
    auto player = LoadPlayer(Device);
    player->HardCurrency = 20;
    ASSERT_EQ(server.StorePlayer(*player), 200);

    auto switching = [&](int oldId, int newId) {
        TO::Skills::SwitchUnlockedActiveSkillsTO request;
        request.PlayerId = id;
        request.BossId = bossId;
        request.OldActiveSkillId = oldId;
        request.NewActiveSkillId = newId;
        return request;
    };
    const Snapshot before = Take();
    struct Row {
        const char* name;
        TO::Skills::SwitchUnlockedActiveSkillsTO request;
        int rubies;
    };
    const Row refused[] = {
        {"a skill given up that is not unlocked", switching(301, 303), 20},
        {"a new skill unlocked already", switching(302, 302), 20},
        {"a skill the catalogue does not have", switching(302, 9999), 20},
        {"a skill of the Warrior's tree", switching(302, 103), 20},
        {"a player short of the price", switching(302, 303), 14},
    };
    for (const auto& row : refused) {
        player = LoadPlayer(Device);
        player->HardCurrency = row.rubies;
        ASSERT_EQ(server.StorePlayer(*player), 200);
        const Snapshot arranged = Take();
        EXPECT_EQ(Post("switch_unlocked_active_skill", row.request)->Status(), 409) << row.name;
        EXPECT_TRUE(Take() == arranged) << row.name;
    }
    player = LoadPlayer(Device);
    player->HardCurrency = 20;
    ASSERT_EQ(server.StorePlayer(*player), 200);
    EXPECT_EQ(Post("switch_unlocked_active_skill", switching(302, 303))->Status(), 200);
    const Snapshot after = Take();
    EXPECT_EQ(after.Unlocked, std::vector<int>({303}));
    EXPECT_EQ(after.Rubies, 5);
    EXPECT_EQ(before.Unlocked, std::vector<int>({302}));
    EXPECT_EQ(Post("switch_unlocked_active_skill", [&] {
                  auto r = switching(302, 303);
                  r.BossId = bossId + 1;
                  return r;
              }())->Status(), 400) << "a boss the player does not have";
}

// A boss's name is shown beside other players' bosses, so a rename to one another boss bears is refused
// as in use (business error 34, whose configured popup lets the game go on) and changes nothing; a boss
// may keep its own name, and a new boss may take any.
TEST_F(LairProgressRoutesTest, ANameAnotherBossBearsIsRefusedAsInUseAndChangesNothing) {
    using Corvane::Network::Service::BusinessErrors;
    bool created = false;
    PlayerService::Instance()->Create("lair-progress-other", "Rival", [&] { created = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return created; }));
    const auto other = LoadPlayer("lair-progress-other");
    ASSERT_TRUE(other && other->Id);
    POCO::UnitType type;
    type.Controller = POCO::UnitController::Player;
    type.Race = POCO::UnitRace::Dragon;
    type.Class = POCO::UnitClassNew::Warrior;
    std::shared_ptr<POCO::BossModel> theirs;
    PlayerService::Instance()->AddBoss(*other->Id, "Morrow", type, [&](const std::shared_ptr<POCO::BossModel>& b) { theirs = b; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return theirs != nullptr; }));
    auto player = LoadPlayer(Device);
    player->HardCurrency = 120;
    // A second slot, for the boss added at the end.
    player->ExtraBossSlots = 2;
    ASSERT_EQ(server.StorePlayer(*player), 200);
    const Snapshot before = Take();

    std::vector<BusinessErrors> refusals;
    bool renamed = false;
    PlayerService::Instance()->RenameBoss(id, bossId, "Morrow", [&] { renamed = true; },
                                          [&](BusinessErrors e) { refusals.push_back(e); });
    ASSERT_TRUE(RunUntil([&] { return renamed || !refusals.empty(); }));
    EXPECT_FALSE(renamed);
    EXPECT_EQ(refusals, std::vector<BusinessErrors>{static_cast<BusinessErrors>(34)}) << "a rename";
    const Snapshot after = Take();
    EXPECT_EQ(after.BossName, before.BossName);
    EXPECT_EQ(after.Rubies, before.Rubies) << "a refused rename is not charged";

    renamed = false;
    PlayerService::Instance()->RenameBoss(id, bossId, before.BossName, [&] { renamed = true; }, nullptr);
    EXPECT_TRUE(RunUntil([&] { return renamed; })) << "its own name is not another boss's";
    std::shared_ptr<POCO::BossModel> added;
    PlayerService::Instance()->AddBoss(id, "Morrow", type, [&](const std::shared_ptr<POCO::BossModel>& b) { added = b; }, nullptr);
    EXPECT_TRUE(RunUntil([&] { return added != nullptr; })) << "a new boss is named freely";
}

}  // namespace

namespace {

// The lair tutorials' finishes record each tutorial on the player; one that names a boss the player
// does not have is refused and records nothing.
TEST_F(LairProgressRoutesTest, EachLairTutorialsFinishRecordsItsFlagAndABossNotThePlayersIsRefused) {
    auto* service = PlayerService::Instance();
    TO::Tutorials::FinishInventoryTutorialTO stranger;
    stranger.PlayerId = id;
    stranger.BossId = bossId + 1000;
    EXPECT_EQ(Post("finish_inventory_tutorial", stranger)->Status(), 400);
    EXPECT_FALSE(LoadPlayer(Device)->FinishedInventoryTutorial);

    struct Row {
        const char* name;
        std::function<void(std::function<void()>)> send;
        bool POCO::PlayerModel::*flag;
    };
    const Row rows[] = {
        {"class skills", [&](auto done) { service->FinishClassSkillTutorial(id, done); }, &POCO::PlayerModel::FinishedClassSkillTutorial},
        {"inventory", [&](auto done) { service->FinishInventoryTutorial(id, bossId, done); }, &POCO::PlayerModel::FinishedInventoryTutorial},
        {"crafting", [&](auto done) { service->FinishCraftingTutorial(id, bossId, done); }, &POCO::PlayerModel::FinishedCraftingTutorial},
        {"raid", [&](auto done) { service->FinishRaidTutorial(id, bossId, done); }, &POCO::PlayerModel::FinishedRaidTutorial},
        {"quests", [&](auto done) { service->FinishQuestsTutorial(id, bossId, done); }, &POCO::PlayerModel::FinishedQuestsTutorial},
        {"boss for hire", [&](auto done) { service->FinishBossForHireTutorial(id, 1101, done); }, &POCO::PlayerModel::FinishedBossForHireTutorial},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_FALSE((*LoadPlayer(Device)).*r.flag);
        bool answered = false;
        r.send([&] { answered = true; });
        ASSERT_TRUE(RunUntil([&] { return answered; }));
        EXPECT_TRUE((*LoadPlayer(Device)).*r.flag);
    }
}

// Crafts as an attacker sends them: a piece of its own naming, a recipe it holds no fragments of,
// an alloy that fills no slot, minerals left out of the charge. Each is refused and stores nothing;
// a piece sent with a forged upgrade is made by the server as the recipe makes it.
TEST_F(LairProgressRoutesTest, ACraftIsTheRecipesPieceAndTheServerChargesItsMinerals) {
    const Snapshot before = Take();
    struct Case {
        const char* name;
        TO::Craft::CraftItemTO craft;
    };
    auto uncharged = Craft(Helm, {1, 2});
    uncharged.MineralsToDiscount.emplace();
    auto undercharged = Craft(Helm, {1, 1});
    undercharged.MineralsToDiscount = std::vector<std::shared_ptr<POCO::Mineral>>{Stack(1, 1)};
    const Case cases[] = {
        {"a piece the catalogue lacks", Craft(700, {1, 2})},
        {"a recipe without its fragments (the drop piece 1136)", Craft(1136, {1, 2})},
        {"a recipe whose fragments are not held", Craft(1002, {1, 2})},
        {"an alloy that fills no slot", Craft(Helm, {})},
        {"an alloy of one slot for two", Craft(Helm, {1})},
        {"an alloy of three slots for two", Craft(Helm, {1, 1, 1})},
        {"minerals named for no charge", uncharged},
        {"one mineral charged for two", undercharged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Post("craft_item", c.craft)->Status(), 409);
        EXPECT_TRUE(Take() == before);
    }
    auto forged = Craft(Helm, {1, 1});
    forged.Item->Upgrade = 2000000000;
    forged.Item->InstanceId = 4;
    auto answer = Post("craft_item", forged);
    ASSERT_EQ(answer->Status(), 200);
    const auto player = LoadPlayer(Device);
    ASSERT_TRUE(player->Inventory);
    const auto& made = *player->Inventory->back();
    EXPECT_EQ(made.Id, Helm);
    EXPECT_EQ(made.Upgrade, 0);
    EXPECT_EQ(made.InstanceId, 10);
    EXPECT_EQ(Take().Minerals, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}}));
}

// The crafting tutorial gives two of mineral 1 on the client and crafts with them right after its
// finish: the finish stores them on the server, once, so that craft is let through.
TEST_F(LairProgressRoutesTest, TheCraftingTutorialsFinishStoresItsTwoMineralsOnce) {
    const auto held = [&] {
        for (const auto& [mineral, quantity] : Take().Minerals) {
            if (mineral == 1) return quantity;
        }
        return 0;
    };
    const int before = held();
    const auto finish = [&] {
        bool answered = false;
        PlayerService::Instance()->FinishCraftingTutorial(id, bossId, [&] { answered = true; });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
    };
    finish();
    EXPECT_TRUE(LoadPlayer(Device)->FinishedCraftingTutorial);
    EXPECT_EQ(held(), before + 2);
    // The Archer's tutorial recipe, the configuration's 1004, is given whole: its five fragments.
    const auto fragmentsOf = [&](int recipe) {
        const auto player = LoadPlayer(Device);
        for (const auto& f : player->Fragments.value_or(std::vector<std::shared_ptr<POCO::Fragment>>{})) {
            if (f && f->Id == recipe) return f->Quantity;
        }
        return 0;
    };
    EXPECT_EQ(fragmentsOf(1004), 5);
    finish();
    EXPECT_EQ(held(), before + 2) << "a finish sent again gives nothing more";
    EXPECT_EQ(fragmentsOf(1004), 5) << "a finish sent again gives nothing more";
    EXPECT_EQ(Post("craft_item", Craft(1004, {1, 1}))->Status(), 200) << "the craft that follows uses them";
}

// The shop's tutorial is recorded with a chest of the shop's first booster, free; a finish sent again
// grants nothing more, and one naming a boss the player does not have is refused.
TEST_F(LairProgressRoutesTest, TheShopTutorialsFinishGrantsOneBoosterChestOnce) {
    TO::Tutorials::FinishShopTutorialTO stranger;
    stranger.PlayerId = id;
    stranger.BossId = bossId + 1000;
    EXPECT_EQ(Post("finish_shop_tutorial", stranger)->Status(), 400);
    EXPECT_FALSE(LoadPlayer(Device)->FinishedShopTutorial);
    const auto finish = [&] {
        std::shared_ptr<POCO::RewardInfo> reward;
        bool answered = false;
        PlayerService::Instance()->FinishShopTutorial(id, bossId, [&](const std::shared_ptr<POCO::RewardInfo>& r) {
            reward = r;
            answered = true;
        });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        return reward;
    };
    const int rubies = LoadPlayer(Device)->HardCurrency;
    const auto first = finish();
    ASSERT_TRUE(first && first->BoosterReward);
    ASSERT_EQ(first->BoosterReward->size(), 1u);
    EXPECT_TRUE(LoadPlayer(Device)->FinishedShopTutorial);
    EXPECT_EQ(LoadPlayer(Device)->HardCurrency, rubies) << "the chest is the server's gift";
    const auto again = finish();
    ASSERT_TRUE(again);
    EXPECT_TRUE(!again->BoosterReward || again->BoosterReward->empty());
}

}  // namespace
