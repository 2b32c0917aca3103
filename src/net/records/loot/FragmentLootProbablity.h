/*
 * Joins a list of weighted fragments with the index and chance used for an incomplete recipe.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/loot/WeightedChance.h"

namespace POCO {

// The fragment drop setting; carried.
struct FragmentLootProbablity : ::POCO::Misc::ReturnPackage {
    // The struct does not sort this list: the order is whatever was stored, so code that adds
    // entries has to keep it.
    Wire::List<std::shared_ptr<POCO::WeightedChance>> OrderedByWeightFragments;
    // The default 0 cannot be told from a stored 0.
    std::int32_t LastIncompletedRecipeIndex = 0;
    float ChanceToGiveIncompletedRecipe = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<FragmentLootProbablity>(
        Wire::Key<0>(&FragmentLootProbablity::OrderedByWeightFragments, "OrderedByWeightFragments"),
        Wire::Key<1>(&FragmentLootProbablity::LastIncompletedRecipeIndex, "LastIncompletedRecipeIndex"),
        Wire::Key<2>(&FragmentLootProbablity::ChanceToGiveIncompletedRecipe, "ChanceToGiveIncompletedRecipe"));
};

using FragmentLootProbablityFormatter = Wire::Formatter<FragmentLootProbablity>;

}  // namespace POCO
