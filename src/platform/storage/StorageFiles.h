#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform {

// File helpers shared by the stores.
class StorageFiles {
public:
    // $XDG_DATA_HOME/tyrantfall when that is an absolute path, else ~/.local/share/tyrantfall.
    static std::filesystem::path UserDataFolder();

    // Creates the folder (and its parents) if missing, owner-only. False (and logged) on failure.
    static bool EnsureFolder(const std::filesystem::path& folder);

    // Renames `file` to "<file>.<tag>-N" with the first N from 1 that names nothing yet, so no
    // earlier copy is replaced; SQLite side files ("-wal", "-journal") follow it. Returns the new
    // path, or nothing when the rename failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view tag);
};

}  // namespace Platform
