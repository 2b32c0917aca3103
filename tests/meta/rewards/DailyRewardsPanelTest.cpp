// The daily login rewards screen and its effects: the header, the day list and its first opening,
// selection and the collect button, collection through the choice popup, the effects' sequence and
// its transition lock, and the faults around a missing bundle and short lists.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/registry/ScopedSlot.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "meta/rewards/DailyRewardSlot.h"
#include "meta/rewards/DailyRewardsFX.h"
#include "meta/rewards/DailyRewardsPanel.h"
#include "meta/rewards/IRewardPopups.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "player/handler/DailyLoginRewardCollection.h"
#include "player/handler/IPlayerUpkeep.h"
#include "player/handler/PlayerHandler.h"
#include "support/DailyScreenParts.h"
#include "support/ServicePipelineFixture.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"

namespace {

// These are pointers to the shared helpers, which gives them short names here. A call through a
// pointer has to pass each argument, as default arguments do not carry over.
constexpr auto RewardsChild = &TestSupport::DailyScreenParts::Child;
constexpr auto TextLabel = &TestSupport::DailyScreenParts::TextLabel;
template <class T>
T* RewardsComponent(Platform::GameObject* parent, const std::string& name) {
    return TestSupport::DailyScreenParts::Part<T>(parent, name);
}

using Corvane::LoginRewards::DailyLoginReward;
using Corvane::LoginRewards::DailyLoginRewardCollection;
using Corvane::LoginRewards::DailyRewardSlot;
using Corvane::LoginRewards::DailyRewardsFX;
using Corvane::LoginRewards::DailyRewardsPanel;
using Corvane::LoginRewards::DailyRewardStats;
using Platform::GameObject;

DailyLoginReward PanelGold(int amount) {
    DailyLoginReward reward;
    reward.SetSoftCurrency(amount);
    return reward;
}

// Quantities pair with boosters by index: 40001 twice and 40002 once. Having two boosters makes
// this a day of several choices, so collecting it goes through the choice popup.
DailyLoginReward Chests() {
    DailyLoginReward reward;
    reward.Boosters = {40001, 40002};
    reward.BoostersQuantities = {2, 1};
    return reward;
}

// An empty list of days is allowed and makes a collection in which no bundle is found for the
// date.
std::shared_ptr<DailyLoginRewardCollection> Month(std::vector<DailyLoginReward> days) {
    auto collection = std::make_shared<DailyLoginRewardCollection>();
    collection->Rewards.LoginRewards = std::make_shared<std::vector<DailyLoginReward>>(std::move(days));
    return collection;
}

// The choice and rewards popups as a player answers them.
class AnsweredPopups : public Corvane::LoginRewards::IRewardPopups {
public:
    // The answer the choice popup gives. It has to be set before CollectReward, because the popup
    // replies during that call.
    bool Confirm = true;
    std::vector<std::vector<DailyLoginReward>> Choices;
    std::vector<std::string> RewardsTitles;
    void OpenRewardChoicePopup(const std::vector<DailyLoginReward>& choices, const std::string&, const std::string&,
                               std::function<void(bool)> result) override {
        Choices.push_back(choices);
        // The reply comes before the popup call returns, so the collecting code goes on inside its
        // own call. No frame passes between the choice and what follows it.
        result(Confirm);
    }
    void OpenRewardsPopup(const std::shared_ptr<POCO::RewardInfo>&, const std::string& titleKey, const std::string&,
                          std::function<void()> closed) override {
        RewardsTitles.push_back(titleKey);
        // The callback may be empty, and calling an empty std::function throws.
        if (closed) closed();
    }
};

// A month of 7 days (day 4: two treasure chests, day 5: gold and an item), 3 days collected and the
// fourth pending, a player with a boss, the server clock on 24 December, the interface's state
// machine, and the screen with its effects on the same object.
class DailyRewardsPanelTest : public TestSupport::ServicePipelineFixture {
protected:
    // Fills the registries the screen reads from before the screen exists: texts, the month's
    // days, clock, player, state machine, popups and upkeep. The screen is built last because
    // building it ends with its activation.
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        texts->Data = {{"GenericDefaultText", "?"},
                       {"GenericMonth12", "December"},
                       {"QuestDailyRewardCollectedMessage", "{0}: {1}/{2}"},
                       {"QuestDailyRewardNewWarning", "New!"},
                       {"QuestDailyRewardNextIn", "next {0}"},
                       {"QuestDailyRewardDay", "Day"}};
        Corvane::Localization::LocalizationUtil::Main = texts;
        // Two kinds of reward on one day let a test tell the first kind, which gives the tint,
        // from the last, which picks the burst.
        DailyLoginReward goldAndItem = PanelGold(50);
        goldAndItem.ItemIds = {1200};
        Corvane::Util::Alias::Set<DailyLoginRewardCollection>(
            Month({PanelGold(100), PanelGold(100), PanelGold(100), Chests(), goldAndItem, PanelGold(100),
                   PanelGold(100)}));
        // The fixed clock and the bundle id set further down belong together: 39 + 87 is 126, and
        // 87 months after September 2019 is December 2026. Moving the clock to another month means
        // changing that id as well.
        clock = GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        handler->Player->Id = "player-1";
        auto boss = std::make_shared<Corvane::Players::Player::Boss>();
        boss->Id = 7;
        handler->Player->Bosses.push_back(boss);
        handler->Player->LastCollectedLoginRewardIndex = 3;
        handler->Player->CanCollectNewDailyReward = true;
        // An hour in the past, so the next reward is already due and the screen shows its notice
        // for a new reward where a countdown would stand.
        handler->Player->NextLoginRewardTime = clock->Now.AddHours(-1);
        machine = GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
        Corvane::UI::CVUIStateMachine::SetInstance(machine);
        popupsSlot.emplace(Corvane::LoginRewards::IRewardPopups::Current, &popups);
        upkeepSlot.emplace(Corvane::Players::IPlayerUpkeep::Current, &upkeep);
        // This month's bundle: 39 for September 2019, one more per month since.
        handler->Player->LastCollectedLoginRewardBundleId = 39 + 87;
        BuildScreen();
    }
    // The order matters. The engine is reset while the state machine and player are still
    // registered, because effects that are cut off release their lock on the machine. The static
    // instances are cleared right after, since the objects they point to went with the reset.
    void TearDown() override {
        popupsSlot.reset();
        upkeepSlot.reset();
        Platform::Engine::Reset();
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
        Corvane::Util::Alias::Release();
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Gameplay::Gfx::CurrencyGFXUtil::Release();
        ServicePipelineFixture::TearDown();
    }

