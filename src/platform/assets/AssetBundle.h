#pragma once

#include "platform/assets/AssetLoader.h"
#include "platform/assets/Hash128.h"

#include <filesystem>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// An opened bundle of configuration assets: one folder under the content folder's "bundles", named by
// its path ("scriptableobjects/essential"). It keeps the folder it was opened from, so a later change of the
// content root does not move it.
class AssetBundle {
public:
    // Nothing when the folder does not exist; the reason goes to `error` when given.
    static std::shared_ptr<AssetBundle> Open(std::string_view name, std::string* error = nullptr);

    const std::string& Name() const { return _name; }
    const std::filesystem::path& Folder() const { return _folder; }

    bool Contains(std::string_view assetName) const;
    std::vector<std::string> AllAssetNames() const;

    template <class T>
    AssetResult<T> LoadAsset(std::string_view assetName) const {
        return AssetLoader::Convert<T>(ReadJson(assetName), AssetLoader::Label(_name, assetName));
    }

    AssetResult<nlohmann::json> ReadJson(std::string_view assetName) const;
    // A raw asset ("<name>.bytes": a compressed text table); an error naming it when missing.
    AssetResult<std::string> ReadBytes(std::string_view assetName) const;
    bool ContainsBytes(std::string_view assetName) const;

    // The bundle's content hash: every file of its folder, by name order, name and bytes.
    Hash128 ContentHash() const;
    // The bytes of its files together.
    std::uint64_t SizeInBytes() const;

    AssetBundle(std::string name, std::filesystem::path folder);

private:
    std::filesystem::path FileOf(std::string_view assetName) const;

    std::string _name;
    std::filesystem::path _folder;
};

}  // namespace Platform
