#include "pvp/ui/MultiplayerSpecialOfferPopup.h"

#include <memory>
#include <string>

#include "ui/GuiSoundType.h"
#include "net/records/pvp/ChestContent.h"
#include "net/service/BusinessErrors.h"
#include "net/service/PlayerService.h"
#include "platform/log/LogSink.h"
#include "platform/audio/AudioManager.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/team/chests/MultiplayerChestReveal.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer::GUI::Panels {

namespace {

void PlayGuiSound(Sound::GuiSoundType sound) { Platform::Audio::AudioManager::PlaySound(Sound::GuiSoundGroupName(sound), 1.0f); }

}  // namespace

void MultiplayerSpecialOfferPopup::Confirm() {
    // Once per popup: a second tap while it closes asks the server nothing more.
    if (_requested) return;
    _requested = true;
    GenericConfirmationPopup::Confirm();
    PlayGuiSound(Sound::GuiSoundType::MultCagePopUpDisappear);
    if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(this);
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = ::Assets::Scripts::Service::PlayerService::Instance();
    if (player == nullptr || service == nullptr) return;
    service->GiveExclusiveMinion(
        player->Id,
        [](const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) {
            Players::Player* receiver = Players::PlayerHandler::CurrentPlayer();
            if (receiver != nullptr && receiver->MultiplayerData) receiver->MultiplayerData->MinionSkinToCollect = false;
            if (content && Players::IMultiplayerRewards::Current != nullptr) Players::IMultiplayerRewards::Current->AddNewContent(*content);
            MultiplayerChestReveal::Open(content, ChestModel);
        },
        // The server keeps the record of having given it: a refusal means there is nothing to give,
        // so the offer ends for this run, and the game goes on instead of quitting on the error popup.
        [](Network::Service::BusinessErrors error) {
            Players::Player* receiver = Players::PlayerHandler::CurrentPlayer();
            if (receiver != nullptr && receiver->MultiplayerData) receiver->MultiplayerData->MinionSkinToCollect = false;
            Platform::Debug::LogWarning("MultiplayerSpecialOfferPopup: the exclusive minion was refused (error " +
                                        std::to_string(static_cast<int>(error)) + "); the offer ends");
        });
}

void MultiplayerSpecialOfferPopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    // Closing sounds as the popup goes, not as it came; a confirmed offer has sounded its going.
    if (!_requested) PlayGuiSound(Sound::GuiSoundType::MultCagePopUpDisappear);
    Callback = nullptr;
}

void MultiplayerSpecialOfferPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    _requested = false;
}

}  // namespace Corvane::Multiplayer::GUI::Panels
