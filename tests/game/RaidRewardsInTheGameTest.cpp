// A raid from the shipped world map whose loot does not all fit into the inventory: the raid's rewards
// popup opens its chests, and collecting what they gave settles the pieces that found no cell in the
// inventory-full popup, from its bundle, before the rewards popup confirms.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "core/registry/Alias.h"
#include "game/GameScenes.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/inventory/Item.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/shop/BoosterReward.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/TouchDriver.h"
#include "screens/lair/items/InventoryFullPopup.h"
#include "screens/lair/items/LootSlot.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "screens/map/entry/RaidConfirmationPopup.h"
#include "screens/map/raid/RaidRewardsPopup.h"
#include "screens/map/worldmap/LevelButtonGui.h"
#include "screens/map/worldmap/MapPanel.h"
#include "support/ContentBundles.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/ScriptedGameFixture.h"
#include "support/ShippedLairFixture.h"
#include "support/TapByName.h"
#include "ui/CVUIState.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using TestSupport::Tap;

class RaidRewardsInTheGameTest : public TestSupport::ShippedScenesOn<TestSupport::ScriptedGameFixture> {
protected:
    void SetUp() override {
        ShippedScenesOn::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
        ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
        // The item catalogue names the pieces a reward brings, as the boot keeps it.
        Corvane::Util::Alias::InitEssentialsAssetCache();
        // The raids open once the raid tutorial is behind the player.
        TestSupport::PlayTheLairsTutorials();
    }
    std::vector<std::size_t> SentTo(const std::string& route) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/" + route) found.push_back(i);
        }
        return found;
    }
    static Corvane::UI::GenericConfirmationPopup* Top() { return Corvane::UI::PopupHandler::Instance()->CurrentPopup(); }
    // The popup on top as that kind once it has finished opening, within the frames given.
    template <class P>
    P* AwaitTop(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step(1);
            auto* popup = dynamic_cast<P*>(Top());
            if (popup != nullptr && !Corvane::UI::PopupHandler::Instance()->IsAnimating()) return popup;
        }
        return nullptr;
    }
    static Platform::GameObject* LevelButtonOf(int levelId) {
        for (auto* gui : Platform::Object::FindObjectsOfType<Corvane::GUI::WorldMap::LevelButtonGui>()) {
            const Corvane::Level::Level* bound = gui->BoundLevel();
            if (bound != nullptr && bound->Id == levelId && gui->GetGameObject()->ActiveInHierarchy()) return gui->GetGameObject();
        }
        return nullptr;
    }
};

TEST_F(RaidRewardsInTheGameTest, ARaidsChestPieceThatDidNotFitWaitsInTheInventoryFullPopupOnceTheChestsAreCollected) {
    // A boss that has beaten the first level, with charms to spend on its raid.
    handler->Player->Progression = {1101};
    boss->SetLuckyCharm(5);
    ASSERT_TRUE(Corvane::Game::GameScenes::Build("lair"));
    Step(10);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    // The bundles' manifest and lookup table, as the boot reads them, for the popups' bundles.
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
    Step(4);
    Platform::LogSink::Clear();

    Tap("WorldMapButton");
    Step(20);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap);
    Tap("Node0Marker");
    Step(60);
    Platform::GameObject* first = LevelButtonOf(1101);
    ASSERT_NE(first, nullptr) << "the first location lists its first level";
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(first).Reached);
    Step(30);
    ASSERT_NE(Corvane::Level::LevelManager::CurrentLevel, nullptr);
    ASSERT_EQ(Corvane::Level::LevelManager::CurrentLevel->Id, 1101);
    Tap("RaidButton");
    auto* confirmation = AwaitTop<Corvane::GUI::Panels::RaidConfirmationPopup>(120);
    ASSERT_NE(confirmation, nullptr) << "the raid confirmation popup opened";
    ASSERT_NE(confirmation->RaidButton.Get(), nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(confirmation->RaidButton->GetGameObject()).Reached);
    Step(3);
    const auto raids = SentTo("api/player/raid");
    ASSERT_EQ(raids.size(), 1u);

    // The server's answer: gold and one level chest whose piece found no free cell.
    POCO::RewardInfo reward;
    reward.SoftCurrency = 120;
    auto chest = std::make_shared<POCO::BoosterReward>();
    chest->BoosterId = 1;
    auto piece = std::make_shared<POCO::Item>();
    piece->InstanceId = 9002;
    piece->Id = 1000;
    chest->Items = std::vector<std::shared_ptr<POCO::Item>>{piece};
    reward.BoosterReward = std::vector<std::shared_ptr<POCO::BoosterReward>>{chest};
    reward.HasEnoughSpaceForItems = false;
    transport->Answer(raids.front(), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(reward)));
    auto* rewards = AwaitTop<Corvane::GUI::Panels::RaidRewardsPopup>(300);
    ASSERT_NE(rewards, nullptr) << "the raid's rewards popup opened";
    ASSERT_NE(rewards->CollectButtonBehaviour.Get(), nullptr);
    // The rewards sit in the shipped scroll view around their panel.
    ASSERT_NE(rewards->RaidRewardScrollview.Get(), nullptr);
    EXPECT_EQ(rewards->RaidRewardScrollview->GetGameObject(), rewards->RaidRewardsPanel->GetGameObject());

    // Collect opens the chests; each tap of the chest popup's next button hands out what it holds.
    Step(30);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(rewards->CollectButtonBehaviour->GetGameObject()).Reached);
    ASSERT_NE(AwaitTop<Corvane::GUI::Panels::OpenChestPopup>(180), nullptr) << "the chest-opening popup opened";
    int chestTaps = 0;
    for (int frame = 0; frame < 900 && Top() != rewards; ++frame) {
        Step(1);
        auto* chests = dynamic_cast<Corvane::GUI::Panels::OpenChestPopup*>(Top());
        if (chests == nullptr || frame % 15 != 0 || Corvane::UI::PopupHandler::Instance()->IsAnimating() || chests->IsAnimating()) continue;
        if (chests->NextButtonBehaviour.Get() != nullptr && Platform::UI::TouchDriver::Tap(chests->NextButtonBehaviour->GetGameObject()).Reached) ++chestTaps;
    }
    ASSERT_EQ(Top(), rewards) << "the chests were opened and their popup closed";
    EXPECT_GT(chestTaps, 0);
    Step(60);

    // Collecting what they gave settles the piece first, in its popup.
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(rewards->CollectButtonBehaviour->GetGameObject()).Reached);
    auto* inventory = AwaitTop<Corvane::Lair::Items::InventoryFullPopup>(180);
    ASSERT_NE(inventory, nullptr) << "the inventory-full popup opened from \"popups/inventory\"";
    Step(30);
    ASSERT_EQ(inventory->PendingCount(), 1) << "the piece that did not fit waits in the popup";
    const Corvane::Lair::Items::LootSlot* pending = inventory->PendingSlots().front().Get();
    ASSERT_NE(pending, nullptr);
    ASSERT_NE(pending->Item(), nullptr);
    EXPECT_EQ(pending->Item()->InstanceId, 9002);
    EXPECT_FALSE(Platform::LogSink::Contains("PROBLEM WITH BUNDLE"));
}

}  // namespace
