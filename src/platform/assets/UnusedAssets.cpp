/*
 * Stamps each request with the current frame number and reports it done once that number has
 * changed.
 */
#include "platform/assets/UnusedAssets.h"

#include "platform/engine/Time.h"

namespace Platform {

bool UnusedAssets::Unloading::IsDone() const { return Time::frameCount() != askedInFrame_; }

UnusedAssets::Unloading UnusedAssets::Unload() {
    ++requests_;
    return Unloading(Time::frameCount());
}

}  // namespace Platform
