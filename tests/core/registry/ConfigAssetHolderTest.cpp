/*
 * Tests the configuration holder and the lookups that read from it, such as those for levels,
 * items, countries, power-ups and base attributes. Most tests fill the holder through Edit or Set,
 * then call a static lookup and check both a hit and a miss. Some data goes through Alias or a
 * static pointer instead, and the fixture clears both after each test. Some lookups cache on first
 * use, so the order of edits and calls within a test matters. The last tests cover a scene load
 * and loading authored JSON from a content folder.
 */
#include "items/config/BaseAttributes.h"
#include "items/config/UnitConfigurationAsset.h"
#include "core/util/TextTable.h"
#include "items/HolderAssetRows.h"
#include "items/ItemLookup.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/LevelLookup.h"
#include "meta/HolderAssetRows.h"
#include "meta/achievements/AchievementLookup.h"
#include "meta/powerups/PowerUpLookup.h"
#include "meta/quests/DailyQuestLookup.h"
#include "meta/shop/ShopLookup.h"
#include "player/CountryLookup.h"
#include "player/HolderAssetRows.h"
#include "app/localization/LocalizationManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/LocalPrefsUtils.h"
#include "items/AlloyConfigurationAsset.h"
#include "items/IItemTextSource.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "net/NetworkConfiguration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/GameFixture.h"
#include "support/TempContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Corvane::Util::Alias;
using Corvane::Achievements::AchievementLookup;
using Corvane::Configuration::BaseAttributes;
using Corvane::DailyQuests::DailyQuestLookup;
using Corvane::Level::LevelLookup;
using Corvane::Players::CountryLookup;
using Corvane::PowerUps::PowerUpLookup;
using Corvane::Shop::ShopLookup;
using Corvane::Units::Items::ItemLookup;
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

class ConfigAssetHolderTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        holder = ConfigAssetHolder::Instance();
    }
    // ItemTexts is a static raw pointer that tests aim at a FakeItemTexts on their own stack, so
    // it must be cleared or the next test would start with it dangling. The base fixture, set up
    // first, is torn down last.
    void TearDown() override {
        ItemLookup::ItemTexts = nullptr;
        Alias::Release();
        GameFixture::TearDown();
    }

    ConfigAssetHolder* holder = nullptr;
};

// Id 3 occurs in both locations, with pass 1 in the first and pass 2 in the second, so the
// expected 1 shows that the locations are searched in list order.
TEST_F(ConfigAssetHolderTest, LevelLookupsWalkTheLocationsInOrder) {
    Corvane::Level::LocationAsset first;
    first.Levels = {MakeLevel(5, 0, {1}), MakeLevel(3, 1, {9, 8}), MakeLevel(2, 1, {4})};
    Corvane::Level::LocationAsset second;
    second.Levels = {MakeLevel(3, 2), MakeLevel(1, 2, {7})};
    holder->Edit<Corvane::Level::Slots::Locations>() = {first, second};

    ASSERT_NE(LevelLookup::LevelById(*holder, 3), nullptr);
    EXPECT_EQ(LevelLookup::LevelById(*holder, 3)->PlayThroughIndex, 1);  // the first level with the id wins
    EXPECT_EQ(LevelLookup::LevelById(*holder, 42), nullptr);

    // Pass 1 has level 3 with {9, 8} and level 2 with {4}; the smaller id wins though it stands
    // later. Pass 2 has level 3 with no dependencies and level 1 with {7}, which gives {7}.
    const auto* deps = LevelLookup::GetPlaythroughDependecies(*holder, 1);
    ASSERT_NE(deps, nullptr);
    EXPECT_EQ(*deps, (std::vector<int>{4}));  // level 2 has the smallest id of the pass
    EXPECT_EQ(*LevelLookup::GetPlaythroughDependecies(*holder, 2), (std::vector<int>{7}));

    // Cached per pass: later edits of the levels are not seen.
    holder->Edit<Corvane::Level::Slots::Locations>()[0].Levels[2].Dependencies = {99};
    // The edited Levels[2] is level 2, the one this answer came from, so an uncached lookup would
    // give {99} here.
    EXPECT_EQ(*LevelLookup::GetPlaythroughDependecies(*holder, 1), (std::vector<int>{4}));

    // A pass that no level has gives null as well as a logged error, so callers must check the
    // pointer before reading it.
    EXPECT_EQ(LevelLookup::GetPlaythroughDependecies(*holder, 6), nullptr);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error,
                                  "Something went wrong. Trying to get Level with PlaythroughIndex 6 yielded no results."));
}

