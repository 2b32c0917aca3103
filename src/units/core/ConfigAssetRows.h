#pragma once

// Which asset of this folder loads under which name, from which bundle and in which stages; the
// composition root (src/game/) registers them with the registry.

#include "core/registry/Alias.h"
#include "units/core/NameCollectionAsset.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane {

template <>
struct Util::ConfigAssetRow<Units::NameCollectionAsset> {
    static constexpr std::string_view Name = "NameCollection";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Misc;
    static constexpr unsigned Stages = 0u;  // loaded on demand only
};

}  // namespace Corvane
