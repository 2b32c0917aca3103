/*
 * Runs the staged loads of the Alias registry and reads the entries back through Get, Manager,
 * Resource and Holder. Tables of named probes list which entries a stage should fill, and
 * ExpectAll compares a whole table with one expected state. The registry, the configuration
 * bundles and the main text table are static and shared by the tests, so the fixtures release them
 * in TearDown. Most tests run on content written for them, and a file must be written or removed
 * before the stage that should notice it. The tests of the second fixture reset the content root
 * and load the content found there.
 */
#include "app/assets/CVAssetManager.h"
#include "app/GameManager.h"
#include "app/IGameManager.h"
#include "app/config/ConfigAssetRows.h"
#include "items/config/ConfigAssetRows.h"
#include "guild/IGuildManager.h"
#include "items/ConfigAssetRows.h"
#include "player/helpers/ConfigAssetRows.h"
#include "meta/events/ConfigAssetRows.h"
#include "meta/offers/ConfigAssetRows.h"
#include "meta/rewards/ConfigAssetRows.h"
#include "meta/shop/ConfigAssetRows.h"
#include "meta/vip/ConfigAssetRows.h"
#include "player/IPlayerHandler.h"
#include "pvp/config/ConfigAssetRows.h"
#include "meta/news/ConfigAssetRows.h"
#include "units/npc/ConfigAssetRows.h"
#include "units/skills/ConfigAssetRows.h"
#include "units/core/combat/CombatUtil.h"
#include "app/config/LocalizationConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "units/core/combat/AttributeUtil.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IServerClock.h"
#include "core/registry/IPlayerIdentity.h"
#include "core/registry/LocalPrefsUtils.h"
#include "core/util/ProfanityLanguages.h"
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
#include "items/formulas/ValuesUtil.h"
#include "support/GameFixture.h"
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

// Pairs a printable name with a probe that tells whether one registry slot is filled. The
// std::function hides the slot's type, so slots of unrelated types fit in one vector.
struct Entry {
    const char* name;
    // Captures nothing and asks the registry anew on each call, so a list reports the state at the
    // moment of the check, not at the moment the list was built.
    std::function<bool()> set;
};

// Slots that InitEssentialsConfigAssetCache must fill without help from another stage.
// MultiplayerConfig belongs here despite its name, because its asset lies in the essential bundle
// and loads even when the multiplayer bundle is closed.
std::vector<Entry> EssentialEntries() {
    return {{"MiscConfig", [] { return Alias::Get<Corvane::Configuration::MiscConfiguration>() != nullptr; }},
            {"DailyRewardCollection", [] { return Alias::Get<Corvane::LoginRewards::DailyLoginRewardCollection>() != nullptr; }},
            {"SkillCollection", [] { return Alias::Get<Corvane::Units::SkillCollectionAsset>() != nullptr; }},
            {"UnitConfig", [] { return Alias::Get<Corvane::Configuration::UnitConfigurationAsset>() != nullptr; }},
            {"PlayerAndBossConfig", [] { return Alias::Get<Corvane::Configuration::PlayerAndBossConfigurationAsset>() != nullptr; }},
            {"MultiplayerConfig", [] { return Alias::Get<Corvane::Multiplayer::MultiplayerConfiguration>() != nullptr; }},
            {"OfferCollection", [] { return Alias::Get<Corvane::Offer::OfferCollectionAsset>() != nullptr; }},
            {"ItemCollection", [] { return Alias::Get<Corvane::Units::Items::ItemCollectionAsset>() != nullptr; }},
            {"PlaythroughConfiguration", [] { return Alias::Get<Corvane::Players::PlaythroughConfigurationAsset>() != nullptr; }},
            {"AlloyConfiguration", [] { return Alias::Get<Corvane::Units::Items::AlloyConfigurationAsset>() != nullptr; }},
            {"ArchetypeCollection", [] { return Alias::Get<Corvane::Multiplayer::ArchetypeCollectionAsset>() != nullptr; }},
            {"GuildConfig", [] { return Alias::Get<Corvane::Configuration::GuildConfigurationAsset>() != nullptr; }}};
}