    // Serves both the day template and the large preview. The item icon and item frame stay unset,
    // so a slot on this screen has to manage without them.
    static DailyRewardSlot* SlotOn(GameObject* root) {
        auto* slot = root->AddComponent<DailyRewardSlot>();
        slot->GenericIcon = RewardsComponent<Platform::UI::Sprite>(root, "Icon");
        slot->QuantityLabel = RewardsComponent<Platform::UI::Label>(root, "Quantity");
        slot->CollectedIcon = RewardsComponent<Platform::UI::Sprite>(root, "Check");
        slot->ItemOutterFrameSprite = RewardsComponent<Platform::UI::Sprite>(root, "Frame");
        return slot;
    }
    // Wires the screen by hand. The template stays inactive and serves only to be copied, while
    // the root is inactive just until its fields are set, so that nothing run on activation meets
    // a missing part.
    void BuildScreen() {
        GameObject* day = GameObject::Create("DayTemplate");
        day->SetActive(false);
        SlotOn(day);

        GameObject* root = GameObject::Create("DailyRewards");
        root->SetActive(false);
        panel = root->AddComponent<DailyRewardsPanel>();
        // On the same object as the panel, so hiding or destroying the screen also ends the
        // effects. The tests of stopped effects depend on this.
        fx = root->AddComponent<DailyRewardsFX>();
        panel->NoRewardSelectedContainer = RewardsComponent<Platform::UI::Sprite>(root, "Nothing");
        panel->SelectedRewardContainer = RewardsComponent<Platform::UI::Sprite>(root, "Detail");
        panel->SelectedRewardTitle = TextLabel(panel->SelectedRewardContainer->GetGameObject(), "Title");
        panel->SelectedRewardSlot = SlotOn(RewardsChild(panel->SelectedRewardContainer->GetGameObject(), "Preview"));
        panel->SelectedRewardButton = RewardsComponent<Corvane::UI::UIButtonEnhanced>(root, "Collect");
        panel->SelectedRewardButtonLabel = TextLabel(root, "CollectText");
        panel->DailyRewardPrefab = day;
        panel->DailyRewardGrid = RewardsComponent<Platform::UI::Grid>(root, "Days");
        panel->DailyRewardScrollView = RewardsComponent<Platform::UI::ScrollView>(root, "Scroll");
        panel->BundleLabel = RewardsComponent<Platform::UI::Label>(root, "Header");
        panel->CountdownLabel = RewardsComponent<Platform::UI::Label>(root, "Countdown");
        fx->ScreenBlackFade = RewardsComponent<Platform::UI::Sprite>(root, "Black");
        fx->SelectedDailyRewardItemSprite = RewardsComponent<Platform::UI::Sprite>(root, "Picture");
        fx->SelectedDailyRewardItemPivot = &RewardsChild(root, "Pivot")->GetTransform();
        fx->SelectedDailyRewardItem = &RewardsChild(root, "Item")->GetTransform();
        fx->SelectedDailyRewardItemOriginalPlaceholder = &RewardsChild(root, "Home")->GetTransform();
        fx->SelectedDailyRewardItemTargetPlaceholder = &RewardsChild(root, "Target")->GetTransform();
        fx->IdleRewardItemParticles = RewardsComponent<Platform::ParticleSystem>(root, "Idle");
        fx->BuildUpRewardItemParticles = RewardsComponent<Platform::ParticleSystem>(root, "BuildUp");
        fx->ExplosionRewardItemParticles = RewardsComponent<Platform::ParticleSystem>(root, "Burst");
        // One burst variant for each reward kind, at the index of that kind. Their green of 0.2
        // occurs in none of the particle colours below, so a variant that was tinted by mistake
        // would be noticed.
        for (int kind = 0; kind < 5; ++kind) {
            GameObject* variant = RewardsChild(fx->ExplosionRewardItemParticles->GetGameObject(), "Burst" + std::to_string(kind));
            variant->AddComponent<Platform::ParticleSystem>()->StartColor = Platform::Color(0.1f, 0.2f, 0.3f, 1.0f);
            fx->SpecificExplosionRewardParticles.emplace_back(variant);
        }
        // The tints, indexed by reward kind like the variants. The first is gold, and its green of
        // 0.8 is what the tint test looks for.
        fx->ParticleColors = {Platform::Color(1, 0.8f, 0, 1), Platform::Color(1, 0, 0, 1), Platform::Color(0.6f, 0, 1, 1),
                              Platform::Color(0, 0.5f, 1, 1), Platform::Color(0, 1, 0, 1)};
        root->SetActive(true);
    }
    // Opening is spread over frames; after two of them the header and the days can be read.
    void Open() {
        panel->StartOpeningPanel();
        Step(2);
    }
    // Takes the day as the player counts it, from 1, while the list starts at 0: day 4 is entry 3.
    // A day without a slot throws from at and fails the test there.
    DailyRewardSlot* Day(int day) const { return panel->RewardSlots().at(static_cast<std::size_t>(day - 1)).Get(); }
    // Returns the positions of the requests for one action among all that were sent, ready to be
    // passed to Answer. Searching by address keeps the tests independent of other requests sent
    // before.
    std::vector<std::size_t> Sent(const std::string& action) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/api/player/" + action) found.push_back(i);
        }
        return found;
    }
    // Three frames are enough for the answer to be applied, yet few enough that the effects it
    // starts are still at their beginning.
    void Answer(std::size_t index, const POCO::RewardInfo& reward) {
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(reward)));
        Step(3);
    }
    static POCO::RewardInfo ChestAnswer() {
        POCO::RewardInfo reward;
        auto chest = std::make_shared<POCO::BoosterReward>();
        chest->BoosterId = 40001;
        reward.BoosterReward.emplace(std::vector{chest});
        return reward;
    }

    // Each slot is declared after the object it points to, so it is destroyed first. They are
    // optional so that SetUp can fill them and TearDown can empty them before the engine is reset.
    AnsweredPopups popups;
    std::optional<Corvane::Util::ScopedSlot<Corvane::LoginRewards::IRewardPopups*>> popupsSlot;
    TestSupport::DailyRewardsUnlockedUpkeep upkeep;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IPlayerUpkeep*>> upkeepSlot;
    // The engine owns the objects behind these pointers, so they are not to be used once TearDown
    // has reset it.
    TestSupport::FixedServerClock* clock = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    DailyRewardsPanel* panel = nullptr;
    DailyRewardsFX* fx = nullptr;
};

