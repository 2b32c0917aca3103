/*
 * Runs requests through the whole pipeline over a fake transport, from finding the server address
 * and encoding the parameter to the callback, popup or retry that ends them. A test queues
 * answers, or answers pending requests by index, then steps frames and reads what the recorder in
 * env and the fixture's callbacks collected. UrlPrefix is static: the base fixture fills it so
 * that requests go straight out, and ServerAddressTest empties it so that the address has to be
 * found first. The recorded lists grow through a test, so a loop that counts within a pass clears
 * its list first.
 */
#include "net/service/RequestHandler.h"

#include <gtest/gtest.h>

#include "core/registry/LocalPrefsUtils.h"
#include "net/records/levels/LevelConditionInfo.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/server/ProxyResult.h"
#include "net/records/server/ProxyTO.h"
#include "net/records/server/ServerStatusModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskRunner.h"
#include "platform/time/Clock.h"
#include "platform/time/ManualClock.h"
#include "support/EngineFixture.h"
#include "support/PipelineEnvironment.h"

using namespace Corvane::Network::Service;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::FakeHttpAnswer;
using Platform::TimeSpan;
using POCO::Server::ServerStatusModel;

namespace {

const DateTime Now(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
// Ends in a slash because the handler joins prefix and path without adding one.
const std::string Prefix = "http://game.test/";
const std::string HeartbeatPath = "api/player/heartbeat";

using StatusPtr = std::shared_ptr<ServerStatusModel>;

// An answer of the heartbeat whose server clock is `deviceAhead` behind the device's.
std::vector<std::uint8_t> StatusAnswer(Wire::Text error = std::nullopt, TimeSpan deviceAhead = TimeSpan::FromSeconds(90)) {
    ServerStatusModel record;
    record.Error = std::move(error);
    // With the default of 90 seconds the server says 11:58:30 while the device clock reads
    // 12:00:00. A negative span puts the server ahead.
    record.ServerTime = (Now - deviceAhead).Ticks();
    record.MaintenanceTime = (Now + TimeSpan::FromDays(2)).Ticks();
    return Wire::MessagePackSerializer::Serialize(record);
}

class RequestHandlerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        // The device clock stands still, which keeps the skew between device and server exact.
        Platform::Clock::Set(std::make_shared<Platform::ManualClock>(Now));
        RequestHandler::UrlPrefix = Prefix;
    }
    void TearDown() override {
        Platform::Engine::Reset();
        env.Stop();
        EngineFixture::TearDown();
    }

