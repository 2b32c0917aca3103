#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/IHttpTransport.h"
#include "platform/time/ISteadyClock.h"

namespace Platform {

// HTTP over libcurl's multi interface. Step() moves every transfer as far as it can without
// waiting and completes the handles of the finished ones. Certificates are always verified.
// A transfer whose handle nobody holds any more is dropped; handles still in flight when the
// transport goes away fail.
class CurlHttpTransport : public IHttpTransport {
public:
    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    std::shared_ptr<HttpRequest> Send(HttpRequestData data) override;
    void Step() override;

    // Transfers not yet finished or dropped.
    int ActiveCount() const;
    // Blocks until a transfer's socket is ready or `timeoutMs` has passed, so that a driver can
    // pace its frames by the network instead of spinning; returns at once with nothing in flight.
    void WaitForActivity(int timeoutMs);
    // Trusts the certificate authorities of this PEM file instead of the system's for the
    // transfers sent from now on; empty goes back to the system's. Verification stays on.
    void SetCertificateAuthorities(std::string pemPath);
    // What a transfer's stall and size deadline are measured on, from its send and its last byte,
    // checked at each step; the machine's steady clock unless given. Applies to transfers sent from
    // now on; null goes back to the machine's.
    void SetClock(std::shared_ptr<const ISteadyClock> clock);

    // The answer bodies of all transfers in flight together never hold more than this: the transfer
    // whose bytes would pass it fails as too large, and the others go on. A single answer has its
    // own, lower or higher, `HttpRequestData::MaxResponseBytes` besides. Applies to transfers sent
    // from now on.
    static constexpr std::size_t DefaultMaxBytesInFlight = 256u * 1024u * 1024u;
    void SetMaxBytesInFlight(std::size_t bytes);
    // What the bodies of the transfers in flight hold now.
    std::size_t BytesInFlight() const;

    // The CURLM* of the multi interface, for a test that wants to wait on its sockets.
    void* NativeMultiHandle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
