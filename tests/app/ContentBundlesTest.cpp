/*
 * Opens content bundles by name and checks their data against what the code relies on: hashes and
 * sizes that agree with the manifest and table, and frame colours that can be told apart. The last
 * test needs no bundle and reads the objective colours from JSON built in place. The first two
 * tests depend on the content present at run time, so a change to the content can make them fail
 * with no code changed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <tuple>

#include "app/assets/AssetBundleLookupTable.h"
#include "app/assets/AssetBundleManifest.h"
#include "app/config/MiscColorsConfigurationAsset.h"
#include "platform/assets/AssetBundle.h"

namespace {

using Corvane::Assets::AssetBundleLookupTable;
using Corvane::Assets::AssetBundleManifest;

// The shipped manifest must describe the shipped bundles: a bundle whose files changed without the
// manifest being written again (scripts/make-bundle-manifest) would fail its hash check at start-up.
TEST(ContentBundlesTest, EveryBundleOfTheTableMatchesItsManifestHash) {
    auto manifest = Platform::AssetBundle::Open("Android")->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest) << manifest.Error;
    auto table = Platform::AssetBundle::Open("scriptableobjects/assetbundletable")
                     ->LoadAsset<AssetBundleLookupTable>("AssetBundleTable");
    ASSERT_TRUE(table) << table.Error;
    // With an empty table the loop below would pass without having checked a bundle.
    ASSERT_FALSE(table.Asset->AndroidBundles.empty());
    for (const auto& entry : table.Asset->AndroidBundles) {
        std::string error;
        auto bundle = Platform::AssetBundle::Open(entry.Id, &error);
        ASSERT_NE(bundle, nullptr) << error;
        // The left side is computed from the opened bundle, the right side is what the manifest
        // recorded. As an EXPECT it lets the loop go on, so one run reports each bundle that
        // differs.
        EXPECT_EQ(bundle->ContentHash(), manifest.Asset->GetAssetBundleHash(entry.Id))
            << entry.Id << ": run scripts/make-bundle-manifest after changing its files";
        // The comparison allows four float steps. Near 10,000,000 bytes a step is one byte, so a
        // size up to four bytes off still passes there.
        EXPECT_FLOAT_EQ(entry.Size, static_cast<float>(bundle->SizeInBytes())) << entry.Id;
    }
}

// The chest's reward icons colour their frame by the item's quality and the mineral's type: the
// shipped colours give each of them one of its own, fully opaque.
TEST(ContentBundlesTest, TheShippedColoursGiveEveryQualityAndMineralTypeAFrameColourOfItsOwn) {
    using Corvane::Configuration::MiscColorsConfigurationAsset;
    auto colours = Platform::AssetBundle::Open("scriptableobjects/misc")->LoadAsset<MiscColorsConfigurationAsset>("MiscColorsConfiguration");
    ASSERT_TRUE(colours) << colours.Error;
    // A failed ASSERT leaves this lambda and not the test, so the minerals are still checked when
    // an item quality has no colour.
    const auto distinct = [](const auto& dictionary, const auto& keys) {
        // Alpha is not part of the key, so two colours that differ in alpha alone count as the
        // same.
        std::set<std::tuple<float, float, float>> seen;
        for (const auto key : keys) {
            SCOPED_TRACE(static_cast<int>(key));
            Platform::Color colour;
            ASSERT_TRUE(dictionary.TryGetValue(key, colour));
            EXPECT_FLOAT_EQ(colour.a, 1.0f);
            EXPECT_TRUE(seen.insert({colour.r, colour.g, colour.b}).second) << "a colour shared with another key";
        }
    };
    using Corvane::Units::Items::ItemRarity;
    // The keys are listed by hand, so a new quality or mineral type is not checked until it is
    // added here.
    distinct(colours.Asset->ItemColorByItemQuality,
             std::initializer_list<ItemRarity>{ItemRarity::Common, ItemRarity::Uncommon, ItemRarity::Rare, ItemRarity::Epic,
                                               ItemRarity::Legendary, ItemRarity::Mythical, ItemRarity::Heirloom, ItemRarity::Arcane});
    using Corvane::Minerals::MineralType;
    distinct(colours.Asset->MineralColorByMineralType,
             std::initializer_list<MineralType>{MineralType::DPS, MineralType::Tank, MineralType::Regen, MineralType::Speed,
                                                MineralType::Enhancer, MineralType::Rune});
}

// The objective colours: green, the engine's yellow, red and white unless the asset names others.
TEST(ContentBundlesTest, TheObjectiveColoursHaveTheirDefaultsAndAreReadFromTheAsset) {
    using Corvane::Configuration::MiscColorsConfigurationAsset;
    // Reading an empty object shows both that absent keys are accepted and which colours then
    // remain.
    const MiscColorsConfigurationAsset defaults = nlohmann::json::object().get<MiscColorsConfigurationAsset>();
    struct Row {
        const char* Name;
        // A pointer to member lets one loop pair each JSON key with the field it should fill.
        Platform::Color MiscColorsConfigurationAsset::*Member;
        Platform::Color Default;
    };
    for (const Row& row : {Row{"QuestSuccessColor", &MiscColorsConfigurationAsset::QuestSuccessColor, {0, 1, 0, 1}},
                           Row{"QuestWarningColor", &MiscColorsConfigurationAsset::QuestWarningColor, {1, 0.92f, 0.016f, 1}},
                           Row{"QuestFailureColor", &MiscColorsConfigurationAsset::QuestFailureColor, {1, 0, 0, 1}},
                           Row{"QuestRegularColor", &MiscColorsConfigurationAsset::QuestRegularColor, {1, 1, 1, 1}}}) {
        SCOPED_TRACE(row.Name);
        const Platform::Color held = defaults.*row.Member;
        // The engine's yellow, given to two decimals (0.9216, 0.0157).
        EXPECT_NEAR(held.r, row.Default.r, 0.005f);
        EXPECT_NEAR(held.g, row.Default.g, 0.005f);
        EXPECT_NEAR(held.b, row.Default.b, 0.005f);
        EXPECT_NEAR(held.a, row.Default.a, 0.005f);
        // Green and alpha are set to 0.5, which differs from each default (green 1, 0.92, 0 and 1,
        // alpha 1), so a key that was not read would show up.
        const auto read = nlohmann::json{{row.Name, {{"r", 0.25}, {"g", 0.5}, {"b", 0.75}, {"a", 0.5}}}}.get<MiscColorsConfigurationAsset>();
        EXPECT_FLOAT_EQ((read.*row.Member).g, 0.5f);
        EXPECT_FLOAT_EQ((read.*row.Member).a, 0.5f);
    }
}

}  // namespace