TEST_F(DailyRewardsPanelTest, TheHeaderTheDaysAndTheCollectButtonShowThePlayersProgress) {
    Open();
    // The pattern "{0}: {1}/{2}" filled with the month's name, the 3 days collected and the 7 days
    // of the bundle.
    EXPECT_EQ(panel->BundleLabel->Text(), "December: 3/7");
    EXPECT_EQ(panel->CountdownLabel->Text(), "New!");
    // A pending reward leaves nothing to wait for, so the label holds a fixed text and no
    // countdown may overwrite it.
    EXPECT_FALSE(panel->CountdownRunning());
    ASSERT_EQ(panel->RewardSlots().size(), 7u);
    // Object names count from 0 with two digits, so day 1 is "Day00".
    EXPECT_EQ(Day(1)->GetGameObject()->Name(), "Day00");
    EXPECT_EQ(Day(3)->CollectStatus, DailyRewardStats::Collected);
    EXPECT_EQ(Day(4)->CollectStatus, DailyRewardStats::Available);
    EXPECT_EQ(Day(5)->CollectStatus, DailyRewardStats::Locked);

    Day(4)->OnButtonClicked();
    EXPECT_EQ(panel->SelectedSlot(), Day(4));
    EXPECT_TRUE(panel->SelectedRewardButton->IsActive());
    EXPECT_EQ(panel->SelectedRewardButtonLabel->DesiredKey, "QuestDailyRewardStatCollect");
    EXPECT_EQ(panel->SelectedRewardTitle->DesiredKey, "QuestDailyRewardNumber");
    EXPECT_EQ(panel->SelectedRewardSlot->DayIndex(), 4);
    EXPECT_TRUE(panel->SelectedRewardSlot->Unlocked()) << "the preview is never dimmed";
    // Going from an available to a collected day shows that the button and its text follow each
    // selection and keep nothing of the one before.
    Day(2)->OnButtonClicked();
    EXPECT_FALSE(panel->SelectedRewardButton->IsActive());
    EXPECT_EQ(panel->SelectedRewardButtonLabel->DesiredKey, "QuestDailyRewardStatCollected");
}

