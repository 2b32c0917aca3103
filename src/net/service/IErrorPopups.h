#pragma once

#include <string_view>

#include "net/service/BusinessErrors.h"

namespace Corvane::Network::Service {

// The error popups whose closing quits the game.
class IErrorPopups {
public:
    virtual ~IErrorPopups() = default;
    // The generic error popup; a code that is a whole number is shown in it.
    virtual void ShowGenericErrorPopupAndQuit(std::string_view errorString) = 0;
    virtual void ShowBusinessErrorPopupAndQuit(BusinessErrors error) = 0;
};

}  // namespace Corvane::Network::Service
