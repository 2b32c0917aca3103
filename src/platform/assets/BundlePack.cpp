/*
 * Packs a folder's files into one byte buffer, unpacks such a buffer into memory, and writes
 * unpacked files to a folder. The layout is the four magic bytes and a 4-byte file count, then for
 * each file a 4-byte name length, the name, an 8-byte size and the content. Unpack checks each
 * length against the bytes that remain before using it. Its file list is to be used only when it
 * returns true, as a failure midway leaves the files read so far in it.
 */
#include "platform/assets/BundlePack.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/assets/AssetLoader.h"

namespace Platform {

namespace {

constexpr char Magic[4] = {'T', 'F', 'B', 'P'};

void PutUInt(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    // Lowest byte first, whatever the machine's own order: 258 in 4 bytes is written as 2, 1, 0,
    // 0.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

bool TakeUInt(const std::vector<std::uint8_t>& in, std::size_t& at, int bytes, std::uint64_t& value) {
    // Needs `at` to be no greater than the size, or the subtraction would wrap; Unpack keeps it
    // so. On failure neither `at` nor `value` is changed.
    if (in.size() - at < static_cast<std::size_t>(bytes)) return false;
    value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
    at += static_cast<std::size_t>(bytes);
    return true;
}

// A file of the bundle's own folder: a plain, safe name.
bool IsFileName(const std::string& name) {
    // "." is named apart because it passes the path check and holds no slash, yet means the folder
    // itself.
    return AssetLoader::IsSafeRelativePath(name) && name.find('/') == std::string::npos && name != ".";
}

}  // namespace

bool BundlePack::Pack(const std::filesystem::path& folder, std::vector<std::uint8_t>& out, std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file()) paths.push_back(entry.path());
    }
    if (ec) {
        error = "cannot read " + folder.string() + ": " + ec.message();
        return false;
    }
    // The order in which a directory lists its files is not fixed; sorting makes equal folders
    // give equal packs.
    std::sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    out.assign(std::begin(Magic), std::end(Magic));
    PutUInt(out, paths.size(), 4);
    for (const auto& path : paths) {
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // A file that could not be opened has its fail bit set without end of file and stops the
        // packing here. By then `out` already holds the start of a pack.
        if (!file.good() && !file.eof()) {
            error = "cannot read " + path.string();
            return false;
        }
        const std::string name = path.filename().string();
        PutUInt(out, name.size(), 4);
        out.insert(out.end(), name.begin(), name.end());
        PutUInt(out, bytes.size(), 8);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return true;
}

bool BundlePack::Unpack(const std::vector<std::uint8_t>& bytes, std::vector<File>& files, std::string& error) {
    files.clear();
    std::size_t at = 0;
    if (bytes.size() < 4 || !std::equal(std::begin(Magic), std::end(Magic), bytes.begin())) {
        error = "not a bundle pack";
        return false;
    }
    at = 4;
    std::uint64_t count = 0;
    // The limit is tested before the loop, so a damaged count is refused before a single entry is
    // read.
    if (!TakeUInt(bytes, at, 4, count) || count > MaxFiles) {
        error = "bad file count at offset 4";
        return false;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        // Kept so that an error names where the entry starts, not the field inside it that failed.
        const std::size_t entry = at;
        std::uint64_t nameLength = 0;
        if (!TakeUInt(bytes, at, 4, nameLength) || nameLength > bytes.size() - at) {
            error = "truncated file name at offset " + std::to_string(entry);
            return false;
        }
        std::string name(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + nameLength));
        at += nameLength;
        if (!IsFileName(name)) {
            error = "refused file name at offset " + std::to_string(entry);
            return false;
        }
        std::uint64_t size = 0;
        // Compared with what is left rather than as at + size, since a 64-bit size near the
        // maximum would wrap the sum and pass.
        if (!TakeUInt(bytes, at, 8, size) || size > bytes.size() - at) {
            error = "truncated file '" + name + "' at offset " + std::to_string(entry);
            return false;
        }
        files.emplace_back(std::move(name), std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                                                      bytes.begin() + static_cast<std::ptrdiff_t>(at + size)));
        // One file "a" of 3 bytes takes `at` from 8 to 12 after the name length, 13 after the
        // name, 21 after the size and 24 at the end.
        at += size;
    }
    // The last entry must end exactly at the buffer's end; anything left over means the count and
    // the content disagree.
    if (at != bytes.size()) {
        error = "trailing bytes at offset " + std::to_string(at);
        return false;
    }
    return true;
}

bool BundlePack::WriteFolder(const std::filesystem::path& folder, const std::vector<File>& files, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // Clears out files of an earlier bundle, because ContentHash takes in every file of the
        // folder and a leftover would spoil the match. Subfolders are left alone.
        if (entry.is_regular_file()) std::filesystem::remove(entry.path(), ec);
    }
    for (const auto& [name, bytes] : files) {
        // Checked here as well as in Unpack, since a caller may pass a list made elsewhere and the
        // name is about to be joined to the folder.
        if (!IsFileName(name)) {
            error = "refused file name '" + name + "'";
            return false;
        }
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Also catches a file that could not be opened, as writing to such a stream leaves it
        // failed.
        if (!out) {
            error = "cannot write " + (folder / name).string();
            return false;
        }
    }
    return true;
}

}  // namespace Platform
