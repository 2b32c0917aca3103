// The ranked top hundred: the request, the first 100 lines, the player's own line found in the
// whole answer, pooled entries, counts that end exactly, and the faults of late or missing answers.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/localization/LabelGroup.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/ranking/PlayerRankingItem.h"
#include "meta/ranking/TopHundredRankedPopup.h"
#include "net/records/config/BossModel.h"
#include "net/records/levels/LevelRankingList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widget.h"
#include "ui/CVUILoadingHandler.h"
#include "support/MapScreenFixture.h"

namespace {

using Corvane::Localization::LabelGroup;
using Corvane::Ranking::PlayerRankingItem;
using Corvane::Ranking::TopHundredRankedPopup;
using Platform::GameObject;

// The new object is hung under the parent through its transform, and it is returned so that the
// caller can add a component in the same expression.
GameObject* RankingChild(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

std::shared_ptr<POCO::Ranking::LevelRankingList> TopHundredRanking(int lines, int playerAt = 0) {
    auto list = std::make_shared<POCO::Ranking::LevelRankingList>();
    list->Ranking.emplace();
    for (int i = 1; i <= lines; ++i) {
        auto line = std::make_shared<POCO::Ranking::LevelRanking>();
        line->Position = i;
        line->PlayerId = i == playerAt ? std::string("p-1") : "other-" + std::to_string(i);
        line->BossId = 100 + i;
        line->LevelScore = 10000 - i;
        line->Boss = std::make_shared<POCO::BossModel>();
        // The square brackets look like label markup, so a name shown without escaping would come
        // out different from the text the first test expects.
        line->Boss->Name = "Boss [b]" + std::to_string(i);
        list->Ranking->push_back(line);
    }
    return list;
}

class TopHundredRankedPopupTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        level.Id = 1101;
        // The popup sends no request without a current level. The static pointer refers to a
        // member of this fixture, so it has to be cleared before the fixture goes away.
        Corvane::Level::LevelManager::CurrentLevel = &level;
        handler->Player->SetCurrentBoss(boss);

        GameObject* entry = GameObject::Create("Entry");
        entry->SetActive(false);
        auto* item = entry->AddComponent<PlayerRankingItem>();
        item->PlayerPositionLabelGroup = RankingChild(entry, "Position")->AddComponent<LabelGroup>();
        item->PlayerPointsLabelGroup = RankingChild(entry, "Points")->AddComponent<LabelGroup>();
        item->PlayerNameLabelGroup = RankingChild(entry, "Name")->AddComponent<LabelGroup>();

        GameObject* root = GameObject::Create("TopHundred");
        popup = root->AddComponent<TopHundredRankedPopup>();
        popup->TopHundredItemTemplate = entry;
        popup->TopHundredGrid = RankingChild(root, "Grid")->AddComponent<Platform::UI::Grid>();
        popup->PlayerPositionLabelGroup = RankingChild(root, "OwnPosition")->AddComponent<LabelGroup>();
        popup->PlayerPointsLabelGroup = RankingChild(root, "OwnPoints")->AddComponent<LabelGroup>();
        // A dash is neither a position nor a score, so a label still showing it has not been
        // written by an answer.
        popup->PlayerPositionLabelGroup->SetText("-");
        popup->PlayerPointsLabelGroup->SetText("-");
    }
    void TearDown() override {
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        MapScreenFixture::TearDown();
    }
    // The index counts the requests in the order they were sent, from 0. The 90 frames cover both
    // the delivery of the answer and the points' run up to their score; with too few, a label
    // would still show a number on the way.
    void Answer(std::size_t index, const POCO::Ranking::LevelRankingList& list) {
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(list)));
        Step(90);
    }
    // Counts active entries, not the size of the list, because entries left over from a longer
    // answer stay in the pool and are only hidden.
    int Shown() const {
        int shown = 0;
        for (const auto& item : popup->Items()) shown += item->GetGameObject()->ActiveSelf() ? 1 : 0;
        return shown;
    }
    PlayerRankingItem& Entry(std::size_t i) const { return *popup->Items()[i].Get(); }

    Corvane::Level::Level level;
    TopHundredRankedPopup* popup = nullptr;
};

// Position 180 lies beyond the hundred lines shown, so the own labels can be filled only by
// searching the whole answer. A search that stopped with the visible entries would leave them at
// the dash.
TEST_F(TopHundredRankedPopupTest, AHundredOfTwoHundredFiftyLinesAndThePlayerAt180) {
    popup->Setup();
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/retrieve_full_ranking");
    Answer(0, *TopHundredRanking(250, 180));
    EXPECT_EQ(Shown(), 100);
    EXPECT_EQ(popup->PlayerPositionLabelGroup->Text, "180");
    EXPECT_EQ(popup->PlayerPointsLabelGroup->Text, std::to_string(10000 - 180));
    EXPECT_EQ(Entry(0).PlayerPositionLabelGroup->Text, "1");
    EXPECT_EQ(Entry(0).PlayerPointsLabelGroup->Text, "9999");
    EXPECT_EQ(Entry(0).PlayerId(), "other-1");
    EXPECT_EQ(Entry(0).BossId(), 101);
    EXPECT_EQ(Entry(0).PlayerNameLabelGroup->Text, "Boss [[]b]1") << "a player's name opens no markup";

    // A shorter answer reuses the pool and hides the rest; a player absent keeps the own labels.
    popup->Setup();
    // The second Setup sent a second request, hence index 1. Of the 100 pooled entries 3 stay
    // active and 97 are hidden. The own line is reset to null while its labels keep the earlier
    // text.
    Answer(1, *TopHundredRanking(3));
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(popup->Items().size(), 100u);
    EXPECT_EQ(popup->PlayerPositionLabelGroup->Text, "180");
    EXPECT_EQ(popup->PlayerRanking(), nullptr);
}

