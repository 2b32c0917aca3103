/*
 * Shows one alloy slot and turns drags, double clicks and long presses on it into calls on the
 * crafting panel. The panel decides whether a mineral may leave and where it goes; this component
 * keeps only what it displays and what is being dragged. A drag runs from DragValidation through
 * DragStart, which takes the mineral out, to DragRelease, which hands it and the flying copy back
 * to the panel. The glow and colour methods change only the look.
 */
#include "screens/lair/items/CraftingItem.h"

#include "core/collections/EnumCache.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "screens/lair/items/MineralTooltip.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "screens/lair/items/CraftPanel.h"
#include "screens/lair/items/FieldTweens.h"
#include "ui/UIDragDropItemEnhanced.h"

namespace Corvane::Lair::Items {

void CraftingItem::Awake() {
    auto* drag = GetGameObject()->GetComponent<UI::UIDragDropItemEnhanced>();
    if (drag == nullptr) return;
    drag->GenerateCallbacksFor(this, &CraftingItem::DragStart, &CraftingItem::DragRelease, &CraftingItem::DragValidation);
}

// Always ends with an empty view, so a mineral that should stay visible has to be shown again
// afterwards. The panel is not told.
void CraftingItem::SetSlot(bool locked, int index) {
    Locked = locked;
    SlotIndex = index;
    LockSprite = locked ? ItemLocked : "";
    Show(nullptr);
}

// Keeps the pointer, not a copy: the mineral must outlive its display, since a long press reads it
// later. "Empty" serves as the rank sprite both for no mineral and for rank 0.
void CraftingItem::Show(const MineralAsset* mineral) {
    Mineral = mineral;
    if (mineral == nullptr) {
        IconSprite.clear();
        FrameSprite.clear();
        RankSprite = "Empty";
        return;
    }
    IconSprite = mineral->IconSpriteName;
    FrameSprite = "Item-Quality-" + Utils::EnumCache<Units::Items::ItemRarity>::String(mineral->Rarity);
    RankSprite = mineral->Rank != 0 ? "Rank-" + std::to_string(mineral->Rank) + "-Icon" : "Empty";
}

const std::vector<Platform::ObjectRef<Platform::ParticleSystem>>& CraftingItem::Effects() {
    if (_particlesCollected) return _particles;
    _particlesCollected = true;
    if (auto* root = Particles.Get()) {
        for (auto* effect : root->GetComponentsInChildren<Platform::ParticleSystem>(true)) _particles.emplace_back(effect);
    }
    return _particles;
}

// The glow's tweens are keyed by the slot's fields, the colour tweens by the colours, so a new one of
// a kind stops the old one of that kind only; all end with the slot's object.
void CraftingItem::KillGlowTweens() {
    Platform::Tweening::Tweens::Kill(&PathFill);
    Platform::Tweening::Tweens::Kill(&GlowScale);
}

void CraftingItem::KillColorTweens() {
    Platform::Tweening::Tweens::Kill(&PathColor);
    Platform::Tweening::Tweens::Kill(&GlowColor);
    // Reads the list directly, so effects not yet collected are missed; SetElement calls Effects
    // first for that reason.
    for (const auto& ref : _particles) {
        if (auto* effect = ref.Get()) Platform::Tweening::Tweens::Kill(&effect->StartColor);
    }
}


void CraftingItem::ShowGlow(bool show) {
    KillGlowTweens();
    // Each call starts from the opposite end, whatever the fields held, so showing twice replays
    // the growth from 0.
    PathFill = show ? 0.0f : 1.0f;
    GlowScale = show ? 0.0f : 1.0f;
    for (const auto& ref : Effects()) {
        auto* effect = ref.Get();
        if (effect == nullptr) continue;
        if (show) {
            effect->Play(false);
        } else {
            effect->Stop(false);
        }
    }
    // The two directions mirror each other and both last 0.75 s. Showing grows the glow during 0
    // to 0.2 s and fills the path from 0.15 to 0.75 s; hiding drains the path until 0.6 s and
    // shrinks the glow from 0.55 to 0.75 s.
    if (show) {
        TweenField(this, &CraftingItem::GlowScale, 1.0f, 0.2f);
        TweenField(this, &CraftingItem::PathFill, 1.0f, 0.6f).SetEase(Platform::Tweening::Ease::OutSine).SetDelay(0.15f);
    } else {
        TweenField(this, &CraftingItem::PathFill, 0.0f, 0.6f).SetEase(Platform::Tweening::Ease::OutSine);
        TweenField(this, &CraftingItem::GlowScale, 0.0f, 0.2f).SetDelay(0.55f);
    }
}

void CraftingItem::SetElement(Platform::Color spriteColor, Platform::Color gfxColor, bool instant) {
    const auto& effects = Effects();
    // Needed for the instant case as well: a colour tween still running would overwrite the values
    // set below.
    KillColorTweens();
    if (instant) {
        PathColor = GlowColor = spriteColor;
        for (const auto& ref : effects) {
            if (auto* effect = ref.Get()) effect->StartColor = gfxColor;
        }
        return;
    }
    TweenColor(this, &CraftingItem::PathColor, spriteColor, 0.2f, GetGameObject());
    TweenColor(this, &CraftingItem::GlowColor, spriteColor, 0.2f, GetGameObject());
    for (const auto& ref : effects) {
        if (auto* effect = ref.Get()) {
            TweenColor(effect, &Platform::ParticleSystem::StartColor, gfxColor, 0.2f, effect->GetGameObject());
        }
    }
}

bool CraftingItem::DragValidation() const {
    auto* panel = CraftPanel::Instance();
    return panel != nullptr && panel->CanDragOut(SlotIndex);
}

void CraftingItem::OnDoubleClick() {
    auto* panel = CraftPanel::Instance();
    // A double click does not pass through DragValidation, so the same check is made here, before
    // the sound plays.
    if (panel == nullptr || !panel->CanDragOut(SlotIndex)) return;
    Platform::Audio::AudioManager::PlaySound("DragConfirm");
    panel->Unequip(SlotIndex);
}

void CraftingItem::DragStart(UI::UIDragDropItemEnhanced* clone) {
    auto* panel = CraftPanel::Instance();
    Platform::GameObject* copy = clone != nullptr ? clone->GetGameObject() : nullptr;
    if (panel == nullptr || copy == nullptr) return;
    Platform::Audio::AudioManager::PlaySound("Crafting-RemoveMaterial");
    // If the panel gives no mineral, the copy shows as empty and DragRelease destroys it.
    _dragged = panel->TakeOut(SlotIndex, copy);
    _clone = copy;
    if (auto* shown = copy->GetComponent<CraftingItem>()) shown->Show(_dragged);
}

void CraftingItem::DragRelease(UI::UIDragDropItemEnhanced* clone, Platform::GameObject* surface) {
    // Without a clone argument, the copy remembered by DragStart is used.
    Platform::GameObject* copy = clone != nullptr ? clone->GetGameObject() : _clone.Get();
    const MineralAsset* mineral = _dragged;
    // The drag state is cleared before any return, so a finished drag leaves nothing behind for
    // the next one.
    _dragged = nullptr;
    _clone.Reset();
    auto* panel = CraftPanel::Instance();
    if (copy == nullptr) return;
    // With no panel or no mineral nobody takes over the copy, so it is destroyed here; otherwise
    // it is passed on to the panel.
    if (panel == nullptr || mineral == nullptr) {
        Platform::Object::Destroy(copy);
        return;
    }
    // Minerals never move from slot to slot: a drop on any slot puts it back where it came from.
    if (surface != nullptr && surface->GetComponent<CraftingItem>() != nullptr) {
        // SlotIndex is the slot the drag began in, not the one under the pointer.
        panel->PutBack(SlotIndex, *mineral, copy);
    } else {
        // Also reached when the drop hit no surface at all.
        panel->ReturnToList(*mineral, copy);
    }
}

// A slot destroyed during a long press would otherwise leave its tooltip open.
void CraftingItem::OnDestroy() { MineralTooltip::Hide(_tooltip); }

void CraftingItem::OnLongPress(bool pressed, bool released) {
    (void)released;
    if (!pressed) {
        MineralTooltip::Hide(_tooltip);
        return;
    }
    // Only an open slot with a mineral has something to tell, and a tooltip already held is not
    // opened twice.
    if (!(!Locked && Mineral != nullptr) || _tooltip) return;
    // Enhancers are labelled "Gem"; every other kind, runes included, gets "Mineral".
    _tooltip = MineralTooltip::Show(GetGameObject(), *Mineral, Mineral->Type == Minerals::MineralType::Enhancer ? "Gem" : "Mineral", Platform::Vector3(500.0f, 0.0f, 0.0f));
}

}  // namespace Corvane::Lair::Items
