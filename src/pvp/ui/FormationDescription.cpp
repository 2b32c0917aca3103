#include "pvp/ui/FormationDescription.h"

#include <string>

#include "platform/engine/CloneMap.h"

namespace Corvane::Multiplayer {

void FormationDescription::RemapReferences(const Platform::CloneMap& map) { LeagueLabel = map.Map(LeagueLabel); }

void FormationDescription::Setup() { ++_setups; }

void FormationDescription::ShowFormation(const POCO::Multiplayer::Formation& formation) {
    _shownId = formation.Id;
    if (Platform::UI::Label* label = LeagueLabel.Get()) label->SetText(std::to_string(formation.League));
}

}  // namespace Corvane::Multiplayer
