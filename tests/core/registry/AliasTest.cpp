#include "app/assets/CVAssetManager.h"
#include "app/config/LocalizationConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/errors/ErrorConfig.h"
#include "net/NetworkConfiguration.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Color.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "pvp/config/MinionGameData.h"
#include "pvp/config/MinionsAsset.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "support/EngineFixture.h"
#include "support/RegistryContent.h"
#include "support/RegistryFakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Corvane::Assets::CVAssetManager;
using Corvane::Util::Alias;
using Platform::LogLevel;
using Platform::LogSink;

struct Entry {
    const char* name;
    std::function<bool()> set;
};

std::vector<Entry> EssentialEntries() {
    return {{"MiscConfig", [] { return Alias::MiscConfig != nullptr; }},
            {"DailyRewardCollection", [] { return Alias::DailyRewardCollection != nullptr; }},
            {"SkillCollection", [] { return Alias::SkillCollection != nullptr; }},
            {"UnitConfig", [] { return Alias::UnitConfig != nullptr; }},
            {"PlayerAndBossConfig", [] { return Alias::PlayerAndBossConfig != nullptr; }},
            {"MultiplayerConfig", [] { return Alias::MultiplayerConfig != nullptr; }},
            {"OfferCollection", [] { return Alias::OfferCollection != nullptr; }},
            {"ItemCollection", [] { return Alias::ItemCollection != nullptr; }},
            {"PlaythroughConfiguration", [] { return Alias::PlaythroughConfiguration != nullptr; }},
            {"AlloyConfiguration", [] { return Alias::AlloyConfiguration != nullptr; }},
            {"ArchetypeCollection", [] { return Alias::ArchetypeCollection != nullptr; }},
            {"GuildConfig", [] { return Alias::GuildConfig != nullptr; }}};
}

std::vector<Entry> LaterEntries() {
    return {{"MiscColorConfig", [] { return Alias::MiscColorConfig != nullptr; }},
            {"ElementalWeekConfig", [] { return Alias::ElementalWeekConfig != nullptr; }},
            {"AtlasManager", [] { return Alias::AtlasManager != nullptr; }},
            {"VipConfig", [] { return Alias::VipConfig != nullptr; }},
            {"NewsConfig", [] { return Alias::NewsConfig != nullptr; }},
            {"RankedConfig", [] { return Alias::RankedConfig != nullptr; }},
            {"MinigamesConfig", [] { return Alias::MinigamesConfig != nullptr; }},
            {"ShopEventConfig", [] { return Alias::ShopEventConfig != nullptr; }},
            {"EventsSetting", [] { return Alias::EventsSetting != nullptr; }},
            {"SpecialEventsConfiguration", [] { return Alias::SpecialEventsConfiguration != nullptr; }},
            {"DynamicShopSetting", [] { return Alias::DynamicShopSetting != nullptr; }},
            {"TimedChestConfig", [] { return Alias::TimedChestConfig != nullptr; }},
            {"LeagueChestConfig", [] { return Alias::LeagueChestConfig != nullptr; }},
            {"MultiplayerPassiveSkillCollection", [] { return Alias::MultiplayerPassiveSkillCollection != nullptr; }},
            {"MultiplayerShopCage", [] { return Alias::MultiplayerShopCage != nullptr; }},
            {"Minions", [] { return Alias::Minions != nullptr; }},
            {"ChestRaritySequenceConfig", [] { return Alias::ChestRaritySequenceConfig != nullptr; }},
            {"PrestigeRewards", [] { return Alias::PrestigeRewards != nullptr; }},
            {"SinglePlayerChests", [] { return Alias::SinglePlayerChests != nullptr; }},
            {"MinionBuffs", [] { return Alias::MinionBuffs != nullptr; }},
            {"FormationBuffs", [] { return Alias::FormationBuffs != nullptr; }},
            {"ActiveSkills", [] { return Alias::ActiveSkills != nullptr; }},
            {"ActiveSkillsColorsConfig", [] { return Alias::ActiveSkillsColorsConfig != nullptr; }},
            {"MultiplayerGuildRaidUpgradeBoxConfig", [] { return Alias::MultiplayerGuildRaidUpgradeBoxConfig != nullptr; }},
            {"MultiplayerUpgradeBoxConfig", [] { return Alias::MultiplayerUpgradeBoxConfig != nullptr; }}};
}

