#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/IHttpTransport.h"

namespace Platform {

// One scripted outcome of an exchange.
struct FakeHttpAnswer {
    enum class Kind { Response, TransportError, Never };

    Kind What = Kind::Response;
    HttpResponse Response;
    std::string Error;
    bool TimedOut = false;
    // Steps of the transport between the send and the answer: 1 answers on the first step after
    // the send, 0 at once inside Send.
    int AfterSteps = 1;

    static FakeHttpAnswer Ok(std::vector<std::uint8_t> body, int afterSteps = 1);
    static FakeHttpAnswer Status(int status, std::vector<std::uint8_t> body = {}, int afterSteps = 1);
    static FakeHttpAnswer Failure(std::string error, int afterSteps = 1);
    static FakeHttpAnswer Timeout(int afterSteps = 1);
    static FakeHttpAnswer NeverAnswer();

    FakeHttpAnswer& WithHeader(std::string name, std::string value);
};

// Records every exchange and answers from a script, on the step the test chose. Requests are given
// the queued answers in the order they are sent; when the queue is empty the responder (if any) is
// asked, and otherwise the request waits until the test answers it by hand.
class FakeHttpTransport : public IHttpTransport {
public:
    using Responder = std::function<std::optional<FakeHttpAnswer>(const HttpRequestData&)>;

    std::shared_ptr<HttpRequest> Send(HttpRequestData data) override;
    void Step() override;

    void Enqueue(FakeHttpAnswer answer);
    void SetResponder(Responder responder);

    // Every request sent, oldest first; the fake keeps the handles alive for inspection.
    const std::vector<std::shared_ptr<HttpRequest>>& Sent() const { return sent_; }
    const HttpRequest& SentAt(std::size_t index) const { return *sent_.at(index); }
    std::size_t SentCount() const { return sent_.size(); }
    // Requests neither answered nor aborted.
    std::size_t PendingCount() const;
    // Answers a waiting request now, whatever its script said.
    void Answer(std::size_t index, const FakeHttpAnswer& answer);
    int StepCount() const { return steps_; }
    // Forgets the requests, the queue and the responder.
    void Clear();

private:
    struct Pending {
        std::shared_ptr<HttpRequest> Request;
        std::optional<FakeHttpAnswer> Script;
        int DueStep = 0;
    };

    static void Apply(HttpRequest& request, const FakeHttpAnswer& answer);

    std::vector<std::shared_ptr<HttpRequest>> sent_;
    std::vector<Pending> pending_;
    std::deque<FakeHttpAnswer> queue_;
    Responder responder_;
    int steps_ = 0;
};

}  // namespace Platform
