#pragma once

#include "guild/GuildTextEntry.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"

namespace Corvane::Guild {

// The founding of a guild (the state LairSocialCreateGuild) by a player in no guild: its name,
// description, open or invite only, the least level to join, its country (the first configured one
// until the player picks another), and the guild rules' price in gold. The
// create button checks the name and description as the guild's edit does (an empty or profane text
// is refused on the warning line), refuses a player short of the price on the warning line, and
// founds the guild through the guild client; once founded the hub (HubState) shows the player's new
// guild on its screen. A second tap while the founding waits sends nothing.
class GuildCreatePanel : public UI::BasePanel {
public:
    static constexpr int MaxMinLevel = 100;

    Platform::ObjectRef<Platform::UI::Input> NameInput;
    Platform::ObjectRef<Platform::UI::Input> DescriptionInput;
    Platform::ObjectRef<Platform::UI::Label> TypeLabel;
    Platform::ObjectRef<Platform::UI::Label> MinLevelLabel;
    Platform::ObjectRef<Platform::UI::Label> PriceLabel;
    Platform::ObjectRef<Platform::UI::Label> CountryLabel;
    // The social hub, which opens the player's guild screen once it is founded.
    Platform::ObjectRef<UI::CVUIState> HubState;

    void StartOpeningPanel() override;
    void StartClosingPanel() override;
    // A tap on the name or the description field: the on-screen keyboard types into it.
    void TypeName();
    void TypeDescription();
    void ToggleType();
    void RaiseMinLevel();
    void LowerMinLevel();
    // The country popup, without the entry for any country: the pick is the guild's location.
    void CountryButton();
    void CreateButton();

    bool IsOpen() const { return _isOpen; }
    int MinLevel() const { return _minLevel; }
    int Country() const { return _country; }
    bool Creating() const { return _creating; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Show();
    void Founded();

    GuildTextEntry _textEntry;

    bool _isOpen = true;
    int _minLevel = 0;
    int _country = 0;
    bool _creating = false;
};

}  // namespace Corvane::Guild
