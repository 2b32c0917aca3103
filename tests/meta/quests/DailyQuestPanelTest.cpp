// The daily quest page: its opening and list, the rows' bars and collection, and the free chest's
// buttons, countdown, delayed refresh and requests.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/MiscConfiguration.h"
#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IServerClock.h"
#include "core/registry/ScopedSlot.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "meta/HolderAssetRows.h"
#include "meta/quests/DailyQuestItem.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/DailyQuestPanel.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/RewardedVideoNetwork.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "ui/IUIContent.h"
#include "player/handler/PlayerHandler.h"
#include "support/DailyScreenParts.h"
#include "support/ServicePipelineFixture.h"
#include "ui/UIButtonEnhanced.h"
#include "net/records/base/MessagePackSerializer.h"

namespace {

// A short name for the shared helper, so the page below can be built with the same kind of
// children as the other daily screens.
constexpr auto QuestChild = &TestSupport::DailyScreenParts::Child;
// A function pointer can name just one instance of a template, so this helper is wrapped in a
// function where `Child` above is not.
template <class T>
T* Part(Platform::GameObject* parent, const std::string& name) {
    return TestSupport::DailyScreenParts::Part<T>(parent, name);
}

using Corvane::DailyQuests::DailyQuestAsset;
using Corvane::DailyQuests::DailyQuestItem;
using Corvane::DailyQuests::DailyQuestManager;
using Corvane::DailyQuests::DailyQuestPanel;
using Platform::GameObject;

// Builds a quest with both multipliers at 1 and 5 rubies, so the rewards in the tests follow from
// the player's level alone: 15 gold at level 1. The title also names the sprite, "Icon-Chest" for
// "Chest", which tells the rows apart when their icons arrive.
DailyQuestAsset Quest(int id, int target, const char* title) {
    DailyQuestAsset quest;
    quest.Id = id;
    quest.Type = POCO::DailyQuestType::CraftItem;
    quest.TargetQuantity = target;
    quest.Title = title;
    quest.SoftCurrencyMultiplier = 1.0f;
    quest.XpMultiplier = 1.0f;
    quest.HardCurrencyReward = 5;
    quest.SpriteName = std::string("Icon-") + title;
    return quest;
}

// A content source whose bundle loads wait until the test lets them arrive.
class HeldBundles final : public Corvane::UI::IUIContent {
public:
    // Has no text for any key. The texts of these tests come from the localization table instead.
    std::optional<std::string> Text(std::string_view) const override { return std::nullopt; }
    void LoadBundle(const std::string& bundleName, std::function<void()> loaded) override {
        Asked.push_back(bundleName);
        pending.push_back(std::move(loaded));
    }
    // Drops the callback, so a template asked for through this source never arrives. The rows do
    // not need it, as the page has its `RowTemplate` set directly.
    void LoadTemplate(const std::string&, const std::string&, std::function<void(GameObject*)>) override {}
    void Arrive() {
        // The waiting callbacks are moved out before they run, so one that asks for another bundle
        // adds to a fresh list and not to the one being walked. Such a load waits for the next
        // `Arrive`. The `clear` is there because a moved-from vector has no promised content.
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& loaded : waiting) {
            if (loaded) loaded();
        }
    }
    // Bundle names in the order they were asked for, repeats included, so a test can count one
    // request per row.
    std::vector<std::string> Asked;

private:
    std::vector<std::function<void()>> pending;
};