// Slots that must still be empty after the essential stage and filled after
// InitCacheAllConfigAssets. An asset listed in the wrong one of these two tables fails the test of
// the essential stage, which expects one table full and the other empty.
std::vector<Entry> LaterEntries() {
    return {{"MiscColorConfig", [] { return Alias::Get<Corvane::Configuration::MiscColorsConfigurationAsset>() != nullptr; }},
            {"ElementalWeekConfig", [] { return Alias::Get<Corvane::Events::ElementalWeekAsset>() != nullptr; }},
            {"AtlasManager", [] { return Alias::Get<Corvane::Meta::AtlasManagerAsset>() != nullptr; }},
            {"VipConfig", [] { return Alias::Get<Corvane::VIP::VipConfigSO>() != nullptr; }},
            {"NewsConfig", [] { return Alias::Get<Corvane::News::NewsScriptableObject>() != nullptr; }},
            {"RankedConfig", [] { return Alias::Get<Corvane::Configuration::RankedConfigurationAsset>() != nullptr; }},
            {"MinigamesConfig", [] { return Alias::Get<Corvane::Units::MinigamesConfigurationAsset>() != nullptr; }},
            {"ShopEventConfig", [] { return Alias::Get<Corvane::ShopEvent::ShopEventConfigAsset>() != nullptr; }},
            {"EventsSetting", [] { return Alias::Get<Corvane::Events::EventsSettingsAsset>() != nullptr; }},
            {"SpecialEventsConfiguration", [] { return Alias::Get<Corvane::SpecialEvents::SpecialEventsAsset>() != nullptr; }},
            {"DynamicShopSetting", [] { return Alias::Get<Corvane::Shop::DynamicShopSettingsAsset>() != nullptr; }},
            {"RaceCollection", [] { return Alias::Get<Corvane::Units::RaceCollectionAsset>() != nullptr; }},
            {"TimedChestConfig", [] { return Alias::Get<Corvane::Multiplayer::TimedChestConfigAsset>() != nullptr; }},
            {"LeagueChestConfig", [] { return Alias::Get<Corvane::Multiplayer::LeagueChestConfigAsset>() != nullptr; }},
            {"MultiplayerPassiveSkillCollection", [] { return Alias::Get<Corvane::Multiplayer::MultiplayerPassiveSkillCollection>() != nullptr; }},
            {"MultiplayerShopCage", [] { return Alias::Get<Corvane::Multiplayer::ShopCageAsset>() != nullptr; }},
            {"Minions", [] { return Alias::Get<Corvane::Multiplayer::Slots::Minions>() != nullptr; }},
            {"ChestRaritySequenceConfig", [] { return Alias::Get<Corvane::Multiplayer::ChestRaritySequenceAsset>() != nullptr; }},
            {"PrestigeRewards", [] { return Alias::Get<Corvane::Multiplayer::PrestigeRewardsAsset>() != nullptr; }},
            {"SinglePlayerChests", [] { return Alias::Get<Corvane::Multiplayer::SinglePlayerChestsAsset>() != nullptr; }},
            {"MinionBuffs", [] { return Alias::Get<Corvane::Multiplayer::MinionBuffsAsset>() != nullptr; }},
            {"FormationBuffs", [] { return Alias::Get<Corvane::Multiplayer::FormationBuffsAsset>() != nullptr; }},
            {"ActiveSkills", [] { return Alias::Get<Corvane::Multiplayer::Slots::ActiveSkills>() != nullptr; }},
            {"ActiveSkillsColorsConfig", [] { return Alias::Get<Corvane::Multiplayer::Slots::ActiveSkillsColors>() != nullptr; }},
            {"MultiplayerGuildRaidUpgradeBoxConfig", [] { return Alias::Get<Corvane::Multiplayer::MultiplayerGuildRaidUpgradBoxAsset>() != nullptr; }},
            {"MultiplayerUpgradeBoxConfig", [] { return Alias::Get<Corvane::Multiplayer::MultiplayerUpgradeBoxAsset>() != nullptr; }},
            {"ModelsConfig", [] { return Alias::Get<Corvane::Multiplayer::ModelsAsset>() != nullptr; }}};
}

// Entries only their users cache, and the managers.
std::vector<Entry> OnDemandEntries() {
    // These slots are reached in three ways: assets through Get, the scene object through Holder,
    // and the services through Manager. InitCacheAllConfigAssets must leave them all empty, so a
    // test that wants one filled has to cache it by type or run the singleton stage.
    return {{"LocalizationConfig", [] { return Alias::Get<Corvane::Configuration::LocalizationConfigurationAsset>() != nullptr; }},
            {"LeagueRewards", [] { return Alias::Get<Corvane::Multiplayer::ChampionshipChestsAsset>() != nullptr; }},
            {"TutorialChestAsset", [] { return Alias::Get<Corvane::Multiplayer::TutorialChestsAsset>() != nullptr; }},
            {"MultiplayerShopEvent", [] { return Alias::Get<Corvane::Multiplayer::MultiplayerShopEventAsset>() != nullptr; }},
            {"Localization", [] { return Alias::Get<Corvane::Util::TextTable>() != nullptr; }},
            {"Holder", [] { return Alias::Holder.Get() != nullptr; }},
            {"PlayerHandler", [] { return Alias::Manager<Corvane::Players::IPlayerHandler>().Get() != nullptr; }},
            {"GuildManager", [] { return Alias::Manager<Corvane::Guild::IGuildManager>().Get() != nullptr; }},
            {"GameManager", [] { return Alias::Manager<Corvane::App::IGameManager>().Get() != nullptr; }}};
}

