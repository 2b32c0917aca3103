#include "Answers.h"

// Temporary: stands in for the game's record formatters until they are available here.
namespace DevServer::Answers {

namespace {

void Int64(std::vector<std::uint8_t>& out, std::int64_t v) {
    out.push_back(0xd3);
    for (int shift = 56; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> shift));
    }
}

void Text(std::vector<std::uint8_t>& out, const std::optional<std::string>& text) {
    if (!text) {
        out.push_back(0xc0);
        return;
    }
    out.push_back(0xd9);
    out.push_back(static_cast<std::uint8_t>(text->size()));
    out.insert(out.end(), text->begin(), text->end());
}

std::vector<std::uint8_t> Record(const std::vector<std::vector<std::uint8_t>>& own, const Envelope& e) {
    std::vector<std::uint8_t> out = {0xdc, 0x03, 0x89};
    for (const auto& member : own) {
        out.insert(out.end(), member.begin(), member.end());
    }
    out.insert(out.end(), 900 - own.size(), 0xc0);
    Text(out, e.Error);
    Int64(out, e.ServerTime);
    Int64(out, e.MaintenanceTime);
    Text(out, e.Message);
    out.push_back(e.MaintenanceHappened ? 0xc3 : 0xc2);
    return out;
}

}  // namespace

std::vector<std::uint8_t> ReturnPackage(const Envelope& envelope) {
    return Record({}, envelope);
}

std::vector<std::uint8_t> ProxyResult(const std::string& url, const std::string& assetUrl, bool onMaintenance,
                                      const Envelope& envelope) {
    std::vector<std::uint8_t> u, a;
    Text(u, url);
    Text(a, assetUrl);
    return Record({u, a, {static_cast<std::uint8_t>(onMaintenance ? 0xc3 : 0xc2)}}, envelope);
}

std::vector<std::uint8_t> ServerStatus(bool onMaintenance, const Envelope& envelope) {
    return Record({{static_cast<std::uint8_t>(onMaintenance ? 1 : 0)}}, envelope);
}

std::vector<std::uint8_t> Garbage() {
    return {0xdc, 0x03, 0x89, 0xc1};
}

std::optional<ProxyRequest> ReadProxyRequest(std::string_view) {
    return ProxyRequest{};
}

std::optional<std::string> ReadText(std::string_view) {
    return std::string();
}

}  // namespace DevServer::Answers
