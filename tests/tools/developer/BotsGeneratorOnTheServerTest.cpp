// The bot generator placed in a scene, against a development server of its own with the developer
// switch on: the bots are stored as players of their devices; with the switch off nothing is sent;
// a generator gone before the answer never hears it.

#include <gtest/gtest.h>

#include "net/NetworkConfiguration.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "support/DevServerClient.h"
#include "support/DevServerPipelineFixture.h"
#include "tools/bots/BotsGeneratorTest.h"
#include "tools/developer/BotCatalogues.h"

namespace {

using Corvane::Tools::BotsGeneratorTest;

class BotsGeneratorOnTheServerTest : public TestSupport::DevServerPipelineFixture {
protected:
    void SetUp() override {
        DevServerPipelineFixture::SetUp();
        if (HasFatalFailure()) return;
        env.Config().HTTPBaseDevelopmentURI = server.BaseUrl();
        env.Config().UseDevelopmentServer = true;
        env.Config().Verbose = true;
        Platform::LogSink::Clear();
    }
    // The warnings and errors logged, the pipeline's among them (it is verbose here).
    static std::string Problems() {
        std::string all;
        for (const auto& entry : Platform::LogSink::Entries()) {
            if (entry.Level != Platform::LogLevel::Log) all += entry.Message + "\n";
        }
        return all;
    }
    BotsGeneratorTest* Place() { return Platform::GameObject::Create("Bots")->AddComponent<BotsGeneratorTest>(); }
    TestSupport::BotCatalogues catalogues;
};

TEST_F(BotsGeneratorOnTheServerTest, ASceneWithTheGeneratorStoresEightyBots) {
    const auto* generator = Place();
    ASSERT_TRUE(RunUntil([] { return Platform::LogSink::Contains("Bots saved successfully"); })) << Problems();
    EXPECT_EQ(generator->SentBots(), 80u);
    EXPECT_TRUE(Platform::LogSink::Contains("80 bots generated"));
    EXPECT_TRUE(Platform::LogSink::Contains("Player name: ["));
    for (const char* device : {"5001", "5010", "5011", "5080"}) {
        const auto bot = LoadPlayer(device);
        ASSERT_TRUE(bot && bot->Id) << device;
        EXPECT_TRUE(bot->IsBot) << device;
        ASSERT_TRUE(bot->Bosses && bot->Bosses->size() == 1u) << device;
        EXPECT_EQ(bot->Bosses->front()->EquippedItems.value_or(std::vector<std::shared_ptr<POCO::Item>>{}).size(), 10u);
    }
    EXPECT_EQ(LoadPlayer("5001")->Experience, 0);
    EXPECT_EQ(LoadPlayer("5011")->Experience, 100000);
    EXPECT_EQ(LoadPlayer("5080")->Experience, 1601142);
}

TEST_F(BotsGeneratorOnTheServerTest, WithTheSwitchOffNothingIsBuiltOrSent) {
    env.Config().UseDevelopmentServer = false;
    const auto* generator = Place();
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(generator->SentBots(), 0u);
    EXPECT_FALSE(Platform::LogSink::Contains("bots generated"));
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Warning, "acts only on the development server"));
    env.Config().UseDevelopmentServer = true;
    const auto nobody = LoadPlayer("5001");
    EXPECT_TRUE(!nobody || !nobody->Id);
}

TEST_F(BotsGeneratorOnTheServerTest, AGeneratorDestroyedWhileItsBotsAreSentNeverHearsTheAnswer) {
    auto* generator = Place();
    Platform::Engine::Step(1.0f / 60.0f);
    ASSERT_EQ(generator->SentBots(), 80u);
    Platform::Object::DestroyImmediate(generator->GetGameObject());
    // The request itself goes on: the bots are stored, and their answer comes back to nobody.
    TestSupport::DevServerClient reader(server);
    EXPECT_TRUE(RunUntil([&reader] {
        const auto bot = reader.Load("5080");
        return bot && bot->Id;
    }));
    RunUntil([] { return false; }, 60);
    EXPECT_FALSE(Platform::LogSink::Contains("Bots saved successfully"));
}

}  // namespace