// Uses EXPECT, not ASSERT, so one wrong slot does not hide the rest, and the streamed name tells
// which row failed. Passing false matters as much as passing true: it is how the tests notice a
// stage that loads more than it should.
void ExpectAll(const std::vector<Entry>& entries, bool set) {
    for (const auto& e : entries) EXPECT_EQ(e.set(), set) << e.name;
}

// Gives each test its own temporary content and an empty registry. Tests may change files through
// content and then run a stage again to see the effect.
class AliasTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        // The base is set up before the content exists and torn down after it is gone, so the
        // content lives wholly within the base fixture's span.
        GameFixture::SetUp();
        content.emplace();
        // Most tests start a stage at once without opening bundles themselves, so the bundles have
        // to be ready by the end of SetUp.
        TestSupport::WriteRegistryContent(*content);
    }
    void TearDown() override {
        // The registry is emptied first, while the bundles and the content still exist. Entries
        // left in it would carry over into the next test and break the checks that expect empty
        // slots.
        Alias::Release();
        CVAssetManager::CloseConfigurationBundles();
        // Main is a static that the localisation test assigns. Resetting it here also covers a
        // test that stops early on a failed ASSERT.
        Corvane::Localization::LocalizationUtil::Main.reset();
        content.reset();
        GameFixture::TearDown();
    }

    // Optional so that the content can be made after the base SetUp and destroyed before the base
    // TearDown, instead of following the constructor and destructor of the fixture.
    std::optional<TestSupport::TempContent> content;
};

TEST_F(AliasTest, TheEssentialStageAloneLeavesTheOtherStagesEmpty) {
    Alias::InitEssentialsConfigAssetCache();
    ExpectAll(EssentialEntries(), true);
    ExpectAll(LaterEntries(), false);
    ExpectAll(OnDemandEntries(), false);
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 0u);
    // A filled slot says nothing about its contents, so one field is compared as well.
    EXPECT_EQ(Alias::Get<Corvane::Configuration::UnitConfigurationAsset>()->MaximumClassSkillSlots, 4);
}

TEST_F(AliasTest, TheAllStageCachesEssentialsTheRestAndThePlayerAgainstPlayerAssets) {
    // This single call has to cover the essential stage too: nothing else is run before both
    // tables are expected to be full.
    Alias::InitCacheAllConfigAssets();
    ExpectAll(EssentialEntries(), true);
    ExpectAll(LaterEntries(), true);
    ExpectAll(OnDemandEntries(), false);
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 0u);

    // Running it again reloads and replaces the entries.
    auto before = Alias::Get<Corvane::Configuration::UnitConfigurationAsset>();
    Alias::InitCacheAllConfigAssets();
    // The variable before shares ownership of the first object and keeps it alive, so the second
    // load cannot reuse its address. Different pointers therefore prove that the entry was
    // replaced.
    EXPECT_NE(Alias::Get<Corvane::Configuration::UnitConfigurationAsset>(), before);
}

// Covers slots whose type is a keyed collection instead of the asset itself. Minions are looked up
// by number, active skills by name and skill colours by a text key.
TEST_F(AliasTest, SpecialEntriesHoldWhatTheAssetGives) {
    Alias::InitMultiplayerCacheWithEssentialsConfigAssets();
    ASSERT_NE(Alias::Get<Corvane::Multiplayer::Slots::Minions>(), nullptr);
    // The collection has two elements, yet at(11) and at(7) both succeed below, so the numbers are
    // keys and not positions.
    ASSERT_EQ(Alias::Get<Corvane::Multiplayer::Slots::Minions>()->size(), 2u);
    EXPECT_EQ(Alias::Get<Corvane::Multiplayer::Slots::Minions>()->at(11).NameKey, "MinionOgre");
    EXPECT_EQ(Alias::Get<Corvane::Multiplayer::Slots::Minions>()->at(7).ArchetypeId, 1);

    ASSERT_NE(Alias::Get<Corvane::Multiplayer::MultiplayerConfiguration>(), nullptr);
    EXPECT_EQ(Alias::Get<Corvane::Multiplayer::MultiplayerConfiguration>()->WinsToChest, 3);
    EXPECT_EQ(Alias::Get<Corvane::Multiplayer::MultiplayerConfiguration>()->MaxLeague, 20);

    ASSERT_NE(Alias::Get<Corvane::Multiplayer::Slots::ActiveSkills>(), nullptr);
    EXPECT_FLOAT_EQ(Alias::Get<Corvane::Multiplayer::Slots::ActiveSkills>()->at("Fireball").Cooldown, 4.0f);
    ASSERT_NE(Alias::Get<Corvane::Multiplayer::Slots::ActiveSkillsColors>(), nullptr);
    EXPECT_EQ(Alias::Get<Corvane::Multiplayer::Slots::ActiveSkillsColors>()->at("DURATION"), Platform::Color(1.0f, 0.5f, 0.0f, 1.0f));
}