// Quests 1 (target 4) and 2 (target 2), a player at level 1 with a boss, the manager installed, the
// server clock at 10:00, free-chest rules of 1440 minutes, 120 per video, 3 a day, and a page whose
// row template stands inactive outside it.
class DailyQuestPanelTest : public TestSupport::ServicePipelineFixture {
protected:
    // The services come first and the page last, so the components of the page find the texts,
    // rules, clock, player and quest manager in place.
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        // "GenericDefaultText" is what the page shows for a key that is not in this table; the
        // test of the daily limit depends on one such key.
        texts->Data = {{"GenericDefaultText", "?"},
                       {"QuestDailyMissionWatchVideo", "watch: {0}h"},
                       {"QuestDailyMissionWatchVideoAndCollect", "watch and collect"},
                       {"QuestDailyMissionWatchVideoNoVideo", "no video"},
                       {"QuestDailyCollectVideoReward", "collect"},
                       {"QuestDailyMissionNextFreeChest", "chest in {0}"},
                       {"QuestDailyMissionNextDailyQuest", "next in {0}"}};
        Corvane::Localization::LocalizationUtil::Main = texts;
        auto* holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        holder->Set<Corvane::DailyQuests::Slots::DailyQuests>(
            std::make_shared<std::vector<DailyQuestAsset>>(std::vector{Quest(1, 4, "Craft"), Quest(2, 2, "Chest")}));
        auto misc = std::make_shared<Corvane::Configuration::MiscConfiguration>();
        // The chest is ready 1440 minutes after the last one and a watched video takes 120 off.
        // The tests set the time of the last chest to move between the cases: 600 minutes ago
        // leaves 840, 1395 leaves 45, and 1440 leaves none.
        misc->VideoRewardCooldownInMinutes = 1440;
        misc->MinutesToReducePerVideoForVideoReward = 120;
        misc->MaxTimesReduceVideoCooldown = 3;
        Corvane::Util::Alias::Set<Corvane::Configuration::MiscConfiguration>(misc);
        // The clock stands still unless a test moves it, so times written by the code can be
        // compared with `clock->Now` exactly.
        clock = GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        handler->Player->Id = "player-1";
        auto boss = std::make_shared<Corvane::Players::Player::Boss>();
        boss->Id = 7;
        handler->Player->Bosses.push_back(boss);
        handler->Player->SetCurrentBoss(boss);
        handler->Player->LastTimeCollectVideoReward = clock->Now.AddMinutes(-600);
        // The page and its rows reach the manager through this slot. It holds the address of a
        // member of the fixture, so it must be emptied before the fixture goes.
        managerSlot.emplace(Corvane::DailyQuests::IDailyQuestManager::Current, &manager);
        Platform::RewardedVideoNetwork::Init("app-key", "unit");
        // Videos are on offer by default. Otherwise the watch button would be locked for want of a
        // video, and the cooldown cases could not be told apart.
        Platform::RewardedVideoNetwork::SetAvailable(true);
        BuildPage();
    }
    // The manager's slot is emptied first, then the scene goes while the player, the clock and the
    // registry are still there for its objects. The statics are cleared after that, so that
    // nothing of this test is left for the next one.
    void TearDown() override {
        managerSlot.reset();
        Platform::Engine::Reset();
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
        Corvane::Util::Alias::Release();
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Gameplay::Gfx::CurrencyGFXUtil::Release();
        Platform::RewardedVideoNetwork::Release();
        ServicePipelineFixture::TearDown();
    }

    void BuildPage() {
        GameObject* row = GameObject::Create("Row");
        // The template is never shown itself; the page makes its rows from it. What a test adds to
        // the template must therefore be there before `Open`.
        row->SetActive(false);
        row->AddComponent<Platform::UI::Sprite>();
        auto* item = row->AddComponent<DailyQuestItem>();
        item->ProgressionBar = Part<Platform::UI::Sprite>(row, "Bar");
        // This is the width of a full bar. The filled part is worked out from it: three quarters
        // done gives 150.
        item->ProgressionBar->SetWidth(200);
        item->Progression = Part<Platform::UI::Label>(row, "Percent");
        item->CollectButton = QuestChild(row, "Collect");
        item->RubyReward = QuestChild(row, "Rubies");
        item->RubyRewardTxt = Part<Platform::UI::Label>(row, "RubiesText");
        item->GoldReward = QuestChild(row, "Gold");
        item->GoldRewardTxt = Part<Platform::UI::Label>(row, "GoldText");

        GameObject* root = GameObject::Create("DailyQuests");
        panel = root->AddComponent<DailyQuestPanel>();
        // The row stands outside the page's tree, so destroying the page or its rows leaves the
        // template alone.
        panel->RowTemplate = row;
        panel->DailyQuestsGrid = Part<Platform::UI::Grid>(root, "Grid");
        panel->LoadingHandler = Corvane::UI::CVUILoadingHandler::AddTo(*QuestChild(root, "Loading"));
        panel->DailyQuestsPanel = Part<Platform::UI::Panel>(root, "List");
        panel->ScrollView = Part<Platform::UI::ScrollView>(root, "Scroll");
        panel->DailyQuestsCompletedLabel = Part<Platform::UI::Label>(root, "Completed");
        panel->CountdownLabel = Part<Platform::UI::Label>(root, "Countdown");
        panel->ButtonVideoReward = Part<Corvane::UI::UIButtonEnhanced>(root, "CollectChest");
        panel->ButtonReduceCooldown = Part<Corvane::UI::UIButtonEnhanced>(root, "WatchVideo");
        panel->LabelVideoReward = Part<Platform::UI::Label>(root, "ChestLabel");
        panel->LabelReduceCooldownButton = Part<Platform::UI::Label>(root, "WatchLabel");
        panel->BoosterObject = QuestChild(root, "Chest");
    }
    // Sets the progress of a quest by putting a new record in place of the old one, or adding it
    // if there is none. The new record counts as never collected, so a test that wants a collected
    // quest has to set `LastTimeCollected` after this call.
    void SetQuantity(int questId, int quantity) {
        auto record = std::make_shared<POCO::CollectedDailyQuest>();
        record->QuestId = questId;
        record->Quantity = quantity;
        record->LastTimeCollected = Platform::DateTime::MinValue;
        auto& quests = handler->Player->DailyQuests;
        for (auto& existing : quests) {
            if (existing && existing->QuestId == questId) {
                existing = record;
                return;
            }
        }
        quests.push_back(record);
    }
    // The rows are not there right after the opening starts, so two steps follow before a test may
    // ask for `Row`. Fades and fills are still running when this returns.
    void Open() {
        panel->StartOpeningPanel();
        Step(2);
    }
    // Rows keep the order of the quest list: 0 is "Craft" and 1 is "Chest", whatever their
    // progress. `at` throws if the page has not made the row yet.
    DailyQuestItem* Row(std::size_t i) const { return panel->Items().at(i).Get(); }
    // Finds the requests sent to one action by their full address. The result holds positions in
    // the transport's list, which is what `Answer` needs, and its size tells how often the action
    // was sent.
    std::vector<std::size_t> Sent(const std::string& action) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/api/player/" + action) found.push_back(i);
        }
        return found;
    }
    template <class T>
    void Answer(std::size_t index, const T& record) {
        // The record is packed in the format the client reads, so the answer goes through the real
        // decoding. The two steps after it let the waiting code carry on.
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(record)));
        Step(2);
    }

    DailyQuestManager manager;
    // An optional, so the slot can be filled in `SetUp`, once the base fixture is ready, and
    // emptied at a chosen point of `TearDown`.
    std::optional<Corvane::Util::ScopedSlot<Corvane::DailyQuests::IDailyQuestManager*>> managerSlot;
    TestSupport::FixedServerClock* clock = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
    DailyQuestPanel* panel = nullptr;
};

