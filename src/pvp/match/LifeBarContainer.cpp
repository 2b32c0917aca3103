/*
 * Points a copied container's two bars and two name labels at what the clone map gives for them,
 * so that the copy does not go on driving the bars and labels of its template.
 */
#include "pvp/match/LifeBarContainer.h"

#include "app/localization/LabelGroup.h"
#include "platform/engine/Transform.h"
#include "pvp/match/TeamLifeBar.h"

namespace Corvane::Multiplayer {

void LifeBarContainer::Awake() { _originalPosition = GetTransform()->LocalPosition(); }
void LifeBarContainer::ResetToOriginalPosition() { GetTransform()->SetLocalPosition(_originalPosition); }

void LifeBarContainer::RemapReferences(const Platform::CloneMap& map) {
    LeftLifeBar = map.Map(LeftLifeBar.Get());
    RightLifeBar = map.Map(RightLifeBar.Get());
    AllyNameLabel = map.Map(AllyNameLabel.Get());
    OpponentNameLabel = map.Map(OpponentNameLabel.Get());
}

}  // namespace Corvane::Multiplayer