    // The heartbeat, recording what reaches its callbacks.
    void Heartbeat(bool withErrorCallback = true, bool showLoadingPanel = false) {
        // Left empty, this tells the handler that nobody takes business errors, and they open a
        // popup instead.
        RequestCallback<BusinessErrors> onError;
        if (withErrorCallback) {
            onError = [this](BusinessErrors e) { errors.push_back(e); };
        }
        // The two type arguments are the parameter and the answer record; the overload with one
        // type delivers no record. The shared empty string is a real value and encodes to a body
        // of one byte.
        RequestHandler::ExecuteRequest<std::string, ServerStatusModel>(
            HeartbeatPath, std::make_shared<std::string>(), showLoadingPanel,
            [this](const StatusPtr& answer) { answers.push_back(answer); }, onError);
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    TestSupport::RequestServicesRecorder& services = env.Services;
    std::vector<StatusPtr> answers;
    std::vector<BusinessErrors> errors;
};

TEST_F(RequestHandlerTest, TheOverlayStaysWhileAnotherRequestThatAskedForItWaits) {
    // No answer is queued, so both requests stay pending until the test answers them by index.
    Heartbeat(true, true);
    Heartbeat(true, true);
    Step();
    ASSERT_EQ(transport->PendingCount(), 2u);
    transport->Answer(0, FakeHttpAnswer::Ok(StatusAnswer()));
    Step();
    EXPECT_EQ(answers.size(), 1u);
    // The overlay is counted per request: two asked for it, and the first answer only takes the
    // count from 2 to 1.
    EXPECT_TRUE(services.OverlayVisible) << "the second request still waits";
    transport->Answer(1, FakeHttpAnswer::Ok(StatusAnswer()));
    Step();
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_FALSE(services.OverlayVisible);
}

TEST_F(RequestHandlerTest, BodiesAreTheEncodedParameterWithBothHeaders) {
    struct Case {
        std::shared_ptr<std::string> Parameter;
        std::vector<std::uint8_t> Body;
    };
    // A short MessagePack text starts with 0xa0 plus its length, so "ab" becomes 0xa2 and two
    // letters. A null parameter writes no bytes at all, unlike the empty text.
    const Case cases[] = {
        {nullptr, {}},                                            // no parameter: an empty body
        {std::make_shared<std::string>(), {0xa0}},                // the empty text is a value
        {std::make_shared<std::string>("ab"), {0xa2, 'a', 'b'}},  // a text body
    };
    for (const auto& c : cases) {
        transport->Clear();
        RequestHandler::ExecuteRequest<std::string>(HeartbeatPath, c.Parameter, false, [] {}, nullptr);
        ASSERT_EQ(transport->SentCount(), 1u);
        const auto& data = transport->SentAt(0).Data();
        EXPECT_EQ(data.Method, Platform::HttpMethod::Post);
        EXPECT_EQ(data.Body, c.Body);
        EXPECT_EQ(data.Headers, (Platform::HttpHeaders{{"Content-Type", "application/x-msgpack"},
                                                       {"Accept", "application/x-msgpack"}}));
    }
}

TEST_F(RequestHandlerTest, TheUrlIsThePrefixAndThePathWithNothingAtTheSeam) {
    // The second row fixes that no slash is supplied: a prefix without one runs straight into the
    // path, so whoever sets UrlPrefix must include it.
    const std::pair<std::string, std::string> cases[] = {
        {"http://game.test/", "http://game.test/api/player/heartbeat"},
        {"http://game.test", "http://game.testapi/player/heartbeat"},
    };
    for (const auto& [prefix, url] : cases) {
        transport->Clear();
        RequestHandler::UrlPrefix = prefix;
        Heartbeat();
        EXPECT_EQ(transport->SentAt(0).Data().Url, url);
    }
}

TEST_F(RequestHandlerTest, AnAnswerReachesItsCallbackAfterTheEnvelopeReachedTheClock) {
    transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer()));
    Heartbeat(true, true);
    // The request was sent inside Heartbeat, but even a queued answer is handed over only when a
    // frame is stepped.
    EXPECT_TRUE(answers.empty()) << "answers come in a later frame";
    EXPECT_TRUE(services.OverlayVisible);
    Step();

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->Status, POCO::Server::ServerStatus::OnLine);
    ASSERT_EQ(services.ServerTimes.size(), 1u);
    // Skew is device time minus server time in seconds: 12:00:00 minus 11:58:30 gives 90. Raw
    // keeps the server's own time.
    EXPECT_EQ(services.ServerTimes[0].Skew, 90);
    EXPECT_EQ(services.ServerTimes[0].Raw, Now - TimeSpan::FromSeconds(90));
    EXPECT_FLOAT_EQ(services.ServerTimes[0].TimeSinceStartup, Platform::Time::realtimeSinceStartup());
    EXPECT_EQ(services.MaintenanceTimes, std::vector<DateTime>{Now + TimeSpan::FromDays(2)});
    EXPECT_EQ(services.MaintenanceCalls, 0);
    EXPECT_FALSE(services.OverlayVisible);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(services.NoPopups());
}

TEST_F(RequestHandlerTest, TheSkewRoundsHalvesToEven) {
    // Ties go to the even neighbour, so 2.5 becomes 2 but 3.5 becomes 4, and -2.5 becomes -2.
    // Rounding halves away from zero would give 3 and -3. A negative skew means the server clock
    // is ahead.
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-0.4, 0}};
    for (const auto& [seconds, skew] : cases) {
        services.ServerTimes.clear();
        transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer(std::nullopt, TimeSpan::FromSeconds(seconds))));
        Heartbeat();
        Step();
        ASSERT_EQ(services.ServerTimes.size(), 1u);
        EXPECT_EQ(services.ServerTimes[0].Skew, skew) << seconds;
    }
}

