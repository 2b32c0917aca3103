/*
 * Checks the mailbox against the shipped content, with the holder loaded afresh before each test.
 * One test reads the installed catalogue directly; the other sends a reward through the player
 * handler and looks at the message that lands in the player's list. Both lean on catalogue message
 * 500, so a change to that shipped entry can fail either.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/social/ClientMail.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "player/handler/IMailCatalogue.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "social/mail/IMailGuild.h"
#include "social/mail/MailCatalogue.h"
#include "support/GameFixture.h"

namespace {

// The mailbox's seams as the game installs them, over the shipped content.
class MailboxInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::AssetLoader::ResetContentRoot();
        auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a holder
        // that failed to load.
        ASSERT_TRUE(holder->LoadAuthored());
    }
};

TEST_F(MailboxInTheGameTest, TheShippedCatalogueHoldsTheEarningsAndTheTutorialMessages) {
    const auto catalogue = Corvane::Social::MailCatalogue::Current();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(catalogue->MessageById(POCO::ClientMail::HiredBossCatalogueId), nullptr);
    ASSERT_NE(catalogue->MessageById(500), nullptr);
    // The message is dereferenced here, which is why the line before asserts that it exists.
    EXPECT_TRUE(catalogue->PictureName(catalogue->MessageById(500)->SenderProfilePicture).has_value());
    ASSERT_NE(Corvane::Social::IMailGuild::Current, nullptr);
}

TEST_F(MailboxInTheGameTest, ARewardsBuiltInMessageReachesThePlayerFromTheInstalledCatalogue) {
    ASSERT_NE(Corvane::Players::IMailCatalogue::Current, nullptr);
    auto* handler = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
    Corvane::Players::PlayerHandler::SetInstance(handler);
    POCO::RewardInfo reward;
    auto brought = std::make_shared<POCO::Message>();
    brought->Id = 77;
    // The message carries nothing but its own id and this catalogue id, so the subject and the 100
    // soft currency checked below have to come from catalogue entry 500.
    brought->PrecompiledMessageId = 500;
    reward.Messages.emplace().push_back(brought);
    handler->InnerProcessRewardInfo(reward, "Test", false);
    ASSERT_EQ(handler->Player->Messages.size(), 1u);
    const auto& added = *handler->Player->Messages[0];
    // The id stays the delivered message's 77 and is not replaced by the catalogue's 500.
    EXPECT_EQ(added.Id, 77);
    EXPECT_EQ(added.Subject, std::optional<std::string>("MailTutorialSubject"));
    ASSERT_NE(added.Rewards, nullptr);
    EXPECT_EQ(added.Rewards->SoftCurrency, 100);
    EXPECT_EQ(handler->Player->NewMessages(), 1);
}

}  // namespace