TEST_F(ConfigAssetHolderTest, IdLookupsTakeTheFirstMatchOrNothing) {
    holder->Edit<Corvane::Units::Items::Slots::AllEquipmentSets>().resize(2);
    holder->Edit<Corvane::Units::Items::Slots::AllEquipmentSets>()[0].Id = 10;
    holder->Edit<Corvane::Units::Items::Slots::AllEquipmentSets>()[1].Id = 11;
    // The result is the address of the entry in the holder's own list, not of a copy, so resizing
    // that list can invalidate it.
    EXPECT_EQ(ItemLookup::EquipmentSetById(*holder, 11), &holder->Edit<Corvane::Units::Items::Slots::AllEquipmentSets>()[1]);
    EXPECT_EQ(ItemLookup::EquipmentSetById(*holder, 12), nullptr);

    Corvane::Minerals::MineralAsset ruby;
    ruby.Name = "Ruby";
    // Keys and values pair up by position: 4 goes with ruby, while 8 has no value at its place and
    // counts as missing, just like 5, which is no key at all.
    holder->Edit<Corvane::Minerals::Slots::MineralsDictionary>().SetKeys({4, 8});
    holder->Edit<Corvane::Minerals::Slots::MineralsDictionary>().SetValues({ruby});  // a value list shorter than the keys
    ASSERT_NE(ItemLookup::GetMineralById(*holder, 4), nullptr);
    EXPECT_EQ(ItemLookup::GetMineralById(*holder, 4)->Name, "Ruby");
    EXPECT_EQ(ItemLookup::GetMineralById(*holder, 8), nullptr);
    EXPECT_EQ(ItemLookup::GetMineralById(*holder, 5), nullptr);

    holder->Edit<Corvane::Potions::Slots::Potions>().resize(1);
    holder->Edit<Corvane::Potions::Slots::Potions>()[0].Infos.Id = 3;
    holder->Edit<Corvane::Shop::Slots::Boosts>().resize(1);
    holder->Edit<Corvane::Shop::Slots::Boosts>()[0].Infos.Id = 4;
    // Potions and boosts are searched apart: id 4 exists, but as a boost, so the potion lookup
    // finds none.
    EXPECT_NE(ShopLookup::GetPotionById(*holder, 3), nullptr);
    EXPECT_EQ(ShopLookup::GetPotionById(*holder, 4), nullptr);
    EXPECT_NE(ShopLookup::GetBoostById(*holder, 4), nullptr);

    EXPECT_EQ(AchievementLookup::AchievementById(*holder, 1), nullptr);  // no achievement list
    holder->Set<Corvane::Achievements::AchievementCollectionAsset>(std::make_shared<Corvane::Achievements::AchievementCollectionAsset>());
    holder->Get<Corvane::Achievements::AchievementCollectionAsset>()->Achievements.resize(1);
    holder->Get<Corvane::Achievements::AchievementCollectionAsset>()->Achievements[0].Id = 1;
    EXPECT_NE(AchievementLookup::AchievementById(*holder, 1), nullptr);
    EXPECT_EQ(DailyQuestLookup::DailyQuestById(*holder, 1), nullptr);
}

