// The mode's inventory screen on what the game installs and ships: its state in the mode lair's
// shipped state tree, opened by the home's inventory button, opens through its mediator; leaving it
// by the back button on a party slot without a minion moves to the lowest slot that has one, and the
// slot reaches the development server in the batch sent as the screen closes, where it is stored.

#include <gtest/gtest.h>

#include <array>

#include "platform/assets/SceneTemplate.h"

#include "ui/ScreenBlocker.h"

#include "pvp/match/MultiplayerGameplayUtil.h"


#include "platform/ui/Widget.h"

#include "platform/audio/AudioManager.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "game/GameScenes.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/MinionAtCell.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "player/handler/IMultiplayerRewards.h"
#include "pvp/team/inventory/CachedActionsManager.h"
#include "pvp/team/inventory/CompareContainerDropSpot.h"
#include "pvp/team/inventory/EquippedFormationRenderer.h"
#include "pvp/team/inventory/FilterButton.h"
#include "pvp/team/inventory/FormationTiles.h"
#include "pvp/team/inventory/InventoryPanel.h"
#include "pvp/team/inventory/InventoryPanelModelPreview.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/ui/FormationRenderer.h"
#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"
#include "level/presentation/followers/tooltip/MultiplayerStatsTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "pvp/ui/IndexButton.h"
#include "pvp/ui/MinionStatsTooltipShow.h"
#include "pvp/ui/MinionRenderer.h"
#include "pvp/ui/BuffUI.h"
#include "net/records/pvp/Buff.h"
#include "pvp/ui/UpgradeRenderer.h"
#include "pvp/ui/MinionDescription.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "pvp/ui/UpgradeDescription.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "pvp/config/ConfigAssetRows.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialReferences.h"
#include "platform/engine/Object.h"
#include "platform/ui/TouchDriver.h"
#include "net/records/pvp/UpgradeBox.h"
#include "social/notifications/NotificationManager.h"
#include "social/notifications/MultiplayerItemCollectedNotification.h"
#include "support/ContentBundles.h"
#include "support/DevServerClient.h"
#include "support/DevServerSession.h"
#include "support/ModeLairHome.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUIBackButton.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "ui/CVUIState.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
namespace Records = POCO::Multiplayer;

// The one key under which the player is created, seeded and read back. SetUp and the tests pass
// this same name to the client, so a final Load returns the record the screen's batches were
// stored in.
constexpr const char* Device = "inventory-screen-device";

// SetUp brings up the shipped lair, the content bundles, the development server and one stored
// player, and ends with the mode's home on show, so a test body starts from there. Derived
// fixtures change the starting team by overriding Mode and keep the rest. The helpers
// OpenedFromTheHome and LeftForTheHome do the round trip that nearly every test needs, since the
// edits are checked on the server after the screen is left.
class InventoryScreenInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void SetUp() override {
        ShippedLairFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so this one has to
        // ask for it. Going on would dereference a holder that may not have been set up.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder)) << "the mode's configuration ships in the bundles";
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        playerId = client.Create(Device, "Keeper");
        ASSERT_FALSE(playerId.empty());
        // The created record is loaded, changed in two fields and stored whole, so whatever else
        // the server put in a new player stays as it was.
        auto stored = client.Load(Device);
        ASSERT_TRUE(stored);
        // A virtual call, made here and not in a constructor, so the derived fixture's team is the
        // one used. The same object is stored on the server and handed to the lair below, which
        // starts both sides from one team.
        auto mode = Mode();
        stored->MultiplayerData = mode;
        stored->HardCurrency = Rubies;
        ASSERT_EQ(session.server.StorePlayer(*stored), 200);

        // The local player takes the server record's id and the same 5000 rubies, so a purchase
        // worked out on the screen and the balance stored by the server can be compared at the end
        // of a test.
        handler->Player->Id = playerId;
        handler->Player->SetHardCurrency(Rubies);
        ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
        // This comes last because it opens the lair on the player and the server prepared above.
        // The macro is needed because a fatal failure inside the helper would otherwise return
        // from the helper only and let the test body run without a home.
        ASSERT_NO_FATAL_FAILURE(TestSupport::OpenTheModeLairOnItsHome(*handler, session, mode));
    }
    // The stored team: two archers in formation 1 on slot 0; the current slot is 1, which holds
    // nothing.
    virtual std::shared_ptr<Records::MultiplayerData> Mode() {
        auto mode = std::make_shared<Records::MultiplayerData>();
        mode->League = 1;
        // The equipped formation built below is given no SlotId, and it counts as standing on slot
        // 0. Pointing the player at slot 1 therefore starts the screen on an empty slot, which is
        // what leaving the screen has to correct.
        mode->CurrentFormationSlot = 1;
        // The lists of these records are optional, so each has to be engaged with emplace before
        // anything is pushed through the arrow. Pushing into a list that is not there is undefined
        // behaviour.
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
        // All four cells ask for archers, but just the first two are filled: cell 0 takes minion 0
        // + 1 = 1 and cell 1 takes minion 2. The ids must match those given to the minions above,
        // or a cell would name a minion the player does not own.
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
        // Here emplace returns the new, empty list, so it is made and filled in one statement.
        mode->Formations.emplace().push_back(formation);
        mode->EquippedFormations.emplace().push_back(equipped);
        return mode;
    }
    static constexpr int Rubies = 5000;
    // The order is the reverse of SetUp: the server session is stopped while the lair fixture
    // still stands, and the fixture is taken down after it.
    void TearDown() override {
        session.Stop();
        ShippedLairFixture::TearDown();
    }
    // Waits for the state to be current and settled, for up to 300 frames, and answers false if
    // that never comes. Callers put it after the switch of state, because a state can be current
    // while it is still opening.
    bool In(CVUIPanelType type) {
        return session.RunUntil([type] { return TestSupport::ModeStateSettled(type); }, 300);
    }
    // Text for failure messages. It copes with there being no current state, which is a moment a
    // failed transition can leave behind.
    static std::string Where() {
        const CVUIState* current = CVUIState::CurrentState();
        return current != nullptr ? Corvane::UI::ToString(current->Type) : std::string("no state");
    }
    // As a finger on the home's inventory button: it takes taps once the home has settled.
    bool OpenedFromTheHome() {
        // The tap is made inside the polling predicate, so it is repeated on each frame until the
        // inventory state is current. A single tap could fall before the home takes input and be
        // lost. A missing button gives false at once instead of a long wait.
        Platform::GameObject* button = Platform::GameObject::Find("HomeInventoryButton");
        if (button == nullptr) return false;
        return session.RunUntil([button] {
            // The state is looked at before the tap, so no further tap is sent once the inventory
            // has become current.
            if (CVUIState::CurrentState() != nullptr && CVUIState::CurrentState()->Type == CVUIPanelType::Multiplayer_InventoryState) return true;
            Platform::UI::TouchDriver::Tap(button);
            return false;
        }, 300) && In(CVUIPanelType::Multiplayer_InventoryState);
    }
    // The device's back button, until the home is back.
    bool LeftForTheHome() {
        // The same polling as for opening: look at the state, and click back only if the home is
        // not current yet. Without that order an extra back click would reach the home itself. The
        // wait for the settled home follows only if the home was reached, as the second operand is
        // skipped otherwise.
        return session.RunUntil([] {
            if (CVUIState::CurrentState() != nullptr && CVUIState::CurrentState()->Type == CVUIPanelType::Multiplayer_HomeState) return true;
            Corvane::UI::CVUIBackButton::CallButtonClick();
            return false;
        }, 300) && In(CVUIPanelType::Multiplayer_HomeState);
    }

    // Declared before the client on purpose of order: members are initialised from top to bottom,
    // and the client is built from this session's server. Swapping the two lines would hand the
    // client a server that does not exist yet.
    TestSupport::DevServerSession session;
    TestSupport::DevServerClient client{session.server};
    std::string playerId;
};

// SetUp has already opened the home once, so its opening sound has been counted before the body
// starts. The counts run on through the test, which is why the later checks compare against a
// count taken just before the round trip and not against fixed numbers.
TEST_F(InventoryScreenInTheGameTest, TheHomeSoundsItsOpeningAndClosingAndOnATallScreenMovesItsColumnsRightEdgesIn) {
    using Platform::Audio::AudioManager;
    EXPECT_GE(AudioManager::CountOf("MultMainMenu"), 1) << "its opening";
    auto* quickplay = Platform::GameObject::Find("Quickplay-Anchor");
    auto* championship = Platform::GameObject::Find("Championship-Anchor");
    ASSERT_TRUE(quickplay != nullptr && championship != nullptr);
    // These two pointers are read again after the trip to the inventory and back, so the test
    // relies on the home being hidden and shown again, not rebuilt.
    auto* right = quickplay->GetComponent<Platform::UI::Widget>();
    auto* left = championship->GetComponent<Platform::UI::Widget>();
    ASSERT_TRUE(right != nullptr && left != nullptr);
    EXPECT_EQ(right->RightAnchor.Absolute, 0) << "an ordinary screen keeps them";
    EXPECT_EQ(left->RightAnchor.Absolute, 0);
    const int closings = AudioManager::CountOf("MultInventoryIn");
    const int openings = AudioManager::CountOf("MultMainMenu");
    // Raised after the home has opened with both edges at 0. The edges are read again once the
    // home has reopened, which shows that the opening applies them: the same 235 with opposite
    // signs for the two anchors.
    handler->IsPlayingOnIphoneX = true;
    ASSERT_TRUE(OpenedFromTheHome());
    EXPECT_EQ(AudioManager::CountOf("MultInventoryIn"), closings + 1) << "the home closing for the inventory";
    ASSERT_TRUE(LeftForTheHome());
    EXPECT_EQ(AudioManager::CountOf("MultMainMenu"), openings + 1) << "the home opening again";
    EXPECT_EQ(right->RightAnchor.Absolute, -235);
    EXPECT_EQ(left->RightAnchor.Absolute, 235);
    handler->IsPlayingOnIphoneX = false;
}

