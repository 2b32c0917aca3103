// The mode's end-of-match card played to its end on the arena's layout: the quick-play streak, its
// milestone emblem, the chest markers and the error blink, the broken streak of a loss; the
// championship's experience bar and text, the promotion that hides OK and switches the badge, the
// maximum league, the skulls, and the OK that a promotion without a chest brings back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "game/ArenaEndGamePanel.h"
#include "game/ArenaMatchEntry.h"
#include "platform/assets/AssetLoader.h"
#include "app/localization/LocalizationTemplateTypes.h"
#include "platform/ui/UITemplateTypes.h"
#include "ui/UITemplateTypes.h"
#include "game/GameScenes.h"
#include "game/MultiplayerTemplateTypes.h"
#include "game/SceneTemplateTypes.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/EndGameResult.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/MultiplayerInventory.h"
#include "platform/services/AnalyticsService.h"
#include "support/ArenaTeams.h"
#include "pvp/config/TimedChestConfigAsset.h"
#include "pvp/config/ChestRaritySequenceAsset.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/ui/MultiplayerEndGamePanel.h"
#include "support/EngineFixture.h"
#include "ui/CVUIPopup.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::Multiplayer::GameType;
using Corvane::Multiplayer::LeagueUtil;
using Corvane::Multiplayer::GUI::Panels::MultiplayerEndGamePanel;
using Manager = Corvane::Multiplayer::MultiplayerGameplayManager;
namespace Records = POCO::Multiplayer;

