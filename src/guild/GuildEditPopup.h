#pragma once

#include <functional>
#include <string>

#include "guild/GuildTextEntry.h"
#include "net/records/guild/GuildModel.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "player/model/AvatarComponent.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Guild {

// The settings of the player's guild as its owner or an administrator changes them: name,
// description, open or invite only, the least level to join and its country (through the country
// popup), with its avatar kept. The
// save button sends it through the guild client; the popup reports its result once the server took the
// change (the guild the client holds then says what the server answered), and stays open after a
// refusal. The guild's texts are its members' own: shown as they are typed, never as markup. A name left empty is not sent. Opened by Open (bundle "popups/guildedit").
class GuildEditPopup : public UI::GenericConfirmationPopup {
public:
    // The least level a guild may ask of those who join.
    static constexpr int MaxMinLevel = 100;

    Platform::ObjectRef<Platform::UI::Input> NameInput;
    Platform::ObjectRef<Platform::UI::Input> DescriptionInput;
    Platform::ObjectRef<Platform::UI::Label> TypeLabel;
    Platform::ObjectRef<Platform::UI::Label> MinLevelLabel;
    Platform::ObjectRef<Platform::UI::Label> CountryLabel;
    Platform::ObjectRef<Players::AvatarComponent> Avatar;

    // Opens the popup for the guild through the popup handler; `edited` runs once a change was saved.
    static void Open(const POCO::Guild::GuildModel& guild, std::function<void()> edited = nullptr);

    void Setup(const POCO::Guild::GuildModel& guild);
    void StartClosingPanel() override;
    // A tap on the name or the description field: the on-screen keyboard types into it.
    void TypeName();
    void TypeDescription();
    void ToggleType();
    void RaiseMinLevel();
    void LowerMinLevel();
    // The country popup, without the entry for any country: the pick is the guild's new location.
    void CountryButton();
    // The save button: sends the form.
    void Save();

    bool IsOpen() const { return _isOpen; }
    int MinLevel() const { return _minLevel; }
    int Country() const { return _country; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void ShowType();
    void ShowMinLevel();
    void ShowCountry();

    std::string _guildId;
    bool _isOpen = false;
    int _minLevel = 0;
    int _country = 0;
    int _avatarId = 0;
    bool _saving = false;
    GuildTextEntry _textEntry;
};

}  // namespace Corvane::Guild
