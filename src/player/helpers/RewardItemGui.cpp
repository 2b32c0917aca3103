#include "player/helpers/RewardItemGui.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Players {

void RewardItemGui::ShowQuantityLabels(bool) { SetQuantityShown(true); }

void RewardItemGui::HideQuantityLabels(bool) { SetQuantityShown(false); }

void RewardItemGui::SetQuantityShown(bool shown) {
    _quantityShown = shown;
    if (auto* label = QuantityLabel.Get()) label->GetGameObject()->SetActive(shown);
    if (auto* border = QuantityBorder.Get()) border->GetGameObject()->SetActive(shown);
}

void RewardItemGui::RemapReferences(const Platform::CloneMap& map) {
    RaritySprite = map.Map(RaritySprite);
    IconSprite = map.Map(IconSprite);
    RankIconSprite = map.Map(RankIconSprite);
    QuantityLabel = map.Map(QuantityLabel);
    QuantityBorder = map.Map(QuantityBorder);
}

}  // namespace Corvane::Players