TEST_F(ConfigAssetHolderTest, CountriesAndPowerUpsAreCachedOnFirstUse) {
    // A lookup made before the asset is set must not cache an empty table, or the Brazil lookup
    // below would still miss.
    EXPECT_EQ(CountryLookup::GetCountryById(*holder, 1).Id, 0);  // nothing to build from yet
    holder->Set<Corvane::Players::GeographicLocationAsset>(std::make_shared<Corvane::Players::GeographicLocationAsset>());
    holder->Get<Corvane::Players::GeographicLocationAsset>()->Countries = {{1, "Brazil"}, {2, "Chile"}, {1, "BrazilAgain"}};
    EXPECT_EQ(CountryLookup::GetCountryById(*holder, 1).NameKey, "BrazilAgain");  // a later duplicate replaces
    // A miss gives a country with Id 0 and an empty name instead of null, so the Id tells a caller
    // whether anything was found.
    const auto none = CountryLookup::GetCountryById(*holder, 77);
    EXPECT_EQ(none.Id, 0);
    EXPECT_TRUE(none.NameKey.empty());
    holder->Get<Corvane::Players::GeographicLocationAsset>()->Countries.push_back({3, "Peru"});
    EXPECT_EQ(CountryLookup::GetCountryById(*holder, 3).Id, 0);  // built once, never rebuilt

    auto health = std::make_shared<Corvane::PowerUps::PowerUpAsset>();
    health->Id = 1;
    health->Type = Corvane::PowerUps::PowerUpType::Health;
    health->Price = 5;
    auto loot = std::make_shared<Corvane::PowerUps::PowerUpAsset>();
    loot->Id = 2;
    loot->Type = Corvane::PowerUps::PowerUpType::Loot;
    holder->Edit<Corvane::PowerUps::Slots::PowerUps>() = {health, loot};
    EXPECT_EQ(PowerUpLookup::GetPowerUpById(*holder, 2), loot);
    EXPECT_EQ(PowerUpLookup::GetPowerUpById(*holder, 9), nullptr);

    auto level = MakeLevel(1, 0);
    level.PowerUpHealthPrice = 30;
    level.PowerUpLootPrice = 70;
    // The level's prices are written by type into the shared power-ups themselves, so the test's
    // own pointers see health go from 5 to 30 and loot become 70. The returned reference is the
    // holder's list, so the new prices outlast the call.
    auto& priced = PowerUpLookup::GetPowerUpWithPrice(*holder, &level);
    EXPECT_EQ(&priced, &holder->Edit<Corvane::PowerUps::Slots::PowerUps>());
    EXPECT_EQ(health->Price, 30);
    EXPECT_EQ(loot->Price, 70);
    PowerUpLookup::GetPowerUpWithPrice(*holder, nullptr);  // no level: the last prices stay
    EXPECT_EQ(health->Price, 30);
}