// The shop's cages reach the price rules of the layers below the mode, which cannot name its asset.
TEST_F(AliasTest, TheShopsCagesReachThePriceRules) {
    // Ids 4 and 6 leave a gap at 5, which the last check uses as an unknown cage. The second cage
    // gives only its price fields, and the names are checked on the first alone.
    content->WriteBundleAsset("multiplayer/scriptableobjects/misc", "ShopCageConfig",
                              R"({"ShopCages": [{"Id": 4, "HardCurrencyBasePrice": 80, "PriceGrowthByLeague": 0.25, "NameKey": "CageWood",
                                                 "ModelName": "Cage-Wood", "SpriteName": "cage_wood"},
                                                {"Id": 6, "HardCurrencyBasePrice": 150, "PriceGrowthByLeague": 0.5}]})");
    std::string error;
    // The file was written after SetUp, so the bundles are closed and opened again before the
    // stage runs. That way the stage reads from bundles opened when the new cages were already
    // there.
    CVAssetManager::CloseConfigurationBundles();
    ASSERT_TRUE(CVAssetManager::OpenConfigurationBundles(&error)) << error;
    Alias::InitMultiplayerCacheWithEssentialsConfigAssets();
    const auto asset = Alias::Get<Corvane::Multiplayer::ShopCageAsset>();
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->ShopCages.size(), 2u);
    EXPECT_EQ(asset->ShopCages[0].NameKey, "CageWood");
    EXPECT_EQ(asset->ShopCages[0].ModelName, "Cage-Wood");
    EXPECT_EQ(asset->ShopCages[0].SpriteName, "cage_wood");
    // No player has played the mode: the first league, where a cage costs its base price.
    EXPECT_EQ(Corvane::Units::Items::ValuesUtil::GetCagePriceWithLeagueBonus(4), 80);
    // The growth of 0.5 per league adds nothing in the first league, so 150 stays 150, just as 80
    // stays 80 for the cage with a growth of 0.25.
    EXPECT_EQ(Corvane::Units::Items::ValuesUtil::GetCagePriceWithLeagueBonus(6), 150);
    // An id that is not in the asset yields 0 instead of an error, so a price of 0 can mean an
    // unknown cage.
    EXPECT_EQ(Corvane::Units::Items::ValuesUtil::GetCagePriceWithLeagueBonus(5), 0);
}

