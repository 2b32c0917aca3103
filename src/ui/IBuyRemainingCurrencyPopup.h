#pragma once

#include <string>

namespace Corvane::UI {

// The popup that offers a missing amount for another currency, as the popup handler fills it: four
// ready texts (the confirm button's is the price) and the currency paid, by its value in the player's
// currency types (rubies are 2), whose icon the mode's popup picks; then its button grid laid out again.
class IBuyRemainingCurrencyPopup {
public:
    virtual ~IBuyRemainingCurrencyPopup() = default;
    virtual void Setup(const std::string& title, const std::string& description, const std::string& price,
                       const std::string& cancel, int currencyType) = 0;
    virtual void RepositionButtons() = 0;
};

}  // namespace Corvane::UI
