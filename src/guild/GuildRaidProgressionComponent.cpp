#include "guild/GuildRaidProgressionComponent.h"

namespace Corvane::Guild {

void GuildRaidProgressionComponent::SetupInfo() { _shownRaidPoints = _guild ? _guild->CurrentRaidPoints : 0; }

}  // namespace Corvane::Guild
