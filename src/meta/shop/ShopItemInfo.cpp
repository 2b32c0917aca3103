/*
 * Looks up an entry's name and description by their text keys, filling in the description's
 * parameters if it has some.
 */
#include "meta/shop/ShopItemInfo.h"

#include <stdexcept>

#include "app/localization/LocalizationUtil.h"

namespace Corvane::Shop {

std::string ShopItemInfo::GetName() const { return Localization::LocalizationUtil::GetLocalizedText(Name); }

std::string ShopItemInfo::GetDescription() const {
    if (DescriptionParameters.empty()) return Localization::LocalizationUtil::GetLocalizedText(Description);
    // Catches std::invalid_argument alone; another exception type would pass on to the caller.
    try {
        return Localization::LocalizationUtil::GetTextFormated(Description, DescriptionParameters);
    } catch (const std::invalid_argument&) {
        return Localization::LocalizationUtil::GetLocalizedText(Description);
    }
}

}  // namespace Corvane::Shop
