// The opponent choice screen's parts: two models on one cell stepping apart, the formation slots'
// buttons, a side's line-up, the model camera's delayed depth, and the entry's opponent requests (asked once, answers under two refused,
// an answer that lands after the entry went dropped).

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/MinionAtCell.h"
#include "net/records/pvp/Tutorial.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/OpponentList.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/TutorialChestsAsset.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/ui/ChooseTeamMinion.h"
#include "pvp/ui/ChooseTeamMinionGrid.h"
#include "pvp/ui/MinionRenderer.h"
#include "pvp/ui/IndexButton.h"
#include "app/localization/LabelGroup.h"
#include "pvp/ui/InitialGameplayPanel.h"
#include "pvp/ui/MultiplayerGameplayChooseScreen.h"
#include "pvp/ui/PartyGrid.h"
#include "support/EngineFixture.h"
#include "support/ServicePipelineFixture.h"
#include "ui/CVUIBackButton.h"
#include "ui/ITutorialProgress.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using namespace Corvane;
using Multiplayer::GameType;
using Multiplayer::ModelInformation;
using Manager = Multiplayer::MultiplayerGameplayManager;
namespace Records = POCO::Multiplayer;

// Builds one model per cell in the order given, so index 0 of On({3, 1}, ...) is the model on cell
// 3. That order is what lets a test compare a whole side with one vector from Directions. Only the
// cell and the team are filled in; whatever else the record holds keeps its default.
std::vector<ModelInformation> On(const std::vector<int>& cells, Gameplay::Unit::Teams team) {
    std::vector<ModelInformation> models;
    for (int cell : cells) {
        ModelInformation model;
        model.CellIndex = cell;
        model.Team = team;
        models.push_back(model);
    }
    return models;
}

// Reads the steps back in the order of the models: -1 is a step left, 1 a step right and 0 a model
// standing on its own cell.
std::vector<int> Directions(const std::vector<ModelInformation>& models) {
    std::vector<int> out;
    for (const auto& model : models) out.push_back(model.Direction);
    return out;
}

TEST(OpponentChoiceTest, TwoModelsOnOneCellStepApartAndBackWhenTheCellIsTheirsAlone) {
    using Gameplay::Unit::Teams;
    // Cell 3 is on both sides and comes first in both lists, so index 0 is the pair that has to
    // step apart. Cells 1 and 5 are held by one side each and have to stay at 0.
    auto allies = On({3, 1}, Teams::PlayerTeam);
    auto opponents = On({3, 5}, Teams::HeroesTeam);
    Multiplayer::MultiplayerGameplayChooseScreen::StepApart(allies, opponents);
    EXPECT_EQ(Directions(allies), (std::vector<int>{-1, 0})) << "the player's model steps left";
    EXPECT_EQ(Directions(opponents), (std::vector<int>{1, 0})) << "the opponent's steps right";
    // Another slot, with nothing on cell 3: the opponent's model goes back onto its cell.
    auto other = On({0, 1}, Teams::PlayerTeam);
    // The same opponents go in again, still carrying the 1 from the first call. StepApart
    // therefore has to write the 0 back itself; if it touched shared cells alone, the opponent
    // would stay shifted with nobody beside it.
    Multiplayer::MultiplayerGameplayChooseScreen::StepApart(other, opponents);
    EXPECT_EQ(Directions(other), (std::vector<int>{0, 0}));
    EXPECT_EQ(Directions(opponents), (std::vector<int>{0, 0}));
}

// These tests need the engine but no server, so they build each screen part by hand from bare game
// objects and wire its public fields before calling it.
class OpponentChoicePartsTest : public TestSupport::EngineFixture {};