// The screen's own sounds, the equipped formation's minion appearing as it opens (only with a minion
// there) and its going as it closes; and the boot's screen blocker, up from the home's press, down
// once the screen has opened.
TEST_F(InventoryScreenInTheGameTest, TheScreenSoundsItsMinionsComingAndItsGoingAndLiftsTheHomesBlockerOnceOpen) {
    using Platform::Audio::AudioManager;
    // The blocker belongs to the boot scene, so the test loads that scene's template and
    // instantiates the blocker itself. The check on Instance shows that the new object has
    // registered as the one the rest of the game asks for.
    auto blocker = Platform::SceneTemplate::Load("scenes/boot", "ScreenBlocker");
    ASSERT_TRUE(blocker) << blocker.Error;
    Platform::GameObject* shipped = blocker.Asset->Instantiate();
    ASSERT_NE(shipped, nullptr);
    // Keeps the blocker through scene changes, as an object of the boot has to be. The price is
    // that no scene change removes it, so the test destroys it at its end.
    Platform::Object::DontDestroyOnLoad(shipped);
    ASSERT_NE(Corvane::UI::ScreenBlocker::Instance(), nullptr);
    const int appear = AudioManager::CountOf("MultMinionAppearFormation");
    const int out = AudioManager::CountOf("MultInventoryOut");
    // Asked before the screen opens, because the expected sound count follows from it: the count
    // grows by 1 if a minion is on show and stays the same if there is none. The test thus holds
    // for either kind of starting team.
    const bool minionOnShow = Corvane::Multiplayer::MultiplayerGameplayUtil::HaveAtLeastOneMinionInEquippedFormation();
    bool blockedOnTheWay = false;
    Platform::GameObject* button = Platform::GameObject::Find("HomeInventoryButton");
    ASSERT_NE(button, nullptr);
    // One tap and a loop of its own instead of OpenedFromTheHome, because the blocker has to be
    // sampled on the way. The home has settled in SetUp, so it takes this single tap.
    Platform::UI::TouchDriver::Tap(button);
    ASSERT_TRUE(session.RunUntil([&blockedOnTheWay] {
        // The flag is sticky: once a frame has seen the blocker up, it stays true. The blocker is
        // down again by the end, so looking at it after the loop would miss that it was ever
        // raised.
        blockedOnTheWay = blockedOnTheWay || Corvane::UI::ScreenBlockerUtil::IsActivated();
        const CVUIState* state = CVUIState::CurrentState();
        // Being current is not enough here; the state's own tasks have to be finished too, since
        // the blocker is expected to be lifted as the opening ends.
        return state != nullptr && state->Type == CVUIPanelType::Multiplayer_InventoryState && !state->HasRunningTasks();
    }, 300)) << Where();
    // A predicate that is always false makes the session run the full 30 frames, and its false
    // result is ignored. The same idiom is used below wherever a test has to let time pass without
    // an event to wait for.
    session.RunUntil([] { return false; }, 30);
    EXPECT_TRUE(blockedOnTheWay) << "the home blocks the screen for the transition";
    EXPECT_FALSE(Corvane::UI::ScreenBlockerUtil::IsActivated()) << "the opened screen lifts it";
    EXPECT_EQ(AudioManager::CountOf("MultMinionAppearFormation"), appear + (minionOnShow ? 1 : 0));
    EXPECT_EQ(AudioManager::CountOf("MultInventoryOut"), out);
    ASSERT_TRUE(LeftForTheHome());
    EXPECT_EQ(AudioManager::CountOf("MultInventoryOut"), out + 1) << "its going";
    Platform::Object::Destroy(shipped);
}

// Follows one value through three places: the local player's slot changes as the screen closes,
// the change travels in a batch, and the server's record is read after the batch has been
// answered.
TEST_F(InventoryScreenInTheGameTest, LeavingTheScreenSavesTheLowestSlotWithAMinionOnTheServer) {
    ASSERT_TRUE(OpenedFromTheHome()) << "the home's inventory button opens the mode lair's inventory substate";
    Platform::GameObject* screen = CVUIState::CurrentState()->GetGameObject();
    auto* panel = screen->GetComponent<Corvane::Multiplayer::InventoryPanel>();
    ASSERT_NE(panel, nullptr) << "the shipped state's panel is the inventory screen";
    EXPECT_TRUE(panel->Baked()) << "its mediator set it up as it opened";

    // The back button leaves for the home, which closes the screen.
    ASSERT_TRUE(LeftForTheHome());
    // The local value is checked first, so a failure shows whether the slot was chosen wrongly on
    // the screen or lost on its way to the server.
    EXPECT_EQ(handler->Player->MultiplayerData->CurrentFormationSlot, 0) << "the empty slot 1 gave way to slot 0";
    // The wait needs both conditions. An empty collection alone could mean that the batch has just
    // been sent, and being able to send alone could mean that actions are still waiting. Reading
    // the server's record any earlier could return the old slot.
    auto* batches = Corvane::Multiplayer::CachedActionsManager::Instance();
    ASSERT_TRUE(session.RunUntil([batches] { return batches->CanSend() && batches->Collected().empty(); }, 300))
        << "the batch sent as the screen closed is answered";
    const auto stored = client.Load(Device);
    ASSERT_TRUE(stored && stored->MultiplayerData);
    EXPECT_EQ(stored->MultiplayerData->CurrentFormationSlot, 0) << "the server stores the saved slot";
}

// The team editor's own back button, the one the interface tutorial lifts and hooks at its back step:
// a tap leaves for the home as the device's back does.
TEST_F(InventoryScreenInTheGameTest, TheEditorsOwnBackButtonLeavesForTheHome) {
    // The pointer to the button found after this is kept past the closing of the screen, where it
    // must be inactive. That works because leaving hides the team editor and does not destroy it.
    ASSERT_TRUE(OpenedFromTheHome());
    Platform::GameObject* back = Platform::GameObject::Find("MultInvBackButton");
    ASSERT_NE(back, nullptr) << "the team editor ships a back button";
    EXPECT_TRUE(back->ActiveInHierarchy());
    const auto* references = Platform::Object::FindObjectOfType<Corvane::Tutorials::MultiplayerInterfacePartOneTutorialReferences>();
    ASSERT_NE(references, nullptr);
    // Compares the component itself and not a name, so a second button with the same name would
    // not satisfy it.
    EXPECT_EQ(references->BackButton.Get(), back->GetComponent<Corvane::UI::UIButtonEnhanced>()) << "the tutorial's references name it";
    // Taps until the home is current, looking at the state first, as the opening helper does. The
    // message names the state the game is stuck in if the tap leads elsewhere.
    ASSERT_TRUE(session.RunUntil([back] {
        if (CVUIState::CurrentState() != nullptr && CVUIState::CurrentState()->Type == CVUIPanelType::Multiplayer_HomeState) return true;
        Platform::UI::TouchDriver::Tap(back);
        return false;
    }, 300) && In(CVUIPanelType::Multiplayer_HomeState)) << "a tap on it leaves for the home, now in " << Where();
    EXPECT_FALSE(back->ActiveInHierarchy()) << "it goes with the screen";
}

// The team screen played by touch on what the game ships: a card dragged onto an empty cell (the
// lair's board behind the screen raising its model there), a merge paid with rubies for the missing
// soul stones, a box sold, the screen left (the board put away); the server gets the edits in order
// and stores the team.
class InventoryDragsInTheGameTest : public InventoryScreenInTheGameTest {
protected:
    // Four archers with no soul stones: archer 1 in cell 0 of formation 1 (archer, archer, tank,
    // tank cells) on the current slot 0, archers 2 to 4 listed, one upgrade box listed.
    std::shared_ptr<Records::MultiplayerData> Mode() override {
        // This team leaves room for each edit the tests make: a free archer cell to drag onto,
        // spare archers to equip or merge, a box to sell. Unlike the base fixture's team, the
        // current slot 0 is the one that holds the formation.
        auto mode = std::make_shared<Records::MultiplayerData>();
        mode->League = 1;
        mode->CurrentFormationSlot = 0;
        // Coins are the soul stones of the merge. With 0 held, the whole price has to be bought
        // with rubies, which brings up the popup that the merge tests answer.
        mode->Coins = 0;
        mode->Minions.emplace();
        for (int id : {1, 2, 3, 4}) {
            auto minion = std::make_shared<Records::Minion>();
            minion->Id = id;
            minion->ArchetypeId = 1;
            // The model is what the board behind the screen and the dragged preview load. The
            // tests recognise it by a name starting with GoblinArcher, so another id here would
            // break them.
            minion->ModelId = 101;  // the shipped goblin archer
            minion->League = 1;
            minion->Level = 1;
            mode->Minions->push_back(minion);
        }
        // Just two of the four cells ask for archers. With archer 1 in cell 0, cell 1 is the
        // single empty archer cell, so a search for an empty archer cell can find no other.
        auto formation = FormationOf(1, {Records::MinionArchetype::ARCHER, Records::MinionArchetype::ARCHER, Records::MinionArchetype::TANK,
                                         Records::MinionArchetype::TANK});
        auto equipped = std::make_shared<Records::EquippedFormation>();
        equipped->FormationId = 1;
        auto at = std::make_shared<Records::MinionAtCell>();
        at->MinionId = 1;
        at->CellIndex = 0;
        equipped->MinionAtCells.emplace().push_back(at);
        auto box = std::make_shared<Records::UpgradeBox>();
        box->Id = 7;
        box->UpgradeBoxConfigId = 1;
        box->League = 1;
        mode->UpgradeBoxes.emplace().push_back(box);
        mode->Formations.emplace().push_back(formation);
        mode->EquippedFormations.emplace().push_back(equipped);
        return mode;
    }
    // A league-1 formation whose four cells, numbered 0 to 3, ask for these classes.
    static std::shared_ptr<Records::Formation> FormationOf(int id, const std::array<Records::MinionArchetype, 4>& cells) {
        // The parameter's array type fixes the number of classes at four, so the loop's bound
        // needs no check against the input.
        auto formation = std::make_shared<Records::Formation>();
        formation->Id = id;
        formation->League = 1;
        formation->Cells.emplace();
        for (int cell = 0; cell < 4; ++cell) {
            auto entry = std::make_shared<Records::FormationCell>();
            entry->Cell = cell;
            entry->Archetype = cells[static_cast<std::size_t>(cell)];
            formation->Cells->push_back(entry);
        }
        return formation;
    }
    // A card on the screen (never a drag's clone) showing that entry.
    static Corvane::Multiplayer::ItemRenderer* CardOf(bool atParty, Records::ClassType type, int pointerId) {
        // What PointerId means depends on the type: a minion, formation or box card carries that
        // entry's own id, an empty cell carries the number of the class it asks for. The search
        // returns the first match in no promised order, so it tells nothing about which cell was
        // found if two empty cells ask for the same class. Tests call it anew after each edit
        // instead of keeping a card, since an edit can change what a card shows.
        for (auto* card : Platform::Object::FindObjectsOfType<Corvane::Multiplayer::ItemRenderer>()) {
            // A card being dragged has a copy under the finger that can show the same entry.
            // Returning the copy would make a test press or measure an object that goes with the
            // drag.
            if (card->GetGameObject()->Name() == "The Clone") continue;
            if (card->IsAtParty == atParty && card->PointerType == type && card->PointerId == pointerId) return card;
        }
        return nullptr;
    }
    std::vector<std::string> Batches() {
        // The sent batches are read back from the log, one line for each. Asking rfind to search
        // from position 0 makes it a test for the line's beginning. The list covers what the sink
        // holds and not what is new since the last call, so tests compare it from the first batch
        // on.
        std::vector<std::string> sent;
        for (const auto& entry : Platform::LogSink::Entries()) {
            if (entry.Message.rfind("process_cached_actions:", 0) == 0) sent.push_back(entry.Message);
        }
        return sent;
    }
};

