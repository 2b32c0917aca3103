/*
 * Builds request descriptions for the two methods and names those methods as text.
 */
#include "platform/net/HttpRequestData.h"

namespace Platform {

const char* ToString(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

// The time limits stay at 0, so callers who want one set it on the result.
HttpRequestData HttpRequestData::Get(std::string url) {
    HttpRequestData data;
    data.Method = HttpMethod::Get;
    data.Url = std::move(url);
    return data;
}

HttpRequestData HttpRequestData::Post(std::string url, std::vector<std::uint8_t> body, HttpHeaders headers) {
    HttpRequestData data;
    data.Method = HttpMethod::Post;
    data.Url = std::move(url);
    data.Body = std::move(body);
    data.Headers = std::move(headers);
    return data;
}

}  // namespace Platform
