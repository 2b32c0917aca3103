#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"

#include "app/localization/LabelGroup.h"
#include "ui/GuiSoundType.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer::GUI::Panels {

namespace {

// The group a label is drawn in with its outline and shadow copies: the label group on the label's
// own object that holds it. None for a label drawn alone.
Localization::LabelGroup* GroupOf(Platform::UI::Label* label) {
    if (label == nullptr) return nullptr;
    Localization::LabelGroup* group = label->GetGameObject()->GetComponent<Localization::LabelGroup>();
    if (group == nullptr) return nullptr;
    for (const auto& member : group->Labels) {
        if (member.Get() == label) return group;
    }
    return nullptr;
}

void Write(const Platform::ObjectRef<Platform::UI::Label>& label, const std::string& text) {
    Platform::UI::Label* shown = label.Get();
    if (shown == nullptr || text.empty()) return;
    // A copy left on the old text would show behind the new one.
    if (Localization::LabelGroup* group = GroupOf(shown)) {
        group->SetText(text);
    } else {
        shown->SetText(text);
    }
}

}  // namespace

void MultiplayerGenericConfirmationPopup::Setup(const std::string& title, const std::string& information,
                                                const std::string& confirmation, const std::string& cancel, PopupWidth width) {
    Write(TitleLabel, title);
    // The information stands between an empty line above and one below.
    Write(InformationLabel, information.empty() ? information : "\n" + information + "\n");
    Write(ConfirmationButtonLabel, confirmation);
    Write(CancelButtonLabel, cancel);
    ResizePanel(width);
    PlayAppear();
}

void MultiplayerGenericConfirmationPopup::ResizePanel(PopupWidth width) {
    Platform::UI::Label* information = InformationLabel.Get();
    if (information == nullptr) return;
    int pixels = 0;
    switch (width) {
        case PopupWidth::SMALL: pixels = SmallWidth; break;
        case PopupWidth::MEDIUM: pixels = MediumWidth; break;
        case PopupWidth::LARGE: pixels = LargeWidth; break;
    }
    if (pixels == 0) return;
    // The outline and shadow copies wrap at the same width, or they would break the text elsewhere.
    if (Localization::LabelGroup* group = GroupOf(information)) {
        for (const auto& member : group->Labels) {
            if (Platform::UI::Label* label = member.Get()) label->SetWidth(pixels);
        }
    } else {
        information->SetWidth(pixels);
    }
}

void MultiplayerGenericConfirmationPopup::HideConfirmationButton() {
    if (UI::UIButtonEnhanced* button = ConfirmationButton.Get()) button->GetGameObject()->SetActive(false);
}

void MultiplayerGenericConfirmationPopup::RepositionButtons() {
    if (Platform::UI::Grid* grid = ButtonsTable.Get()) grid->Reposition();
}

void MultiplayerGenericConfirmationPopup::Confirm() {
    GenericConfirmationPopup::Confirm();
    PlayDisappear();
    CloseSelf();
}

void MultiplayerGenericConfirmationPopup::Cancel() {
    GenericConfirmationPopup::Cancel();
    PlayDisappear();
    CloseSelf();
}

void MultiplayerGenericConfirmationPopup::CloseSelf() {
    // Closes even when the answer reached no one (no result callback), so such a popup still goes.
    if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(this);
}

void MultiplayerGenericConfirmationPopup::PlayAppear() {
    Platform::Audio::AudioManager::PlaySound(Sound::GuiSoundGroupName(Sound::GuiSoundType::MultCagePopUpAppear), 1.0f);
}

void MultiplayerGenericConfirmationPopup::PlayDisappear() {
    Platform::Audio::AudioManager::PlaySound(Sound::GuiSoundGroupName(Sound::GuiSoundType::MultCagePopUpDisappear), 1.0f);
}

void MultiplayerGenericConfirmationPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    ConfirmationButton = map.Map(ConfirmationButton);
    CancelButton = map.Map(CancelButton);
    TitleLabel = map.Map(TitleLabel);
    InformationLabel = map.Map(InformationLabel);
    ConfirmationButtonLabel = map.Map(ConfirmationButtonLabel);
    CancelButtonLabel = map.Map(CancelButtonLabel);
    ButtonsTable = map.Map(ButtonsTable);
}

}  // namespace Corvane::Multiplayer::GUI::Panels
