/*
 * Copies the built-in content into a temporary folder, deletes the named files from the copy and
 * points the asset loader at it; the destructor only resets the loader. Each folder is also
 * entered in a process-wide list, which one exit handler walks to remove them.
 */
#include "support/ShippedContentWithout.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/assets/AssetLoader.h"

namespace TestSupport {

namespace {

std::vector<std::filesystem::path>& Copies() {
    static std::vector<std::filesystem::path> copies;
    return copies;
}

void RemoveCopies() {
    std::error_code ignored;
    for (const auto& copy : Copies()) std::filesystem::remove_all(copy, ignored);
}

}  // namespace

ShippedContentWithout::ShippedContentWithout(std::initializer_list<std::string_view> missing) {
    static std::atomic<int> counter{0};
    static std::once_flag cleanup;
    // The list is made before the handler is registered, so that it is still there when the handler runs.
    std::call_once(cleanup, [] {
        Copies();
        std::atexit(&RemoveCopies);
    });
    // The process id separates test programs running side by side, the counter separates objects
    // within one: process 412 makes folders ending in 412-0, then 412-1.
    _root = std::filesystem::temp_directory_path() / ("tf-content-without-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    Copies().push_back(_root);
    std::error_code error;
    // Copying without an overwrite option fails on files that already exist, so leftovers under
    // the same name go first.
    std::filesystem::remove_all(_root, error);
    std::filesystem::copy(Platform::AssetLoader::BuiltInContentRoot(), _root, std::filesystem::copy_options::recursive, error);
    // Read before the loop, because each removal below overwrites the error.
    if (error) _taken = false;
    for (std::string_view file : missing) {
        if (!_missing.empty()) _missing += ", ";
        _missing += file;
        // Removal also returns false for a file that was not there, so a misspelt name counts as
        // not taken.
        if (!std::filesystem::remove(_root / std::string(file), error)) _taken = false;
    }
    Platform::AssetLoader::SetContentRoot(_root);
}

ShippedContentWithout::~ShippedContentWithout() { Platform::AssetLoader::ResetContentRoot(); }

}  // namespace TestSupport
