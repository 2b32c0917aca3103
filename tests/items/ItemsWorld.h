/*
 * Sets up the world that the item tests run in: a registry filled with nearly empty configuration
 * assets, a localisation look-up and a fake player context. SetUp installs these in the global
 * slots the item code reads from, and TearDown takes them out again, so one test's data does not
 * reach the next. Tests then fill the assets through the fixture's shared pointers and steer the
 * player through the public fields of the context. A fixture that overrides SetUp or TearDown has
 * to call the ones here, first when setting up and last when tearing down.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "items/config/GuildConfigurationAsset.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "core/util/LocalizedText.h"
#include "core/util/TextTable.h"
#include "items/HolderAssetRows.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "items/AlloyConfigurationAsset.h"
#include "items/IItemsPlayerContext.h"
#include "items/ItemCollectionAsset.h"
#include "items/bosses/BossInformation.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "units/skills/SkillCollectionAsset.h"

namespace ItemsTests {

using namespace Corvane::Units;
using namespace Corvane::Units::Items;
using Corvane::Units::Attributes::AttributeEffect;
using Corvane::Units::Attributes::AttributeIndex;

// What the item code reads of the player and the level, set by each test.
class FakePlayerContext : public IItemsPlayerContext {
public:
    // Not owned: a test points it at its own boss, and null stands for a player without a current
    // one.
    BossInformation* Boss = nullptr;
    int Friends = 0;
    std::vector<FriendBonusTier> Bonuses;
    int PlayerLevel = 1;
    int GuildLevel = 0;
    std::optional<CurrentTimedEvent> Event;
    // Without a value the getter returns null, which is different from a level with an empty list
    // of power-ups.
    std::optional<std::vector<SelectedPowerUp>> PowerUps;
    std::optional<PowerUpLevel> Level;
    // Keyed by the integer value of the VipPercent kind; a kind that is not listed counts as 0.
    std::unordered_map<int, float> Vip;
    std::unordered_map<int, int> Minerals;
    // Tells two cases apart: no value at all means the quantities are unknown, while a map without
    // the id means a quantity of 0.
    std::optional<std::unordered_map<int, int>> Fragments;
    Platform::DateTime Now{};
    int LevelUps = 0;
    int Achievements = 0;
    bool SkillBadge = false;
    // Keeps the texts only; the number and the flag passed along with a warning are dropped.
    std::vector<std::string> Warnings;
    std::vector<int> RemovedInstances;

    BossInformation* CurrentBoss() override { return Boss; }
    int FriendCount() override { return Friends; }
    std::vector<FriendBonusTier> FriendBonuses() override { return Bonuses; }
    int PlayerExperienceLevel() override { return PlayerLevel; }
    int GuildSkillLevel() override { return GuildLevel; }
    std::optional<CurrentTimedEvent> TimedEvent() override { return Event; }
    // Points into the optional itself, so the result holds only until the test assigns or resets
    // PowerUps.
    const std::vector<SelectedPowerUp>* CurrentLevelPowerUps() override { return PowerUps ? &*PowerUps : nullptr; }
    const PowerUpLevel* CurrentLevel() override { return Level ? &*Level : nullptr; }
    float VipPercentage(VipPercent kind) override {
        auto it = Vip.find(static_cast<int>(kind));
        return it != Vip.end() ? it->second : 0.0f;
    }
    // Asks for the id first, because operator[] on its own would insert an entry for every id
    // looked up.
    int MineralQuantity(int id) override { return Minerals.count(id) ? Minerals[id] : 0; }
    std::optional<int> MineralFragmentQuantity(int id) override {
        if (!Fragments) return std::nullopt;
        return Fragments->count(id) ? (*Fragments)[id] : 0;
    }
    Platform::DateTime ServerNow() override { return Now; }
    int League = 1;
    int MultiplayerLeague() override { return League; }
    void OnBossExperienceLeveledUp() override { ++LevelUps; }
    void HandleAchievements() override { ++Achievements; }
    bool HasSkillPointNotification() override { return SkillBadge; }
    // Nothing in the fake lowers the badge again; a test that needs it off has to reset SkillBadge
    // itself.
    void SetSkillPointNotification() override { SkillBadge = true; }
    void Warning(std::string_view text, float, bool) override { Warnings.emplace_back(text); }
    void RemoveInventoryItem(const InventoryItem& item) override { RemovedInstances.push_back(item.InstanceId); }
};

// A registry with small configuration assets written by the tests themselves.
class ItemsFixture : public TestSupport::EngineFixture {
protected:
    // The base fixture comes first, since the holder below is a component on an engine object. The
    // holder is then made the registry's before the assets are set.
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::Release();
        auto* holderObject = Platform::GameObject::Create("Holder");
        holder = holderObject->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = holder;
        unit = std::make_shared<Corvane::Configuration::UnitConfigurationAsset>();
        // Gives attributes 1 to 16 the value 1, so that effects count at face value until a test
        // puts in a factor of its own.
        for (int i = 1; i <= 16; ++i) unit->AttributeValues.Add(static_cast<AttributeIndex>(i), 1.0f);
        unit->UpgradeBoost = 1;
        unit->MaximumClassSkillSlots = 4;
        // The fixture keeps its own pointer to the registered asset, which lets a test go on
        // editing the configuration after SetUp.
        Corvane::Util::Alias::Set<Corvane::Configuration::UnitConfigurationAsset>(unit);
        playerAndBoss = std::make_shared<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
        Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(playerAndBoss);
        guild = std::make_shared<Corvane::Configuration::GuildConfigurationAsset>();
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(guild);
        skills = std::make_shared<SkillCollectionAsset>();
        Corvane::Util::Alias::Set<SkillCollectionAsset>(skills);
        alloys = std::make_shared<AlloyConfigurationAsset>();
        Corvane::Util::Alias::Set<AlloyConfigurationAsset>(alloys);
        items = std::make_shared<ItemCollectionAsset>();
        Corvane::Util::Alias::Set<ItemCollectionAsset>(items);
        texts = std::make_shared<Corvane::Util::TextTable>();
        Corvane::Util::Alias::Set<Corvane::Util::TextTable>(texts);
        currentTexts = texts.get();
        Corvane::Util::LocalizedText::Install(&LocalizedLookup);
        contextSlot.emplace(IItemsPlayerContext::Current, &context);
    }
    // Undoes SetUp from the end backwards: the context slot and the text look-up go before the
    // registry that holds the assets, and the engine goes last.
    void TearDown() override {
        contextSlot.reset();
        Corvane::Util::LocalizedText::Install(nullptr);
        currentTexts = nullptr;
        Corvane::Util::Alias::Release();
        Platform::PlayerPrefs::Release();
        EngineFixture::TearDown();
    }

    // Level n needs 100 x n experience; levels count from 1.
    void LinearExperienceTable(int levels) {
        // Each row starts where the one before it ended: level 1 covers 0 to 100, level 2 covers
        // 100 to 300 and level 3 covers 300 to 600. A second call would append rows that start
        // from 0 again.
        int accumulated = 0;
        for (int level = 1; level <= levels; ++level) {
            Corvane::Configuration::ExperienceLevel row;
            row.LevelExperience = 100 * level;
            row.MinAccumulatedExperience = accumulated;
            accumulated += row.LevelExperience;
            row.MaxAccumulatedExperience = accumulated;
            playerAndBoss->ExperienceLevels.push_back(row);
        }
    }

    Corvane::Minerals::MineralAsset& AddMineral(int id, Corvane::Minerals::MineralType type, EquipmentTier tier, int itemLevel = 0,
                                       float enhancement = 0.0f, std::vector<AttributeEffect> effects = {},
                                       EquipmentElement element = EquipmentElement::Regular) {
        Corvane::Minerals::MineralAsset mineral;
        mineral.Id = id;
        mineral.Type = type;
        mineral.Tier = tier;
        mineral.ItemLevel = itemLevel;
        mineral.Enhancement = enhancement;
        mineral.Effects = std::move(effects);
        mineral.Element = element;
        // The mineral goes both into the list and into the dictionary by id, because these are
        // separate slots of the holder and a reader may use either.
        Minerals().push_back(mineral);
        holder->Edit<Corvane::Minerals::Slots::MineralsDictionary>().Add(id, mineral);
        // Refers to the element in the list, so the next AddMineral can invalidate it when the
        // vector grows.
        return Minerals().back();
    }

    FakePlayerContext context;
    // Optional so that the slot is taken in SetUp and given back in TearDown, not whenever the
    // fixture is constructed and destroyed.
    std::optional<Corvane::Util::ScopedSlot<IItemsPlayerContext*>> contextSlot;
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    std::shared_ptr<Corvane::Configuration::UnitConfigurationAsset> unit;
    std::shared_ptr<Corvane::Configuration::PlayerAndBossConfigurationAsset> playerAndBoss;
    std::shared_ptr<Corvane::Configuration::GuildConfigurationAsset> guild;
    std::shared_ptr<SkillCollectionAsset> skills;
    std::shared_ptr<AlloyConfigurationAsset> alloys;
    std::shared_ptr<ItemCollectionAsset> items;
    std::shared_ptr<Corvane::Util::TextTable> texts;

    // The localisation's look-up: the text of the key, else the default text, else nothing.
    static inline Corvane::Util::TextTable* currentTexts = nullptr;
    // Static because it is installed as a plain function pointer, which is why the table is
    // reached through a static pointer too. With no table it returns an empty string.
    static std::string LocalizedLookup(std::string_view key) {
        if (currentTexts == nullptr) return {};
        if (auto it = currentTexts->Data.find(std::string(key)); it != currentTexts->Data.end()) return it->second;
        if (auto it = currentTexts->Data.find("GenericDefaultText"); it != currentTexts->Data.end()) return it->second;
        return {};
    }

    std::vector<Corvane::Minerals::MineralAsset>& Minerals() { return holder->Edit<Corvane::Minerals::Slots::Minerals>(); }
};

}  // namespace ItemsTests
