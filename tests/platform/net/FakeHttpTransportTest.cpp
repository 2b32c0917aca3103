/*
 * Drives a transport whose answers come from the test. Enqueue adds answers, Send pairs them with
 * requests in order, and each Step brings the pending ones nearer, so a test can say on which step
 * a request finishes. Without a queued answer a responder may supply one; otherwise the request
 * waits until the test calls Answer or Abort. The last tests check the first-outcome rule on
 * HttpRequest itself and the global Http entry point.
 */
#include "platform/net/FakeHttpTransport.h"

#include <gtest/gtest.h>

#include "platform/net/Http.h"

using namespace Platform;

namespace {

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

// Steps until the request is done; returns the step on which it finished, or -1.
int StepsUntilDone(FakeHttpTransport& transport, const HttpRequest& request, int limit = 20) {
    // Counting starts at 1 and steps before looking, so a request that was already done also
    // returns 1.
    for (int i = 1; i <= limit; ++i) {
        transport.Step();
        if (request.IsDone()) {
            return i;
        }
    }
    return -1;
}

}  // namespace

TEST(FakeHttpTransport, RecordsWhatWasSent) {
    FakeHttpTransport transport;
    transport.Send(HttpRequestData::Post("http://h/api/player/heartbeat", Bytes({0xa0, 0x00, 0xff}),
                                         {{"Content-Type", "application/x-msgpack"}, {"Accept", "application/x-msgpack"}}));
    transport.Send(HttpRequestData::Get("http://h/api/proxy/is_online"));

    ASSERT_EQ(transport.SentCount(), 2u);
    const HttpRequestData& post = transport.SentAt(0).Data();
    EXPECT_EQ(post.Method, HttpMethod::Post);
    EXPECT_EQ(post.Url, "http://h/api/player/heartbeat");
    EXPECT_EQ(post.Body, Bytes({0xa0, 0x00, 0xff}));
    EXPECT_EQ(post.Headers, (HttpHeaders{{"Content-Type", "application/x-msgpack"}, {"Accept", "application/x-msgpack"}}));
    EXPECT_EQ(transport.SentAt(1).Data().Method, HttpMethod::Get);
    EXPECT_EQ(transport.PendingCount(), 2u);
}

TEST(FakeHttpTransport, AnswersFromTheScriptOnTheChosenStep) {
    struct Case {
        FakeHttpAnswer Answer;
        int Step;
        HttpResult Result;
        int Status;
        bool TimedOut;
        const char* Error;
    };
    // 204 counts as success, 500 as an HttpError with its text built from the status, and a
    // timeout is a transport error with status 0 and its own flag. The answer without a step count
    // arrives on step 1.
    const Case cases[] = {
        {FakeHttpAnswer::Ok(Bytes({1, 2, 3})), 1, HttpResult::Success, 200, false, ""},
        {FakeHttpAnswer::Status(204, {}, 4), 4, HttpResult::Success, 204, false, ""},
        {FakeHttpAnswer::Status(500, Bytes({9}), 3), 3, HttpResult::HttpError, 500, false, "HTTP 500"},
        {FakeHttpAnswer::Failure("Connection refused", 2), 2, HttpResult::TransportError, 0, false, "Connection refused"},
        {FakeHttpAnswer::Timeout(5), 5, HttpResult::TransportError, 0, true, "Operation timed out"},
    };
    for (const Case& c : cases) {
        // The step is different in each case, so it identifies the one that failed.
        SCOPED_TRACE(c.Step);
        FakeHttpTransport transport;
        transport.Enqueue(c.Answer);
        auto request = transport.Send(HttpRequestData::Get("http://h/x"));
        EXPECT_FALSE(request->IsDone());
        EXPECT_EQ(StepsUntilDone(transport, *request), c.Step);
        EXPECT_EQ(request->Result(), c.Result);
        EXPECT_EQ(request->Status(), c.Status);
        EXPECT_EQ(request->IsTimedOut(), c.TimedOut);
        EXPECT_EQ(request->Error(), c.Error);
        EXPECT_EQ(request->HasError(), c.Result != HttpResult::Success);
        // A transport failure brings no response, so there is no body to compare.
        if (c.Result != HttpResult::TransportError) {
            EXPECT_EQ(request->Body(), c.Answer.Response.Body);
        }
    }
}

TEST(FakeHttpTransport, ScriptsGoToRequestsInSendOrder) {
    FakeHttpTransport transport;
    transport.Enqueue(FakeHttpAnswer::Ok(Bytes({1}), 2));
    // The second answer needs fewer steps and finishes first, which shows that send order decides
    // the pairing and not the finish.
    transport.Enqueue(FakeHttpAnswer::Ok(Bytes({2}), 1));
    auto first = transport.Send(HttpRequestData::Get("http://h/1"));
    auto second = transport.Send(HttpRequestData::Get("http://h/2"));
    transport.Step();
    EXPECT_FALSE(first->IsDone());
    EXPECT_EQ(second->Body(), Bytes({2}));
    transport.Step();
    EXPECT_EQ(first->Body(), Bytes({1}));
    EXPECT_EQ(transport.PendingCount(), 0u);
}

