// The development server's friends against the client's own actions: a request by name, its
// acceptance and refusal, the removal of every kind of tie, the rules that refuse a request, and the
// news poll that answers by time.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/base/IntReturnPackage.h"
#include "net/service/NewsService.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "support/DevServerPipelineFixture.h"

namespace {

using Assets::Scripts::Service::NewsService;
using Assets::Scripts::Service::PlayerService;
using Corvane::Network::Service::BusinessErrors;

// Bits of the news answer. They can be combined, so a test masks the ones it asks about unless it
// means to pin the whole value.
constexpr int FriendRequest = 0x1;
constexpr int FriendChange = 0x2;

class FriendRoutesTest : public TestSupport::DevServerPipelineFixture {
protected:
    void SetUp() override {
        DevServerPipelineFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before anything is built on it.
        if (HasFatalFailure()) return;
        // The answers of a player's creation are handed to the player handler.
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
    }
    // Runs against the order of SetUp: the engine's objects and the news service go first, while
    // the base fixture is still up.
    void TearDown() override {
        Platform::Engine::Reset();
        NewsService::ResetInstance();
        DevServerPipelineFixture::TearDown();
    }

    // Creates the player through the client's service, then looks the id up by the device id,
    // "device-Ann" for "Ann". Yields an empty string when no player or id is found. Names must
    // differ within a test, since the device id is built from them.
    std::string NewPlayer(const std::string& name) {
        bool created = false;
        PlayerService::Instance()->Create("device-" + name, name, [&] { created = true; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return created; }));
        const auto player = LoadPlayer("device-" + name);
        return player && player->Id ? *player->Id : std::string();
    }

    struct Lists {
        std::vector<std::string> Friends, Received, Sent;
    };
    // A missing list gives an empty vector. A missing player or name becomes "?", so the entry
    // still counts and a comparison shows it instead of hiding it.
    static std::vector<std::string> Names(const Wire::List<std::shared_ptr<POCO::PlayerModel>>& list) {
        std::vector<std::string> names;
        if (list) {
            for (const auto& p : *list) names.push_back(p && p->Name ? *p->Name : "?");
        }
        return names;
    }
    Lists ListsOf(const std::string& id) {
        std::shared_ptr<POCO::Player::RetrieveFriendsAndRequests> answer;
        // Kept apart from the answer itself, because a null answer also ends the wait; it then
        // yields three empty lists.
        bool answered = false;
        PlayerService::Instance()->RetrieveFriendsAndRequests(
            id,
            [&](const std::shared_ptr<POCO::Player::RetrieveFriendsAndRequests>& a) {
                answer = a;
                answered = true;
            },
            nullptr);
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        if (!answer) return {};
        return {Names(answer->Friends), Names(answer->FriendRequestsReceived), Names(answer->FriendRequestsSent)};
    }

