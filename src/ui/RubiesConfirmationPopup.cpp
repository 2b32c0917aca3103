/*
 * Requests the minion picture when the popup opens and clears it when closing has finished, each
 * time alongside the base popup's own step. The picture's name travels from TextureName through
 * the shared loader to the widget.
 */
#include "ui/RubiesConfirmationPopup.h"

#include "platform/engine/CloneMap.h"
#include "ui/ProfanityPopup.h"

namespace Corvane::UI {

void RubiesConfirmationPopup::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    // The minion pictures come through the same loader the tutorials install for every popup.
    if (!ProfanityPopup::LoadMinionTexture || MinionTexture.Get() == nullptr) return;
    // The popup may be destroyed before the answer comes, so the callback captures a checked
    // reference instead of this.
    Platform::ObjectRef<RubiesConfirmationPopup> self(this);
    ProfanityPopup::LoadMinionTexture(TextureName, [self](const std::string& texture) {
        RubiesConfirmationPopup* popup = self.Get();
        if (popup == nullptr) return;
        if (Platform::UI::Texture* widget = popup->MinionTexture.Get()) widget->TextureName = texture;
    });
}

void RubiesConfirmationPopup::StartClosingPanel() { GenericConfirmationPopup::StartClosingPanel(); }

void RubiesConfirmationPopup::FinishClosingPanel() {
    if (Platform::UI::Texture* widget = MinionTexture.Get()) widget->Clear();
    GenericConfirmationPopup::FinishClosingPanel();
}

void RubiesConfirmationPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    MinionTexture = map.Map(MinionTexture);
}

}  // namespace Corvane::UI
