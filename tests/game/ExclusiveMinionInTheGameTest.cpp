// The exclusive minion on what the game installs and ships, against the development server: a player
// who opened the rematch tutorial's epic minions and then played the free cage's tutorial is offered
// the exclusive minion as the shipped mode lair sets up; confirming it plays the epic cage's opening
// and the rewards list, the minion joining the inventory. Sold, and the player loaded again, it is
// not offered again; a refusal of a stale offer ends it without the quitting error popup, the game
// going on in the mode's home. The offer's large minion picture, which the mode lair's scene holds,
// leaves memory once the offer has closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/PlayerHandlerLoader.h"
#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "net/records/pvp/CachedActionsTO.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "net/records/pvp/TutorialTO.h"
#include "platform/log/LogSink.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "pvp/ui/MultiplayerSpecialOfferPopup.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "support/ArenaTeams.h"
#include "support/ContentBundles.h"
#include "support/DevServerClient.h"
#include "support/DevServerSession.h"
#include "support/ShippedModeLairFixture.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using namespace Corvane;
using Multiplayer::GUI::Panels::MultiplayerRewardPopup;
using Multiplayer::GUI::Panels::MultiplayerSpecialOfferPopup;
using POCO::Multiplayer::Tutorial;
using UI::CVUIPanelType;
using UI::CVUIState;

constexpr const char* Device = "exclusive-minion";

class ExclusiveMinionInTheGameTest : public TestSupport::ShippedModeLairFixture {
protected:
    void SetUp() override {
        ShippedModeLairFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(StartOnTheServerInTheLair());
    }

    // A returning player of the mode, every tutorial played but the free cage's, with one minion.
    void StoreThePlayer() {
        playerId = client.Create(Device, "Keeper");
        ASSERT_FALSE(playerId.empty());
        auto stored = client.Load(Device);
        ASSERT_TRUE(stored);
        auto mode = TestSupport::ArenaTeam({{1, 101}}, {0}, 1);
        mode->League = 1;
        mode->Tutorials.emplace(std::vector<Tutorial>{Tutorial::PreInitial, Tutorial::Initial, Tutorial::Interface, Tutorial::LoseFight,
                                                      Tutorial::RematchFight, Tutorial::WinStreak, Tutorial::Championship, Tutorial::QuickplaySkip});
        stored->MultiplayerData = mode;
        ASSERT_EQ(session.server.StorePlayer(*stored), 200);
    }
    int Record(const char* action, Tutorial tutorial) {
        TO::Multiplayer::TutorialTO request;
        request.PlayerId = playerId;
        request.Tutorial = tutorial;
        return client.Post(std::string("api/multiplayer/") + action, request).Status;
    }
    // The stored record's mode data, loaded into the game's player as the player's loading converts it.
    void LoadThePlayer() {
        auto stored = client.Load(Device);
        ASSERT_TRUE(stored && stored->MultiplayerData);
        ASSERT_NO_FATAL_FAILURE(LoadIntoTheGame(playerId, stored->MultiplayerData)) << Where();
    }
    // The stored player, owed the minion: the rematch tutorial's cage of epic minions, then the free
    // cage's tutorial, as their ends send them, and the record loaded into the game.
    void LoadAPlayerOwedTheMinion() {
        ASSERT_NO_FATAL_FAILURE(StoreThePlayer());
        ASSERT_EQ(Record("get_tutorial_chest", Tutorial::RematchFight), 200);
        ASSERT_EQ(Record("finish_tutorial", Tutorial::FreeChest), 200);
        ASSERT_NO_FATAL_FAILURE(LoadThePlayer());
    }
    // The offer once it is up, or none within the frames.
    MultiplayerSpecialOfferPopup* Offered(int frames) {
        MultiplayerSpecialOfferPopup* offer = nullptr;
        session.RunUntil([&offer] { return (offer = Shown<MultiplayerSpecialOfferPopup>()) != nullptr; }, frames);
        return offer;
    }
    static void TapConfirm(MultiplayerSpecialOfferPopup& offer) {
        UI::UIButtonEnhanced* confirm = offer.ConfirmButtonBehaviour.Get();
        ASSERT_NE(confirm, nullptr);
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(confirm->GetGameObject()).Reached);
    }
    std::string Where() const {
        std::string where;
        for (const auto& e : Platform::LogSink::Entries()) {
            if (e.Level != Platform::LogLevel::Log) where += "\n  " + e.Message;
        }
        return where;
    }
    std::size_t HeldMinions() const {
        const auto& data = handler->Player->MultiplayerData;
        return data && data->Minions ? static_cast<std::size_t>(std::count_if(data->Minions->begin(), data->Minions->end(), [](const auto& m) { return m != nullptr; }))
                                     : 0;
    }

    std::string playerId;
};