    // The business error of a request by name; none when it was sent.
    std::optional<BusinessErrors> Send(const std::string& id, const std::string& name,
                                       std::shared_ptr<POCO::PlayerModel>* found = nullptr) {
        // Stays empty on success, so ASSERT_FALSE(Send(...)) reads as "the request was sent" and
        // EXPECT_TRUE(Send(...)) as "it was refused". Either callback ends the wait.
        std::optional<BusinessErrors> error;
        bool answered = false;
        PlayerService::Instance()->SendFriendRequest(
            id, name,
            [&](const std::shared_ptr<POCO::PlayerModel>& player) {
                if (found != nullptr) *found = player;
                answered = true;
            },
            [&](BusinessErrors e) {
                error = e;
                answered = true;
            });
        EXPECT_TRUE(RunUntil([&] { return answered; })) << name;
        return error;
    }
    // The first id is the player who accepts, the second the one who asked: after Send(ann,
    // "Bors") it is Accept(bo, ann). No error callback is passed, so an acceptance that never
    // succeeds shows up as a failed wait.
    void Accept(const std::string& id, const std::string& friendId) {
        bool done = false;
        PlayerService::Instance()->AcceptFriendRequest(id, friendId, [&] { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }));
    }
    // Takes its ids in the same order as Accept: the one who refuses, then the one who asked.
    void Refuse(const std::string& id, const std::string& friendId) {
        bool done = false;
        PlayerService::Instance()->RefuseFriendRequest(id, friendId, [&] { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }));
    }
    // Sends all the ids in one call, whatever tie each of them has to the player.
    void Remove(const std::string& id, const std::vector<std::string>& ids) {
        bool done = false;
        PlayerService::Instance()->RemoveFriend(id, ids, [&] { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }));
    }
    Corvane::Players::PlayerHandler* handler = nullptr;

    // The flags since `since`, and the server time the answer carries.
    int Poll(const std::string& id, Platform::DateTime since, std::int64_t* answeredAt = nullptr) {
        // -1 stands for "no answer yet" and is what the wait watches. A null answer is turned into
        // 0, so it ends the wait as "no news" and leaves answeredAt untouched.
        int flags = -1;
        NewsService::Instance()->RetrieveById(
            id, since,
            [&](const std::shared_ptr<POCO::Misc::IntReturnPackage>& answer) {
                flags = answer ? answer->Result : 0;
                if (answeredAt != nullptr && answer) *answeredAt = answer->ServerTime;
            },
            false, nullptr);
        EXPECT_TRUE(RunUntil([&] { return flags != -1; }));
        return flags;
    }
};

TEST_F(FriendRoutesTest, ARequestByNameIsAcceptedOnBothSidesAndShowsNoPurse) {
    const std::string ann = NewPlayer("Ann");
    const std::string bo = NewPlayer("Bors");
    std::shared_ptr<POCO::PlayerModel> found;
    // Ann's request also brings back the player it found, which the checks below read as a
    // stranger's view of Bors.
    ASSERT_FALSE(Send(ann, "Bors", &found));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Id, bo);
    // Another player's view carries nothing of its purse or its device.
    EXPECT_EQ(found->SoftCurrency, 0);
    EXPECT_FALSE(found->UniqueDeviceId.has_value());
    EXPECT_EQ(ListsOf(ann).Sent, (std::vector<std::string>{"Bors"}));
    EXPECT_EQ(ListsOf(bo).Received, (std::vector<std::string>{"Ann"}));

    Accept(bo, ann);
    // Both sides are read again after the acceptance: the tie has to move from Sent and Received
    // to Friends, not be listed in both.
    const Lists annLists = ListsOf(ann);
    const Lists boLists = ListsOf(bo);
    EXPECT_EQ(annLists.Friends, (std::vector<std::string>{"Bors"}));
    EXPECT_TRUE(annLists.Sent.empty());
    EXPECT_EQ(boLists.Friends, (std::vector<std::string>{"Ann"}));
    EXPECT_TRUE(boLists.Received.empty());
}

TEST_F(FriendRoutesTest, ARequestTheRulesForbidIsRefusedWithABusinessError) {
    const std::string ann = NewPlayer("Ann");
    const std::string bo = NewPlayer("Bors");
    const std::string cy = NewPlayer("Cyra");
    // These two requests set up the last two rows of the table: Ann has asked Bors, and Cyra has
    // asked Ann.
    ASSERT_FALSE(Send(ann, "Bors"));
    ASSERT_FALSE(Send(cy, "Ann"));
    struct Row {
        const char* why;
        std::string from, name;
    };
    const std::vector<Row> rows{
        {"no such name", ann, "Nobody"},
        {"a name differing in letter case only", ann, "bors"},
        {"oneself", ann, "Ann"},
        {"a request already sent", ann, "Bors"},
        {"a request already received", ann, "Cyra"},
    };
    // Any business error will do; which one is not compared. The label names the failing row.
    for (const Row& row : rows) EXPECT_TRUE(Send(row.from, row.name)) << row.why;
    // Turns the waiting request into a friendship, so that the next two attempts meet the rule
    // about existing friends from each side.
    Accept(bo, ann);
    EXPECT_TRUE(Send(ann, "Bors")) << "a friend already";
    EXPECT_TRUE(Send(bo, "Ann")) << "a friend already, asked from the other side";
    // The refused requests left the lists as they were: one friend each, one request waiting.
    EXPECT_EQ(ListsOf(ann).Friends, (std::vector<std::string>{"Bors"}));
    EXPECT_EQ(ListsOf(ann).Received, (std::vector<std::string>{"Cyra"}));
    EXPECT_EQ(ListsOf(bo).Friends, (std::vector<std::string>{"Ann"}));
}

