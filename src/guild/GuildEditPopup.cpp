/*
 * Edits the settings of an existing guild on a form and sends them through GuildManager. Open
 * shows the popup and Setup copies the guild's values into private fields and inputs; the buttons
 * then change the fields, and each refreshes just its own label. Save reads the inputs, builds the
 * full settings and sends them if the player's guild is still the one the form was filled from.
 * Success confirms the popup, which leads to the answer given in Open.
 */
#include "guild/GuildEditPopup.h"

#include <algorithm>

#include "app/localization/LocalizationUtil.h"
#include "guild/GuildCountryChoice.h"
#include "guild/GuildManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "ui/PopupHandler.h"

namespace Corvane::Guild {

namespace {

using Text = Localization::LocalizationUtil;

// Leading and trailing blanks are no part of a guild's name.
std::string Trimmed(const std::string& text) {
    // For "  ab " first is 2 and last is 3, so two characters are kept. A text of blanks alone
    // finds no first character and gives an empty string, which Save refuses.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void GuildEditPopup::Open(const POCO::Guild::GuildModel& guild, std::function<void()> edited) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    Platform::ObjectRef<UI::PopupHandler> handler(popups);
    // The answer closes the popup first, saved or not, and then runs edited, and that just after a
    // save. The guild is captured by value because the caller's reference may not last until the
    // fill runs.
    popups->OpenGuildEditPopup(
        [handler, edited = std::move(edited)](bool saved, UI::GenericConfirmationPopup* popup) {
            if (UI::PopupHandler* owner = handler.Get()) owner->ClosePopup(popup);
            if (saved && edited) edited();
        },
        UI::PopupFill::For<GuildEditPopup>([guild](GuildEditPopup& shown) { shown.Setup(guild); }));
}

void GuildEditPopup::StartClosingPanel() {
    // The keyboard entry is closed before the base class begins to close the popup it belongs to.
    _textEntry.Close(*this);
    UI::GenericConfirmationPopup::StartClosingPanel();
}

void GuildEditPopup::TypeName() { _textEntry.Open(*this, NameInput, GuildTextEntry::Field::Name); }

void GuildEditPopup::TypeDescription() { _textEntry.Open(*this, DescriptionInput, GuildTextEntry::Field::Description); }

void GuildEditPopup::Setup(const POCO::Guild::GuildModel& guild) {
    _guildId = guild.Id.value_or(std::string());
    _isOpen = guild.IsOpen;
    // A stored level outside the range is pulled in before the buttons step from it: 130 becomes
    // 100, and a save then sends 100.
    _minLevel = std::clamp<int>(guild.MinLevel, 0, MaxMinLevel);
    _country = guild.Country;
    _avatarId = guild.AvatarId;
    if (Platform::UI::Input* name = NameInput.Get()) name->SetValue(guild.Name.value_or(std::string()));
    if (Platform::UI::Input* description = DescriptionInput.Get()) description->SetValue(guild.Description.value_or(std::string()));
    if (Players::AvatarComponent* avatar = Avatar.Get()) avatar->Setup(_avatarId);
    ShowType();
    ShowMinLevel();
    ShowCountry();
}

void GuildEditPopup::ToggleType() {
    _isOpen = !_isOpen;
    ShowType();
}

void GuildEditPopup::RaiseMinLevel() {
    _minLevel = std::min(_minLevel + 1, MaxMinLevel);
    ShowMinLevel();
}

void GuildEditPopup::LowerMinLevel() {
    _minLevel = std::max(_minLevel - 1, 0);
    ShowMinLevel();
}

void GuildEditPopup::CountryButton() {
    Platform::ObjectRef<GuildEditPopup> self(this);
    GuildCountryChoice::Open(false, [self](const GeographicLocation::Country& country) {
        GuildEditPopup* popup = self.Get();
        // The popup may be gone when the pick arrives, and -1 is not accepted as a location.
        if (popup == nullptr || country.Id == GuildCountryChoice::AnyCountryId) return;
        popup->_country = country.Id;
        popup->ShowCountry();
    });
}

void GuildEditPopup::ShowCountry() {
    if (Platform::UI::Label* country = CountryLabel.Get()) country->SetText(GuildCountryChoice::NameOf(_country));
}

void GuildEditPopup::ShowType() {
    if (Platform::UI::Label* type = TypeLabel.Get()) type->SetText(Text::MainText(_isOpen ? "GuildEditPopupOpen" : "GuildEditPopupInviteOnly"));
}

void GuildEditPopup::ShowMinLevel() {
    if (Platform::UI::Label* level = MinLevelLabel.Get()) level->SetText(std::to_string(_minLevel));
}

void GuildEditPopup::Save() {
    GuildManager* guilds = GuildManager::Instance();
    // Ids are compared because the player may have left or changed guild while the form was open.
    // A guild that came without an id sends nothing either: its missing Id does not equal the
    // empty string Setup stored.
    if (guilds == nullptr || _saving || !guilds->Guild || guilds->Guild->Id != _guildId) return;
    GuildManager::Settings settings;
    // Blanks around the name are cut before the test for empty, so a name of spaces is not sent.
    // The description goes out as typed and may be empty.
    settings.Name = Trimmed(NameInput ? NameInput->Value() : std::string());
    if (settings.Name.empty()) return;
    settings.Description = DescriptionInput ? DescriptionInput->Value() : std::string();
    // The form has no control for the avatar; it is sent back unchanged because the settings carry
    // it along with the rest.
    settings.AvatarId = _avatarId;
    settings.Country = _country;
    settings.MinLevel = _minLevel;
    settings.IsOpen = _isOpen;
    Platform::ObjectRef<GuildEditPopup> self(this);
    // The call's result becomes the waiting flag, which blocks further taps until one of the two
    // callbacks clears it.
    _saving = guilds->UpdateGuild(
        settings,
        [self] {
            GuildEditPopup* popup = self.Get();
            if (popup == nullptr) return;
            popup->_saving = false;
            // Confirm comes after the flag is cleared, as it sets off the answer that closes this
            // popup.
            popup->Confirm();
        },
        [self] {
            if (GuildEditPopup* popup = self.Get()) popup->_saving = false;
        });
}

void GuildEditPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    NameInput = map.Map(NameInput);
    DescriptionInput = map.Map(DescriptionInput);
    TypeLabel = map.Map(TypeLabel);
    MinLevelLabel = map.Map(MinLevelLabel);
    CountryLabel = map.Map(CountryLabel);
    Avatar = map.Map(Avatar);
    // A copy keeps none of the source's guild data or typing state; Setup has to fill it before
    // Save has a guild to match.
    _guildId.clear();
    _isOpen = false;
    _minLevel = 0;
    _country = 0;
    _avatarId = 0;
    _saving = false;
    _textEntry = {};
}

}  // namespace Corvane::Guild