TEST_F(ExclusiveMinionInTheGameTest, OfferedOnceTakenAndNeverAgainAfterASaleOrALoad) {
    ASSERT_NO_FATAL_FAILURE(LoadAPlayerOwedTheMinion());
    ASSERT_TRUE(handler->Player->MultiplayerData->MinionSkinToCollect);
    const std::size_t before = HeldMinions();
    ASSERT_EQ(before, 4u) << "the first minion and the rematch's three epic ones";

    ASSERT_NO_FATAL_FAILURE(EnterTheModesLair());
    MultiplayerSpecialOfferPopup* offer = Offered(300);
    ASSERT_NE(offer, nullptr) << "the lair's set-up offers it" << Where();
    ASSERT_NO_FATAL_FAILURE(TapConfirm(*offer));
    // The epic cage's opening until the rewards list shows, then its collect button.
    MultiplayerRewardPopup* rewards = nullptr;
    int frames = 0;
    ASSERT_TRUE(session.RunUntil([&] {
        rewards = Shown<MultiplayerRewardPopup>();
        if (rewards != nullptr) return true;
        auto* opening = Shown<GUI::Panels::OpenChestPopup>();
        UI::UIButtonEnhanced* next = opening != nullptr ? opening->NextButtonBehaviour.Get() : nullptr;
        if (++frames >= 15 && next != nullptr && Platform::UI::TouchDriver::Tap(next->GetGameObject()).Reached) frames = 0;
        return false;
    }, 1800)) << "\"give_exclusive_minion\" answered, the cage opens into its rewards" << Where();
    EXPECT_EQ(rewards->Elements().size(), 1u);
    ASSERT_TRUE(session.RunUntil([&rewards] {
        Platform::GameObject* collect = rewards->CollectButton.Get();
        return collect != nullptr && collect->ActiveInHierarchy();
    }, 600));
    session.RunUntil([] { return false; }, 12);
    Platform::UI::TouchDriver::Tap(rewards->CollectButton.Get());
    ASSERT_TRUE(session.RunUntil([] { return UI::PopupHandler::Instance()->CurrentPopup() == nullptr; }, 600));
    EXPECT_EQ(HeldMinions(), before + 1) << "the exclusive minion joins the inventory";
    EXPECT_FALSE(handler->Player->MultiplayerData->MinionSkinToCollect);
    const auto given = handler->Player->MultiplayerData->Minions->back();
    ASSERT_TRUE(given);
    EXPECT_EQ(given->Rarity, POCO::Multiplayer::Rarity::Epic);
    auto stored = client.Load(Device);
    ASSERT_TRUE(stored && stored->MultiplayerData);
    EXPECT_FALSE(stored->MultiplayerData->MinionSkinToCollect) << "the server clears its flag";

    // Sold, the free cage's tutorial sent again, and the player loaded again: no offer.
    TO::Multiplayer::CachedActionsTO sale;
    sale.PlayerId = playerId;
    auto action = std::make_shared<POCO::Multiplayer::CachedAction>();
    action->ActionType = POCO::Multiplayer::CachedAction::Type::SELL_MINION;
    action->Args = std::map<POCO::Multiplayer::CachedAction::Arg, std::int32_t>{{POCO::Multiplayer::CachedAction::Arg::MINION_ID, given->Id}};
    sale.Actions.emplace().push_back(action);
    ASSERT_EQ(client.Post("api/multiplayer/process_cached_actions", sale).Status, 200);
    ASSERT_EQ(Record("finish_tutorial", Tutorial::FreeChest), 200);
    machine->OpenState(CVUIPanelType::LairSceneState);
    ASSERT_TRUE(session.RunUntil([this] { return InScene(CVUIPanelType::LairSceneState); }, 900)) << "back in the lair" << Where();
    ASSERT_NO_FATAL_FAILURE(LoadThePlayer());
    EXPECT_EQ(HeldMinions(), before) << "sold";
    EXPECT_FALSE(handler->Player->MultiplayerData->MinionSkinToCollect);
    ASSERT_NO_FATAL_FAILURE(EnterTheModesLair());
    EXPECT_EQ(Offered(120), nullptr) << "never offered again";

    // An offer the client still holds (a record loaded before the gift) is refused by the server: the
    // offer ends, no error popup quits the game, and the home stays up.
    handler->Player->MultiplayerData->MinionSkinToCollect = true;
    ASSERT_NO_FATAL_FAILURE(EnterTheModesLair());
    offer = Offered(300);
    ASSERT_NE(offer, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapConfirm(*offer));
    ASSERT_TRUE(session.RunUntil([this] { return !handler->Player->MultiplayerData->MinionSkinToCollect; }, 600)) << "the refusal ends the offer" << Where();
    session.RunUntil([] { return false; }, 30);
    EXPECT_EQ(UI::PopupHandler::Instance()->CurrentPopup(), nullptr) << "no error popup";
    const CVUIState* current = CVUIState::CurrentState();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Type, CVUIPanelType::Multiplayer_HomeState);
    EXPECT_EQ(HeldMinions(), before);
}

