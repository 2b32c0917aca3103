#pragma once

#include <functional>

#include "items/EquipmentSetAsset.h"
#include "items/catalogues/EquipmentConfig.h"

namespace Corvane::UI {

// What the popup handler hands the set popup when it opens: the set, the slot touched, the unit spec
// of the pieces and where the chosen piece goes. The lair's popup implements it beside its popup base.
class IRequestSelectedSetPopup {
public:
    using Chosen = std::function<void(const Units::Items::EquipmentConfig* chosen)>;

    virtual ~IRequestSelectedSetPopup() = default;
    virtual void Setup(const Units::Items::EquipmentSetAsset& set, Units::Items::EquipmentSlot slot, Units::UnitSpec unitSpec,
                       Chosen chosen) = 0;
};

}  // namespace Corvane::UI