// A test writes a match result into the manager's static fields and the player's data, opens the
// shipped card, steps frames until its sequences have run, and reads labels, markers and bars off
// the panel. The result must be in place before Open, because the panel plays what it finds there.
// Much of this state is static and outlives a test, so SetUp and TearDown reset the results, the
// registered configurations, the tweens and the player handler.
class MultiplayerEndGamePanelTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Tweens left running by an earlier test would advance with this one's frames and disturb
        // the count of active tweens checked further down.
        Platform::Tweening::Tweens::Release();
        // The card is the shipped arena's: the types its template names, as the game registers them.
        Platform::UI::UITemplateTypes::Register();
        Corvane::UI::UITemplateTypes::Register();
        Corvane::Localization::LocalizationTemplateTypes::Register();
        Corvane::Game::SceneTemplateTypes::Register();
        Corvane::Game::MultiplayerTemplateTypes::Register();
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        handler->Player->MultiplayerData = std::make_shared<Records::MultiplayerData>();
        config = std::make_shared<Corvane::Multiplayer::MultiplayerConfiguration>();
        // The leagues' worked numbers: thresholds 10 and 20, 4 a win, 5 a loss, three leagues of
        // three skulls each; three wins to a chest, a milestone every third win.
        config->XpToNextLeague = {10, 20};
        config->WinXpIncrement = 4;
        config->LostXpDecrement = 5;
        // XpToNextLeague has one entry fewer than there are leagues: 10 leads from league 1 to 2
        // and 20 from 2 to 3, while the last league has no next one.
        config->MaxLeague = 3;
        config->MaxSkullsPerLeague = 3;
        config->WinsToChest = 3;
        config->WinStreak = 3;
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerConfiguration>(config);
        LeagueUtil::ChestWon.reset();
        Manager::LastQuickplayResult.reset();
        Manager::WonMatch = true;
    }
    void TearDown() override {
        LeagueUtil::ChestWon.reset();
        Manager::LastQuickplayResult.reset();
        // Entries are cleared by type here, not by releasing the whole registry. A test that
        // registers another type has to clear it itself, as the analytics test does with the
        // archetype collection.
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerConfiguration>(nullptr);
        Corvane::Util::Alias::Set<Corvane::Multiplayer::ChestRaritySequenceAsset>(nullptr);
        Corvane::Util::Alias::Set<Corvane::Multiplayer::TimedChestConfigAsset>(nullptr);
        // The static instance points at a component of this test's scene, so it is cleared before
        // the base fixture takes the engine down.
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Platform::Tweening::Tweens::Release();
        Corvane::Game::GameScenes::Release();
        Platform::ComponentTypeRegistry::Release();
        EngineFixture::TearDown();
    }
    // Dereferences without a check, so the handler's player must hold a MultiplayerData record;
    // SetUp creates a fresh one.
    Records::MultiplayerData& Data() { return *handler->Player->MultiplayerData; }

    // The card as the arena lays it out, opened as the match manager opens it.
    MultiplayerEndGamePanel* Open() {
        Platform::GameObject* parent = Platform::GameObject::Create("Interface");
        Corvane::UI::CVUIPopup* popup = Corvane::Game::ArenaEndGamePanel::Build(parent);
        EXPECT_NE(popup, nullptr) << "the shipped card";
        // A function that returns a value cannot use ASSERT, so the failed expectation is followed
        // by an explicit return. Callers use the panel directly and rely on the shipped template
        // being readable.
        if (popup == nullptr) return nullptr;
        // The cast is unchecked and relies on the template naming this panel type for the popup.
        auto* panel = static_cast<MultiplayerEndGamePanel*>(popup->Panel.Get());
        popup->GetGameObject()->SetActive(true);
        panel->OpenPanel();
        return panel;
    }
    // The background's fade, the delay and the longest sequence, with room to spare.
    static void PlayOut() { Step(600); }

    // An unset reference counts as hidden. The object's own flag is read, so a hidden parent does
    // not change the answer.
    static bool Shown(const Platform::ObjectRef<Platform::GameObject>& object) { return object.Get() != nullptr && object.Get()->ActiveSelf(); }
    static std::vector<bool> Lit(const MultiplayerEndGamePanel& panel) {
        std::vector<bool> lit;
        for (const auto& marker : panel.VictoriesToChestMarkers) lit.push_back(Shown(marker));
        return lit;
    }
    static std::vector<bool> Skulls(const MultiplayerEndGamePanel& panel) {
        std::vector<bool> shown;
        // Unlike Shown, this dereferences the entry directly, so RarityIcons must not contain an
        // unset reference.
        for (const auto& skull : panel.RarityIcons) shown.push_back(skull.Get()->GetGameObject()->ActiveSelf());
        return shown;
    }
    static std::string Streak(const MultiplayerEndGamePanel& panel) { return panel.StreakQuantityLabel.Get()->text(); }
    static std::string Progress(const MultiplayerEndGamePanel& panel) { return panel.LeagueProgressLabel.Get()->GetLabelValue(); }
    static int Bar(const MultiplayerEndGamePanel& panel) { return panel.LeagueProgressBar.Get()->Width(); }

    // A quick-play result as the match manager leaves it.
    void QuickPlay(bool won, int previousStreak, int streak, int previousWins, int wins, bool chestAdded = false) {
        Manager::CurrentGameType = GameType::QUICK_PLAY;
        Manager::WonMatch = won;
        Manager::PreviousWinStreak = previousStreak;
        Manager::PreviousWinsToChest = previousWins;
        Data().WinStreak = streak;
        Data().WinsToChest = wins;
        auto result = std::make_shared<Records::EndGameResult>();
        result->TimedChestAdded = chestAdded;
        Manager::LastQuickplayResult = result;
    }
    // A championship result from that league and experience, through the league rules.
    void Championship(bool won, int league, int experience) {
        Manager::CurrentGameType = GameType::TOURNAMENT;
        Manager::WonMatch = won;
        Data().League = league;
        Data().Experience = experience;
        if (won) {
            LeagueUtil::IncrementExperience(Data(), *config);
        } else {
            LeagueUtil::DecrementExperience(Data(), *config);
        }
    }

    Corvane::Players::PlayerHandler* handler = nullptr;
    // Tests change this object in place after SetUp has registered it, for example to raise
    // MaxLeague.
    std::shared_ptr<Corvane::Multiplayer::MultiplayerConfiguration> config;
};

