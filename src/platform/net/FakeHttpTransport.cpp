/*
 * Plays scripted answers into request handles without any network traffic. Send picks a script
 * from the queue or, when that is empty, from the responder, then either applies it at once or
 * parks it with a due step. Step advances the counter and applies whatever has come due. Scripts
 * and answers given by hand both go through Apply to the handle's own Complete or Fail, so the
 * first outcome stands.
 */
#include "platform/net/FakeHttpTransport.h"

#include <algorithm>

namespace Platform {

FakeHttpAnswer FakeHttpAnswer::Ok(std::vector<std::uint8_t> body, int afterSteps) {
    return Status(200, std::move(body), afterSteps);
}

FakeHttpAnswer FakeHttpAnswer::Status(int status, std::vector<std::uint8_t> body, int afterSteps) {
    FakeHttpAnswer answer;
    answer.Response.Status = status;
    answer.Response.Body = std::move(body);
    answer.AfterSteps = afterSteps;
    return answer;
}

FakeHttpAnswer FakeHttpAnswer::Failure(std::string error, int afterSteps) {
    FakeHttpAnswer answer;
    answer.What = Kind::TransportError;
    answer.Error = std::move(error);
    answer.AfterSteps = afterSteps;
    return answer;
}

// A transport failure like any other, with the extra flag that Apply passes on to Fail.
FakeHttpAnswer FakeHttpAnswer::Timeout(int afterSteps) {
    FakeHttpAnswer answer = Failure("Operation timed out", afterSteps);
    answer.TimedOut = true;
    return answer;
}

FakeHttpAnswer FakeHttpAnswer::NeverAnswer() {
    FakeHttpAnswer answer;
    answer.What = Kind::Never;
    return answer;
}

FakeHttpAnswer& FakeHttpAnswer::WithHeader(std::string name, std::string value) {
    Response.Headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

std::shared_ptr<HttpRequest> FakeHttpTransport::Send(HttpRequestData data) {
    auto request = std::make_shared<HttpRequest>(std::move(data));
    // Recorded before the responder runs, so a responder that looks at Sent finds this request as
    // the last entry.
    sent_.push_back(request);

    std::optional<FakeHttpAnswer> script;
    if (!queue_.empty()) {
        script = std::move(queue_.front());
        queue_.pop_front();
    } else if (responder_) {
        script = responder_(request->Data());
    }
    Pending pending{request, std::move(script), 0};
    if (pending.Script) {
        // A negative AfterSteps counts as 0. With steps_ at 4, AfterSteps 2 is due at 6, on the
        // second Step from now; 0 is due at 4 and is answered right here.
        pending.DueStep = steps_ + std::max(0, pending.Script->AfterSteps);
        if (pending.Script->What != FakeHttpAnswer::Kind::Never && pending.DueStep == steps_) {
            Apply(*request, *pending.Script);
            return request;
        }
    }
    // Requests without a script wait here too; Step passes over them until something else finishes
    // the handle.
    pending_.push_back(std::move(pending));
    return request;
}

void FakeHttpTransport::Step() {
    ++steps_;
    // Completing a handle runs no caller code, so the list stays put while it is walked.
    for (auto& pending : pending_) {
        if (pending.Script && pending.Script->What != FakeHttpAnswer::Kind::Never && pending.DueStep <= steps_) {
            Apply(*pending.Request, *pending.Script);
        }
    }
    // Goes by the handle's state, so requests aborted or answered by hand leave the list as well.
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [](const Pending& p) { return p.Request->IsDone(); }),
                   pending_.end());
}

void FakeHttpTransport::Enqueue(FakeHttpAnswer answer) {
    queue_.push_back(std::move(answer));
}

void FakeHttpTransport::SetResponder(Responder responder) {
    responder_ = std::move(responder);
}

std::size_t FakeHttpTransport::PendingCount() const {
    // Counted over sent_, because pending_ can still hold handles that finished since the last
    // Step.
    return static_cast<std::size_t>(std::count_if(sent_.begin(), sent_.end(),
                                                  [](const auto& r) { return !r->IsDone(); }));
}

void FakeHttpTransport::Answer(std::size_t index, const FakeHttpAnswer& answer) {
    // Throws std::out_of_range for an index that was never sent; a finished handle ignores the
    // answer.
    Apply(*sent_.at(index), answer);
}

// The step counter keeps its value, and Step no longer answers handles that callers still hold.
void FakeHttpTransport::Clear() {
    sent_.clear();
    pending_.clear();
    queue_.clear();
    responder_ = nullptr;
}

void FakeHttpTransport::Apply(HttpRequest& request, const FakeHttpAnswer& answer) {
    switch (answer.What) {
    case FakeHttpAnswer::Kind::Response: request.Complete(answer.Response); break;
    case FakeHttpAnswer::Kind::TransportError: request.Fail(answer.Error, answer.TimedOut); break;
    case FakeHttpAnswer::Kind::Never: break;
    }
}

}  // namespace Platform
