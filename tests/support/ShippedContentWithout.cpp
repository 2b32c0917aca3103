#include "support/ShippedContentWithout.h"

#include <filesystem>
#include <system_error>

#include "platform/assets/AssetLoader.h"

namespace TestSupport {

ShippedContentWithout::ShippedContentWithout(std::initializer_list<std::string_view> missing) {
    std::error_code error;
    std::filesystem::copy(Platform::AssetLoader::BuiltInContentRoot(), _copy.Root(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
    if (error) _taken = false;
    for (std::string_view file : missing) {
        if (!_missing.empty()) _missing += ", ";
        _missing += file;
        if (!std::filesystem::remove(_copy.Root() / std::string(file), error)) _taken = false;
    }
}

}  // namespace TestSupport
