#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/records/base/ReturnPackage.h"
#include "net/records/inventory/ItemRarity.h"

namespace POCO {

// A stack of fragments of one equipment recipe.
struct Fragment : ::POCO::Misc::ReturnPackage {
    // The equipment catalogue id of the recipe.
    std::int32_t Id = 0;
    std::int32_t Quantity = 0;
    std::int32_t QuantityToRecipe = 0;
    POCO::ItemRarity Rarity{};

    Fragment() = default;
    Fragment(std::int32_t id, std::int32_t quantity) : Id(id), Quantity(quantity) {}

    // Every member and the envelope.
    std::shared_ptr<Fragment> Clone() const { return std::make_shared<Fragment>(*this); }
    // "Id: {0}, Quantity: {1}"; the envelope takes no part.
    std::string ToString() const;

    static constexpr auto WireKeys = Wire::Keys<Fragment>(
        Wire::Key<0>(&Fragment::Id, "Id"),
        Wire::Key<1>(&Fragment::Quantity, "Quantity"),
        Wire::Key<2>(&Fragment::QuantityToRecipe, "QuantityToRecipe"),
        Wire::Key<3>(&Fragment::Rarity, "Rarity"));
};

using FragmentFormatter = Wire::Formatter<Fragment>;

}  // namespace POCO