TEST_F(DailyRewardsPanelTest, WithoutABundleForTheDateTheScreenFillsNothing) {
    // Replaces the month from SetUp before the opening, which is when the screen looks for its
    // bundle.
    Corvane::Util::Alias::Set<DailyLoginRewardCollection>(Month({}));
    Open();
    EXPECT_FALSE(panel->Bundle().has_value());
    EXPECT_TRUE(panel->RewardSlots().empty());
    EXPECT_EQ(panel->BundleLabel->Text(), "");
    // Collecting with no bundle and no selected day has to end quietly, without a request.
    panel->CollectReward();
    EXPECT_TRUE(Sent("collect_login_reward").empty());
}

// The slots are made once, 7 for the first bundle, and refilled at later openings. Of a bundle of
// 10 days the first 7 are shown, and no slot is added for the rest. A bundle of 2 days refills
// days 1 and 2 only, so day 3 still shows the 20 from the opening before.
TEST_F(DailyRewardsPanelTest, TheDaysMadeAtTheFirstOpeningServeABundleOfAnotherSize) {
    Open();
    panel->StartClosingPanel();
    Step(3);
    Corvane::Util::Alias::Set<DailyLoginRewardCollection>(
        Month(std::vector<DailyLoginReward>(10, PanelGold(20))));
    Open();
    ASSERT_EQ(panel->RewardSlots().size(), 7u);
    EXPECT_EQ(Day(7)->Reward()->SoftCurrencyWithoutBonus(), 20);
    Corvane::Util::Alias::Set<DailyLoginRewardCollection>(Month(std::vector<DailyLoginReward>(2, PanelGold(30))));
    panel->StartClosingPanel();
    Step(3);
    Open();
    EXPECT_EQ(Day(2)->Reward()->SoftCurrencyWithoutBonus(), 30);
    EXPECT_EQ(Day(3)->Reward()->SoftCurrencyWithoutBonus(), 20) << "a day the bundle lacks keeps what it showed";
}

