// The server test overlay's forms and the stress test's look-ups, on a scripted transport: what
// each sends, how often, what reaches standard output, and what a gone tool never hears.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/NetworkConfiguration.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/log/LogSink.h"
#include "platform/log/StandardOutput.h"
#include "platform/net/FakeHttpTransport.h"
#include "support/EngineFixture.h"
#include "support/PipelineEnvironment.h"
#include "tools/developer/ScriptedDeveloperServer.h"
#include "tools/server/ServerTest.h"
#include "tools/server/StressTestServer.h"

namespace {

using Corvane::Tools::ServerTest;
using Corvane::Tools::StressTestServer;
using Gui = Platform::ImmediateGui;

// Runs the overlay's forms and the stress test against a transport that leaves requests unanswered
// unless a test says otherwise. Input helpers post one event to the immediate-mode interface and
// step a frame, so that the tool handles it before the test looks. Results are read from three
// places: the sent requests, the log, and the lines that the replaced standard output writer
// gathers in `written`. Tests that check a gone tool destroy its object between the request and
// the answer.
class ServerToolsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        server.Start(true);
        // The writer captures this fixture, so it must be taken out again before the fixture goes;
        // TearDown does that first.
        Platform::StandardOutput::SetWriter([this](std::string_view line) { written.emplace_back(line); });
    }
    void TearDown() override {
        Platform::StandardOutput::SetWriter(nullptr);
        server.Stop();
        EngineFixture::TearDown();
    }
    // The fields are filled in after the component is added but before the next Step, which is the
    // frame in which the look-ups go out. A caller must step before counting requests.
    StressTestServer* StressTest(int times) {
        auto* stress = Platform::GameObject::Create("Stress")->AddComponent<StressTestServer>();
        stress->times = times;
        stress->playerId = "device-under-test";
        return stress;
    }
    // The action is matched as a piece of the address, so a name that begins another one counts
    // both: "create" also finds "create_by_facebook_referral".
    std::size_t SentTo(const std::string& action) const { return server.SentTo(action); }
    // The click takes effect in the frame stepped here; without the Step a check right after it
    // would see the state before the click.
    void Press(const std::string& label) {
        Gui::Click(label);
        Step();
    }
    void Flip(const std::string& label) {
        Gui::Toggle(label);
        Step();
    }
    void Type(const std::string& field, const std::string& text) {
        Gui::Type(field, text);
        Step();
    }
    // Looks only at what the latest frame drew. The marker text tells a field that is not drawn
    // from one drawn empty.
    std::string FieldText(const std::string& field) const {
        for (const auto& drawn : Gui::DrawnThisFrame()) {
            if (drawn.What == Gui::Kind::TextField && drawn.Label == field) return drawn.Text;
        }
        return "(not drawn)";
    }

    TestSupport::ScriptedDeveloperServer server;
    // A reference, not a copy: the server creates its transport in Start, after this member is
    // bound, and a copy would stay null. The server must therefore be declared before it.
    std::shared_ptr<Platform::FakeHttpTransport>& transport = server.transport;
    TestSupport::PipelineEnvironment& env = server.env;
    std::vector<std::string> written;
};

TEST_F(ServerToolsTest, TheStressTestSendsItsLookUpsInOneFrameUpToItsMost) {
    // Zero and a negative count send nothing, 50 passes unchanged, and 1001 is cut to the most of
    // 1000.
    const struct {
        int Times;
        std::size_t Sent;
    } cases[] = {{0, 0}, {-5, 0}, {50, 50}, {1001, 1000}};
    for (const auto& c : cases) {
        // Starts the count at zero for each case; the responder is then set again so that the
        // look-ups stay pending.
        transport->Clear();
        transport->SetResponder([](const Platform::HttpRequestData&) { return Platform::FakeHttpAnswer::NeverAnswer(); });
        auto* stress = StressTest(c.Times);
        Step();
        EXPECT_EQ(SentTo("retrieve_by_unique_device_id"), c.Sent) << c.Times;
        // Removed before the next case, so that only one stress test exists while requests are
        // counted.
        Platform::Object::DestroyImmediate(stress->GetGameObject());
    }
}

TEST_F(ServerToolsTest, EveryAnswerIsWrittenToStandardOutputWithoutTheDevice) {
    POCO::PlayerModel answer;
    answer.Id = std::string("p-1");
    answer.Name = std::string("Orla");
    // The answer carries the same device id that the stress test asks for, so leaving it out of
    // the output has to be a deliberate step of the tool.
    answer.UniqueDeviceId = std::string("device-under-test");
    const auto bytes = Wire::MessagePackSerializer::Serialize(answer, Corvane::Network::RecordResolvers::Composite());
    // The bytes are captured by value, so the responder keeps its own copy for each of the three
    // answers.
    transport->SetResponder([bytes](const Platform::HttpRequestData&) { return Platform::FakeHttpAnswer::Ok(bytes); });
    StressTest(3);
    // Several frames, so that the look-ups can go out and their answers come back before the lines
    // are counted.
    Step(5);
    ASSERT_EQ(written.size(), 3u);
    for (const auto& line : written) {
        // The name proves that the line really shows the answer; the missing device id is then not
        // just the sign of an empty line.
        EXPECT_NE(line.find("Orla"), std::string::npos) << line;
        EXPECT_EQ(line.find("device-under-test"), std::string::npos) << line;
    }
    EXPECT_FALSE(Platform::LogSink::Contains("device-under-test"));
}

