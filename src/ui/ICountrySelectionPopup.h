#pragma once

#include <optional>

#include "core/util/Country.h"

namespace Corvane::UI {

// What the popup handler hands the country selection popup when it opens (whether the entry that
// stands for any country is listed), and what its opener reads back once it confirmed. The social screens' popup implements it beside its popup base.
class ICountrySelectionPopup {
public:
    virtual ~ICountrySelectionPopup() = default;
    virtual void Setup(bool addAnyCountry) = 0;
    // The country picked (the first listed until a pick); none while nothing is listed.
    virtual std::optional<GeographicLocation::Country> ChosenCountry() const = 0;
};

}  // namespace Corvane::UI