TEST_F(DailyQuestPanelTest, OpeningShowsThePageTransparentThenFadesTheListIn) {
    // Three of four leaves a quarter to do, hence "0.250" in the name of the first row. Quest 2
    // has no record, which counts as nothing done, hence "1.000".
    SetQuantity(1, 3);
    panel->StartOpeningPanel();
    // Looked at before any step has run: the list must be transparent from the start, or the page
    // would flash up before its rows are made.
    EXPECT_FLOAT_EQ(panel->DailyQuestsPanel->Alpha, 0.0f);
    EXPECT_TRUE(panel->LoadingHandler->GetGameObject()->ActiveSelf());
    Step(2);
    ASSERT_EQ(panel->Items().size(), 2u);
    EXPECT_TRUE(panel->LoadingHandler->IsHiding()) << "the overlay fades out once the rows are there";
    EXPECT_EQ(Row(0)->GetGameObject()->Name(), "0.250: Craft") << "the most advanced quests sort first";
    EXPECT_EQ(Row(1)->GetGameObject()->Name(), "1.000: Chest");
    Step(40);
    EXPECT_FALSE(panel->LoadingHandler->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->DailyQuestsPanel->Alpha, 1.0f);
    EXPECT_FLOAT_EQ(panel->DailyQuestsCompletedLabel->Alpha(), 0.0f);
    EXPECT_FALSE(panel->Animating());
    EXPECT_TRUE(panel->CountdownRunning()) << "the countdown to the next server day";
}

TEST_F(DailyQuestPanelTest, WithNoQuestLeftTheCompletedLabelFadesIn) {
    SetQuantity(1, 4);
    SetQuantity(2, 2);
    // A full quantity alone would show the collect buttons. With the clock at 10:00, two hours ago
    // is 8:00 of the same day, so both quests count as collected for today.
    for (auto& record : handler->Player->DailyQuests) record->LastTimeCollected = clock->Now.AddHours(-2);
    Open();
    Step(40);
    // The rows are made all the same and merely hidden, which is why `Row` can still be asked for
    // them.
    EXPECT_FALSE(Row(0)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Row(1)->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->DailyQuestsCompletedLabel->Alpha(), 1.0f);
}

