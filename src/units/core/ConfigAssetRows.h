#pragma once

// Which asset of this folder loads under which name, from which bundle and in which stages. The
// name collection has no registry entry: each level's set-up reads it through LoadConfigAsset.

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
    static constexpr unsigned Stages = 0u;  // in no stage
};

}  // namespace Corvane
