/*
 * Gives a test its own content root on disk. The constructor makes an empty temporary directory
 * and points the asset loader at it, and the destructor resets the loader before deleting the
 * tree. The writing methods all end in Write, so loose assets, bundle files and bundle assets
 * differ only in the relative path they build.
 */
#include "support/TempContent.h"

#include "platform/assets/AssetLoader.h"

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace TestSupport {

TempContent::TempContent() {
    // The process id separates test processes running side by side and the counter separates
    // instances within one, so process 812 gets tf-content-812-0, then tf-content-812-1.
    static std::atomic<int> counter{0};
    _root = std::filesystem::temp_directory_path() /
            ("tf-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an earlier run could otherwise mix its files
    // into this test.
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
    Platform::AssetLoader::SetContentRoot(_root);
}

TempContent::~TempContent() {
    Platform::AssetLoader::ResetContentRoot();
    // With the error code a failed removal does not throw, which in a destructor would end the
    // process.
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
}

void TempContent::Write(std::string_view relativePath, std::string_view text) const {
    auto path = _root / std::string(relativePath);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void TempContent::WriteAsset(std::string_view folder, std::string_view name, std::string_view json) const {
    std::string rel(folder);
    // An empty folder adds no slash, so the path stays relative: "" with "Unit" gives Unit.json,
    // "levels/swamp" with "Location" gives levels/swamp/Location.json.
    if (!rel.empty()) rel.push_back('/');
    rel.append(name);
    rel.append(".json");
    Write(rel, json);
}

std::filesystem::path TempContent::BundleFolder(std::string_view bundle) const {
    return _root / std::string(Platform::AssetLoader::BundleFolder) / std::string(bundle);
}

void TempContent::WriteBundleFile(std::string_view bundle, std::string_view file, std::string_view bytes) const {
    Write(std::string(Platform::AssetLoader::BundleFolder) + "/" + std::string(bundle) + "/" + std::string(file), bytes);
}

void TempContent::WriteBundleAsset(std::string_view bundle, std::string_view name, std::string_view json) const {
    WriteBundleFile(bundle, std::string(name) + ".json", json);
}

}  // namespace TestSupport