TEST_F(MultiplayerEndGamePanelTest, AQuickPlayWinCountsTheStreakUpAndLightsItsChestMarkers) {
    struct Case {
        int previousStreak, streak, previousWins, wins;
        bool chestAdded;
        bool emblem;
        std::vector<bool> lit;
        bool errorBlinks;
        const char* why;
    };
    const std::vector<Case> cases = {
        {2, 3, 2, 0, true, true, {true, true, true}, false, "the third win completes a chest and is a milestone"},
        {3, 4, 0, 1, false, false, {true, false, false}, false, "a fourth win: no milestone, the first marker lights"},
        {1, 2, 1, 2, false, false, {true, true, false}, false, "markers before the win stay lit, the next one lights"},
        {4, 5, 2, 2, false, false, {true, true, false}, true, "every chest slot taken: the counter stays and the error marker blinks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        QuickPlay(true, c.previousStreak, c.streak, c.previousWins, c.wins, c.chestAdded);
        MultiplayerEndGamePanel* panel = Open();
        PlayOut();
        EXPECT_TRUE(panel->Finished());
        EXPECT_EQ(panel->TitleLabel.Get()->DesiredKey, "YouWinKey");
        EXPECT_EQ(Streak(*panel), std::to_string(c.streak));
        // The emblem follows the new streak and WinStreak 3: a streak of 3 is a milestone, while
        // 4, 2 and 5 are not.
        EXPECT_EQ(Shown(panel->GoldDevil), c.emblem);
        // The row is built from the count before the win plus the marker just earned. In the first
        // case 2 + 1 lights three markers even though the stored counter has already gone back to
        // 0.
        EXPECT_EQ(Lit(*panel), c.lit);
        // The particle marks a newly lit marker, so it stays hidden when the full chest slots keep
        // the counter where it was.
        EXPECT_EQ(Shown(panel->NewStreakParticle), !c.errorBlinks);
        EXPECT_TRUE(Shown(panel->QuickplayFireLeft));
        EXPECT_FALSE(Shown(panel->ChampionshipContainer));
        // The count before the win is also the zero-based index of the marker the win lights: 2
        // wins before means the third marker. With every slot taken no marker is lit, so there is
        // no position to compare.
        if (!c.errorBlinks) {
            // The particle sits on the marker the win lit.
            const auto& marker = panel->VictoriesToChestMarkers[static_cast<std::size_t>(c.previousWins)];
            EXPECT_EQ(panel->NewStreakParticle.Get()->GetTransform().LocalPosition().x, marker.Get()->GetTransform().LocalPosition().x);
        }
        // The blink ends transparent again.
        EXPECT_FLOAT_EQ(panel->ErrorMarker.Get()->Alpha(), 0.0f);
        // Destroys the object above the panel's own at once, so the old card is gone before the
        // next case opens another.
        Platform::Object::DestroyImmediate(panel->GetGameObject()->GetTransform().Parent()->GetGameObject());
    }
}

TEST_F(MultiplayerEndGamePanelTest, TheErrorMarkerLightsPartWayThroughItsBlink) {
    // The counter stays at 2 and no chest was added, which is the combination that makes the error
    // marker blink.
    QuickPlay(true, 4, 5, 2, 2);
    MultiplayerEndGamePanel* panel = Open();
    float brightest = 0.0f;
    // The marker is transparent again once the blink is over, so checking the end state would miss
    // it. The brightest value over the frames shows that it lit.
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        brightest = std::max(brightest, panel->ErrorMarker.Get()->Alpha());
    }
    // Sampling once per frame need not hit the exact peak, so the check asks for clearly visible
    // rather than fully opaque.
    EXPECT_GT(brightest, 0.7f);
}