TEST_F(InventoryDragsInTheGameTest, DraggedCardsEquipMergeWithRubiesAndSellThenTheServerStoresTheTeam) {
    using Platform::UI::TouchDriver;
    using Records::ClassType;
    // The upgrade-box catalogue as the start-up's preload caches it with the mode's other assets, and
    // the player's language as the boot loads it.
    Corvane::Util::Alias::Cache<Corvane::Multiplayer::MultiplayerUpgradeBoxAsset>();
    // The load goes on over several frames, so the test waits for the main texts. The box's name
    // and description are compared with real words further down, which would not match without
    // them.
    Corvane::Localization::LocalizationUtil::Setup();
    ASSERT_TRUE(session.RunUntil([] { return Corvane::Localization::LocalizationUtil::IsManagerLoaded(Corvane::Localization::LocalizationManagerType::Main); }, 60));
    // A guard whose destructor drops the loaded language. ASSERT macros leave the test by
    // returning from the middle, and a plain statement at the end would be skipped then, leaving
    // the language loaded for the next test.
    struct DropLanguage {
        ~DropLanguage() { Corvane::Localization::LocalizationUtil::Main.reset(); }
    } dropLanguage;
    ASSERT_TRUE(OpenedFromTheHome());
    const int archer = static_cast<int>(Records::MinionArchetype::ARCHER);
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(true, ClassType::ARCHETYPE, archer) != nullptr && CardOf(false, ClassType::MINION, 2) != nullptr; }, 30))
        << "the shipped screen shows the party's cells and the inventory's cards";

    // The board behind the screen: the formation's markers on its cells, archer 1's model on cell 0.
    using Archetype = Records::MinionArchetype;
    auto* shown = Platform::Object::FindObjectOfType<Corvane::Multiplayer::FormationTiles>();
    ASSERT_NE(shown, nullptr) << "the shipped lair raises its formation board with the screen";
    // The board is looked at again after the screen has been left. This reference gives null once
    // its object is destroyed, where the raw pointer beside it would dangle.
    const Platform::ObjectRef<Corvane::Multiplayer::FormationTiles> board(shown);
    EXPECT_EQ(board.Get()->PlacedMarkers(Archetype::ARCHER).size(), 2u);
    EXPECT_EQ(board.Get()->PlacedMarkers(Archetype::TANK).size(), 2u);
    // Four free markers are a full pool for one class, which means that none is placed.
    EXPECT_EQ(board.Get()->FreeMarkers(Archetype::HEALER), 4) << "no marker of a kind the formation does not ask for";
    // Null stands for three cases: the board has gone, the cell has no record, or the record's
    // model has not arrived yet. The waits below can therefore poll it from the first frame on.
    const auto modelAt = [&board](std::size_t position) -> Platform::GameObject* {
        const auto* record = board.Get() != nullptr ? board.Get()->PartyModel(position) : nullptr;
        return record != nullptr ? record->Model.Get() : nullptr;
    };
    ASSERT_TRUE(session.RunUntil([&] { return modelAt(0) != nullptr; }, 30)) << "archer 1's model stands on its cell";
    EXPECT_EQ(modelAt(0)->Name().rfind("GoblinArcher", 0), 0u) << "the shipped goblin archer's model";
    // The parent is compared by address, so the model has to hang under the tile of its own cell
    // and not just stand near it.
    EXPECT_EQ(modelAt(0)->GetTransform().Parent(), &board.Get()->Tiles[0].Get()->GetTransform());
    EXPECT_EQ(modelAt(1), nullptr) << "the empty cell 1 shows its marker alone";

    // Archer 2 onto the empty archer cell 1.
    const auto dragged = TouchDriver::Drag(CardOf(false, ClassType::MINION, 2)->GetGameObject(), CardOf(true, ClassType::ARCHETYPE, archer)->GetGameObject());
    // The drop target was found by class alone. That is exact here: cell 0 holds archer 1, so cell
    // 1 is the one archer cell still empty, and the list index checked below confirms it.
    EXPECT_TRUE(dragged.Reached);
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(true, ClassType::MINION, 2) != nullptr; }, 10)) << "the cell shows archer 2";
    EXPECT_EQ(CardOf(true, ClassType::MINION, 2)->ListIndex, 1);
    // The card changes first and the model follows, as it has to be loaded. The two waits are
    // separate so that a failure tells which half is missing.
    ASSERT_TRUE(session.RunUntil([&] { return modelAt(1) != nullptr; }, 30)) << "the board raises archer 2's model on cell 1";
    EXPECT_EQ(board.Get()->PartyModel(1)->Id, 2);
    EXPECT_EQ(modelAt(1)->GetTransform().Parent(), &board.Get()->Tiles[1].Get()->GetTransform());

    // Archer 1 selected, archer 3 onto the merge area: no soul stones, so the rubies popup asks first.
    TouchDriver::Tap(CardOf(true, ClassType::MINION, 1)->GetGameObject());
    auto* screen = CVUIState::CurrentState()->GetGameObject()->GetComponent<Corvane::Multiplayer::InventoryPanel>();
    // The card is looked up anew on each pass, so the comparison holds even if the row has
    // replaced its card objects after the tap.
    ASSERT_TRUE(session.RunUntil([&] { return screen->MarkerAt() == CardOf(true, ClassType::MINION, 1); }, 5))
        << "the tapped card is selected and marked";
    Corvane::Multiplayer::MinionDescription* described = screen->SelectMinionDescription();
    ASSERT_NE(described, nullptr) << "the shipped screen makes its descriptions from its templates";
    EXPECT_TRUE(described->GetGameObject()->ActiveInHierarchy()) << "the selected minion's description shows";
    ASSERT_TRUE(described->CurrentMinion().has_value());
    EXPECT_EQ(described->CurrentMinion()->Id, 1);
    EXPECT_EQ(described->Level.Get()->GetLabel(1)->Text(), "1") << "its level";
    EXPECT_EQ(described->RaritySprites().size(), 5u) << "its league marks, made once";
    // The drop area is found by its shipped name. The result of the drag onto it is not checked,
    // because the popup that follows proves that the drop arrived.
    Platform::GameObject* merge = Platform::GameObject::Find("MultInvMerge");
    ASSERT_NE(merge, nullptr);
    TouchDriver::Drag(CardOf(false, ClassType::MINION, 3)->GetGameObject(), merge);
    // The popup answers once it is set up and has finished opening.
    Platform::GameObject* confirm = nullptr;
    // Four things have to hold before the tap: the popup exists, it has a callback to call, it no
    // longer moves, and its button is active. A tap before that could hit a popup that is not
    // ready to answer, and the merge would never be sent.
    ASSERT_TRUE(session.RunUntil([&] {
        auto* popup = Platform::Object::FindObjectOfType<Corvane::UI::GenericConfirmationPopup>();
        confirm = Platform::GameObject::Find("ConfirmButton");
        return popup != nullptr && popup->Callback && !popup->IsAnimating() && confirm != nullptr && confirm->ActiveInHierarchy();
    }, 120)) << "the missing soul stones are offered for rubies";
    EXPECT_TRUE(TouchDriver::Tap(confirm).Reached);
    auto* batches = Corvane::Multiplayer::CachedActionsManager::Instance();
    // The equip made earlier had been collected but not sent. The purchase sends at once and takes
    // it along, so the first batch carries three actions: equip, buy, upgrade. Had the equip gone
    // out alone, the size would pass 1 and the wait would fail.
    ASSERT_TRUE(session.RunUntil([&] { return Batches().size() == 1 && batches->CanSend(); }, 300))
        << "bought and merged at once; sent " << Batches().size() << (Batches().empty() ? std::string() : ": " + Batches().back());

    // The box selected shows its own description in place of the minion's.
    TouchDriver::Tap(CardOf(false, ClassType::UPGRADE, 7)->GetGameObject());
    ASSERT_TRUE(session.RunUntil([&] { return screen->MarkerAt() == CardOf(false, ClassType::UPGRADE, 7); }, 5));
    ASSERT_NE(screen->SelectUpgradeDescription(), nullptr);
    EXPECT_TRUE(screen->SelectUpgradeDescription()->GetGameObject()->ActiveInHierarchy());
    // ActiveSelf looks at the object's own switch. ActiveInHierarchy would also be false if a
    // parent had been hidden, which would not show that this description was put away.
    EXPECT_FALSE(described->GetGameObject()->ActiveSelf()) << "one description of the set at a time";
    EXPECT_EQ(screen->SelectUpgradeDescription()->ShownConfigId(), 1);
    // The shipped catalogue's box 1 (an archer's health box of value 40) and its texts: at league 1 it
    // raises health by 32 (the health curve at level 1: (1.3 + 3.97375 + 401.07 - 80) / 10, rounded down).
    Corvane::Multiplayer::UpgradeDescription* boxShown = screen->SelectUpgradeDescription();
    EXPECT_EQ(boxShown->UpgradeSprite.Get()->SpriteName, "UpgradeBoxBig-Archer-Health");
    EXPECT_EQ(boxShown->Name.Get()->GetLabel(1)->Text(), "Archer Health box");
    EXPECT_EQ(boxShown->Description.Get()->GetLabel(1)->Text(), "Archer minions only: raises Health by 32.");

    // The box onto the sell area, then back to the home.
    TouchDriver::Drag(CardOf(false, ClassType::UPGRADE, 7)->GetGameObject(), Platform::GameObject::Find("MultInvSell"));
    ASSERT_TRUE(LeftForTheHome());
    // The sale does not send a batch by itself; it waits in the collection until the screen closes
    // and then goes out before the saved slot. The count therefore rises from 1 to 2 on leaving,
    // not on the drop.
    ASSERT_TRUE(session.RunUntil([&] { return Batches().size() == 2 && batches->CanSend() && batches->Collected().empty(); }, 300));
    ASSERT_NE(board.Get(), nullptr);
    EXPECT_FALSE(board.Get()->GetGameObject()->ActiveSelf()) << "the board goes down with the screen";
    // The two archer markers seen on the board at the start are counted again with the free ones,
    // which makes the pool full at four.
    EXPECT_EQ(board.Get()->FreeMarkers(Archetype::ARCHER), 4) << "its markers back in their pool";
    // The whole text of both batches is compared, so the order of the actions counts as well as
    // their presence. The server applies them one after another, and the upgrade needs the coins
    // bought just before it.
    EXPECT_EQ(Batches(), (std::vector<std::string>{"process_cached_actions: EQUIP_MINION BUY_MULTIPLAYER_COINS UPGRADE_MINION",
                                                   "process_cached_actions: SELL_UPGRADEBOX SAVE_CURRENT_SLOT"}));

    const auto stored = client.Load(Device);
    ASSERT_TRUE(stored && stored->MultiplayerData);
    const auto& team = *stored->MultiplayerData;
    ASSERT_TRUE(team.EquippedFormations && team.EquippedFormations->size() == 1);
    // The stored order of the cells is not something to rely on, so the pairs of minion and cell
    // are sorted before the comparison.
    std::vector<std::pair<int, int>> cells;
    for (const auto& at : *(*team.EquippedFormations)[0]->MinionAtCells) cells.emplace_back(at->MinionId, at->CellIndex);
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}})) << "archer 2 stored in cell 1";
    std::vector<int> minions;
    for (const auto& minion : *team.Minions) minions.push_back(minion->Id);
    EXPECT_EQ(std::count(minions.begin(), minions.end(), 3), 0) << "archer 3 merged away";
    // A list that is absent and a list that is empty both mean that no box is left. The other
    // tests accept the two forms for cells and formations too.
    EXPECT_TRUE(!team.UpgradeBoxes || team.UpgradeBoxes->empty()) << "the box is sold";
    // The food (league 1, level 1, no experience) costs 1 x (100 + 2 x 1) = 102 soul stones, none held;
    // 102 soul stones cost ceil((102^0.3 + 1.8) x 0.22) = 2 rubies.
    EXPECT_EQ(stored->HardCurrency, Rubies - 2) << "the soul stones were paid in rubies";
}

