#include "net/records/player/PlayerRequestRecordRows.h"

#include "net/records/player/CreateByFacebookReferralTO.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/player/PlayerModelList.h"
#include "net/records/player/ReplaceNameModel.h"
#include "net/records/player/RetrieveByUniqueDeviceIdTO.h"
#include "net/records/player/RetrieveTO.h"
#include "net/records/player/UpdateAvatarTO.h"
#include "net/records/player/UpdateFacebookIdTO.h"
#include "net/records/player/UpdateLanguageTO.h"
#include "net/records/player/UpdateNameTO.h"
#include "net/records/player/UpdateNicknameTO.h"

namespace Corvane::Network::Records {

void AddPlayerRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<TO::BasicInformation::UpdateAvatarTO>();
    table.Add<TO::BasicInformation::UpdateFacebookIdTO>();
    table.Add<TO::BasicInformation::UpdateNameTO>();
    table.Add<TO::BasicInformation::UpdateNicknameTO>();
    table.Add<TO::CreatePlayer::CreateByFacebookReferralTO>();
    table.Add<TO::CreatePlayer::CreatePlayerTO>();
    table.Add<TO::Language::UpdateLanguageTO>();
    table.Add<TO::Retrieve::RetrieveByUniqueDeviceIdTO>();
    table.Add<TO::Retrieve::RetrieveTO>();
    // Twins of the profile records that the save and migration requests carry.
    table.Add<Wire::List<std::shared_ptr<POCO::PlayerModel>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::ReplaceNameModel>>>();
    table.Add<POCO::PlayerModel>();
    table.Add<POCO::PlayerModelList>();
    table.Add<POCO::ReplaceNameModel>();
}

}  // namespace Corvane::Network::Records
