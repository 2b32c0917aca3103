// The lucky-charm rules: the boss's cap, the chooser's steps and verdicts, the refill parameters and
// what a refill books once the server accepted it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/registry/ScopedSlot.h"
#include "meta/vip/VIPClientUtil.h"
#include "meta/vip/VIPGUIUtil.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/vip_offers/RefillLuckyCharmTO.h"
#include "net/records/vip_offers/VipTierConfig.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "player/helpers/BossUtil.h"
#include "support/MapScreenFixture.h"
#include "support/RecordingLuckyCharmPopups.h"

namespace {

using Corvane::VIP::CheckLuckyCharmQuantityResult;
using Corvane::VIP::LuckyCharmAmmountWidget;
using Corvane::VIP::VIPClientUtil;
using Corvane::VIP::VIPGUIUtil;
using POCO::VIP::LuckyCharmRefillMode;

// Scripted fixture for the refill rules. It puts a recording popup sink on top of the map screen,
// so a test plays the player by calling the recorded Result callbacks and plays the server through
// Accept. Popups and requests are kept in lists that grow through a test, so later steps address
// them by position.
class LuckyCharmRulesTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        // An optional lets the slot's scope begin here and end in TearDown instead of lasting as
        // long as the fixture object. The popups object is passed by address and must stay alive
        // for that whole time.
        popupsSlot.emplace(Corvane::VIP::ILuckyCharmRefillPopups::Current, &popups);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the slot goes first, while both the popups object
        // and the base fixture still exist.
        popupsSlot.reset();
        MapScreenFixture::TearDown();
    }
    // Answers the request at this zero-based position in sending order with a default
    // ReturnPackage, then steps once. The step is part of the contract: callers check the boss and
    // the rubies straight after this returns.
    void Accept(std::size_t index) {
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        Step();
    }
    // A chooser with + and − buttons and one amount label.
    LuckyCharmAmmountWidget Widget() {
        LuckyCharmAmmountWidget widget;
        auto* object = Platform::GameObject::Create("Chooser");
        // Tests read the amount back through label 0, so at least one label has to be present.
        widget.References.CurrentAmmountLabels.emplace_back(object->AddComponent<Platform::UI::Label>());
        widget.References.IncreaseQuantityButton = Platform::GameObject::Create("Plus")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        widget.References.DecreaseQuantityButton = Platform::GameObject::Create("Minus")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        return widget;
    }
    TestSupport::RecordingLuckyCharmPopups popups;
    // Declared after popups on purpose: members are destroyed in reverse order, so the slot is
    // gone before the object it points to.
    std::optional<Corvane::Util::ScopedSlot<Corvane::VIP::ILuckyCharmRefillPopups*>> popupsSlot;
};

TEST(BossUtilTest, TheCapFollowsTheLevelCurveAndAddsTheTierCap) {
    // B = 20, r = 0.5, b = 2 and a tier cap of 5.
    auto config = std::make_shared<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
    config->LuckyCharmBase = 20;
    config->LuckyCharmIncrementRatio = 0.5f;
    config->LuckyCharmCalculationLogBase = 2.0f;
    // The cap calculation receives just a level and a tier, so the curve's numbers have to be in
    // place here before the first call.
    Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(config);
    POCO::VIP::VipTierConfig tier;
    tier.LuckyCharmCap = 5;
    const struct {
        int level;
        int cap;
    } rows[] = {{1, 25}, {2, 45}, {4, 62}, {10, 120}};
    // Without the tier's 5 the curve itself gives 20, 40, 57 and 115. Level 1 is the bare base,
    // and the growth is not a fixed amount per level.
    for (const auto& row : rows) {
        EXPECT_EQ(Corvane::Players::BossUtil::CalculateMaxLuckyCharm(row.level, &tier), row.cap) << "level " << row.level;
    }
    // A null tier is allowed and adds nothing: level 2 gives 40 instead of the 45 above.
    EXPECT_EQ(Corvane::Players::BossUtil::CalculateMaxLuckyCharm(2, nullptr), 40);
    // This is a plain TEST with no fixture to tidy up, so it releases the configuration itself.
    // The checks above are EXPECTs, which carry on after a failure, so this line is reached even
    // then.
    Corvane::Util::Alias::Release();
}