TEST_F(TopHundredRankedPopupTest, TheLoadingOverlayShowsFromTheRequestUntilAFrameAfterTheLinesCame) {
    GameObject* loading = RankingChild(popup->GetGameObject(), "Loading");
    loading->SetActive(false);
    auto* widget = loading->AddComponent<Platform::UI::Widget>();
    widget->SetAlpha(0.0f);
    // This local handler hides the fixture's player handler of the same name for the rest of the
    // test.
    auto* handler = loading->AddComponent<Corvane::UI::CVUILoadingHandler>();
    handler->Widget = widget;
    popup->LoadingHandler = handler;
    popup->Setup();
    EXPECT_TRUE(loading->ActiveSelf()) << "from the request on";
    Step(30);
    EXPECT_TRUE(loading->ActiveSelf()) << "while no answer came";
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.0f) << "faded in";
    // The Answer helper is not used here, because its 90 frames would run past the single frame in
    // which the lines are in and the overlay is still up.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(*TopHundredRanking(3))));
    int frames = 0;
    // Steps one frame at a time to stop exactly where the lines appear. The limit of 60 turns
    // lines that never come into a failed assertion, not an endless loop.
    while (Shown() < 3 && frames < 60) {
        Step();
        ++frames;
    }
    ASSERT_EQ(Shown(), 3);
    EXPECT_TRUE(loading->ActiveSelf()) << "the frame the lines came in";
    Step();
    EXPECT_TRUE(handler->IsHiding()) << "a frame later it fades out";
    Step(15);
    EXPECT_FALSE(loading->ActiveSelf()) << "and hides once faded";
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.0f);
}

TEST_F(TopHundredRankedPopupTest, AnAnswerWithoutLinesOrBossesShowsWhatItHas) {
    popup->Setup();
    // Its Ranking is never emplaced, so the answer carries no list at all, which is a different
    // case from a list with no lines.
    POCO::Ranking::LevelRankingList empty;
    Answer(0, empty);
    EXPECT_EQ(Shown(), 0);
    auto lines = TopHundredRanking(2);
    (*lines->Ranking)[0]->Boss = nullptr;
    popup->Setup();
    Answer(1, *lines);
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(Entry(0).PlayerNameLabelGroup->Text, "");
}

TEST_F(TopHundredRankedPopupTest, CountsEndOnTheScoreExactlyAndARecountReplacesTheRunningOne) {
    // Just the points label is wired, so Setup also has to cope with absent position and name
    // labels.
    GameObject* labels = GameObject::Create("Counts");
    auto* item = labels->AddComponent<PlayerRankingItem>();
    item->PlayerPointsLabelGroup = RankingChild(labels, "Points")->AddComponent<LabelGroup>();
    // This is 16777217, the first whole number a float cannot hold. A count that ended on its
    // float value would show 16777216.
    const int large = (1 << 24) + 1;
    item->Setup("p-9", 3, "Nine", large, 9);
    Step(2, 0.1f);
    EXPECT_LT(std::stoll(item->PlayerPointsLabelGroup->Text), large);
    // Starts a second count while the first is under way. Were the first left running, both would
    // write to the same label and the large score could win.
    item->Setup("p-9", 3, "Nine", 1234, 9);
    Step(60, 0.1f);
    EXPECT_EQ(item->PlayerPointsLabelGroup->Text, "1234") << "the first count stopped and the second ended on its score";
    item->Setup("p-9", 3, "Nine", large, 9);
    Step(60, 0.1f);
    EXPECT_EQ(item->PlayerPointsLabelGroup->Text, std::to_string(large));
}

TEST_F(TopHundredRankedPopupTest, NoLevelOrBossAsksNothingAndALateAnswerIsDropped) {
    Corvane::Level::LevelManager::CurrentLevel = nullptr;
    popup->Setup();
    EXPECT_EQ(transport->SentCount(), 0u);
    Corvane::Level::LevelManager::CurrentLevel = &level;

    // The attempt without a level sent nothing, so this request has index 0 and the one after the
    // popup is shown again has index 1.
    popup->Setup();
    popup->GetGameObject()->SetActive(false);
    Answer(0, *TopHundredRanking(5));
    EXPECT_TRUE(popup->Items().empty()) << "closed before the answer";

    popup->GetGameObject()->SetActive(true);
    popup->Setup();
    Platform::Object::Destroy(popup->GetGameObject());
    // Gives the destruction a frame to take effect, so the answer meets a popup that is gone and
    // not one merely marked for removal.
    Step();
    Answer(1, *TopHundredRanking(5));
    EXPECT_EQ(Platform::Object::FindObjectOfType<TopHundredRankedPopup>(), nullptr);
}

TEST_F(TopHundredRankedPopupTest, InspectingALineWithoutAPlayerOpensNothing) {
    GameObject* go = GameObject::Create("Line");
    auto* item = go->AddComponent<PlayerRankingItem>();
    // The item was never set up and so has no player id. The logged error shows that the call
    // stopped at that check.
    item->InspectPlayer();
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "Player ranking item without player id!"));
}

}  // namespace
