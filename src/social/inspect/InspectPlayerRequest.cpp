/*
 * Asks the player service for a player and wraps the model it returns in an InspectedPlayer, the
 * type InspectPopup::Setup casts to in order to reach the model.
 */
#include "social/inspect/InspectPlayerRequest.h"

#include "net/service/PlayerService.h"
#include "platform/log/LogSink.h"
#include "social/inspect/InspectedPlayer.h"

namespace Corvane::Social {

void InspectPlayerRequest::Inspect(const std::string& playerId, const Platform::Object* target,
                                   std::function<void(std::shared_ptr<const UI::IInspectedPlayer>)> answered,
                                   std::function<void()> refused) {
    using ::Assets::Scripts::Service::PlayerService;
    PlayerService* service = PlayerService::Instance();
    // The log entry is the only sign on this path: neither callback runs.
    if (service == nullptr) {
        Platform::Debug::LogError("InspectPlayerRequest: no player service; the player is not asked for");
        return;
    }
    service->Inspect(playerId,
                     PlayerService::Answer<POCO::PlayerModel>(
                         target,
                         [answered = std::move(answered)](const std::shared_ptr<POCO::PlayerModel>& player) {
                             // An answer without a player is passed on as null, so `answered` has
                             // to accept null.
                             answered(player != nullptr ? std::make_shared<InspectedPlayer>(player) : nullptr);
                         }),
                     PlayerService::Errors(target, [refused = std::move(refused)](Network::Service::BusinessErrors) { refused(); }));
}

}  // namespace Corvane::Social
