/*
 * Fills and empties the registry. A stage walks _entries and runs the Cache function of those that
 * match, by stage bit or by the Manager flag, and these functions store what they find in the
 * slots or the manager handles. A stage sees only what is already in _entries, so registration has
 * to come first.
 */
#include "core/registry/Alias.h"

#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/SingletonComponent.h"

namespace Corvane::Util {

TypeSlots& Alias::Slots() {
    static TypeSlots slots;
    return slots;
}

std::string Alias::ResourcePath(std::type_index key) {
    for (const auto& [type, path] : _resourcePaths) {
        if (type == key) return path;
    }
    return {};
}

void Alias::ForgetRegistrations() {
    // Release has to run before the lists are cleared, since it walks _managerResets to empty the
    // manager handles.
    Release();
    _entries.Clear();
    _managerResets.clear();
    _resourcePaths.clear();
    _bundleSource = nullptr;
}

Platform::AssetBundle* Alias::BundleFor(ConfigBundle bundle) {
    return _bundleSource != nullptr ? _bundleSource(bundle) : nullptr;
}

void Alias::ReportMissingAsset(std::string_view assetName, std::string_view reason) {
    Platform::Debug::LogError("Can't load asset " + std::string(assetName));
    if (!reason.empty()) Platform::Debug::LogWarning(reason);
}

void Alias::RunStage(unsigned stage) {
    // By index: a cache function that registered more must not be read through a moved list.
    for (std::size_t i = 0; i < _entries.Size(); ++i) {
        // One shared bit is enough: an entry with Stages 5 (Essentials and Multiplayer) runs for
        // stages 1 and 4, so twice in a full load. Managers register with 0 and never match.
        if ((_entries[i].Stages & stage) != 0u) _entries[i].Cache();
    }
}

std::string Alias::SingletonName(const std::type_info& type) { return "(singleton) " + Utils::Detail::FullTypeName(type); }

void Alias::CacheHolder() { Holder = Platform::ObjectRef<Utils::ConfigAssetHolder>(Utils::ConfigAssetHolder::Instance()); }

void Alias::InitCacheWithEssentialsSingletons() {
    CacheHolder();
    for (std::size_t i = 0; i < _entries.Size(); ++i) {
        if (_entries[i].Manager) _entries[i].Cache();
    }
}

void Alias::InitEssentialsConfigAssetCache() { RunStage(AliasStage::Essentials); }

void Alias::InitCacheAllConfigAssets() {
    InitEssentialsConfigAssetCache();
    RunStage(AliasStage::Rest);
    InitMultiplayerCacheWithEssentialsConfigAssets();
}

void Alias::InitMultiplayerCacheWithEssentialsConfigAssets() { RunStage(AliasStage::Multiplayer); }

void Alias::Release() {
    Slots().Clear();
    Holder.Reset();
    // Manager handles are separate statics outside the slots, one per interface, so clearing the
    // slots does not reach them.
    for (auto reset : _managerResets) reset();
}

}  // namespace Corvane::Util
