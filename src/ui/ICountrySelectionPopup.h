#pragma once

namespace Corvane::UI {

// What the popup handler hands the country selection popup when it opens: whether the entry that
// stands for any country is listed. The social screens' popup implements it beside its popup base.
class ICountrySelectionPopup {
public:
    virtual ~ICountrySelectionPopup() = default;
    virtual void Setup(bool addAnyCountry) = 0;
};

}  // namespace Corvane::UI
