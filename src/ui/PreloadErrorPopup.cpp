#include "ui/PreloadErrorPopup.h"

#include "platform/device/Application.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::UI {

void PreloadErrorPopup::Awake() {
    GenericConfirmationPopup::Awake();
    if (CVUIAnimation* enter = EnterAnimation.Get()) enter->Relocate();
    if (CVUIAnimation* fade = FadeAnimation.Get()) fade->Relocate();
}

void PreloadErrorPopup::Confirm() {
    // The game is frozen under the message: quitting is the only way on, also while it animates in.
    Platform::Application::Quit();
}

void PreloadErrorPopup::PlayShowAnimations() {
    if (CVUIAnimation* enter = EnterAnimation.Get()) enter->StartAnimation(false);
    if (CVUIAnimation* fade = FadeAnimation.Get()) fade->StartAnimation(false);
}

void PreloadErrorPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    Label = map.Map(Label);
    EnterAnimation = map.Map(EnterAnimation);
    FadeAnimation = map.Map(FadeAnimation);
}

}  // namespace Corvane::UI
