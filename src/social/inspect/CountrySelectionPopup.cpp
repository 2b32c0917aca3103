/*
 * Builds a list of countries to pick from and keeps the chosen one. Setup stores the any-country
 * option, has PopulateMembers clone an entry per country, then takes the first entry as the choice
 * and fades the panel in. A tap travels from the entry to SelectCountry, which replaces the choice
 * and confirms at once.
 */
#include "social/inspect/CountrySelectionPopup.h"

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/WidgetTweens.h"
#include "player/GeographicLocationAsset.h"

namespace Corvane::Social {

namespace {
// Without a holder or a location asset the result is empty, which leaves Setup nothing to
// preselect.
std::vector<Players::Country> ConfiguredCountries() {
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    if (holder == nullptr) return {};
    const auto location = holder->Get<Players::GeographicLocationAsset>();
    return location ? location->Countries : std::vector<Players::Country>{};
}
}  // namespace

void CountrySelectionPopup::Setup(bool addAnyCountry) {
    if (auto* loader = Loader.Get()) loader->SetActive(true);
    auto* panel = CountriesPanel.Get();
    if (panel != nullptr) panel->Alpha = 0.0f;
    if (auto* scroll = ScrollCountries.Get()) scroll->ResetPosition();
    // PopulateMembers reads this flag, so it is stored first. With configured ids -1, 4 and 9,
    // false lists 4 and 9 and preselects 4; true lists all three and preselects -1.
    _addAnyCountry = addAnyCountry;
    PopulateMembers();
    SelectedCountry.reset();
    for (const auto& ref : _items) {
        if (const CountrySelectionItem* item = ref.Get()) {
            SelectedCountry = item->Country();
            break;
        }
    }
    if (auto* loader = Loader.Get()) loader->SetActive(false);
    if (panel != nullptr) _fade = Platform::UI::WidgetTweens::Alpha(panel, 1.0f, FadeInDuration);
}

void CountrySelectionPopup::PopulateMembers() {
    for (const auto& ref : _items) {
        if (CountrySelectionItem* item = ref.Get()) item->GetGameObject()->SetActive(false);
    }
    Platform::GameObject* entryTemplate = CountryItemTemplate.Get();
    Platform::UI::Grid* grid = GridCountries.Get();
    if (entryTemplate == nullptr || grid == nullptr) {
        Platform::Debug::LogError("CountrySelectionPopup: no entry template or grid; no country is listed");
        return;
    }
    for (const Players::Country& country : ConfiguredCountries()) {
        if (!_addAnyCountry && country.Id == AnyCountryId) continue;
        Platform::GameObject* entry = Platform::Object::Instantiate(entryTemplate, &grid->GetGameObject()->GetTransform());
        entry->SetActive(true);
        entry->SetName(country.Name());
        auto* item = entry->GetComponent<CountrySelectionItem>();
        if (item == nullptr) {
            Platform::Debug::LogError("CountrySelectionPopup: the entry template holds no CountrySelectionItem");
            // This copy is not in _items yet, so nothing else would remove it. Further copies of
            // the same template would lack the component too, so the loop ends here.
            Platform::Object::Destroy(entry);
            return;
        }
        item->Setup(country, this);
        _items.emplace_back(item);
    }
    // The grid is laid out once, after the last entry, and the scroll position is reset against
    // the finished layout.
    grid->Reposition();
    if (auto* scroll = ScrollCountries.Get()) scroll->ResetPosition();
}

void CountrySelectionPopup::SelectCountry(const Players::Country& country) {
    // Stored before the confirm, which refuses an empty choice.
    SelectedCountry = country;
    Confirm();
}

void CountrySelectionPopup::Confirm() {
    if (!SelectedCountry) {
        Platform::Debug::LogWarning("CountrySelectionPopup: no country is listed; the confirm is ignored");
        return;
    }
    GenericConfirmationPopup::Confirm();
}

void CountrySelectionPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    CountryItemTemplate = map.Map(CountryItemTemplate);
    GridCountries = map.Map(GridCountries);
    ScrollCountries = map.Map(ScrollCountries);
    CountriesPanel = map.Map(CountriesPanel);
    Loader = map.Map(Loader);
    // The entries and the fade belong to the source popup; the copy makes its own in Setup.
    _items.clear();
    _fade = {};
}

}  // namespace Corvane::Social