// The value is the base plus the step times (level - 1). A result of -1 means there is no value,
// be it the configuration, the class's list or the attribute that is missing.
TEST_F(ConfigAssetHolderTest, BaseAttributesAddOneStepPerLevelAboveTheFirst) {
    EXPECT_FLOAT_EQ(BaseAttributes::GetBaseAttributeValue(Corvane::Units::UnitClassNew::Warrior, AttributeIndex::Health, 1),
                    -1.0f);  // no unit configuration yet
    auto config = std::make_shared<Corvane::Configuration::UnitConfigurationAsset>();
    config->WarriorBaseAttributes = {MakeAttribute(AttributeIndex::AttackPower, 10), MakeAttribute(AttributeIndex::Health, 100)};
    config->WarriorLevelAttributes = {MakeAttribute(AttributeIndex::AttackPower, 2), MakeAttribute(AttributeIndex::Health, 15)};
    config->MageBaseAttributes = {MakeAttribute(AttributeIndex::Health, 80)};  // no per-level list
    // GetBaseAttributeValue takes no holder; it depends on the configuration registered here,
    // which is why the call above gave -1.
    Alias::Set<Corvane::Configuration::UnitConfigurationAsset>(config);

    struct Case {
        Corvane::Units::UnitClassNew unitClass;
        AttributeIndex index;
        int level;
        float value;
    };
    using Corvane::Units::UnitClassNew;
    // Warrior health at level 10 is 100 + 9 * 15 = 235, and attack power at level 3 is 10 + 2 * 2
    // = 14. The Mage has no steps, so level 5 still gives the base 80. Speed is in neither Warrior
    // list, and Archer and Samurai have no lists, so these give -1.
    const Case cases[] = {
        {UnitClassNew::Warrior, AttributeIndex::Health, 1, 100.0f}, {UnitClassNew::Warrior, AttributeIndex::Health, 10, 235.0f},
        {UnitClassNew::Warrior, AttributeIndex::AttackPower, 3, 14.0f}, {UnitClassNew::Warrior, AttributeIndex::Speed, 3, -1.0f},
        {UnitClassNew::Mage, AttributeIndex::Health, 5, 80.0f},    {UnitClassNew::Archer, AttributeIndex::Health, 1, -1.0f},
        {UnitClassNew::Samurai, AttributeIndex::Health, 1, -1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(BaseAttributes::GetBaseAttributeValue(c.unitClass, c.index, c.level), c.value)
            << static_cast<int>(c.unitClass) << " " << static_cast<int>(c.index) << " " << c.level;
    }
}

TEST_F(ConfigAssetHolderTest, AttributeListsAreFilledWithEveryIndexOnce) {
    std::vector<Attribute> list = {MakeAttribute(AttributeIndex::Speed, 3)};
    BaseAttributes::InitializeAttributes(list, false);
    ASSERT_EQ(list.size(), 1u);  // a list with entries is left alone
    // Forcing drops the old entries: Speed, 3 before, is back at 0. Indices start at 1, so slot i
    // holds index i + 1.
    BaseAttributes::InitializeAttributes(list, true);
    ASSERT_EQ(list.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(list[static_cast<std::size_t>(i)].Index, static_cast<AttributeIndex>(i + 1));
        EXPECT_EQ(list[static_cast<std::size_t>(i)].DefaultValue, 0.0f);
    }

    std::vector<Attribute> partial = {MakeAttribute(AttributeIndex::Health, 5), MakeAttribute(AttributeIndex::AttackSpeed, 1)};
    // Updating keeps what is there: Health stays first with its 5, and the 14 missing indices
    // follow the two entries, so slot 2 holds AttackPower.
    BaseAttributes::UpdateAttributes(partial);
    ASSERT_EQ(partial.size(), 16u);
    EXPECT_EQ(partial[0].DefaultValue, 5.0f);
    EXPECT_EQ(partial[2].Index, AttributeIndex::AttackPower);  // missing ones are appended in index order
}

// Gives fixed texts that show which method was called, so a test can tell a plain name from a
// crafted one without real item data.
class FakeItemTexts : public Corvane::Units::Items::IItemTextSource {
public:
    std::string GetItemName(const Corvane::Units::Items::GenericItem&) override { return "Axe"; }
    std::string GetCraftedEquipmentName(const Corvane::Units::Items::GenericItem&, const Corvane::Units::Items::Alloy&) override {
        return "Fiery Axe";
    }
    std::string GetShortAttributeName(AttributeIndex index) override { return "A" + std::to_string(static_cast<int>(index)); }
    // Each argument leaves its own mark: * for affected, + for plus, and ! for a signal that was
    // passed at all, whether true or false. The value is cut to a whole number.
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
    Alias::Set<Corvane::Util::TextTable>(table);
    FakeItemTexts texts;
    ItemLookup::ItemTexts = &texts;

    using Corvane::Minerals::MineralType;
    Corvane::Minerals::MineralAsset dps;
    dps.Type = MineralType::DPS;
    dps.ItemLevel = 7;
    dps.Effects = {{AttributeIndex::AttackPower, 12}, {AttributeIndex::Health, 0}, {AttributeIndex::Speed, 3}};
    // The Health effect is 0 and gets no line. In 12* A1 the star shows that the value was passed
    // as affected, with neither plus nor signal.
    EXPECT_EQ(ItemLookup::MineralFullAttributes(&dps), "Level 7\n12* A1\n3* A5");

    dps.Effects = {{AttributeIndex::Health, 0}};
    // With only zero effects the level line stays, and the no-attributes text takes the place of
    // the list.
    EXPECT_EQ(ItemLookup::MineralFullAttributes(&dps), "Level 7\nnothing");

    Corvane::Minerals::MineralAsset enhancer;
    enhancer.Type = MineralType::Enhancer;
    enhancer.Enhancement = 0.25f;
    // Enhancement is a fraction shown as a percentage, so 0.25 becomes 25. The same asset with
    // another Type takes another template.
    EXPECT_EQ(ItemLookup::MineralFullAttributes(&enhancer), "+25%");
    enhancer.Type = MineralType::Rune;
    EXPECT_EQ(ItemLookup::MineralFullAttributes(&enhancer), "Rune 25%");

    holder->Set<Corvane::Units::Items::AlloyConfigurationAsset>(std::make_shared<Corvane::Units::Items::AlloyConfigurationAsset>());
    holder->Get<Corvane::Units::Items::AlloyConfigurationAsset>()->RequiredRuneFragmentsPerRune = 5;
    Corvane::Minerals::MineralAsset fire;
    fire.Id = 9;
    fire.Name = "MineralFire";
    holder->Edit<Corvane::Minerals::Slots::Minerals>() = {fire};
    Corvane::Minerals::MineralFragmentAsset shard;
    shard.Name = "Shard";
    shard.MineralId = 9;
    // Three sources meet in this text: the alloy configuration gives the 5, the fragment's name
    // with Plural added is the key for shards, and MineralId 9 leads to the mineral whose name is
    // the key for fire rune.
    EXPECT_EQ(ItemLookup::MineraFragmentFullAttributes(*holder, &shard), "5 shards make a fire rune");
    shard.MineralId = 10;  // an unknown mineral leaves its name out instead of failing
    EXPECT_EQ(ItemLookup::MineraFragmentFullAttributes(*holder, &shard), "5 shards make a ");
}

TEST_F(ConfigAssetHolderTest, ItemNamesComeFromTheItemTexts) {
    // A null item must be handled before the text source is used, since ItemTexts has not been set
    // at this point.
    EXPECT_EQ(ItemLookup::GetItemName(nullptr, nullptr), "");
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Item you are trying to get the name of is null!"));

    FakeItemTexts texts;
    ItemLookup::ItemTexts = &texts;
    // The fake never reads its item arguments, so these pointers need only be non-null, and
    // nothing may read fields through them. Whether an alloy is given decides between the plain
    // and the crafted name.
    const auto* item = reinterpret_cast<const Corvane::Units::Items::GenericItem*>(&texts);  // opaque to the holder
    const auto* alloy = reinterpret_cast<const Corvane::Units::Items::Alloy*>(&texts);
    EXPECT_EQ(ItemLookup::GetItemName(item, nullptr), "Axe");
    EXPECT_EQ(ItemLookup::GetItemName(item, alloy), "Fiery Axe");
}

TEST_F(ConfigAssetHolderTest, EverySceneLoadClearsTheAtlasReferencesAndTheHolderStays) {
    Step();
    Alias::Set<Corvane::Meta::AtlasManagerAsset>(std::make_shared<Corvane::Meta::AtlasManagerAsset>());
    auto object = std::make_shared<Platform::UI::UIAtlasObject>();
    object->Atlas = std::make_shared<Platform::UI::UIAtlas>();
    // This loader calls back at once, so the atlas is already cached when GetGeneralItemIconAtlas
    // returns.
    Corvane::Meta::AtlasManagerAsset::LoadAsset = [object](const std::string&, const std::string&,
                                                           Corvane::Meta::AtlasManagerAsset::AssetLoaded loaded) { loaded(object); };
    Alias::Get<Corvane::Meta::AtlasManagerAsset>()->GetGeneralItemIconAtlas(nullptr);
    // LoadAsset is static and would outlive the test together with the object it captured, so it
    // is cleared once used.
    Corvane::Meta::AtlasManagerAsset::LoadAsset = nullptr;
    // Without this check, the null after the scene load could also mean that the atlas had never
    // been cached.
    ASSERT_NE(Alias::Get<Corvane::Meta::AtlasManagerAsset>()->CachedGeneral(), nullptr);
    Platform::SceneManager::RegisterSceneBuilder("Lair", [](Platform::Scene&) {});
    Platform::SceneManager::LoadScene("Lair");
    Step();
    EXPECT_EQ(Alias::Get<Corvane::Meta::AtlasManagerAsset>()->CachedGeneral(), nullptr);
    EXPECT_EQ(ConfigAssetHolder::Instance(), holder);
}

TEST_F(ConfigAssetHolderTest, AuthoredFieldsLoadFromTheContentFolder) {
    TestSupport::TempContent content;
    // No file has been written yet, so the load returns false and the log names the required
    // asset.
    EXPECT_FALSE(holder->LoadAuthored("holder"));  // the network configuration is required
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "holder/NetworkConfiguration"));

    content.WriteAsset("holder", "NetworkConfiguration", R"({"Version": "1.4.2", "MaintenanceDay": 2, "Verbose": true})");
    content.WriteAsset("holder", "Locations", R"([{"Id": 1, "Levels": [{"Id": 101, "PlayThroughIndex": 0}]}])");
    content.WriteAsset("holder", "PowerUps", R"([{"Id": 1, "Type": 2, "Price": 9}])");
    // Dropping the first load's messages keeps the later check for holder/PowerUps from being met
    // by one of them.
    LogSink::Clear();
    // Three files are enough for success: fields other than the network configuration may have no
    // file.
    EXPECT_TRUE(holder->LoadAuthored("holder"));
    ASSERT_NE(holder->Get<Corvane::Network::NetworkConfiguration>(), nullptr);
    EXPECT_EQ(holder->Get<Corvane::Network::NetworkConfiguration>()->Version, "1.4.2");
    ASSERT_NE(holder->Get<Corvane::Utils::LocalPrefsUtils::ClientVersion>(), nullptr);  // the version the keys read
    EXPECT_EQ(*holder->Get<Corvane::Utils::LocalPrefsUtils::ClientVersion>(), "1.4.2");
    // Enums are authored as numbers: MaintenanceDay 2 reads as Tuesday, and the power-up's Type 2
    // as Loot.
    EXPECT_EQ(holder->Get<Corvane::Network::NetworkConfiguration>()->MaintenanceDay, Platform::DayOfWeek::Tuesday);
    EXPECT_NE(LevelLookup::LevelById(*holder, 101), nullptr);
    ASSERT_EQ(holder->Edit<Corvane::PowerUps::Slots::PowerUps>().size(), 1u);
    EXPECT_EQ(holder->Edit<Corvane::PowerUps::Slots::PowerUps>()[0]->Type, Corvane::PowerUps::PowerUpType::Loot);

    content.WriteAsset("holder", "PowerUps", R"([{"Id": 1, "Type": 12}])");  // an unknown power-up type
    // One bad value in PowerUps fails the whole load, though that file may be absent and the
    // network configuration beside it is still valid.
    EXPECT_FALSE(holder->LoadAuthored("holder"));
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "holder/PowerUps"));
    EXPECT_EQ(holder->Edit<Corvane::PowerUps::Slots::PowerUps>().size(), 1u);  // what was loaded stays
}

}  // namespace
