#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace DevServer {

// A misbehaviour the server puts on its next answer, so tests can watch the client cope with it.
struct Fault {
    enum class Kind {
        Status,         // the given HTTP status, no record
        EmptyBody,      // 200 with nothing in it
        Garbage,        // 200 with bytes no record decodes from
        Nil,            // 200 with a lone MessagePack nil
        BusinessError,  // the normal record with an Error text in its envelope
        Maintenance,    // the normal record saying the server is in maintenance now
        Delay,          // the normal answer, after a pause
        Trickle,        // the normal answer, its size declared, sent a few bytes a second
    };

    static constexpr int MaxDelayMs = 30000;

    Kind What = Kind::Status;
    int Status = 500;
    std::string Error = "152";
    int DelayMs = 0;
    // The bytes a second of a trickled answer, 1 to 1000.
    int BytesPerSecond = 0;

    // "status500", "status:503", "empty", "garbage", "nil", "business", "business:TEXT",
    // "maintenance", "delay:MS", "trickle:BYTES" (a second). Fills `problem` and returns nothing for anything else.
    static std::optional<Fault> Parse(std::string_view text, std::string& problem);
};

}  // namespace DevServer