TEST_F(RequestHandlerTest, AMissingServerTimeLeavesTheClockButStillSchedulesMaintenance) {
    // ServerTime stays unset here. The handler treats the two times of the envelope separately, so
    // the missing one does not hold back the other or the answer.
    ServerStatusModel record;
    record.MaintenanceTime = (Now + TimeSpan::FromDays(1)).Ticks();
    transport->Enqueue(FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(record)));
    Heartbeat();
    Step();
    EXPECT_TRUE(services.ServerTimes.empty());
    EXPECT_EQ(services.MaintenanceTimes.size(), 1u);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(RequestHandlerTest, AZeroOrMissingMaintenanceTimeAnnouncesNoMaintenance) {
    // Zero and negative ticks both count as no date; neither may reach the recorder as a
    // maintenance time.
    for (const std::int64_t ticks : {std::int64_t{0}, std::int64_t{-5}}) {
        services.MaintenanceTimes.clear();
        ServerStatusModel record;
        record.ServerTime = Now.Ticks();
        record.MaintenanceTime = ticks;
        transport->Enqueue(FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(record)));
        Heartbeat();
        Step();
        EXPECT_TRUE(services.MaintenanceTimes.empty()) << ticks;
        EXPECT_EQ(services.MaintenanceCalls, 0);
    }
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(RequestHandlerTest, AMaintenanceEnvelopeStartsMaintenanceAndIsStillDelivered) {
    ServerStatusModel record;
    record.ServerTime = Now.Ticks();
    // The maintenance time equals the current time and the flag is set, so both the time and the
    // start of maintenance are recorded.
    record.MaintenanceTime = Now.Ticks();
    record.MaintenanceHappened = true;
    transport->Enqueue(FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(record)));
    Heartbeat();
    Step();
    EXPECT_EQ(services.MaintenanceTimes, std::vector<DateTime>{Now});
    EXPECT_EQ(services.MaintenanceCalls, 1);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(RequestHandlerTest, BusinessErrorsByNumberOrNameReachTheErrorCallbackOrThePopup) {
    // Both texts name the same value, so the number 152 and the name ServerOnMaintenance must end
    // in the same enum member.
    for (const char* text : {"152", "ServerOnMaintenance"}) {
        for (const bool withCallback : {true, false}) {
            SCOPED_TRACE(std::string(text) + (withCallback ? " with callback" : " without"));
            errors.clear();
            services.BusinessErrorPopups.clear();
            services.ServerTimes.clear();
            services.Events.clear();
            transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer(text)));
            Heartbeat(withCallback);
            Step();

            EXPECT_TRUE(answers.empty());
            EXPECT_EQ(services.ServerTimes.size(), 1u) << "the envelope is applied first";
            const std::vector<BusinessErrors> expected{BusinessErrors::ServerOnMaintenance};
            // The error goes to exactly one place: the callback when there is one, the popup
            // otherwise.
            EXPECT_EQ(errors, withCallback ? expected : std::vector<BusinessErrors>{});
            EXPECT_EQ(services.BusinessErrorPopups, withCallback ? std::vector<BusinessErrors>{} : expected);
            ASSERT_EQ(services.Events.size(), 1u);
            EXPECT_EQ(services.Events[0].Name, "Errors - Business");
            EXPECT_EQ(services.Events[0].Key, "Type");
            // The event carries the text as the server sent it, "Id 152" or "Id
            // ServerOnMaintenance", and is sent whether or not a callback took the error.
            EXPECT_EQ(services.Events[0].Parameter, std::string("Id ") + text);
            EXPECT_EQ(services.Events[0].Type, CVAnalyticsEventType::Design);
            EXPECT_TRUE(services.Events[0].CheckForAdditionalEvents);
        }
    }
}

TEST_F(RequestHandlerTest, AnErrorTextThatNamesNoBusinessErrorOpensTheGenericPopup) {
    // E42 is neither a number nor a known name, and 999 is a number without a member. Both skip
    // the error callback, even though one is given, and show the raw text.
    for (const char* text : {"E42", "999"}) {
        services.GenericErrors.clear();
        services.Events.clear();
        transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer(text)));
        Heartbeat();
        Step();
        EXPECT_EQ(services.GenericErrors, std::vector<std::string>{text});
        ASSERT_EQ(services.Events.size(), 1u);
        EXPECT_EQ(services.Events[0].Parameter, std::string("Id ") + text);
    }
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(RequestHandlerTest, EmptyNilAndUndecodableAnswersEndInTheGenericPopup) {
    struct Case {
        std::vector<std::uint8_t> Body;
        const char* Code;
    };
    // A body of zero bytes has its own code, RID. A nil, broken data and a value of the wrong
    // shape share EPRP.
    const Case cases[] = {
        {{}, "RID"},
        {{0xc0}, "EPRP"},
        {{0xdc, 0x03, 0x89, 0xc1}, "EPRP"},  // the reader rejects it
        {{0xa3, 'a', 'b', 'c'}, "EPRP"},     // a text where a record belongs
    };
    for (const auto& c : cases) {
        services.GenericErrors.clear();
        transport->Enqueue(FakeHttpAnswer::Ok(c.Body));
        Heartbeat();
        Step();
        EXPECT_EQ(services.GenericErrors, std::vector<std::string>{c.Code});
    }
    EXPECT_TRUE(answers.empty());
    // Without a decoded record there is no envelope to apply, and since the transfer itself
    // succeeded no retry is offered.
    EXPECT_TRUE(services.ServerTimes.empty());
    EXPECT_TRUE(services.Popups.empty());
}

// A parameter nested deeper than any reader takes back (a condition tree of 40 levels is 79 nestings)
// cannot be written: nothing is sent, neither callback runs, and the player sees the generic error.
TEST_F(RequestHandlerTest, AParameterThatCannotBeWrittenIsNotSentAndEndsInTheGenericPopup) {
    auto root = std::make_shared<POCO::LevelConditionInfo>();
    auto node = root;
    // Adds 39 children below the root. The 40 records and the 39 lists that hold the children make
    // the 79 nestings.
    for (int level = 1; level < 40; ++level) {
        auto child = std::make_shared<POCO::LevelConditionInfo>();
        node->Childs = {{child}};
        node = child;
    }
    RequestHandler::ExecuteRequest<POCO::LevelConditionInfo, ServerStatusModel>(
        HeartbeatPath, root, true, [this](const StatusPtr& answer) { answers.push_back(answer); },
        [this](BusinessErrors e) { errors.push_back(e); });
    // Leaves time for a request sent or retried by mistake to show up before the counts are read.
    Step(3);
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(services.GenericErrors, std::vector<std::string>{"EPRP"});
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(services.Popups.empty()) << "no retry: sending it again could not succeed";
    // The overlay was asked for, so the early end has to give back its share; a count left at 1
    // would keep the overlay up for later requests too.
    EXPECT_FALSE(services.OverlayVisible);
    EXPECT_EQ(RequestHandler::LoadingPanelRequests(), 0);
}