// What the core reads of an asset (without knowing its type) lives inside the asset and goes with it.
TEST_F(AliasTest, CoreViewsFollowTheAssetsTheyComeFrom) {
    content->WriteBundleAsset("scriptableobjects/essential", "MiscConfiguration", R"({"ProfanityLanguagesList": ["English"]})");
    Alias::InitEssentialsConfigAssetCache();
    ASSERT_NE(Alias::Get<Corvane::Util::ProfanityLanguages>(), nullptr);
    EXPECT_EQ(*Alias::Get<Corvane::Util::ProfanityLanguages>(), std::vector<std::string>{"English"});
    ASSERT_NE(Alias::Get<Corvane::Utils::LocalPrefsUtils::ClassSkillSlots>(), nullptr);
    EXPECT_EQ(*Alias::Get<Corvane::Utils::LocalPrefsUtils::ClassSkillSlots>(), 4);
    // The change is made through the asset and read back through the other slot. A copied value
    // would still be 4; reading 6 shows that the slot looks into the asset itself.
    Alias::Get<Corvane::Configuration::UnitConfigurationAsset>()->MaximumClassSkillSlots = 6;
    EXPECT_EQ(*Alias::Get<Corvane::Utils::LocalPrefsUtils::ClassSkillSlots>(), 6);
    ASSERT_NE(Alias::Get<Corvane::Gameplay::Unit::CombatUtil::BaseCriticalDamageSlot>(), nullptr);
    EXPECT_FLOAT_EQ(*Alias::Get<Corvane::Gameplay::Unit::CombatUtil::BaseCriticalDamageSlot>(), 1.5f);
    Alias::Get<Corvane::Configuration::UnitConfigurationAsset>()->BaseCriticalDamage = 2.25f;
    // Reads through the combat function instead of the slot, so the whole path from asset to rule
    // is covered: the value goes from 1.5 to 2.25 without running a stage again.
    EXPECT_FLOAT_EQ(Corvane::Gameplay::Unit::CombatUtil::BaseCriticalDamage(), 2.25f) << "combat reads the configured value";
    using Corvane::Gameplay::Unit::AttributeUtil;
    using Corvane::Units::AttributeType;
    // Gives Health a value of 10 so that the configured result differs from the neutral 1 expected
    // at the end of the test.
    Alias::Get<Corvane::Configuration::UnitConfigurationAsset>()->AttributeValues.Add(Corvane::Units::Attributes::AttributeIndex::Health, 10.0f);
    EXPECT_FLOAT_EQ(AttributeUtil::GetAttributePerLevelValue(AttributeType::Health), 10.0f) << "the unit rules read the configured value";

    std::filesystem::remove(content->BundleFolder("scriptableobjects/essential") / "UnitConfiguration.json");
    // The second run cannot load the unit configuration, and the views into it must go empty along
    // with it. A view left behind would still serve values of the dropped asset. The attribute
    // rule shows the fallback: 10 before this run, 1 after it.
    Alias::InitEssentialsConfigAssetCache();
    EXPECT_EQ(Alias::Get<Corvane::Utils::LocalPrefsUtils::ClassSkillSlots>(), nullptr);
    EXPECT_EQ(Alias::Get<Corvane::Gameplay::Unit::CombatUtil::BaseCriticalDamageSlot>(), nullptr);
    EXPECT_FLOAT_EQ(AttributeUtil::GetAttributePerLevelValue(AttributeType::Health), 1.0f) << "no configuration, the neutral value";
}

TEST_F(AliasTest, AMissingOrMalformedAssetEmptiesItsEntryWithAnErrorNamingIt) {
    // The first run fills the slots, so the null checks further down show that a failed load
    // clears an earlier value instead of keeping it.
    Alias::InitEssentialsConfigAssetCache();
    ASSERT_NE(Alias::Get<Corvane::Configuration::UnitConfigurationAsset>(), nullptr);

    std::filesystem::remove(content->BundleFolder("scriptableobjects/essential") / "UnitConfiguration.json");
    // One asset is now absent and the other has text where a number is expected. Both kinds of
    // failure must end in an empty slot; a malformed asset is not kept in part.
    content->WriteBundleAsset("scriptableobjects/essential", "GuildConfiguration", R"({"GuildMaxMembers": "many"})");
    // Cleared between the runs so that the error count at the end covers the second run only.
    LogSink::Clear();
    Alias::InitEssentialsConfigAssetCache();

    EXPECT_EQ(Alias::Get<Corvane::Configuration::UnitConfigurationAsset>(), nullptr);
    EXPECT_EQ(Alias::Get<Corvane::Configuration::GuildConfigurationAsset>(), nullptr);
    // An intact asset of the same stage still loads, so one failure does not stop the stage.
    EXPECT_NE(Alias::Get<Corvane::Configuration::MiscConfiguration>(), nullptr);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Can't load asset UnitConfiguration"));
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Can't load asset GuildConfiguration"));
    // The malformed file also gets a warning with its path, which the error does not need to
    // carry.
    EXPECT_TRUE(LogSink::Contains(LogLevel::Warning, "scriptableobjects/essential/GuildConfiguration"));
    // Exactly one error for each of the two broken assets. The warning about the malformed file is
    // not counted here.
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 2u);
}

TEST_F(AliasTest, AStageWhoseBundleIsNotOpenLogsEachAsset) {
    // Dropping the bundle pointer puts the stage in the state of a bundle that was not opened,
    // while the essential bundle stays usable.
    CVAssetManager::AssetsMultiplayerBundle.reset();
    Alias::InitMultiplayerCacheWithEssentialsConfigAssets();
    EXPECT_EQ(Alias::Get<Corvane::Multiplayer::Slots::Minions>(), nullptr);
    // The message names the asset, MinionsCollection, and not the slot type Minions under which it
    // would be stored.
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Can't load asset MinionsCollection"));
    EXPECT_EQ(Alias::Get<Corvane::Multiplayer::ModelsAsset>(), nullptr);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Can't load asset ModelsConfig"));
    EXPECT_NE(Alias::Get<Corvane::Multiplayer::MultiplayerConfiguration>(), nullptr);  // from the essential bundle
}

// A type local to this file, so the registry can have no row for it. It shows that the templates
// accept such a type and answer with nothing at run time; int does the same for a type that is not
// a class.
struct NotAnAsset {
    int Value = 0;
};

