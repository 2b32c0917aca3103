// The speaking minion's pictures follow the current boss's race; without a player or a boss there is
// no race to name.

#include <gtest/gtest.h>

#include <memory>

#include "app/assets/MinionTextures.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Assets::MinionTextures;
using Corvane::Players::PlayerHandler;

class MinionTexturesTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // The static instance is cleared first, so no pointer to this test's PlayerHandler is left
        // behind when the engine goes down.
        PlayerHandler::SetInstance(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(MinionTexturesTest, ThePictureIsTheCurrentBosssRaceAndThePose) {
    EXPECT_EQ(MinionTextures::CurrentBossRace(), "");
    auto* players = Platform::GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
    PlayerHandler::SetInstance(players);
    // A handler without a current boss gives the same empty text as no handler at all, so callers
    // have one case to check.
    EXPECT_EQ(MinionTextures::CurrentBossRace(), "") << "no boss yet";
    auto boss = std::make_shared<Corvane::Players::Player::Boss>();
    boss->UnitType.Race = Corvane::Units::UnitRace::Squid;
    players->Player->Bosses.push_back(boss);
    // The boss sits in the list and is also made the current one; its race Squid then comes back
    // as the text "Squid".
    players->Player->SetCurrentBoss(boss);
    EXPECT_EQ(MinionTextures::CurrentBossRace(), "Squid");
    EXPECT_STREQ(MinionTextures::Bundle, "tutorials/interfaces");
}

}  // namespace
