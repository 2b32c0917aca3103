// The raid confirmation popup: its chooser and hold counters, the one raid it sends and what the
// answer books, its refusals, and a popup gone before the answer.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/levels/RaidTO.h"
#include "platform/engine/Object.h"
#include "screens/map/entry/IRaidProgress.h"
#include "screens/map/entry/RaidConfirmationPopup.h"
#include "support/MapScreenFixture.h"
#include "support/RecordingLuckyCharmPopups.h"

namespace {

using Corvane::GUI::Panels::RaidConfirmationPopup;
using Corvane::Level::LevelManager;

// Keeps the count passed to each quest advance, in call order, and tallies the unlock calls. A
// test can therefore tell one booking of 1 from two bookings, and an empty list from an advance by
// 0.
class RecordingRaidProgress : public Corvane::GUI::Entry::IRaidProgress {
public:
    std::vector<int> Advanced;
    int Unlocks = 0;
    void RaidQuestsAdvanced(int count) override { Advanced.push_back(count); }
    void UnlockCompletedRaidAchievements() override { ++Unlocks; }
};

class RaidConfirmationPopupTest : public TestSupport::MapScreenFixture {
protected:
    // The base set-up runs first and the base tear-down last, so the slots and the current level
    // are in place only while the base fixture is set up.
    void SetUp() override {
        MapScreenFixture::SetUp();
        progressSlot.emplace(Corvane::GUI::Entry::IRaidProgress::Current, &progress);
        charmPopupsSlot.emplace(Corvane::VIP::ILuckyCharmRefillPopups::Current, &charmPopups);
        // With a rate of 5 these three raids put the ceiling at 15 charms. A test that needs other
        // limits changes them before it opens its popup.
        misc->MaxSimultaneousRaid = 3;
        level.Id = 31;
        level.Name = "Swamp";
        level.LuckyCharmRate = 5;
        LevelManager::CurrentLevel = &level;
        texts->Data["NotEnoughLuckyCharm"] = "<NotEnoughLuckyCharm>";
    }
    void TearDown() override {
        // The current level points at a member of this fixture, so it is cleared here; otherwise
        // it would dangle once the fixture is destroyed.
        progressSlot.reset();
        charmPopupsSlot.reset();
        LevelManager::CurrentLevel = nullptr;
        MapScreenFixture::TearDown();
    }
    // Builds a popup by hand and wires its buttons and callback before opening it. Set the boss's
    // charms, the rate and the raid limit before calling, because the tests read the starting
    // amount straight after. Each call makes a new popup, and all of them report into the same
    // results list.
    RaidConfirmationPopup* Open() {
        auto* object = Platform::GameObject::Create("RaidPopup");
        auto* popup = object->AddComponent<RaidConfirmationPopup>();
        popup->RaidButton = Platform::GameObject::Create("Raid")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        popup->LuckyCharmWidget.References.IncreaseQuantityButton =
            Platform::GameObject::Create("Plus")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        popup->LuckyCharmWidget.References.DecreaseQuantityButton =
            Platform::GameObject::Create("Minus")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        popup->Callback = [this](bool confirmed, Corvane::UI::GenericConfirmationPopup*) { results.push_back(confirmed); };
        popup->StartOpeningPanel();
        return popup;
    }
    int Selected(RaidConfirmationPopup* popup) const { return popup->LuckyCharmWidget.CurrentSelectedLuckyCharm; }
    // The index is the request's place in sending order. A refusal also travels as an OK reply,
    // with its Error filled in, so both outcomes take this path. The frames afterwards give the
    // popup time to handle the answer.
    void AnswerRaid(std::size_t index, POCO::RewardInfo answer) {
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer)));
        Step(3);
    }

    // Declared before its slot: members are destroyed in reverse order, so the slot goes before
    // the object it points to.
    RecordingRaidProgress progress;
    std::optional<Corvane::Util::ScopedSlot<Corvane::GUI::Entry::IRaidProgress*>> progressSlot;
    TestSupport::RecordingLuckyCharmPopups charmPopups;
    std::optional<Corvane::Util::ScopedSlot<Corvane::VIP::ILuckyCharmRefillPopups*>> charmPopupsSlot;
    Corvane::Level::Level level;
    std::vector<bool> results;
};