TEST_F(RequestHandlerTest, AFailedTransferWaitsForThePlayerAndEveryRetrySendsTheSameRequest) {
    // Sends take queued answers in order: the first send gets the 500, the first retry the
    // refusal, the second retry the good answer.
    transport->Enqueue(FakeHttpAnswer::Status(500));
    transport->Enqueue(FakeHttpAnswer::Failure("Connection refused"));
    transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer()));
    Heartbeat(true, true);
    Step();

    ASSERT_EQ(services.Popups.size(), 1u);
    // Use this only until the next popup is recorded, which may move the list's elements; after
    // Press the list is indexed afresh.
    const auto& popup = services.Popups[0];
    // Without loaded texts the popup falls back to these built-in English ones.
    EXPECT_EQ(popup.Title, "Error!");
    EXPECT_EQ(popup.Text, "A connection error occured. Make sure you're connected to the internet and try again.");
    EXPECT_EQ(popup.Button, "Retry");
    EXPECT_EQ(popup.SoundGroup, "UIError");
    EXPECT_TRUE(popup.ForceAboveAll);
    EXPECT_FALSE(popup.CheckCanOpen);
    EXPECT_TRUE(services.GenericErrors.empty());
    // A failed request gives up the overlay while its popup waits and takes it again when the
    // button is pressed.
    EXPECT_FALSE(services.OverlayVisible);
    Step(30);
    EXPECT_EQ(transport->SentCount(), 1u) << "nothing is retried without the player";

    services.Press(0);
    EXPECT_TRUE(services.Popups[0].Closed);
    EXPECT_TRUE(services.OverlayVisible);
    Step();
    ASSERT_EQ(services.Popups.size(), 2u);
    // The recorder keeps closed popups, so the second failure is at index 1.
    services.Press(1);
    Step();

    // One first send and two retries. Url and body must equal those of the first send, so the
    // request is kept whole across failures.
    ASSERT_EQ(transport->SentCount(), 3u);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(transport->SentAt(i).Data().Url, transport->SentAt(0).Data().Url);
        EXPECT_EQ(transport->SentAt(i).Data().Body, transport->SentAt(0).Data().Body);
    }
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(services.Popups.size(), 2u);
    EXPECT_FALSE(services.OverlayVisible);
}

TEST_F(RequestHandlerTest, TheRetryPopupIsLocalisedOnceTheTextsAreLoaded) {
    services.TextsLoaded = true;
    services.Texts = {{"InternetProblemPopupTitle", "T"}, {"InternetProblemPopupDescription", "D"}, {"GenericRetry", "R"}};
    transport->Enqueue(FakeHttpAnswer::Status(503));
    Heartbeat();
    Step();
    ASSERT_EQ(services.Popups.size(), 1u);
    EXPECT_EQ(services.Popups[0].Title, "T");
    EXPECT_EQ(services.Popups[0].Text, "D");
    EXPECT_EQ(services.Popups[0].Button, "R");
}

TEST_F(RequestHandlerTest, ARequestThatNeverAnswersTimesOutIntoTheRetryPopup) {
    // Set before sending, since the limit is written into the request when it goes out.
    env.Config().SecondsToTimeout = 2;
    transport->Enqueue(FakeHttpAnswer::NeverAnswer());
    Heartbeat(true, true);
    EXPECT_DOUBLE_EQ(transport->SentAt(0).Data().TimeoutSeconds, 2.0);
    Step(60, 1.0f / 60.0f);
    EXPECT_TRUE(services.Popups.empty());
    EXPECT_TRUE(services.OverlayVisible);
    // The first 60 frames made 1 second, half the limit. These bring the total to 122, about 2.03
    // seconds: just past the limit of 2, with room for rounding in the summed float steps.
    Step(62, 1.0f / 60.0f);
    ASSERT_EQ(services.Popups.size(), 1u);
    EXPECT_TRUE(transport->SentAt(0).IsAborted());
    EXPECT_FALSE(services.OverlayVisible);
}

TEST_F(RequestHandlerTest, TheOverlayStaysUpUntilTheLastRequestThatAskedForItEnds) {
    // The second argument delays the answer by frames. The first arrives in frame 1, the second in
    // frame 3, which the later Step(2) reaches.
    transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer(), 1));
    transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer(), 3));
    Heartbeat(true, true);
    Heartbeat(true, true);
    Step();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(services.OverlayVisible);
    Step(2);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_FALSE(services.OverlayVisible);
    EXPECT_EQ(RequestHandler::LoadingPanelRequests(), 0);
}