TEST_F(LuckyCharmRulesTest, VerdictsComeInTheirOrder) {
    // All rows share these holdings. 30 + 10 = 40 fits the maximum of 50 but not the 35 held,
    // while 20 + 10 = 30 fits both.
    boss->SetLuckyCharm(35);
    const struct {
        int selected;
        int step;
        int maximum;
        // Raises the floor from 0 to one step. 10 - 10 = 0 passes when this is false and fails
        // when it is true; 20 - 10 = 10 passes because landing exactly on one step is enough.
        bool required;
        // Signed: positive for the + button and negative for the − button. The verdict is about
        // selected plus move, not about the present selection.
        int move;
        CheckLuckyCharmQuantityResult verdict;
    } rows[] = {
        {30, 10, 50, false, 10, CheckLuckyCharmQuantityResult::MoreThanBossHave},
        {20, 10, 50, false, 10, CheckLuckyCharmQuantityResult::Ok},
        {50, 10, 50, false, 10, CheckLuckyCharmQuantityResult::MoreThanMax},
        // Over the maximum is asked before over the holdings.
        {40, 10, 45, false, 10, CheckLuckyCharmQuantityResult::MoreThanMax},
        {0, 10, 50, false, -10, CheckLuckyCharmQuantityResult::LessThanMinimum},
        {10, 10, 50, false, -10, CheckLuckyCharmQuantityResult::Ok},
        {10, 10, 50, true, -10, CheckLuckyCharmQuantityResult::LessThanMinimum},
        {20, 10, 50, true, -10, CheckLuckyCharmQuantityResult::Ok},
    };
    for (const auto& row : rows) {
        // No labels or buttons are attached, so the check has to work from the four numbers and
        // the boss's holdings alone.
        LuckyCharmAmmountWidget widget;
        widget.CurrentSelectedLuckyCharm = row.selected;
        widget.LuckyCharmChangeRate = row.step;
        widget.MaximumLuckyCharm = row.maximum;
        widget.RequiredMinimumLuckyCharm = row.required;
        EXPECT_EQ(VIPGUIUtil::CanUpdatedSelectedLuckyCharm(widget, row.move), row.verdict)
            << row.selected << " + " << row.move << " (max " << row.maximum << ", required " << row.required << ")";
    }
}

TEST_F(LuckyCharmRulesTest, StepsStopAtTheBossHoldingsAndTheButtonsSayWhy) {
    // Rate 10, five simultaneous raids, a boss holding 35: 10, 20, 30 and no further.
    boss->SetLuckyCharm(35);
    // The maximum and the holdings differ here (50 and 35), so the first half of the test stops at
    // the holdings and the second half at the maximum.
    LuckyCharmAmmountWidget widget = Widget();
    VIPGUIUtil::SetupLuckyCharmWidget(widget, 10, 10, true, VIPClientUtil::GetMaximumLuckyCharmForLevel(10));
    EXPECT_EQ(widget.MaximumLuckyCharm, 50);
    // The widget opens at 10 while raiding, and a step down would give 0, below the required step.
    // Setup therefore has to set the button state itself, before any click.
    EXPECT_FALSE(widget.References.DecreaseQuantityButton->IsActive());
    // The third click asks for 40 against 35 held. It is refused outright and not trimmed to 35,
    // so the selection stays a multiple of the rate.
    const int expected[] = {20, 30, 30};
    for (int amount : expected) {
        VIPGUIUtil::IncreaseLuckyCharmClicked(widget);
        EXPECT_EQ(widget.CurrentSelectedLuckyCharm, amount);
        EXPECT_EQ(widget.References.CurrentAmmountLabels[0]->Text(), std::to_string(amount));
    }
    EXPECT_FALSE(widget.References.IncreaseQuantityButton->IsActive());
    // The message comes from judging the next step up: 40 is within 50 but over the holdings, so
    // the holdings are named and not the maximum.
    EXPECT_EQ(widget.References.IncreaseQuantityButton->DeactivatedMessage(), "<NotEnoughLuckyCharmWarning>");
    EXPECT_TRUE(widget.References.DecreaseQuantityButton->IsActive());

    // Holdings are read again at the click. The click handlers are called directly, so the
    // inactive state left on the + button does not stop them: 30 goes to 40, then to 50.
    boss->SetLuckyCharm(100);
    VIPGUIUtil::IncreaseLuckyCharmClicked(widget);
    VIPGUIUtil::IncreaseLuckyCharmClicked(widget);
    EXPECT_EQ(widget.CurrentSelectedLuckyCharm, 50);
    EXPECT_EQ(widget.References.IncreaseQuantityButton->DeactivatedMessage(), "at most 50");

    // Raiding keeps one step selected.
    for (int i = 0; i < 8; ++i) VIPGUIUtil::DecreaseLuckyCharmClicked(widget);
    // Four clicks lead from 50 to 10; the other four are refused, which shows that repeated clicks
    // at the floor change nothing.
    EXPECT_EQ(widget.CurrentSelectedLuckyCharm, 10);
    EXPECT_FALSE(widget.References.DecreaseQuantityButton->IsActive());

    // Not raiding, from 0: − does nothing, + gives one rate.
    VIPGUIUtil::SetupLuckyCharmWidget(widget, 10, 0, false, 50);
    // The same widget was set up again, so the selection and the raiding rule of the first half
    // must both have been replaced. 0 - 10 is below 0, the floor when not raiding.
    VIPGUIUtil::DecreaseLuckyCharmClicked(widget);
    EXPECT_EQ(widget.CurrentSelectedLuckyCharm, 0);
    VIPGUIUtil::IncreaseLuckyCharmClicked(widget);
    EXPECT_EQ(widget.CurrentSelectedLuckyCharm, 10);
}