TEST(FakeHttpTransport, UnscriptedAndNeverAnsweredRequestsWaitForTheTest) {
    FakeHttpTransport transport;
    transport.Enqueue(FakeHttpAnswer::NeverAnswer());
    auto never = transport.Send(HttpRequestData::Get("http://h/never"));
    auto unscripted = transport.Send(HttpRequestData::Get("http://h/later"));
    // Both requests share the transport, so unscripted also goes through these 50 steps.
    EXPECT_EQ(StepsUntilDone(transport, *never, 50), -1);
    EXPECT_FALSE(unscripted->IsDone());

    // The index counts sent requests from 0. This answer takes effect at once, without a Step.
    transport.Answer(1, FakeHttpAnswer::Status(404).WithHeader("Content-Type", "text/plain"));
    EXPECT_TRUE(unscripted->IsHttpError());
    EXPECT_EQ(unscripted->ResponseHeader("content-type"), "text/plain");

    // An abort finishes the request and counts as a transport error, with IsAborted to tell it
    // apart.
    never->Abort();
    EXPECT_TRUE(never->IsDone());
    EXPECT_TRUE(never->IsAborted());
    EXPECT_TRUE(never->IsTransportError());
    // An answer after the abort changes nothing.
    transport.Answer(0, FakeHttpAnswer::Ok(Bytes({7})));
    EXPECT_TRUE(never->IsTransportError());
    EXPECT_TRUE(never->Body().empty());
    EXPECT_EQ(transport.PendingCount(), 0u);
}

TEST(FakeHttpTransport, ResponderAnswersWhenTheQueueIsEmpty) {
    FakeHttpTransport transport;
    transport.SetResponder([](const HttpRequestData& data) -> std::optional<FakeHttpAnswer> {
        if (data.Url.ends_with("is_online")) {
            return FakeHttpAnswer::Ok({}, 0);
        }
        return std::nullopt;
    });
    // The queued answer goes to the first request although the responder would match its URL: 503
    // on the next step, where the responder gives 200 at once.
    transport.Enqueue(FakeHttpAnswer::Status(503));
    auto queued = transport.Send(HttpRequestData::Get("http://h/api/proxy/is_online"));
    auto routed = transport.Send(HttpRequestData::Get("http://h/api/proxy/is_online"));
    auto unrouted = transport.Send(HttpRequestData::Get("http://h/other"));
    // Zero steps: answered inside Send.
    EXPECT_TRUE(routed->IsDone());
    EXPECT_EQ(routed->Status(), 200);
    transport.Step();
    EXPECT_EQ(queued->Status(), 503);
    EXPECT_FALSE(unrouted->IsDone());

    transport.Clear();
    EXPECT_EQ(transport.SentCount(), 0u);
    // With the responder in place this would be done inside Send, so Clear has to remove it along
    // with the sent list.
    EXPECT_FALSE(transport.Send(HttpRequestData::Get("http://h/api/proxy/is_online"))->IsDone());
}

TEST(HttpRequest, FirstOutcomeWinsAndHeadersIgnoreCase) {
    HttpRequest request(HttpRequestData::Get("http://h/x"));
    HttpResponse response;
    response.Status = 404;
    response.Reason = "Not Found";
    // The two names differ only in case; the lookup gives the value of the later one.
    response.Headers = {{"Content-Type", "text/html"}, {"content-type", "application/x-msgpack"}};
    request.Complete(response);
    request.Fail("late");
    request.Abort();
    EXPECT_EQ(request.Result(), HttpResult::HttpError);
    EXPECT_FALSE(request.IsAborted());
    // The reason follows the status when there is one. The later Fail and Abort leave this text as
    // it is.
    EXPECT_EQ(request.Error(), "HTTP 404 Not Found");
    EXPECT_EQ(request.ResponseHeader("CONTENT-TYPE"), "application/x-msgpack");
    EXPECT_EQ(request.ResponseHeader("X-Missing"), "");
}

class HttpAccessPoint : public ::testing::Test {
protected:
    // The installed transport is global, so it is removed even after a failed test, and the next
    // one starts without any.
    void TearDown() override { Http::Release(); }
};

TEST_F(HttpAccessPoint, SendsThroughTheInstalledTransport) {
    // With no transport installed, Send still returns a request, already failed and with an error
    // text, so the caller can look at it like any other.
    auto orphan = Http::Send(HttpRequestData::Get("http://h/x"));
    EXPECT_TRUE(orphan->IsTransportError());
    EXPECT_FALSE(orphan->Error().empty());

    auto fake = std::make_shared<FakeHttpTransport>();
    Http::SetTransport(fake);
    EXPECT_EQ(Http::Transport(), fake.get());
    auto request = Http::Send(HttpRequestData::Get("http://h/y"));
    EXPECT_EQ(fake->SentCount(), 1u);
    EXPECT_EQ(fake->Sent()[0], request);
    Http::Release();
    EXPECT_EQ(Http::Transport(), nullptr);
}
