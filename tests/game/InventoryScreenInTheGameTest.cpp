// The mode's inventory screen on what the game installs and ships: its state in the lair's shipped
// state tree, opened as the lair's substate, opens through its mediator; leaving it on a party
// slot without a minion moves to the lowest slot that has one, and the slot reaches the development
// server in the batch sent as the screen closes, where it is stored.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameScenes.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/MinionAtCell.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "player/handler/IMultiplayerRewards.h"
#include "pvp/team/inventory/CachedActionsManager.h"
#include "pvp/team/inventory/InventoryPanel.h"
#include "support/ContentBundles.h"
#include "support/DevServerClient.h"
#include "support/DevServerSession.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
namespace Records = POCO::Multiplayer;

constexpr const char* Device = "inventory-screen-device";

class InventoryScreenInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void SetUp() override {
        ShippedLairFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder)) << "the mode's configuration ships in the bundles";
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        playerId = client.Create(Device, "Keeper");
        ASSERT_FALSE(playerId.empty());
        // Two archers in formation 1 on slot 0; the current slot is 1, which holds nothing.
        auto stored = client.Load(Device);
        ASSERT_TRUE(stored);
        auto mode = std::make_shared<Records::MultiplayerData>();
        mode->League = 1;
        mode->CurrentFormationSlot = 1;
        mode->Minions.emplace();
        for (int id : {1, 2}) {
            auto minion = std::make_shared<Records::Minion>();
            minion->Id = id;
            minion->ArchetypeId = 1;
            minion->League = 1;
            minion->Level = 1;
            mode->Minions->push_back(minion);
        }
        auto formation = std::make_shared<Records::Formation>();
        formation->Id = 1;
        formation->League = 1;
        formation->Cells.emplace();
        auto equipped = std::make_shared<Records::EquippedFormation>();
        equipped->FormationId = 1;
        equipped->MinionAtCells.emplace();
        for (int cell = 0; cell < 4; ++cell) {
            auto entry = std::make_shared<Records::FormationCell>();
            entry->Cell = cell;
            entry->Archetype = Records::MinionArchetype::ARCHER;
            formation->Cells->push_back(entry);
            if (cell < 2) {
                auto at = std::make_shared<Records::MinionAtCell>();
                at->MinionId = cell + 1;
                at->CellIndex = cell;
                equipped->MinionAtCells->push_back(at);
            }
        }
        mode->Formations.emplace().push_back(formation);
        mode->EquippedFormations.emplace().push_back(equipped);
        stored->MultiplayerData = mode;
        ASSERT_EQ(session.server.StorePlayer(*stored), 200);

        auto& player = *handler->Player;
        player.Id = playerId;
        player.MultiplayerData = mode;
        ASSERT_NE(Corvane::Players::IMultiplayerRewards::Current, nullptr);
        player.MultiplayerInventory = Corvane::Players::IMultiplayerRewards::Current->GetMultiplayerMinions(mode);
        ASSERT_NE(player.MultiplayerInventory, nullptr);
        ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
        const bool built = Corvane::Game::GameScenes::Build("lair");
        for (const auto& entry : Platform::LogSink::Entries()) {
            if (!built) ADD_FAILURE() << entry.Message;
        }
        ASSERT_TRUE(built);
        ASSERT_TRUE(session.RunUntil([] { return CVUIState::CurrentState() != nullptr; }, 60));
    }
    void TearDown() override {
        session.Stop();
        ShippedLairFixture::TearDown();
    }
    bool In(CVUIPanelType type) {
        return session.RunUntil([type] { return CVUIState::CurrentState() != nullptr && CVUIState::CurrentState()->Type == type; }, 120);
    }

    TestSupport::DevServerSession session;
    TestSupport::DevServerClient client{session.server};
    std::string playerId;
};

TEST_F(InventoryScreenInTheGameTest, LeavingTheScreenSavesTheLowestSlotWithAMinionOnTheServer) {
    // As the mode's home button will: the lair's state opens its inventory substate.
    Platform::GameObject* lair = Platform::GameObject::Find("Lair");
    ASSERT_NE(lair, nullptr);
    auto* lairState = lair->GetComponent<CVUIState>();
    ASSERT_NE(lairState, nullptr);
    ASSERT_TRUE(session.RunUntil([lairState] { return lairState->OpenSubstate(CVUIPanelType::Multiplayer_InventoryState); }, 120))
        << "the lair takes the substate once its opening is over";
    ASSERT_TRUE(In(CVUIPanelType::Multiplayer_InventoryState));
    Platform::GameObject* screen = CVUIState::CurrentState()->GetGameObject();
    auto* panel = screen->GetComponent<Corvane::Multiplayer::InventoryPanel>();
    ASSERT_NE(panel, nullptr) << "the shipped state's panel is the inventory screen";
    EXPECT_TRUE(panel->Baked()) << "its mediator set it up as it opened";

    // Leaving for the lair's hub closes the screen.
    ASSERT_TRUE(session.RunUntil([lairState] { return lairState->OpenSubstate(CVUIPanelType::LairHub); }, 120));
    ASSERT_TRUE(In(CVUIPanelType::LairHub));
    EXPECT_EQ(handler->Player->MultiplayerData->CurrentFormationSlot, 0) << "the empty slot 1 gave way to slot 0";
    auto* batches = Corvane::Multiplayer::CachedActionsManager::Instance();
    ASSERT_TRUE(session.RunUntil([batches] { return batches->CanSend() && batches->Collected().empty(); }, 300))
        << "the batch sent as the screen closed is answered";
    const auto stored = client.Load(Device);
    ASSERT_TRUE(stored && stored->MultiplayerData);
    EXPECT_EQ(stored->MultiplayerData->CurrentFormationSlot, 0) << "the server stores the saved slot";
}

}  // namespace