TEST_F(AliasTest, TypesWithoutARowLoadNothingAndChangeNothing) {
    Alias::InitCacheAllConfigAssets();
    // Kept to compare identity afterwards: equal pointers show that the calls for unknown types
    // neither cleared nor reloaded other entries.
    auto unit = Alias::Get<Corvane::Configuration::UnitConfigurationAsset>();
    auto minions = Alias::Get<Corvane::Multiplayer::Slots::Minions>();
    Alias::Cache<NotAnAsset>();
    Alias::Cache<int>();
    // The flag says that the game is in play, so the null comes from the missing row. The call
    // with false below is the opposite case: the type has a row, and only the flag prevents the
    // load.
    EXPECT_EQ(Alias::LoadConfigAsset<NotAnAsset>(true), nullptr);
    EXPECT_EQ(Alias::Get<Corvane::Configuration::UnitConfigurationAsset>(), unit);
    EXPECT_EQ(Alias::Get<Corvane::Multiplayer::Slots::Minions>(), minions);

    // Outside play nothing is loaded and nothing is logged.
    LogSink::Clear();
    EXPECT_EQ(Alias::LoadConfigAsset<Corvane::Configuration::UnitConfigurationAsset>(false), nullptr);
    EXPECT_EQ(LogSink::Entries().size(), 0u);
}

TEST_F(AliasTest, BusinessErrorConfigurationLoadsOnceFromTheBuiltInResources) {
    // No stage is run in this test, because Resource loads on the first request. A failed request
    // must not be remembered, or the call after the file is written would still return null.
    EXPECT_EQ(Alias::Resource<Corvane::Meta::ErrorConfig>(), nullptr);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Resources/Misc/ErrorConfig"));

    content->WriteAsset("Resources/Misc", "ErrorConfig",
                        R"({"SpecialBusinessErrorConfig": [{"BusinessError": 42, "SurpressQuit": true}]})");
    auto first = Alias::Resource<Corvane::Meta::ErrorConfig>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetSpecialBusinessErrorConfig(42), nullptr);
    EXPECT_TRUE(first->GetSpecialBusinessErrorConfig(42)->SurpressQuit);
    // An error code without a row gives null: 42 is in the file and 7 is not, so callers have to
    // check before they read a field.
    EXPECT_EQ(first->GetSpecialBusinessErrorConfig(7), nullptr);

    std::filesystem::remove(content->Root() / "Resources/Misc/ErrorConfig.json");
    // With the file gone a fresh load would have nothing to read, so getting the same pointer
    // proves that the first result is kept.
    EXPECT_EQ(Alias::Resource<Corvane::Meta::ErrorConfig>(), first);
}

TEST_F(AliasTest, SingletonStageFindsTheManagersAndNeverDangles) {
    auto* managers = Platform::GameObject::Create("Managers");
    auto* game = managers->AddComponent<TestSupport::FakeGameManager>();
    auto* player = managers->AddComponent<TestSupport::FakePlayerHandler>();
    managers->AddComponent<TestSupport::FakeGuildManager>();
    Step();

    Alias::InitCacheWithEssentialsSingletons();
    ASSERT_NE(Alias::Holder.Get(), nullptr);
    // This scene has no holder, so the stage makes one, and the prefix in the name marks it as
    // made. The boot scene test further down covers a holder that already exists.
    EXPECT_EQ(Alias::Holder->GetGameObject()->Name(), "(singleton) Corvane::Utils::ConfigAssetHolder");
    // Comparing with the component added above shows that the stage took the manager in the scene
    // and did not make a second one.
    EXPECT_EQ(Alias::Manager<Corvane::App::IGameManager>().Get(), game);
    EXPECT_EQ(Alias::Manager<Corvane::Players::IPlayerHandler>().Get(), player);
    EXPECT_NE(Alias::Manager<Corvane::Guild::IGuildManager>().Get(), nullptr);

    // The holder survives scene loads; the managers of the scene do not, and their entries read empty.
    Platform::SceneManager::RegisterSceneBuilder("Next", [](Platform::Scene&) {});
    // The entries are read only after the load and a Step. From then on the raw pointers game and
    // player refer to destroyed components and must not be used; the registry entries may still be
    // asked and answer null.
    Platform::SceneManager::LoadScene("Next");
    Step();
    EXPECT_NE(Alias::Holder.Get(), nullptr);
    EXPECT_EQ(Alias::Manager<Corvane::App::IGameManager>().Get(), nullptr);
    EXPECT_EQ(Alias::Manager<Corvane::Players::IPlayerHandler>().Get(), nullptr);
    EXPECT_EQ(Alias::Manager<Corvane::Guild::IGuildManager>().Get(), nullptr);
}