TEST_F(DailyRewardsPanelTest, ADayOfSeveralChoicesOffersEachItemThenEachBoosterOneCountingWhereQuantitiesLack) {
    DailyLoginReward reward;
    reward.ItemIds = {1200};
    reward.Boosters = {40001, 40002};
    // One quantity for two boosters: the first takes the 3, and the second, which has none, counts
    // as 1.
    reward.BoostersQuantities = {3};
    const auto choices = DailyRewardsPanel::Choices(reward);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].ItemIds, std::vector<int>{1200});
    // The inner braces stand for one empty alloy list, so the choice holds an entry for its single
    // item and not an empty outer list.
    EXPECT_EQ(choices[0].Alloys, std::vector<std::vector<int>>{{}});
    EXPECT_EQ(choices[1].Boosters, std::vector<int>{40001});
    EXPECT_EQ(choices[1].BoostersQuantities, std::vector<int>{3});
    EXPECT_EQ(choices[2].Boosters, std::vector<int>{40002});
    EXPECT_EQ(choices[2].BoostersQuantities, std::vector<int>{1});
}

TEST_F(DailyRewardsPanelTest, CancellingTheChoiceSendsNothing) {
    Open();
    popups.Confirm = false;
    // A day has to be selected first, since CollectReward works on the selection. Day 4 has two
    // boosters, which makes the two choices counted below.
    Day(4)->OnButtonClicked();
    panel->CollectReward();
    ASSERT_EQ(popups.Choices.size(), 1u);
    EXPECT_EQ(popups.Choices.front().size(), 2u);
    // Gives a request sent despite the cancelling the time to show up; checking at once could miss
    // it.
    Step(2);
    EXPECT_TRUE(Sent("collect_login_reward").empty());
}

TEST_F(DailyRewardsPanelTest, ACollectedDayRunsTheEffectsUnderTheLockThenOpensItsChests) {
    Open();
    Day(4)->OnButtonClicked();
    panel->CollectReward();
    // The request goes out with the next frame, not within CollectReward itself.
    Step();
    ASSERT_EQ(Sent("collect_login_reward").size(), 1u);
    Answer(Sent("collect_login_reward").front(), ChestAnswer());
    // The answer carries no day number; the player's index moves from 3 to 4 when it is applied,
    // and the slot of day 4 turns to Collected along with it.
    EXPECT_EQ(handler->Player->LastCollectedLoginRewardIndex, 4);
    EXPECT_EQ(Day(4)->CollectStatus, DailyRewardStats::Collected);
    EXPECT_TRUE(fx->Running());
    EXPECT_TRUE(machine->LockTransitions);
    // While the effects run the selection has to stay put, because they are playing for the
    // selected day.
    Day(5)->OnButtonClicked();
    EXPECT_EQ(panel->SelectedSlot(), Day(4)) << "a tap while the effects run is ignored";
    EXPECT_TRUE(popups.RewardsTitles.empty());
    // A chest day bursts and waits a fixed second: 5 s in all; the chests open at 4 s.
    Step(4 * 60 + 10);
    EXPECT_EQ(popups.RewardsTitles, std::vector<std::string>{"SucessRewardPopupTitle"});
    EXPECT_TRUE(machine->LockTransitions) << "the chests open while the lock still holds";
    // At 60 frames a second about 253 frames have passed since the answer, some 4.2 seconds, which
    // lies between the chests at 4 and the end at 5. These 60 bring it to about 5.2 seconds, past
    // the end, so the lock and the black fade must be gone.
    Step(60);
    EXPECT_FALSE(machine->LockTransitions);
    EXPECT_FALSE(fx->ScreenBlackFade->GetGameObject()->ActiveSelf());
    Day(5)->OnButtonClicked();
    EXPECT_EQ(panel->SelectedSlot(), Day(5)) << "the screen answers again";
}

