// The analytics facade: how an event is shaped for each service, the currency totals, the
// development-server guard and names with too few parts.

#include <gtest/gtest.h>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/HolderAssetRows.h"
#include "net/NetworkConfiguration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/SocialNetwork.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/CVAnalyticsCustomEvents.h"
#include "player/platform/DDNAHelper.h"

using Corvane::Analytics::CVAnalytics;
using Corvane::Network::Service::CVAnalyticsEventType;
using Platform::AnalyticsService;

namespace {

// The facade and the services behind it are reached through static calls, so each test starts from
// released services and an empty log. No holder is created here, which means events are sent by
// default; a test that wants the guard calls OnDevelopmentServer first.
class CVAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Engine::Reset();
        Platform::LogSink::Clear();
        AnalyticsService::Release();
        Platform::SocialNetwork::Release();
    }
    void TearDown() override {
        // The alias is dropped before the engine reset, so it does not outlast the holder it
        // refers to. A holder left behind would carry the development-server setting into the next
        // test, where events are expected to arrive.
        Corvane::Util::Alias::Release();
        Platform::Engine::Reset();
        AnalyticsService::Release();
        Platform::SocialNetwork::Release();
    }
    // Builds the state the guard looks at: a holder component, a configuration with the flag set
    // installed in it, and the alias through which the holder is found. Without a holder events
    // are sent, so this must run before the first event.
    void OnDevelopmentServer() {
        auto* object = Platform::GameObject::Create("StaticDataHolder");
        auto* holder = object->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        auto config = std::make_shared<Corvane::Network::NetworkConfiguration>();
        config->UseDevelopmentServer = true;
        Corvane::Network::InstallNetworkConfiguration(*holder, config);
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
    }
};

// With the last argument true, one call yields two events at each service: one for the item and
// one for the total. The currency is the first part of the event name, and the parameter splits
// into item type and item id, so "Misc - ExpandInventory" is filed as Misc and ExpandInventory.
// The total goes under Total and Hard with the same amount.
TEST_F(CVAnalyticsTest, ASinkIsReportedUnderItsItemAndUnderTheTotals) {
    // The social network gets app events only once it is initialised. Answering at once makes Init
    // complete inside the call, so the event below finds it ready.
    Platform::SocialNetwork::AnswerInitAtOnce(true);
    Platform::SocialNetwork::Init(nullptr);
    CVAnalytics::CustomEvent("HardCurrency - Sink", "Misc - ExpandInventory", 50.0f, CVAnalyticsEventType::ResourceSink,
                             true);
    const auto& resources = AnalyticsService::ResourceEvents();
    ASSERT_EQ(resources.size(), 2u);
    for (const auto& e : resources) {
        EXPECT_EQ(e.FlowType, AnalyticsService::Flow::Sink);
        EXPECT_EQ(e.Currency, "HardCurrency");
        EXPECT_FLOAT_EQ(e.Amount, 50.0f);
    }
    EXPECT_EQ(resources[0].ItemType, "Misc");
    EXPECT_EQ(resources[0].ItemId, "ExpandInventory");
    EXPECT_EQ(resources[1].ItemType, "Total");
    EXPECT_EQ(resources[1].ItemId, "Hard");
    const auto& engine = AnalyticsService::EngineEvents();
    ASSERT_EQ(engine.size(), 2u);
    // The engine's key is the whole parameter name, unsplit, and the number keeps a decimal: 50 is
    // written 50.0.
    EXPECT_EQ(engine[0].Parameters, R"({"Misc - ExpandInventory":50.0})");
    EXPECT_EQ(engine[1].Parameters, R"({"Total - Hard":50.0})");
    EXPECT_EQ(Platform::SocialNetwork::AppEvents().size(), 2u);
}

// The text overload sets ResourceSource aside for the event itself and joins name, parameter and
// text with colons into one design id. The last argument still asks for a total, and that one is a
// resource event; the text is not read as a number, so "3" gives an amount of 0.
TEST_F(CVAnalyticsTest, ATextEventIsADesignEventWhateverItsTypeAndItsTotalsCarryZero) {
    CVAnalytics::CustomEvent("VipPoints - Source", "VipTier", "3", CVAnalyticsEventType::ResourceSource, true);
    ASSERT_EQ(AnalyticsService::DesignEvents().size(), 1u);
    EXPECT_EQ(AnalyticsService::DesignEvents()[0].Id, "VipPoints - Source:VipTier:3");
    EXPECT_FALSE(AnalyticsService::DesignEvents()[0].Value.has_value());
    ASSERT_EQ(AnalyticsService::ResourceEvents().size(), 1u);
    EXPECT_EQ(AnalyticsService::ResourceEvents()[0].ItemId, "VipPoints");
    EXPECT_FLOAT_EQ(AnalyticsService::ResourceEvents()[0].Amount, 0.0f);
    // The social network is not initialised: nothing goes to it.
    EXPECT_TRUE(Platform::SocialNetwork::AppEvents().empty());
}

