#include "net/records/player/PlayerRecordRows.h"

#include "net/records/player/PlayerModel.h"
#include "net/records/player/PlayerModelList.h"
#include "net/records/player/ReplaceNameModel.h"

namespace Corvane::Network::Records {

void AddPlayerServerRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::PlayerModel>>>();
    table.Add<POCO::PlayerModel>();
    table.Add<POCO::PlayerModelList>();
    table.Add<POCO::ReplaceNameModel>();
}

}  // namespace Corvane::Network::Records