TEST_F(OpponentChoicePartsTest, ASlotWithoutMinionsIsBlockedAndTakesNoPress) {
    Platform::GameObject* row = Platform::GameObject::Create("Slots");
    auto* grid = row->AddComponent<Multiplayer::PartyGrid>();
    // The row serves as its own parent for the buttons, so one object is enough for the whole
    // grid.
    grid->SelectPartyGrid = &row->GetTransform();
    Platform::GameObject* blueprint = Platform::GameObject::Create("Blueprint");
    blueprint->AddComponent<Platform::UI::TouchArea>();
    auto* button = blueprint->AddComponent<Multiplayer::IndexButton>();
    button->Button = blueprint->AddComponent<UI::UIButtonEnhanced>();
    button->Background = blueprint->AddComponent<Platform::UI::Sprite>();
    Platform::GameObject* number = Platform::GameObject::Create("Number");
    number->GetTransform().SetParent(&blueprint->GetTransform(), false);
    button->LabelGroup = number->AddComponent<Localization::LabelGroup>();
    // The order matters: the first label added is label 0, checked below as the outline, and the
    // second is label 1, checked as the number. Swapping them would swap the colours expected
    // after a slot is lit.
    for (const char* copy : {"Outline", "Text"}) {
        Platform::GameObject* label = Platform::GameObject::Create(copy);
        label->GetTransform().SetParent(&number->GetTransform(), false);
        button->LabelGroup->Labels.emplace_back(label->AddComponent<Platform::UI::Label>());
    }
    grid->PartyButtonTemplate = blueprint;
    std::vector<int> pressed;
    // Records the slot passed with each press, so a press that should be ignored shows up as an
    // extra entry.
    grid->OnPartyChanged = [&pressed](int slot) { pressed.push_back(slot); };

    // Four slots are made and slot 2 is the blocked one. Slots count from 0 while their labels
    // count from 1, so the blocked slot is the one that would read "3".
    grid->Setup(4, {2});
    ASSERT_EQ(grid->ButtonCount(), 4);
    for (int slot = 0; slot < 4; ++slot) {
        const Multiplayer::IndexButton* b = grid->Button(slot);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->LabelGroup->GetLabel(0)->Text(), std::to_string(slot + 1)) << "the outline";
        EXPECT_EQ(b->LabelGroup->GetLabel(1)->Text(), std::to_string(slot + 1)) << "the number";
        EXPECT_EQ(b->Blocked(), slot == 2) << slot;
        EXPECT_EQ(b->LabelGroup->GetGameObject()->ActiveSelf(), slot != 2) << "a blocked slot shows no number";
    }
    EXPECT_EQ(grid->Button(2)->Background->SpriteName, Multiplayer::IndexButton::DefaultBlockedSprite);
    // The blocked button is clicked first and must add nothing. The click on slot 1 then reports
    // 1, its index, and not the "2" its label shows, which leaves exactly {1} in the list.
    grid->Button(2)->Handle_Click();
    grid->Button(1)->Handle_Click();
    EXPECT_EQ(pressed, (std::vector<int>{1}));
    grid->UpdateCurrentPartySlots(1);
    // Turns 0 to 255 channels into the 0 to 1 floats a Color holds, so 47 becomes 47 / 255, about
    // 0.184, with alpha fixed at 1.
    const auto rgb = [](int r, int g, int b) { return Platform::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; };
    EXPECT_EQ(grid->Button(1)->Background->GetColor(), Platform::Color::white);
    EXPECT_EQ(grid->Button(1)->LabelGroup->GetLabel(0)->GetColor(), rgb(143, 134, 128)) << "the lit slot's outline";
    EXPECT_EQ(grid->Button(1)->LabelGroup->GetLabel(1)->GetColor(), Platform::Color::white) << "and its number";
    // Slots 0 and 3 are the ones that are neither lit nor blocked. Slot 2 is left out because its
    // look comes from being blocked, which is checked above.
    for (int dark : {0, 3}) {
        EXPECT_EQ(grid->Button(dark)->Background->GetColor(), rgb(47, 47, 47)) << dark;
        EXPECT_EQ(grid->Button(dark)->LabelGroup->GetLabel(0)->GetColor(), rgb(64, 64, 64)) << dark;
        EXPECT_EQ(grid->Button(dark)->LabelGroup->GetLabel(1)->GetColor(), rgb(64, 64, 64)) << dark;
    }
    // No frame has been stepped since Setup, so the template is marked for destruction but its
    // object can still be asked about it.
    EXPECT_TRUE(blueprint->IsDestroyPending()) << "the template goes once the buttons are made";
}