// A boot with no game manager in its scenes gets one made, as a singleton service is, and kept by
// both of its entries; the player handler and the guild client are made at the player's load, so
// their entries wait for them instead of holding an empty stand-in.
TEST_F(AliasTest, SingletonStageMakesAMissingGameManagerOnceAndWaitsForThePlayersManagers) {
    Alias::InitCacheWithEssentialsSingletons();
    // The entry is typed by its interface, so the cast checks that the object behind it is the
    // real GameManager. It gives null for any other type, and for an empty entry.
    auto* made = dynamic_cast<Corvane::App::GameManager*>(Alias::Manager<Corvane::App::IGameManager>().Get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject()->Name(), "(singleton) Corvane::App::GameManager");
    // GameManager implements both interfaces, and the address of each base can differ within one
    // object. The cast makes both sides the same interface type, so the comparison is about the
    // object.
    EXPECT_EQ(Alias::Manager<Corvane::Util::IServerClock>().Get(), static_cast<Corvane::Util::IServerClock*>(made));
    EXPECT_EQ(Alias::Manager<Corvane::Players::IPlayerHandler>().Get(), nullptr);
    EXPECT_EQ(Alias::Manager<Corvane::Util::IPlayerIdentity>().Get(), nullptr);
    EXPECT_EQ(Alias::Manager<Corvane::Guild::IGuildManager>().Get(), nullptr);

    // The stage again finds the one it made.
    Alias::InitCacheWithEssentialsSingletons();
    EXPECT_EQ(Alias::Manager<Corvane::App::IGameManager>().Get(), static_cast<Corvane::App::IGameManager*>(made));
    // Counting the objects in the scene catches a second manager that was made but never put in
    // the entry, which the pointer check alone would miss.
    EXPECT_EQ(Platform::Object::FindObjectsOfType<Corvane::App::GameManager>().size(), 1u);

    // Made managers are scene objects: gone with their scene, their entries read empty, and the
    // next stage makes a new one.
    Platform::SceneManager::RegisterSceneBuilder("Next", [](Platform::Scene&) {});
    Platform::SceneManager::LoadScene("Next");
    Step();
    EXPECT_EQ(Alias::Manager<Corvane::App::IGameManager>().Get(), nullptr);
    // Both entries refer to the same destroyed object, so both have to read empty. The variable
    // made must not be used past this point.
    EXPECT_EQ(Alias::Manager<Corvane::Util::IServerClock>().Get(), nullptr);
    Alias::InitCacheWithEssentialsSingletons();
    EXPECT_NE(Alias::Manager<Corvane::Util::IServerClock>().Get(), nullptr);
}

TEST_F(AliasTest, LocalisationEntryIsTheMainTextTable) {
    auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
    // Main has to be set before the slot is cached, because the entry is taken from this static.
    // The pointer comparison shows that the table itself is shared and not duplicated.
    Corvane::Localization::LocalizationUtil::Main = table;
    Alias::Cache<Corvane::Util::TextTable>();
    EXPECT_EQ(Alias::Get<Corvane::Util::TextTable>(), table);
    // Asked for by type because InitCacheAllConfigAssets leaves this entry empty.
    Alias::Cache<Corvane::Configuration::LocalizationConfigurationAsset>();
    EXPECT_NE(Alias::Get<Corvane::Configuration::LocalizationConfigurationAsset>(), nullptr);
}

// A boot scene that fills the registry in its stages and a release afterwards leave nothing behind.
TEST_F(AliasTest, ASceneThatSetsTheRegistryUpAndReleasesItLeavesNothingRegistered) {
    Platform::SceneManager::RegisterSceneBuilder("Boot", [](Platform::Scene&) {
        auto* managers = Platform::GameObject::Create("Managers");
        managers->AddComponent<TestSupport::FakeGameManager>();
        managers->AddComponent<TestSupport::FakePlayerHandler>();
        managers->AddComponent<TestSupport::FakeGuildManager>();
        // The scene brings its own holder under a plain name, so the name check later can tell
        // whether the stage adopted it or made another.
        Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    });
    Platform::SceneManager::LoadScene("Boot");
    Step();
    // Runs after the Step that follows the scene load, so that the managers and the holder are
    // there to be found. Run earlier, the stage could make its own holder and game manager
    // instead.
    Alias::InitCacheWithEssentialsSingletons();
    Alias::InitCacheAllConfigAssets();
    Alias::Cache<Corvane::Util::TextTable>();
    ExpectAll(EssentialEntries(), true);
    ExpectAll(LaterEntries(), true);
    EXPECT_EQ(Alias::Holder->GetGameObject()->Name(), "Holder");

    Alias::Release();
    ExpectAll(EssentialEntries(), false);
    ExpectAll(LaterEntries(), false);
    // No scene is unloaded between the checks, so the holder and manager entries are empty because
    // of Release and not because their scene went away.
    ExpectAll(OnDemandEntries(), false);
    // The count takes in the boot, the stages and the release, so tearing down a full registry
    // must not log an error either.
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 0u);
}

}  // namespace

