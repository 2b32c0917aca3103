/*
 * Takes a dragged minion or upgrade box and passes it to the panel's mediator to be merged into
 * the selected minion. A drag runs through Focus, which opens the hit area and shows the cost,
 * then Over and Out as the card enters and leaves, Drop on release, and Unfocus, which closes the
 * area again. The instructions' opacity follows these steps: 0 at rest, 0.25 while focused and 1
 * under the card.
 */
#include "pvp/team/inventory/MergeContainerDropSpot.h"

#include <string>

#include "app/localization/LabelGroup.h"
#include "core/registry/Alias.h"
#include "net/shared/SharedInventoryUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "player/handler/PlayerHandler.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"

namespace Corvane::Multiplayer {

using POCO::Multiplayer::ClassType;
using SharedUtil::Multiplayer::SharedInventoryUtil;

void MergeContainerDropSpot::FixAnchorForNewIOSResolution() {
    if (Platform::UI::Widget* widget = MyUiWidget.Get()) widget->RightAnchor.Absolute = NotchedScreenRightOffset;
}

void MergeContainerDropSpot::Awake() {
    if (Platform::UI::Widget* instructions = Instructions.Get()) instructions->SetAlpha(0.0f);
    SetHitArea(false);
    // The widget has to be found before the notch adjustment below, which does nothing without
    // one.
    if (MyUiWidget.Get() == nullptr) MyUiWidget = GetGameObject()->GetComponent<Platform::UI::Widget>();
    // A notched screen's rounded corners would cut it: its edge moves in.
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler != nullptr && handler->IsPlayingOnIphoneX) FixAnchorForNewIOSResolution();
}

void MergeContainerDropSpot::RemapReferences(const Platform::CloneMap& map) {
    Visuals = map.Map(Visuals);
    Instructions = map.Map(Instructions);
    UpgradeValue = map.Map(UpgradeValue);
    MyUiWidget = map.Map(MyUiWidget);
}

void MergeContainerDropSpot::SetHitArea(bool enabled) {
    if (auto* area = GetGameObject()->GetComponent<Platform::UI::TouchArea>()) area->SetEnabled(enabled);
}

// The mediator's CanMerge is not enough on its own: a card of the party is refused, and so is a
// kind other than a minion or an upgrade box.
bool MergeContainerDropSpot::ValidateDrop(ItemRenderer* dragged) {
    auto* mediator = InventoryPanelMediator::Instance();
    return dragged != nullptr && mediator != nullptr && mediator->CanMerge(dragged) && !dragged->IsAtParty &&
           (dragged->PointerType == ClassType::MINION || dragged->PointerType == ClassType::UPGRADE);
}

int MergeContainerDropSpot::CostOf(const ItemRenderer& dragged) {
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    if (!config) return 1;
    if (dragged.PointerType == ClassType::MINION) {
        // The price comes from the dragged minion alone; the selected one plays no part in it.
        if (const auto minion = dragged.GetMinion()) return SharedInventoryUtil::GetUpgradeCost(*minion, *config);
    } else if (dragged.PointerType == ClassType::UPGRADE) {
        auto* mediator = InventoryPanelMediator::Instance();
        const auto selected = mediator != nullptr ? mediator->GetSelectedMinion() : nullptr;
        const auto box = dragged.GetUpgradeBox();
        if (selected && box) {
            // The box's price depends on how many upgrades the selected minion already has active,
            // so 2 active ones pass 2. A missing list is created empty on the minion itself, which
            // makes the count 0.
            if (!selected->UpgradesActive) selected->UpgradesActive.emplace();
            return SharedInventoryUtil::GetUpgradeBoxUseCost(*box, *config, static_cast<int>(selected->UpgradesActive->size()));
        }
    }
    return 1;
}

void MergeContainerDropSpot::Focus(ItemRenderer* dragged) {
    SetHitArea(true);
    if (Platform::UI::Widget* instructions = Instructions.Get()) {
        // An earlier hover may have left the instructions tilted, so they start upright.
        instructions->GetTransform()->SetLocalEulerAngles(Platform::Vector3(0.0f, 0.0f, 0.0f));
        FadeTo(instructions, 0.25f);
    }
    // The cost is worked out once per focus; Over and Out do not refresh it if the selection
    // changes during the drag.
    const int cost = dragged != nullptr ? CostOf(*dragged) : 1;
    if (Localization::LabelGroup* label = UpgradeValue.Get()) label->SetText(std::to_string(cost));
}

// Reverses what Focus did. The scale, the tilt and the mediator's MergeOver are reversed by Out
// instead.
void MergeContainerDropSpot::Unfocus(ItemRenderer* dragged) {
    (void)dragged;
    SetHitArea(false);
    FadeTo(Instructions.Get(), 0.0f, 0.1f);
}

void MergeContainerDropSpot::Over(ItemRenderer* dragged) {
    if (Platform::Transform* visuals = Visuals.Get()) Platform::Tweening::TransformTweens::Scale(visuals, 1.05f, TweenTime);
    // The mediator hears of the hover here and of its end through MergeOut, so Over and Out need
    // to come in pairs.
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->MergeOver(dragged);
    FadeTo(Instructions.Get(), 1.0f);
    if (Platform::UI::Widget* instructions = Instructions.Get()) TiltTo(instructions->GetTransform(), -2.5f, 1.05f);
}

void MergeContainerDropSpot::Out(ItemRenderer* dragged) {
    if (Platform::Transform* visuals = Visuals.Get()) Platform::Tweening::TransformTweens::Scale(visuals, 1.0f, TweenTime);
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->MergeOut(dragged);
    FadeTo(Instructions.Get(), 0.25f);
    if (Platform::UI::Widget* instructions = Instructions.Get()) TiltTo(instructions->GetTransform(), 0.0f, 1.0f);
}

void MergeContainerDropSpot::Drop(ItemRenderer* dragged) {
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->TryMerge(dragged);
}

}  // namespace Corvane::Multiplayer