TEST_F(OpponentChoicePartsTest, ALineUpShowsOneCardPerMinionAndHidesTheRest) {
    Platform::GameObject* side = Platform::GameObject::Create("Side");
    auto* grid = side->AddComponent<Multiplayer::ChooseTeamMinionGrid>();
    Platform::GameObject* rows = Platform::GameObject::Create("Rows");
    rows->GetTransform().SetParent(&side->GetTransform(), false);
    grid->Grid = rows->AddComponent<Platform::UI::Grid>();
    grid->Grid->CellHeight = 100.0f;
    Platform::GameObject* background = Platform::GameObject::Create("Background");
    background->GetTransform().SetParent(&side->GetTransform(), false);
    // The height of 20 set here is the base of the background sizes checked below, which add the
    // rows and half of this value to it.
    background->GetTransform().SetLocalPosition(Platform::Vector3(0.0f, 20.0f, 0.0f));
    grid->Background = background->AddComponent<Platform::UI::Sprite>();
    Platform::GameObject* blueprint = Platform::GameObject::Create("EntryTemplate");
    blueprint->GetTransform().SetParent(&side->GetTransform(), false);
    auto* entry = blueprint->AddComponent<Multiplayer::ChooseTeamMinion>();
    Platform::GameObject* shade = Platform::GameObject::Create("Shade");
    shade->GetTransform().SetParent(&blueprint->GetTransform(), false);
    entry->Background = shade;
    // The template starts inactive, so an entry made from it is seen only if the grid switches it
    // on.
    blueprint->SetActive(false);
    grid->ChooseTeamMinionTemplate = blueprint;
    // Setup has to cope with an empty supply of cards: the entries are still made, and the line-up
    // below is shown without a renderer to draw from.
    std::deque<Platform::ObjectRef<Multiplayer::MinionRenderer>> noCards;
    grid->Setup(noCards);
    EXPECT_TRUE(blueprint->IsDestroyPending()) << "the template goes once the entries are made";
    // Entry 3 is the fourth one. It has to exist before three minions are shown, since it is the
    // entry that must then be found hidden.
    ASSERT_NE(grid->Entry(3), nullptr);
    EXPECT_TRUE(grid->Entry(0)->Background->ActiveSelf()) << "entries 0 and 2 show their background";
    EXPECT_FALSE(grid->Entry(1)->Background->ActiveSelf());
    EXPECT_TRUE(grid->Entry(2)->Background->ActiveSelf());
    std::vector<std::shared_ptr<Records::Minion>> minions;
    for (int i = 0; i < 3; ++i) {
        minions.push_back(std::make_shared<Records::Minion>());
        // The three minions differ in archetype, 9000 to 9002, and in level, 1 to 3, so no two
        // cards describe the same minion.
        minions.back()->ArchetypeId = 9000 + i;
        minions.back()->Level = i + 1;
    }
    grid->Show(2, 0, false, minions, nullptr, {});
    EXPECT_EQ(grid->ShownEntries(), 3);
    EXPECT_FALSE(grid->Entry(3)->GetGameObject()->ActiveSelf());
    // The whole number below 20, three rows of 100, and half of 20.
    EXPECT_EQ(grid->Background->Height(), 20 + 300 + 10) << "the background follows three rows";
    // The same grid is shown again without another Setup, so entries 1 and 2 have to be switched
    // off from their earlier use. The background shrinks with them: 20 + 100 + 10 gives 130, down
    // from 330.
    grid->Show(2, 0, false, {minions[0]}, nullptr, {});
    EXPECT_EQ(grid->ShownEntries(), 1) << "a smaller team hides the entries it no longer needs";
    EXPECT_EQ(grid->Background->Height(), 20 + 100 + 10);
}