namespace {

// The content folder that ships with the game holds every asset the registry loads, well formed.
class ShippedContentTest : public TestSupport::GameFixture {
protected:
    // This fixture writes no content, so there is none to remove. Each test opens the bundles
    // itself, and the registry is again released before they are closed.
    void TearDown() override {
        Alias::Release();
        CVAssetManager::CloseConfigurationBundles();
        GameFixture::TearDown();
    }
};

TEST_F(ShippedContentTest, EveryStageLoadsWithoutAnError) {
    // Must come before the bundles are opened, as they are to be read from the reset root and not
    // from one set up for a test.
    Platform::AssetLoader::ResetContentRoot();
    std::string error;
    // Stops the test at once, since without bundles the later checks would fail in bulk and bury
    // the reason held in error.
    ASSERT_TRUE(CVAssetManager::OpenConfigurationBundles(&error)) << error;
    // Has to run before the next line, which goes through Holder and needs the object this stage
    // finds or makes.
    Alias::InitCacheWithEssentialsSingletons();
    ASSERT_TRUE(Alias::Holder->LoadAuthored("holder"));
    Alias::InitCacheAllConfigAssets();
    Alias::Cache<Corvane::Configuration::LocalizationConfigurationAsset>();
    ExpectAll(EssentialEntries(), true);
    ExpectAll(LaterEntries(), true);
    EXPECT_NE(Alias::Get<Corvane::Configuration::LocalizationConfigurationAsset>(), nullptr);
    EXPECT_NE(Alias::Resource<Corvane::Meta::ErrorConfig>(), nullptr);
    // Reads through the holder, so it depends on the LoadAuthored call above as well as on the
    // stages.
    EXPECT_FALSE(Alias::Holder->Get<Corvane::Network::NetworkConfiguration>()->Version.empty());
    // Looks at entries of every level, so a mere warning fails the test too, and each message is
    // reported. It stays last so that it covers all the loads before it.
    for (const auto& e : LogSink::Entries()) ADD_FAILURE() << e.Message;
}

// The mode's models asset as it ships: the mode's boss (the lair's evil boss figure) and a warrior's
// menu model for each boss race.
TEST_F(ShippedContentTest, TheModesModelsNameItsBossAndAModelForEachBossRace) {
    using Corvane::Units::UnitRace;
    Platform::AssetLoader::ResetContentRoot();
    std::string error;
    ASSERT_TRUE(CVAssetManager::OpenConfigurationBundles(&error)) << error;
    Alias::InitMultiplayerCacheWithEssentialsConfigAssets();
    const auto models = Alias::Get<Corvane::Multiplayer::ModelsAsset>();
    ASSERT_NE(models, nullptr);
    EXPECT_EQ(models->BossTemplate, "levels/swamp/units/EvilBoss");
    // The expected rows double as the list of races to look up, so a race is added by adding a row
    // and raising the count below.
    const struct {
        UnitRace Race;
        const char* Template;
    } rows[] = {{UnitRace::Dragon, "boss/dragonwarrior/base/Model"},
                {UnitRace::Skeleton, "boss/skeletonwarrior/base/Model"},
                {UnitRace::Squid, "boss/squidwarrior/base/Model"}};
    // Together with the loop this makes the match exact: each of the three rows must be found, and
    // a fourth model in the asset would fail here.
    ASSERT_EQ(models->Models.Count(), 3);
    for (const auto& row : rows) {
        // Ends the test before Item is called for a race that is not there. The race is printed as
        // its number to tell which row failed.
        ASSERT_TRUE(models->Models.ContainsKey(row.Race)) << static_cast<int>(row.Race);
        const auto& model = models->Models.Item(row.Race);
        EXPECT_EQ(model.Template, row.Template);
        // The model repeats the race under which it is filed, and the two must agree. A model
        // stored under Dragon whose own type says Skeleton would pass the key check and fail here.
        EXPECT_EQ(model.Type.Race, row.Race);
        // The races are those of bosses, but the model has to be typed as a player's warrior, so
        // controller and class are the same for each row.
        EXPECT_EQ(model.Type.Controller, Corvane::Units::UnitController::Player);
        EXPECT_EQ(model.Type.Class, Corvane::Units::UnitClassNew::Warrior);
    }
}

}  // namespace
