#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpRequestData.h"

namespace Platform {

enum class HttpResult {
    InProgress,
    Success,         // an answer with a status below 400
    HttpError,       // an answer with a status of 400 or above
    TransportError,  // no answer: refused, unreachable, dropped, timed out, aborted
};

// What a server answered.
struct HttpResponse {
    int Status = 0;
    std::string Reason;  // the status line's phrase, when the server sent one
    HttpHeaders Headers;
    std::vector<std::uint8_t> Body;
};

// One exchange in flight. The caller polls it once per frame; the transport completes it while it
// is stepped. Completion happens once: whatever comes after the first outcome (an abort included)
// is ignored.
class HttpRequest {
public:
    explicit HttpRequest(HttpRequestData data);

    const HttpRequestData& Data() const { return data_; }

    bool IsDone() const { return result_ != HttpResult::InProgress; }
    HttpResult Result() const { return result_; }
    bool IsTransportError() const { return result_ == HttpResult::TransportError; }
    bool IsHttpError() const { return result_ == HttpResult::HttpError; }
    // Either kind of failure: what a caller treats as "the exchange did not succeed".
    bool HasError() const { return IsTransportError() || IsHttpError(); }
    bool IsTimedOut() const { return timedOut_; }
    bool IsAborted() const { return aborted_; }

    // 0 until an answer came, and when none came.
    int Status() const { return response_.Status; }
    const std::vector<std::uint8_t>& Body() const { return response_.Body; }
    // The bytes of the answer's body received so far (all of them once it is done).
    std::uint64_t ReceivedBytes() const { return received_; }
    std::string BodyText() const;
    const HttpHeaders& ResponseHeaders() const { return response_.Headers; }
    // The last value of the named header (any case), or empty when it was not sent.
    std::string ResponseHeader(std::string_view name) const;
    // Empty on success; the transport's message for a failed exchange; "HTTP <status> <reason>"
    // for an error status.
    const std::string& Error() const { return error_; }

    // Gives up on the exchange: done at once as a transport failure; the transport drops the
    // transfer on its next step.
    void Abort();

    // Transport side.
    void Complete(HttpResponse response);
    void Fail(std::string error, bool timedOut = false);
    // Transport side, while the body arrives.
    void ReportReceived(std::uint64_t bytes) {
        if (!IsDone()) received_ = bytes;
    }

private:
    HttpRequestData data_;
    HttpResult result_ = HttpResult::InProgress;
    HttpResponse response_;
    std::string error_;
    bool timedOut_ = false;
    bool aborted_ = false;
    std::uint64_t received_ = 0;
};

}  // namespace Platform