TEST_F(OpponentChoicePartsTest, ALongPressOnPlayHoldsTheWayBackUntilHalfASecondAfterItEnds) {
    auto* screen = Platform::GameObject::Create("Choice")->AddComponent<Multiplayer::MultiplayerGameplayChooseScreen>();
    screen->OnPlayButtonLongClickStart();
    EXPECT_TRUE(UI::CVUIBackButton::GetIsReturnActionBlocked());
    screen->OnPlayButtonLongClickEnd();
    // A second end without a new start must do no harm: the hold still has to last its half second
    // and then lift as usual.
    screen->OnPlayButtonLongClickEnd();
    // Twenty frames at 60 a second are a third of a second, inside the half second of hold. The
    // next twenty bring the total to two thirds, past it.
    Step(20);
    EXPECT_TRUE(UI::CVUIBackButton::GetIsReturnActionBlocked()) << "a third of a second on";
    Step(20);
    EXPECT_FALSE(UI::CVUIBackButton::GetIsReturnActionBlocked());

    // The screen gone before its release: the way back is not left held.
    screen->OnPlayButtonLongClickStart();
    screen->OnPlayButtonLongClickEnd();
    // Five frames are far less than the half second, so the release is still waiting when the
    // screen is destroyed. Whatever was counting down goes with the screen, which means the
    // destruction itself has to lift the hold.
    Step(5);
    Platform::Object::Destroy(screen->GetGameObject());
    Step(2);
    EXPECT_FALSE(UI::CVUIBackButton::GetIsReturnActionBlocked());
    // The hold is static state that outlives this test's screen, so it is cleared by hand to keep
    // a failed expectation above from blocking the way back in later tests.
    UI::CVUIBackButton::SetReturnActionBlockedStatus(false);
}

TEST_F(OpponentChoicePartsTest, TheModelCameraTakesTheLastAskedDepthOnceItsCooldownHasRunOut) {
    auto* screen = Platform::GameObject::Create("Choice")->AddComponent<Multiplayer::MultiplayerGameplayChooseScreen>();
    auto* camera = Platform::GameObject::Create("Camera3D")->AddComponent<Platform::Camera>();
    camera->depth = -1;
    screen->Camera3D = camera;
    // Marks a row that asks for nothing. It only has to differ from the depths the rows really ask
    // for, which are 1 and 3.
    constexpr int None = -100;
    // At 60 frames a second: a call (or none), the frames stepped after it, the depth then.
    struct Row {
        int depth;
        float cooldown;
        int frames;
        int expected;
    };
    // The rows form one timeline, each starting from the depth and the pending change the row
    // before left behind, so they can't be reordered or run alone. At 60 frames a second, the
    // first raise needs 60 frames: it is still waiting after 30 and has landed after 30 + 32 = 62.
    // The lowering needs 6 frames, so 3 are too few and 3 + 5 are enough.
    const Row rows[] = {
        {3, 1.0f, 30, -1},    // opened: half a second on, still under the interface
        {None, 0.0f, 32, 3},  // raised a second after
        {1, 0.1f, 3, 3},      // a popup: not lowered before its tenth of a second
        {None, 0.0f, 5, 1},   // lowered
        {3, 0.2f, 6, 1},      // the popup goes: raised after two tenths...
        {1, 0.1f, 4, 1},      // ...unless a tooltip asks again first: that change replaces it
        {None, 0.0f, 30, 1},  // and the replaced raise never lands
        {3, 0.1f, 8, 3},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // A row marked None skips the call and just lets frames pass, which is how a change asked
        // for in an earlier row gets time to land.
        if (rows[i].depth != None) screen->SetCameraDepth(rows[i].depth, rows[i].cooldown);
        Step(rows[i].frames);
        EXPECT_EQ(camera->depth, rows[i].expected) << "row " << i;
    }

    // A change waiting when its camera goes lands on nothing.
    screen->SetCameraDepth(1, 0.1f);
    Platform::Object::Destroy(camera->GetGameObject());
    Step(20);
    EXPECT_EQ(screen->Camera3D.Get(), nullptr);

    // A change waiting when the screen goes never runs.
    auto* kept = Platform::GameObject::Create("KeptCamera")->AddComponent<Platform::Camera>();
    kept->depth = 3;
    screen->Camera3D = kept;
    screen->SetCameraDepth(1, 0.1f);
    Platform::Object::Destroy(screen->GetGameObject());
    Step(20);
    EXPECT_EQ(kept->depth, 3);
}

