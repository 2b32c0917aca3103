#pragma once


#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/player/RetrieveByUniqueDeviceIdTO.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "platform/net/CurlHttpTransport.h"
#include "support/DevServerProcess.h"
#include "support/HttpStepping.h"

namespace TestSupport {

// A hostile or plain client of the development server over loopback HTTP, with the game's own
// MessagePack records: one request at a time (Post), or many in flight at once (Send, then Step).
class DevServerClient {
public:
    explicit DevServerClient(DevServerProcess& server) : server_(server) {}

    struct Answer {
        int Status = 0;  // 0 when no answer came
        std::vector<std::uint8_t> Body;
    };

    static const Wire::IFormatterResolver& Resolver() { return Corvane::Network::RecordResolvers::Composite(); }
    template <class T>
    static std::vector<std::uint8_t> Bytes(const T& record) {
        return Wire::MessagePackSerializer::Serialize(record, Resolver());
    }
    // A lone MessagePack text, the body of the actions sent an id.
    static std::vector<std::uint8_t> Text(const std::string& text) {
        std::vector<std::uint8_t> bytes;
        if (text.size() < 32) {
            bytes.push_back(static_cast<std::uint8_t>(0xa0 | text.size()));
        } else if (text.size() < 256) {
            bytes = {0xd9, static_cast<std::uint8_t>(text.size())};
        } else {
            bytes = {0xda, static_cast<std::uint8_t>(text.size() >> 8), static_cast<std::uint8_t>(text.size() & 0xff)};
        }
        bytes.insert(bytes.end(), text.begin(), text.end());
        return bytes;
    }
    template <class T>
    static std::shared_ptr<T> Decode(const Answer& answer) {
        std::shared_ptr<T> record;
        if (answer.Status != 200 ||
            !Wire::MessagePackSerializer::TryDeserialize<T>(std::span(answer.Body), record, nullptr, Resolver())) {
            return nullptr;
        }
        return record;
    }

    // Starts a request to a path under the server ("api/player/create") and returns at once.
    std::shared_ptr<Platform::HttpRequest> Send(const std::string& path, std::vector<std::uint8_t> body) {
        auto data = Platform::HttpRequestData::Post(server_.BaseUrl() + path, std::move(body),
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = ServerAnswerSeconds;
        return transport_.Send(std::move(data));
    }
    // One step of every request in flight, then a wait for their sockets' next event (an answer's
    // bytes, a transfer's own timer); the answers' pace sets how many steps pass, never how the
    // exchange ends.
    void Step() {
        transport_.Step();
        transport_.WaitForActivity(SocketWaitMs);
    }
    // Steps until no request is in flight: each ends answered, cut or by its own time-out
    // (ServerAnswerSeconds), however slow the machine, so no count of steps decides it.
    void Settle() {
        transport_.Step();
        while (transport_.ActiveCount() > 0) Step();
    }
    Answer Post(const std::string& path, std::vector<std::uint8_t> body) {
        auto request = Send(path, std::move(body));
        StepUntilDone(transport_, *request);
        return {request->Status(), request->Body()};
    }
    template <class T>
    Answer Post(const std::string& path, const T& record) {
        return Post(path, Bytes(record));
    }

    // A new player on the device; its id, empty when it was not made.
    std::string Create(const std::string& device, const std::string& name) {
        TO::CreatePlayer::CreatePlayerTO create;
        create.UDID = device;
        create.Name = name;
        if (Post("api/player/create", create).Status != 200) return {};
        const auto player = Load(device);
        return player && player->Id ? *player->Id : std::string();
    }
    std::shared_ptr<POCO::PlayerModel> Load(const std::string& device) {
        TO::Retrieve::RetrieveByUniqueDeviceIdTO retrieve;
        retrieve.UniqueDeviceId = device;
        return Decode<POCO::PlayerModel>(Post("api/player/retrieve_by_unique_device_id", retrieve));
    }

private:
    // The longest one wait for socket activity lasts; curl's own timers and the sockets end it sooner.
    static constexpr int SocketWaitMs = 1000;

    DevServerProcess& server_;
    Platform::CurlHttpTransport transport_;
};

}  // namespace TestSupport