TEST_F(MultiplayerEndGamePanelTest, TheChestPictureShowsTheNextChestOrTheOneJustAdded) {
    // The sequence common, rare; two chests won so far.
    auto sequence = std::make_shared<Corvane::Multiplayer::ChestRaritySequenceAsset>();
    sequence->Rarity = {static_cast<int>(Records::Rarity::Common), static_cast<int>(Records::Rarity::Rare)};
    Corvane::Util::Alias::Set<Corvane::Multiplayer::ChestRaritySequenceAsset>(sequence);
    auto chests = std::make_shared<Corvane::Multiplayer::TimedChestConfigAsset>();
    Corvane::Multiplayer::TimedChestData common, rare;
    common.Rarity = Records::Rarity::Common;
    common.LargeIconName = "Chest-Common-Large";
    rare.Rarity = Records::Rarity::Rare;
    rare.LargeIconName = "Chest-Rare-Large";
    chests->TimedChests = {common, rare};
    Corvane::Util::Alias::Set<Corvane::Multiplayer::TimedChestConfigAsset>(chests);
    struct Case {
        int chestsWon;
        bool chestAdded;
        const char* picture;
        const char* why;
    };
    const std::vector<Case> cases = {
        {2, false, "Chest-Common-Large", "the third chest to come is the sequence's first again"},
        {2, true, "Chest-Rare-Large", "the chest just added, the second"},
        {0, true, "", "a count below 0 names no chest: the picture stays empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Without a new chest the count itself is the position: 2 wraps round the two entries to
        // 0, the common chest. With a chest added the count already includes it, so the position
        // is one less: 2 gives 1, the rare chest, and 0 gives -1, which matches no entry.
        Data().TimedChestCount = c.chestsWon;
        // The counters are kept consistent with three wins to a chest: a win that adds one goes
        // from 2 to 0, the others from 0 to 1.
        QuickPlay(true, 0, 1, c.chestAdded ? 2 : 0, c.chestAdded ? 0 : 1, c.chestAdded);
        MultiplayerEndGamePanel* panel = Open();
        PlayOut();
        EXPECT_EQ(panel->ChestTexture.Get()->TextureName, c.picture);
        Platform::Object::DestroyImmediate(panel->GetGameObject()->GetTransform().Parent()->GetGameObject());
    }
    // An empty sequence names no chest either.
    sequence->Rarity.clear();
    Data().TimedChestCount = 1;
    QuickPlay(true, 0, 1, 0, 1);
    MultiplayerEndGamePanel* panel = Open();
    PlayOut();
    EXPECT_TRUE(panel->Finished());
    EXPECT_EQ(panel->ChestTexture.Get()->TextureName, "");
}

TEST_F(MultiplayerEndGamePanelTest, AWinReportsEachMinionOfThePlayedFormationAndALossTheStreakItEnded) {
    // Events collect in static storage. Releasing them first makes the exact counts below refer to
    // this test alone.
    Platform::AnalyticsService::Release();
    auto archetypes = std::make_shared<Corvane::Multiplayer::ArchetypeCollectionAsset>();
    Corvane::Multiplayer::ArchetypeInfo archer, tank;
    archer.Id = 1;
    archer.MinionArchetype = Records::MinionArchetype::ARCHER;
    tank.Id = 2;
    tank.MinionArchetype = Records::MinionArchetype::TANK;
    archetypes->Archetypes = {archer, tank};
    Corvane::Util::Alias::Set<Corvane::Multiplayer::ArchetypeCollectionAsset>(archetypes);
    config->MaxFormationSlots = 3;
    config->FormationCells = 9;
    // An archer and a tank equipped on slot 0, the slot played.
    handler->Player->MultiplayerData = TestSupport::ArenaTeam({{1, 101}, {2, 201}}, {0, 1}, 1);
    // Set after the record was replaced, since the new record drops what SetUp's one held. League
    // 7 is what puts the events in the band "League: 6-10".
    handler->Player->MultiplayerData->League = 7;
    // The 3 and 9 repeat MaxFormationSlots and FormationCells from the configuration above.
    handler->Player->MultiplayerInventory =
        Corvane::Multiplayer::MultiplayerInventory::GetMultiplayerMinions(handler->Player->MultiplayerData, 3, 9);
    Manager::CurrentSlot = 0;
    // Writes into the player's current data, so it has to follow the replacement of that record.
    QuickPlay(true, 0, 1, 0, 1);
    Open();
    PlayOut();
    // A reference to the live list, so the later size checks see new events without fetching it
    // again.
    const auto& events = Platform::AnalyticsService::EngineEvents();
    // One event per equipped minion, the archer before the tank. The check is fatal because the
    // lines below index both entries.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "Mult - Total WinRate By League");
    EXPECT_EQ(events[0].Parameters, R"({"League: 6-10":"ARCHER","All Leagues":"ARCHER"})");
    EXPECT_EQ(events[1].Parameters, R"({"League: 6-10":"TANK","All Leagues":"TANK"})");

    // A slot with no formation reports nothing on a win; a loss reports the streak it ended.
    Manager::CurrentSlot = 2;
    // Slot 2 is within the three slots but holds no formation, so this win adds nothing and the
    // count stays at 2.
    QuickPlay(true, 1, 2, 1, 2);
    Open();
    PlayOut();
    EXPECT_EQ(events.size(), 2u);
    QuickPlay(false, 5, 0, 0, 0);
    Open();
    PlayOut();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].Name, "Mult - Total WinRate By League");
    // The number reported is the streak before the loss, 5, and not the 0 it was reset to.
    EXPECT_EQ(events[2].Parameters, R"({"League: 6-10":"5","All Leagues":"5"})");
    // TearDown covers neither the slot nor the archetype collection, so both are put back here.
    Manager::CurrentSlot = -1;
    Corvane::Util::Alias::Set<Corvane::Multiplayer::ArchetypeCollectionAsset>(nullptr);
    Platform::AnalyticsService::Release();
}

