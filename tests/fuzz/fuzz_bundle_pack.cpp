// Any bytes read as a downloaded bundle: as the pack a bundle travels in over HTTP and as the
// dependency manifest of the platform bundle. Unpacking either gives files with plain names of the
// bundle's own folder, laid end to end over the whole input, or fails with a reason; the manifest
// either reads, and every bundle's dependencies then come out once each, or fails naming the asset.
// Neither crashes, hangs or leaks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/assets/AssetBundleManifest.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/AssetNumbers.h"
#include "platform/assets/BundlePack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::vector<Platform::BundlePack::File> files;
    std::string error;
    if (Platform::BundlePack::Unpack(bytes, files, error)) {
        // The header, then each file's name length, name, size and bytes: nothing left over.
        std::size_t laid = 8;
        for (const auto& [name, content] : files) {
            if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
                name.find('\0') != std::string::npos || name == "." || name == "..") {
                std::abort();
            }
            laid += 4 + name.size() + 8 + content.size();
        }
        if (laid != size) std::abort();
    } else if (error.empty()) {
        std::abort();
    }

    auto document = std::make_shared<nlohmann::json>(nlohmann::json::parse(data, data + size, nullptr, false));
    if (document->is_discarded() || !Platform::AssetNumbers::FirstOutOfRange(*document).empty()) return 0;
    using Corvane::Assets::AssetBundleManifest;
    const auto manifest = Platform::AssetLoader::Convert<AssetBundleManifest>(Platform::AssetResult<nlohmann::json>::Ok(document),
                                                                             "fuzz/AssetBundleManifest");
    if (!manifest) {
        if (manifest.Error.find("fuzz/AssetBundleManifest") == std::string::npos) std::abort();
        return 0;
    }
    for (const auto& [name, entry] : manifest.Asset->_entries) {
        const std::vector<std::string> all = manifest.Asset->GetAllDependencies(name);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == name || std::count(all.begin(), all.end(), all[i]) != 1) std::abort();
        }
    }
    return 0;
}
