/*
 * Keeps handlers in two tables, by whole path and by prefix; a lookup tries whole paths first and
 * tells an unknown path from a wrong method.
 */
#include "Router.h"

#include <algorithm>

namespace DevServer {

Reply Reply::Record(std::vector<std::uint8_t> body) {
    Reply reply;
    reply.Body = std::move(body);
    return reply;
}

Reply Reply::Text(int status, std::string_view text) {
    Reply reply;
    reply.Status = status;
    reply.ContentType = "text/plain";
    reply.Body.assign(text.begin(), text.end());
    return reply;
}

void Router::Add(std::string method, std::string path, Handler handler) {
    // Adding the same method and path again replaces the earlier handler, so the later
    // registration wins.
    routes_[std::move(path)][std::move(method)] = std::move(handler);
}

void Router::AddPrefix(std::string method, std::string prefix, Handler handler) {
    prefixes_[std::move(prefix)][std::move(method)] = std::move(handler);
}

const Router::Handler* Router::Find(const std::string& method, const std::string& path, Lookup& lookup) const {
    auto byPath = routes_.find(path);
    if (byPath == routes_.end()) {
        // The map is walked in ascending order, so the shortest matching prefix wins: of "a/" and
        // "a/b/", the path "a/b/c" gets "a/".
        byPath = std::find_if(prefixes_.begin(), prefixes_.end(), [&](const auto& entry) { return path.rfind(entry.first, 0) == 0; });
        if (byPath == prefixes_.end()) {
            lookup = Lookup::NoSuchPath;
            return nullptr;
        }
    }
    const auto byMethod = byPath->second.find(method);
    if (byMethod == byPath->second.end()) {
        lookup = Lookup::WrongMethod;
        return nullptr;
    }
    lookup = Lookup::Found;
    return &byMethod->second;
}

}  // namespace DevServer
