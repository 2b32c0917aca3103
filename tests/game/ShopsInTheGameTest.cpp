// The shops as the game installs them: their component types for the scenes, the mystery shop's
// reward popup, and the reward icons' atlases from the registry's atlas manager.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "meta/shop/IShopRewardPopup.h"
#include "meta/shop/ShopItemGold.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "player/helpers/RewardItemGui.h"
#include "game/CompositionRoot.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Meta::AtlasManagerAsset;

// The fixture adds the player services to what the game fixture sets up and clears the two global
// hooks the test fills, the asset loader and the atlas manager's alias, so neither carries over
// into the next test.
class ShopsInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        // The base goes up first and comes down last, with the player services installed and
        // removed in between.
        GameFixture::SetUp();
        Corvane::Game::CompositionRoot::InstallPlayerServices();
    }
    void TearDown() override {
        Corvane::Game::CompositionRoot::UninstallPlayerServices();
        // The test's loader holds a reference to the local list of loads, which is gone once the
        // test body returns, so the hook is emptied here.
        AtlasManagerAsset::LoadAsset = nullptr;
        Corvane::Util::Alias::Set<AtlasManagerAsset>(nullptr);
        GameFixture::TearDown();
    }
};

TEST_F(ShopsInTheGameTest, TheShopsAreInstalledAndRewardIconsTakeTheAtlasManagersAtlases) {
    for (const char* type : {"ShopGoldPanel", "ShopItemGold", "ShopConsumablesPanel", "ConsumableConfirmationPopup",
                             "RubiesConfirmationPopup", "CrawlingDragonShopPopup", "DynamicShopBaloon"}) {
        EXPECT_NE(Platform::ComponentTypeRegistry::Find(type), nullptr) << type;
    }
    EXPECT_NE(Corvane::Shop::IShopRewardPopup::Current, nullptr);
    EXPECT_TRUE(Corvane::GUI::Panels::ShopItemGold::GoldPackBuyer) << "a gold widget reaches the gold shop";

    auto* atlases = Corvane::Players::IRewardAtlases::Current;
    ASSERT_NE(atlases, nullptr);
    std::vector<std::string> names;
    auto record = [&names](const std::string& atlas) { names.push_back(atlas); };
    // No manager, or one that names no trinket bundle: the empty name at once.
    atlases->GetTrinketItemIconAtlas(record);
    auto manager = std::make_shared<AtlasManagerAsset>();
    Corvane::Util::Alias::Set<AtlasManagerAsset>(manager);
    // The manager is now registered, but its bundle path is still unset, so this call must also
    // answer with an empty name.
    atlases->GetTrinketItemIconAtlas(record);
    manager->TrinketItemIconAtlasAssetBundlePath = "atlas/trinkets";
    manager->TrinketItemIconAtlasPath = "Trinkets";
    std::vector<std::string> loads;
    AtlasManagerAsset::LoadAsset = [&loads](const std::string& bundle, const std::string& asset,
                                            AtlasManagerAsset::AssetLoaded loaded) {
        loads.push_back(bundle + "/" + asset);
        auto object = std::make_shared<Platform::UI::UIAtlasObject>();
        object->Atlas = std::make_shared<Platform::UI::UIAtlas>();
        object->Atlas->Name = "TrinketSheet";
        // The stub answers before it returns, so the third name is already recorded when the
        // expectations run.
        loaded(object);
    };
    atlases->GetTrinketItemIconAtlas(record);
    // The recorded name is the loaded atlas's own, not the asset path "Trinkets".
    EXPECT_EQ(names, (std::vector<std::string>{"", "", "TrinketSheet"}));
    EXPECT_EQ(loads, std::vector<std::string>{"atlas/trinkets/Trinkets"});
}

}  // namespace
