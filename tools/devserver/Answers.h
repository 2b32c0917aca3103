#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"

namespace DevServer {

// The envelope every answer record carries.
struct Envelope {
    std::optional<std::string> Error;
    std::int64_t ServerTime = 0;
    std::int64_t MaintenanceTime = 0;
    std::optional<std::string> Message;
    bool MaintenanceHappened = false;
};

struct ProxyRequest {
    std::optional<std::string> Version;
    std::optional<std::string> DeviceId;
};

// Encoding of the records the server answers and decoding of the ones it is sent.
namespace Answers {
std::vector<std::uint8_t> ReturnPackage(const Envelope& envelope);
std::vector<std::uint8_t> ProxyResult(const std::string& url, const std::string& assetUrl, bool onMaintenance,
                                      const Envelope& envelope);
std::vector<std::uint8_t> ServerStatus(bool onMaintenance, const Envelope& envelope);
// The record resolvers the game itself uses, so the server reads and writes the same bytes.
const Wire::IFormatterResolver& Resolver();
void Fill(POCO::Misc::ReturnPackage& record, const Envelope& envelope);

// A request record, or null when the body does not decode as one.
template <class T>
std::shared_ptr<T> Read(std::string_view body) {
    std::shared_ptr<T> record;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    if (!Wire::MessagePackSerializer::TryDeserialize<T>(bytes, record, nullptr, Resolver())) {
        return nullptr;
    }
    return record;
}

// An answer record with the envelope filled in.
template <class T>
std::vector<std::uint8_t> Write(T record, const Envelope& envelope) {
    Fill(record, envelope);
    return Wire::MessagePackSerializer::Serialize(record, Resolver());
}

// Starts like an answer record and breaks off: no record decodes from it.
std::vector<std::uint8_t> Garbage();

std::optional<ProxyRequest> ReadProxyRequest(std::string_view body);
// The body is one MessagePack text (the heartbeat sends the empty one).
std::optional<std::string> ReadText(std::string_view body);
}  // namespace Answers

}  // namespace DevServer
