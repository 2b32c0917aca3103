/*
 * Builds a path below the content root from a folder and a name, then loads the whole file into a
 * shared string or fails with a message naming the asset. Both parts are checked before the path
 * is built, and an empty folder means the root itself.
 */
#include "platform/assets/TextAsset.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/assets/AssetLoader.h"

namespace Platform {

AssetResult<std::string> TextAsset::Read(std::string_view folder, std::string_view name) {
    const std::string label = AssetLoader::Label(folder, name);
    if (!AssetLoader::IsSafeRelativePath(name) || (!folder.empty() && !AssetLoader::IsSafeRelativePath(folder))) {
        return AssetResult<std::string>::Fail(AssetLoader::Describe(label, "invalid asset name"));
    }
    std::filesystem::path path = AssetLoader::ContentRoot();
    if (!folder.empty()) path /= std::string(folder);
    path /= std::string(name) + ".bytes";
    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    // The stream can open on something other than a regular file on some platforms, so the type is
    // tested too; with ec a failed query yields false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec) || !in) {
        return AssetResult<std::string>::Fail(AssetLoader::Describe(label, "not found at " + path.string()));
    }
    auto data = std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return AssetResult<std::string>::Fail(AssetLoader::Describe(label, "could not be read"));
    return AssetResult<std::string>::Ok(std::move(data));
}

}  // namespace Platform
