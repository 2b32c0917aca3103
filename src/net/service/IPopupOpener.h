#pragma once

#include <string>

#include "net/service/RequestCallback.h"

namespace Corvane::Network::Service {

// The popup handler's one-button popup, as the request pipeline opens it for a failed transfer.
class IPopupOpener {
public:
    // What the player chose, and which popup reports it (its instance id). Called only through
    // RequestCallback, so a button whose target is gone does nothing.
    using PopupResult = RequestCallback<bool, int>;

    virtual ~IPopupOpener() = default;

    // Returns the popup's instance id, 0 when none opened.
    virtual int OpenSimplePopup(PopupResult callback, const std::string& title, const std::string& text,
                                const std::string& buttonText, const std::string& soundGroup, bool forceAboveAll,
                                bool checkCanOpen) = 0;
    virtual void ClosePopup(int popupId) = 0;
};

}  // namespace Corvane::Network::Service
