#pragma once

// Which asset of this folder loads under which name, from which bundle and in which stages; the
// composition root (src/game/) registers them with the registry.

#include "core/registry/Alias.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "meta/shop/DynamicShopSettingsAsset.h"
#include "meta/shop/ShopEventConfigAsset.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane {

template <>
struct Util::ConfigAssetRow<Meta::AtlasManagerAsset> {
    static constexpr std::string_view Name = "AtlasManager";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Misc;
    static constexpr unsigned Stages = Util::AliasStage::Rest;
};
template <>
struct Util::ConfigAssetRow<ShopEvent::ShopEventConfigAsset> {
    static constexpr std::string_view Name = "ShopEventConfig";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Misc;
    static constexpr unsigned Stages = Util::AliasStage::Rest;
};
template <>
struct Util::ConfigAssetRow<Shop::DynamicShopSettingsAsset> {
    static constexpr std::string_view Name = "DynamicShopSetting";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::DynamicShop;
    static constexpr unsigned Stages = Util::AliasStage::Rest;
};

namespace Meta {
// Run on every scene load: the atlas manager drops the references it cached into the last scene.
inline void ClearAtlasReferences() {
    if (auto atlas = Util::Alias::Get<AtlasManagerAsset>()) atlas->ClearReferences();
}
}  // namespace Meta

}  // namespace Corvane