// Archer 1 dragged from its cell onto the shipped unequip area: the cell shows its archetype again,
// archer 1 comes back to the list, and leaving the screen stores the formation without it.
TEST_F(InventoryDragsInTheGameTest, ACellsMinionDroppedOnTheUnequipAreaGoesBackToTheListAndTheServerStoresTheEmptyCell) {
    using Platform::UI::TouchDriver;
    using Records::ClassType;
    ASSERT_TRUE(OpenedFromTheHome());
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(true, ClassType::MINION, 1) != nullptr; }, 30)) << "archer 1 in its cell";
    EXPECT_EQ(CardOf(false, ClassType::MINION, 1), nullptr) << "an equipped minion is not listed";
    Platform::GameObject* unequip = Platform::GameObject::Find("MultInvUnequip");
    ASSERT_NE(unequip, nullptr) << "the shipped screen's unequip area";
    EXPECT_TRUE(TouchDriver::Drag(CardOf(true, ClassType::MINION, 1)->GetGameObject(), unequip).Reached);
    const int archer = static_cast<int>(Records::MinionArchetype::ARCHER);
    // Both halves are needed: the card has to be gone from the party and present in the list.
    // Either one alone would also be true of a minion that was lost or shown twice.
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(true, ClassType::MINION, 1) == nullptr && CardOf(false, ClassType::MINION, 1) != nullptr; }, 30))
        << "archer 1 left its cell for the list";
    // Counted by hand, because CardOf stops at its first match and could not tell one empty archer
    // cell from two. The two are cell 1, empty from the start, and cell 0, just vacated.
    int archetypeCells = 0;
    for (auto* card : Platform::Object::FindObjectsOfType<Corvane::Multiplayer::ItemRenderer>()) {
        if (card->GetGameObject()->Name() != "The Clone" && card->IsAtParty && card->PointerType == ClassType::ARCHETYPE && card->PointerId == archer) ++archetypeCells;
    }
    EXPECT_EQ(archetypeCells, 2) << "both archer cells stand empty";

    ASSERT_TRUE(LeftForTheHome());
    auto* batches = Corvane::Multiplayer::CachedActionsManager::Instance();
    // The first condition keeps the wait from ending before anything has been sent, when the
    // collection might be empty for lack of a batch. Only then do the other two mean that the
    // batch has been answered.
    ASSERT_TRUE(session.RunUntil([&] { return !Batches().empty() && batches->CanSend() && batches->Collected().empty(); }, 300));
    EXPECT_EQ(Batches(), (std::vector<std::string>{"process_cached_actions: UNEQUIP_MINION SAVE_CURRENT_SLOT"}));
    const auto stored = client.Load(Device);
    ASSERT_TRUE(stored && stored->MultiplayerData);
    const auto& team = *stored->MultiplayerData;
    // The formation itself has to stay on its slot; taking out its last minion empties the cells
    // and does not unequip it.
    ASSERT_TRUE(team.EquippedFormations && team.EquippedFormations->size() == 1);
    const auto& cells = (*team.EquippedFormations)[0]->MinionAtCells;
    EXPECT_TRUE(!cells || cells->empty()) << "the server stores the formation with no minion";
}

// The party's formation dragged onto the shipped unequip area: the formation and its archer go back
// to the list, and leaving the screen stores the slot with no formation.
TEST_F(InventoryDragsInTheGameTest, ThePartysFormationDroppedOnTheUnequipAreaTakesItsMinionsBackAndTheServerStoresTheSlotEmpty) {
    using Platform::UI::TouchDriver;
    using Records::ClassType;
    ASSERT_TRUE(OpenedFromTheHome());
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(true, ClassType::FORMATION, 1) != nullptr; }, 30)) << "the party shows formation 1";
    EXPECT_TRUE(TouchDriver::Drag(CardOf(true, ClassType::FORMATION, 1)->GetGameObject(), Platform::GameObject::Find("MultInvUnequip")).Reached);
    // A single drop moves two kinds of entries, so the wait covers the formation's card and the
    // archer's card together.
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(false, ClassType::FORMATION, 1) != nullptr && CardOf(false, ClassType::MINION, 1) != nullptr; }, 30))
        << "the formation and archer 1 are listed again";
    EXPECT_EQ(CardOf(true, ClassType::MINION, 1), nullptr);

    ASSERT_TRUE(LeftForTheHome());
    auto* batches = Corvane::Multiplayer::CachedActionsManager::Instance();
    ASSERT_TRUE(session.RunUntil([&] { return !Batches().empty() && batches->CanSend() && batches->Collected().empty(); }, 300));
    // One action stands for the whole drop. The archer's return to the list follows from the
    // formation's going, and no UNEQUIP_MINION is sent for it.
    EXPECT_EQ(Batches(), (std::vector<std::string>{"process_cached_actions: UNEQUIP_FORMATION SAVE_CURRENT_SLOT"}));
    const auto stored = client.Load(Device);
    ASSERT_TRUE(stored && stored->MultiplayerData);
    const auto& equipped = stored->MultiplayerData->EquippedFormations;
    EXPECT_TRUE(!equipped || equipped->empty()) << "the server stores no formation on the slot";
}

// A cell's minion dragged onto the formation's other archer cell on the shipped screen: it stands
// there, its old cell empty, and leaving the screen stores it on its new cell.
TEST_F(InventoryDragsInTheGameTest, ACellsMinionDraggedOntoAnotherCellMovesThereAndTheServerStoresItOnTheNewCell) {
    using Platform::UI::TouchDriver;
    using Records::ClassType;
    const int archer = static_cast<int>(Records::MinionArchetype::ARCHER);
    // Finds a card by its place and not by what it shows, which is needed here because the content
    // of both cells changes during the test. CardOf would have to be told in advance what a cell
    // holds.
    const auto cellCard = [archer](int cell) -> Corvane::Multiplayer::ItemRenderer* {
        for (auto* card : Platform::Object::FindObjectsOfType<Corvane::Multiplayer::ItemRenderer>()) {
            if (card->GetGameObject()->Name() == "The Clone" || !card->IsAtParty || card->ListIndex != cell) continue;
            // A list index alone is not enough, as another party card could carry the same one.
            // Just minions and empty archer cells pass, which leaves out the formation's own card
            // and the two tank cells.
            if (card->PointerType == ClassType::MINION || (card->PointerType == ClassType::ARCHETYPE && card->PointerId == archer)) return card;
        }
        return nullptr;
    };
    ASSERT_TRUE(OpenedFromTheHome());
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(true, ClassType::MINION, 1) != nullptr && cellCard(1) != nullptr; }, 30));
    // Ties the two ways of searching together before the drag, so that the later checks by place
    // are known to speak of archer 1's cell.
    ASSERT_EQ(cellCard(0), CardOf(true, ClassType::MINION, 1)) << "archer 1 in cell 0";
    ASSERT_EQ(cellCard(1)->PointerType, ClassType::ARCHETYPE) << "cell 1 stands empty";
    EXPECT_TRUE(TouchDriver::Drag(CardOf(true, ClassType::MINION, 1)->GetGameObject(), cellCard(1)->GetGameObject()).Reached);
    // The minion's id is checked too, since any minion in cell 1 would satisfy the type alone.
    ASSERT_TRUE(session.RunUntil([&] {
        return cellCard(1) != nullptr && cellCard(1)->PointerType == ClassType::MINION && cellCard(1)->PointerId == 1;
    }, 30)) << "archer 1 moved to cell 1";
    ASSERT_NE(cellCard(0), nullptr);
    EXPECT_EQ(cellCard(0)->PointerType, ClassType::ARCHETYPE) << "cell 0 stands empty";
    EXPECT_EQ(CardOf(false, ClassType::MINION, 1), nullptr) << "not listed: still equipped";

    ASSERT_TRUE(LeftForTheHome());
    auto* batches = Corvane::Multiplayer::CachedActionsManager::Instance();
    ASSERT_TRUE(session.RunUntil([&] { return !Batches().empty() && batches->CanSend() && batches->Collected().empty(); }, 300));
    // A move is a single EQUIP_MINION that names the new cell; no unequip goes before it. The size
    // check on the stored cells below shows that the server cleared the old cell by itself and did
    // not store archer 1 twice.
    EXPECT_EQ(Batches(), (std::vector<std::string>{"process_cached_actions: EQUIP_MINION SAVE_CURRENT_SLOT"}));
    const auto stored = client.Load(Device);
    ASSERT_TRUE(stored && stored->MultiplayerData);
    const auto& equipped = stored->MultiplayerData->EquippedFormations;
    ASSERT_TRUE(equipped && equipped->size() == 1);
    const auto& cells = (*equipped)[0]->MinionAtCells;
    ASSERT_TRUE(cells && cells->size() == 1);
    EXPECT_EQ((*cells)[0]->MinionId, 1);
    EXPECT_EQ((*cells)[0]->CellIndex, 1) << "the server stores archer 1 on cell 1";
}

// Short of rubies for the missing soul stones: the merge's buy popup leads to "NOT ENOUGH RUBIES",
// whose yes opens the mode's shop over the screen; nothing is bought or merged.
TEST_F(InventoryDragsInTheGameTest, ShortOfRubiesTheMergesYesOpensTheShop) {
    using Platform::UI::TouchDriver;
    using Records::ClassType;
    // Empties the local player alone; the server's record keeps the 5000 from SetUp. The shortage
    // is thus found on the screen, before any request, and that is why no batch may appear at the
    // end.
    handler->Player->SetHardCurrency(0);
    ASSERT_TRUE(OpenedFromTheHome());
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(true, ClassType::MINION, 1) != nullptr && CardOf(false, ClassType::MINION, 3) != nullptr; }, 30));
    TouchDriver::Tap(CardOf(true, ClassType::MINION, 1)->GetGameObject());
    session.RunUntil([] { return false; }, 3);
    TouchDriver::Drag(CardOf(false, ClassType::MINION, 3)->GetGameObject(), Platform::GameObject::Find("MultInvMerge"));
    // Answers whichever popup is up, and is used for both the offer and the warning. It reports
    // through EXPECT and a returned bool, because ASSERT returns without a value and cannot be
    // used in a function that has a result. The caller turns the answer into a fatal failure.
    const auto answer = [&](const char* what) {
        Platform::GameObject* confirm = nullptr;
        const bool up = session.RunUntil([&] {
            auto* popup = Platform::Object::FindObjectOfType<Corvane::UI::GenericConfirmationPopup>();
            confirm = Platform::GameObject::Find("ConfirmButton");
            return popup != nullptr && popup->Callback && !popup->IsAnimating() && confirm != nullptr && confirm->ActiveInHierarchy();
        }, 120);
        EXPECT_TRUE(up) << what;
        return up && TouchDriver::Tap(confirm).Reached;
    };
    ASSERT_TRUE(answer("the missing soul stones offered for rubies"));
    Corvane::Multiplayer::GUI::Panels::MultiplayerGenericConfirmationPopup* warning = nullptr;
    // The title is compared, since finding a popup of the type would not prove that it is the
    // warning. The pointer is looked up again on each pass, as the first popup is closing while
    // the second comes up.
    ASSERT_TRUE(session.RunUntil([&] {
        warning = Platform::Object::FindObjectOfType<Corvane::Multiplayer::GUI::Panels::MultiplayerGenericConfirmationPopup>();
        return warning != nullptr && warning->TitleLabel.Get() != nullptr && warning->TitleLabel->Text() == "NOT ENOUGH RUBIES";
    }, 120)) << "the rubies fall short";
    EXPECT_EQ(warning->InformationLabel->Text(), "\nOpen the store for some more?\n");
    ASSERT_TRUE(answer("the warning's yes"));
    // The shop is noticed by its cached panel becoming non-null. What follows checks that the way
    // there left things alone: archer 3 still listed, no batch sent, the balance still 0.
    ASSERT_TRUE(session.RunUntil([] { return Corvane::Multiplayer::MultiplayerShopGUIUtil::ShopPanelCached != nullptr; }, 120)) << "the shop opens";
    EXPECT_NE(CardOf(false, ClassType::MINION, 3), nullptr) << "nothing merged";
    EXPECT_TRUE(Batches().empty()) << "nothing bought";
    EXPECT_EQ(handler->Player->HardCurrency(), 0);
}

