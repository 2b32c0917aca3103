#include "platform/assets/AssetBundle.h"

#include <algorithm>

namespace Platform {

AssetBundle::AssetBundle(std::string name, std::filesystem::path folder)
    : _name(std::move(name)), _folder(std::move(folder)) {}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string_view name, std::string* error) {
    if (!AssetLoader::IsSafeRelativePath(name)) {
        if (error) *error = "Bundle '" + std::string(name) + "': invalid bundle name";
        return nullptr;
    }
    auto folder = AssetLoader::ContentRoot() / std::string(name);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        if (error) *error = "Bundle '" + std::string(name) + "': not found at " + folder.string();
        return nullptr;
    }
    return std::make_shared<AssetBundle>(std::string(name), std::move(folder));
}

std::filesystem::path AssetBundle::FileOf(std::string_view assetName) const {
    if (!AssetLoader::IsSafeRelativePath(assetName)) return {};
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

}  // namespace Platform