TEST_F(ExclusiveMinionInTheGameTest, TheOffersPictureLeavesMemoryOnceTheOfferHasClosed) {
    ASSERT_NO_FATAL_FAILURE(LoadAPlayerOwedTheMinion());

    ASSERT_NO_FATAL_FAILURE(EnterTheModesLair());
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    ASSERT_NE(popups, nullptr);
    const std::shared_ptr<const Platform::Texture2D> picture = popups->AssetToUnload;
    ASSERT_NE(picture, nullptr) << "the mode lair's scene sets the picture to free";
    EXPECT_EQ(picture->name, "Exclusive-Minion");
    EXPECT_TRUE(Platform::TextureCache::IsLoaded(*picture)) << "read with the scene";

    MultiplayerSpecialOfferPopup* offer = Offered(300);
    ASSERT_NE(offer, nullptr) << Where();
    EXPECT_TRUE(Platform::TextureCache::IsLoaded(*picture)) << "kept while the offer is up";
    EXPECT_EQ(popups->AssetToUnload, picture);
    ASSERT_NO_FATAL_FAILURE(TapConfirm(*offer));
    offer = nullptr;
    ASSERT_TRUE(session.RunUntil([popups] { return popups->AssetToUnload == nullptr; }, 600))
        << "the offer's close has finished" << Where();
    EXPECT_FALSE(Platform::TextureCache::IsLoaded(*picture)) << "unloaded from memory";
    EXPECT_EQ(Shown<MultiplayerSpecialOfferPopup>(), nullptr) << "the offer has gone";

    // The next popup to close finds nothing more to free, and the picture stays out of memory.
    ASSERT_TRUE(session.RunUntil([] { return Shown<GUI::Panels::OpenChestPopup>() != nullptr || Shown<MultiplayerRewardPopup>() != nullptr; }, 1800))
        << Where();
    EXPECT_EQ(popups->AssetToUnload, nullptr);
    EXPECT_FALSE(Platform::TextureCache::IsLoaded(*picture));
}

}  // namespace