// The shipped screen's dragged model preview: a minion's card held still under the finger raises the
// minion's shipped model over it; over a formation cell the model shrinks away and back off it grows
// again; the drag's end takes the model. A drag let go while its model is still loading leaves none.
TEST_F(InventoryDragsInTheGameTest, AHeldMinionCardFloatsItsModelWhichShrinksOverACellAndGoesWithTheDrag) {
    using Platform::UI::TouchDriver;
    using Records::ClassType;
    ASSERT_TRUE(OpenedFromTheHome());
    const int archer = static_cast<int>(Records::MinionArchetype::ARCHER);
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(true, ClassType::ARCHETYPE, archer) != nullptr && CardOf(false, ClassType::MINION, 2) != nullptr; }, 30));
    // The preview is reached in two ways below. The reference is used while waiting, when the
    // object might go, and the raw pointer once the model has arrived.
    auto* preview = Platform::Object::FindObjectOfType<Corvane::Multiplayer::InventoryPanelModelPreview>();
    ASSERT_NE(preview, nullptr) << "the shipped screen carries its preview";
    const Platform::ObjectRef<Corvane::Multiplayer::InventoryPanelModelPreview> held(preview);
    // From here on this name hides the fixture's own holder member, the one SetUp uses, for the
    // rest of the test.
    Platform::GameObject* holder = preview->FakeContainer.Get();
    ASSERT_NE(holder, nullptr);
    const auto scale = [holder] { return holder->GetTransform().LocalScale().x; };

    // Another card of the list serves as a place that is no formation cell. Moving the finger
    // there takes it off the cell without ending the drag.
    Platform::GameObject* list = CardOf(false, ClassType::MINION, 3)->GetGameObject();
    // Press and BeginDrag are used instead of Drag, because Drag also lets go. The finger has to
    // stay down while the model loads, grows and shrinks.
    ASSERT_TRUE(TouchDriver::Press(CardOf(false, ClassType::MINION, 2)->GetGameObject()).Reached);
    ASSERT_TRUE(TouchDriver::BeginDrag());
    ASSERT_TRUE(session.RunUntil([&] { return held.Get() != nullptr && held.Get()->DraggedModel() != nullptr; }, 120))
        << "the finger held still long enough: the model arrives";
    Platform::GameObject* model = preview->DraggedModel();
    EXPECT_EQ(model->Name().rfind("GoblinArcher", 0), 0u) << "the shipped goblin archer's model, not " << model->Name();
    EXPECT_EQ(model->GetTransform().Parent(), &holder->GetTransform());
    // The scale is compared exactly, so the growing has to end on 1 and not merely near it; the
    // shrinking likewise has to end on exactly 0.
    ASSERT_TRUE(session.RunUntil([&] { return scale() == 1.0f; }, 120)) << "it grows in";

    TouchDriver::MoveTo(CardOf(true, ClassType::ARCHETYPE, archer)->GetGameObject());
    ASSERT_TRUE(session.RunUntil([&] { return scale() == 0.0f; }, 120)) << "over a formation cell it shrinks away";
    EXPECT_TRUE(preview->IsOver());
    // The same object must still be held at scale 0. If it had been dropped and loaded again, the
    // pointer would differ.
    EXPECT_EQ(preview->DraggedModel(), model) << "shrunk, not dropped";
    TouchDriver::MoveTo(list);
    ASSERT_TRUE(session.RunUntil([&] { return scale() == 1.0f; }, 120)) << "off the cell it grows again";
    EXPECT_FALSE(preview->IsOver());

    // Taken before the finger lifts. The model is destroyed after that, and this reference can
    // then be asked safely for null where the raw pointer could not.
    const Platform::ObjectRef<Platform::GameObject> shown(model);
    TouchDriver::Release();
    session.RunUntil([] { return false; }, 3);
    EXPECT_EQ(preview->DraggedModel(), nullptr);
    EXPECT_EQ(shown.Get(), nullptr) << "the drag's end destroys the model";

    // Let go on the frame its load starts: the load stops with the drag and places nothing.
    ASSERT_TRUE(TouchDriver::Press(CardOf(false, ClassType::MINION, 2)->GetGameObject()).Reached);
    ASSERT_TRUE(TouchDriver::BeginDrag());
    // Catches the short time between the start of the load and the arrival of the model. The check
    // after it confirms that nothing has been placed yet, so the release falls into that gap.
    ASSERT_TRUE(session.RunUntil([&] { return preview->IsLoading(); }, 120));
    EXPECT_EQ(preview->DraggedModel(), nullptr) << "still on its way";
    TouchDriver::Release();
    // Thirty frames give a load that had not been stopped the time to finish. Checking at once
    // would pass even if the model turned up a little later.
    session.RunUntil([] { return false; }, 30);
    EXPECT_EQ(preview->DraggedModel(), nullptr);
    EXPECT_FALSE(preview->IsLoading());
    // Looks at the children themselves, as the preview could have forgotten a model that still
    // hangs in its container. An empty container passes without a check.
    for (std::size_t i = 0; i < holder->GetTransform().ChildCount(); ++i) {
        EXPECT_NE(holder->GetTransform().GetChild(i)->GetGameObject()->Name().rfind("GoblinArcher", 0), 0u) << "no model left in the holder";
    }
}

// A new minion's card wears its badge on the shipped screen; leaving the screen clears every new-item
// badge of the mode.
TEST_F(InventoryDragsInTheGameTest, ANewMinionsCardShowsItsBadgeAndLeavingClearsTheBadges) {
    using Corvane::Notifications::NotificationManager;
    using Records::ClassType;
    // The mode's scene may come without this manager, so one is made if there is none. An existing
    // one is used as it is, because the cards ask the shared instance.
    if (NotificationManager::Instance() == nullptr) Platform::GameObject::Create("Notifications")->AddComponent<NotificationManager>();
    NotificationManager* badges = NotificationManager::Instance();
    ASSERT_NE(badges, nullptr);
    // Added before the screen opens, so the cards are built with the notification already there.
    // Minion 4 gets none and serves as the counterpart.
    badges->AddItemNotification(std::make_shared<Corvane::Notifications::MultiplayerItemCollectedNotification>(3, ClassType::MINION));
    ASSERT_TRUE(badges->HasItemNotification(3, ClassType::MINION));
    ASSERT_TRUE(OpenedFromTheHome());
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(false, ClassType::MINION, 3) != nullptr && CardOf(false, ClassType::MINION, 4) != nullptr; }, 30));
    // Each card carries the badge object, new or not, and its sprite is switched on or off. So
    // null means that the card has no badge at all, and Enabled tells whether the badge is seen.
    // The card is looked up on each call and must be listed, which the wait above has seen to.
    const auto badgeOf = [&](int minion) -> Platform::UI::Sprite* {
        Platform::GameObject* badge = CardOf(false, ClassType::MINION, minion)->Notification.Get();
        return badge != nullptr ? badge->GetComponent<Platform::UI::Sprite>() : nullptr;
    };
    ASSERT_NE(badgeOf(3), nullptr) << "the shipped card carries a badge";
    EXPECT_TRUE(badgeOf(3)->Enabled()) << "the new minion's badge shows";
    EXPECT_FALSE(badgeOf(4)->Enabled()) << "an old minion's does not";
    ASSERT_TRUE(LeftForTheHome());
    EXPECT_FALSE(badges->HasItemNotification(3, ClassType::MINION)) << "leaving the inventory clears its badges";
}

// The shipped selection marker: a tapped card wears it, as the card's sibling at the card's place (in
// the list or the party row, whichever holds the card), and a second tap on the card takes it off.
TEST_F(InventoryDragsInTheGameTest, TheSelectedCardWearsTheMarkerAsItsSiblingAtItsPlaceAndASecondTapTakesItOff) {
    using Platform::UI::TouchDriver;
    using Records::ClassType;
    ASSERT_TRUE(OpenedFromTheHome());
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(true, ClassType::MINION, 1) != nullptr && CardOf(false, ClassType::MINION, 2) != nullptr; }, 30));
    auto* screen = CVUIState::CurrentState()->GetGameObject()->GetComponent<Corvane::Multiplayer::InventoryPanel>();
    ASSERT_TRUE(screen != nullptr && screen->SelectedMarker.Get() != nullptr) << "the screen ships its marker";
    Platform::GameObject* marker = screen->SelectedMarker.Get()->GetGameObject();
    EXPECT_EQ(marker->Name(), "MultInvSelectedMarker");
    EXPECT_FALSE(marker->ActiveSelf()) << "nothing is selected yet";
    // Worn means three things at once: the marker shows, it shares the card's parent, and it
    // stands at the card's place. The place is compared by squared distance, so 1e-6 allows a gap
    // of up to 0.001 and needs no square root.
    const auto wornBy = [marker](Corvane::Multiplayer::ItemRenderer* card) {
        const Platform::Transform& at = card->GetGameObject()->GetTransform();
        const Platform::Vector3 gap = marker->GetTransform().Position() - at.Position();
        return marker->ActiveInHierarchy() && marker->GetTransform().Parent() == at.Parent() &&
               gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < 1e-6f;
    };
    // The order matters: the party's card comes second and is still selected after the loop, which
    // the second tap below depends on. Going from the list to the party also makes the marker
    // change its parent.
    for (const bool atParty : {false, true}) {
        SCOPED_TRACE(atParty ? "the party's card" : "the list's card");
        auto* card = CardOf(atParty, ClassType::MINION, atParty ? 1 : 2);
        EXPECT_TRUE(TouchDriver::Tap(card->GetGameObject()).Reached);
        ASSERT_TRUE(session.RunUntil([&] { return wornBy(CardOf(atParty, ClassType::MINION, atParty ? 1 : 2)); }, 5));
        EXPECT_NE(marker->GetTransform().Parent(), &card->GetGameObject()->GetTransform()) << "not the card's own child";
    }
    auto* button = CardOf(true, ClassType::MINION, 1)->GetGameObject()->GetComponent<Corvane::UI::UIButtonEnhanced>();
    ASSERT_NE(button, nullptr);
    // A button ignores clicks for a while after it has taken one. Without this wait the second tap
    // would be swallowed and the marker would stay.
    ASSERT_TRUE(session.RunUntil([button] { return !button->OnCooldown(); }, 300));
    EXPECT_TRUE(TouchDriver::Tap(CardOf(true, ClassType::MINION, 1)->GetGameObject()).Reached);
    ASSERT_TRUE(session.RunUntil([marker] { return !marker->ActiveSelf(); }, 5)) << "the second tap unselects";
}

