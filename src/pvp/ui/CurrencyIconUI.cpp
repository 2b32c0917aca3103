/*
 * Fills a reward list's currency entry with an icon and an amount and ties its dragging to a
 * scroll view; a widget reference left empty is skipped.
 */
#include "pvp/ui/CurrencyIconUI.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/DragScrollView.h"

namespace Corvane::Multiplayer::GUI {

void CurrencyIconUI::SetSprite(const std::string& spriteName) {
    Platform::UI::Sprite* icon = Sprite.Get();
    if (icon == nullptr) return;
    icon->SpriteName = spriteName;
    icon->GetGameObject()->SetActive(!spriteName.empty());
}

void CurrencyIconUI::SetText(std::string value) {
    if (Localization::LabelGroup* amount = Amount.Get()) amount->SetText(std::move(value));
}

void CurrencyIconUI::AddScrollView(Platform::ObjectRef<Platform::UI::ScrollView> scrollView) {
    DragScrollView = scrollView;
    // The binding is made on this component's own object, while the reference stored above is what
    // RemapReferences maps for a clone.
    Platform::UI::DragScrollView::Bind(*GetGameObject(), scrollView.Get());
}

void CurrencyIconUI::RemapReferences(const Platform::CloneMap& map) {
    Sprite = map.Map(Sprite);
    Amount = map.Map(Amount);
    DragScrollView = map.Map(DragScrollView);
}

}  // namespace Corvane::Multiplayer::GUI
