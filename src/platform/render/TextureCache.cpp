/*
 * Reads textures from bundles and keeps their JSON as text in a static map keyed by name, which
 * the other calls look up.
 */
#include "platform/render/TextureCache.h"

#include "platform/assets/AssetBundle.h"

namespace Platform {

std::shared_ptr<const Texture2D> TextureCache::Load(const AssetBundle& bundle, std::string_view name, std::string* error) {
    // A name already held is answered without asking the bundle, and `error` is left untouched.
    if (_held.find(name) == _held.end()) {
        auto read = bundle.ReadJson(name);
        if (!read) {
            if (error != nullptr) *error = read.Error;
            return nullptr;
        }
        _held.emplace(std::string(name), read.Asset->dump());
    }
    // Every call makes a new handle holding just the name, so dropping handles frees nothing in
    // the map; only Unload does.
    return std::make_shared<const Texture2D>(Texture2D{std::string(name)});
}

bool TextureCache::Unload(const Texture2D& texture) {
    auto found = _held.find(texture.name);
    if (found == _held.end()) return false;
    _held.erase(found);
    return true;
}

bool TextureCache::IsLoaded(const Texture2D& texture) {
    return _held.find(texture.name) != _held.end();
}

std::size_t TextureCache::HeldBytes() {
    std::size_t bytes = 0;
    for (const auto& [key, held] : _held) bytes += held.size();
    return bytes;
}

}  // namespace Platform