// An opponent told apart by its name alone. Its MultiplayerData is present but left at its
// defaults, so the record has a non-null part there when it is sent as an answer.
std::shared_ptr<Records::Opponent> Named(const std::string& name) {
    auto opponent = std::make_shared<Records::Opponent>();
    opponent->Name = name;
    opponent->MultiplayerData = std::make_shared<Records::MultiplayerData>();
    return opponent;
}

// Runs the entry panel against a fake transport, where a request waits until the test answers it.
// The Manager's opponents, queue and game type are static and would carry over between tests, so
// opponents and queue are cleared both before and after each one.
class MatchEntryTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Players::PlayerHandler>();
        // The handler has to be registered before an entry opens, and the player's name set here
        // is the one expected later as the ally's name.
        Players::PlayerHandler::SetInstance(handler);
        handler->Player->Id = "p1";
        handler->Player->Name = "Returning";
        Manager::CurrentOpponent.reset();
        Manager::NextOpponent.reset();
        Manager::QuickPlayOpponents.clear();
    }
    void TearDown() override {
        Manager::CurrentOpponent.reset();
        Manager::NextOpponent.reset();
        Manager::QuickPlayOpponents.clear();
        Manager::CurrentGameType = GameType::QUICK_PLAY;
        Players::PlayerHandler::SetInstance(nullptr);
        ServicePipelineFixture::TearDown();
    }
    // The game type goes in before OpenPanel, since it decides which opponent the entry looks for.
    // Frames are then stepped until a request is waiting, 30 at most. If none is sent, as in a
    // tutorial match, the loop simply runs out, so callers check SentCount themselves.
    Multiplayer::InitialGameplayPanel* OpenEntry(GameType type) {
        Manager::CurrentGameType = type;
        auto* panel = Platform::GameObject::Create("Entry")->AddComponent<Multiplayer::InitialGameplayPanel>();
        panel->OpenPanel();
        for (int i = 0; i < 30 && transport->PendingCount() == 0; ++i) Step();
        return panel;
    }
    // Answers the request at that index in sending order with a queue of opponents, then lets the
    // answer arrive. It suits quick play, whose answer is a list.
    void Answer(std::size_t request, const std::vector<std::shared_ptr<Records::Opponent>>& opponents) {
        Records::OpponentList list;
        list.Opponents = opponents;
        transport->Answer(request, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(list), 0));
        Settle();
    }
    // Steps until no request is waiting, 10 frames at most so that a stuck request fails the test
    // and doesn't hang it. The two extra frames give the entry time to act on an answer that has
    // just been delivered.
    void Settle() {
        for (int i = 0; i < 10 && transport->PendingCount() > 0; ++i) Step();
        Step(2);
    }
    std::string UrlOf(std::size_t request) const { return transport->SentAt(request).Data().Url; }

    Players::PlayerHandler* handler = nullptr;
};

