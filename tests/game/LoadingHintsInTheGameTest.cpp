// The loading hints as the game installs them: the loading screen's hint fits the loaded player's
// stage in the tutorials, from the holder's shipped catalogue, which has a hint, with its text and its
// picture in the hints' bundle, for every stage that can be chosen.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "platform/tasks/TaskScheduler.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/HolderAssetRows.h"
#include "platform/assets/AssetLoader.h"
#include "platform/gzip/Gzip.h"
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
    ASSERT_TRUE(holder->LoadAuthored("holder"));
    Corvane::Players::Player& player = *handler->Player;
    player.FinishedInitialTutorial = player.FinishedBossCreationTutorial = player.FinishedWorldMapTutorial = true;
    player.FinishedClassSkillTutorial = player.FinishedInventoryTutorial = player.FinishedCraftingTutorial = true;
    Corvane::UI::ILoadingHints* hints = Corvane::UI::ILoadingHints::Current;
    ASSERT_NE(hints, nullptr);
    const auto craft = hints->Choose(CVUIPanelType::LairSceneState);
    ASSERT_TRUE(craft.has_value()) << "the raid tutorial is due: a crafting hint";
    EXPECT_EQ(craft->TextKey, "HintCraftTutorial");
    EXPECT_EQ(craft->ImagePath, "HintCraftTutorial");
    const auto pvp = hints->Choose(CVUIPanelType::Multiplayer_LairSceneState);
    ASSERT_TRUE(pvp.has_value());
    EXPECT_EQ(pvp->TextKey, "HintMultiplayer");
    player.FinishedRaidTutorial = true;
    const auto shop = hints->Choose(CVUIPanelType::LairSceneState);
    ASSERT_TRUE(shop.has_value());
    EXPECT_EQ(shop->TextKey, "HintRaidTutorial") << "the shop tutorial is due";
}

// Every shipped hint's picture is in the bundle the loading screen reads it from, and the game's
// hints answer it by name once the bundle has loaded.
TEST_F(LoadingHintsInTheGameTest, EveryShippedHintsPictureComesFromTheHintsBundle) {
    ASSERT_TRUE(holder->LoadAuthored("holder"));
    const auto shipped = holder->Get<Corvane::Hints::HintCollectionAsset>();
    ASSERT_NE(shipped, nullptr);
    Corvane::Util::Alias::Holder = nullptr;
    Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly = false;
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
    for (int i = 0; i < 20 && !Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly; ++i) Step();
    Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
    ASSERT_TRUE(Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly);
    Corvane::UI::ILoadingHints* hints = Corvane::UI::ILoadingHints::Current;
    ASSERT_NE(hints, nullptr);
    std::vector<std::string> arrived;
    for (const auto& item : shipped->List) {
        hints->LoadPicture(item.HintImagePath, [&arrived](const std::string& texture) { arrived.push_back(texture); });
    }
    for (int i = 0; i < 20 && arrived.size() < shipped->List.size(); ++i) Step();
    ASSERT_EQ(arrived.size(), shipped->List.size());
    for (std::size_t i = 0; i < arrived.size(); ++i) EXPECT_EQ(arrived[i], shipped->List[i].HintImagePath);
    hints->LoadPicture("NoSuchHint", [&arrived](const std::string& texture) { arrived.push_back("[" + texture + "]"); });
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(arrived.back(), "[]") << "a picture the bundle lacks is answered as none";
    Corvane::Assets::CVAssetManager::Release();
}

// On the shipped catalogue: a player who has finished every tutorial up to the raid's but not the
// shop's gets a raid hint, one who has finished them all any hint but a player-against-player one,
// and the player-against-player lair a player-against-player hint whatever the flags; every type
// the choice can give has a hint whose text the English table holds.
TEST_F(LoadingHintsInTheGameTest, TheShippedHintsFitEveryStageAndHaveTheirTexts) {
    ASSERT_TRUE(holder->LoadAuthored("holder"));
    const auto shipped = holder->Get<Corvane::Hints::HintCollectionAsset>();
    ASSERT_NE(shipped, nullptr) << "the holder ships its hints";
    const auto typeOf = [&](const std::string& key) {
        for (const auto& item : shipped->List) {
            if (item.Hint == key) return item.Type;
        }
        return HintType::None;
    };
    Corvane::UI::ILoadingHints* hints = Corvane::UI::ILoadingHints::Current;
    ASSERT_NE(hints, nullptr);
    Corvane::Players::Player& player = *handler->Player;

    const auto pvp = hints->Choose(CVUIPanelType::Multiplayer_LairSceneState);
    ASSERT_TRUE(pvp.has_value());
    EXPECT_EQ(typeOf(pvp->TextKey), HintType::Multiplayer) << "even before the first tutorial";

    player.FinishedInitialTutorial = player.FinishedBossCreationTutorial = player.FinishedWorldMapTutorial = true;
    player.FinishedClassSkillTutorial = player.FinishedInventoryTutorial = player.FinishedCraftingTutorial = true;
    player.FinishedRaidTutorial = true;
    const auto raid = hints->Choose(CVUIPanelType::LairSceneState);
    ASSERT_TRUE(raid.has_value());
    EXPECT_EQ(typeOf(raid->TextKey), HintType::RaidTutorial);

    player.FinishedShopTutorial = player.FinishedQuestsTutorial = player.FinishedOptionalObjectivesTutorial = true;
    player.FinishedMailTutorial = true;
    for (int i = 0; i < 20; ++i) {
        const auto any = hints->Choose(CVUIPanelType::LairSceneState);
        ASSERT_TRUE(any.has_value());
        EXPECT_NE(typeOf(any->TextKey), HintType::Multiplayer) << any->TextKey;
    }

    std::ifstream file(Platform::AssetLoader::BuiltInContentRoot() / "bundles" / "localization" / "english" / "Main.bytes", std::ios::binary);
    ASSERT_TRUE(file.good());
    const std::string packed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const Platform::GzipResult text = Platform::Gzip::Inflate(packed);
    ASSERT_TRUE(text) << text.Error;
    const auto table = nlohmann::json::parse(text.Data);
    EXPECT_TRUE(table.contains("HintLabel"));
    // PlayerCreation to MailTutorial, Generic and Multiplayer: the types the choice can give.
    for (int type = 1; type <= 14; ++type) {
        bool found = false;
        for (const auto& item : shipped->List) {
            if (static_cast<int>(item.Type) != type) continue;
            found = true;
            EXPECT_TRUE(table.contains(item.Hint)) << item.Hint << " has no English text";
            EXPECT_FALSE(item.HintImagePath.empty()) << item.Hint;
        }
        EXPECT_TRUE(found) << "no shipped hint of type " << type;
    }
}

}  // namespace
