// The headless boss-selection scene's camera and the runner's transport log, with the targets of
// their stored work destroyed while it is in flight.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "RoadLog.h"
#include "RoadTransport.h"
#include "game/HeadlessSelectionCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttpTransport.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/LairFixture.h"

namespace {

using Corvane::Lair::CharacterSelectionPanel;
using Corvane::Lair::ISelectionCamera;

// Both the camera and the panel are made by the tests themselves, each on its own game object, so
// that either can be destroyed while the other lives on.
class HeadlessSelectionCameraTest : public LairTests::LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        // Two open slots with a boss in each give the camera a slot to turn to. Slot 0 shows Grim
        // and slot 1 Mor.
        player.UnlockedBossSlots = 2;
        player.Bosses = {Boss(11, "Grim"), Boss(12, "Mor")};
    }
    CharacterSelectionPanel* Panel() {
        return Platform::GameObject::Create("Selection")->AddComponent<CharacterSelectionPanel>();
    }
    Corvane::Game::HeadlessSelectionCamera* Camera() {
        return Platform::GameObject::Create("SelectionCamera")->AddComponent<Corvane::Game::HeadlessSelectionCamera>();
    }
};

TEST_F(HeadlessSelectionCameraTest, StandsOnTheFirstSlotAndSettlesOnATurnOneFrameLater) {
    auto* panel = Panel();
    auto* camera = Camera();
    // The camera has made itself the current one as soon as it is added, before any frame has
    // passed.
    EXPECT_EQ(ISelectionCamera::Current, camera);
    Step();
    EXPECT_EQ(panel->SelectedBossSlot, 0);
    EXPECT_EQ(panel->Infos.Name, "Grim");
    // The button only asks for the turn. The slot and the boss shown change together in the next
    // step, when the camera settles.
    panel->RightNavButton();
    EXPECT_EQ(panel->SelectedBossSlot, 0) << "the camera has not settled yet";
    Step();
    EXPECT_EQ(panel->SelectedBossSlot, 1);
    EXPECT_EQ(panel->Infos.Name, "Mor");
}

TEST_F(HeadlessSelectionCameraTest, APanelOrCameraDestroyedMidTurnIsNeverReached) {
    auto* panel = Panel();
    auto* camera = Camera();
    // The turn is still waiting when the panel goes, so the two steps that follow run with nobody
    // to receive it.
    camera->TurnTo(1);
    Platform::Object::DestroyImmediate(panel->GetGameObject());
    Step(2);
    // A new panel gets the turn that was waiting.
    auto* second = Panel();
    // The new panel never asked for slot 1, so reaching it shows that the camera kept the turn
    // until a panel was there.
    Step();
    EXPECT_EQ(second->SelectedBossSlot, 1);
    camera->TurnTo(0);
    // Again a turn is waiting, but now the camera is the one that goes, and the turn to slot 0
    // goes with it.
    Platform::Object::DestroyImmediate(camera->GetGameObject());
    EXPECT_EQ(ISelectionCamera::Current, nullptr) << "the panel's next turn finds no camera";
    // With no camera the button has nothing to turn, so the panel must stay on slot 1 and not
    // fail.
    second->LeftNavButton();
    Step();
    EXPECT_EQ(second->SelectedBossSlot, 1);
}

class RoadTransportLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink = std::fopen("/dev/null", "w");
        log = std::make_unique<RoadLog>(sink);
        fake = std::make_shared<Platform::FakeHttpTransport>();
        transport = std::make_unique<RoadTransport>(fake, *log);
    }
    void TearDown() override {
        // Taken down in the reverse order of making: the transport refers to the log, and the log
        // to the sink.
        transport.reset();
        log.reset();
        std::fclose(sink);
    }
    // Gives an empty string before the first line, as back() on an empty list is undefined.
    std::string LastLine() const { return log->Lines().empty() ? std::string() : log->Lines().back(); }
    std::FILE* sink = nullptr;
    std::unique_ptr<RoadLog> log;
    std::shared_ptr<Platform::FakeHttpTransport> fake;
    std::unique_ptr<RoadTransport> transport;
};

