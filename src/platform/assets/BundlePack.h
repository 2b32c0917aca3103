#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// The form a bundle travels in over HTTP: the files of its folder (not its sub-folders), by name
// order, as "TFBP", a 32-bit file count, then per file a 32-bit name length, the name, a 64-bit size
// and the bytes (all little-endian). Reading checks every length against the bytes left and refuses
// names that would leave the bundle's folder.
class BundlePack {
public:
    using File = std::pair<std::string, std::vector<std::uint8_t>>;

    static bool Pack(const std::filesystem::path& folder, std::vector<std::uint8_t>& out, std::string& error);
    static bool Unpack(const std::vector<std::uint8_t>& bytes, std::vector<File>& files, std::string& error);
    // Replaces the folder's files with these.
    static bool WriteFolder(const std::filesystem::path& folder, const std::vector<File>& files, std::string& error);

    static constexpr std::uint32_t MaxFiles = 100000;
};

}  // namespace Platform
