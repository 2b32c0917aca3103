#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/player/PlayerModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "player/model/AvatarComponent.h"
#include "player/platform/CVSocial.h"
#include "player/model/Player.h"
#include "social/inspect/IInspectGuild.h"
#include "social/inspect/InspectBossView.h"
#include "social/inspect/InspectBossItem.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/IInspectPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Social {

// Another player's profile as the server describes it: name and a level line, and, when opened
// from account linking, the import button, which moves the shown account onto this device. The
// account-link popups set parentPopup (closed with it after an import) and social (the flow's type
// and id) once it is loaded. Answers reach the popup only while it exists.
//
// The friend button asks the shown player for friendship; the guild button opens the shown player's
// guild or invites the shown player into the local player's guild, as the rules of GuildButtonState
// decide, except above a guild popup, where it closes the inspection onto that guild (a second guild
// popup over the first would stack without end). The selected boss shows its stats, its equipment cells and its model, in gear or in the
// skins it wears (the toggle shows only for a boss wearing skins); the model window hides while
// another popup lies over this one. The shown player's boss list is outside input: at most
// MaxBosses rows are made, whatever the answer holds.
class InspectPopup : public UI::GenericConfirmationPopup, public UI::IInspectPopup {
public:
    Platform::ObjectRef<Platform::UI::Label> PlayerNameLabel;
    Platform::ObjectRef<Platform::UI::Label> PlayerLevelGuildLabel;
    Platform::ObjectRef<UI::UIButtonEnhanced> FriendButtonBehavior;
    Platform::ObjectRef<UI::UIButtonEnhanced> GuildButtonBehavior;
    Platform::ObjectRef<Platform::UI::Label> FriendButtonLabel;
    Platform::ObjectRef<Platform::UI::Label> GuildButtonLabel;
    Platform::ObjectRef<Platform::GameObject> ImportButton;
    Platform::ObjectRef<Players::AvatarComponent> AvatarComponent;

    Platform::ObjectRef<UI::GenericConfirmationPopup> parentPopup;
    std::shared_ptr<CVSocial> social;

    Platform::ObjectRef<Platform::UI::Grid> BossListGrid;
    Platform::ObjectRef<Platform::GameObject> BossItemTemplate;
    Platform::ObjectRef<Platform::GameObject> NoBossLabel;
    // The stats, cells, model window and skin toggle of the selected boss; the game gives it.
    Platform::ObjectRef<InspectBossView> BossView;

    static constexpr std::size_t MaxBosses = 64;

    // What the guild button shows and does, by the first rule that holds.
    struct GuildButtonState {
        // The button takes taps (toggled on) or not.
        bool Active = false;
        // Toggled off also disables the button's touch area; deactivated leaves it.
        bool Toggled = false;
        // Whether a tap invites the shown player (else it opens the shown player's guild).
        std::optional<bool> CanInvite;
        std::string LabelKey;
    };
    static GuildButtonState GuildButtonStateOf(const POCO::PlayerModel& shown, const Players::Player& local,
                                               const POCO::Guild::GuildModel* localGuild, bool guildsUnlocked, int maxMembers);
    // The guild popup's numbering of where it was opened from.
    static InspectGuildSource GuildSourceOf(SourceInpect source);

    // Fills the popup from the server's answer (the popup handler makes it only once the answer came).
    void Setup(const UI::IInspectedPlayer& inspectedPlayer, SourceInpect source, UI::GenericConfirmationPopup* guildPopup,
               int inspectBossId) override;
    void FriendButton();
    void GuildButton();
    void ImportPlayerButton();
    void PopulateBossList();
    void SelectBoss(std::int32_t bossIndex, bool forceUpdate);
    void ToggleSkins();
    void UpdateEquippedItemsInterface();

    // The rows in boss order, and the index of the selected one (-1 for none).
    std::vector<InspectBossItem*> BossItems() const;
    std::int32_t SelectedBossIndex() const { return _selectedBossIndex; }
    // The selected row's boss; none without a selection.
    const Units::Items::BossInformation* SelectedBoss() const;
    bool IsSkin() const { return _isSkin; }

    SourceInpect Source() const { return _source; }
    // The guild popup this inspection was opened above; none when it was not, or once it is gone.
    UI::GenericConfirmationPopup* GuildPopup() const { return _guildPopup.Get(); }
    // The shown player; none before Setup.
    const POCO::PlayerModel* InspectedPlayer() const { return _inspectedPlayer.get(); }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void UpdateFriendsButton();
    void UpdateGuildButton();
    void ToogleGuildButton(bool active);
    void FriendRequestSent(const std::shared_ptr<POCO::PlayerModel>& added);
    void TransferAccountResult();

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;
    void OnDestroy() override;
    void UpdateEquippedItemsVisual(bool useSkin);
    std::shared_ptr<Units::Items::BossInformation> SelectedBossShared() const;
    void RegisterToBossItemEvents();
    void UnregisterToBossItemEvents();

    std::shared_ptr<POCO::PlayerModel> _inspectedPlayer;
    SourceInpect _source = SourceInpect::Friends;
    Platform::ObjectRef<UI::GenericConfirmationPopup> _guildPopup;
    bool _openedAboveGuild = false;
    int _preSelectBossId = 0;
    std::int32_t _preSelectBoss = 0;
    std::int32_t _selectedBossIndex = -1;
    std::vector<Platform::ObjectRef<InspectBossItem>> _bossItems;
    bool _importing = false;
    bool _canInviteToGuild = false;
    bool _askingFriend = false;
    bool _isSkin = false;
};

}  // namespace Corvane::Social