TEST_F(MultiplayerEndGamePanelTest, AQuickPlayLossCountsTheStreakDownAndBreaksItsFrame) {
    // The previous win count is 0 and the current one 2, yet two markers are expected below: on a
    // loss the row shows the player's current counter instead of counting up from the previous
    // one.
    QuickPlay(false, 5, 0, 0, 2);
    MultiplayerEndGamePanel* panel = Open();
    // Far enough in for the card to be visible, but before the count down begins.
    Step(90);
    EXPECT_EQ(Streak(*panel), "5") << "the streak before the loss shows first";
    PlayOut();
    EXPECT_TRUE(panel->Finished());
    EXPECT_EQ(panel->TitleLabel.Get()->DesiredKey, "YouLoseKey");
    EXPECT_EQ(Streak(*panel), "0");
    EXPECT_FALSE(Shown(panel->StreakFrame));
    EXPECT_TRUE(Shown(panel->StreakFrameBroken));
    EXPECT_EQ(Lit(*panel), (std::vector<bool>{true, true, false})) << "the lit markers stay as they were";
    // The shake comes to rest where the label stood.
    EXPECT_EQ(panel->StreakQuantityLabel.Get()->GetTransform()->LocalPosition().x, 0.0f);
}

TEST_F(MultiplayerEndGamePanelTest, TheFirstTutorialsWinHidesTheCardAndItsLossPlaysTheQuickPlayLoss) {
    // QuickPlay is not used here, so LastQuickplayResult is still null from SetUp and the panel
    // has to play without a result record.
    Manager::CurrentGameType = GameType::TUTORIAL_INITIAL;
    Manager::WonMatch = true;
    MultiplayerEndGamePanel* panel = Open();
    PlayOut();
    EXPECT_FALSE(Shown(panel->PanelContainer));
    Platform::Object::DestroyImmediate(panel->GetGameObject()->GetTransform().Parent()->GetGameObject());

    Manager::CurrentGameType = GameType::TUTORIAL_INITIAL;
    Manager::WonMatch = false;
    // The previous streak is static and has to be set by hand; the label then counts from 2 down
    // to 0.
    Manager::PreviousWinStreak = 2;
    panel = Open();
    PlayOut();
    EXPECT_TRUE(Shown(panel->QuickplayContainer));
    EXPECT_TRUE(Shown(panel->StreakFrameBroken));
    EXPECT_EQ(Streak(*panel), "0");
}

