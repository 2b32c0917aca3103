/*
 * Collects the settings of a new guild and has GuildManager found it. The buttons change private
 * fields and Show writes those to the labels, while name and description live in the input fields
 * until CreateButton reads them. CreateButton checks the texts, then the gold, then sends; Founded
 * or the failure callback ends the wait that _creating marks. The form's values outlast closing
 * and reopening the panel.
 */
#include "guild/GuildCreatePanel.h"

#include <algorithm>
#include <string>

#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "guild/GuildCountryChoice.h"
#include "guild/GuildManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "ui/CVUIPanelType.h"
#include "ui/InputValidationHelper.h"
#include "ui/WarningHandler.h"

namespace Corvane::Guild {

namespace {

using Text = Localization::LocalizationUtil;

// The pointer is borrowed from the handler, so it is fetched for each use and not stored.
Players::Player* CreatingPlayer() {
    auto* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

void Warn(const char* key) {
    if (UI::WarningHandler* line = UI::WarningHandler::Instance()) line->Warning(Text::MainText(key), 3.0f, false);
}

}  // namespace

void GuildCreatePanel::StartOpeningPanel() {
    UI::BasePanel::StartOpeningPanel();
    // Zero means that no country has been set, so a country picked earlier survives reopening.
    // With no configured country it stays zero and is looked up again at the next opening.
    if (_country == 0) _country = GuildCountryChoice::FirstCountryId();
    Show();
}

void GuildCreatePanel::StartClosingPanel() {
    // Text entry ends first, while the panel it works on is not yet closing.
    _textEntry.Close(*this);
    UI::BasePanel::StartClosingPanel();
}

void GuildCreatePanel::TypeName() { _textEntry.Open(*this, NameInput, GuildTextEntry::Field::Name); }

void GuildCreatePanel::TypeDescription() { _textEntry.Open(*this, DescriptionInput, GuildTextEntry::Field::Description); }

void GuildCreatePanel::CountryButton() {
    Platform::ObjectRef<GuildCreatePanel> self(this);
    GuildCountryChoice::Open(false, [self](const GeographicLocation::Country& country) {
        GuildCreatePanel* panel = self.Get();
        // The popup was opened without the entry for any country; this check still keeps -1 from
        // becoming a guild's location.
        if (panel == nullptr || country.Id == GuildCountryChoice::AnyCountryId) return;
        panel->_country = country.Id;
        panel->Show();
    });
}

void GuildCreatePanel::ToggleType() {
    _isOpen = !_isOpen;
    Show();
}

void GuildCreatePanel::RaiseMinLevel() {
    // The level stays within 0 and MaxMinLevel: raising 100 gives 100, and lowering 0 gives 0.
    _minLevel = std::min(_minLevel + 1, MaxMinLevel);
    Show();
}

void GuildCreatePanel::LowerMinLevel() {
    _minLevel = std::max(_minLevel - 1, 0);
    Show();
}

void GuildCreatePanel::Show() {
    if (Platform::UI::Label* type = TypeLabel.Get()) type->SetText(Text::MainText(_isOpen ? "GuildEditPopupOpen" : "GuildEditPopupInviteOnly"));
    if (Platform::UI::Label* level = MinLevelLabel.Get()) level->SetText(std::to_string(_minLevel));
    if (Platform::UI::Label* country = CountryLabel.Get()) country->SetText(GuildCountryChoice::NameOf(_country));
    if (Platform::UI::Label* price = PriceLabel.Get()) {
        price->SetText(Util::TextFormat::Format(Text::MainText("CreateGuildPrice"), {std::to_string(GuildManager::CreationPrice())}));
    }
}

void GuildCreatePanel::CreateButton() {
    GuildManager* guilds = GuildManager::Instance();
    Players::Player* player = CreatingPlayer();
    if (_creating || guilds == nullptr || player == nullptr) return;
    GuildManager::Settings settings;
    // The helper receives settings.Name and settings.Description together with the raw field
    // texts. Nothing else here sets those two, so this call has to come before CreateGuild.
    if (!UI::InputValidationHelper::CheckForGuildInputOnEditOrCreation(settings.Name, settings.Description,
                                                                       NameInput ? NameInput->Value() : std::string(),
                                                                       DescriptionInput ? DescriptionInput->Value() : std::string())) {
        return;
    }
    // Holding exactly the price is enough: at a price of 500, 500 passes and 499 is refused.
    // Nothing is deducted here.
    if (player->SoftCurrency() < GuildManager::CreationPrice()) {
        Warn("CreateGuildNotEnoughGold");
        return;
    }
    settings.IsOpen = _isOpen;
    settings.MinLevel = _minLevel;
    settings.Country = _country;
    // The first of the guild pictures until the player picks another in the guild's settings.
    settings.AvatarId = 1;
    Platform::ObjectRef<GuildCreatePanel> self(this);
    // The flag takes the call's result, so a founding that was not started does not lock the
    // button.
    _creating = guilds->CreateGuild(
        settings,
        [self] {
            if (GuildCreatePanel* panel = self.Get()) panel->Founded();
        },
        [self] {
            // After a failure the texts stay in the fields and the player can try again.
            if (GuildCreatePanel* panel = self.Get()) panel->_creating = false;
        });
}

// Clears the typed texts so that the next opening starts without them; type, least level and
// country keep their values. Without a hub the panel just stays as it is.
void GuildCreatePanel::Founded() {
    _creating = false;
    if (NameInput) NameInput->SetValue({});
    if (DescriptionInput) DescriptionInput->SetValue({});
    if (UI::CVUIState* hub = HubState.Get()) hub->OpenSubstate(UI::CVUIPanelType::LairSocialGuild);
}

void GuildCreatePanel::RemapReferences(const Platform::CloneMap& map) {
    UI::BasePanel::RemapReferences(map);
    NameInput = map.Map(NameInput);
    DescriptionInput = map.Map(DescriptionInput);
    TypeLabel = map.Map(TypeLabel);
    MinLevelLabel = map.Map(MinLevelLabel);
    PriceLabel = map.Map(PriceLabel);
    CountryLabel = map.Map(CountryLabel);
    HubState = map.Map(HubState);
    // A copy returns to the defaults of a new form, and the zero country makes StartOpeningPanel
    // choose the first one again. The fresh _textEntry keeps it from carrying over the source's
    // typing state.
    _isOpen = true;
    _minLevel = 0;
    _country = 0;
    _creating = false;
    _textEntry = {};
}

}  // namespace Corvane::Guild
