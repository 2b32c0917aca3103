// The item icon atlases: which entry serves which equipment, the bundle an icon needs, the caches and
// their clearing, loads answered once each, and a missing asset answered with none.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "items/catalogues/EquipmentConfig.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Meta::AtlasManagerAsset;
using Corvane::Meta::ItemIconAtlas;
using Corvane::Units::UnitClassNew;
using Corvane::Units::Items::EquipmentSource;
using Corvane::Units::Items::EquipmentTier;
using Platform::UI::UIAtlas;
using Platform::UI::UIAtlasObject;

ItemIconAtlas Entry(UnitClassNew c, EquipmentTier t, EquipmentSource s, int set, std::string path) {
    ItemIconAtlas entry;
    entry.Class = c;
    entry.Tier = t;
    entry.Source = s;
    entry.SetIndex = set;
    entry.AtlasPath = std::move(path);
    return entry;
}

class AtlasManagerAssetTest : public TestSupport::EngineFixture {
protected:
    struct Load {
        std::string Bundle, Asset;
        AtlasManagerAsset::AssetLoaded Loaded;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        atlases = std::make_shared<AtlasManagerAsset>();
        atlases->WarriorAtlasAssetBundlePath = "atlas/warrior";
        atlases->ArcherAtlasAssetBundlePath = "atlas/archer";
        atlases->MageAtlasAssetBundlePath = "atlas/mage";
        atlases->SkinItemIconAtlasPath = "Skins";
        atlases->SkinItemIconAtlasAssetBundlePath = "atlas/skins";
        atlases->TrinketItemIconAtlasPath = "Trinkets";
        atlases->TrinketItemIconAtlasAssetBundlePath = "atlas/trinkets";
        atlases->GeneralItemIconAtlasPath = "General";
        atlases->GeneralItemIconAtlasAssetBundlePath = "atlas/general";
        atlases->LevelBoosterIconAtlasPath = "Boosters";
        atlases->LevelBoosterIconAtlasAssetBundlePath = "atlas/boosters";
        atlases->FlagLanguageIconAtlasPath = "Flags";
        atlases->FlagLanguageIconAtlasAssetBundlePath = "atlas/flags";
        atlases->ItemIconAtlases = {
            Entry(UnitClassNew::Warrior, EquipmentTier::One, EquipmentSource::Skin, -1, "WarriorSkinEntry"),
            Entry(UnitClassNew::Warrior, EquipmentTier::One, EquipmentSource::Campaign, 1, "WarriorOneA"),
            Entry(UnitClassNew::Warrior, EquipmentTier::One, EquipmentSource::Campaign, 2, "WarriorOneB"),
            Entry(UnitClassNew::Mage, EquipmentTier::Two, EquipmentSource::Guild, 1, "MageGuild1"),
            Entry(UnitClassNew::Mage, EquipmentTier::Two, EquipmentSource::Guild, 2, "MageGuild2"),
            Entry(UnitClassNew::Druid, EquipmentTier::Two, EquipmentSource::Campaign, -1, "Druid"),
        };
        Corvane::Util::Alias::Set<AtlasManagerAsset>(atlases);
        AtlasManagerAsset::LoadAsset = [this](const std::string& bundle, const std::string& asset,
                                              AtlasManagerAsset::AssetLoaded loaded) {
            loads.push_back({bundle, asset, std::move(loaded)});
        };
    }
    void TearDown() override {
        AtlasManagerAsset::LoadAsset = nullptr;
        Corvane::Util::Alias::Set<AtlasManagerAsset>(nullptr);
        EngineFixture::TearDown();
    }

    static std::shared_ptr<UIAtlasObject> Object(const std::string& name) {
        auto object = std::make_shared<UIAtlasObject>();
        object->Atlas = std::make_shared<UIAtlas>();
        object->Atlas->Name = name;
        return object;
    }
    AtlasManagerAsset::AtlasCallback Record() {
        return [this](const std::shared_ptr<UIAtlas>& atlas) { answers.push_back(atlas ? atlas->Name : "none"); };
    }

    std::shared_ptr<AtlasManagerAsset> atlases;
    std::vector<Load> loads;
    std::vector<std::string> answers;
};

