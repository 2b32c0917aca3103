#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "net/records/player/PlayerModel.h"

namespace Corvane::Network::Service {

// The offline mock's local copy of the player: one JSON text under the preference "player". Each
// record is an object of its members under their short JSON names (members without one under
// their own name), dates as ISO 8601 texts that keep their kind, enumerations as numbers; the
// members the mock has no use for, and the device identity, are never written.
class PlayerMockStore {
public:
    static constexpr const char* PlayerKey = "player";

    // The JSON text of a player, and the player read back from one (null for the empty text).
    // Reading throws std::exception for a text that is not a record of this form.
    static std::string Write(const POCO::PlayerModel& player);
    static std::shared_ptr<POCO::PlayerModel> Read(std::string_view text);

    // The stored copy; null when there is none or when the stored text is not a record (that
    // is logged, and the text is left as it is).
    static std::shared_ptr<POCO::PlayerModel> Get();
    static void Save(const POCO::PlayerModel& player);
    static void Remove();
};

}  // namespace Corvane::Network::Service
