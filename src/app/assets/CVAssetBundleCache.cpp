/*
 * Keeps the cache entries in a vector, with a map from name to position beside it for lookup, and
 * turns them into text and back. Whatever changes the vector must leave the map pointing at the
 * right positions. Reading text goes through the same add-or-update step as any other change.
 */
#include "app/assets/CVAssetBundleCache.h"

namespace Corvane::Assets {

std::string CVAssetBundleVersionData::ToString() const {
    return "AssetBundleName: " + AssetBundleName + ", CachedHash: " + CachedHash.ToString();
}

// The pointer goes into the vector, so a later add or removal can leave it dangling; use it at
// once.
const CVAssetBundleVersionData* CVAssetBundleCache::Find(std::string_view name) const {
    auto it = _index.find(std::string(name));
    return it == _index.end() ? nullptr : &_entries[it->second];
}

void CVAssetBundleCache::AddOrUpdate(const std::string& name, const Platform::Hash128& hash) {
    if (auto it = _index.find(name); it != _index.end()) {
        _entries[it->second].CachedHash = hash;
        return;
    }
    // The size before the push is the position the new entry will get, so the map is filled first.
    _index.emplace(name, _entries.size());
    _entries.push_back(CVAssetBundleVersionData{name, hash, 0});
}

void CVAssetBundleCache::Remove(std::string_view name) {
    const auto it = _index.find(std::string(name));
    if (it == _index.end()) return;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing moves the later entries down by one, so the map is rebuilt: with a, b, c at 0, 1, 2,
    // removing a leaves b at 0 and c at 1.
    _index.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) _index.emplace(_entries[i].AssetBundleName, i);
}

std::string CVAssetBundleCache::ToText() const {
    std::string text;
    text.reserve(2048);
    for (const auto& e : _entries) {
        text.push_back('[');
        text.append(e.AssetBundleName);
        text.push_back(';');
        text.append(e.CachedHash.ToString());
        text.push_back(']');
    }
    return text;
}

CVAssetBundleCache CVAssetBundleCache::FromText(std::string_view text) {
    enum class Scan { Outside, Name, Hash };
    CVAssetBundleCache cache;
    Scan state = Scan::Outside;
    std::string name;
    std::string hash;
    for (char c : text) {
        switch (state) {
            case Scan::Outside:
                if (c == '[') {
                    name.clear();
                    state = Scan::Name;
                }
                break;
            // Only ';' ends a name, so "[a[b;" followed by a valid hash and "]" gives an entry
            // named "a[b".
            case Scan::Name:
                if (c == ';') {
                    hash.clear();
                    state = Scan::Hash;
                } else {
                    name.push_back(c);
                }
                break;
            case Scan::Hash:
                if (c == ']') {
                    if (auto parsed = Platform::Hash128::Parse(hash)) cache.AddOrUpdate(name, *parsed);
                    state = Scan::Outside;
                } else {
                    hash.push_back(c);
                }
                break;
        }
    }
    return cache;
}

}  // namespace Corvane::Assets
