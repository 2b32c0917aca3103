/*
 * Keeps one process-wide transport and forwards sends to it.
 */
#include "platform/net/Http.h"

namespace Platform {

namespace {
// Built on first use, so it is ready even for calls made during static initialisation.
std::shared_ptr<IHttpTransport>& Installed() {
    static std::shared_ptr<IHttpTransport> transport;
    return transport;
}
}  // namespace

void Http::SetTransport(std::shared_ptr<IHttpTransport> transport) {
    Installed() = std::move(transport);
}

IHttpTransport* Http::Transport() {
    return Installed().get();
}

std::shared_ptr<HttpRequest> Http::Send(HttpRequestData data) {
    if (auto* transport = Transport()) {
        return transport->Send(std::move(data));
    }
    // Callers can poll this handle like any other: IsDone is already true.
    auto request = std::make_shared<HttpRequest>(std::move(data));
    request->Fail("No HTTP transport installed");
    return request;
}

void Http::Release() {
    Installed().reset();
}

}  // namespace Platform
