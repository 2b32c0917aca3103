// The world map's server actions over real HTTP against the development server: the bosses for
// hire, a lucky-charm refill and a raid that spends exactly the charms it names.

#include <gtest/gtest.h>

#include "net/records/social/BossForHireList.h"
#include "support/DevServerPipelineFixture.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Network::Service::BusinessErrors;

namespace {

using PlayerPtr = std::shared_ptr<POCO::PlayerModel>;

class MapRoadTest : public TestSupport::DevServerPipelineFixture {
protected:
    PlayerPtr Load() {
        PlayerPtr loaded;
        PlayerService::Instance()->RetrieveByUniqueDeviceId("map-device", [&](const PlayerPtr& p) { loaded = p; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return loaded != nullptr; }));
        return loaded;
    }
    int StoredLuckyCharm() {
        const PlayerPtr player = Load();
        return player && player->Bosses && !player->Bosses->empty() ? (*player->Bosses)[0]->LuckyCharm : -1;
    }
};

TEST_F(MapRoadTest, HiresRefillsAndARaidSpendsExactlyItsCharms) {
    auto* service = PlayerService::Instance();
    bool created = false;
    service->Create("map-device", "Raider", [&] { created = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return created; }));
    const PlayerPtr player = Load();
    ASSERT_TRUE(player && player->Id);
    const std::string id = *player->Id;
    std::shared_ptr<POCO::BossModel> boss;
    POCO::UnitType type;
    type.Controller = POCO::UnitController::Player;
    type.Race = POCO::UnitRace::Dragon;
    type.Class = POCO::UnitClassNew::Warrior;
    service->AddBoss(id, "Vex", type, [&](const std::shared_ptr<POCO::BossModel>& b) { boss = b; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss != nullptr; }));

    std::shared_ptr<POCO::Boss::BossForHireList> offer;
    service->RetrieveBossesForHire(id, boss->Id, [&](const std::shared_ptr<POCO::Boss::BossForHireList>& l) { offer = l; },
                                   nullptr);
    ASSERT_TRUE(RunUntil([&] { return offer != nullptr; }));
    ASSERT_TRUE(offer->Bosses);
    ASSERT_FALSE(offer->Bosses->empty());
    EXPECT_EQ((*offer->Bosses)[0]->BossName, "Mercenary");

    // A new boss's charms are full, and a full boss has nothing to refill: they are spent first, as
    // the server would have left them. A video then gives half the shipped cap of 15, rounded up.
    PlayerPtr spent = Load();
    ASSERT_TRUE(spent && spent->Bosses && !spent->Bosses->empty());
    (*spent->Bosses)[0]->LuckyCharm = 0;
    ASSERT_EQ(server.StorePlayer(*spent), 200);
    bool refilled = false;
    service->RefillLuckyCharm(id, boss->Id, POCO::VIP::LuckyCharmRefillMode::Ad, [&] { refilled = true; });
    ASSERT_TRUE(RunUntil([&] { return refilled; }));
    const int before = StoredLuckyCharm();
    EXPECT_EQ(before, 8);

    // A raid replays a cleared level: level 12 is arranged as won before.
    PlayerPtr cleared = Load();
    ASSERT_TRUE(cleared);
    cleared->Progression.emplace(std::vector<std::int32_t>{12});
    ASSERT_EQ(server.StorePlayer(*cleared), 200);

    std::shared_ptr<POCO::RewardInfo> rewards;
    std::vector<BusinessErrors> errors;
    service->Raid(id, boss->Id, 6, 12, 1, [&](const std::shared_ptr<POCO::RewardInfo>& r) { rewards = r; },
                  [&](BusinessErrors e) { errors.push_back(e); });
    ASSERT_TRUE(RunUntil([&] { return rewards != nullptr || !errors.empty(); }));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(StoredLuckyCharm(), before - 6);

    bool opened = false;
    service->OpenLevel(id, boss->Id, 0, 0, 12, -1, {4, 9}, [&] { opened = true; });
    EXPECT_TRUE(RunUntil([&] { return opened; }));
}

}  // namespace
