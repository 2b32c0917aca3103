/*
 * Runs the client's request pipeline against a real development server process over loopback HTTP
 * and checks where each kind of answer ends up. A test usually sets the address, arms a fault for
 * the next request, sends a heartbeat and steps frames until something lands in the fixture's
 * answers or errors, or in the recorder that stands in for the game's popups, clock and
 * maintenance services. RequestHandler's address and connection flag are static, so they are
 * shared state that a test sets or refreshes before relying on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/registry/LocalPrefsUtils.h"
#include "net/records/server/ServerStatusModel.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/net/CurlHttpTransport.h"
#include "platform/tasks/TaskRunner.h"
#include "platform/time/Clock.h"
#include "platform/time/ManualClock.h"
#include "support/DevServerProcess.h"
#include "support/HttpStepping.h"
#include "support/PipelineEnvironment.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Network::Service::BusinessErrors;
using Corvane::Network::Service::RequestHandler;
using POCO::Server::ServerStatusModel;

namespace {

using StatusPtr = std::shared_ptr<ServerStatusModel>;

// The client against the development server over loopback HTTP.
class RequestPipelineTest : public ::testing::Test {
protected:
    // The server starts first because its port is needed for the proxy address. If it fails to
    // start, the ASSERT returns and the test body is skipped.
    void SetUp() override {
        ASSERT_TRUE(server.Start()) << server.Problem();
        Platform::Engine::Reset();
        transport = std::make_shared<Platform::CurlHttpTransport>();
        env.Start(transport);
        env.Config().ProxyURI = "http://127.0.0.1:" + std::to_string(server.Port());
        env.Config().SecondsToTimeout = TestSupport::ServerAnswerSeconds;
    }
    // The environment stops last, so the recorder and configuration are still in place while the
    // engine and the PlayerService instance are taken down.
    void TearDown() override {
        Platform::Engine::Reset();
        PlayerService::ResetInstance();
        env.Stop();
    }

    // Runs frames until `done` holds; each frame's exchanges end before the next frame, however long they take.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        return TestSupport::RunFramesUntil(*transport, done, maxFrames);
    }

    // True means only that the coroutine ended within the frame limit, not that its work
    // succeeded; callers check the outcome separately.
    bool RunTask(Platform::Task task) {
        const auto handle = Platform::TaskRunner::Persistent().StartCoroutine(std::move(task));
        return RunUntil([handle] { return !handle.IsRunning(); });
    }

    // Returns before the answer is there; the result reaches the vectors in later frames. Without
    // an error callback the function object stays empty, which sends a business error to its popup
    // instead.
    void Heartbeat(bool withErrorCallback) {
        Corvane::Network::Service::RequestCallback<BusinessErrors> onError;
        if (withErrorCallback) {
            onError = [this](BusinessErrors e) { errors.push_back(e); };
        }
        PlayerService::Instance()->RetrieveServerStatus([this](const StatusPtr& s) { answers.push_back(s); }, onError);
    }

    // Arms the server for one request, so it must come before the request it is meant to spoil;
    // the request after that is answered normally.
    void Fault(const std::string& fault) { ASSERT_EQ(server.Control("next", fault).Status, 200) << fault; }

    TestSupport::DevServerProcess server;
    std::shared_ptr<Platform::CurlHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    // Refers into env, so it has to be declared after it.
    TestSupport::RequestServicesRecorder& services = env.Services;
    std::vector<StatusPtr> answers;
    std::vector<BusinessErrors> errors;
};

TEST_F(RequestPipelineTest, TheConnectionTestPassesAgainstTheServerAndFailsOtherwise) {
    ASSERT_TRUE(RunTask(RequestHandler::PerformConnectionTest()));
    EXPECT_TRUE(RequestHandler::IsConnected);

    // The server is reachable here but answers 404, which must count as not connected just as a
    // dead server does.
    Fault("status:404");
    ASSERT_TRUE(RunTask(RequestHandler::PerformConnectionTest()));
    EXPECT_FALSE(RequestHandler::IsConnected);

    // The fault is used up, so the flag returns to true. That makes the last false below the
    // result of the stopped server, not a leftover from the 404.
    ASSERT_TRUE(RunTask(RequestHandler::PerformConnectionTest()));
    EXPECT_TRUE(RequestHandler::IsConnected);
    server.Stop();
    ASSERT_TRUE(RunTask(RequestHandler::PerformConnectionTest()));
    EXPECT_FALSE(RequestHandler::IsConnected);
}

// The one heartbeat test that leaves UrlPrefix unset by hand, because the address has to come from
// the proxy lookup.
TEST_F(RequestPipelineTest, TheProxyLookupStoresTheServerAddressesAndTheFirstRequestUsesThem) {
    bool continued = false;
    ASSERT_TRUE(RunTask(RequestHandler::UpdateProxyInfo([&] { continued = true; })));
    EXPECT_TRUE(continued);
    EXPECT_EQ(Corvane::Utils::LocalPrefsUtils::GetServerUrl(), server.BaseUrl());
    EXPECT_EQ(Corvane::Utils::LocalPrefsUtils::GetAssetServerUrl(), server.BaseUrl() + "assets/");
    EXPECT_EQ(server.Control("proxy_calls", services.DeviceId).Body, "1");
    // The overlay was shown once for the lookup and is hidden again by its end.
    EXPECT_EQ(services.Shows, 1);
    EXPECT_FALSE(services.OverlayVisible);

    Heartbeat(true);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(RequestHandler::UrlPrefix, server.BaseUrl());
    // Still one call for this device: the heartbeat took the stored address and did not ask the
    // proxy again.
    EXPECT_EQ(server.Control("proxy_calls", services.DeviceId).Body, "1");
}

TEST_F(RequestPipelineTest, AnAnswerSetsTheServerClockSkewAndTheNextMaintenance) {
    // A device clock years behind the server gives a large skew that can't be mistaken for zero,
    // and a set time lets the expected value be computed exactly.
    const Platform::DateTime device(2020, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc);
    Platform::Clock::Set(std::make_shared<Platform::ManualClock>(device));
    RequestHandler::UrlPrefix = server.BaseUrl();
    Heartbeat(true);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));

    ASSERT_EQ(services.ServerTimes.size(), 1u);
    const auto& time = services.ServerTimes[0];
    EXPECT_EQ(time.Raw.Kind(), Platform::DateTimeKind::Utc);
    EXPECT_GT(time.Raw, Platform::DateTime(2024, 1, 1, Platform::DateTimeKind::Utc));
    // Skew is device minus server, in whole seconds, so a slow device gives a negative number. A
    // server time of 2024-01-01 00:00:00 would give 1461 days, or -126230400.
    EXPECT_EQ(time.Skew, Platform::Mathf::FloatToInt(std::nearbyint((device - time.Raw).TotalSeconds())));
    ASSERT_EQ(services.MaintenanceTimes.size(), 1u);
    // The announced maintenance lies after the server's present time, so it is recorded but none
    // is started.
    EXPECT_GT(services.MaintenanceTimes[0], time.Raw);
    EXPECT_EQ(services.MaintenanceCalls, 0);
    EXPECT_EQ(answers[0]->Status, POCO::Server::ServerStatus::OnLine);
    EXPECT_TRUE(services.NoPopups());
}

TEST_F(RequestPipelineTest, ABusinessErrorReachesTheCallerOrElseItsPopup) {
    RequestHandler::UrlPrefix = server.BaseUrl();
    // The fault takes an error by number here and by name further down.
    Fault("business:152");
    Heartbeat(true);
    ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<BusinessErrors>{BusinessErrors::ServerOnMaintenance});
    // An answer that carries a business error still delivers the server's time.
    EXPECT_EQ(services.ServerTimes.size(), 1u);

    Fault("business:ExistingPlayer");
    Heartbeat(false);
    ASSERT_TRUE(RunUntil([&] { return !services.BusinessErrorPopups.empty(); }));
    EXPECT_EQ(services.BusinessErrorPopups, std::vector<BusinessErrors>{BusinessErrors::ExistingPlayer});
    // The count stays at the one error from the first heartbeat, so the second went to the popup
    // alone.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(answers.empty());
}

TEST_F(RequestPipelineTest, AServerFailureOpensTheRetryPopupAndTheRetrySucceeds) {
    RequestHandler::UrlPrefix = server.BaseUrl();
    Fault("status500");
    Heartbeat(true);
    ASSERT_TRUE(RunUntil([&] { return !services.Popups.empty(); }));
    EXPECT_TRUE(answers.empty());
    // A server failure is offered for retry and must not also raise the generic error popup.
    EXPECT_TRUE(services.GenericErrors.empty());

    // Presses the popup's first button. The fault was spent on the first attempt, so the repeated
    // request gets a normal answer without a second heartbeat call.
    services.Press(0);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(services.Popups.size(), 1u);
    EXPECT_TRUE(services.Popups[0].Closed);
}

TEST_F(RequestPipelineTest, EmptyAndUndecodableAnswersEndInTheGenericPopup) {
    RequestHandler::UrlPrefix = server.BaseUrl();
    Fault("empty");
    Heartbeat(true);
    // Waits for the first error before arming the next fault, which keeps the faults matched to
    // their heartbeats and fixes the order of the codes: "RID" for the empty body, "EPRP" for the
    // undecodable one.
    ASSERT_TRUE(RunUntil([&] { return services.GenericErrors.size() == 1; }));
    Fault("garbage");
    Heartbeat(true);
    ASSERT_TRUE(RunUntil([&] { return services.GenericErrors.size() == 2; }));
    EXPECT_EQ(services.GenericErrors, (std::vector<std::string>{"RID", "EPRP"}));
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(services.Popups.empty());
}

TEST_F(RequestPipelineTest, AMaintenanceEnvelopeStartsMaintenanceAndTheAnswerStillArrives) {
    RequestHandler::UrlPrefix = server.BaseUrl();
    Fault("maintenance");
    Heartbeat(true);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0]->Status, POCO::Server::ServerStatus::OnMaintenance);
    EXPECT_EQ(services.MaintenanceCalls, 1);
    ASSERT_EQ(services.MaintenanceTimes.size(), 1u);
    // During maintenance the recorded time equals the server's present time, whereas a normal
    // answer names a later one.
    EXPECT_EQ(services.MaintenanceTimes[0], services.ServerTimes.at(0).Raw);
}

}  // namespace

namespace {

TEST_F(RequestPipelineTest, AServerSlowerThanTheTimeOutCountsAsAFailedTransfer) {
    // Replaces the limit from SetUp. The server waits 1.5 seconds against a limit of 1, so the
    // request fails by time although the server is running.
    env.Config().SecondsToTimeout = 1;
    RequestHandler::UrlPrefix = server.BaseUrl();
    Fault("delay:1500");
    Heartbeat(true);
    ASSERT_TRUE(RunUntil([&] { return !services.Popups.empty(); }));
    EXPECT_TRUE(answers.empty());

    // The delay applied to one request only, so the retry is answered within the same one second
    // limit and no second popup opens.
    services.Press(0);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(services.Popups.size(), 1u);
}

}  // namespace