TEST_F(CVAnalyticsTest, ProgressionEventsTakeTheirNamesAndScoreHalvesToEven) {
    struct Row {
        float Parameter;
        int Score;
    };
    for (const Row row : {Row{0.5f, 50}, Row{0.125f, 12}, Row{1.0f, 100}}) {
        // Events of earlier rows are dropped, so that size 1 and index 0 refer to this row.
        AnalyticsService::Release();
        CVAnalytics::CustomEvent("Level - Completed - Warrior", "Level 3", row.Parameter,
                                 CVAnalyticsEventType::ProgressionCompleted, true);
        ASSERT_EQ(AnalyticsService::ProgressionEvents().size(), 1u);
        const auto& e = AnalyticsService::ProgressionEvents()[0];
        // The parameter comes first and the third part of the event name second; the first two
        // parts, Level and Completed, are not passed on.
        EXPECT_EQ(e.Names, (std::vector<std::string>{"Level 3", "Warrior"}));
        EXPECT_EQ(e.Score, row.Score) << row.Parameter;
    }
    AnalyticsService::Release();
    CVAnalytics::CustomEvent("Level - Started", "Level 3", 0.0f, CVAnalyticsEventType::ProgressionStart, true);
    // A start event may lack the third part and then carries one name. On an empty list at()
    // throws, which fails the test instead of reading an absent element.
    EXPECT_EQ(AnalyticsService::ProgressionEvents().at(0).Names, (std::vector<std::string>{"Level 3"}));
}

// Neither kind maps to a design or resource event, yet the engine receives its copy. The last
// argument is true and the engine count is still 1, so no total is added for these kinds.
TEST_F(CVAnalyticsTest, KindsWithoutAServiceEventStillReachTheEngine) {
    for (const auto type : {CVAnalyticsEventType::None, CVAnalyticsEventType::MultiplayerGameplayData}) {
        AnalyticsService::Release();
        CVAnalytics::CustomEvent("Mult - WinStreak", "All Leagues", 4.0f, type, true);
        EXPECT_TRUE(AnalyticsService::DesignEvents().empty());
        EXPECT_TRUE(AnalyticsService::ResourceEvents().empty());
        EXPECT_EQ(AnalyticsService::EngineEvents().size(), 1u);
    }
}

// Mend: a name with too few parts for its kind is logged and leaves the analytics service out
// instead of reading past the parts.
TEST_F(CVAnalyticsTest, NamesWithTooFewPartsDoNotReachTheAnalyticsService) {
    // Without a separator the event name and the parameter yield one part each, while a resource
    // event takes its item type and id from two parts.
    CVAnalytics::CustomEvent("HardCurrency", "Misc", 5.0f, CVAnalyticsEventType::ResourceSink, false);
    // Two parts are enough for a start event but not for a failed one, which expects a third.
    CVAnalytics::CustomEvent("Level - Failed", "Level 3", 0.0f, CVAnalyticsEventType::ProgressionFailed, false);
    CVAnalytics::CustomEvent("", "", 0.0f, CVAnalyticsEventType::ResourceSource, false);
    EXPECT_TRUE(AnalyticsService::ResourceEvents().empty());
    EXPECT_TRUE(AnalyticsService::ProgressionEvents().empty());
    // The engine takes the names unsplit, so all three calls arrive; with totals off that is one
    // event for each.
    EXPECT_EQ(AnalyticsService::EngineEvents().size(), 3u);
    EXPECT_TRUE(Platform::LogSink::Contains("too few parts"));
}

