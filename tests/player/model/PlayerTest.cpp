// The player model: the experience curve's worked numbers, the currency operation's events, totals
// and analytics, and the properties with effects.

#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/records/vip_offers/VipConfig.h"
#include "platform/services/AnalyticsService.h"
#include "player/model/Player.h"

using Corvane::Players::Player;
using Platform::AnalyticsService;

namespace {

// Holds one player and a recorder of its events. The experience multiplier, the VIP programme and
// the analytics log are static, so both SetUp and TearDown reset them; otherwise one test's
// settings would change another's levels, tier events or call counts.
class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsService::Release();
        Player::BaseExperienceNeededMultiplier = 0;
        Player::VipProgramme.reset();
        // The VIP tests read their points through this object, so each test gets a fresh one
        // starting without points.
        player.VipData = std::make_shared<POCO::VIP::VipData>();
        player.MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
    }
    void TearDown() override {
        Player::BaseExperienceNeededMultiplier = 0;
        Player::VipProgramme.reset();
        AnalyticsService::Release();
    }

    // Records every event of the player by name, in the order raised.
    struct Recorder {
        // Names and numbers are not parallel: donation, avatar and message events carry no value,
        // so an index into Events does not fit Values.
        std::vector<std::string> Events;
        std::vector<int> Values;
        void Soft(int v) { Events.push_back("soft"); Values.push_back(v); }
        void Hard(int v) { Events.push_back("hard"); Values.push_back(v); }
        void Donation() { Events.push_back("donation"); }
        void Xp(int v) { Events.push_back("xp"); Values.push_back(v); }
        void Level(int v) { Events.push_back("level"); Values.push_back(v); }
        void Tickets(int v) { Events.push_back("tickets"); Values.push_back(v); }
        void Vouchers(int v) { Events.push_back("vouchers"); Values.push_back(v); }
        void Souls(int v) { Events.push_back("souls"); Values.push_back(v); }
        void Vip(int v) { Events.push_back("vip"); Values.push_back(v); }
        void Avatar() { Events.push_back("avatar"); }
        void Messages() { Events.push_back("messages"); }
    };

    // Called by the tests themselves rather than by SetUp, so that a test can set starting
    // balances first without recording those events. The avatar and message events are not
    // included; the test that needs them registers them itself.
    void Listen() {
        player.SoftCurrencyChange.Register({&recorder, &Recorder::Soft});
        player.HardCurrencyChange.Register({&recorder, &Recorder::Hard});
        player.OnDonationTicketChanged.Register({&recorder, &Recorder::Donation});
        player.ExperienceChange.Register({&recorder, &Recorder::Xp});
        player.ExperienceLevelChange.Register({&recorder, &Recorder::Level});
        player.TicketAmmountChange.Register({&recorder, &Recorder::Tickets});
        player.VoucherAmmountChange.Register({&recorder, &Recorder::Vouchers});
        player.SoulStoneAmmountChange.Register({&recorder, &Recorder::Souls});
        player.VipTierChange.Register({&recorder, &Recorder::Vip});
    }

    // A programme with tier 1 at 100 points and tier 2 at 200.
    static std::shared_ptr<POCO::VIP::VipConfig> TwoTiers() {
        auto config = std::make_shared<POCO::VIP::VipConfig>();
        config->Tiers.emplace();
        for (int level = 1; level <= 2; ++level) {
            auto tier = std::make_shared<POCO::VIP::VipTierConfig>();
            tier->VipLevel = level;
            tier->RequiredEvilPoints = level * 100;
            config->Tiers->push_back(tier);
        }
        return config;
    }

    Player player;
    Recorder recorder;
};

