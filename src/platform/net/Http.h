#pragma once

#include <memory>

#include "platform/net/IHttpTransport.h"

namespace Platform {

// The transport the game sends through. The runner installs the real one, tests a fake.
class Http {
public:
    static void SetTransport(std::shared_ptr<IHttpTransport> transport);
    static IHttpTransport* Transport();
    // Sends through the installed transport; without one the handle comes back already failed.
    static std::shared_ptr<HttpRequest> Send(HttpRequestData data);
    static void Release();
};

}  // namespace Platform
