// The bot generator as the game ships it: the boss selection's generator template and the shipped
// names, against the development server with the developer switch on, store the 80 bots (on
// catalogues that hold a bot's equipment: the shipped item catalogue has no campaign pieces of every
// tier and slot yet); in a game without the tools the same template loads as its inert placeholder
// and sends nothing.

#include <gtest/gtest.h>

#include <optional>

#include "net/NetworkConfiguration.h"
#include "net/records/config/BossModel.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/log/LogSink.h"
#include "support/DevServerSession.h"
#include "support/GameFixture.h"
#include "tools/DeveloperTools.h"
#include "tools/bots/BotsGeneratorTest.h"
#include "tools/developer/BotCatalogues.h"

namespace {

class BotsInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        session.env.Config().HTTPBaseDevelopmentURI = session.server.BaseUrl();
        session.env.Config().UseDevelopmentServer = true;
        catalogues.emplace();
        Platform::LogSink::Clear();
    }
    void TearDown() override {
        catalogues.reset();
        session.Stop();
        GameFixture::TearDown();
    }
    // The shipped template, placed as a developer places it in boss selection.
    static Platform::GameObject* PlaceShippedGenerator() {
        auto generator = Platform::SceneTemplate::Load("scenes/characterselection", "BotsGenerator");
        EXPECT_TRUE(generator) << generator.Error;
        return generator ? generator.Asset->Instantiate() : nullptr;
    }

    TestSupport::DevServerSession session;
    std::optional<TestSupport::BotCatalogues> catalogues;
};

TEST_F(BotsInTheGameTest, TheShippedGeneratorTemplateStoresEightyBots) {
    Corvane::Tools::DeveloperTools::Install();
    auto* placed = PlaceShippedGenerator();
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(placed->GetComponent<Corvane::Tools::BotsGeneratorTest>(), nullptr);
    ASSERT_TRUE(session.RunUntil([] { return Platform::LogSink::Contains("Bots saved successfully"); }));
    EXPECT_TRUE(Platform::LogSink::Contains("80 bots generated"));
    for (const char* device : {"5001", "5040", "5080"}) {
        const auto bot = session.LoadPlayer(device);
        ASSERT_TRUE(bot && bot->Id) << device;
        EXPECT_TRUE(bot->IsBot);
        ASSERT_TRUE(bot->Bosses && bot->Bosses->size() == 1u);
        EXPECT_EQ(bot->Bosses->front()->EquippedItems.value_or(std::vector<std::shared_ptr<POCO::Item>>{}).size(), 10u);
    }
}

TEST_F(BotsInTheGameTest, WithoutTheToolsTheTemplateLoadsAndSendsNothing) {
    auto* placed = PlaceShippedGenerator();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetComponent<Corvane::Tools::BotsGeneratorTest>(), nullptr);
    session.RunUntil([] { return false; }, 30);
    const auto nobody = session.LoadPlayer("5001");
    EXPECT_TRUE(!nobody || !nobody->Id);
    EXPECT_FALSE(Platform::LogSink::Contains("bots generated"));
}

}  // namespace