TEST_F(RaidConfirmationPopupTest, TheChooserStartsAtOneRateAndStopsAtTheBossHoldings) {
    // Rate 5, three simultaneous raids, a boss holding 12: 5 and 10, never 15.
    boss->SetLuckyCharm(12);
    RaidConfirmationPopup* popup = Open();
    EXPECT_EQ(Selected(popup), 5);
    // The maximum is rate times raids, 5 * 3 = 15, and is not lowered to the 12 held. The boss's
    // holdings are what stop the second increase at 10.
    EXPECT_EQ(popup->LuckyCharmWidget.MaximumLuckyCharm, 15);
    EXPECT_TRUE(popup->RaidButton->IsActive());
    popup->OnIncreaseLuckyCharm();
    popup->OnIncreaseLuckyCharm();
    EXPECT_EQ(Selected(popup), 10);
    popup->OnDecreaseLuckyCharm();
    popup->OnDecreaseLuckyCharm();
    EXPECT_EQ(Selected(popup), 5);

    // Fewer charms than one rate: 0, the raid button off, neither button moves the amount.
    boss->SetLuckyCharm(3);
    RaidConfirmationPopup* poor = Open();
    EXPECT_EQ(Selected(poor), 0);
    EXPECT_FALSE(poor->RaidButton->IsActive());
    EXPECT_EQ(poor->RaidButton->DeactivatedMessage(), "<NotEnoughLuckyCharm>");
    poor->OnIncreaseLuckyCharm();
    poor->OnDecreaseLuckyCharm();
    EXPECT_EQ(Selected(poor), 0);
}

TEST_F(RaidConfirmationPopupTest, HoldingStepsAtOnceThenAfterShrinkingWaitsAndStopsWhenRefused) {
    level.LuckyCharmRate = 1;
    misc->MaxSimultaneousRaid = 100;
    boss->SetLuckyCharm(100);
    RaidConfirmationPopup* popup = Open();
    // The first step happens inside this call, before any frame passes: 1 becomes 2.
    popup->OnIncrementLuckyCharmStart();
    EXPECT_EQ(Selected(popup), 2);
    // Steps at 0, 0.1, 0.199, 0.29701 s.
    const struct {
        // Frames last 0.01 s, so the rows end at 0.09, 0.11, 0.19, 0.21, 0.29 and 0.31 s. They
        // fall on either side of each due step, never on it, so rounding in the summed time cannot
        // change the result.
        int frames;
        int selected;
    } rows[] = {{9, 2}, {2, 3}, {8, 3}, {2, 4}, {8, 4}, {2, 5}};
    for (const auto& row : rows) {
        Step(row.frames, 0.01f);
        EXPECT_EQ(Selected(popup), row.selected) << "after " << row.frames << " more frames";
    }
    // Three waits have passed, each 0.99 times the one before, which leaves about 0.09703 s for
    // the next.
    EXPECT_NEAR(popup->CurrentCounterInterval(), 0.1f * 0.99f * 0.99f * 0.99f, 1e-5f);

    // A second hold replaces the first: only the new direction moves.
    popup->OnDecreaseLuckyCharmStart();
    EXPECT_EQ(Selected(popup), 4);
    Step(30, 0.01f);
    EXPECT_LT(Selected(popup), 4);
    popup->OnDecreaseLuckyCharmStop();
    const int released = Selected(popup);
    // These 0.3 s are longer than any wait, so a hold still running would show.
    Step(30, 0.01f);
    EXPECT_EQ(Selected(popup), released);

    // Holding − stops at one rate and ends the hold there.
    level.LuckyCharmRate = 5;
    misc->MaxSimultaneousRaid = 3;
    RaidConfirmationPopup* raid = Open();
    raid->OnIncreaseLuckyCharm();
    EXPECT_EQ(Selected(raid), 10);
    raid->OnDecreaseLuckyCharmStart();
    // The press itself already moves 10 to 5. The two seconds that follow check that the amount
    // never drops to 0 and that the counter ends without a stop call.
    Step(40, 0.05f);
    EXPECT_EQ(Selected(raid), 5);
    EXPECT_FALSE(raid->HoldCounterRunning());
}