TEST_F(RequestHandlerTest, AStoppedRequestLetsGoOfTheOverlay) {
    transport->Enqueue(FakeHttpAnswer::NeverAnswer());
    Heartbeat(true, true);
    EXPECT_TRUE(services.OverlayVisible);
    // No frame follows, so the stop itself has to release the overlay. A release placed after the
    // wait for the answer would never be reached.
    Platform::TaskRunner::Persistent().StopAllCoroutines();
    EXPECT_FALSE(services.OverlayVisible);
    EXPECT_EQ(RequestHandler::LoadingPanelRequests(), 0);
}

TEST_F(RequestHandlerTest, AnAnswerForADestroyedTargetIsDroppedAndAStaticCallbackAlwaysRuns) {
    auto* screen = Platform::GameObject::Create("Screen");
    int screenAnswers = 0;
    int staticAnswers = 0;
    // Two frames of delay keep both requests in flight when the screen is destroyed.
    transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer(), 2));
    transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer(), 2));
    RequestHandler::ExecuteRequest<std::string, ServerStatusModel>(
        HeartbeatPath, std::make_shared<std::string>(), false,
        RequestCallback<const StatusPtr&>(screen, [&](const StatusPtr&) { ++screenAnswers; }), nullptr);
    RequestHandler::ExecuteRequest<std::string, ServerStatusModel>(
        HeartbeatPath, std::make_shared<std::string>(), false, [&](const StatusPtr&) { ++staticAnswers; }, nullptr);
    Platform::Object::Destroy(screen);
    Step(3);
    EXPECT_EQ(screenAnswers, 0);
    EXPECT_EQ(staticAnswers, 1);
    // Both envelopes still reach the clock; only the call to the destroyed target is dropped.
    EXPECT_EQ(services.ServerTimes.size(), 2u);
}

// A screen whose callbacks write to its own memory, so that a call after its destruction fails
// under ASan even before the count is checked.
struct Screen : Platform::Component {
    // Static, so it can still be read once the screen is gone. It outlasts a test, so each test
    // clears it before use.
    static inline std::vector<std::string> reached;
    int own = 0;
    void OnAnswer(const StatusPtr&) { Reach("answer"); }
    void OnDone() { Reach("normal"); }
    void OnError(BusinessErrors) { Reach("error"); }
    void OnButton(bool, int) { Reach("button"); }
    void Reach(const char* what) {
        ++own;
        reached.push_back(what);
    }
};

TEST_F(RequestHandlerTest, NoStoredCallbackReachesATargetDestroyedWhileTheRequestIsInFlight) {
    struct Case {
        const char* kind;
        FakeHttpAnswer answer;
        bool normal;  // the action without an answer record
        bool retry;   // the transfer fails and the player retries after the screen is gone
    };
    // The first three answers take two frames, so the screen dies while they travel. The two
    // failures carry no delay, because their popup has to be open before the screen is destroyed.
    const Case cases[] = {
        {"answer", FakeHttpAnswer::Ok(StatusAnswer(), 2), false, false},
        {"normal", FakeHttpAnswer::Ok(StatusAnswer(), 2), true, false},
        {"error", FakeHttpAnswer::Ok(StatusAnswer("152"), 2), false, false},
        {"retried answer", FakeHttpAnswer::Failure("Connection refused"), false, true},
        {"retried error", FakeHttpAnswer::Failure("Connection refused"), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Screen::reached.clear();
        services.Popups.clear();
        services.BusinessErrorPopups.clear();
        auto* go = Platform::GameObject::Create("Screen");
        auto* screen = go->AddComponent<Screen>();
        transport->Enqueue(c.answer);
        // In the retry rows the flag also picks the second answer: false gives a plain status for
        // the answer callback, true gives "152" for the error callback.
        if (c.retry) transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer(c.normal ? Wire::Text("152") : std::nullopt)));
        const RequestCallback<BusinessErrors> onError(screen, &Screen::OnError);
        if (c.normal) {
            RequestHandler::ExecuteRequest<std::string>(HeartbeatPath, std::make_shared<std::string>(), false,
                                                        RequestCallback<>(screen, &Screen::OnDone), onError);
        } else {
            RequestHandler::ExecuteRequest<std::string, ServerStatusModel>(
                HeartbeatPath, std::make_shared<std::string>(), false,
                RequestCallback<const StatusPtr&>(screen, &Screen::OnAnswer), onError);
        }
        if (c.retry) {
            Step(2);
            ASSERT_EQ(services.Popups.size(), 1u);
        }
        // The screen goes in the first frame; the delayed answer needs two, so it meets a target
        // that is already gone.
        Platform::Object::Destroy(go);
        Step(1);
        if (c.retry) services.Press(0);
        Step(4);
        EXPECT_TRUE(Screen::reached.empty());
        // A target that is gone must not be mistaken for a missing callback, which would open the
        // popup.
        EXPECT_TRUE(services.BusinessErrorPopups.empty()) << "the screen took the error on itself";
        // Proves that the request finished, so the silence above is not that of an answer still on
        // its way.
        EXPECT_EQ(transport->PendingCount(), 0u);
    }

    // The same screen, kept alive, is reached by each kind.
    auto* go = Platform::GameObject::Create("Screen");
    auto* screen = go->AddComponent<Screen>();
    Screen::reached.clear();
    // Answers are taken in the order of sending, so the third request gets "152" and reaches
    // OnError instead of OnDone.
    transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer()));
    transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer()));
    transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer("152")));
    RequestHandler::ExecuteRequest<std::string, ServerStatusModel>(
        HeartbeatPath, std::make_shared<std::string>(), false,
        RequestCallback<const StatusPtr&>(screen, &Screen::OnAnswer), RequestCallback<BusinessErrors>(screen, &Screen::OnError));
    Step(2);
    RequestHandler::ExecuteRequest<std::string>(HeartbeatPath, std::make_shared<std::string>(), false,
                                                RequestCallback<>(screen, &Screen::OnDone), nullptr);
    Step(2);
    RequestHandler::ExecuteRequest<std::string>(HeartbeatPath, std::make_shared<std::string>(), false,
                                                RequestCallback<>(screen, &Screen::OnDone),
                                                RequestCallback<BusinessErrors>(screen, &Screen::OnError));
    Step(2);
    EXPECT_EQ(Screen::reached, (std::vector<std::string>{"answer", "normal", "error"}));
    Platform::Object::Destroy(go);
    Step(1);
}