TEST_F(MultiplayerEndGamePanelTest, AChampionshipResultRunsTheBarAndTextToTheLeaguesExperience) {
    struct Case {
        bool won;
        int league, experience;
        int leagueAfter;
        std::string text;
        int bar;
        bool okShown;
        const char* why;
    };
    // Expected widths multiply before dividing. In integers 7 / 10 would be 0, while full * 7 / 10
    // keeps the fraction of the bar.
    const int full = Corvane::Game::ArenaEndGamePanel::BarWidth;
    const std::vector<Case> cases = {
        {true, 1, 3, 1, "7/10", full * 7 / 10, true, "a win from 3 of 10 runs the bar to 7 of 10; OK stays"},
        {true, 1, 8, 2, "2/20", full * 2 / 20, true, "a win from 8 of 10 promotes: the second bar runs 0 to 2 of 20"},
        {false, 1, 3, 1, "0/10", 0, true, "a loss from 3 of 10 with a loss of 5 shrinks the bar to 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Sets league and experience anew, so a case does not build on the one before it.
        Championship(c.won, c.league, c.experience);
        MultiplayerEndGamePanel* panel = Open();
        PlayOut();
        EXPECT_TRUE(panel->Finished());
        EXPECT_EQ(Data().League, c.leagueAfter);
        EXPECT_EQ(panel->TitleLabel.Get()->DesiredKey, c.won ? "YouWinKey" : "YouLoseKey");
        // The text shows experience after the match against the current league's threshold: 3 + 4
        // is 7 of 10; 8 + 4 is 12, which leaves 2 of 20 after the promotion; 3 - 5 stops at 0 of
        // 10.
        EXPECT_EQ(Progress(*panel), c.text);
        EXPECT_EQ(Bar(*panel), c.bar);
        EXPECT_EQ(panel->LeagueIcon.Get()->League(), c.leagueAfter);
        EXPECT_EQ(panel->OkButton.Get()->GetGameObject()->ActiveSelf(), c.okShown);
        EXPECT_FALSE(Shown(panel->QuickplayContainer));
        Platform::Object::DestroyImmediate(panel->GetGameObject()->GetTransform().Parent()->GetGameObject());
    }
}

TEST_F(MultiplayerEndGamePanelTest, APromotionFillsTheFirstBarHidesOkAndSwitchesTheBadgeBeforeTheSecondBar) {
    Championship(true, 1, 8);
    MultiplayerEndGamePanel* panel = Open();
    int fullestFirst = 0;
    bool okHiddenMeanwhile = false;
    bool sawTenOfTen = false;
    // Stops on the frame the badge turns to league 2, so the largest width seen belongs to the
    // first bar. The second ends at 2 of 20 and could not show that the first was filled. The 600
    // frames bound the loop if the badge does not change.
    for (int frame = 0; frame < 600 && panel->LeagueIcon.Get()->League() != 2; ++frame) {
        Step();
        fullestFirst = std::max(fullestFirst, Bar(*panel));
        // Remembered once seen, because OK is visible again by the end of the sequence.
        okHiddenMeanwhile = okHiddenMeanwhile || !panel->OkButton.Get()->GetGameObject()->ActiveSelf();
        sawTenOfTen = sawTenOfTen || Progress(*panel) == "10/10";
    }
    EXPECT_EQ(fullestFirst, Corvane::Game::ArenaEndGamePanel::BarWidth) << "the first bar fills";
    EXPECT_TRUE(sawTenOfTen);
    EXPECT_TRUE(okHiddenMeanwhile);
    // The loop may also end by running out of frames, so the badge is checked again here.
    EXPECT_EQ(panel->LeagueIcon.Get()->League(), 2);
    // Three skulls make up one rank, so leagues 1 to 3 share the first name key.
    EXPECT_EQ(panel->LeagueNameLabel.Get()->DesiredKey, "League001Key") << "league 2 is still the first rank";
    // Runs the rest of the sequence, including the second bar.
    PlayOut();
    // Without a chest there is no popup to leave by: OK comes back.
    EXPECT_TRUE(panel->OkButton.Get()->GetGameObject()->ActiveSelf());
}

TEST_F(MultiplayerEndGamePanelTest, AtTheMaximumLeagueTheBarIsFullWithTheMaximumLeagueText) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "a win that reaches the maximum league" : "a loss at the maximum league");
        // 18 of 20 in league 2: the win reaches league 3, the last.
        Championship(won, won ? 2 : 3, won ? 18 : 20);
        MultiplayerEndGamePanel* panel = Open();
        PlayOut();
        // Both cases end in league 3: the win takes 18 to 22, past the 20 needed, and the loss
        // does not drop the player out of it.
        EXPECT_EQ(Data().League, 3);
        EXPECT_TRUE(panel->Finished()) << panel->Shown();
        // League 3 has no threshold to count towards, so the label shows a localized text in place
        // of numbers and is checked by its key.
        EXPECT_EQ(panel->LeagueProgressLabel.Get()->DesiredKey, "GenericMaxLeagueKey") << panel->Shown();
        EXPECT_EQ(Bar(*panel), Corvane::Game::ArenaEndGamePanel::BarWidth);
        // This differs from the promotion from 1 to 2, where the badge switches to the new league:
        // a win that reaches the last league leaves it on 2.
        EXPECT_EQ(panel->LeagueIcon.Get()->League(), won ? 2 : 3) << "a win shows the league before it";
        EXPECT_TRUE(panel->OkButton.Get()->GetGameObject()->ActiveSelf());
        Platform::Object::DestroyImmediate(panel->GetGameObject()->GetTransform().Parent()->GetGameObject());
    }
}

