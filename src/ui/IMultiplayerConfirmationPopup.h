#pragma once

#include <string>

namespace Corvane::UI {

// The player-against-player mode's confirmation popup as the popup handler fills it: four ready texts
// and a width, the confirm button hidden for a one-button information popup, and the button grid laid
// out again once the buttons changed. The mode's popup implements it beside its popup base.
class IMultiplayerConfirmationPopup {
public:
    enum class PopupWidth { SMALL = 0, MEDIUM = 1, LARGE = 2 };

    virtual ~IMultiplayerConfirmationPopup() = default;
    virtual void Setup(const std::string& title, const std::string& information, const std::string& confirmation,
                       const std::string& cancel, PopupWidth width) = 0;
    virtual void HideConfirmationButton() = 0;
    virtual void RepositionButtons() = 0;
};

}  // namespace Corvane::UI
