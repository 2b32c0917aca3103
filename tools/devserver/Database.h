#pragma once

#include <cstdint>
#include <mutex>
#include <string>

struct sqlite3;

namespace DevServer {

// The server's state in SQLite. Every statement is prepared with bound parameters. Requests are
// served on several threads; one lock keeps the connection to one of them at a time.
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (creating when missing) and brings the schema up to date.
    bool Open(const std::string& path, std::string& problem);

    // A device asked the proxy for its addresses.
    bool RecordProxyCall(const std::string& deviceId, const std::string& version, std::int64_t ticks);
    // How often a device asked; 0 when never.
    int ProxyCalls(const std::string& deviceId);

private:
    bool Exec(const char* sql, std::string& problem);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace DevServer