TEST_F(FriendRoutesTest, ARefusalAndARemovalUndoEveryKindOfTieOnBothSides) {
    const std::string ann = NewPlayer("Ann");
    const std::string bo = NewPlayer("Bors");
    const std::string cy = NewPlayer("Cyra");
    const std::string di = NewPlayer("Dina");
    // The refusal is tried alone first, on a request that was never accepted, and has to clear the
    // list of the asker as well as that of the refuser.
    ASSERT_FALSE(Send(bo, "Ann"));
    Refuse(ann, bo);
    EXPECT_TRUE(ListsOf(ann).Received.empty());
    EXPECT_TRUE(ListsOf(bo).Sent.empty());

    // A friend, a received request and a sent request go in one removal.
    ASSERT_FALSE(Send(bo, "Ann"));
    Accept(ann, bo);
    ASSERT_FALSE(Send(cy, "Ann"));
    ASSERT_FALSE(Send(ann, "Dina"));
    // At this point Bors is a friend, Cyra's request is received and Dina's is sent, so one call
    // meets all three kinds of tie.
    Remove(ann, {bo, cy, di});
    // The lists are fetched once, after the removal and before the loop starts, for all four
    // players: a tie cleared on one side only would show on the other.
    for (const auto& [who, lists] : {std::pair{"Ann", ListsOf(ann)}, std::pair{"Bors", ListsOf(bo)}, std::pair{"Cyra", ListsOf(cy)},
                                     std::pair{"Dina", ListsOf(di)}}) {
        EXPECT_TRUE(lists.Friends.empty()) << who;
        EXPECT_TRUE(lists.Received.empty()) << who;
        EXPECT_TRUE(lists.Sent.empty()) << who;
    }
    // A refused tie can be asked for again.
    EXPECT_FALSE(Send(bo, "Ann"));
}

TEST_F(FriendRoutesTest, TheNewsIsAnsweredByTimeNotClearedByItsFirstRead) {
    const std::string ann = NewPlayer("Ann");
    const std::string bo = NewPlayer("Bors");
    std::int64_t before = 0;
    // The first poll checks that no friend news exists yet and also fetches the server's time.
    // Later polls start from times the server gave, so the clock of the test machine plays no
    // part. Other flags are masked out here.
    EXPECT_EQ(Poll(ann, Platform::DateTime(), &before) & (FriendRequest | FriendChange), 0);
    ASSERT_FALSE(Send(bo, "Ann"));
    // Asked since a time before the request, however often: the request is news.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Poll(ann, Platform::DateTime(before, Platform::DateTimeKind::Utc)) & FriendRequest, FriendRequest) << i;
    EXPECT_EQ(Poll(ann, Platform::DateTime()) & FriendRequest, FriendRequest);
    // Asked since the time of an answer after it: no news.
    std::int64_t after = 0;
    Poll(ann, Platform::DateTime(), &after);
    // Compared unmasked: from that time on no flag at all may be set.
    EXPECT_EQ(Poll(ann, Platform::DateTime(after, Platform::DateTimeKind::Utc)), 0);
    // The acceptance is a change for the one who asked.
    std::int64_t beforeAccept = 0;
    Poll(bo, Platform::DateTime(), &beforeAccept);
    Accept(ann, bo);
    // The whole value is compared, so the asker sees the change and no request flag beside it.
    EXPECT_EQ(Poll(bo, Platform::DateTime(beforeAccept, Platform::DateTimeKind::Utc)), FriendChange);
}

}  // namespace