// Entries only their users cache, and the managers.
std::vector<Entry> OnDemandEntries() {
    return {{"LocalizationConfig", [] { return Alias::LocalizationConfig != nullptr; }},
            {"LeagueRewards", [] { return Alias::LeagueRewards != nullptr; }},
            {"TutorialChestAsset", [] { return Alias::TutorialChestAsset != nullptr; }},
            {"MultiplayerShopEvent", [] { return Alias::MultiplayerShopEvent != nullptr; }},
            {"Localization", [] { return Alias::Localization != nullptr; }},
            {"Holder", [] { return Alias::Holder.Get() != nullptr; }},
            {"PlayerHandler", [] { return Alias::PlayerHandler.Get() != nullptr; }},
            {"GuildManager", [] { return Alias::GuildManager.Get() != nullptr; }},
            {"GameManager", [] { return Alias::GameManager.Get() != nullptr; }}};
}

void ExpectAll(const std::vector<Entry>& entries, bool set) {
    for (const auto& e : entries) EXPECT_EQ(e.set(), set) << e.name;
}

class AliasTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        content.emplace();
        TestSupport::WriteRegistryContent(*content);
    }
    void TearDown() override {
        Alias::Release();
        CVAssetManager::CloseConfigurationBundles();
        Corvane::Localization::LocalizationUtil::Main.reset();
        content.reset();
        EngineFixture::TearDown();
    }

    std::optional<TestSupport::TempContent> content;
};

TEST_F(AliasTest, TheEssentialStageAloneLeavesTheOtherStagesEmpty) {
    Alias::InitEssentialsConfigAssetCache();
    ExpectAll(EssentialEntries(), true);
    ExpectAll(LaterEntries(), false);
    ExpectAll(OnDemandEntries(), false);
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 0u);
    EXPECT_EQ(Alias::UnitConfig->MaximumClassSkillSlots, 4);
}

TEST_F(AliasTest, TheAllStageCachesEssentialsTheRestAndThePlayerAgainstPlayerAssets) {
    Alias::InitCacheAllConfigAssets();
    ExpectAll(EssentialEntries(), true);
    ExpectAll(LaterEntries(), true);
    ExpectAll(OnDemandEntries(), false);
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 0u);

    // Running it again reloads and replaces the entries.
    auto before = Alias::UnitConfig;
    Alias::InitCacheAllConfigAssets();
    EXPECT_NE(Alias::UnitConfig, before);
}

TEST_F(AliasTest, SpecialEntriesHoldWhatTheAssetGives) {
    Alias::InitMultiplayerCacheWithEssentialsConfigAssets();
    ASSERT_NE(Alias::Minions, nullptr);
    ASSERT_EQ(Alias::Minions->size(), 2u);
    EXPECT_EQ(Alias::Minions->at(11).NameKey, "MinionOgre");
    EXPECT_EQ(Alias::Minions->at(7).ArchetypeId, 1);

    ASSERT_NE(Alias::MultiplayerConfig, nullptr);
    EXPECT_EQ(Alias::MultiplayerConfig->WinsToChest, 3);
    EXPECT_EQ(Alias::MultiplayerConfig->MaxLeague, 20);

    ASSERT_NE(Alias::ActiveSkills, nullptr);
    EXPECT_FLOAT_EQ(Alias::ActiveSkills->at("Fireball").Cooldown, 4.0f);
    ASSERT_NE(Alias::ActiveSkillsColorsConfig, nullptr);
    EXPECT_EQ(Alias::ActiveSkillsColorsConfig->at("DURATION"), Platform::Color(1.0f, 0.5f, 0.0f, 1.0f));
}

