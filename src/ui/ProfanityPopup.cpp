/*
 * Runs the speaking minion around the base popup's opening and closing. The base opens first, then
 * the picture is requested; on closing, the speaker's backward animation starts before the base
 * close, and the picture stays until closing finishes.
 */
#include "ui/ProfanityPopup.h"

#include "platform/engine/CloneMap.h"
#include "ui/CVUIAnimation.h"

namespace Corvane::UI {

void ProfanityPopup::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    if (!LoadMinionTexture || MinionTexture.Get() == nullptr) return;
    // The loader may answer later, so the callback holds a reference and looks up popup and widget
    // again; without a loader or a widget no request is made.
    Platform::ObjectRef<ProfanityPopup> self(this);
    LoadMinionTexture(TextureName, [self](const std::string& texture) {
        ProfanityPopup* popup = self.Get();
        if (popup == nullptr) return;
        if (Platform::UI::Texture* widget = popup->MinionTexture.Get()) widget->TextureName = texture;
    });
}

void ProfanityPopup::StartClosingPanel() {
    Platform::GameObject* speaker = SpeakerHolder.Get();
    if (speaker != nullptr && speaker->ActiveSelf()) {
        if (auto* animation = speaker->GetComponent<CVUIAnimation>()) animation->StartAnimation(true);
    }
    GenericConfirmationPopup::StartClosingPanel();
}

void ProfanityPopup::FinishClosingPanel() {
    if (Platform::UI::Texture* widget = MinionTexture.Get()) widget->Clear();
    GenericConfirmationPopup::FinishClosingPanel();
}

void ProfanityPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    SpeakerHolder = map.Map(SpeakerHolder);
    MinionTexture = map.Map(MinionTexture);
    PopupBalloonDescription = map.Map(PopupBalloonDescription);
}

}  // namespace Corvane::UI