// The rows share one transport, so its counts and its failure carry over. That is why the last
// row, which fails in its own way, still expects the failure of the row before.
TEST_F(RoadTransportLogTest, EachExchangeIsLoggedSentAndAnsweredAndTheFirstFailureIsKept) {
    const struct {
        const char* name;
        Platform::FakeHttpAnswer answer;
        const char* answeredLine;
        const char* failure;
    } rows[] = {
        {"answered", Platform::FakeHttpAnswer::Ok({1, 2, 3}),
         "request: answered api/player/create: status 200, 3 bytes, after 1 frames {wall ", ""},
        {"refused", Platform::FakeHttpAnswer::Status(500, {9}),
         "request: api/player/create answered status 500, 1 bytes, after 1 frames {wall ",
         "the request api/player/create answered status 500"},
        {"no answer", Platform::FakeHttpAnswer::Failure("connection refused"),
         "request: api/player/create failed: connection refused, 0 bytes, after 1 frames {wall ",
         "the request api/player/create answered status 500"},
    };
    int frame = 0;
    for (const auto& row : rows) {
        fake->Enqueue(row.answer);
        log->SetFrame(frame, 0.0);
        auto request = transport->Send(Platform::HttpRequestData::Post("http://127.0.0.1:9/api/player/create", {7, 7}));
        EXPECT_NE(LastLine().find("request: sent POST api/player/create, 2 bytes, body "), std::string::npos) << row.name;
        EXPECT_EQ(transport->InFlight(), 1) << row.name;
        // The frame moves on by one between sending and settling, which gives the "after 1 frames"
        // of each row.
        log->SetFrame(++frame, 0.0);
        transport->Settle();
        EXPECT_EQ(transport->InFlight(), 0) << row.name;
        EXPECT_NE(LastLine().find(row.answeredLine), std::string::npos) << row.name << ": " << LastLine();
        EXPECT_EQ(transport->Failure(), row.failure) << row.name;
    }
    EXPECT_EQ(transport->Sent(), 3);
    // Only the exchange with status 200 counts as answered. All three requests count for the bytes
    // sent, 3 x 2 = 6, while the bytes received are the 3 of the good answer, without the 1 of the
    // refused one.
    EXPECT_EQ(transport->Answered(), 1);
    EXPECT_EQ(transport->BytesUp(), 6u);
    EXPECT_EQ(transport->BytesDown(), 3u);
}

TEST_F(RoadTransportLogTest, AnswersAreWrittenInTheOrderTheirRequestsWereSent) {
    fake->Enqueue(Platform::FakeHttpAnswer::NeverAnswer());
    fake->Enqueue(Platform::FakeHttpAnswer::NeverAnswer());
    auto first = transport->Send(Platform::HttpRequestData::Get("http://127.0.0.1:9/assets/Android/first"));
    auto second = transport->Send(Platform::HttpRequestData::Get("http://127.0.0.1:9/assets/Android/second"));
    // The fake numbers its requests from 0 in the order of sending, so this answers the second
    // while the first is still open.
    fake->Answer(1, Platform::FakeHttpAnswer::Ok({1}));
    transport->Step();
    EXPECT_EQ(LastLine().find("answered"), std::string::npos) << "the second waits for the first: " << LastLine();
    fake->Answer(0, Platform::FakeHttpAnswer::Ok({1, 2}));
    // A single step now writes both lines, the first request's before the second's, though their
    // answers came the other way round.
    transport->Step();
    ASSERT_GE(log->Lines().size(), 2u);
    const auto& lines = log->Lines();
    EXPECT_NE(lines[lines.size() - 2].find("answered assets/Android/first"), std::string::npos);
    EXPECT_NE(lines.back().find("answered assets/Android/second"), std::string::npos);
}

TEST_F(RoadTransportLogTest, ATransportGoneWithExchangesInFlightLeavesNothingBehind) {
    fake->Enqueue(Platform::FakeHttpAnswer::NeverAnswer());
    // The handle is kept on purpose, since it is read after both transports are gone.
    auto request = transport->Send(Platform::HttpRequestData::Get("http://127.0.0.1:9/assets/Android/boss"));
    transport->Step();
    EXPECT_EQ(transport->InFlight(), 1);
    transport.reset();
    fake.reset();
    EXPECT_FALSE(request->IsDone()) << "the handle outlives both transports and is still safe to read";
}

}  // namespace
