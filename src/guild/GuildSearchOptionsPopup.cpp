/*
 * Edits a set of guild search filters in a confirmation popup and hands the result back on
 * confirm. Open gives the popup handler one callback for the popup's answer and one that runs
 * Setup. In between, the editing methods change _options and call Show to redraw the labels, so
 * the caller's own options stay untouched until its callback receives the new set.
 */
#include "guild/GuildSearchOptionsPopup.h"

#include <algorithm>
#include <string>

#include "app/localization/LocalizationUtil.h"
#include "guild/GuildCountryChoice.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "ui/PopupHandler.h"

namespace Corvane::Guild {

void GuildSearchOptionsPopup::Open(const Options& options, std::function<void(const Options&)> applied) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    // The answer comes later, so the handler is kept as a reference that is looked up again then.
    Platform::ObjectRef<UI::PopupHandler> handler(popups);
    popups->OpenGuildSearchOptionsPopup(
        [handler, applied = std::move(applied)](bool confirmed, UI::GenericConfirmationPopup* popup) {
            // Read before the popup closes: the options are the popup's own.
            const auto* shown = dynamic_cast<GuildSearchOptionsPopup*>(popup);
            const Options chosen = shown != nullptr ? shown->Chosen() : Options{};
            if (UI::PopupHandler* owner = handler.Get()) owner->ClosePopup(popup);
            // After the close the popup pointer is only compared with null; the values come from
            // the copy taken above.
            if (confirmed && shown != nullptr && applied) applied(chosen);
        },
        UI::PopupFill::For<GuildSearchOptionsPopup>({}), {},
        [options](UI::GenericConfirmationPopup* popup) {
            // No popup means the template holds another kind, which the handler has said; it opens
            // unset, its buttons still closing it.
            if (auto* shown = dynamic_cast<GuildSearchOptionsPopup*>(popup)) shown->Setup(options);
        });
}

void GuildSearchOptionsPopup::Setup(const Options& options) {
    _options = options;
    // Each step method guards only the end it moves towards, so the level has to start inside the
    // range: 140 becomes 100 and -5 becomes 0.
    _options.MinLevel = std::clamp(_options.MinLevel, 0, MaxLevel);
    Show();
}

void GuildSearchOptionsPopup::ToggleOpen() {
    _options.IsOpen = !_options.IsOpen;
    Show();
}

void GuildSearchOptionsPopup::RaiseMinLevel() {
    // At 100 the sum of 101 is cut back to 100, so another tap changes nothing.
    _options.MinLevel = std::min(_options.MinLevel + 1, MaxLevel);
    Show();
}

void GuildSearchOptionsPopup::LowerMinLevel() {
    _options.MinLevel = std::max(_options.MinLevel - 1, 0);
    Show();
}

void GuildSearchOptionsPopup::CountryButton() {
    Platform::ObjectRef<GuildSearchOptionsPopup> self(this);
    // The pick may arrive after this popup has gone, hence the captured reference instead of a
    // plain this.
    GuildCountryChoice::Open(true, [self](const GeographicLocation::Country& country) {
        GuildSearchOptionsPopup* popup = self.Get();
        if (popup == nullptr) return;
        popup->_options.Country = country.Id;
        popup->Show();
    });
}

void GuildSearchOptionsPopup::Show() {
    using Text = Localization::LocalizationUtil;
    if (Platform::UI::Label* type = TypeLabel.Get()) type->SetText(Text::MainText(_options.IsOpen ? "GuildSearchOptionsOpenOnly" : "GuildSearchOptionsAnyType"));
    if (Platform::UI::Label* level = MinLevelLabel.Get()) level->SetText(std::to_string(_options.MinLevel));
    if (Platform::UI::Label* country = CountryLabel.Get()) {
        // Ids of 0 and below skip the lookup. A positive id that yields no name shows the text for
        // any country as well, though the filter still holds that id.
        const std::string name = _options.Country > 0 ? GuildCountryChoice::NameOf(_options.Country) : std::string();
        country->SetText(name.empty() ? Text::MainText("GuildSearchOptionsAnyCountry") : name);
    }
}

void GuildSearchOptionsPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    TypeLabel = map.Map(TypeLabel);
    MinLevelLabel = map.Map(MinLevelLabel);
    CountryLabel = map.Map(CountryLabel);
    // The copy falls back to the defaults: any country, level 0, open guilds only.
    _options = {};
}

}  // namespace Corvane::Guild
