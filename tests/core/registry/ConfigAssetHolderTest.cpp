#include "items/config/UnitConfigurationAsset.h"
#include "app/localization/LocalizationManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/AlloyConfigurationAsset.h"
#include "items/IItemTextSource.h"
#include "meta/shop/AtlasManagerAsset.h"
#include "net/NetworkConfiguration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Corvane::Util::Alias;
using Corvane::Utils::ConfigAssetHolder;
using Corvane::Units::Attributes::Attribute;
using Corvane::Units::Attributes::AttributeIndex;
using Platform::LogLevel;
using Platform::LogSink;

Corvane::Level::Level MakeLevel(int id, int playthrough, std::vector<int> dependencies = {}) {
    Corvane::Level::Level level;
    level.Id = id;
    level.PlayThroughIndex = playthrough;
    level.Dependencies = std::move(dependencies);
    return level;
}

Attribute MakeAttribute(AttributeIndex index, float value) {
    Attribute a;
    a.Index = index;
    a.DefaultValue = value;
    return a;
}

class ConfigAssetHolderTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        holder = ConfigAssetHolder::Instance();
    }
    void TearDown() override {
        ConfigAssetHolder::ItemTexts = nullptr;
        Alias::Release();
        EngineFixture::TearDown();
    }

    ConfigAssetHolder* holder = nullptr;
};

TEST_F(ConfigAssetHolderTest, LevelLookupsWalkTheLocationsInOrder) {
    Corvane::Level::LocationAsset first;
    first.Levels = {MakeLevel(5, 0, {1}), MakeLevel(3, 1, {9, 8}), MakeLevel(2, 1, {4})};
    Corvane::Level::LocationAsset second;
    second.Levels = {MakeLevel(3, 2), MakeLevel(1, 2, {7})};
    holder->Locations = {first, second};

    ASSERT_NE(holder->LevelById(3), nullptr);
    EXPECT_EQ(holder->LevelById(3)->PlayThroughIndex, 1);  // the first level with the id wins
    EXPECT_EQ(holder->LevelById(42), nullptr);

    const auto* deps = holder->GetPlaythroughDependecies(1);
    ASSERT_NE(deps, nullptr);
    EXPECT_EQ(*deps, (std::vector<int>{4}));  // level 2 has the smallest id of the pass
    EXPECT_EQ(*holder->GetPlaythroughDependecies(2), (std::vector<int>{7}));

    // Cached per pass: later edits of the levels are not seen.
    holder->Locations[0].Levels[2].Dependencies = {99};
    EXPECT_EQ(*holder->GetPlaythroughDependecies(1), (std::vector<int>{4}));

    EXPECT_EQ(holder->GetPlaythroughDependecies(6), nullptr);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error,
                                  "Something went wrong. Trying to get Level with PlaythroughIndex 6 yielded no results."));
}

TEST_F(ConfigAssetHolderTest, IdLookupsTakeTheFirstMatchOrNothing) {
    holder->AllEquipmentSets.resize(2);
    holder->AllEquipmentSets[0].Id = 10;
    holder->AllEquipmentSets[1].Id = 11;
    EXPECT_EQ(holder->EquipmentSetById(11), &holder->AllEquipmentSets[1]);
    EXPECT_EQ(holder->EquipmentSetById(12), nullptr);

    Corvane::Minerals::MineralAsset ruby;
    ruby.Name = "Ruby";
    holder->MineralsDictionary.SetKeys({4, 8});
    holder->MineralsDictionary.SetValues({ruby});  // a value list shorter than the keys
    ASSERT_NE(holder->GetMineralById(4), nullptr);
    EXPECT_EQ(holder->GetMineralById(4)->Name, "Ruby");
    EXPECT_EQ(holder->GetMineralById(8), nullptr);
    EXPECT_EQ(holder->GetMineralById(5), nullptr);

    holder->Potions.resize(1);
    holder->Potions[0].Infos.Id = 3;
    holder->Boosts.resize(1);
    holder->Boosts[0].Infos.Id = 4;
    EXPECT_NE(holder->GetPotionById(3), nullptr);
    EXPECT_EQ(holder->GetPotionById(4), nullptr);
    EXPECT_NE(holder->GetBoostById(4), nullptr);

    EXPECT_EQ(holder->AchievementById(1), nullptr);  // no achievement list
    holder->AchievementCollection = std::make_shared<Corvane::Achievements::AchievementCollectionAsset>();
    holder->AchievementCollection->Achievements.resize(1);
    holder->AchievementCollection->Achievements[0].Id = 1;
    EXPECT_NE(holder->AchievementById(1), nullptr);
    EXPECT_EQ(holder->DailyQuestById(1), nullptr);
}

