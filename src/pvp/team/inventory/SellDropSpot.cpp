/*
 * Slides a sell area in and out around a dragged card and passes a dropped card to the panel's
 * mediator for sale. The first Focus records the resting place in _finalPosition, and the later
 * moves are measured from it: the full Translation away when hidden, a tenth of it while a drag
 * runs, none under the card. Unfocus, Over and Out do nothing until that first Focus has happened.
 */
#include "pvp/team/inventory/SellDropSpot.h"

#include <string>

#include "app/localization/LabelGroup.h"
#include "core/registry/Alias.h"
#include "net/shared/SharedInventoryUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Widget.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "ui/HighlightManager.h"

namespace Corvane::Multiplayer {

using Platform::Tweening::Tweens;
using Platform::Tweening::TransformTweens;
using POCO::Multiplayer::ClassType;
using SharedUtil::Multiplayer::SharedInventoryUtil;

void SellDropSpot::Awake() {
    if (Platform::Transform* visuals = Visuals.Get()) visuals->GetGameObject()->SetActive(false);
    if (Platform::UI::Widget* instructions = Instructions.Get()) instructions->SetAlpha(0.0f);
}

void SellDropSpot::RemapReferences(const Platform::CloneMap& map) {
    Visuals = map.Map(Visuals);
    Instructions = map.Map(Instructions);
    SellValue = map.Map(SellValue);
}

bool SellDropSpot::ValidateDrop(ItemRenderer* dragged) { return dragged != nullptr && !dragged->IsAtParty; }

// Reads the card by its kind and prices it with that kind's own rule. A missing configuration,
// missing data or a kind without a case, such as an archetype, gives 0.
int SellDropSpot::PriceOf(const ItemRenderer& dragged) {
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    if (!config) return 0;
    switch (dragged.PointerType) {
        case ClassType::MINION:
            if (const auto minion = dragged.GetMinion()) return SharedInventoryUtil::GetMinionSellValue(*minion, *config);
            return 0;
        case ClassType::FORMATION:
            if (const auto formation = dragged.GetFormation()) return SharedInventoryUtil::GetFormationSellValue(*formation, *config);
            return 0;
        case ClassType::UPGRADE:
            if (const auto box = dragged.GetUpgradeBox()) return SharedInventoryUtil::GetUpgradeBoxSellValue(*box, *config);
            return 0;
        default:
            return 0;
    }
}

void SellDropSpot::MoveTo(Platform::Vector3 position) {
    Platform::Transform* self = GetTransform();
    // The running move is stopped first; otherwise two tweens would pull the area to different
    // places when Over and Out follow each other quickly.
    Tweens::Kill(self);
    TransformTweens::Move(self, position, TweenTime);
}

void SellDropSpot::Focus(ItemRenderer* dragged) {
    Platform::Transform* self = GetTransform();
    if (!_finalPosition) {
        // Read once and reused by later drags, so the screen must have placed the spot before the
        // first focus. The visuals are switched on after the jump to the hidden place, so they do
        // not flash at the final one.
        _finalPosition = self->Position();
        self->SetPosition(*_finalPosition + Translation);
        if (Platform::Transform* visuals = Visuals.Get()) visuals->GetGameObject()->SetActive(true);
    }
    // With a final place of y = 100 and a Translation of y = -200, the area hides at -100 and
    // peeks in at 80.
    MoveTo(*_finalPosition + Translation * 0.1f);
    if (Platform::UI::Widget* instructions = Instructions.Get()) {
        instructions->GetTransform()->SetLocalEulerAngles(Platform::Vector3(0.0f, 0.0f, 0.0f));
        FadeTo(instructions, 0.25f);
    }
    // Without a card the label keeps the price it last showed.
    if (Localization::LabelGroup* label = SellValue.Get(); label != nullptr && dragged != nullptr) {
        label->SetText(std::to_string(PriceOf(*dragged)));
    }
    if (Platform::UI::Widget* instructions = Instructions.Get(); instructions != nullptr && UI::HighlightManager::Instance() != nullptr) {
        UI::HighlightManager::Instance()->Focus(instructions->GetTransform());
    }
}

void SellDropSpot::Unfocus(ItemRenderer* dragged) {
    (void)dragged;
    if (!_finalPosition) return;
    Platform::Transform* self = GetTransform();
    Tweens::Kill(self);
    // MoveTo is not used because this move needs its own easing, a slow start that speeds up on
    // the way out. The visuals stay active; being hidden from now on is just a matter of position.
    TransformTweens::Move(self, *_finalPosition + Translation, TweenTime).SetEase(Platform::Tweening::Ease::InQuad);
    FadeTo(Instructions.Get(), 0.0f, 0.1f);
}

void SellDropSpot::Over(ItemRenderer* dragged) {
    (void)dragged;
    if (!_finalPosition) return;
    MoveTo(*_finalPosition);
    FadeTo(Instructions.Get(), 1.0f);
    if (Platform::UI::Widget* instructions = Instructions.Get()) TiltTo(instructions->GetTransform(), -2.5f, 1.05f);
}

void SellDropSpot::Out(ItemRenderer* dragged) {
    (void)dragged;
    if (!_finalPosition) return;
    MoveTo(*_finalPosition + Translation * 0.1f);
    FadeTo(Instructions.Get(), 0.25f);
    if (Platform::UI::Widget* instructions = Instructions.Get()) TiltTo(instructions->GetTransform(), 0.0f, 1.0f);
}

void SellDropSpot::Drop(ItemRenderer* dragged) {
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->TrySellItem(dragged);
}

}  // namespace Corvane::Multiplayer