TEST_F(DailyQuestPanelTest, ABarFillsForAsManySecondsAsItsProgressAndACompletedQuestShowsItsButton) {
    SetQuantity(1, 3);
    SetQuantity(2, 2);
    Open();
    DailyQuestItem* partial = Row(0);
    DailyQuestItem* done = Row(1);
    ASSERT_NE(partial->FillTween().Get(), nullptr);
    // The length in seconds is the share to be filled: 3 of 4 takes 0.75 and 2 of 2 takes 1, so
    // bars that start together move at the same speed.
    EXPECT_FLOAT_EQ(partial->FillTween().Duration(), 0.75f);
    EXPECT_FLOAT_EQ(done->FillTween().Duration(), 1.0f);
    // Ninety steps outlast the longer of the two fills, and with it the change from percentage to
    // collect button on the completed row.
    Step(90);
    EXPECT_EQ(partial->Progression->Text(), "75.0%");
    EXPECT_EQ(partial->ProgressionBar->Width(), 150);
    EXPECT_FALSE(partial->CollectButton->ActiveSelf());
    EXPECT_EQ(done->Progression->Text(), "100.0%");
    // The text does reach 100%, but it is faded out because the collect button takes over.
    EXPECT_FLOAT_EQ(done->Progression->Alpha(), 0.0f);
    EXPECT_TRUE(done->CollectButton->ActiveSelf());
    EXPECT_FALSE(partial->RubyReward->ActiveSelf() == false) << "5 rubies show their line";
    EXPECT_EQ(partial->RubyRewardTxt->Text(), "+5");
    EXPECT_EQ(partial->GoldRewardTxt->Text(), "+15") << "level 1: 15 gold";
}

TEST_F(DailyQuestPanelTest, AProgressUpdateTweensForTheSizeOfTheChangeEvenWhenItFalls) {
    SetQuantity(1, 3);
    Open();
    Step(90);
    DailyQuestItem* row = Row(0);
    SetQuantity(1, 1);
    // The row does not watch the player's record, so it is told to read the new quantity. The new
    // tween starts from the share shown so far.
    row->UpdateProgression();
    ASSERT_NE(row->FillTween().Get(), nullptr);
    // From 0.75 to 0.25: half a second, not minus half a second.
    EXPECT_FLOAT_EQ(row->FillTween().Duration(), 0.5f);
    Step(60);
    EXPECT_EQ(row->Progression->Text(), "25.0%");
    // The quantity is the same as before, so the change is zero and the tween has no length. The
    // text must stay at the value reached and not fall back to the start.
    row->UpdateProgression();
    Step(2);
    EXPECT_EQ(row->Progression->Text(), "25.0%") << "no change ends at once where it was";
}

TEST_F(DailyQuestPanelTest, ACollectedQuestSendsOnceThenHidesItsRowAndGivesItsRewards) {
    SetQuantity(1, 0);
    // Quest 1 is collected today and its row hidden, so quest 2 is the last one showing. That is
    // what lets the completed label appear at the end of this test.
    handler->Player->DailyQuests.front()->LastTimeCollected = clock->Now.AddHours(-2);
    SetQuantity(2, 2);
    Open();
    Step(90);
    DailyQuestItem* row = Row(1);
    // Read before the collection, so the check below measures just the gold this quest gives.
    const int gold = handler->Player->SoftCurrency();
    row->Collect();
    row->Collect();
    ASSERT_EQ(Sent("collect_daily_quest").size(), 1u) << "a second press before the answer sends nothing";
    Answer(Sent("collect_daily_quest").front(), POCO::Misc::ReturnPackage{});
    EXPECT_TRUE(manager.IsDailyQuestCollected(2));
    EXPECT_EQ(handler->Player->SoftCurrency(), gold + 15);
    // The row takes time to go and the completed label fades in after the last one, so this wait
    // is longer than the others.
    Step(180);
    EXPECT_FALSE(row->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->DailyQuestsCompletedLabel->Alpha(), 1.0f) << "the last quest shown was collected";
}