TEST_F(RequestHandlerTest, APopupButtonWhoseTargetIsGoneDoesNothing) {
    auto* go = Platform::GameObject::Create("Screen");
    auto* screen = go->AddComponent<Screen>();
    Screen::reached.clear();
    services.OpenSimplePopup(IPopupOpener::PopupResult(screen, &Screen::OnButton), "t", "d", "b", "UI", false, true);
    services.OpenSimplePopup([](bool, int) { Screen::reached.push_back("static"); }, "t", "d", "b", "UI", false, true);
    services.OpenSimplePopup(IPopupOpener::PopupResult(screen, &Screen::OnButton), "t", "d", "b", "UI", false, true);
    services.Press(0);
    EXPECT_EQ(Screen::reached, (std::vector<std::string>{"button"}));
    Platform::Object::Destroy(go);
    Step(1);
    // The static lambda still runs; the second popup tied to the screen adds nothing.
    services.Press(1);
    services.Press(2);
    EXPECT_EQ(Screen::reached, (std::vector<std::string>{"button", "static"}));
}

TEST_F(RequestHandlerTest, WithVerboseOffThePipelineWritesNothing) {
    // Emptied so that the silence also covers asking the proxy for the address.
    RequestHandler::UrlPrefix.clear();
    transport->Enqueue(FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize([] {
        POCO::ProxyResult result;
        result.Url = Prefix;
        result.ServerTime = Now.Ticks();
        return result;
    }())));
    transport->Enqueue(FakeHttpAnswer::Status(500));
    // 0xc1 is the one byte MessagePack never uses, so decoding the retried heartbeat's answer has
    // to fail.
    transport->Enqueue(FakeHttpAnswer::Ok({0xc1}));
    Heartbeat();
    Step(3);
    services.Press(0);
    Step(3);
    Platform::TaskRunner::Persistent().StartCoroutine(RequestHandler::PerformConnectionTest());
    Step(3);
    // Shows that the run got as far as the third queued answer; an empty log from a run that
    // stopped early would prove little.
    EXPECT_EQ(services.GenericErrors, std::vector<std::string>{"EPRP"});
    EXPECT_TRUE(Platform::LogSink::Entries().empty());
}

TEST_F(RequestHandlerTest, TheVerboseLogMasksTheDeviceIdentityAndAccountIds) {
    env.Config().Verbose = true;
    auto record = std::make_shared<TO::CreatePlayer::CreatePlayerTO>();
    record->UDID = "udid-secret";
    record->Name = "Grim";
    RequestHandler::ExecuteRequest("api/player/create", record, false, [] {}, nullptr);
    // The device id is the whole body here, so the complete text is masked rather than a field.
    RequestHandler::ExecuteRequest("api/player/generate_device_code", std::make_shared<std::string>(services.DeviceId),
                                   false, [] {}, nullptr);

    EXPECT_TRUE(Platform::LogSink::Contains("[REQUEST HANDLER] Connecting to host 'http://game.test/api/player/create'."));
    EXPECT_TRUE(Platform::LogSink::Contains("Sending parameter (JSON representation): '[\"***\",\"Grim\","));
    EXPECT_TRUE(Platform::LogSink::Contains("Sending parameter (JSON representation): '\"***\"'"));
    EXPECT_FALSE(Platform::LogSink::Contains("udid-secret"));
    EXPECT_FALSE(Platform::LogSink::Contains(services.DeviceId));
}

