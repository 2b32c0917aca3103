/*
 * Moves an exchange from in progress to exactly one final result. Complete, Fail and Abort each
 * return early once a result is set, and that guard makes late answers harmless.
 */
#include "platform/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace Platform {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative char values, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

HttpRequest::HttpRequest(HttpRequestData data) : data_(std::move(data)) {}

std::string HttpRequest::BodyText() const {
    return std::string(response_.Body.begin(), response_.Body.end());
}

std::string HttpRequest::ResponseHeader(std::string_view name) const {
    // Walked backwards so that the last of several equal names wins.
    for (auto it = response_.Headers.rbegin(); it != response_.Headers.rend(); ++it) {
        if (EqualsIgnoreCase(it->first, name)) {
            return it->second;
        }
    }
    return {};
}

void HttpRequest::Abort() {
    if (IsDone()) {
        return;
    }
    // Set only past the guard, so aborting a finished exchange leaves IsAborted false.
    aborted_ = true;
    Fail("Request aborted");
}

void HttpRequest::Complete(HttpResponse response) {
    if (IsDone()) {
        return;
    }
    response_ = std::move(response);
    received_ = response_.Body.size();
    // Status 404 with reason "Not Found" gives "HTTP 404 Not Found", without one "HTTP 404"; a 302
    // counts as success.
    if (response_.Status >= 400) {
        result_ = HttpResult::HttpError;
        error_ = "HTTP " + std::to_string(response_.Status);
        if (!response_.Reason.empty()) {
            error_ += " " + response_.Reason;
        }
    } else {
        result_ = HttpResult::Success;
    }
}

void HttpRequest::Fail(std::string error, bool timedOut) {
    if (IsDone()) {
        return;
    }
    result_ = HttpResult::TransportError;
    error_ = error.empty() ? std::string("Transport error") : std::move(error);
    timedOut_ = timedOut;
}

}  // namespace Platform
