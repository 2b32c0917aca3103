/*
 * Turns answer records into MessagePack bytes and request bodies back into values. Each answer
 * builder fills the shared envelope fields, sets its own, then serializes with the one resolver
 * that the readers also use. Readers report a body they cannot use as an empty optional, leaving
 * the caller to choose the reply.
 */
#include "Answers.h"

#include <span>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "net/records/server/ProxyResult.h"
#include "net/records/server/ProxyTO.h"
#include "net/records/server/ServerStatusModel.h"

namespace DevServer::Answers {

const Wire::IFormatterResolver& Resolver() {
    return Corvane::Network::RecordResolvers::Composite();
}

// Takes the base record by reference, so derived answers are filled in place; fields they add stay
// untouched.
void Fill(POCO::Misc::ReturnPackage& record, const Envelope& envelope) {
    record.Error = envelope.Error;
    record.ServerTime = envelope.ServerTime;
    record.MaintenanceTime = envelope.MaintenanceTime;
    record.Message = envelope.Message;
    record.MaintenanceHappened = envelope.MaintenanceHappened;
}

namespace {

// A view, not a copy: the body must outlive the span.
std::span<const std::uint8_t> Bytes(std::string_view body) {
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

}  // namespace

std::vector<std::uint8_t> ReturnPackage(const Envelope& envelope) {
    // Qualified because the plain name means this function here; the same holds for ProxyResult
    // below.
    POCO::Misc::ReturnPackage record;
    Fill(record, envelope);
    return Wire::MessagePackSerializer::Serialize(record, Resolver());
}

std::vector<std::uint8_t> ProxyResult(const std::string& url, const std::string& assetUrl, bool onMaintenance,
                                      const Envelope& envelope) {
    POCO::ProxyResult record;
    Fill(record, envelope);
    record.Url = url;
    record.AssetServerUrl = assetUrl;
    record.OnMaintenance = onMaintenance;
    return Wire::MessagePackSerializer::Serialize(record, Resolver());
}

std::vector<std::uint8_t> ServerStatus(bool onMaintenance, const Envelope& envelope) {
    POCO::Server::ServerStatusModel record;
    Fill(record, envelope);
    record.Status = onMaintenance ? POCO::Server::ServerStatus::OnMaintenance : POCO::Server::ServerStatus::OnLine;
    return Wire::MessagePackSerializer::Serialize(record, Resolver());
}

std::vector<std::uint8_t> Garbage() {
    // The header of a 905-element array, then a byte that begins no value at all.
    return {0xdc, 0x03, 0x89, 0xc1};
}

std::optional<ProxyRequest> ReadProxyRequest(std::string_view body) {
    std::shared_ptr<TO::ProxyTO> record;
    // Decoding can succeed and still yield no record, so the pointer is checked before its fields
    // are read.
    if (!Wire::MessagePackSerializer::TryDeserialize<TO::ProxyTO>(Bytes(body), record, nullptr, Resolver()) ||
        !record) {
        return std::nullopt;
    }
    return ProxyRequest{record->Version, record->DeviceId};
}

std::optional<std::string> ReadText(std::string_view body) {
    Wire::Text text;
    // A null text is refused, but an empty one is a value and is returned as an empty string.
    if (!Wire::MessagePackSerializer::TryDeserialize<Wire::Text>(Bytes(body), text, nullptr, Resolver()) || !text) {
        return std::nullopt;
    }
    return text;
}

}  // namespace DevServer::Answers