// The multiplier adds 2 * m at each level, so level 2 with 250 needs 503. Up to level 9 the rest
// is level^2.7 * 0.5 cut to a whole number: level 5 gives 38.6, so 38. Level 10 would give 250
// that way but needs 378, so the curve changes there.
TEST_F(PlayerTest, ExperienceNeededHoldsTheWorkedNumbersForEveryMultiplier) {
    struct Row {
        int Level;
        int Plus;
    };
    const Row rows[] = {{1, 0}, {2, 3}, {5, 38}, {9, 188}, {10, 378}, {11, 494}, {20, 4150}, {30, 21600}};
    for (const int m : {0, 1, 250, 5000}) {
        Player::BaseExperienceNeededMultiplier = m;
        for (const Row& row : rows) {
            EXPECT_EQ(Player::CalculateNeededExperience(row.Level), 2 * m + row.Plus)
                << "level " << row.Level << ", multiplier " << m;
        }
    }
}

TEST_F(PlayerTest, ExperienceLevelsUpOnceEachAndKeepsTheRemainder) {
    Player::BaseExperienceNeededMultiplier = 10;
    Listen();
    // Level 1 needs 20, level 2 needs 23, level 3 needs 20 + 3^2.7 * 0.5.
    const int needed3 = Player::CalculateNeededExperience(3);
    // Level 3 needs 29, so the total is 20 + 23 + 29 + 5 = 77. It pays for three levels and leaves
    // 5 points at level 4.
    player.InitializeExperiences(20 + 23 + needed3 + 5);
    EXPECT_EQ(player.ExperienceLevel(), 4);
    EXPECT_EQ(player.Experience(), 5);
    // Each level passed raises its own event with the new level, and the experience event follows
    // once, with the remainder and not the total.
    EXPECT_EQ(recorder.Events, (std::vector<std::string>{"level", "level", "level", "xp"}));
    EXPECT_EQ(recorder.Values, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(player.TotalExperience(), 20 + 23 + needed3 + 5);
    // The static calculation from the total must agree with the level reached step by step.
    EXPECT_EQ(Player::CalculateExperiencelevel(player.TotalExperience()), 4);
}

TEST_F(PlayerTest, GiveCurrenciesWithNothingStillRaisesEveryEventOnceAndSendsNothing) {
    Listen();
    // The key is not empty, so the silence of analytics here is due to the zero amounts. The
    // balance setters still run, which is why listeners hear each of them.
    player.GiveCurrencies(0, 0, 0, 0, 0, "Shop - Purchase", false, false, 0, 0, 0, 0);
    // Level 1 needs nothing without a multiplier, so the experience setter passes one level.
    EXPECT_EQ(recorder.Events, (std::vector<std::string>{"soft", "hard", "donation", "level", "xp", "tickets",
                                                         "vouchers", "souls"}));
    EXPECT_EQ(player.SoftCurrencyLifetime(), 0);
    EXPECT_EQ(player.HardCurrencyLifetime(), 0);
    EXPECT_EQ(AnalyticsService::Calls(), 0);
}

TEST_F(PlayerTest, APricePaidLowersTheBalanceAndIsReportedAsASinkOnlyWithAKey) {
    // The first two arguments are the soft balance and its lifetime total. This comes before
    // Listen, so the first value recorded below belongs to the payment.
    player.SetCurrencies(200, 500, 0, 0, 0, 0, 0, 0);
    Listen();
    // An empty key still changes the balance and raises the events, but reports nothing to
    // analytics.
    player.GiveCurrencies(-50, 0, 0, 0, 0, "", false, false);
    EXPECT_EQ(player.SoftCurrency(), 150);
    // The event carries the new balance of 150, not the change of -50.
    EXPECT_EQ(recorder.Values.front(), 150);
    EXPECT_EQ(AnalyticsService::Calls(), 0);
    EXPECT_EQ(player.SoftCurrencyLifetime(), 500);

    // The key is split at " - " into item type and item id. One payment gives two resource events,
    // the item's own and then one under "Total".
    player.GiveCurrencies(-50, 0, 0, 0, 0, "Misc - ExpandInventory", false, false);
    ASSERT_EQ(AnalyticsService::ResourceEvents().size(), 2u);
    const auto& sink = AnalyticsService::ResourceEvents()[0];
    EXPECT_EQ(sink.FlowType, AnalyticsService::Flow::Sink);
    EXPECT_EQ(sink.Currency, "SoftCurrency");
    // The amount is reported as positive; that it was spent shows in the flow type alone.
    EXPECT_FLOAT_EQ(sink.Amount, 50.0f);
    EXPECT_EQ(sink.ItemType, "Misc");
    EXPECT_EQ(sink.ItemId, "ExpandInventory");
    EXPECT_EQ(AnalyticsService::ResourceEvents()[1].ItemType, "Total");
    // Two payments later the lifetime total is still 500, since spending does not lower it.
    EXPECT_EQ(player.SoftCurrencyLifetime(), 500);
}

TEST_F(PlayerTest, GainsRaiseTheLifetimeTotalsAndANegativeAmountGetsNoBonus) {
    // One call mixes a gain and a loss. The hard balance is allowed to fall to -5, while its
    // lifetime total stays 0.
    player.GiveCurrencies(30, -5, 4, 0, 0, "Level - Reward", true, false);
    EXPECT_EQ(player.HardCurrency(), -5);
    EXPECT_EQ(player.HardCurrencyLifetime(), 0);
    EXPECT_EQ(player.DonationTicket(), 4);
    EXPECT_EQ(player.DonationTicketLifeTime, 4);
    std::vector<std::string> engine;
    for (const auto& e : AnalyticsService::EngineEvents()) engine.push_back(e.Name);
    // Soft and hard currency each send two engine events, but donation tickets send one.
    EXPECT_EQ(engine, (std::vector<std::string>{"SoftCurrency - Source", "SoftCurrency - Source",
                                                "HardCurrency - Sink", "HardCurrency - Sink",
                                                "DonationTicket - Source"}));
}

// Beside each currency event the further service's hook hears the kind (soft 1, hard 2, VIP points
// 9, donation tickets 6) and the signed amount; without a key there is neither.
TEST_F(PlayerTest, EachCurrencyEventHasItsHookWithTheSignedAmount) {
    // A null hook marks the row where none is expected, so that row's hook and arguments must not
    // be compared or printed.
    struct Case {
        int soft, hard, donation, vip;
        const char* key;
        const char* hook;
        const char* arguments;
    };
    const Case cases[] = {
        {30, 0, 0, 0, "Level - Reward", "CurrencySource", "1, 30"},
        {-20, 0, 0, 0, "Shop - Purchase", "CurrencySink", "1, -20"},
        {0, 7, 0, 0, "Level - Reward", "CurrencySource", "2, 7"},
        {0, -5, 0, 0, "Shop - Purchase", "CurrencySink", "2, -5"},
        {0, 0, 4, 0, "Guild - Donation", "CurrencySource", "6, 4"},
        {0, 0, -4, 0, "Guild - Donation", "CurrencySink", "6, -4"},
        {0, 0, 0, 12, "Shop - Purchase", "CurrencySource", "9, 12"},
        {0, 0, 0, -3, "Shop - Purchase", "CurrencySink", "9, -3"},
        {30, -5, 4, 12, "", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Empties the hook log for each case, so that a count of one refers to this call. The
        // player is not reset, and balances carry over, but the hooks report the amount given and
        // not the balance.
        AnalyticsService::Release();
        player.GiveCurrencies(c.soft, c.hard, c.donation, 0, 0, c.key, false, false, c.vip);
        const auto& hooks = AnalyticsService::Hooks();
        // The last row gives four currencies at once without a key, so silence is checked for all
        // of them together.
        if (c.hook == nullptr) {
            EXPECT_TRUE(hooks.empty()) << c.soft << " " << c.hard;
            continue;
        }
        // Fatal, because the next lines read the first hook.
        ASSERT_EQ(hooks.size(), 1u) << c.arguments;
        EXPECT_EQ(hooks[0].Name, c.hook) << c.arguments;
        EXPECT_EQ(hooks[0].Arguments, c.arguments);
    }
}

// Without an analytics key the points are added and the tier is not compared.
TEST_F(PlayerTest, ARiseInVipTierIsAnnouncedOnlyWithAKey) {
    Player::VipProgramme = TwoTiers();
    Listen();
    // 150 points pass the first tier's 100, so a tier comparison would have announced it; the
    // empty key is what prevents that.
    player.GiveCurrencies(0, 0, 0, 0, 0, "", false, false, 150);
    EXPECT_EQ(player.VipData->VipPoints, 150);
    EXPECT_EQ(std::count(recorder.Events.begin(), recorder.Events.end(), "vip"), 0) << "no key: no tier event";
    EXPECT_EQ(AnalyticsService::Calls(), 0);

    // Clears the recorder in place. The listeners were registered with its address, so they keep
    // working and need no second registration.
    recorder = {};
    // 150 + 100 = 250 points, which passes tier 2's 200. The event comes last and carries the new
    // tier.
    player.GiveCurrencies(0, 0, 0, 0, 0, "Shop - Purchase", false, false, 100);
    EXPECT_EQ(recorder.Values.back(), 2);
    bool tierEvent = false;
    // The design event's id is made of the currency with its direction, then the tier's label and
    // number.
    for (const auto& e : AnalyticsService::DesignEvents()) tierEvent |= e.Id == "VipPoints - Source:VipTier:2";
    EXPECT_TRUE(tierEvent);

    recorder = {};
    player.GiveCurrencies(0, 0, 0, 0, 0, "", false, false, 10);
    EXPECT_NE(recorder.Events.back(), "vip");
}

TEST_F(PlayerTest, BossExperienceWithoutABossIsDroppedAndCurrentBossIsTheFirstUntilChosen) {
    // The 40 points have no boss to go to; the call must neither fail nor create one.
    player.GiveCurrencies(0, 0, 0, 0, 40, "", false, false);
    EXPECT_EQ(player.CurrentBoss(), nullptr);
    // With no current boss the text ends after the label, so printing does not depend on having
    // one.
    EXPECT_EQ(player.ToString(), "Name: , SoftCurrency: 0, HardCurrency: 0, CurrentBoss: ");

    auto first = std::make_shared<Player::Boss>();
    auto second = std::make_shared<Player::Boss>();
    player.Bosses = {first, second};
    EXPECT_EQ(player.CurrentBoss(), first.get());
    // Swapping the list does not change the answer, so the first lookup settles the choice. Code
    // that reorders bosses cannot rely on the first one becoming current.
    player.Bosses = {second, first};
    EXPECT_EQ(player.CurrentBoss(), first.get());
    player.SetCurrentBoss(second);
    EXPECT_EQ(player.CurrentBoss(), second.get());
}

// Mends: the avatar event fires with or without a guild; the unread count never goes below 0.
TEST_F(PlayerTest, SettersRaiseTheirEventsOnEverySet) {
    // These two are not part of Listen and are added here, so all the setters write to one
    // sequence.
    player.OnAvatarIdChange.Register({&recorder, &Recorder::Avatar});
    player.onNewMessagesChange.Register({&recorder, &Recorder::Messages});
    Listen();
    player.SetAvatarId(3);
    // The balance is already 0, and setting it to 0 twice still raises two events: the setter does
    // not compare old and new values, so a listener may be called with no change.
    player.SetSoftCurrency(0);
    player.SetSoftCurrency(0);
    // -2 is stored as 0, and the event is still raised.
    player.SetNewMessages(-2);
    EXPECT_EQ(player.AvatarId(), 3);
    EXPECT_EQ(player.NewMessages(), 0);
    EXPECT_EQ(recorder.Events, (std::vector<std::string>{"avatar", "soft", "soft", "messages"}));
}

TEST_F(PlayerTest, EventsCallTheLastRegisteredFirst) {
    std::vector<int> order;
    struct Listener {
        std::vector<int>* Order;
        int Tag;
        // Each listener writes its own tag to one shared list, which makes the order of the calls
        // visible.
        void operator()(int) const { Order->push_back(Tag); }
    };
    Listener a{&order, 1}, b{&order, 2};
    player.SoftCurrencyChange.Register(&a);
    player.SoftCurrencyChange.Register(&b);
    // The listener registered last is called first, so the tags read 2, 1. Listeners that depend
    // on each other must be registered in reverse.
    player.SetSoftCurrency(5);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

}  // namespace