TEST_F(LuckyCharmRulesTest, RefillParametersAndVipPoints) {
    // A boss at 3 of a cap of 20 with a multiplier of 0.5: the video offers 10, the rubies 17.
    playerAndBoss->LuckyCharmBase = 20;
    boss->SetLuckyCharm(3);
    vip->LuckyCharmRefillMultiplier = 0.5f;
    vip->LuckyCharmRefillCost = 1.5f;
    vip->HardCurrencyToVipPointsRate = 0.3f;
    // Video: 20 x 0.5 = 10, a share of the cap whatever the boss holds. Rubies: 20 - 3 = 17, all
    // that is missing. Price: 17 x 1.5 = 25.5.
    const auto refill = VIPClientUtil::GetLuckyCharmRefillParameters();
    EXPECT_EQ(refill.VideoRefillAmmount, 10);
    EXPECT_EQ(refill.HardCurrencyRefillAmmount, 17);
    EXPECT_EQ(refill.HardCurrencyPrice, 26);  // 25.5 rounded up

    const struct {
        int rubies;
        int points;
    } rows[] = {{0, 0}, {10, 3}, {11, 4}, {1, 1}, {-5, 0}};
    // At a rate of 0.3, 11 rubies make 3.3 and give 4 points, and 1 ruby makes 0.3 and gives 1.
    // For -5 rounding up alone would give -1, so the expected 0 shows that negative amounts earn
    // nothing.
    for (const auto& row : rows) EXPECT_EQ(VIPClientUtil::ConvertHardCurrencyToVipPoints(row.rubies), row.points) << row.rubies;
    // Dropped after the rate rows because the rate lives in the programme. Without a programme the
    // conversion gives 0 points.
    Corvane::Players::Player::VipProgramme.reset();
    EXPECT_EQ(VIPClientUtil::ConvertHardCurrencyToVipPoints(10), 0);

    // The boss still holds 3. An amount equal to the holdings is kept, and one above them falls
    // back to 0, not to what is left.
    EXPECT_EQ(VIPClientUtil::GetDefaultLuckyCharmAmmount(3), 3);
    EXPECT_EQ(VIPClientUtil::GetDefaultLuckyCharmAmmount(4), 0);
}

TEST_F(LuckyCharmRulesTest, ABossAboveItsCapIsOfferedNoRefillAndARefillOfNothingIsRefused) {
    // Cap 25 with 30 held.
    playerAndBoss->LuckyCharmBase = 25;
    boss->SetLuckyCharm(30);
    vip->LuckyCharmRefillMultiplier = 0.5f;
    vip->LuckyCharmRefillCost = 1.4f;
    handler->Player->SetHardCurrency(100);
    // An ASSERT, since the rest of the test means nothing unless the boss really stands above its
    // cap.
    ASSERT_EQ(VIPClientUtil::CurrentBossMaxLuckyCharm(), 25);
    const auto refill = VIPClientUtil::GetLuckyCharmRefillParameters();
    // The bare difference is 25 - 30 = -5, which at 1.4 each would cost -7. Both are offered as 0.
    EXPECT_EQ(refill.HardCurrencyRefillAmmount, 0);
    EXPECT_EQ(refill.HardCurrencyPrice, 0);

    // Emptied first so that the three errors counted below come from the three calls that follow.
    Platform::LogSink::Clear();
    VIPClientUtil::CallServerRefillLuckyCharm(LuckyCharmRefillMode::HardCurrency, refill.VideoRefillAmmount, 0, 0);
    // The last three arguments are the video amount, the ruby amount and the price. A mode is
    // judged by its own amount: the 5 meant for rubies does not make a video refill of 0 valid.
    VIPClientUtil::CallServerRefillLuckyCharm(LuckyCharmRefillMode::Ad, 0, 5, 7);
    // Booked as they stand, these negative numbers would take 5 charms from the boss and pay the
    // player 7 rubies.
    VIPClientUtil::CallServerRefillLuckyCharm(LuckyCharmRefillMode::HardCurrency, 0, -5, -7);
    EXPECT_EQ(transport->SentCount(), 0u) << "nothing to ask the server for";
    EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 3u);
    EXPECT_EQ(boss->LuckyCharm(), 30);
    EXPECT_EQ(handler->Player->HardCurrency(), 100);
}

