/*
 * Turns the recipe and the alloy's element into sprite names, a badge alpha and tweened glow
 * values. Set fills the recipe's part, SetElement the element's icon and colours, and ShowGlow the
 * glow and particles; each can be called without the others. ShowGlow and SetElement share the
 * particle list that Effects gathers on first use.
 */
#include "screens/lair/items/CraftedItem.h"

#include "core/collections/EnumCache.h"
#include "items/catalogues/EquipmentConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "screens/lair/items/FieldTweens.h"

namespace Corvane::Lair::Items {

using Platform::Tweening::Tweens;

void CraftedItem::Awake() {
    IconSprite.clear();
    GlowScale = 0.0f;
    RankAlpha = 0.0f;
    Effects();
}

const std::vector<Platform::ObjectRef<Platform::ParticleSystem>>& CraftedItem::Effects() {
    if (_collected) return _particles;
    // Set before the root is looked at, so a missing root counts as collected too and later calls
    // return the empty list.
    _collected = true;
    if (auto* root = Particles.Get()) {
        for (auto* effect : root->GetComponentsInChildren<Platform::ParticleSystem>(true)) _particles.emplace_back(effect);
    }
    return _particles;
}

void CraftedItem::Set(const Units::Items::EquipmentConfig* recipe) {
    if (recipe == nullptr) {
        IconSprite = FrameSprite = "nada";
        return;
    }
    IconSprite = recipe->IconSpriteName;
    FrameSprite = "Item-Quality-" + Utils::EnumCache<Units::Items::ItemRarity>::String(recipe->Rarity);
    // A rank below 1 hides the badge by alpha alone; RankSprite keeps its last name. Rank 3 gives
    // "Rank-3-Icon".
    if (recipe->Rank < 1) {
        RankAlpha = 0.0f;
        return;
    }
    RankAlpha = 1.0f;
    RankSprite = "Rank-" + std::to_string(recipe->Rank) + "-Icon";
}

void CraftedItem::ShowGlow(bool show) {
    // A growth still waiting out its 0.4 s delay must not start after a hide.
    Tweens::Kill(&GlowScale);
    for (const auto& ref : Effects()) {
        auto* effect = ref.Get();
        if (effect == nullptr) continue;
        if (show) {
            effect->Play(true);
        } else {
            effect->Stop(true);
        }
    }
    if (show) {
        TweenField(this, &CraftedItem::GlowScale, 1.0f, 0.45f).SetDelay(0.4f);
    } else {
        TweenField(this, &CraftedItem::GlowScale, 0.0f, 0.45f);
    }
}

void CraftedItem::SetElement(Units::Items::EquipmentElement element, Platform::Color spriteColor,
                             Platform::Color gfxColor) {
    // Regular hides the icon, but the colours still tween to those passed in.
    ElementShown = element != Units::Items::EquipmentElement::Regular;
    if (ElementShown) ElementSprite = "Icon-" + Utils::EnumCache<Units::Items::EquipmentElement>::String(element);
    Tweens::Kill(&GlowColor);
    TweenColor(this, &CraftedItem::GlowColor, spriteColor, 0.2f, GetGameObject());
    for (const auto& ref : Effects()) {
        if (auto* effect = ref.Get()) {
            Tweens::Kill(&effect->StartColor);
            TweenColor(effect, &Platform::ParticleSystem::StartColor, gfxColor, 0.2f, effect->GetGameObject());
        }
    }
}

}  // namespace Corvane::Lair::Items