TEST_F(DailyQuestPanelTest, ARowDestroyedWhileItsCollectionIsInFlightIsNotReached) {
    SetQuantity(2, 2);
    Open();
    Step(90);
    Row(1)->Collect();
    ASSERT_EQ(Sent("collect_daily_quest").size(), 1u);
    Platform::Object::Destroy(Row(1)->GetGameObject());
    // The destruction takes effect with this step, before the answer comes in.
    Step();
    Answer(Sent("collect_daily_quest").front(), POCO::Misc::ReturnPackage{});
    // The quest is marked as collected by the row when the answer arrives. With the row gone
    // nobody does it, although the request itself was answered well.
    EXPECT_FALSE(manager.IsDailyQuestCollected(2)) << "the answer reached no row";
}

TEST_F(DailyQuestPanelTest, ARowDestroyedBeforeItsIconArrivesIsNotReached) {
    HeldBundles content;
    Corvane::UI::UIContent::Install(&content);
    // `BuildPage` leaves the icon unset, so rows ask for no bundle in the other tests. It is added
    // to the template here, ahead of `Open`, so that both rows get one.
    panel->RowTemplate->GetComponent<DailyQuestItem>()->Icon =
        Part<Platform::UI::Texture>(panel->RowTemplate.Get(), "Icon");
    Open();
    ASSERT_EQ(content.Asked, (std::vector<std::string>{"sprites/dailyquest", "sprites/dailyquest"}));
    DailyQuestItem* kept = Row(1);
    // Both rows have a callback waiting in `content`; now the first one belongs to a row that is
    // gone.
    Platform::Object::Destroy(Row(0)->GetGameObject());
    Step();
    // Runs both callbacks. The one of the destroyed row must do nothing, and must not keep the
    // other from setting its icon.
    content.Arrive();
    EXPECT_EQ(kept->Icon->TextureName, "Icon-Chest");
    Corvane::UI::UIContent::Install(nullptr);
}

