#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/loop/JobManager.h"
#include "platform/assets/Resources.h"

namespace Corvane::Utils {

// Loads of built-in resources that answer on a later frame, as a load from disk would.
class ResourcesUtil {
public:
    // Reads the resource at `path` one frame from now and hands it to `result` (when given): absent
    // when nothing is there or it is not a T. The wait runs on the persistent job host, so it
    // survives scene changes; a caller that may be gone by then captures a weak handle.
    template <class T>
    static Platform::TaskHandle LoadAssetAsync(std::string path, std::function<void(std::shared_ptr<T>)> result) {
        return Jobs::JobManager::WaitForAndCallback(std::monostate{}, [path = std::move(path), result = std::move(result)]() {
            auto loaded = Platform::Resources::Load<T>(path);
            if (result) result(loaded.Asset);
        });
    }
};

}  // namespace Corvane::Utils
