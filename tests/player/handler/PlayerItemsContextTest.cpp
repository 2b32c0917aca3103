// What the item rules read of the loaded player, and that an equipment set refreshes its owner.

#include <gtest/gtest.h>

#include "core/registry/ScopedSlot.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "player/handler/PlayerItemsContext.h"
#include "items/ItemsWorld.h"
#include "support/EngineFixture.h"

using Corvane::Players::PlayerHandler;
using Corvane::Players::PlayerItemsContext;
using Corvane::Units::Items::IItemsPlayerContext;

namespace {

// Installs the context that the item rules reach through IItemsPlayerContext::Current and loads a
// player with two bosses.
class PlayerItemsContextTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PlayerItemsContext::Install();
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        first = std::make_shared<Corvane::Players::Player::Boss>();
        first->Id = 1;
        second = std::make_shared<Corvane::Players::Player::Boss>();
        second->Id = 2;
        // The order matters: with no other choice made, the first boss is the current one.
        handler->Player->Bosses = {first, second};
    }
    void TearDown() override {
        // Uninstalled before the engine goes, so Current does not outlive the handler it reads
        // from.
        PlayerItemsContext::Release();
        EngineFixture::TearDown();
        PlayerHandler::SetUniqueDeviceId("");
    }
    PlayerHandler* handler = nullptr;
    std::shared_ptr<Corvane::Players::Player::Boss> first, second;
};

TEST_F(PlayerItemsContextTest, ReadsTheLoadedPlayer) {
    auto* context = IItemsPlayerContext::Current;
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->CurrentBoss(), first.get());
    EXPECT_EQ(context->BossById(2), second.get());
    // An unknown id gives null, not the current boss.
    EXPECT_EQ(context->BossById(3), nullptr);
    handler->Player->FriendIds = {"a", "b"};
    EXPECT_EQ(context->FriendCount(), 2);
    // A player without a guild or minerals reads as zero.
    EXPECT_EQ(context->GuildSkillLevel(), 0);
    EXPECT_EQ(context->MineralQuantity(40), 0);

    // The league of the player-against-player mode; a player who never played it is in the first.
    EXPECT_EQ(context->MultiplayerLeague(), 1);
    handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
    handler->Player->MultiplayerData->League = 6;
    EXPECT_EQ(context->MultiplayerLeague(), 6);
}

// Mend: a set refreshes the boss that owns it, not the boss being played.
TEST_F(PlayerItemsContextTest, AnEquipmentSetRefreshesItsOwner) {
    // Notes which boss ids are asked for and answers null, so the lookup is seen without a real
    // refresh.
    struct Recording : ItemsTests::FakePlayerContext {
        std::vector<int> Asked;
        Corvane::Units::Items::BossInformation* BossById(int bossId) override {
            Asked.push_back(bossId);
            return nullptr;
        }
    } recording;
    // The boss being played is the first, while the equipment belongs to the second; only this
    // difference shows which one is refreshed.
    recording.Boss = first.get();
    // Declared after the recorder, so it is destroyed before the object it points to.
    Corvane::Util::ScopedSlot recordingSlot(IItemsPlayerContext::Current, &recording);
    const std::vector<Corvane::Units::Items::InventoryItem> none;
    second->Equipments.SetEquipments(&none, -1, second->Id, true);
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(recording.Asked.empty());
    for (const int id : recording.Asked) EXPECT_EQ(id, 2);
}

// A plain test without the fixture, so no handler exists. The context still answers: no boss,
// level 1 and league 1.
TEST(PlayerItemsContextWithoutPlayerTest, AnswersAsForAGameWithoutAPlayer) {
    PlayerItemsContext::Install();
    auto* context = IItemsPlayerContext::Current;
    EXPECT_EQ(context->CurrentBoss(), nullptr);
    EXPECT_EQ(context->PlayerExperienceLevel(), 1);
    // Empty, not zero: an unknown quantity is kept apart from having none.
    EXPECT_FALSE(context->MineralFragmentQuantity(1).has_value());
    EXPECT_EQ(context->MultiplayerLeague(), 1);
    PlayerItemsContext::Release();
    EXPECT_EQ(IItemsPlayerContext::Current, nullptr);
}

}  // namespace
