/*
 * Opens the country popup for the guild screens and answers questions about the configured country
 * list. NameOf and FirstCountryId read that list anew on each call, so nothing is cached here.
 */
#include "guild/GuildCountryChoice.h"

#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "player/GeographicLocationAsset.h"
#include "ui/ICountrySelectionPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::Guild {

namespace {

// Returns a copy of the list, empty when the holder or the asset is absent, so callers can loop
// without a check.
std::vector<GeographicLocation::Country> Configured() {
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    if (holder == nullptr) return {};
    const auto location = holder->Get<Players::GeographicLocationAsset>();
    return location ? location->Countries : std::vector<GeographicLocation::Country>{};
}

}  // namespace

void GuildCountryChoice::Open(bool addAnyCountry, std::function<void(const GeographicLocation::Country&)> chosen) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    popups->OpenCountryPopup(
        [chosen = std::move(chosen)](bool confirmed, UI::GenericConfirmationPopup* popup) {
            const auto* countries = dynamic_cast<UI::ICountrySelectionPopup*>(popup);
            if (!confirmed || countries == nullptr || !chosen) return;
            // A confirmed popup may still have no country chosen; then the caller hears nothing.
            if (const auto country = countries->ChosenCountry()) chosen(*country);
        },
        TitleKey, addAnyCountry);
}

std::string GuildCountryChoice::NameOf(int countryId) {
    for (const auto& country : Configured()) {
        if (country.Id == countryId) return country.Name();
    }
    return {};
}

int GuildCountryChoice::FirstCountryId() {
    for (const auto& country : Configured()) {
        // With configured ids -1 and 7 this skips -1 and returns 7. GuildCreatePanel reads the 0
        // below as no country picked yet.
        if (country.Id != AnyCountryId) return country.Id;
    }
    return 0;
}

}  // namespace Corvane::Guild