TEST_F(ServerToolsTest, AStressTestGoneBeforeItsAnswersWritesNothing) {
    auto* stress = StressTest(2);
    Step();
    // Shows that both look-ups are in flight. Without it the test could pass merely because
    // nothing had been sent.
    ASSERT_EQ(transport->PendingCount(), 2u);
    Platform::Object::DestroyImmediate(stress->GetGameObject());
    for (std::size_t i = 0; i < 2; ++i) {
        transport->Answer(i, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(
                                 POCO::PlayerModel{}, Corvane::Network::RecordResolvers::Composite())));
    }
    Step(3);
    EXPECT_TRUE(written.empty());
}

TEST_F(ServerToolsTest, WithTheSwitchOffNeitherToolSends) {
    // Switched off after SetUp turned it on, and before either tool exists, so neither has a frame
    // with the switch on.
    env.Config().UseDevelopmentServer = false;
    StressTest(5);
    Platform::GameObject::Create("Forms")->AddComponent<ServerTest>();
    Step();
    Flip("Create");
    Flip("Basic create");
    Press("Send");
    // One count covers both tools: the five look-ups and the pressed form.
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Warning, "acts only on the development server"));
}

TEST_F(ServerToolsTest, AFormKeepsItsTextsWhileClosedAndSendsAtEveryPress) {
    Platform::GameObject::Create("Forms")->AddComponent<ServerTest>();
    Step();
    Flip("Friends");
    Flip("Send friend request");
    Type("PlayerId", "p-1");
    Type("FriendId", "Bren");
    // The same toggle closes the form and, two lines on, opens it again. The text must come from
    // what the form kept, since a closed form draws no fields.
    Flip("Send friend request");
    EXPECT_EQ(FieldText("PlayerId"), "(not drawn)");
    Flip("Send friend request");
    EXPECT_EQ(FieldText("PlayerId"), "p-1");
    EXPECT_EQ(FieldText("FriendId"), "Bren");
    // Neither press is answered, so the second request shows that a form does not wait for its
    // first.
    Press("Send");
    Press("Send");
    EXPECT_EQ(SentTo("send_friend_request"), 2u);
}

TEST_F(ServerToolsTest, FormsGoneBeforeTheAnswerHearNothing) {
    auto* forms = Platform::GameObject::Create("Forms")->AddComponent<ServerTest>();
    Step();
    Flip("Create");
    Flip("Basic create");
    Press("Send");
    ASSERT_EQ(SentTo("create"), 1u);
    Platform::Object::DestroyImmediate(forms->GetGameObject());
    // A successful answer, so the missing success message below can only come from the form being
    // gone.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(
                             POCO::Misc::ReturnPackage{}, Corvane::Network::RecordResolvers::Composite())));
    Step(3);
    EXPECT_FALSE(Platform::LogSink::Contains("Successfully created player."));
}

TEST_F(ServerToolsTest, EachFormSendsItsOwnAction) {
    const struct {
        std::vector<std::string> Toggles;
        const char* Action;
    } cases[] = {
        {{"Friends", "Accept friend request"}, "accept_friend_request"},
        {{"Friends", "Refuse friend request"}, "refuse_friend_request"},
        {{"Create", "Basic create"}, "create"},
        {{"Create", "Create by Facebook referral"}, "create_by_facebook_referral"},
    };
    for (const auto& c : cases) {
        // Each case gets fresh forms. A toggle left open by the last case would be closed by the
        // next flip, and its form could offer a Send button of its own.
        auto* forms = Platform::GameObject::Create("Forms")->AddComponent<ServerTest>();
        Step();
        for (const auto& toggle : c.Toggles) Flip(toggle);
        // The transport is not cleared between cases, so the press is measured as a difference of
        // exactly one request.
        const std::size_t before = transport->SentCount();
        Press("Send");
        ASSERT_EQ(transport->SentCount(), before + 1) << c.Action;
        EXPECT_NE(transport->Sent().back()->Data().Url.find(std::string("api/player/") + c.Action), std::string::npos)
            << transport->Sent().back()->Data().Url;
        Platform::Object::DestroyImmediate(forms->GetGameObject());
    }
}

}  // namespace