TEST_F(DailyQuestPanelTest, TheFreeChestsButtonsFollowTheWorkedCooldown) {
    Open();
    // 600 minutes since the last chest: 840 to go, a video takes 2 hours off.
    EXPECT_TRUE(panel->ButtonReduceCooldown->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(panel->ButtonReduceCooldown->IsActive());
    EXPECT_FALSE(panel->ButtonVideoReward->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->LabelReduceCooldownButton->Text(), "watch: 2h");
    EXPECT_TRUE(panel->ChestCountdownRunning());
    EXPECT_TRUE(panel->DelayedRefreshPending());
    EXPECT_FALSE(panel->ShouldCallCollectAfterVideo());

    // 1440 less 1395 leaves 45 minutes, below the 120 a video takes off. One video is then enough
    // to end the cooldown, so the label offers the chest as well.
    handler->Player->LastTimeCollectVideoReward = clock->Now.AddMinutes(-1395);
    panel->UpdateButtons();
    EXPECT_EQ(panel->LabelReduceCooldownButton->Text(), "watch and collect");
    EXPECT_TRUE(panel->ShouldCallCollectAfterVideo());

    // Without a video the button stays visible but takes no press, and its label gives the reason
    // in place of the hours.
    Platform::RewardedVideoNetwork::SetAvailable(false);
    panel->UpdateButtons();
    EXPECT_EQ(panel->LabelReduceCooldownButton->Text(), "no video");
    EXPECT_FALSE(panel->ButtonReduceCooldown->IsActive());

    // Exactly 1440 minutes is the edge of the rule: nothing is left to wait, so the chest is
    // ready. No video is available at this point, and collecting does not need one.
    handler->Player->LastTimeCollectVideoReward = clock->Now.AddMinutes(-1440);
    panel->UpdateButtons();
    EXPECT_TRUE(panel->ButtonVideoReward->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(panel->ButtonVideoReward->IsActive());
    EXPECT_FALSE(panel->ButtonReduceCooldown->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->LabelVideoReward->Text(), "collect");
    EXPECT_FALSE(panel->ChestCountdownRunning()) << "a ready chest counts nothing down";
}

TEST_F(DailyQuestPanelTest, TheLimitLocksTheVideoButtonWithItsMessageAndAMissingKeyShowsTheDefaultText) {
    // Four reductions today are above the limit of 3. The last one was an hour ago, at 9:00 of the
    // same day, so the count still holds and is not taken for an earlier day's.
    handler->Player->VideoRewardReducedCountToday = 4;
    handler->Player->LastTimeReducedVideoRewardCooldown = clock->Now.AddHours(-1);
    Open();
    EXPECT_TRUE(panel->ButtonReduceCooldown->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->ButtonReduceCooldown->IsActive());
    // "QuestDailyMissionWatchVideoMaxReduces" is not in the table: its default text, not a failure.
    EXPECT_EQ(panel->ButtonReduceCooldown->DeactivatedMessage(), "?");
    Platform::RewardedVideoNetwork::SetAvailable(true);
    // The limit locks the button and sets its message but leaves the label alone, which still
    // tells what a video would take off.
    EXPECT_EQ(panel->LabelReduceCooldownButton->Text(), "watch: 2h");
}

TEST_F(DailyQuestPanelTest, TheDelayedRefreshEndsWithTheClosedPage) {
    Open();
    ASSERT_TRUE(panel->DelayedRefreshPending());
    // Closing stops the delayed refresh and the chest's countdown as well as hiding the chest.
    // Left running, they would go on working on a page that is no longer open.
    panel->StartClosingPanel();
    Step(3);
    EXPECT_FALSE(panel->DelayedRefreshPending());
    EXPECT_FALSE(panel->ChestCountdownRunning());
    EXPECT_FALSE(panel->BoosterObject->ActiveSelf());
}

TEST_F(DailyQuestPanelTest, TheChestsButtonsTakeNoPressWhileItsRequestIsUnderWay) {
    // 1500 minutes is past the 1440 needed, so the chest can be collected straight away.
    handler->Player->LastTimeCollectVideoReward = clock->Now.AddMinutes(-1500);
    Open();
    ASSERT_TRUE(panel->ButtonVideoReward->IsActive());
    panel->CollectVideoReward();
    EXPECT_TRUE(panel->ChestRequestPending());
    EXPECT_FALSE(panel->ButtonVideoReward->IsActive());
    EXPECT_FALSE(panel->ButtonReduceCooldown->IsActive());
    // Called directly, past the locked buttons: the methods themselves have to turn the press down
    // while a request is pending, as the state of a button does not stop a call.
    panel->CollectVideoReward();
    panel->WatchVideo();
    EXPECT_EQ(Sent("collect_video_reward").size(), 1u) << "a second collection would be refused and end the game";
    Answer(Sent("collect_video_reward").front(), POCO::RewardInfo{});
    EXPECT_FALSE(panel->ChestRequestPending());
    // The clock has not moved since the request, so the new cooldown starts at exactly this time.
    // The count of reductions starts from zero with it.
    EXPECT_EQ(handler->Player->LastTimeCollectVideoReward, clock->Now);
    EXPECT_EQ(handler->Player->VideoRewardReducedCount, 0);
    EXPECT_FALSE(panel->ButtonVideoReward->GetGameObject()->ActiveSelf()) << "the cooldown starts again";
}

TEST_F(DailyQuestPanelTest, AVideoThatEndsTheCooldownReducesThenCollectsAtOnce) {
    // 45 minutes are left and a video takes 120, so this one is enough to end the cooldown.
    handler->Player->LastTimeCollectVideoReward = clock->Now.AddMinutes(-1395);
    Open();
    ASSERT_TRUE(panel->ShouldCallCollectAfterVideo());
    // Stands for a video watched to its end; none is played here. The reduction is sent first, and
    // the collection has to wait for its answer.
    panel->VideoSuccessCallback();
    ASSERT_EQ(Sent("reduce_video_reward_cooldown").size(), 1u);
    Answer(Sent("reduce_video_reward_cooldown").front(), POCO::Misc::ReturnPackage{});
    // Two counts go up together: one for the current cooldown, which a collected chest sets back
    // to zero, and one for the day, which the limit is checked against.
    EXPECT_EQ(handler->Player->VideoRewardReducedCount, 1);
    EXPECT_EQ(handler->Player->VideoRewardReducedCountToday, 1);
    EXPECT_EQ(Sent("collect_video_reward").size(), 1u) << "the chest is collected right after";
}

TEST_F(DailyQuestPanelTest, APageDestroyedWhileItsChestRequestIsInFlightIsNotReached) {
    handler->Player->LastTimeCollectVideoReward = clock->Now.AddMinutes(-1500);
    Open();
    panel->CollectVideoReward();
    ASSERT_EQ(Sent("collect_video_reward").size(), 1u);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    Answer(Sent("collect_video_reward").front(), POCO::RewardInfo{});
    // The time is still the one set at the start, 1500 minutes back. The page writes the new time
    // when the answer arrives, so this shows that the answer did not reach it.
    EXPECT_NE(handler->Player->LastTimeCollectVideoReward, clock->Now);
}

}  // namespace
