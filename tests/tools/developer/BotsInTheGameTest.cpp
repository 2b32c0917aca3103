// The bot generator as the game ships it: the boss selection's generator template, the shipped names
// and the shipped catalogues as the boot caches them, against the development server with the
// developer switch on, store the 80 bots; in a game without the tools the same template loads as its
// inert placeholder and sends nothing.

#include <gtest/gtest.h>

#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "net/NetworkConfiguration.h"
#include "net/records/config/BossModel.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/log/LogSink.h"
#include "support/DevServerSession.h"
#include "support/GameFixture.h"
#include "tools/DeveloperTools.h"
#include "tools/bots/BotUtil.h"
#include "tools/bots/BotsGeneratorTest.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

class BotsInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        session.env.Config().HTTPBaseDevelopmentURI = session.server.BaseUrl();
        session.env.Config().UseDevelopmentServer = true;
        // The catalogues the boot caches from the essential bundle, not ones of the test's own.
        Platform::AssetLoader::ResetContentRoot();
        std::string error;
        ASSERT_TRUE(Corvane::Assets::CVAssetManager::OpenConfigurationBundles(&error)) << error;
        Corvane::Util::Alias::InitEssentialsConfigAssetCache();
        ASSERT_NE(Corvane::Util::Alias::Get<Corvane::Units::Items::ItemCollectionAsset>(), nullptr);
        ASSERT_NE(Corvane::Util::Alias::Get<Corvane::Units::SkillCollectionAsset>(), nullptr);
        Platform::LogSink::Clear();
    }
    void TearDown() override {
        Corvane::Util::Alias::Release();
        Corvane::Assets::CVAssetManager::CloseConfigurationBundles();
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

// Whatever boss a bot draws, the shipped catalogue dresses it at every experience the bots are given:
// ten campaign pieces of the bot's tier, none asking for more than its level.
TEST_F(BotsInTheGameTest, TheShippedCatalogueDressesEveryWearerAtEveryBotExperience) {
    using namespace Corvane::Units;
    const auto items = Corvane::Util::Alias::Get<Items::ItemCollectionAsset>();
    for (const int experience : Corvane::Tools::BotUtil::ExperienceSpread()) {
        for (const UnitRace race : {UnitRace::Dragon, UnitRace::Skeleton, UnitRace::Squid}) {
            for (const UnitClassNew unitClass : {UnitClassNew::Warrior, UnitClassNew::Mage, UnitClassNew::Archer}) {
                for (const UnitSpec specialisation : {UnitSpec::Spec1, UnitSpec::Spec2, UnitSpec::Spec3}) {
                    const UnitType wearer{UnitController::Player, race, unitClass, specialisation, UnitSpecial::None};
                    const std::string what = wearer.ToString() + " at " + std::to_string(experience);
                    const auto worn = Corvane::Tools::BotUtil::GetRandomEquipments(wearer, experience);
                    ASSERT_TRUE(worn.has_value()) << what;
                    ASSERT_EQ(worn->size(), 10u) << what;
                    for (const auto& item : *worn) {
                        const auto* piece = items->EquipmentById(item->Id);
                        ASSERT_NE(piece, nullptr) << what;
                        EXPECT_EQ(piece->Tier, Corvane::Tools::BotUtil::GetEquipmentTierByExperience(experience)) << what;
                        EXPECT_EQ(piece->Source, Items::EquipmentSource::Campaign) << what;
                        if (piece->Slot == Items::EquipmentSlot::Weapon) {
                            EXPECT_EQ(piece->Type.Spec, specialisation) << what;
                        }
                    }
                }
            }
        }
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
