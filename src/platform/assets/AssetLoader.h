#pragma once

#include "platform/assets/AssetResult.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

// Configuration assets are JSON documents in the content folder: "<root>/<folder>/<name>.json".
// The root defaults to the build's content folder and can be pointed elsewhere (the runner's
// --content option, tests with their own fixtures). Bundles are the folders under "<root>/bundles".
class AssetLoader {
public:
    static const std::filesystem::path& ContentRoot();
    static void SetContentRoot(std::filesystem::path root);
    static void ResetContentRoot();
    // The content folder of the checkout this was built from, which ResetContentRoot returns to.
    static std::filesystem::path BuiltInContentRoot();
    // "<root>/bundles": where the build's bundles lie, one folder per bundle name.
    static std::filesystem::path BundleRoot();
    static constexpr std::string_view BundleFolder = "bundles";

    // The file of an asset; empty when the folder or the name could reach outside the content folder.
    static std::filesystem::path PathOf(std::string_view folder, std::string_view name);
    static bool Exists(std::string_view folder, std::string_view name);

    static AssetResult<nlohmann::json> ReadJson(std::string_view folder, std::string_view name);

    // Reads and converts with the type's from_json. Every failure (no file, bad JSON, wrong shape)
    // comes back as an error naming the asset; nothing throws out of here.
    template <class T>
    static AssetResult<T> Load(std::string_view folder, std::string_view name) {
        return Convert<T>(ReadJson(folder, name), Label(folder, name));
    }

    // The same for a file already resolved (an opened bundle keeps its own folder).
    static AssetResult<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string_view label);

    template <class T>
    static AssetResult<T> Convert(AssetResult<nlohmann::json> doc, std::string_view label) {
        if (!doc) return AssetResult<T>::Fail(std::move(doc.Error));
        try {
            auto asset = std::make_shared<T>();
            doc.Asset->get_to(*asset);
            return AssetResult<T>::Ok(std::move(asset));
        } catch (const std::exception& e) {
            return AssetResult<T>::Fail(Describe(label, e.what()));
        }
    }

    static std::string Label(std::string_view folder, std::string_view name);
    static std::string Describe(std::string_view label, std::string_view reason);

    // Names are plain relative paths; "..", absolute paths and empty names are refused.
    static bool IsSafeRelativePath(std::string_view path);
};

}  // namespace Platform
