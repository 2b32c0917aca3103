#include "pvp/match/LifeBarContainer.h"

#include "app/localization/LabelGroup.h"
#include "pvp/match/TeamLifeBar.h"

namespace Corvane::Multiplayer {

void LifeBarContainer::RemapReferences(const Platform::CloneMap& map) {
    LeftLifeBar = map.Map(LeftLifeBar.Get());
    RightLifeBar = map.Map(RightLifeBar.Get());
    AllyNameLabel = map.Map(AllyNameLabel.Get());
    OpponentNameLabel = map.Map(OpponentNameLabel.Get());
}

}  // namespace Corvane::Multiplayer
