// The loading hints as the game installs them: the loading screen's hint fits the loaded player's
// stage in the tutorials, from the holder's catalogue.

#include <gtest/gtest.h>

#include <memory>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/HolderAssetRows.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "support/GameFixture.h"
#include "ui/ILoadingHints.h"

namespace {

using Corvane::Hints::HintType;
using Corvane::UI::CVUIPanelType;

class LoadingHintsInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        auto hints = std::make_shared<Corvane::Hints::HintCollectionAsset>();
        hints->List = {{"HintCraft", "craft", HintType::CraftTutorial},
                       {"HintPvp", "pvp", HintType::Multiplayer},
                       {"HintShop", "shop", HintType::ShopTutorial}};
        holder->Set<Corvane::Hints::HintCollectionAsset>(hints);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
    }
    void TearDown() override {
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Util::Alias::Holder = {};
        GameFixture::TearDown();
    }
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(LoadingHintsInTheGameTest, TheNextLoadShowsAHintOfThePlayersStage) {
    Corvane::Players::Player& player = *handler->Player;
    player.FinishedInitialTutorial = player.FinishedBossCreationTutorial = player.FinishedWorldMapTutorial = true;
    player.FinishedClassSkillTutorial = player.FinishedInventoryTutorial = player.FinishedCraftingTutorial = true;
    Corvane::UI::ILoadingHints* hints = Corvane::UI::ILoadingHints::Current;
    ASSERT_NE(hints, nullptr);
    const auto craft = hints->Choose(CVUIPanelType::LairSceneState);
    ASSERT_TRUE(craft.has_value()) << "the raid tutorial is due: a crafting hint";
    EXPECT_EQ(craft->TextKey, "HintCraft");
    EXPECT_EQ(craft->ImagePath, "craft");
    const auto pvp = hints->Choose(CVUIPanelType::Multiplayer_LairSceneState);
    ASSERT_TRUE(pvp.has_value());
    EXPECT_EQ(pvp->TextKey, "HintPvp");
    player.FinishedRaidTutorial = true;
    const auto none = hints->Choose(CVUIPanelType::LairSceneState);
    EXPECT_FALSE(none.has_value()) << "the shop tutorial is due and the catalogue has no hint of it: none, not another stage's";
    player.FinishedShopTutorial = true;
    const auto shop = hints->Choose(CVUIPanelType::LairSceneState);
    ASSERT_TRUE(shop.has_value());
    EXPECT_EQ(shop->TextKey, "HintShop");
}

}  // namespace