TEST_F(AtlasManagerAssetTest, EquipmentFindsItsEntryAndItsBundle) {
    struct Row {
        UnitClassNew uClass;
        EquipmentTier tier;
        EquipmentSource source;
        int set;
        const char* bundle;
        const char* asset;  // the load asked for; "" when none
    };
    const Row rows[] = {
        // A skin gets the skin atlas whatever the rest, even with a skin entry listed.
        {UnitClassNew::Warrior, EquipmentTier::One, EquipmentSource::Skin, -1, "atlas/skins", "Skins"},
        {UnitClassNew::Archer, EquipmentTier::Six, EquipmentSource::Skin, 3, "atlas/skins", "Skins"},
        // Campaign equipment of any set gets the first entry of its tier and class.
        {UnitClassNew::Warrior, EquipmentTier::One, EquipmentSource::Campaign, 2, "atlas/warrior", "WarriorOneA"},
        {UnitClassNew::Warrior, EquipmentTier::One, EquipmentSource::Campaign, 9, "atlas/warrior", "WarriorOneA"},
        // Guild equipment gets the entry of its own set, and none when no entry has it.
        {UnitClassNew::Mage, EquipmentTier::Two, EquipmentSource::Guild, 2, "atlas/mage", "MageGuild2"},
        {UnitClassNew::Mage, EquipmentTier::Two, EquipmentSource::Guild, 3, "", ""},
        {UnitClassNew::Archer, EquipmentTier::One, EquipmentSource::Campaign, -1, "", ""},
        {UnitClassNew::Druid, EquipmentTier::Two, EquipmentSource::Campaign, -1, "NO_ATLAS_FOR_CLASS_Druid", "Druid"},
    };
    for (const Row& row : rows) {
        loads.clear();
        answers.clear();
        EXPECT_EQ(atlases->GetItemIconAssetBundle(row.tier, row.uClass, row.source, row.set), row.bundle) << row.asset;
        atlases->GetItemIconAtlas(Record(), row.tier, row.uClass, row.source, row.set);
        if (*row.asset == '\0') {
            EXPECT_TRUE(loads.empty());
            EXPECT_EQ(answers, std::vector<std::string>{"none"}) << "answered at once";
            continue;
        }
        ASSERT_EQ(loads.size(), 1u) << row.asset;
        EXPECT_EQ(loads[0].Bundle, row.bundle);
        EXPECT_EQ(loads[0].Asset, row.asset);
    }
    EXPECT_EQ(atlases->GetIconAssetBundleByClass(UnitClassNew::AnyClass), "NO_ATLAS_FOR_CLASS_AnyClass");
}

TEST_F(AtlasManagerAssetTest, TrinketIdsAreExactlyOneHundredThousandToOneHundredNinetyNineThousandNineHundredNinetyNine) {
    struct Row {
        int id;
        const char* asset;
    };
    const Row rows[] = {{100000, "Trinkets"}, {199999, "Trinkets"}, {99999, "WarriorOneA"}, {200000, "WarriorOneA"}};
    for (const Row& row : rows) {
        loads.clear();
        Corvane::Units::Items::EquipmentConfig equip;
        equip.Id = row.id;
        equip.Tier = EquipmentTier::One;
        equip.Type.Class = UnitClassNew::Warrior;
        equip.Source = EquipmentSource::Campaign;
        atlases->GetTrinketOrFragmentIconAtlas(equip, Record());
        ASSERT_EQ(loads.size(), 1u) << row.id;
        EXPECT_EQ(loads[0].Asset, row.asset) << row.id;
    }
}

TEST_F(AtlasManagerAssetTest, TwoAsksBeforeTheLoadStartTwoLoadsThenTheCacheAnswersAtOnce) {
    atlases->GetGeneralItemIconAtlas(Record());
    atlases->GetGeneralItemIconAtlas(Record());
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_TRUE(answers.empty()) << "a load answers when it completes";
    loads[0].Loaded(Object("General"));
    loads[1].Loaded(Object("General"));
    EXPECT_EQ(answers, (std::vector<std::string>{"General", "General"}));
    atlases->GetGeneralItemIconAtlas(Record());
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_EQ(answers.size(), 3u);
    // Shop boosters and level boosters share one atlas.
    atlases->ShopBoosterIconAtlas(Record());
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[2].Asset, "Boosters");
}

TEST_F(AtlasManagerAssetTest, AMissingAssetOrOneWithoutAnAtlasIsAnsweredWithNoneAndNotCached) {
    atlases->GetGeneralItemIconAtlas(Record());
    loads[0].Loaded(nullptr);
    atlases->GetGeneralItemIconAtlas(Record());
    loads[1].Loaded(std::make_shared<UIAtlasObject>());
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "none"}));
    EXPECT_EQ(atlases->CachedGeneral(), nullptr);
    atlases->GetGeneralItemIconAtlas(Record());
    EXPECT_EQ(loads.size(), 3u) << "the next ask loads again";
}

TEST_F(AtlasManagerAssetTest, ClearingForgetsEveryCacheButTheLanguageFlags) {
    atlases->GetGeneralItemIconAtlas(nullptr);
    atlases->GetFlagLanguageIconAtlas(nullptr);
    atlases->GetSkinItemIconAtlas(nullptr);
    atlases->GetItemIconAtlas(nullptr, EquipmentTier::One, UnitClassNew::Warrior, EquipmentSource::Campaign, 1);
    for (auto& load : loads) load.Loaded(Object(load.Asset));
    ASSERT_NE(atlases->ItemIconAtlases[1].Cached(), nullptr);
    atlases->ClearReferences();
    EXPECT_EQ(atlases->CachedGeneral(), nullptr);
    EXPECT_EQ(atlases->CachedSkin(), nullptr);
    EXPECT_EQ(atlases->ItemIconAtlases[1].Cached(), nullptr);
    ASSERT_NE(atlases->CachedFlagLanguage(), nullptr);
    EXPECT_EQ(atlases->CachedFlagLanguage()->Name, "Flags");
}

TEST_F(AtlasManagerAssetTest, ALoadThatCompletesAfterTheManagerIsGoneReachesOnlyItsCallback) {
    atlases->GetGeneralItemIconAtlas(Record());
    atlases->GetItemIconAtlas(Record(), EquipmentTier::One, UnitClassNew::Warrior, EquipmentSource::Campaign, 1);
    Corvane::Util::Alias::Set<AtlasManagerAsset>(nullptr);
    atlases.reset();
    for (auto& load : loads) load.Loaded(Object(load.Asset));
    EXPECT_EQ(answers, (std::vector<std::string>{"General", "WarriorOneA"}));
}

}  // namespace