TEST_F(ConfigAssetHolderTest, CountriesAndPowerUpsAreCachedOnFirstUse) {
    EXPECT_EQ(holder->GetCountryById(1).Id, 0);  // nothing to build from yet
    holder->GeographicLocation = std::make_shared<Corvane::Players::GeographicLocationAsset>();
    holder->GeographicLocation->Countries = {{1, "Brazil"}, {2, "Chile"}, {1, "BrazilAgain"}};
    EXPECT_EQ(holder->GetCountryById(1).NameKey, "BrazilAgain");  // a later duplicate replaces
    const auto none = holder->GetCountryById(77);
    EXPECT_EQ(none.Id, 0);
    EXPECT_TRUE(none.NameKey.empty());
    holder->GeographicLocation->Countries.push_back({3, "Peru"});
    EXPECT_EQ(holder->GetCountryById(3).Id, 0);  // built once, never rebuilt

    auto health = std::make_shared<Corvane::PowerUps::PowerUpAsset>();
    health->Id = 1;
    health->Type = Corvane::PowerUps::PowerUpType::Health;
    health->Price = 5;
    auto loot = std::make_shared<Corvane::PowerUps::PowerUpAsset>();
    loot->Id = 2;
    loot->Type = Corvane::PowerUps::PowerUpType::Loot;
    holder->PowerUps = {health, loot};
    EXPECT_EQ(holder->GetPowerUpById(2), loot);
    EXPECT_EQ(holder->GetPowerUpById(9), nullptr);

    auto level = MakeLevel(1, 0);
    level.PowerUpHealthPrice = 30;
    level.PowerUpLootPrice = 70;
    auto& priced = holder->GetPowerUpWithPrice(&level);
    EXPECT_EQ(&priced, &holder->PowerUps);
    EXPECT_EQ(health->Price, 30);
    EXPECT_EQ(loot->Price, 70);
    holder->GetPowerUpWithPrice(nullptr);  // no level: the last prices stay
    EXPECT_EQ(health->Price, 30);
}

TEST_F(ConfigAssetHolderTest, BaseAttributesAddOneStepPerLevelAboveTheFirst) {
    EXPECT_FLOAT_EQ(ConfigAssetHolder::GetBaseAttributeValue(Corvane::Units::UnitClassNew::Warrior, AttributeIndex::Health, 1),
                    -1.0f);  // no unit configuration yet
    auto config = std::make_shared<Corvane::Configuration::UnitConfigurationAsset>();
    config->WarriorBaseAttributes = {MakeAttribute(AttributeIndex::AttackPower, 10), MakeAttribute(AttributeIndex::Health, 100)};
    config->WarriorLevelAttributes = {MakeAttribute(AttributeIndex::AttackPower, 2), MakeAttribute(AttributeIndex::Health, 15)};
    config->MageBaseAttributes = {MakeAttribute(AttributeIndex::Health, 80)};  // no per-level list
    Alias::UnitConfig = config;

    struct Case {
        Corvane::Units::UnitClassNew unitClass;
        AttributeIndex index;
        int level;
        float value;
    };
    using Corvane::Units::UnitClassNew;
    const Case cases[] = {
        {UnitClassNew::Warrior, AttributeIndex::Health, 1, 100.0f}, {UnitClassNew::Warrior, AttributeIndex::Health, 10, 235.0f},
        {UnitClassNew::Warrior, AttributeIndex::AttackPower, 3, 14.0f}, {UnitClassNew::Warrior, AttributeIndex::Speed, 3, -1.0f},
        {UnitClassNew::Mage, AttributeIndex::Health, 5, 80.0f},    {UnitClassNew::Archer, AttributeIndex::Health, 1, -1.0f},
        {UnitClassNew::Samurai, AttributeIndex::Health, 1, -1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ConfigAssetHolder::GetBaseAttributeValue(c.unitClass, c.index, c.level), c.value)
            << static_cast<int>(c.unitClass) << " " << static_cast<int>(c.index) << " " << c.level;
    }
}

