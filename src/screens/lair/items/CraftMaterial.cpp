#include "screens/lair/items/CraftMaterial.h"

#include "core/collections/EnumCache.h"
#include "platform/engine/GameObject.h"
#include "screens/lair/items/CraftPanel.h"

namespace Corvane::Lair::Items {

void CraftMaterial::Set(const MineralAsset* mineral, int count) {
    GetGameObject()->SetActive(true);
    Shown = true;
    Mineral = mineral;
    Count = count;
    if (mineral != nullptr) {
        IconSprite = mineral->IconSpriteName;
        FrameSprite = "Item-Quality-" + Utils::EnumCache<Units::Items::ItemRarity>::String(mineral->Rarity);
        RankSprite = mineral->Rank >= 1 ? "Rank-" + std::to_string(mineral->Rank) + "-Icon" : "";
    }
    Sum(0);
}

void CraftMaterial::Remove() {
    if (!Shown) return;
    Shown = false;
    GetGameObject()->SetActive(false);
}

void CraftMaterial::Sum(int value) {
    Count += value;
    CountText = std::to_string(Count);
    Gray = Count == 0;
}

void CraftMaterial::OnClick() {
    if (auto* panel = CraftPanel::Instance()) panel->TapMaterial(this);
}

}  // namespace Corvane::Lair::Items