// The server address, the proxy and the connection test.
class ServerAddressTest : public RequestHandlerTest {
protected:
    // The base fixture has just filled the prefix; emptying it makes the next request look for an
    // address: development server, stored address, then the proxy.
    void SetUp() override {
        RequestHandlerTest::SetUp();
        RequestHandler::UrlPrefix.clear();
    }

    static std::vector<std::uint8_t> ProxyAnswer(const std::string& url, bool onMaintenance = false) {
        POCO::ProxyResult result;
        result.Url = url;
        // Built from url, so an empty url still gives a non-empty asset address, "assets/".
        result.AssetServerUrl = url + "assets/";
        result.OnMaintenance = onMaintenance;
        result.ServerTime = Now.Ticks();
        result.MaintenanceTime = (Now + TimeSpan::FromDays(3)).Ticks();
        return Wire::MessagePackSerializer::Serialize(result);
    }
};

TEST_F(ServerAddressTest, TheFirstRequestAsksTheProxyAndStoresTheAddresses) {
    env.Config().UseDevelopmentServer = false;
    transport->Enqueue(FakeHttpAnswer::Ok(ProxyAnswer(Prefix)));
    transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer()));
    Heartbeat();
    ASSERT_EQ(transport->SentCount(), 1u);
    // The proxy body is an array of two (0x92): the version as a text of 3 characters (0xa3) and
    // the device id as one of 11 (0xab).
    const auto& proxy = transport->SentAt(0).Data();
    EXPECT_EQ(proxy.Url, "http://proxy.test/api/proxy/get_uri_full");
    // [Version, DeviceId]
    EXPECT_EQ(proxy.Body, (std::vector<std::uint8_t>{0x92, 0xa3, '1', '.', '0', 0xab, 'd', 'e', 'v', 'i', 'c', 'e', '-',
                                                     '0', '0', '0', '1'}));
    // Heartbeat asked for no overlay, so this one belongs to the proxy request.
    EXPECT_TRUE(services.OverlayVisible);
    Step(2);

    EXPECT_EQ(Platform::PlayerPrefs::GetString("SERVER_URL_VERSION_1.0"), Prefix);
    EXPECT_EQ(Platform::PlayerPrefs::GetString("ASSET_SERVER_URL_VERSION_1.0"), Prefix + "assets/");
    EXPECT_EQ(RequestHandler::UrlPrefix, Prefix);
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_EQ(transport->SentAt(1).Data().Url, Prefix + HeartbeatPath);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ServerAddressTest, AStoredAddressOfThisVersionSavesTheProxyCall) {
    Platform::PlayerPrefs::SetString("SERVER_URL_VERSION_1.0", "http://stored.test/");
    // Stored under another version's key, so it must be passed over.
    Platform::PlayerPrefs::SetString("SERVER_URL_VERSION_0.9", "http://old.test/");
    Heartbeat();
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://stored.test/" + HeartbeatPath);

    // A filled prefix is used as it is, so without clearing it the stored addresses would not be
    // looked up for version 2.0.
    RequestHandler::UrlPrefix.clear();
    env.Config().Version = "2.0";
    Heartbeat();
    EXPECT_EQ(transport->SentAt(1).Data().Url, "http://proxy.test/api/proxy/get_uri_full");
}

TEST_F(ServerAddressTest, TheDevelopmentServerIsUsedWithoutTheProxyWhateverIsStored) {
    Platform::PlayerPrefs::SetString("SERVER_URL_VERSION_1.0", "http://stored.test/");
    env.Config().UseDevelopmentServer = true;
    env.Config().HTTPBaseDevelopmentURI = "http://dev.test/";
    env.Config().HTTPSBaseDevelopmentURI = "https://dev.test/";
    for (const bool https : {false, true}) {
        // A prefix left from the first pass would be used again and hide the switch to https.
        RequestHandler::UrlPrefix.clear();
        transport->Clear();
        env.Config().UseHTTPS = https;
        Heartbeat();
        EXPECT_EQ(transport->SentAt(0).Data().Url, (https ? "https://dev.test/" : "http://dev.test/") + HeartbeatPath);
    }
}

TEST_F(ServerAddressTest, AProxyInMaintenanceStoresNothingAndQuits) {
    transport->Enqueue(FakeHttpAnswer::Ok(ProxyAnswer(Prefix, true)));
    bool continued = false;
    // The callback stands for the work that waits for the address; under maintenance it is not
    // run.
    Platform::TaskRunner::Persistent().StartCoroutine(RequestHandler::UpdateProxyInfo([&] { continued = true; }));
    Step();
    EXPECT_FALSE(continued);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("SERVER_URL_VERSION_1.0"));
    EXPECT_EQ(services.BusinessErrorPopups, std::vector<BusinessErrors>{BusinessErrors::ServerOnMaintenance});
}