TEST_F(MultiplayerEndGamePanelTest, TheSkullsShowTheLeaguesTierFromTheEndOfTheRow) {
    // Five skull sprites, three skulls a league: league 5 (tier II) shows the last two.
    config->MaxSkullsPerLeague = 3;
    // League 5 has to lie below the maximum, or the card would take the maximum-league path.
    config->MaxLeague = 10;
    // Six thresholds, so that league 5 has one of its own.
    config->XpToNextLeague = {10, 10, 10, 10, 10, 10};
    Championship(false, 5, 4);
    MultiplayerEndGamePanel* panel = Open();
    // Fills the row up to five sprites and does nothing if the template already has that many. It
    // has to happen after Open, which creates the row, and before the frames that show the skulls.
    for (int i = static_cast<int>(panel->RarityIcons.size()); i < 5; ++i) {
        auto* extra = Platform::GameObject::Create("Skull")->AddComponent<Platform::UI::Sprite>();
        // Extras go in at the front, which keeps the template's own sprites at the end of the row,
        // where the lit ones are expected.
        panel->RarityIcons.insert(panel->RarityIcons.begin(), extra);
    }
    PlayOut();
    // With three leagues to a rank, league 4 is the first tier of the second rank and league 5 the
    // second, so two skulls show, filled from the right.
    EXPECT_EQ(Skulls(*panel), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(panel->LeagueNameLabel.Get()->DesiredKey, "League002Key");
}

TEST_F(MultiplayerEndGamePanelTest, TheBarStaysBetweenEmptyAndFullWhateverTheNumbers) {
    struct Case {
        int experience, target, width;
    };
    // 5 of 10 is half of 400. Experience above the target stops at the full width and negative
    // experience at 0. A target of zero or less gives a full bar, which also avoids dividing by
    // it.
    for (const Case& c : std::vector<Case>{{5, 10, 200}, {15, 10, 400}, {-3, 10, 0}, {7, 0, 400}, {7, -1, 400}}) {
        EXPECT_EQ(MultiplayerEndGamePanel::BarWidth(c.experience, c.target, 400), c.width) << c.experience << " of " << c.target;
    }
}

TEST_F(MultiplayerEndGamePanelTest, ACardGoneMidSequenceLeavesItsTweensAndWaitBehindHarmlessly) {
    Championship(true, 1, 8);
    MultiplayerEndGamePanel* panel = Open();
    // Gone during the background's fade, then again (a second card) during its bar.
    Step(10);
    // The card goes while its fade is still running, so the tween and the waiting sequence outlive
    // the objects they work on.
    Platform::Object::DestroyImmediate(panel->GetGameObject()->GetTransform().Parent()->GetGameObject());
    // The remaining frames run without a card; a callback that still reached for the panel would
    // fail here.
    PlayOut();
    // Goes back to league 1 with 8, so the second card plays a promotion again.
    Championship(true, 1, 8);
    panel = Open();
    Step(80);
    Platform::Object::DestroyImmediate(panel->GetGameObject()->GetTransform().Parent()->GetGameObject());
    PlayOut();
    // Tweens whose target is gone must come to an end rather than stay registered.
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 0u);
}

