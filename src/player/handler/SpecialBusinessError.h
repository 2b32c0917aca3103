#pragma once

#include <string>

namespace Corvane::Players {

// How the popup of one business error looks and whether closing it quits: an entry of the error
// configuration as the error popups read it (start-up copies the configuration's entries in).
struct SpecialBusinessError {
    int BusinessError = 0;
    std::string ErrorPopupTitleKey;
    std::string ErrorPopupDescKey;
    std::string ErrorPopupButtonKey;
    std::string PlainTextTitle;
    std::string PlainTextDesc;
    std::string PlainTextButton;
    bool SurpressQuit = false;
};

}  // namespace Corvane::Players
