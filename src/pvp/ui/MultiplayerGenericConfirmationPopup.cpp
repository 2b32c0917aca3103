#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"

#include "level/presentation/sound/GuiSoundType.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer::GUI::Panels {

namespace {

void Write(const Platform::ObjectRef<Platform::UI::Label>& label, const std::string& text) {
    if (Platform::UI::Label* shown = label.Get(); shown != nullptr && !text.empty()) shown->SetText(text);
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
    switch (width) {
        case PopupWidth::SMALL: information->SetWidth(SmallWidth); break;
        case PopupWidth::MEDIUM: information->SetWidth(MediumWidth); break;
        case PopupWidth::LARGE: information->SetWidth(LargeWidth); break;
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