TEST_F(ConfigAssetHolderTest, AttributeListsAreFilledWithEveryIndexOnce) {
    std::vector<Attribute> list = {MakeAttribute(AttributeIndex::Speed, 3)};
    ConfigAssetHolder::InitializeAttributes(list, false);
    ASSERT_EQ(list.size(), 1u);  // a list with entries is left alone
    ConfigAssetHolder::InitializeAttributes(list, true);
    ASSERT_EQ(list.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(list[static_cast<std::size_t>(i)].Index, static_cast<AttributeIndex>(i + 1));
        EXPECT_EQ(list[static_cast<std::size_t>(i)].DefaultValue, 0.0f);
    }

    std::vector<Attribute> partial = {MakeAttribute(AttributeIndex::Health, 5), MakeAttribute(AttributeIndex::AttackSpeed, 1)};
    ConfigAssetHolder::UpdateAttributes(partial);
    ASSERT_EQ(partial.size(), 16u);
    EXPECT_EQ(partial[0].DefaultValue, 5.0f);
    EXPECT_EQ(partial[2].Index, AttributeIndex::AttackPower);  // missing ones are appended in index order
}

class FakeItemTexts : public Corvane::Units::Items::IItemTextSource {
public:
    std::string GetItemName(const Corvane::Units::Items::GenericItem&) override { return "Axe"; }
    std::string GetCraftedEquipmentName(const Corvane::Units::Items::GenericItem&, const Corvane::Units::Items::Alloy&) override {
        return "Fiery Axe";
    }
    std::string GetShortAttributeName(AttributeIndex index) override { return "A" + std::to_string(static_cast<int>(index)); }
    std::string GetValueAdditive(AttributeIndex, float value, bool affected, bool plus, std::optional<bool> signal) override {
        return std::to_string(static_cast<int>(value)) + (affected ? "*" : "") + (plus ? "+" : "") + (signal ? "!" : "");
    }
};

TEST_F(ConfigAssetHolderTest, MineralTooltipsByKind) {
    auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
    table->Data = {{"BossInventoryItemLevelGreenColor", "Level {0}"},
                   {"BossInventoryItemIncreasesBy", "+{0}%"},
                   {"BossInventoryRuneTooltip", "Rune {0}%"},
                   {"BossInventoryNoAttributes", "nothing"},
                   {"BossInventoryRuneFragmentTooltip", "{0} {1} make a {2}"},
                   {"ShardPlural", "shards"},
                   {"MineralFire", "fire rune"}};
    Alias::Localization = table;
    FakeItemTexts texts;
    ConfigAssetHolder::ItemTexts = &texts;

    using Corvane::Minerals::MineralType;
    Corvane::Minerals::MineralAsset dps;
    dps.Type = MineralType::DPS;
    dps.ItemLevel = 7;
    dps.Effects = {{AttributeIndex::AttackPower, 12}, {AttributeIndex::Health, 0}, {AttributeIndex::Speed, 3}};
    EXPECT_EQ(holder->MineralFullAttributes(&dps), "Level 7\n12* A1\n3* A5");

    dps.Effects = {{AttributeIndex::Health, 0}};
    EXPECT_EQ(holder->MineralFullAttributes(&dps), "Level 7\nnothing");

    Corvane::Minerals::MineralAsset enhancer;
    enhancer.Type = MineralType::Enhancer;
    enhancer.Enhancement = 0.25f;
    EXPECT_EQ(holder->MineralFullAttributes(&enhancer), "+25%");
    enhancer.Type = MineralType::Rune;
    EXPECT_EQ(holder->MineralFullAttributes(&enhancer), "Rune 25%");

    holder->AlloyConfiguration = std::make_shared<Corvane::Units::Items::AlloyConfigurationAsset>();
    holder->AlloyConfiguration->RequiredRuneFragmentsPerRune = 5;
    Corvane::Minerals::MineralAsset fire;
    fire.Id = 9;
    fire.Name = "MineralFire";
    holder->Minerals = {fire};
    Corvane::Minerals::MineralFragmentAsset shard;
    shard.Name = "Shard";
    shard.MineralId = 9;
    EXPECT_EQ(holder->MineraFragmentFullAttributes(&shard), "5 shards make a fire rune");
    shard.MineralId = 10;  // an unknown mineral leaves its name out instead of failing
    EXPECT_EQ(holder->MineraFragmentFullAttributes(&shard), "5 shards make a ");
}

