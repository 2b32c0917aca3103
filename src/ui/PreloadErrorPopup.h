#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/CVUIAnimation.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::UI {

// The last-resort error popup, resident in the boot's scene so that it shows before or without any
// bundle. The popup handler puts it above everything with the message and freezes the game; its only
// way on is its confirm, which quits.
class PreloadErrorPopup : public GenericConfirmationPopup {
public:
    Platform::ObjectRef<Platform::UI::Label> Label;
    Platform::ObjectRef<CVUIAnimation> EnterAnimation;
    Platform::ObjectRef<CVUIAnimation> FadeAnimation;

    // Quits the application: no result callback stands behind this popup.
    void Confirm() override;
    // Both animations forwards, from their start positions.
    void PlayShowAnimations();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Corvane::UI
