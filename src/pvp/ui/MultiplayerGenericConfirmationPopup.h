#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/IMultiplayerConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Multiplayer::GUI::Panels {

// The mode's confirmation popup: a title, an information text and two buttons, in one of three
// widths; with its confirm button hidden, a one-button information popup. Either button reports the
// choice and closes the popup, so one opened without a result callback still closes.
class MultiplayerGenericConfirmationPopup : public UI::GenericConfirmationPopup, public UI::IMultiplayerConfirmationPopup {
public:
    // The information labels' widths, in the toolkit's pixels, by PopupWidth.
    static constexpr int SmallWidth = 540;
    static constexpr int MediumWidth = 810;
    static constexpr int LargeWidth = 1280;

    Platform::ObjectRef<UI::UIButtonEnhanced> ConfirmationButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> CancelButton;
    Platform::ObjectRef<Platform::UI::Label> TitleLabel;
    Platform::ObjectRef<Platform::UI::Label> InformationLabel;
    Platform::ObjectRef<Platform::UI::Label> ConfirmationButtonLabel;
    Platform::ObjectRef<Platform::UI::Label> CancelButtonLabel;
    Platform::ObjectRef<Platform::UI::Grid> ButtonsTable;

    // Ready texts; an empty one leaves its label as authored.
    void Setup(const std::string& title, const std::string& information, const std::string& confirmation,
               const std::string& cancel, PopupWidth width) override;
    void ResizePanel(PopupWidth width);
    void HideConfirmationButton() override;
    void RepositionButtons() override;

    void Confirm() override;
    void Cancel() override;

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    // The popup's appearing and disappearing sounds.
    static void PlayAppear();
    static void PlayDisappear();
    void CloseSelf();
};

}  // namespace Corvane::Multiplayer::GUI::Panels