// A card dropped on the shipped compare tab opens it on the card's description; leaving the screen
// closes the tab back to its place and hides the compared description.
TEST_F(InventoryDragsInTheGameTest, ACardDroppedOnTheCompareTabKeepsItOpenUntilTheScreenIsLeft) {
    using Platform::UI::TouchDriver;
    using Records::ClassType;
    using Corvane::Multiplayer::CompareContainerDropSpot;
    ASSERT_TRUE(OpenedFromTheHome());
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(false, ClassType::MINION, 2) != nullptr; }, 30));
    auto* screen = CVUIState::CurrentState()->GetGameObject()->GetComponent<Corvane::Multiplayer::InventoryPanel>();
    Platform::GameObject* shipped = Platform::GameObject::Find("MultInvCompare");
    ASSERT_TRUE(screen != nullptr && shipped != nullptr);
    auto* tab = shipped->GetComponent<CompareContainerDropSpot>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(screen->CompareContainer.Get(), tab) << "the screen links the shipped tab";
    // The closed place is measured and not written down as a number, so both checks further down
    // are relative to where the shipped screen puts the tab.
    const float closedX = shipped->GetTransform().LocalPosition().x;

    EXPECT_TRUE(TouchDriver::Drag(CardOf(false, ClassType::MINION, 2)->GetGameObject(), shipped).Reached);
    // The tab slides, so its position is read after it has had 30 frames to arrive. The same pause
    // precedes the check of the way back.
    session.RunUntil([] { return false; }, 30);
    EXPECT_TRUE(tab->IsOpened()) << "a drop keeps it open";
    ASSERT_TRUE(screen->Compared().has_value());
    EXPECT_EQ(screen->Compared()->Id, 2);
    ASSERT_NE(screen->CompareMinionDescription(), nullptr);
    EXPECT_TRUE(screen->CompareMinionDescription()->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(shipped->GetTransform().LocalPosition().x, closedX - 490.0f) << "the open tab stands 490 left of its closed place";

    ASSERT_TRUE(LeftForTheHome());
    EXPECT_FALSE(tab->IsOpened()) << "leaving the screen closes it";
    // The comparison itself is forgotten, while its description object lives on and is merely
    // switched off. That is why the next line can still reach it through the screen.
    EXPECT_FALSE(screen->Compared().has_value());
    EXPECT_FALSE(screen->CompareMinionDescription()->GetGameObject()->ActiveSelf());
    session.RunUntil([] { return false; }, 30);
    EXPECT_FLOAT_EQ(shipped->GetTransform().LocalPosition().x, closedX) << "slid back to its place";
}

// The compare tab's and the merge area's right edges, as the shipped screen ties them: on an ordinary
// screen where they are authored, on a notched one moved in from the rounded corners.
// The drags' team with a second formation listed: formation 2, its cells tank, tank, archer, archer.
class InventoryFormationSwitchInTheGameTest : public InventoryDragsInTheGameTest {
protected:
    std::shared_ptr<Records::MultiplayerData> Mode() override {
        // Starts from the drags' team and adds to it, so slot 0 still holds formation 1 with
        // archer 1. The list of formations is already engaged by the base version and can be
        // pushed into directly.
        auto mode = InventoryDragsInTheGameTest::Mode();
        mode->Formations->push_back(FormationOf(2, {Records::MinionArchetype::TANK, Records::MinionArchetype::TANK, Records::MinionArchetype::ARCHER,
                                                    Records::MinionArchetype::ARCHER}));
        return mode;
    }
};

// The listed formation dragged onto the party's on the shipped screen: the slot holds formation 2 with
// four empty cells of its own classes, formation 1 and its archer are listed again, and leaving the
// screen stores formation 2 on the slot with no minion, by one formation action.
TEST_F(InventoryFormationSwitchInTheGameTest, AListedFormationDroppedOnThePartysSwitchesItAndTheServerStoresTheNewFormationEmpty) {
    using Platform::UI::TouchDriver;
    using Records::ClassType;
    ASSERT_TRUE(OpenedFromTheHome());
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(true, ClassType::FORMATION, 1) != nullptr && CardOf(false, ClassType::FORMATION, 2) != nullptr; }, 30));
    EXPECT_TRUE(TouchDriver::Drag(CardOf(false, ClassType::FORMATION, 2)->GetGameObject(), CardOf(true, ClassType::FORMATION, 1)->GetGameObject()).Reached);
    // The exchange is complete when the two formations have changed places, so both cards are
    // waited for and not just the new one on the slot.
    ASSERT_TRUE(session.RunUntil([&] { return CardOf(true, ClassType::FORMATION, 2) != nullptr && CardOf(false, ClassType::FORMATION, 1) != nullptr; }, 30))
        << "formation 2 on the slot, formation 1 listed";
    EXPECT_NE(CardOf(false, ClassType::MINION, 1), nullptr) << "archer 1 left the slot for the list";
    EXPECT_EQ(CardOf(true, ClassType::MINION, 1), nullptr);
    // The -1 marks a cell for which no empty card was found. A missing or occupied cell then shows
    // up in the comparison as a -1 in its position.
    std::vector<int> cellClasses(4, -1);
    for (auto* card : Platform::Object::FindObjectsOfType<Corvane::Multiplayer::ItemRenderer>()) {
        if (card->GetGameObject()->Name() == "The Clone" || !card->IsAtParty || card->PointerType != ClassType::ARCHETYPE) continue;
        // The range is checked before the cast, as a negative index would turn into a huge
        // unsigned one and write outside the four entries.
        if (card->ListIndex >= 0 && card->ListIndex < 4) cellClasses[static_cast<std::size_t>(card->ListIndex)] = card->PointerId;
    }
    const int tank = static_cast<int>(Records::MinionArchetype::TANK);
    const int archer = static_cast<int>(Records::MinionArchetype::ARCHER);
    EXPECT_EQ(cellClasses, (std::vector<int>{tank, tank, archer, archer})) << "four empty cells of formation 2's classes";

    ASSERT_TRUE(LeftForTheHome());
    auto* batches = Corvane::Multiplayer::CachedActionsManager::Instance();
    ASSERT_TRUE(session.RunUntil([&] { return !Batches().empty() && batches->CanSend() && batches->Collected().empty(); }, 300));
    // Here too one action does everything: it puts formation 2 on the slot and sends formation 1
    // and its archer back, with no unequip recorded.
    EXPECT_EQ(Batches(), (std::vector<std::string>{"process_cached_actions: EQUIP_FORMATION SAVE_CURRENT_SLOT"}));
    const auto stored = client.Load(Device);
    ASSERT_TRUE(stored && stored->MultiplayerData);
    const auto& equipped = stored->MultiplayerData->EquippedFormations;
    ASSERT_TRUE(equipped && equipped->size() == 1);
    EXPECT_EQ((*equipped)[0]->FormationId, 2);
    EXPECT_EQ((*equipped)[0]->SlotId, 0);
    const auto& cells = (*equipped)[0]->MinionAtCells;
    EXPECT_TRUE(!cells || cells->empty()) << "the new formation stands empty";
}

// Makes the device report a notch from the start, so the screen opens for the first time on it.
// The home's test instead raises the flag by hand between two openings. The test below first
// checks that the report has reached the handler.
class InventoryOnANotchedScreenTest : public InventoryScreenInTheGameTest {
protected:
    bool NotchedScreen() const override { return true; }
};

// Gives -1 for an object that is missing or has no widget. None of the expected values, 0, -305
// and 305, equals it, so a renamed object fails the check instead of passing as an untouched edge.
int RightEdgeOf(const char* shipped) {
    Platform::GameObject* object = Platform::GameObject::Find(shipped);
    auto* widget = object != nullptr ? object->GetComponent<Platform::UI::Widget>() : nullptr;
    return widget != nullptr ? widget->RightAnchor.Absolute : -1;
}

TEST_F(InventoryScreenInTheGameTest, OnAnOrdinaryScreenTheCompareTabAndMergeAreaKeepTheirAuthoredEdges) {
    ASSERT_TRUE(OpenedFromTheHome());
    EXPECT_EQ(RightEdgeOf("MultInvCompare"), 0);
    EXPECT_EQ(RightEdgeOf("MultInvMerge"), 0);
}

// Both edges move by the same 305, with opposite signs, whereas the ordinary screen leaves both at
// 0.
TEST_F(InventoryOnANotchedScreenTest, TheCompareTabAndMergeAreaMoveTheirRightEdgesInFromTheCorners) {
    ASSERT_TRUE(handler->IsPlayingOnIphoneX) << "the device reports its notch";
    ASSERT_TRUE(OpenedFromTheHome());
    EXPECT_EQ(RightEdgeOf("MultInvCompare"), -305);
    EXPECT_EQ(RightEdgeOf("MultInvMerge"), 305);
}

