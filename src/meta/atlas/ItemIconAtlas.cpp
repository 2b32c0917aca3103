/*
 * Copies an entry's description without its cache, and loads its atlas through the manager's
 * Fetch.
 */
#include "meta/atlas/ItemIconAtlas.h"

#include "core/registry/Alias.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "platform/log/LogSink.h"

namespace Corvane::Meta {

ItemIconAtlas::ItemIconAtlas(const ItemIconAtlas& other)
    : Class(other.Class), Tier(other.Tier), Source(other.Source), SetIndex(other.SetIndex), AtlasPath(other.AtlasPath) {}

ItemIconAtlas& ItemIconAtlas::operator=(const ItemIconAtlas& other) {
    if (this == &other) return *this;
    Class = other.Class;
    Tier = other.Tier;
    Source = other.Source;
    SetIndex = other.SetIndex;
    AtlasPath = other.AtlasPath;
    _atlas.reset();
    // A new token expires the old one, so a load begun for the previous description cannot store
    // its atlas in this entry.
    _alive = std::make_shared<char>();
    return *this;
}

void ItemIconAtlas::GetAtlas(AtlasCallback callback) {
    auto manager = Util::Alias::Get<AtlasManagerAsset>();
    if (!manager) {
        Platform::Debug::LogError("ItemIconAtlas.GetAtlas: no atlas manager to name the bundle of " + AtlasPath);
        if (callback) callback(nullptr);
        return;
    }
    // The manager supplies only the bundle name; the cache and the token are this entry's own.
    AtlasManagerAsset::Fetch(_atlas, _alive, manager->GetIconAssetBundleByClass(Class), AtlasPath, std::move(callback));
}

}  // namespace Corvane::Meta