TEST_F(AliasTest, AMissingOrMalformedAssetEmptiesItsEntryWithAnErrorNamingIt) {
    Alias::InitEssentialsConfigAssetCache();
    ASSERT_NE(Alias::UnitConfig, nullptr);

    std::filesystem::remove(content->Root() / "scriptableobjects/essential/UnitConfiguration.json");
    content->WriteAsset("scriptableobjects/essential", "GuildConfiguration", R"({"GuildMaxMembers": "many"})");
    LogSink::Clear();
    Alias::InitEssentialsConfigAssetCache();

    EXPECT_EQ(Alias::UnitConfig, nullptr);
    EXPECT_EQ(Alias::GuildConfig, nullptr);
    EXPECT_NE(Alias::MiscConfig, nullptr);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Can't load asset UnitConfiguration"));
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Can't load asset GuildConfiguration"));
    EXPECT_TRUE(LogSink::Contains(LogLevel::Warning, "scriptableobjects/essential/GuildConfiguration"));
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 2u);
}

TEST_F(AliasTest, AStageWhoseBundleIsNotOpenLogsEachAsset) {
    CVAssetManager::AssetsMultiplayerBundle.reset();
    Alias::InitMultiplayerCacheWithEssentialsConfigAssets();
    EXPECT_EQ(Alias::Minions, nullptr);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Can't load asset MinionsCollection"));
    EXPECT_NE(Alias::MultiplayerConfig, nullptr);  // from the essential bundle
}

struct NotAnAsset {
    int Value = 0;
};

TEST_F(AliasTest, TypesWithoutARowLoadNothingAndChangeNothing) {
    Alias::InitCacheAllConfigAssets();
    auto unit = Alias::UnitConfig;
    auto minions = Alias::Minions;
    Alias::Cache<NotAnAsset>();
    Alias::Cache<int>();
    EXPECT_EQ(Alias::LoadConfigAsset<NotAnAsset>(true), nullptr);
    EXPECT_EQ(Alias::UnitConfig, unit);
    EXPECT_EQ(Alias::Minions, minions);

    // Outside play nothing is loaded and nothing is logged.
    LogSink::Clear();
    EXPECT_EQ(Alias::LoadConfigAsset<Corvane::Configuration::UnitConfigurationAsset>(false), nullptr);
    EXPECT_EQ(LogSink::Entries().size(), 0u);
}

TEST_F(AliasTest, BusinessErrorConfigurationLoadsOnceFromTheBuiltInResources) {
    EXPECT_EQ(Alias::BusinessErrorConfigData(), nullptr);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Resources/Misc/ErrorConfig"));

    content->WriteAsset("Resources/Misc", "ErrorConfig",
                        R"({"SpecialBusinessErrorConfig": [{"BusinessError": 42, "SurpressQuit": true}]})");
    auto first = Alias::BusinessErrorConfigData();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetSpecialBusinessErrorConfig(42), nullptr);
    EXPECT_TRUE(first->GetSpecialBusinessErrorConfig(42)->SurpressQuit);
    EXPECT_EQ(first->GetSpecialBusinessErrorConfig(7), nullptr);

    std::filesystem::remove(content->Root() / "Resources/Misc/ErrorConfig.json");
    EXPECT_EQ(Alias::BusinessErrorConfigData(), first);
}