// The screen's button rows as the game ships them: a filter per archetype of the shipped catalogue,
// then formations and boxes; a party-slot button per slot. Tapped, a filter lists its kind alone and
// tapped again lists everything; a slot's button changes the slot and the board's cells with it, and
// leaving saves the slot on the server.
TEST_F(InventoryDragsInTheGameTest, TheFilterAndPartyButtonsFilterTheRowAndChangeTheSlot) {
    using Platform::UI::TouchDriver;
    using Records::ClassType;
    using Archetype = Records::MinionArchetype;
    ASSERT_TRUE(OpenedFromTheHome());
    auto* screen = CVUIState::CurrentState()->GetGameObject()->GetComponent<Corvane::Multiplayer::InventoryPanel>();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> icons;
    for (const auto& button : screen->FilterButtons()) icons.push_back(button.Get()->Icon.Get()->SpriteName);
    EXPECT_EQ(icons, (std::vector<std::string>{"Icon-Archer", "Icon-Tank", "IconSupp", "Icon-Mage", "Icon-Formation", "Upgrade-Icon"}))
        << "the shipped catalogue's four archetypes, then formations and boxes";
    ASSERT_EQ(screen->FilterButtons().size(), 6u);
    EXPECT_EQ(screen->FilterButtons()[5].Get()->Filter.Index, 5);
    std::vector<std::string> labels;
    for (const auto& button : screen->PartyButtons()) labels.push_back(button.Get()->LabelGroup.Get()->GetLabel(1)->Text());
    // The labels count from 1 and the slots from 0, so the button at index 1 reads 2. The messages
    // in this test use the labels: slot 2 there is index 1 here.
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3"}));
    // The current slot's button is told by its background being exactly white; another colour
    // counts as not lit.
    const auto lit = [screen](std::size_t slot) {
        return screen->PartyButtons().at(slot).Get()->Background.Get()->GetColor() == Platform::Color::white;
    };
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1));
    // Being found is not enough, as a filter can hide a card without removing it. The card has to
    // be active up through its parents to count as listed.
    const auto shown = [](Records::ClassType type, int id) {
        auto* card = CardOf(false, type, id);
        return card != nullptr && card->GetGameObject()->ActiveInHierarchy();
    };
    ASSERT_TRUE(session.RunUntil([&] { return shown(ClassType::MINION, 2) && shown(ClassType::UPGRADE, 7); }, 30));

    // Index 5 is the last of the six filters, the one for boxes. The minion's card has to vanish
    // while box 7 stays, which tells a working filter from an emptied list.
    Platform::GameObject* boxes = screen->FilterButtons()[5].Get()->GetGameObject();
    EXPECT_TRUE(TouchDriver::Tap(boxes).Reached);
    ASSERT_TRUE(session.RunUntil([&] { return !shown(ClassType::MINION, 2); }, 30)) << "the boxes' filter lists no minion";
    EXPECT_TRUE(shown(ClassType::UPGRADE, 7));
    EXPECT_EQ(screen->FilterHighlight(), screen->FilterButtons()[5].Get());
    // A button takes one click per short while; the finger comes back after it.
    auto* button = screen->FilterButtons()[5].Get()->Button.Get();
    ASSERT_TRUE(session.RunUntil([button] { return !button->OnCooldown(); }, 300));
    EXPECT_TRUE(TouchDriver::Tap(boxes).Reached);
    ASSERT_TRUE(session.RunUntil([&] { return shown(ClassType::MINION, 2); }, 30)) << "a second tap lists everything again";
    EXPECT_EQ(screen->FilterHighlight(), nullptr);

    auto* board = Platform::Object::FindObjectOfType<Corvane::Multiplayer::FormationTiles>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->PlacedMarkers(Archetype::ARCHER).size(), 2u);
    EXPECT_TRUE(TouchDriver::Tap(screen->PartyButtons()[1].Get()->GetGameObject()).Reached);
    // Read straight after the tap with no frames run in between, so the slot, the lit button and
    // the board's markers all have to change within the tap itself.
    EXPECT_EQ(handler->Player->MultiplayerData->CurrentFormationSlot, 1);
    EXPECT_TRUE(lit(1));
    EXPECT_FALSE(lit(0));
    EXPECT_EQ(board->PlacedMarkers(Archetype::ARCHER).size(), 0u) << "slot 2 holds no formation";
    EXPECT_TRUE(TouchDriver::Tap(screen->PartyButtons()[0].Get()->GetGameObject()).Reached);
    EXPECT_EQ(handler->Player->MultiplayerData->CurrentFormationSlot, 0);
    EXPECT_EQ(board->PlacedMarkers(Archetype::ARCHER).size(), 2u) << "slot 1's formation back on the board";

    ASSERT_TRUE(LeftForTheHome());
    auto* batches = Corvane::Multiplayer::CachedActionsManager::Instance();
    ASSERT_TRUE(session.RunUntil([&] { return Batches().size() == 1 && batches->CanSend() && batches->Collected().empty(); }, 300));
    // The slot was changed twice, to 1 and back to 0, yet the one action is the save made on
    // leaving. It carries the slot that is current at that moment.
    EXPECT_EQ(Batches(), (std::vector<std::string>{"process_cached_actions: SAVE_CURRENT_SLOT"})) << "a slot change alone records nothing";
    const auto stored = client.Load(Device);
    ASSERT_TRUE(stored && stored->MultiplayerData);
    EXPECT_EQ(stored->MultiplayerData->CurrentFormationSlot, 0);
}

// The shipped party row's frame is drawn only while the current slot holds a formation: slot 1's
// formation shows it, the empty slot 2 takes it away, and slot 1 brings it back.
TEST_F(InventoryDragsInTheGameTest, ThePartyRowsFrameShowsOnlyWhileTheSlotHoldsAFormation) {
    using Platform::UI::TouchDriver;
    ASSERT_TRUE(OpenedFromTheHome());
    auto* screen = CVUIState::CurrentState()->GetGameObject()->GetComponent<Corvane::Multiplayer::InventoryPanel>();
    auto* party = Platform::Object::FindObjectOfType<Corvane::Multiplayer::EquippedFormationRenderer>();
    ASSERT_TRUE(screen != nullptr && party != nullptr);
    ASSERT_NE(party->PartyFrame.Get(), nullptr) << "the shipped row links its frame";
    Platform::UI::Sprite* frame = party->PartyFrame.Get();
    ASSERT_TRUE(session.RunUntil([frame] { return frame->Enabled(); }, 5)) << "slot 1 holds formation 1";
    // The pairs give the slot to tap and whether the frame should show then. The empty slot 1
    // comes first because slot 0 is current at the start, so both taps are real changes.
    for (const auto& [slot, framed] : {std::pair{1, false}, std::pair{0, true}}) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(TouchDriver::Tap(screen->PartyButtons()[static_cast<std::size_t>(slot)].Get()->GetGameObject()).Reached);
        session.RunUntil([] { return false; }, 2);
        EXPECT_EQ(handler->Player->MultiplayerData->CurrentFormationSlot, slot);
        EXPECT_EQ(frame->Enabled(), framed);
    }
}

// The row's formation and box cards, made from the shipped screen's kind templates, draw their
// league's skulls as the minion cards do: the league's step within its rank of the shipped three
// leagues per rank, the last skulls of five shown, smaller and closer the more there are, in the
// rank's colour.
class InventoryCardSkullsInTheGameTest : public InventoryDragsInTheGameTest {
protected:
    std::shared_ptr<Records::MultiplayerData> Mode() override {
        auto mode = InventoryDragsInTheGameTest::Mode();
        // A copy of formation 1 that differs in id and league. The copy shares the cell records
        // with the first one through their pointers, so a cell must not be changed through either
        // of them here.
        auto formation = std::make_shared<Records::Formation>(*(*mode->Formations)[0]);
        formation->Id = 2;
        formation->League = 2;
        mode->Formations->push_back(formation);
        // Together with box 7 of league 1 and the formation of league 2, these give leagues 1 to
        // 4: one full rank of three and the first step of the next.
        for (auto [id, league] : {std::pair{8, 3}, std::pair{9, 4}}) {
            auto box = std::make_shared<Records::UpgradeBox>();
            box->Id = id;
            box->UpgradeBoxConfigId = 1;
            box->League = league;
            mode->UpgradeBoxes->push_back(box);
        }
        return mode;
    }
    // The card's current renderer decides which kind it is. Null covers a missing card, a renderer
    // not yet made and a kind without skulls, such as a minion here, so the test can wait on it.
    // The result points into the renderer and is good just as long as that lives.
    static const Corvane::Multiplayer::LeagueSkulls* SkullsOf(Corvane::Multiplayer::ItemRenderer* card) {
        if (card == nullptr) return nullptr;
        if (auto* formation = dynamic_cast<Corvane::Multiplayer::FormationRenderer*>(card->CurrentRenderer())) return &formation->Skulls;
        if (auto* box = dynamic_cast<Corvane::Multiplayer::UpgradeRenderer*>(card->CurrentRenderer())) return &box->Skulls;
        return nullptr;
    }
};

TEST_F(InventoryCardSkullsInTheGameTest, FormationAndBoxCardsShowTheirLeaguesSkulls) {
    using Records::ClassType;
    ASSERT_TRUE(OpenedFromTheHome());
    const Platform::Color rank1{0.80f, 0.50f, 0.25f, 1.0f};
    const Platform::Color rank2{0.80f, 0.82f, 0.86f, 1.0f};
    // One row of the table: which card to find and what its skulls should look like. The five
    // flags run in the order of the sprites, and the last ones are the ones shown.
    struct Case {
        ClassType type;
        int id;
        std::vector<bool> shown;
        float scale;
        float cellWidth;
        Platform::Color colour;
    };
    // With three leagues to a rank, league 3 is the third step and shows three skulls, while
    // league 4 starts the second rank with one skull again. Each further skull takes 0.075 off the
    // scale and 6.25 off the width: 1.0, 0.925, 0.85 and 55.5, 49.25, 43.0.
    const Case cases[] = {
        {ClassType::FORMATION, 2, {false, false, false, true, true}, 0.925f, 49.25f, rank1},  // league 2
        {ClassType::UPGRADE, 8, {false, false, true, true, true}, 0.85f, 43.0f, rank1},      // league 3
        {ClassType::UPGRADE, 9, {false, false, false, false, true}, 1.0f, 55.5f, rank2},     // league 4
        {ClassType::UPGRADE, 7, {false, false, false, false, true}, 1.0f, 55.5f, rank1},     // league 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.id);
        Corvane::Multiplayer::ItemRenderer* card = nullptr;
        // The predicate assigns the card as it looks for it, so the card used below is the one
        // whose skulls were found. The card can be there some frames before its renderer is.
        ASSERT_TRUE(session.RunUntil([&] { return (card = CardOf(false, c.type, c.id)) != nullptr && SkullsOf(card) != nullptr; }, 30))
            << "the row lists the entry on a card of its kind";
        const auto& skulls = *SkullsOf(card);
        ASSERT_EQ(skulls.Sprites.size(), 5u) << "five skulls made from the card's template";
        std::vector<bool> shown;
        for (const auto& skull : skulls.Sprites) {
            ASSERT_NE(skull.Get(), nullptr);
            shown.push_back(skull.Get()->GetGameObject()->ActiveSelf());
            // Colour and scale are checked on the hidden skulls too; the setting covers all five
            // and just the active flag differs.
            EXPECT_EQ(skull.Get()->GetColor(), c.colour);
            EXPECT_FLOAT_EQ(skull.Get()->GetTransform()->LocalScale().x, c.scale);
        }
        EXPECT_EQ(shown, c.shown);
        ASSERT_NE(skulls.SkullsGrid.Get(), nullptr);
        EXPECT_FLOAT_EQ(skulls.SkullsGrid.Get()->CellWidth, c.cellWidth);
        EXPECT_EQ(skulls.SkullsGrid.Get()->GetGameObject()->GetTransform().Parent(), card->CurrentRenderer()->ItemTransform())
            << "the skulls lie on the card itself";
    }
}

// The selected minion's stats on the shipped screen carry the stats tooltip's trigger: held, the
// stats tooltip the mode's lair loaded from its bundle as it started follows them; let go, it goes.
// The row's cards as the shipped kind templates draw them: a formation card shows each cell's
// archetype in the cells' order, blanks up to the four cells a formation may have, and its rarity's
// frame; a box card the common frame whatever the box; a minion card its first buff's statistic, and
// no buff mark for a minion without buffs.
class InventoryCardPicturesInTheGameTest : public InventoryDragsInTheGameTest {
protected:
    std::shared_ptr<Records::MultiplayerData> Mode() override {
        auto mode = InventoryDragsInTheGameTest::Mode();
        // Three cells where four are possible, so the last picture has to stay blank, and a rarity
        // other than the common one, so the frame shows that it was read from the formation.
        auto formation = std::make_shared<Records::Formation>();
        formation->Id = 2;
        formation->League = 1;
        formation->Rarity = Records::Rarity::Rare;
        formation->Cells.emplace();
        for (auto archetype : {Records::MinionArchetype::MAGE, Records::MinionArchetype::ARCHER, Records::MinionArchetype::HEALER}) {
            auto cell = std::make_shared<Records::FormationCell>();
            // The size before the push is the new cell's number, which gives 0, 1 and 2 in the
            // order of the classes above.
            cell->Cell = static_cast<int>(formation->Cells->size());
            cell->Archetype = archetype;
            formation->Cells->push_back(cell);
        }
        mode->Formations->push_back(formation);
        // Index 1 is the minion with id 2. Its attack buff is added before the health buff, so the
        // card has to draw the attack icon.
        auto& buffed = (*mode->Minions)[1];
        for (auto stat : {Records::MinionStat::ATTACK, Records::MinionStat::HEALTH}) {
            auto buff = std::make_shared<Records::Buff>();
            buff->AttributeId = stat;
            buffed->Buffs.push_back(buff);
        }
        return mode;
    }
    // Finds a listed card and returns its renderer as the wanted kind. No card, no renderer yet
    // and a renderer of another kind all give null, so it can be polled.
    template <class Kind>
    static Kind* KindOf(Records::ClassType type, int id) {
        auto* card = CardOf(false, type, id);
        return card != nullptr ? dynamic_cast<Kind*>(card->CurrentRenderer()) : nullptr;
    }
};

