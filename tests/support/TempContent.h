#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace TestSupport {

// A content folder of its own for one test: files are written under a fresh temporary directory,
// the asset loader points at it while the object lives, and both are undone afterwards.
class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& Root() const { return _root; }

    // Writes "<root>/<relativePath>", creating folders on the way.
    void Write(std::string_view relativePath, std::string_view text) const;
    // Writes the asset file "<folder>/<name>.json".
    void WriteAsset(std::string_view folder, std::string_view name, std::string_view json) const;
    // The same inside a bundle: "<root>/bundles/<bundle>/<file>" and "<root>/bundles/<bundle>/<name>.json".
    void WriteBundleFile(std::string_view bundle, std::string_view file, std::string_view bytes) const;
    void WriteBundleAsset(std::string_view bundle, std::string_view name, std::string_view json) const;
    // "<root>/bundles/<bundle>".
    std::filesystem::path BundleFolder(std::string_view bundle) const;

private:
    std::filesystem::path _root;
};

}  // namespace TestSupport