// The arena's card and match entry come from the content: a template that is missing, names a type
// the game lacks, or lacks the pieces its builder hands on, places nothing and says which template in
// the log, and the builder reports it (no card; no entry, the scene state left without a panel).
TEST_F(MultiplayerEndGamePanelTest, AnArenaTemplateThatCannotBeReadOrLacksItsPiecesPlacesNothingAndSaysWhich) {
    struct Case {
        const char* what;
        const char* file;
        const char* text;  // null: no file at all
        const char* logged;
    };
    const Case cases[] = {
        {"no card template", "EndGamePanel", nullptr, "ArenaEndGamePanel: \"scenes/arena/EndGamePanel\" holds no popup"},
        {"a card without its panel", "EndGamePanel",
         R"({"objects": [{"name": "Multiplayer_EndGameState", "components": [{"type": "CVUIPopup"}]}]})",
         "ArenaEndGamePanel: \"scenes/arena/EndGamePanel\" holds no popup"},
        {"a card of an unknown type", "EndGamePanel", R"({"objects": [{"name": "Card", "components": [{"type": "NoSuchPanel"}]}]})",
         "unknown component type \"NoSuchPanel\""},
        {"an entry without its choice screen", "MatchEntry",
         R"({"objects": [{"name": "ArenaMatch"}, {"name": "MatchEntry", "parent": "ArenaMatch", "components": [{"type": "InitialGameplayPanel"}]}]})",
         "ArenaMatchEntry: \"scenes/arena/MatchEntry\" holds no match entry"},
        {"no entry template", "MatchEntry", nullptr, "ArenaMatchEntry: \"scenes/arena/MatchEntry\" holds no match entry"},
    };
    // The process id keeps test processes running at the same time out of each other's directory.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("tf-arena-templates-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's template, so a case without a file really finds none.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes" / "arena");
        // The stream is a temporary, so it is closed and its text written out at the end of this
        // statement, before anything loads the file.
        if (c.text != nullptr) std::ofstream(root / "scenes" / "arena" / (std::string(c.file) + ".json")) << c.text;
        Platform::AssetLoader::SetContentRoot(root);
        // Released after the root has changed, so the build below does not work from templates
        // kept from an earlier root.
        Corvane::Game::GameScenes::Release();
        // Several cases expect the same message, so the log is emptied to make sure that the one
        // found belongs to this case.
        Platform::LogSink::Clear();
        Platform::GameObject* parent = Platform::GameObject::Create("Multiplayer_DefaultState");
        // One side is made a std::string so that the text is compared; two character pointers
        // would compare addresses.
        if (std::string(c.file) == "EndGamePanel") {
            EXPECT_EQ(Corvane::Game::ArenaEndGamePanel::Build(parent), nullptr);
        } else {
            auto* state = parent->AddComponent<Corvane::UI::CVUIState>();
            EXPECT_FALSE(Corvane::Game::ArenaMatchEntry::Build(*parent, *state));
            // A failed build must leave the caller's state as it was, with neither a panel nor a
            // substate attached.
            EXPECT_EQ(state->Panel.Get(), nullptr);
            EXPECT_TRUE(state->SubStateList.empty());
        }
        // Objects discarded with Destroy go when the frame advances, so one step is needed before
        // looking for leftovers.
        Step(1);
        EXPECT_EQ(parent->GetTransform().ChildCount(), 0u) << "nothing placed";
        // The child count covers what hangs under the parent; searching by name also finds pieces
        // left elsewhere in the scene.
        for (const char* placed : {"ArenaMatch", "Multiplayer_EndGameState", "Card"}) EXPECT_EQ(Platform::GameObject::Find(placed), nullptr) << placed << " left behind";
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, c.logged));
        Platform::Object::Destroy(parent);
        Step(1);
    }
    // The content root is static and other tests load the shipped card from it, so it is restored
    // before the temporary directory is removed.
    Platform::AssetLoader::ResetContentRoot();
    Corvane::Game::GameScenes::Release();
    std::filesystem::remove_all(root);
}

}  // namespace
