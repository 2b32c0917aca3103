#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

enum class HttpMethod { Get, Post };

const char* ToString(HttpMethod method);

// Header lines in the order they are sent or were received; names compare without regard to case.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Everything a transport needs to make one exchange.
struct HttpRequestData {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    HttpHeaders Headers;
    // Sent as the raw upload of a POST; ignored by GET.
    std::vector<std::uint8_t> Body;
    // Whole exchange, connection included. 0 waits without limit.
    double TimeoutSeconds = 0.0;
    // An exchange that receives no byte for this long, the connection included, ends as timed out;
    // a large answer that keeps arriving is not cut short. 0 waits without limit.
    double StallSeconds = 0.0;
    // A download's deadline grows with its size: the whole exchange may take StallSeconds plus one
    // second for each MinBytesPerSecond of the larger of its declared size and what has arrived
    // (counted once the answer declares a size or sends a byte); past that it ends as timed out,
    // however steadily a trickle keeps it alive. 0 sets none.
    double MinBytesPerSecond = 0.0;
    // An answer body above this size ends the exchange as a transport failure.
    std::size_t MaxResponseBytes = 256u * 1024u * 1024u;

    static HttpRequestData Get(std::string url);
    static HttpRequestData Post(std::string url, std::vector<std::uint8_t> body, HttpHeaders headers = {});
};

}  // namespace Platform
