#include "net/service/PlayerService.h"

#include "core/util/TextFormat.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/service/RequestHandler.h"
#include "net/service/RequestServices.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/PlayerPrefs.h"

namespace Assets::Scripts::Service {

using Corvane::Network::Service::RequestHandler;
using Corvane::Network::Service::RequestServices;

std::string PlayerService::Path(const std::string& action) {
    return Corvane::Util::TextFormat::Format("{0}/{1}", {Family, action});
}

void PlayerService::Awake() { mock_ = Platform::PlayerPrefs::GetInt(PlayOfflineKey, 0) == 1; }

void PlayerService::Create(const std::string& UDID, const std::string& playerName, RequestCallback<> callback,
                           RequestCallback<BusinessErrors> customErrorCallback) {
    auto record = std::make_shared<TO::CreatePlayer::CreatePlayerTO>();
    record->UDID = UDID;
    record->Name = playerName;
    record->SystemMemorySize = Platform::DeviceInfo::systemMemorySize();
    record->DeviceModel = Platform::DeviceInfo::deviceModel();
    record->OperationalSystem = Platform::DeviceInfo::operatingSystem();
    if (const auto* texts = RequestServices::Texts) {
        record->Language = texts->CurrentLanguageName();
    }
    RequestHandler::ExecuteRequest(Path("create"), std::move(record), true, std::move(callback),
                                   std::move(customErrorCallback));
}

void PlayerService::RetrieveServerStatus(
    RequestCallback<const std::shared_ptr<POCO::Server::ServerStatusModel>&> callback,
    RequestCallback<BusinessErrors> customErrorCallback) {
    RequestHandler::ExecuteRequest<std::string, POCO::Server::ServerStatusModel>(
        Path("heartbeat"), std::make_shared<std::string>(), false, std::move(callback), std::move(customErrorCallback));
}

}  // namespace Assets::Scripts::Service