// The text is cut at " - " and empty pieces are left out, so a caller must check the number of
// parts before indexing. For example " - a -  - b" cuts into an empty piece, a, another empty
// piece and b, and returns a and b.
TEST_F(CVAnalyticsTest, PartsDropEmptyPieces) {
    EXPECT_EQ(CVAnalytics::Parts("HardCurrency - Sink"), (std::vector<std::string>{"HardCurrency", "Sink"}));
    EXPECT_EQ(CVAnalytics::Parts("Tutorial - "), (std::vector<std::string>{"Tutorial"}));
    EXPECT_EQ(CVAnalytics::Parts(" - a -  - b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(CVAnalytics::Parts("").empty());
}

// The guard has to cover each way in used here: the number and text overloads, the multiplayer
// call and the user id. The service count stays 0 across them, including the totals the first two
// ask for, while SetUserId still writes its log line.
TEST_F(CVAnalyticsTest, NothingIsSentOnTheDevelopmentServerButTheUserIdLineIsLogged) {
    OnDevelopmentServer();
    CVAnalytics::CustomEvent("SoftCurrency - Source", "Level - Reward", 3.0f, CVAnalyticsEventType::ResourceSource, true);
    CVAnalytics::CustomEvent("Misc - General", "Key", "text", CVAnalyticsEventType::Design, true);
    CVAnalytics::MultiplayerCustomEvent("Mult - Shop - Chest", "Key", "1");
    CVAnalytics::SetUserId("player-7");
    EXPECT_EQ(AnalyticsService::Calls(), 0);
    EXPECT_TRUE(Platform::LogSink::Contains("CVAnalytics: SetUserId to player-7"));
}

// A missing holder reads as not being on the development server. The id goes to both the analytics
// service and the engine's analytics.
TEST_F(CVAnalyticsTest, BeforeTheHolderExistsEventsAreSent) {
    CVAnalytics::SetUserId("player-7");
    EXPECT_EQ(AnalyticsService::CustomUserId(), "player-7");
    EXPECT_EQ(AnalyticsService::EngineUserId(), "player-7");
}

}  // namespace

namespace {

using Corvane::Analytics::CVAnalyticsCustomEvents;

// The vocabulary the callers pass, transcribed; misspellings are the system's own.
TEST(CVAnalyticsCustomEventsTest, TheEventNamesReadAsTheCallersSendThem) {
    // The constants are held as string_view, so the comparison is by content and not by pointer.
    // The trailing separator in values such as "Tutorial - " belongs to the text, and trimming it
    // would break the match.
    const std::pair<std::string_view, const char*> names[] = {
        {CVAnalyticsCustomEvents::GENERIC_STEP, "Step"},
        {CVAnalyticsCustomEvents::GENERIC_STARTED, "Started"},
        {CVAnalyticsCustomEvents::GENERIC_COMPLETED, "Completed"},
        {CVAnalyticsCustomEvents::LevelGeneralEvent, "Level - General"},
        {CVAnalyticsCustomEvents::LevelStartedEvent, "Level - Started"},
        {CVAnalyticsCustomEvents::LevelCompletedEvent, "Level - Completed"},
        {CVAnalyticsCustomEvents::LevelFailedEvent, "Level - Failed"},
        {CVAnalyticsCustomEvents::LevelRevivedEvent, "Level - Revived"},
        {CVAnalyticsCustomEvents::TutorialGeneralEvent, "Tutorial - General"},
        {CVAnalyticsCustomEvents::TutorialSpecificEvent, "Tutorial - "},
        {CVAnalyticsCustomEvents::CraftingGeneralEvent, "Crafting - General"},
        {CVAnalyticsCustomEvents::BossGeneralEvent, "BossSlot - General"},
        {CVAnalyticsCustomEvents::QuestsGeneralEvent, "Quests - General"},
        {CVAnalyticsCustomEvents::SkillsGeneralEvent, "Skills - General"},
        {CVAnalyticsCustomEvents::MiscGeneralEvent, "Misc - General"},
        {CVAnalyticsCustomEvents::ShopGeneralEvent, "Shop - General"},
        {CVAnalyticsCustomEvents::FriendsGeneralEvent, "Friends - General"},
        {CVAnalyticsCustomEvents::FacebookGeneralEvent, "Facebook - General"},
        {CVAnalyticsCustomEvents::AccountLinkGeneralEvent, "Account Link - General"},
        {CVAnalyticsCustomEvents::PushNotificationGeneralEvent, "PushNotification - General"},
        {CVAnalyticsCustomEvents::HardCurrencySourceEvent, "HardCurrency - Source"},
        {CVAnalyticsCustomEvents::VipPointsSourceEvent, "VipPoints - Source"},
        {CVAnalyticsCustomEvents::LuckyCharmSourceEvent, "LuckyCharm - Source"},
        {CVAnalyticsCustomEvents::DonationTicketSourceEvent, "DonationTicket - Source"},
        {CVAnalyticsCustomEvents::HardCurrencySinkEvent, "HardCurrency - Sink"},
        {CVAnalyticsCustomEvents::VipPointsSinkEvent, "VipPoints - Sink"},
        {CVAnalyticsCustomEvents::SoftCurrencySourceEvent, "SoftCurrency - Source"},
        {CVAnalyticsCustomEvents::SoftCurrencySinkEvent, "SoftCurrency - Sink"},
        {CVAnalyticsCustomEvents::DonationTicketSinkEvent, "DonationTicket - Sink"},
        {CVAnalyticsCustomEvents::EnergySourceEvent, "Energy - Source"},
        {CVAnalyticsCustomEvents::EnergySinkEvent, "Energy - Sink"},
        {CVAnalyticsCustomEvents::BusinessErrors, "Errors - Business"},
        {CVAnalyticsCustomEvents::CompletedRecipe, "Recipe - Completed"},
        {CVAnalyticsCustomEvents::GuildEvent, "Guild - General"},
        {CVAnalyticsCustomEvents::PowerUpGeneralEvent, "PowerUp - General"},
        {CVAnalyticsCustomEvents::BossForHireGeneralEvent, "BossForHire - General"},
        {CVAnalyticsCustomEvents::PostSkillsTutorialEvent, "PostTutorial - Skills"},
        {CVAnalyticsCustomEvents::DownloadAssetBundleOptionEvent, "DownloadAssetBundle - Option"},
        {CVAnalyticsCustomEvents::DownloadAssetBundleOptionChangedEvent, "DownloadAssetBundle - Option Changed"},
        {CVAnalyticsCustomEvents::SkippableCutscene, "Skippable Cutscene"},
        {CVAnalyticsCustomEvents::OfferGeneral, "Offer - General"},
        {CVAnalyticsCustomEvents::MultiplayerMinionDropOnSinglePlayer, "Mult - Minion Drop"},
        {CVAnalyticsCustomEvents::MultiplayerTutorialGeneralEvent, "Mult - Tutorial General"},
        {CVAnalyticsCustomEvents::MultiplayerTutorialSpecificEvent, "Mult - Tutorial - "},
        {CVAnalyticsCustomEvents::MultTotalMinionsSkillsUsage, "Mult - Total Skill Usage"},
        {CVAnalyticsCustomEvents::MultTotalMinionsClassUsage, "Mult - Total Class Usage"},
        {CVAnalyticsCustomEvents::MultTotalMinionsWinRateByLeague, "Mult - Total WinRate By League"},
        {CVAnalyticsCustomEvents::MultAllLeague, "All Leagues"},
        {CVAnalyticsCustomEvents::MultShopSoulsStoneConversion, "Mult - Shop - SoulStoneCoversion"},
        {CVAnalyticsCustomEvents::MultShopHardCurrencyBought, "Mult - Shop - HardCurrency"},
        {CVAnalyticsCustomEvents::MultShopChestBought, "Mult - Shop - Chest"},
        {CVAnalyticsCustomEvents::MultShopFreeChestCollected, "Mult - Shop - FreeChest"},
        {CVAnalyticsCustomEvents::MultTimedChestHardCurrencySpend, "Mult - TimedChest - HardCurrency"},
        {CVAnalyticsCustomEvents::MultTimedChestAdsWatched, "Mult - TimedChest - AdsWatched"},
        {CVAnalyticsCustomEvents::MultMaxWinStreak, "Mult - WinStreak"},
    };
    for (const auto& [constant, expected] : names) EXPECT_EQ(constant, expected);
}

}  // namespace

// The further service's hooks send nothing, even on a production configuration: only the stand-in's
// note of the call is made, and setting the user id marks its own hook first.
TEST_F(CVAnalyticsTest, TheFurtherServicesHooksSendNothing) {
    using Corvane::Analytics::DDNAHelper;
    DDNAHelper::CurrencySink(Corvane::Players::CurrencyType::Hard, -50);
    DDNAHelper::LevelRevive(Corvane::Analytics::DDNALevelReviveMethod::Timeout);
    DDNAHelper::TutorialFinished(Corvane::Analytics::DDNATutorialName::ItemSkins, 1.5f);
    DDNAHelper::GuildFragmentRequest(nullptr, 3, true);
    // Checked before SetUserId, which does reach the services here; after it the count would no
    // longer speak for the hooks alone.
    EXPECT_EQ(AnalyticsService::Calls(), 0);
    CVAnalytics::SetUserId("player-9");
    std::vector<std::string> hooks;
    // Each recorded hook is flattened to name and arguments. Enum values appear as their numbers,
    // so Hard reads 2 and ItemSkins 17, and the null first argument reads 0; renumbering an enum
    // would break the list.
    for (const auto& hook : AnalyticsService::Hooks()) hooks.push_back(hook.Name + "(" + hook.Arguments + ")");
    EXPECT_EQ(hooks, (std::vector<std::string>{"CurrencySink(2, -50)", "LevelRevive(2)", "TutorialFinished(17, 1.5)",
                                               "GuildFragmentRequest(0, 3, true)", "Init(player-9)"}));
}
