/*
 * Picks the per-user data folder, creates it on demand and moves an unusable store file out of the
 * way without overwriting an earlier copy. Failures to create or move are logged and returned
 * rather than thrown, so a store can carry on without its file.
 */
#include "platform/storage/StorageFiles.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/log/LogSink.h"

namespace Platform {
namespace fs = std::filesystem;

fs::path StorageFiles::UserDataFolder() {
    // A relative or empty value is ignored, since it would make the folder depend on the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "tyrantfall";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* entry = getpwuid(getuid());
        home = entry && entry->pw_dir ? entry->pw_dir : "/tmp";
    }
    return fs::path(home) / ".local" / "share" / "tyrantfall";
}

bool StorageFiles::EnsureFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    if (ec) {
        Debug::LogError("Storage: cannot create folder " + folder.string() + ": " + ec.message());
        return false;
    }
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return true;
}

std::optional<fs::path> StorageFiles::MoveAside(const fs::path& file, std::string_view tag) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        const fs::path target = file.string() + "." + std::string(tag) + "-" + std::to_string(n);
        // rename would silently replace an existing target. symlink_status also counts a dangling
        // link as taken. With "corrupt-1" in use, n = 2 gives "corrupt-2".
        if (fs::exists(fs::symlink_status(target, ec)) || fs::exists(fs::symlink_status(target.string() + "-wal", ec))) {
            continue;
        }
        fs::rename(file, target, ec);
        if (ec) {
            Debug::LogError("Storage: cannot move " + file.string() + " aside: " + ec.message());
            return std::nullopt;
        }
        // SQLite finds these by the database's name, so they must carry the new one to stay with
        // their data.
        for (const char* side : {"-wal", "-journal"}) {
            const fs::path from = file.string() + side;
            if (fs::exists(fs::symlink_status(from, ec))) fs::rename(from, target.string() + side, ec);
        }
        // The shared-memory index holds no data and is rebuilt on open.
        fs::remove(file.string() + "-shm", ec);
        return target;
    }
    Debug::LogError("Storage: no free name to move " + file.string() + " aside");
    return std::nullopt;
}

}  // namespace Platform
