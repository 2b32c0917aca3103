/*
 * Maps nine languages to their own names with a switch and hands other values to ToString.
 */
#include "app/localization/GameLanguageItem.h"

namespace Corvane::Localization {

std::string GameLanguageItem::GetLanguageNameValue() const {
    switch (Language) {
        // The names are narrow literals, so the accented, Cyrillic and Japanese ones depend on the
        // encoding this source is compiled with.
        case SystemLanguage::English: return "English";
        case SystemLanguage::French: return "Français";
        case SystemLanguage::German: return "Deutsch";
        case SystemLanguage::Italian: return "Italiano";
        case SystemLanguage::Japanese: return "日本語";
        case SystemLanguage::Polish: return "Polski";
        case SystemLanguage::Portuguese: return "Português";
        case SystemLanguage::Russian: return "Русский";
        case SystemLanguage::Spanish: return "Español";
        default: return ToString(Language);
    }
}

}  // namespace Corvane::Localization
