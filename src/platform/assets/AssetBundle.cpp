/*
 * Maps asset names to files of one folder and reads them afresh on each call, since a bundle holds
 * no more than its name and folder. Open checks the name and the folder first, while the
 * constructor takes both as given. JSON assets go through AssetLoader's reading and number check,
 * and raw ones are read here. The hash and the size are worked out from the files on disk at the
 * time of the call, so they follow changes made there.
 */
#include "platform/assets/AssetBundle.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Platform {

AssetBundle::AssetBundle(std::string name, std::filesystem::path folder)
    : _name(std::move(name)), _folder(std::move(folder)) {}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string_view name, std::string* error) {
    if (!AssetLoader::IsSafeRelativePath(name)) {
        if (error) *error = "Bundle '" + std::string(name) + "': invalid bundle name";
        return nullptr;
    }
    auto folder = AssetLoader::BundleRoot() / std::string(name);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        if (error) *error = "Bundle '" + std::string(name) + "': not found at " + folder.string();
        return nullptr;
    }
    return std::make_shared<AssetBundle>(std::string(name), std::move(folder));
}

std::filesystem::path AssetBundle::FileOf(std::string_view assetName) const {
    if (!AssetLoader::IsSafeRelativePath(assetName)) return {};
    // The extension is appended, not swapped in, so "a.b" becomes "a.b.json"; stem() in
    // AllAssetNames takes off just that last part again.
    return _folder / (std::string(assetName) + ".json");
}

bool AssetBundle::Contains(std::string_view assetName) const {
    auto file = FileOf(assetName);
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::vector<std::string> AssetBundle::AllAssetNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    // Lists the folder's top level alone, so an asset "sub/x" can be loaded but is not named here.
    // A folder that cannot be opened gives an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

AssetResult<nlohmann::json> AssetBundle::ReadJson(std::string_view assetName) const {
    auto label = AssetLoader::Label(_name, assetName);
    auto file = FileOf(assetName);
    if (file.empty()) return AssetResult<nlohmann::json>::Fail(AssetLoader::Describe(label, "invalid asset name"));
    return AssetLoader::ReadJsonFile(file, label);
}

namespace {

std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order and ContentHash depends on order, so without this
    // sort equal folders could hash differently.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    return files;
}

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // Replaces what `out` held, which lets ContentHash reuse one buffer for file after file.
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

bool AssetBundle::ContainsBytes(std::string_view assetName) const {
    if (!AssetLoader::IsSafeRelativePath(assetName)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(_folder / (std::string(assetName) + ".bytes"), ec);
}

AssetResult<std::string> AssetBundle::ReadBytes(std::string_view assetName) const {
    auto label = AssetLoader::Label(_name, assetName);
    if (!AssetLoader::IsSafeRelativePath(assetName)) {
        return AssetResult<std::string>::Fail(AssetLoader::Describe(label, "invalid asset name"));
    }
    auto data = std::make_shared<std::string>();
    if (!ReadFile(_folder / (std::string(assetName) + ".bytes"), *data)) {
        return AssetResult<std::string>::Fail(AssetLoader::Describe(label, "no such asset"));
    }
    return AssetResult<std::string>::Ok(std::move(data));
}

Hash128 AssetBundle::ContentHash() const {
    Hash128 hash;
    std::string bytes;
    for (const auto& file : FilesOf(_folder)) {
        hash.Append(file.filename().string());
        // The length is given because a view built from "\0" alone would be empty. The zero byte
        // parts name from content: "ab" holding "c" and "a" holding "bc" would otherwise feed the
        // hash the same bytes.
        hash.Append(std::string_view("\0", 1));
        if (ReadFile(file, bytes)) hash.Append(bytes);
        hash.Append(std::string_view("\0", 1));
    }
    return hash;
}

std::uint64_t AssetBundle::SizeInBytes() const {
    std::uint64_t total = 0;
    std::error_code ec;
    for (const auto& file : FilesOf(_folder)) {
        // A successful call clears `ec`, so a file that fails is left out of the sum and the next
        // one still counts.
        const auto size = std::filesystem::file_size(file, ec);
        if (!ec) total += size;
    }
    return total;
}

}  // namespace Platform
