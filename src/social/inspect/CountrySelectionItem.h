#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "player/Country.h"

namespace Corvane::Social {

class CountrySelectionPopup;

// One entry of the country list: it shows the country's name, and a tap on it picks the country in
// the popup that lists it.
class CountrySelectionItem : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> CountryLabel;

    const Players::Country& Country() const { return _country; }

    void Setup(const Players::Country& country, CountrySelectionPopup* popup);
    // Bound to the entry's own button.
    void OnSelect();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;

private:
    Players::Country _country;
    Platform::ObjectRef<CountrySelectionPopup> _popup;
};

}  // namespace Corvane::Social