TEST_F(MatchEntryTest, QuickPlayAsksOnceForItsQueueAndOffersTheSkip) {
    auto* entry = OpenEntry(GameType::QUICK_PLAY);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_NE(UrlOf(0).find("api/multiplayer/get_quick_play_opponent"), std::string::npos) << UrlOf(0);
    EXPECT_EQ(Manager::AllyName, "Returning");
    // With three in the queue, the first becomes the current opponent and the second the next one,
    // which is what makes a skip possible.
    Answer(0, {Named("A"), Named("B"), Named("C")});
    EXPECT_TRUE(entry->OpponentLoaded());
    EXPECT_EQ(transport->SentCount(), 1u) << "asked once";
    EXPECT_EQ(*Manager::CurrentOpponent->Name, "A");
    EXPECT_EQ(*Manager::NextOpponent->Name, "B");
    EXPECT_TRUE(Manager::CanSkip);
    EXPECT_TRUE(Manager::CanShowPartySlots);
}

TEST_F(MatchEntryTest, AQueueOfOneIsRefusedAndNothingIsFought) {
    auto* entry = OpenEntry(GameType::QUICK_PLAY);
    ASSERT_EQ(transport->SentCount(), 1u);
    Answer(0, {Named("Alone")});
    EXPECT_FALSE(entry->OpponentLoaded());
    EXPECT_EQ(Manager::CurrentOpponent, nullptr) << "no opponent a skip could not replace";
}

TEST_F(MatchEntryTest, TheChampionshipAsksForOneOpponentAndHasNoSkip) {
    auto* entry = OpenEntry(GameType::TOURNAMENT);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_NE(UrlOf(0).find("api/multiplayer/get_championship_opponent"), std::string::npos) << UrlOf(0);
    // The championship's answer is a single Opponent record and not an OpponentList, so it can't
    // go through Answer. One opponent is enough here, where quick play would refuse it.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(*Named("Kessa")), 0));
    Settle();
    EXPECT_TRUE(entry->OpponentLoaded());
    EXPECT_EQ(*Manager::CurrentOpponent->Name, "Kessa");
    EXPECT_EQ(Manager::NextOpponent, nullptr);
    EXPECT_FALSE(Manager::CanSkip);
}

TEST_F(MatchEntryTest, AnAnswerThatLandsAfterTheEntryWentIsDropped) {
    auto* entry = OpenEntry(GameType::QUICK_PLAY);
    ASSERT_EQ(transport->SentCount(), 1u);
    Platform::Object::Destroy(entry->GetGameObject());
    // The frame lets the destruction take effect before the answer arrives. The answer holds two
    // opponents, enough to be accepted, so CurrentOpponent staying null can only come from the
    // entry being gone.
    Step();
    Answer(0, {Named("A"), Named("B")});
    EXPECT_EQ(Manager::CurrentOpponent, nullptr);
}

// The running mode tutorial, as the tutorial manager would tell it.
struct RunningTutorial : UI::ITutorialProgress {
    int Tutorial = 0;
    bool HasBeenPlayed(int) override { return false; }
    bool HasBeenPlayedMultiplayer(int) override { return false; }
    int CurrentMultiplayerTutorial() const override { return Tutorial; }
};