TEST_F(ConfigAssetHolderTest, ItemNamesComeFromTheItemTexts) {
    EXPECT_EQ(holder->GetItemName(nullptr, nullptr), "");
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Item you are trying to get the name of is null!"));

    FakeItemTexts texts;
    ConfigAssetHolder::ItemTexts = &texts;
    const auto* item = reinterpret_cast<const Corvane::Units::Items::GenericItem*>(&texts);  // opaque to the holder
    const auto* alloy = reinterpret_cast<const Corvane::Units::Items::Alloy*>(&texts);
    EXPECT_EQ(holder->GetItemName(item, nullptr), "Axe");
    EXPECT_EQ(holder->GetItemName(item, alloy), "Fiery Axe");
}

TEST_F(ConfigAssetHolderTest, EverySceneLoadClearsTheAtlasReferencesAndTheHolderStays) {
    Step();
    Alias::AtlasManager = std::make_shared<Corvane::Meta::AtlasManagerAsset>();
    Alias::AtlasManager->LoadedAtlases["icons"] = std::make_shared<int>(1);
    Platform::SceneManager::RegisterSceneBuilder("Lair", [](Platform::Scene&) {});
    Platform::SceneManager::LoadScene("Lair");
    Step();
    EXPECT_TRUE(Alias::AtlasManager->LoadedAtlases.empty());
    EXPECT_EQ(ConfigAssetHolder::Instance(), holder);
}

TEST_F(ConfigAssetHolderTest, AuthoredFieldsLoadFromTheContentFolder) {
    TestSupport::TempContent content;
    EXPECT_FALSE(holder->LoadAuthored("holder"));  // the network configuration is required
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "holder/NetworkConfiguration"));

    content.WriteAsset("holder", "NetworkConfiguration", R"({"Version": "1.4.2", "MaintenanceDay": 2, "Verbose": true})");
    content.WriteAsset("holder", "Locations", R"([{"Id": 1, "Levels": [{"Id": 101, "PlayThroughIndex": 0}]}])");
    content.WriteAsset("holder", "PowerUps", R"([{"Id": 1, "Type": 2, "Price": 9}])");
    LogSink::Clear();
    EXPECT_TRUE(holder->LoadAuthored("holder"));
    ASSERT_NE(holder->NetworkConfig, nullptr);
    EXPECT_EQ(holder->NetworkConfig->Version, "1.4.2");
    EXPECT_EQ(holder->NetworkConfig->MaintenanceDay, Platform::DayOfWeek::Tuesday);
    EXPECT_NE(holder->LevelById(101), nullptr);
    ASSERT_EQ(holder->PowerUps.size(), 1u);
    EXPECT_EQ(holder->PowerUps[0]->Type, Corvane::PowerUps::PowerUpType::Loot);

    content.WriteAsset("holder", "PowerUps", R"([{"Id": 1, "Type": 12}])");  // an unknown power-up type
    EXPECT_FALSE(holder->LoadAuthored("holder"));
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "holder/PowerUps"));
    EXPECT_EQ(holder->PowerUps.size(), 1u);  // what was loaded stays
}

}  // namespace
