/*
 * Connects an entry's button to the popup that listed it: Setup stores the country and the popup,
 * and a tap hands that country to SelectCountry.
 */
#include "social/inspect/CountrySelectionItem.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "social/inspect/CountrySelectionPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Social {

void CountrySelectionItem::Awake() {
    auto* button = GetGameObject()->GetComponent<UI::UIButtonEnhanced>();
    if (button == nullptr) return;
    // The click handler holds a reference that it resolves on each tap, so an entry destroyed in
    // the meantime is skipped.
    Platform::ObjectRef<CountrySelectionItem> self(this);
    button->onClick.Subscribe([self] {
        if (CountrySelectionItem* item = self.Get()) item->OnSelect();
    });
}

void CountrySelectionItem::Setup(const Players::Country& country, CountrySelectionPopup* popup) {
    _country = country;
    if (auto* label = CountryLabel.Get()) label->SetText(country.Name());
    _popup = popup;
}

void CountrySelectionItem::OnSelect() {
    CountrySelectionPopup* popup = _popup.Get();
    if (popup == nullptr) return;
    popup->SelectCountry(_country);
}

void CountrySelectionItem::RemapReferences(const Platform::CloneMap& map) {
    CountryLabel = map.Map(CountryLabel);
    // A copy belongs to no popup until Setup gives it one, so until then its taps do nothing.
    _popup = {};
}

}  // namespace Corvane::Social
