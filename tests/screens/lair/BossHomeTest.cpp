/*
 * Drives the lair's home, boss and model screens, along with the stats box, the view control and
 * the choice of notice, and checks what each leaves behind. A test builds a component on a bare
 * game object, wires its public fields, opens it and reads back labels, icons, popups or recorded
 * server calls. Popups, server calls and model spawns wait until the test answers them, so an
 * answer can be made to arrive after its screen has closed or been destroyed. Destruction takes
 * effect on a stepped frame, which is why a Step follows most Destroy calls. Registry entries,
 * static hooks and stored preferences are shared state, set up by the tests that depend on them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/config/MiscConfiguration.h"
#include "platform/device/Application.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/ITutorialProgress.h"

#include "platform/engine/GameObject.h"
#include "platform/input/ScreenTransformGesture.h"
#include "app/hud/InGameBoostIcon.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "screens/lair/BossHomePanel.h"
#include "screens/lair/BossPanel.h"
#include "screens/lair/BossPanelsBase.h"
#include "screens/lair/BossStatsHandler.h"
#include "screens/lair/BossViewControl.h"
#include "screens/lair/LairFixture.h"
#include "support/ServicePipelineFixture.h"
#include "screens/lair/LairNotices.h"
#include "screens/lair/LairPanel.h"
#include "screens/lair/items/ItemSlot.h"
#include "ui/CVUIAnimation.h"
#include "ui/CVUIState.h"

namespace LairTests {
namespace {

using Lair::BossStatsHandler;
using Lair::LairNotice;
using Index = Units::Attributes::AttributeIndex;

// Which tutorials the player has played: only the guild's, when told.
class GuildTutorial final : public UI::ITutorialProgress {
public:
    bool GuildPlayed = false;
    // Any type other than 8 is answered with no even when GuildPlayed is set, so a screen that
    // asked about a different tutorial would fail the notice tests.
    bool HasBeenPlayed(int type) override { return GuildPlayed && type == 8; }
    bool HasBeenPlayedMultiplayer(int) override { return false; }
};

class BossHomeTest : public LairFixture {
protected:
    void TearDown() override {
        tutorialSlot.reset();
        Util::Alias::Set<Configuration::MiscConfiguration>(nullptr);
        Platform::Application::Release();
        // Spawn is static, and the test that sets it captures a local vector by reference.
        // Clearing it here keeps a later panel from calling into a vector that no longer exists.
        Lair::LairPanel::Spawn = nullptr;
        LairFixture::TearDown();
    }
    // A home screen with its community-chat notice.
    Lair::BossHomePanel* HomeWithNotice() {
        auto* home = Platform::GameObject::Create("Home")->AddComponent<Lair::BossHomePanel>();
        auto* notice = Platform::GameObject::Create("DiscordNotice");
        notice->GetTransform().SetParent(home->GetTransform(), false);
        home->DiscordHolder = notice;
        home->DiscordAnimation = notice->AddComponent<UI::CVUIAnimation>();
        return home;
    }
    // Publishes the two settings these screens read: the address opened after a yes, and the limit
    // that has to reach the feedback popup as its size.
    void Configure(const std::string& url, int feedbackLimit) {
        auto misc = std::make_shared<Configuration::MiscConfiguration>();
        misc->CommunityChatInvitationUrl = url;
        misc->MaxLengthFeedbackMessage = feedbackLimit;
        Util::Alias::Set<Configuration::MiscConfiguration>(misc);
    }
    GuildTutorial tutorial;
    // Declared after tutorial, so it is destroyed first, while the object it was given still
    // exists. Left empty, it stands for a game without a tutorial source from the test.
    std::optional<Corvane::Util::ScopedSlot<UI::ITutorialProgress*>> tutorialSlot;
};

// The home screen shows a running boost by an icon made from its template, one icon per type however
// often the boost changes; a boost that has ended shows none.
TEST_F(BossHomeTest, EachRunningBoostHasOneIconOfItsType) {
    auto* clock = Platform::GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
    // The boost dates below are set relative to this fixed clock, so which boost is running
    // doesn't depend on the machine's time.
    Util::Alias::Manager<Util::IServerClock>().Set(clock);
    auto boss = Boss(1, "Rex");
    // A boost counts as running while its date lies ahead of the clock. The experience boost has
    // two hours left and the loot boost's date passed two hours ago, so opening the screen must
    // make one icon.
    boss->LastXpBoostDate = clock->Now + Platform::TimeSpan::FromHours(2);
    boss->LastLootBoostDate = clock->Now - Platform::TimeSpan::FromHours(2);
    player.Bosses = {boss};
    player.SetCurrentBoss(boss);
    auto* templates = Platform::GameObject::Create("Templates");
    // The template sits under an inactive parent, so it isn't itself shown as an icon; the icons
    // made from it are expected under the grid instead.
    templates->SetActive(false);
    auto* iconObject = Platform::GameObject::Create("Icon");
    iconObject->GetTransform().SetParent(&templates->GetTransform(), false);
    iconObject->AddComponent<InGameBoostIcon>()->IconTexture = iconObject->AddComponent<Platform::UI::Sprite>();
    auto* homeObject = Platform::GameObject::Create("Home");
    auto* home = homeObject->AddComponent<Lair::BossHomePanel>();
    home->BoostTemplate = iconObject;
    home->BoostGrid = Platform::GameObject::Create("Grid")->AddComponent<Platform::UI::Grid>();
    home->OpenPanel();
    Step(2);
    ASSERT_EQ(home->BoostItems.size(), 1u) << "the experience boost runs, the loot boost never ran";
    const InGameBoostIcon* xp = home->BoostItems[0].Get();
    ASSERT_NE(xp, nullptr);
    EXPECT_EQ(xp->BoostType, POCO::Boss::BoostType::XP);
    EXPECT_EQ(xp->IconTexture->SpriteName, "XP-Potion");
    EXPECT_EQ(xp->GetTransform()->Parent(), home->BoostGrid->GetTransform());
    // The experience icon already exists, so a change of that boost must reuse it and leave the
    // count at one.
    home->OnBoostChanged(POCO::Boss::BoostType::XP);
    EXPECT_EQ(home->BoostItems.size(), 1u);
    // The boss's loot date is still two hours past, yet an icon is expected. The call takes the
    // boost it is told about as changed; leaving out an ended boost is checked for the opening
    // alone.
    home->OnBoostChanged(POCO::Boss::BoostType::LOOT);
    ASSERT_EQ(home->BoostItems.size(), 2u);
    EXPECT_EQ(home->BoostItems[1]->IconTexture->SpriteName, "Loot-Potion");
    Util::Alias::Manager<Util::IServerClock>().Reset();
}

TEST_F(BossHomeTest, PowerUpsMultiplyAndColourTheirValues) {
    auto boss = Boss(1, "Rex");
    boss->Attributes = {{Index::AttackPower, 100.0f, 100.0f}, {Index::Health, 500.0f, 500.0f}};
    auto* stats = Platform::GameObject::Create("Stats")->AddComponent<BossStatsHandler>();
    // Power-ups are fractions added to one: 100 attack with 0.25 becomes 100 * 1.25 = 125. Health
    // has an entry too, but of 0, which must count as no boost and leave the value uncoloured.
    const std::unordered_map<int, float> powerUps = {{static_cast<int>(Index::AttackPower), 0.25f},
                                                     {static_cast<int>(Index::Health), 0.0f}};
    stats->UpdateLabels(boss.get(), &powerUps);
    const auto& attack = stats->Pairs.at(Index::AttackPower);
    EXPECT_TRUE(attack.Boosted);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. The label has to open with the colour tag and, two checks on, close with "[-]", or
    // the colour would run into the text after it.
    EXPECT_EQ(attack.Value.rfind("[c6ff1c]", 0), 0u) << attack.Value;
    EXPECT_NE(attack.Value.find("125"), std::string::npos) << attack.Value;
    EXPECT_EQ(attack.Value.substr(attack.Value.size() - 3), "[-]");
    const auto& health = stats->Pairs.at(Index::Health);
    EXPECT_FALSE(health.Boosted);
    // A single bracket would mean a colour tag, so finding none shows the plain value was written.
    EXPECT_EQ(health.Value.find('['), std::string::npos) << health.Value;
    stats->ResetLabels();
    // The reset has to drop the colour tags along with the number, leaving a bare "0".
    EXPECT_EQ(stats->Pairs.at(Index::AttackPower).Value, "0");
}

TEST_F(BossHomeTest, TheStatsToggleNeverStaysBlocked) {
    auto* stats = Platform::GameObject::Create("Stats")->AddComponent<BossStatsHandler>();
    // No animations at all: each switch completes at once.
    stats->ToggleStats();
    EXPECT_TRUE(stats->StatsVisible());
    EXPECT_FALSE(stats->Animating());
    stats->ToggleStats();
    EXPECT_FALSE(stats->StatsVisible());
    EXPECT_FALSE(stats->Animating());

    // An animation whose object is inactive never runs.
    auto* idle = Platform::GameObject::Create("Idle");
    idle->SetActive(false);
    stats->PanelFullHeightAnimation = idle->AddComponent<UI::CVUIAnimation>();
    // The two toggles above left the stats hidden, so this one shows them and picks the full
    // height animation. That animation can't report its end on an inactive object, so waiting for
    // it would leave Animating set for good.
    stats->ToggleStats();
    Step(2);
    EXPECT_FALSE(stats->Animating());
    // Cut short by disabling the box.
    stats->ToggleStats();
    // No frame passes between the toggle and the disabling, so the switch is interrupted before it
    // can complete. Enabling the box again must find it ready for another toggle.
    stats->SetEnabled(false);
    stats->SetEnabled(true);
    EXPECT_FALSE(stats->Animating());
}

TEST_F(BossHomeTest, TheBossScreenShowsTheCurrentBossAndFollowsOnlyWhileOpen) {
    auto boss = Boss(1, "Rex");
    boss->Attributes = {{Index::AttackPower, 100.0f, 100.0f}};
    player.Bosses = {boss};
    player.SetCurrentBoss(boss);
    auto* state = Platform::GameObject::Create("LairBoss")->AddComponent<UI::CVUIState>();
    auto* stats = Platform::GameObject::Create("Stats")->AddComponent<BossStatsHandler>();
    auto* panel = Platform::GameObject::Create("BossPanel")->AddComponent<Lair::BossPanel>();
    panel->StateToListenTo = state;
    panel->StatsHandler = stats;
    // Gives the new components a frame to start before the panel is opened.
    Step();
    panel->StartOpeningPanel();
    EXPECT_NE(stats->Pairs.at(Index::AttackPower).Value.find("100"), std::string::npos);
    // An item dragged while the screen is open collapses the full stats.
    stats->ToggleStats();
    ASSERT_TRUE(stats->StatsVisible());
    // The drag signal is static and reaches whoever is subscribed, so the panel has to subscribe
    // on opening and unsubscribe on closing. The rest of the test checks both ends of that.
    Lair::Items::ItemSlot::OnItemDragStart.Call();
    EXPECT_FALSE(stats->StatsVisible());
    // Closed, it no longer follows the drags.
    panel->StartClosingPanel();
    // The earlier drag collapsed the stats, so this toggle shows them. A panel still subscribed
    // after closing would hide them again on the next drag.
    stats->ToggleStats();
    Lair::Items::ItemSlot::OnItemDragStart.Call();
    EXPECT_TRUE(stats->StatsVisible());
    // Open again and destroyed while open: a later drag or substate switch reaches nothing.
    panel->StartOpeningPanel();
    // Destroying the panel without closing it first skips the ordinary way of unsubscribing, so
    // the destruction has to do it as well. The stats box and the state sit on other objects and
    // live on, which lets the calls below be made.
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    // The stats were visible at the last check, so for this toggle to show them, something since
    // then must have collapsed them: the reopening or the panel's destruction. The drag that
    // follows must then leave them visible.
    stats->ToggleStats();
    Lair::Items::ItemSlot::OnItemDragStart.Call();
    state->OnSwitchingInSubstateStart.Call(UI::CVUIPanelType::LairBoss, UI::CVUIPanelType::LairBossInventory);
    EXPECT_TRUE(stats->StatsVisible());
}

// No frame is stepped between the calls, so with nothing to animate both counts have to rise
// inside OpenPanel and ClosePanel themselves. Waiting for a tween that doesn't exist would leave
// the panel half open.
TEST_F(BossHomeTest, APanelWithoutATweenerFinishesAtOnce) {
    auto* panel = Platform::GameObject::Create("Panel")->AddComponent<Lair::BossPanelsBase>();
    panel->OpenPanel();
    EXPECT_EQ(panel->OpenedCount, 1);
    panel->ClosePanel();
    EXPECT_EQ(panel->ClosedCount, 1);
}

TEST_F(BossHomeTest, ZoomStopsAtItsBoundsOnAllAxes) {
    Lair::BossViewControl view;
    struct Row {
        float x;
        float delta;
        float expected;
    };
    // The bounds are 50 and 88: 60 * 1.2 = 72 passes, 80 * 1.2 = 96 stops at 88, and 55 * 0.5 =
    // 27.5 stops at 50. A factor of 1 changes nothing.
    const Row rows[] = {{60.0f, 1.2f, 72.0f}, {80.0f, 1.2f, 88.0f}, {55.0f, 0.5f, 50.0f}, {70.0f, 1.0f, 70.0f}};
    for (const auto& row : rows) {
        // The y axis is deliberately twice x, to show which axis decides. For 55 and 0.5, y alone
        // would come to 110 * 0.5 = 55, inside the bounds, yet 50 is expected. Once x meets a
        // bound, the bound goes on all axes.
        const auto scaled = view.Scaled({row.x, row.x * 2.0f, row.x}, row.delta);
        EXPECT_FLOAT_EQ(scaled.x, row.expected) << row.x << " x " << row.delta;
        if (row.expected == 88.0f || row.expected == 50.0f) {
            EXPECT_FLOAT_EQ(scaled.y, row.expected);
        }
    }
    view.Sensibility = 0.5f;
    // The turn is the drag times the sensibility with its sign reversed: 10 * 0.5 gives -5.
    EXPECT_FLOAT_EQ(view.TurnFor(10.0f), -5.0f);
}

// The view on its gesture: a drag of 10 at sensibility 0.5 turns the model 5 degrees the other way
// about the up axis, a pinch scales it and stops at the bound; disabled, it hears nothing.
TEST_F(BossHomeTest, TheBossViewTurnsAndScalesItsModelByItsGestureWhileEnabled) {
    auto* model = Platform::GameObject::Create("Model");
    model->GetTransform().SetLocalScale({60.0f, 60.0f, 60.0f});
    auto* surface = Platform::GameObject::Create("BossView");
    auto* gesture = surface->AddComponent<Platform::ScreenTransformGesture>();
    auto* view = surface->AddComponent<Lair::BossViewControl>();
    view->Target = &model->GetTransform();
    view->Sensibility = 0.5f;
    // The view needs a frame to start before it hears the gesture beside it.
    Step();
    gesture->Change({10.0f, 0.0f, 0.0f});
    // Euler angles read back from 0 to 360, so a turn of -5 shows as 355. The tolerance allows for
    // rounding in the rotation.
    EXPECT_NEAR(model->GetTransform().EulerAngles().y, 355.0f, 1e-3f);
    gesture->Change({}, 1.2f);
    EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().x, 72.0f);
    // The pinch builds on the scale already reached: 72 * 2 = 144, which stops at 88.
    gesture->Change({}, 2.0f);
    EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().y, 88.0f);
    surface->SetActive(false);
    // This change would move both values if it were heard, turning the model to 350 and shrinking
    // 88 * 0.5 = 44 to the bound of 50. Both staying put shows the view has stopped listening.
    gesture->Change({10.0f, 0.0f, 0.0f}, 0.5f);
    EXPECT_NEAR(model->GetTransform().EulerAngles().y, 355.0f, 1e-3f);
    EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().x, 88.0f);
}

// A gesture outliving its view, or a view outliving its model, reaches neither.
TEST_F(BossHomeTest, AGestureAfterItsViewOrModelIsGoneReachesNothing) {
    for (const bool viewGone : {true, false}) {
        auto* model = Platform::GameObject::Create("Model");
        auto* surface = Platform::GameObject::Create("BossView");
        auto* gesture = surface->AddComponent<Platform::ScreenTransformGesture>();
        auto* view = surface->AddComponent<Lair::BossViewControl>();
        view->Target = &model->GetTransform();
        Step();
        if (viewGone) {
            // Removes the component alone, so its object and the gesture on it remain and can
            // still fire.
            Platform::Object::Destroy(view);
        } else {
            Platform::Object::Destroy(model);
        }
        Step();
        gesture->Change({10.0f, 0.0f, 0.0f}, 1.2f);
        if (viewGone) {
            // The model starts at scale 1, and a change that got through would lift it to the
            // lower bound of 50, so 1 shows nothing arrived. In the other round there is no model
            // left to look at; what counts there is that the view copes with its missing target.
            EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().x, 1.0f);
            Platform::Object::Destroy(model);
        }
        Platform::Object::Destroy(surface);
        Step();
    }
}

TEST_F(BossHomeTest, NoticesComeOneAtATimeByPriority) {
    auto boss = Boss(1, "Rex");
    struct Row {
        bool tickets, ranked, rankUp;
        LairNotice notice;
    };
    // Each row drops the most urgent flag of the one before, so the notice has to fall to the next
    // in line. With no flag set the answer is VipRewards, which makes it the fallback.
    const Row rows[] = {{true, true, true, LairNotice::FreeTickets},
                        {false, true, true, LairNotice::RankedRewards},
                        {false, false, true, LairNotice::RankUp},
                        {false, false, false, LairNotice::VipRewards}};
    for (const auto& row : rows) {
        player.DisplayFreeTicket = row.tickets;
        boss->DisplayRankingNotification = row.ranked;
        boss->DisplayRankUp = row.rankUp;
        EXPECT_EQ(Lair::LairNotices::Next(player, boss.get()), row.notice);
    }
}

TEST_F(BossHomeTest, TheLairKeepsOneModelAndDropsALateOne) {
    auto boss = Boss(1, "Rex");
    player.Bosses = {boss};
    player.SetCurrentBoss(boss);
    std::vector<Lair::LairPanel::ModelReady> pending;
    // Keeps the callback instead of answering it, so the test decides when a model arrives. Entry
    // 0 belongs to the first opening, entry 1 to the second and entry 2 to the third.
    Lair::LairPanel::Spawn = [&pending](Lair::LairPanel::ModelReady ready, const BossInformation&, Platform::GameObject*) {
        pending.push_back(std::move(ready));
    };
    auto* panel = Platform::GameObject::Create("Lair")->AddComponent<Lair::LairPanel>();
    panel->BossDummy = Platform::GameObject::Create("Stand");
    panel->StartOpeningPanel();
    auto* first = Platform::GameObject::Create("Model1");
    pending[0](first);
    EXPECT_EQ(panel->Model(), first);

    panel->StartOpeningPanel();
    // The old model is found by name until a frame has carried out its destruction, so the Step
    // has to come before the Find.
    Step();
    EXPECT_EQ(Platform::GameObject::Find("Model1"), nullptr) << "the new opening replaces the old model";
    // The panel closes while the second spawn is still unanswered. The callback then receives a
    // model nobody will show, and has to destroy it as well as decline it, or it would be left in
    // the scene.
    panel->StartClosingPanel();
    auto* late = Platform::GameObject::Create("Model2");
    pending[1](late);
    Step();
    EXPECT_EQ(panel->Model(), nullptr);
    EXPECT_EQ(Platform::GameObject::Find("Model2"), nullptr) << "a spawn that lands on a closed panel is dropped";

    // A spawn answered after the panel itself is gone.
    panel->StartOpeningPanel();
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    // The callback outlives its panel, so it has to notice that the panel is gone before using it,
    // and still has to dispose of the model it is handed.
    pending[2](Platform::GameObject::Create("Model3"));
    Step();
    EXPECT_EQ(Platform::GameObject::Find("Model3"), nullptr);
}

// The notice invites only a player who has played the guild tutorial, and only until the chat has
// been opened once.
TEST_F(BossHomeTest, TheCommunityNoticeShowsAfterTheGuildTutorialUntilTheChatWasOpened) {
    struct Row {
        bool tutorials, guildPlayed;
        int opened;
        bool shown;
    };
    const Row rows[] = {{false, true, 0, false}, {true, false, 0, false}, {true, true, 0, true}, {true, true, 1, false}};
    for (const auto& row : rows) {
        // Cleared at the start of each round, so a row without tutorials doesn't inherit the
        // source set by the row before. Such a row expects no notice even though the flag says the
        // guild tutorial was played.
        tutorialSlot.reset();
        if (row.tutorials) tutorialSlot.emplace(UI::ITutorialProgress::Current, &tutorial);
        tutorial.GuildPlayed = row.guildPlayed;
        Platform::PlayerPrefs::SetInt("openedDiscord", row.opened);
        auto* home = HomeWithNotice();
        // The notice starts in the opposite state to the one expected, so opening the screen has
        // to set it either way. A notice left as it was would fail every row.
        home->DiscordHolder->SetActive(!row.shown);
        home->OpenPanel();
        EXPECT_EQ(home->DiscordHolder->ActiveSelf(), row.shown)
            << "tutorials " << row.tutorials << ", guild played " << row.guildPlayed << ", opened " << row.opened;
        Platform::Object::Destroy(home->GetGameObject());
        Step();
    }
}

TEST_F(BossHomeTest, OpeningTheCommunityChatAsksFirstAndRemembersAYes) {
    tutorialSlot.emplace(UI::ITutorialProgress::Current, &tutorial);
    tutorial.GuildPlayed = true;
    Configure("https://chat.example/invite", 280);
    auto* home = HomeWithNotice();
    home->OpenPanel();
    ASSERT_TRUE(home->DiscordHolder->ActiveSelf());

    home->OpenDiscord();
    ASSERT_EQ(popups.Open.size(), 1u);
    EXPECT_EQ(popups.Top().Kind, "confirm");
    EXPECT_EQ(popups.Top().Title, "DiscordPopupTitle");
    EXPECT_EQ(popups.Top().Text, "DiscordPopupDescription");
    // A no closes the popup but leaves the preference at 0 and opens no address, so the next press
    // asks the same question again.
    popups.Answer(false);
    EXPECT_TRUE(popups.Open.empty()) << "the answer closes the question";
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("openedDiscord", 0), 0);
    EXPECT_TRUE(Platform::Application::OpenedURLs().empty());

    home->OpenDiscord();
    popups.Answer(true);
    EXPECT_TRUE(popups.Open.empty());
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("openedDiscord", 0), 1);
    EXPECT_EQ(Platform::Application::OpenedURLs(), std::vector<std::string>{"https://chat.example/invite"});

    // The next showing has no notice.
    home->StartClosingPanel();
    home->OpenPanel();
    EXPECT_FALSE(home->DiscordHolder->ActiveSelf());
}

// The feedback popup is sized by the configuration; a blank message is not sent, a sent one is
// thanked for once the server has it, and an answer after the screen is gone shows nothing.
TEST_F(BossHomeTest, FeedbackIsSentTrimmedAndThankedForOnlyWhileTheScreenLives) {
    Configure("https://chat.example/invite", 280);
    auto* home = Platform::GameObject::Create("Home")->AddComponent<Lair::BossHomePanel>();
    home->FeedbackButton();
    ASSERT_EQ(popups.Open.size(), 1u);
    EXPECT_EQ(popups.Top().Kind, "multiline");
    EXPECT_EQ(popups.Top().Title, "FeedbackPanelTitle");
    EXPECT_EQ(popups.SizeLimit, 280);
    // The popup is accepted here, but with empty text, so it is the message and not the answer
    // that stops it being sent.
    popups.AnswerInput(true, "");
    EXPECT_TRUE(popups.Open.empty());
    EXPECT_TRUE(server.Calls.empty()) << "a blank message is not sent";

    home->FeedbackButton();
    // The opposite case: there is text, but the answer is a cancel, which has to win over it.
    popups.AnswerInput(false, "never mind");
    EXPECT_TRUE(server.Calls.empty()) << "a cancelled message is not sent";

    home->FeedbackButton();
    popups.AnswerInput(true, "More dragons");
    ASSERT_EQ(server.Calls.size(), 1u);
    EXPECT_EQ(server.Calls[0].Action, "feedback");
    EXPECT_EQ(server.Calls[0].Name, "More dragons");
    EXPECT_TRUE(popups.Open.empty()) << "nothing shows before the answer";
    // The server's reply is given by hand. The thanks must wait for it, since showing them on
    // sending would thank the player for a message that might not arrive.
    server.Calls[0].Answer();
    ASSERT_EQ(popups.Open.size(), 1u);
    EXPECT_EQ(popups.Top().Kind, "simple");
    EXPECT_EQ(popups.Top().Title, "FeedbackPanelThanks");
    EXPECT_EQ(popups.Top().Text, "FeedbackPanelMessage");
    EXPECT_EQ(home->FeedbacksSent(), 1);
    popups.Answer(true);
    EXPECT_TRUE(popups.Open.empty());

    home->FeedbackButton();
    popups.AnswerInput(true, "Again");
    ASSERT_EQ(server.Calls.size(), 2u);
    // The second message is already on its way when the screen goes. Its reply still comes, so the
    // callback has to check that the screen lives before it opens the thanks popup.
    Platform::Object::Destroy(home->GetGameObject());
    Step();
    server.Calls[1].Answer();
    EXPECT_TRUE(popups.Open.empty()) << "a screen gone thanks nobody";
}

}  // namespace
}  // namespace LairTests