TEST_F(InventoryCardPicturesInTheGameTest, FormationBoxAndMinionCardsShowTheirCellsFramesAndBuff) {
    using Records::ClassType;
    using Corvane::Multiplayer::FormationRenderer;
    using Corvane::Multiplayer::MinionRenderer;
    using Corvane::Multiplayer::UpgradeRenderer;
    ASSERT_TRUE(OpenedFromTheHome());
    ASSERT_TRUE(session.RunUntil([&] {
        return KindOf<FormationRenderer>(ClassType::FORMATION, 2) != nullptr && KindOf<UpgradeRenderer>(ClassType::UPGRADE, 7) != nullptr &&
               KindOf<MinionRenderer>(ClassType::MINION, 2) != nullptr && KindOf<MinionRenderer>(ClassType::MINION, 3) != nullptr;
    }, 30));
    session.RunUntil([] { return false; }, 2);

    auto* formation = KindOf<FormationRenderer>(ClassType::FORMATION, 2);
    std::vector<std::string> cells;
    // A destroyed sprite is written as a word of its own, which keeps it apart from the empty name
    // of a blank cell in the comparison.
    for (const auto& sprite : formation->FormationGridSprites()) cells.push_back(sprite.Get() != nullptr ? sprite.Get()->SpriteName : "(gone)");
    EXPECT_EQ(cells, (std::vector<std::string>{"Icon-Mage", "Icon-Archer", "IconSupp", ""}));
    ASSERT_NE(formation->Background.Get(), nullptr);
    EXPECT_EQ(formation->Background.Get()->SpriteName, "Rare-Frame");
    // The layout is put off until the card can be seen. The flag has to be down by now, and the
    // count of 1 below shows that the layout ran once and is not repeated on each frame.
    EXPECT_FALSE(formation->UpdateGridWhenAvailable()) << "its cells' grid laid out once it was shown";
    ASSERT_NE(formation->FormationGrid.Get(), nullptr);
    EXPECT_EQ(formation->FormationGrid.Get()->Repositions(), 1);

    auto* box = KindOf<UpgradeRenderer>(ClassType::UPGRADE, 7);
    ASSERT_NE(box->Background.Get(), nullptr);
    EXPECT_EQ(box->Background.Get()->SpriteName, "Common-Frame");

    auto* buffed = KindOf<MinionRenderer>(ClassType::MINION, 2);
    ASSERT_NE(buffed->buffUI.Get(), nullptr);
    EXPECT_TRUE(buffed->buffUI.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(buffed->buffUI.Get()->AttributeIcon.Get()->SpriteName, "Icon-Atk") << "the first buff's statistic alone";
    auto* plain = KindOf<MinionRenderer>(ClassType::MINION, 3);
    ASSERT_NE(plain->buffUI.Get(), nullptr);
    EXPECT_FALSE(plain->buffUI.Get()->GetGameObject()->ActiveSelf());
}

// Adds the steps that lead to a pressed tooltip: opening the screen, waiting for the tooltip's
// template, selecting a minion and finding the trigger in its description.
class MinionStatsTooltipInTheGameTest : public InventoryDragsInTheGameTest {
protected:
    // The stats of the selected minion's description, once the lair's tooltip template is in.
    Corvane::Multiplayer::GUI::MinionStatsTooltipShow* SelectedMinionsStats() {
        using Corvane::Followers::Tooltip::TooltipHandler;
        // The function returns a pointer, so it cannot use ASSERT. It records a failure with
        // ADD_FAILURE where one needs explaining, returns null, and the tests make that null
        // fatal.
        if (!OpenedFromTheHome()) return nullptr;
        TooltipHandler* tooltips = TooltipHandler::Instance();
        if (tooltips == nullptr) {
            ADD_FAILURE() << "the mode's lair ships a tooltip handler";
            return nullptr;
        }
        // The template is loaded while the lair runs, and a press before it has arrived would have
        // nothing to show.
        if (!session.RunUntil([tooltips] { return tooltips->MultiplayerStatsTooltipTemplate.Get() != nullptr; }, 300)) {
            ADD_FAILURE() << "the lair loads the stats tooltip's template as it starts";
            return nullptr;
        }
        Corvane::Multiplayer::ItemRenderer* card = nullptr;
        if (!session.RunUntil([&] { return (card = CardOf(true, Records::ClassType::MINION, 1)) != nullptr; }, 30)) return nullptr;
        Platform::UI::TouchDriver::Tap(card->GetGameObject());
        auto* screen = CVUIState::CurrentState()->GetGameObject()->GetComponent<Corvane::Multiplayer::InventoryPanel>();
        Corvane::Multiplayer::MinionDescription* described = nullptr;
        if (!session.RunUntil([&] {
                described = screen->SelectMinionDescription();
                return described != nullptr && described->GetGameObject()->ActiveInHierarchy();
            }, 30)) {
            ADD_FAILURE() << "the tapped minion's description shows";
            return nullptr;
        }
        // More than one trigger may exist at a time, as the screen has further descriptions. The
        // right one is active and is a direct child of the selected minion's description.
        for (auto* trigger : Platform::Object::FindObjectsOfType<Corvane::Multiplayer::GUI::MinionStatsTooltipShow>()) {
            if (trigger->GetGameObject()->ActiveInHierarchy() && trigger->GetGameObject()->GetTransform().Parent() == &described->GetGameObject()->GetTransform()) {
                return trigger;
            }
        }
        ADD_FAILURE() << "the description's stats carry the tooltip's trigger";
        return nullptr;
    }
    // Counts the references that still lead to an object. Entries of destroyed tooltips can remain
    // in the handler's list, so its size would be too high.
    static std::size_t LiveTooltips() {
        std::size_t live = 0;
        for (const auto& follower : Corvane::Followers::Tooltip::TooltipHandler::Instance()->LiveFollowers()) {
            live += follower.Get() != nullptr ? 1 : 0;
        }
        return live;
    }
    // Runs the given number of frames without waiting for anything, by a predicate that never
    // comes true.
    void Frames(int count) { session.RunUntil([] { return false; }, count); }
};

TEST_F(MinionStatsTooltipInTheGameTest, HoldingTheStatsShowsTheStatsTooltipUntilTheFingerLifts) {
    using Platform::UI::TouchDriver;
    auto* stats = SelectedMinionsStats();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->Widget.Get()->Depth, 1) << "drawn above its neighbours while it takes presses";
    ASSERT_TRUE(TouchDriver::Press(stats->GetGameObject()).Reached);
    // Read without running a frame, so the tooltip has to be made by the press itself.
    auto* tooltip = stats->Shown();
    ASSERT_NE(tooltip, nullptr) << "the press shows the stats tooltip";
    EXPECT_TRUE(tooltip->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(tooltip->Target.Get(), stats->GetGameObject()) << "it follows the stats";
    EXPECT_EQ(tooltip->TargetOffset, stats->Offset);
    EXPECT_EQ(LiveTooltips(), 1u);
    Frames(90);
    EXPECT_EQ(stats->Shown(), tooltip) << "a long press keeps the one tooltip";
    EXPECT_EQ(LiveTooltips(), 1u);
    TouchDriver::Release();
    // The trigger lets go of its tooltip at once, while the tooltip lives on until its fade is
    // over. Hence the count of live ones is checked 30 frames later and not here.
    EXPECT_EQ(stats->Shown(), nullptr);
    Frames(30);
    EXPECT_EQ(LiveTooltips(), 0u) << "the finger lifted, the tooltip has gone after its fade";

    // Shows that the first release left the trigger ready for use, with no old tooltip in the way.
    ASSERT_TRUE(TouchDriver::Press(stats->GetGameObject()).Reached);
    EXPECT_NE(stats->Shown(), nullptr) << "a second press shows it again";
    TouchDriver::Release();
    Frames(30);
    EXPECT_EQ(LiveTooltips(), 0u);
}

TEST_F(MinionStatsTooltipInTheGameTest, TheStatsGoneWhileTheirTooltipShowsTakeTheTooltipWithThem) {
    using Platform::UI::TouchDriver;
    auto* stats = SelectedMinionsStats();
    ASSERT_NE(stats, nullptr);
    ASSERT_TRUE(TouchDriver::Press(stats->GetGameObject()).Reached);
    ASSERT_NE(stats->Shown(), nullptr);
    // Destroyed while the finger is still down, so no release can have ended the tooltip. The
    // stats pointer must not be used from here on.
    Platform::Object::Destroy(stats->GetGameObject());
    Frames(30);
    EXPECT_EQ(LiveTooltips(), 0u) << "no tooltip is left following a node that has gone";
    // The finger lifts after its target has gone. This ends the press for the touch driver and
    // shows that the release copes with a missing object.
    TouchDriver::Release();
    Frames(5);
}

}  // namespace

// The mode lair's interface tutorial holds the tapped minion's first active skill: the shipped panel
// names its grid "ActiveSkillsGrid", draws a skill button as its first child, and sits in the
// container the tutorial's references lift.
TEST_F(InventoryDragsInTheGameTest, ATappedMinionShowsItsPanelWithTheSkillGridTheInterfaceTutorialHolds) {
    using Platform::UI::TouchDriver;
    ASSERT_TRUE(OpenedFromTheHome());
    ASSERT_TRUE(session.RunUntil([] {
        auto* card = CardOf(false, Records::ClassType::MINION, 2);
        return card != nullptr && card->GetGameObject()->ActiveInHierarchy();
    }, 30));
    Platform::GameObject* grid = nullptr;
    // The grid is looked at before the card is tapped again. That order matters because a second
    // tap on a selected card unselects it, and the panel would go just as it had come.
    ASSERT_TRUE(session.RunUntil([&grid] {
        grid = Platform::GameObject::Find("ActiveSkillsGrid");
        if (grid != nullptr && grid->GetTransform().ChildCount() > 0) return true;
        TouchDriver::Tap(CardOf(false, Records::ClassType::MINION, 2)->GetGameObject());
        return false;
    }, 120)) << "the tapped minion's panel shows its active skills";
    Platform::GameObject* first = grid->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_NE(first->GetComponent<Corvane::UI::UIButtonEnhanced>(), nullptr) << "the grid's first child is a skill button";
    const auto* references = Platform::Object::FindObjectOfType<Corvane::Tutorials::MultiplayerInterfacePartOneTutorialReferences>();
    ASSERT_NE(references, nullptr);
    ASSERT_NE(references->MinionPanel.Get(), nullptr) << "the tutorial's references name the minion panel";
    EXPECT_TRUE(references->MinionPanel->ActiveInHierarchy());
    bool under = false;
    // Climbs from the grid through its parents until it meets the panel or runs out of parents at
    // the root. It accepts any depth, so the panel may hold the grid inside further containers.
    for (const Platform::Transform* t = &grid->GetTransform(); t != nullptr && !under; t = t->Parent()) under = t->GetGameObject() == references->MinionPanel.Get();
    EXPECT_TRUE(under) << "the lifted panel carries the skill grid";
}