TEST_F(MatchEntryTest, ATutorialMatchFightsTheRunningTutorialsAuthoredOpponentWithoutAskingTheServer) {
    Multiplayer::TutorialTeam team;
    // The authored team belongs to one tutorial. The cases expect the running number 2 to find it,
    // under quick play and tournament alike, and the number 3 to find no team.
    team.Tutorial = Records::Tutorial::Interface;
    team.Name = "Arena Novices";
    auto minion = std::make_shared<Records::Minion>();
    minion->Id = 7;
    team.Minions.push_back(minion);
    team.Formation = std::make_shared<Records::Formation>();
    team.Formation->Id = 3;
    auto cell = std::make_shared<Records::MinionAtCell>();
    cell->MinionId = 7;
    cell->CellIndex = 0;
    team.MinionAtCells.push_back(cell);
    auto teams = std::make_shared<Multiplayer::TutorialChestsAsset>();
    teams->TutorialOponnents.push_back(team);
    // The entry is handed no asset directly, so the authored teams are put in the shared registry
    // before the first one opens.
    Util::Alias::Set<Multiplayer::TutorialChestsAsset>(teams);
    RunningTutorial running;
    UI::ITutorialProgress* previous = UI::ITutorialProgress::Current;
    UI::ITutorialProgress::Current = &running;
    struct Case {
        GameType Type;
        int Tutorial;
        bool Fought;
    };
    for (const Case& c : {Case{GameType::TUTORIAL_QUICKPLAY, 2, true}, Case{GameType::TUTORIAL_TOURNAMENT, 2, true},
                          Case{GameType::TUTORIAL_QUICKPLAY, 3, false}}) {
        // Puts the case in one number for a failure message: ten times the game type plus the
        // tutorial, so the last digit is 2 or 3.
        SCOPED_TRACE(static_cast<int>(c.Type) * 10 + c.Tutorial);
        running.Tutorial = c.Tutorial;
        // The opponent is static, so without this the third case, which must fight nobody, would
        // still see the one set by the second.
        Manager::CurrentOpponent.reset();
        auto* entry = OpenEntry(c.Type);
        Step(2);
        // The transport is shared by all three cases, so a request from an earlier one would be
        // counted here too.
        EXPECT_EQ(transport->SentCount(), 0u) << "the server is not asked";
        EXPECT_FALSE(Manager::CanSkip);
        EXPECT_EQ(entry->OpponentLoaded(), c.Fought);
        if (!c.Fought) {
            EXPECT_EQ(Manager::CurrentOpponent, nullptr) << "a tutorial without its opponent team fights nobody";
        } else {
            const auto& opponent = Manager::CurrentOpponent;
            ASSERT_TRUE(opponent && opponent->MultiplayerData);
            EXPECT_EQ(*opponent->Name, "Arena Novices");
            const auto& data = *opponent->MultiplayerData;
            ASSERT_TRUE(data.Minions && data.Formations && data.EquippedFormations);
            ASSERT_EQ(data.Minions->size(), 1u);
            EXPECT_EQ((*data.Minions)[0]->Id, 7);
            ASSERT_EQ(data.Formations->size(), 1u);
            EXPECT_EQ((*data.Formations)[0]->Id, 3);
            // The parts have to point at each other: the current slot 0 is the equipped slot 0,
            // which names formation 3, whose cell names minion 7. A break in that chain would
            // leave the opponent without a line-up.
            EXPECT_EQ(data.CurrentFormationSlot, 0);
            ASSERT_EQ(data.EquippedFormations->size(), 1u);
            const auto& equipped = *(*data.EquippedFormations)[0];
            EXPECT_EQ(equipped.FormationId, 3);
            EXPECT_EQ(equipped.SlotId, 0);
            ASSERT_TRUE(equipped.MinionAtCells);
            ASSERT_EQ(equipped.MinionAtCells->size(), 1u);
            EXPECT_EQ((*equipped.MinionAtCells)[0]->MinionId, 7);
            // Compares pointers and not contents: the cell carries the same minion 7 but is
            // another object, so a change made to the opponent's cells doesn't reach the authored
            // team.
            EXPECT_NE((*equipped.MinionAtCells)[0], cell) << "a copy of the authored cells";
        }
        // The entry is taken down and a frame stepped before the next case, so two entries are not
        // open at once.
        Platform::Object::Destroy(entry->GetGameObject());
        Step();
    }
    UI::ITutorialProgress::Current = previous;
    Util::Alias::Set<Multiplayer::TutorialChestsAsset>(nullptr);
}

}  // namespace
