#include <gtest/gtest.h>

#include "app/assets/AssetBundleLookupTable.h"
#include "app/assets/AssetBundleManifest.h"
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
    ASSERT_FALSE(table.Asset->AndroidBundles.empty());
    for (const auto& entry : table.Asset->AndroidBundles) {
        std::string error;
        auto bundle = Platform::AssetBundle::Open(entry.Id, &error);
        ASSERT_NE(bundle, nullptr) << error;
        EXPECT_EQ(bundle->ContentHash(), manifest.Asset->GetAssetBundleHash(entry.Id))
            << entry.Id << ": run scripts/make-bundle-manifest after changing its files";
        EXPECT_FLOAT_EQ(entry.Size, static_cast<float>(bundle->SizeInBytes())) << entry.Id;
    }
}

}  // namespace
