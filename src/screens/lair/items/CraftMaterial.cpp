/*
 * Keeps one list entry's look in step with its mineral and count, and hands taps and drags to the
 * CraftPanel singleton, which decides whether and where a mineral may go. The panel fills an entry
 * through Set, hides it through Remove and redraws its number with Sum(0) after writing Count.
 * DragStart gives the panel the moving copy, and DragRelease passes it on with the surface under
 * it.
 */
#include "screens/lair/items/CraftMaterial.h"

#include "core/collections/EnumCache.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "screens/lair/items/MineralTooltip.h"
#include "screens/lair/items/CraftPanel.h"
#include "ui/UIDragDropItemEnhanced.h"

namespace Corvane::Lair::Items {

void CraftMaterial::Awake() {
    auto* drag = GetGameObject()->GetComponent<UI::UIDragDropItemEnhanced>();
    if (drag == nullptr) return;
    drag->GenerateCallbacksFor(this, &CraftMaterial::DragStart, &CraftMaterial::DragRelease, &CraftMaterial::DragValidation);
}

void CraftMaterial::Set(const MineralAsset* mineral, int count) {
    GetGameObject()->SetActive(true);
    Shown = true;
    Mineral = mineral;
    Count = count;
    // A null mineral leaves the old sprites in place. A rank below 1 clears RankSprite, while rank
    // 3 gives "Rank-3-Icon".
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
    // Zero is a plain redraw: CountText and Gray are worked out again from Count as it stands.
    Count += value;
    CountText = CounterShown ? std::to_string(Count) : "";
    Gray = Count == 0;
}

void CraftMaterial::ShowCounter(bool show) {
    CounterShown = show;
    CountText = show ? std::to_string(Count) : "";
}

bool CraftMaterial::DragValidation() const {
    auto* panel = CraftPanel::Instance();
    return panel != nullptr && panel->CanDragMaterial(*this);
}

void CraftMaterial::DragStart(UI::UIDragDropItemEnhanced* clone) {
    auto* panel = CraftPanel::Instance();
    Platform::GameObject* copy = clone != nullptr ? clone->GetGameObject() : nullptr;
    if (panel == nullptr || copy == nullptr || Mineral == nullptr) return;
    Platform::Audio::AudioManager::PlaySound("DragStart");
    if (auto* shown = copy->GetComponent<CraftMaterial>()) shown->ShowCounter(false);
    panel->MaterialDragStarted(*Mineral, copy);
}

void CraftMaterial::DragRelease(UI::UIDragDropItemEnhanced* clone, Platform::GameObject* surface) {
    Platform::GameObject* copy = clone != nullptr ? clone->GetGameObject() : nullptr;
    auto* panel = CraftPanel::Instance();
    if (copy == nullptr) return;
    if (panel == nullptr || Mineral == nullptr) {
        // Without a panel nobody will land the copy, so it is destroyed here instead of staying on
        // screen.
        Platform::Object::Destroy(copy);
        return;
    }
    panel->MaterialDropped(*Mineral, copy, surface, GetGameObject());
}

void CraftMaterial::OnClick() {
    if (auto* panel = CraftPanel::Instance()) panel->TapMaterial(this);
}

void CraftMaterial::OnDestroy() { MineralTooltip::Hide(_tooltip); }

void CraftMaterial::OnLongPress(bool pressed, bool released) {
    (void)released;
    if (!pressed) {
        MineralTooltip::Hide(_tooltip);
        return;
    }
    // A hidden entry still holds its last mineral, so Shown is tested too; a tooltip already open
    // is not opened twice.
    if (!(Shown && Mineral != nullptr) || _tooltip) return;
    _tooltip = MineralTooltip::Show(GetGameObject(), *Mineral, Mineral->Type == Minerals::MineralType::Enhancer ? "Gem" : Mineral->Type == Minerals::MineralType::Rune ? "Rune" : "Mineral", Platform::Vector3(0.0f, 100.0f, 0.0f));
}

}  // namespace Corvane::Lair::Items
