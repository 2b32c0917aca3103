#pragma once

#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "player/Country.h"
#include "social/inspect/CountrySelectionItem.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/ICountrySelectionPopup.h"

namespace Corvane::Social {

// The country list of the configuration, in its configured order, each country an entry; a pick
// confirms the popup and the opener reads SelectedCountry. The entry that stands for any country
// (id -1) is listed only when the opener asks for it.
//
// Contract: the first listed country is preselected, so a confirm without a pick returns it; with no
// country listed nothing is preselected and a confirm is ignored, so an opener never reads a country
// that was not on the list. Every opening makes a new popup, so it is filled once.
class CountrySelectionPopup : public UI::GenericConfirmationPopup, public UI::ICountrySelectionPopup {
public:
    static constexpr int AnyCountryId = -1;
    static constexpr float FadeInDuration = 0.5f;

    Platform::ObjectRef<Platform::GameObject> CountryItemTemplate;
    Platform::ObjectRef<Platform::UI::Grid> GridCountries;
    Platform::ObjectRef<Platform::UI::ScrollView> ScrollCountries;
    // The list's panel, faded in once filled; may be missing.
    Platform::ObjectRef<Platform::UI::Panel> CountriesPanel;
    // The small loading overlay, shown while the list is built; may be missing.
    Platform::ObjectRef<Platform::GameObject> Loader;

    // The chosen country; none while nothing is listed.
    std::optional<Players::Country> SelectedCountry;

    void Setup(bool addAnyCountry) override;
    std::optional<Players::Country> ChosenCountry() const override { return SelectedCountry; }
    void PopulateMembers();
    void SelectCountry(const Players::Country& country);
    void Confirm() override;

    const std::vector<Platform::ObjectRef<CountrySelectionItem>>& Items() const { return _items; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::vector<Platform::ObjectRef<CountrySelectionItem>> _items;
    bool _addAnyCountry = false;
    Platform::Tweening::TweenHandle _fade;
};

}  // namespace Corvane::Social