TEST_F(RaidConfirmationPopupTest, OneRaidIsSentAndItsAnswerBooksTheCharmsAndConfirms) {
    boss->SetLuckyCharm(12);
    RaidConfirmationPopup* popup = Open();
    popup->OnIncreaseLuckyCharm();
    popup->OnRaid();
    // The second press comes while the first raid is unanswered and must send nothing.
    popup->OnRaid();
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/raid");
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Raid::RaidTO>(transport->SentAt(0).Data().Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->PlayerId, "p-1");
    EXPECT_EQ(sent->BossId, 3);
    EXPECT_EQ(sent->LevelId, 31);
    EXPECT_EQ(sent->RaidQuantity, 1);
    // The chosen amount, two rates of 5, travels here, while the raid quantity stays 1.
    EXPECT_EQ(sent->LuckyCharmSpent, 10);

    // No walking away while the raid is in flight.
    popup->OnClose();
    EXPECT_TRUE(results.empty());

    // A default answer carries no error and counts as success. Only now are the charms taken: 12 -
    // 10 = 2.
    AnswerRaid(0, {});
    EXPECT_EQ(boss->LuckyCharm(), 2);
    EXPECT_EQ(handler->LastRaidedLevelId, 31);
    EXPECT_EQ(handler->LastRaidedQuantity, 1);
    EXPECT_EQ(handler->Player->TimesRaidedLifetime, 1);
    EXPECT_EQ(progress.Advanced, (std::vector<int>{1}));
    EXPECT_EQ(progress.Unlocks, 1);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_TRUE(popup->Rewards());
}

TEST_F(RaidConfirmationPopupTest, RefusalsKeepThePopupOpen) {
    // Fewer charms at press time than chosen: the refill flow, no request.
    playerAndBoss->LuckyCharmBase = 50;
    boss->SetLuckyCharm(12);
    RaidConfirmationPopup* popup = Open();
    popup->OnIncreaseLuckyCharm();
    // The boss's charms fall after 10 were chosen, so the press has to compare against the current
    // 7, not the amount held at opening.
    boss->SetLuckyCharm(7);
    popup->OnRaid();
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(charmPopups.Refills.size(), 1u);
    // A raid still marked as running would block the next press.
    EXPECT_FALSE(popup->Raiding());

    // An unmet level requirement: the popup stays usable with its selection.
    boss->SetLuckyCharm(12);
    popup->OnRaid();
    POCO::RewardInfo refused;
    refused.Error = "194";
    AnswerRaid(0, refused);
    EXPECT_FALSE(popup->Raiding());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Selected(popup), 10);
    EXPECT_EQ(boss->LuckyCharm(), 12);
    popup->OnRaid();
    // The first refusal sent nothing, so the count of two is the refused raid plus this retry.
    EXPECT_EQ(transport->SentCount(), 2u);
}

TEST_F(RaidConfirmationPopupTest, APopupGoneBeforeTheAnswerIsNeverReached) {
    boss->SetLuckyCharm(12);
    RaidConfirmationPopup* popup = Open();
    popup->OnRaid();
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    // This is the same successful answer that books a raid elsewhere, so the untouched 12 charms
    // and empty lists show it was dropped, not refused.
    AnswerRaid(0, {});
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(boss->LuckyCharm(), 12);
    EXPECT_TRUE(progress.Advanced.empty());

}

}  // namespace