TEST_F(ServerAddressTest, AFinalSlashOfTheProxySettingGivesADoubleSlash) {
    // This setting is joined to paths that begin with a slash, the opposite of UrlPrefix, so only
    // a value without a final slash gives a single one.
    env.Config().ProxyURI = "http://proxy.test/";
    Platform::TaskRunner::Persistent().StartCoroutine(RequestHandler::PerformConnectionTest());
    // The request goes out as soon as the coroutine starts, so no frame is stepped before this
    // check.
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://proxy.test//api/proxy/is_online");
    EXPECT_EQ(transport->SentAt(0).Data().Method, Platform::HttpMethod::Get);
}

TEST_F(ServerAddressTest, TheConnectionTestPassesOnAnyAnswerBelow400) {
    const std::pair<FakeHttpAnswer, bool> cases[] = {
        {FakeHttpAnswer::Ok({}), true},
        {FakeHttpAnswer::Status(404), false},
        {FakeHttpAnswer::Failure("Could not resolve host"), false},
    };
    for (const auto& [answer, connected] : cases) {
        // Starts from the opposite value, so the check passes only if the connection test wrote
        // its result.
        RequestHandler::IsConnected = !connected;
        transport->Enqueue(answer);
        auto test = Platform::TaskRunner::Persistent().StartCoroutine(RequestHandler::PerformConnectionTest());
        Step();
        EXPECT_FALSE(test.IsRunning());
        EXPECT_EQ(RequestHandler::IsConnected, connected);
    }
}

TEST_F(ServerAddressTest, AfterAFailedProxyCallTheRequestWaitsAndItsRetryAsksTheProxyAgain) {
    transport->Enqueue(FakeHttpAnswer::Failure("Connection refused"));  // the proxy
    transport->Enqueue(FakeHttpAnswer::Ok(ProxyAnswer(Prefix)));
    transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer()));
    Heartbeat();
    Step();
    // The proxy's own popup and the heartbeat's; the heartbeat was not sent to a bare path.
    ASSERT_EQ(services.Popups.size(), 2u);
    EXPECT_EQ(transport->SentCount(), 1u);

    // Popup 1 is the heartbeat's. Its retry asks the proxy itself, while the proxy's own popup
    // stays open.
    services.Press(1);
    Step(2);
    ASSERT_EQ(transport->SentCount(), 3u);
    EXPECT_EQ(transport->SentAt(1).Data().Url, "http://proxy.test/api/proxy/get_uri_full");
    EXPECT_EQ(transport->SentAt(2).Data().Url, Prefix + HeartbeatPath);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ServerAddressTest, AnEmptyAddressFromTheProxyIsStoredAndTheRequestWaitsInsteadOfGoingToABarePath) {
    transport->Enqueue(FakeHttpAnswer::Ok(ProxyAnswer("")));
    transport->Enqueue(FakeHttpAnswer::Ok(ProxyAnswer(Prefix)));
    transport->Enqueue(FakeHttpAnswer::Ok(StatusAnswer()));
    Heartbeat();
    Step();
    // Only the proxy was asked; the heartbeat, with no host to go to, waits behind a retry popup.
    EXPECT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(Corvane::Utils::LocalPrefsUtils::GetServerUrl(), "");
    // One popup, not two: the proxy's transfer succeeded, so only the heartbeat waits.
    ASSERT_EQ(services.Popups.size(), 1u);

    // Its retry resolves again: the proxy once more, then the heartbeat to the address it gave.
    services.Press(0);
    Step(2);
    ASSERT_EQ(transport->SentCount(), 3u);
    EXPECT_EQ(transport->SentAt(1).Data().Url, "http://proxy.test/api/proxy/get_uri_full");
    EXPECT_EQ(transport->SentAt(2).Data().Url, Prefix + HeartbeatPath);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ServerAddressTest, ARetriedProxyCallStillStoresTheAddressesAndContinues) {
    transport->Enqueue(FakeHttpAnswer::Status(502));
    transport->Enqueue(FakeHttpAnswer::Ok(ProxyAnswer(Prefix)));
    int continued = 0;
    auto task = Platform::TaskRunner::Persistent().StartCoroutine(RequestHandler::UpdateProxyInfo([&] { ++continued; }));
    Step();
    // The coroutine ends while the popup is open, so the continuation has to be carried by the
    // retry, not by this task.
    EXPECT_FALSE(task.IsRunning());
    ASSERT_EQ(services.Popups.size(), 1u);
    RequestHandler::UrlPrefix = "http://elsewhere.test/";  // the proxy's own address is never prefixed
    services.Press(0);
    Step();
    EXPECT_EQ(transport->SentAt(1).Data().Url, "http://proxy.test/api/proxy/get_uri_full");
    // Once, through the retry; the failed first call did not run it.
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Corvane::Utils::LocalPrefsUtils::GetServerUrl(), Prefix);
}

}  // namespace