TEST_F(LuckyCharmRulesTest, TheRefillFlowWarnsAtTheCapAndBooksEachModeOnTheAnswer) {
    playerAndBoss->LuckyCharmBase = 20;
    vip->LuckyCharmRefillMultiplier = 0.5f;
    vip->LuckyCharmRefillCost = 2.0f;
    handler->Player->SetHardCurrency(100);

    boss->SetLuckyCharm(20);
    // The argument is the amount needed. 20 needed with 20 held is enough, so nothing is shown and
    // the result is false.
    EXPECT_FALSE(VIPGUIUtil::ShowLuckyCharmRefillPopupIfNecessary(20));
    // One more than the boss holds, but it is already at its cap of 20, so there is nothing to
    // refill. The player gets the warning in place of the popup, and the result is still true.
    EXPECT_TRUE(VIPGUIUtil::ShowLuckyCharmRefillPopupIfNecessary(21));
    EXPECT_EQ(Warning(), "<LuckyCharmWarningFullWarning>");
    EXPECT_TRUE(popups.Refills.empty());

    boss->SetLuckyCharm(3);
    EXPECT_TRUE(VIPGUIUtil::ShowLuckyCharmRefillPopupIfNecessary(10));
    ASSERT_EQ(popups.Refills.size(), 1u);
    EXPECT_EQ(popups.Refills[0].Video, 10);
    EXPECT_EQ(popups.Refills[0].Rubies, 17);
    EXPECT_EQ(popups.Refills[0].Price, 34);
    // Stands for the player confirming the ruby offer. The popup only records its callback, so
    // nothing is sent before this call.
    popups.Refills[0].Result(true, LuckyCharmRefillMode::HardCurrency);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/refill_lucky_charm");
    // Sending books nothing: the charms change once the server has answered.
    EXPECT_EQ(boss->LuckyCharm(), 3);
    Accept(0);
    // 3 + 17 = 20 charms, and 100 - 34 = 66 rubies.
    EXPECT_EQ(boss->LuckyCharm(), 20);
    EXPECT_EQ(handler->Player->HardCurrency(), 66);

    // The video mode sends nothing until the video was watched, then adds up to the cap.
    boss->SetLuckyCharm(3);
    VIPGUIUtil::ShowLuckyCharmRefillPopup();
    ASSERT_EQ(popups.Refills.size(), 2u);
    popups.Refills[1].Result(true, LuckyCharmRefillMode::Ad);
    EXPECT_EQ(transport->SentCount(), 1u);
    ASSERT_EQ(popups.Videos.size(), 1u);
    // Stands for the end of the video; this callback is what sends the second request.
    popups.Videos[0]();
    ASSERT_EQ(transport->SentCount(), 2u);
    // The body is decoded so that the mode is checked as the server would receive it.
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::VIP::RefillLuckyCharmTO>(transport->SentAt(1).Data().Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Mode, LuckyCharmRefillMode::Ad);
    Accept(1);
    // 3 + 10 = 13, which stays under the cap of 20, so the whole video share is booked.
    EXPECT_EQ(boss->LuckyCharm(), 13);

    // A cancelled popup sends nothing; a handler gone before the answer books nothing.
    VIPGUIUtil::ShowLuckyCharmRefillPopup();
    popups.Refills[2].Result(false, LuckyCharmRefillMode::HardCurrency);
    EXPECT_EQ(transport->SentCount(), 2u);
    VIPGUIUtil::ShowLuckyCharmRefillPopup();
    popups.Refills[3].Result(true, LuckyCharmRefillMode::HardCurrency);
    ASSERT_EQ(transport->SentCount(), 3u);
    // The handler is destroyed while the third request is waiting. The step comes before the
    // answer so that the handler is gone when the answer arrives; a booked refill would have
    // lifted the boss from 13 to 20.
    Platform::Object::Destroy(handler->GetGameObject());
    Step();
    Accept(2);
    EXPECT_EQ(boss->LuckyCharm(), 13);
}

TEST_F(LuckyCharmRulesTest, TheAmmountPopupHandsOnlyAConfirmedChoice) {
    std::vector<int> chosen;
    VIPGUIUtil::ShowLuckyCharmAmmountPopup([&](int amount) { chosen.push_back(amount); }, 20, 10, true);
    ASSERT_EQ(popups.Ammounts.size(), 1u);
    EXPECT_EQ(popups.Ammounts[0].Selected, 20);
    EXPECT_EQ(popups.Ammounts[0].Rate, 10);
    EXPECT_TRUE(popups.Ammounts[0].Raiding);
    popups.Ammounts[0].Result(false, 30);
    // The callback runs twice with the same amount, so the single entry in the list can come only
    // from the confirmed call. 30 differs from the preselected 20, which shows that the player's
    // choice is handed on and not the starting value.
    popups.Ammounts[0].Result(true, 30);
    EXPECT_EQ(chosen, (std::vector<int>{30}));
}

}  // namespace