TEST_F(AliasTest, SingletonStageFindsTheManagersAndNeverDangles) {
    auto* managers = Platform::GameObject::Create("Managers");
    auto* game = managers->AddComponent<TestSupport::FakeGameManager>();
    auto* player = managers->AddComponent<TestSupport::FakePlayerHandler>();
    managers->AddComponent<TestSupport::FakeGuildManager>();
    Step();

    Alias::InitCacheWithEssentialsSingletons();
    ASSERT_NE(Alias::Holder.Get(), nullptr);
    EXPECT_EQ(Alias::Holder->GetGameObject()->Name(), "(singleton) Corvane::Utils::ConfigAssetHolder");
    EXPECT_EQ(Alias::GameManager.Get(), game);
    EXPECT_EQ(Alias::PlayerHandler.Get(), player);
    EXPECT_NE(Alias::GuildManager.Get(), nullptr);

    // The holder survives scene loads; the managers of the scene do not, and their entries read empty.
    Platform::SceneManager::RegisterSceneBuilder("Next", [](Platform::Scene&) {});
    Platform::SceneManager::LoadScene("Next");
    Step();
    EXPECT_NE(Alias::Holder.Get(), nullptr);
    EXPECT_EQ(Alias::GameManager.Get(), nullptr);
    EXPECT_EQ(Alias::PlayerHandler.Get(), nullptr);
    EXPECT_EQ(Alias::GuildManager.Get(), nullptr);
}

TEST_F(AliasTest, LocalisationEntryIsTheMainTextTable) {
    auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
    Corvane::Localization::LocalizationUtil::Main = table;
    Alias::Cache<Corvane::Localization::LocalizationUtil>();
    EXPECT_EQ(Alias::Localization, table);
    Alias::Cache<Corvane::Configuration::LocalizationConfigurationAsset>();
    EXPECT_NE(Alias::LocalizationConfig, nullptr);
}

// A boot scene that fills the registry in its stages and a release afterwards leave nothing behind.
TEST_F(AliasTest, ASceneThatSetsTheRegistryUpAndReleasesItLeavesNothingRegistered) {
    Platform::SceneManager::RegisterSceneBuilder("Boot", [](Platform::Scene&) {
        auto* managers = Platform::GameObject::Create("Managers");
        managers->AddComponent<TestSupport::FakeGameManager>();
        managers->AddComponent<TestSupport::FakePlayerHandler>();
        managers->AddComponent<TestSupport::FakeGuildManager>();
        Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    });
    Platform::SceneManager::LoadScene("Boot");
    Step();
    Alias::InitCacheWithEssentialsSingletons();
    Alias::InitCacheAllConfigAssets();
    Alias::Cache<Corvane::Localization::LocalizationUtil>();
    ExpectAll(EssentialEntries(), true);
    ExpectAll(LaterEntries(), true);
    EXPECT_EQ(Alias::Holder->GetGameObject()->Name(), "Holder");

    Alias::Release();
    ExpectAll(EssentialEntries(), false);
    ExpectAll(LaterEntries(), false);
    ExpectAll(OnDemandEntries(), false);
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 0u);
}

}  // namespace

namespace {

// The content folder that ships with the game holds every asset the registry loads, well formed.
class ShippedContentTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        Alias::Release();
        CVAssetManager::CloseConfigurationBundles();
        EngineFixture::TearDown();
    }
};

TEST_F(ShippedContentTest, EveryStageLoadsWithoutAnError) {
    Platform::AssetLoader::ResetContentRoot();
    std::string error;
    ASSERT_TRUE(CVAssetManager::OpenConfigurationBundles(&error)) << error;
    Alias::InitCacheWithEssentialsSingletons();
    ASSERT_TRUE(Alias::Holder->LoadAuthored("holder"));
    Alias::InitCacheAllConfigAssets();
    Alias::Cache<Corvane::Configuration::LocalizationConfigurationAsset>();
    ExpectAll(EssentialEntries(), true);
    ExpectAll(LaterEntries(), true);
    EXPECT_NE(Alias::LocalizationConfig, nullptr);
    EXPECT_NE(Alias::BusinessErrorConfigData(), nullptr);
    EXPECT_FALSE(Alias::Holder->NetworkConfig->Version.empty());
    for (const auto& e : LogSink::Entries()) ADD_FAILURE() << e.Message;
}

}  // namespace
