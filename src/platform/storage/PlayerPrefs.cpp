/*
 * Holds the one current preference store of the process, which starts as an in-memory store built
 * on first use.
 */
#include "platform/storage/PlayerPrefs.h"

#include <utility>

#include "platform/storage/MemoryPreferenceStore.h"

namespace Platform {
namespace {
std::shared_ptr<IPreferenceStore>& Current() {
    static std::shared_ptr<IPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    return store;
}
}  // namespace

void PlayerPrefs::SetStore(std::shared_ptr<IPreferenceStore> store) {
    // Values are not carried over from the old store, and references obtained from Store() do not
    // keep it alive.
    Current() = store ? std::move(store) : std::make_shared<MemoryPreferenceStore>();
}

IPreferenceStore& PlayerPrefs::Store() { return *Current(); }

void PlayerPrefs::Release() { Current() = std::make_shared<MemoryPreferenceStore>(); }

}  // namespace Platform