// The answer takes the collected day's badge only; a badge of a day still to come stays.
TEST_F(DailyRewardsPanelTest, ACollectedDayTakesItsOwnBadgeOnly) {
    Open();
    Day(4)->OnButtonClicked();
    panel->CollectReward();
    Step();
    ASSERT_EQ(Sent("collect_login_reward").size(), 1u);
    // Drops what was recorded up to here, so that the check below sees just the badges taken by
    // the answer.
    upkeep.LoginBadgesTaken.clear();
    Answer(Sent("collect_login_reward").front(), ChestAnswer());
    // The badge is named by the day as text, counted from 1 like the player's index after
    // collecting.
    EXPECT_EQ(upkeep.LoginBadgesTaken, std::vector<std::string>{"4"});
}

TEST_F(DailyRewardsPanelTest, EffectsStoppedMidwayLetTheLockGo) {
    Open();
    // Starts the effects directly, without a request, since only their lock is of interest here.
    fx->OnCollectReward();
    // One second in, well before the end of the sequence, so the lock is still held and its
    // release below cannot come from a normal finish.
    Step(60);
    ASSERT_TRUE(machine->LockTransitions);
    panel->GetGameObject()->SetActive(false);
    EXPECT_FALSE(machine->LockTransitions) << "a closed screen does not freeze the interface";
    // The effects have to start again after being cut off. The second run then ends by
    // destruction, which has to release the lock just as hiding does.
    panel->GetGameObject()->SetActive(true);
    fx->OnCollectReward();
    Step(30);
    ASSERT_TRUE(machine->LockTransitions);
    Platform::Object::Destroy(panel->GetGameObject());
    Step(2);
    EXPECT_FALSE(machine->LockTransitions);
}

TEST_F(DailyRewardsPanelTest, TheTintTakesTheFirstRewardKindAndTheBurstTheLast) {
    Open();
    Day(5)->OnButtonClicked();  // gold and an item
    Step(30);
    // Gold comes first on this day and items last. The index names the last kind, Items, which is
    // 4, and therefore only the fifth burst variant is active below.
    EXPECT_EQ(fx->RewardIndex(), DailyRewardsFX::Items);
    for (int kind = 0; kind < 5; ++kind) {
        EXPECT_EQ(fx->SpecificExplosionRewardParticles[static_cast<std::size_t>(kind)]->ActiveSelf(), kind == 4) << kind;
    }
    // The tint follows the first kind instead, so the particles take colour 0 although the burst
    // is that of index 4.
    EXPECT_FLOAT_EQ(fx->IdleRewardItemParticles->StartColor.g, 0.8f) << "the gold colour";
    EXPECT_FLOAT_EQ(fx->ExplosionRewardItemParticles->StartColor.g, 0.8f);
    // Tinting reaches the burst's own particle system but not the variants beneath it, which keep
    // the 0.2 they were built with.
    const auto variantColour = fx->SpecificExplosionRewardParticles[4]->GetComponent<Platform::ParticleSystem>()->StartColor;
    EXPECT_FLOAT_EQ(variantColour.g, 0.2f) << "a burst variant keeps its own colour";
    EXPECT_TRUE(fx->IdleRewardItemParticles->IsEmitting());
    // With no day selected there is nothing to glow, so clearing the selection also stops the idle
    // particles.
    panel->ResetSelection();
    EXPECT_FALSE(fx->IdleRewardItemParticles->IsEmitting());
}

TEST_F(DailyRewardsPanelTest, AScreenDestroyedWhileItsCollectionIsInFlightIsNotReached) {
    Open();
    Day(4)->OnButtonClicked();
    panel->CollectReward();
    Step();
    // Makes sure the request is really on its way before the screen is destroyed; otherwise the
    // test would pass without an answer in flight.
    ASSERT_EQ(Sent("collect_login_reward").size(), 1u);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    Answer(Sent("collect_login_reward").front(), ChestAnswer());
    // The index stays at 3 and does not become 4, so the answer is dropped as a whole once the
    // screen is gone. No effects start either, which would have locked the interface with nobody
    // left to unlock it.
    EXPECT_EQ(handler->Player->LastCollectedLoginRewardIndex, 3);
    EXPECT_FALSE(machine->LockTransitions);
}

}  // namespace
