/*
 * Builds the guild, search and creation screens in code, each on a root object given by the
 * caller. Each builder adds the panel component to the root, hangs named children under it and
 * stores labels, grids, inputs and row templates in the panel's fields. Buttons reach the panel
 * through a target object and a method named in text. The small helpers above the builders keep
 * the same pieces alike on all three screens.
 */
#include "game/GuildScreenLayout.h"

#include "app/localization/LocalizeLabel.h"
#include "game/ChildObject.h"
#include "game/GuildRequestBadgeKey.h"
#include "guild/GuildDonationItem.h"
#include "guild/GuildMemberRow.h"
#include "guild/GuildRequestRow.h"
#include "guild/GuildSearchRow.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "social/notifications/NotificationGuildChat.h"
#include "social/notifications/NotificationGuildPlayerInvite.h"
#include "social/notifications/NotificationIconGuildFragmentRequest.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIClickAction.h"

namespace Corvane::Game {

namespace {

using Platform::GameObject;


Platform::UI::Label* LabelOn(GameObject* parent, const char* name) { return ChildObject(parent, name)->AddComponent<Platform::UI::Label>(); }

// A label on `go` that reads the text table's `key` in the player's language.
void LocalizedText(GameObject* go, const char* key) {
    // Adds a Label of its own to `go`, so it is meant for fixed texts, once per object, and not
    // for a label that a panel writes to.
    auto* localize = go->AddComponent<Localization::LocalizeLabel>();
    localize->Label = go->AddComponent<Platform::UI::Label>();
    localize->DesiredKey = key;
}

// A button whose click runs the named action on `target`.
UI::UIButtonEnhanced* ActionButton(GameObject* parent, const char* name, GameObject* target, const char* method) {
    GameObject* go = ChildObject(parent, name);
    go->AddComponent<Platform::UI::TouchArea>();
    auto* button = go->AddComponent<UI::UIButtonEnhanced>();
    auto* click = go->AddComponent<UI::UIClickAction>();
    // The method is given as text, such as "GuildMainPanel.EditButton", which the compiler cannot
    // check. Renaming a method or its class means changing the text here too.
    click->Target = target;
    click->Method = method;
    return button;
}

GameObject* ListGrid(GameObject* parent, const char* name) {
    GameObject* go = ChildObject(parent, name);
    auto* grid = go->AddComponent<Platform::UI::Grid>();
    // One cell per line makes a single-file list. The members, join requests, donations, chat and
    // search results share these sizes, so a change here alters them all.
    grid->CellWidth = 400.0f;
    grid->CellHeight = 40.0f;
    grid->MaxPerLine = 1;
    return go;
}

Platform::UI::Input* InputOn(GameObject* parent, const char* name, int limit) {
    GameObject* go = ChildObject(parent, name);
    go->AddComponent<Platform::UI::TouchArea>();
    auto* input = go->AddComponent<Platform::UI::Input>();
    input->CharacterLimit = limit;
    return input;
}

// The longest name and description a guild may have, as the guild's settings allow them.
constexpr int NameLimit = 24;
// Serves the creation screen's description alone, whereas NameLimit bounds both the creation name
// and the search text.
constexpr int DescriptionLimit = 140;

}  // namespace

Guild::GuildMainPanel* GuildScreenLayout::Build(GameObject* root) {
    // The panel goes on the same object that the buttons below take as their target, since the
    // methods they name belong to it. The returned pointer is to this component, which lives on
    // `root`.
    auto* panel = root->AddComponent<Guild::GuildMainPanel>();
    panel->GuildNameLabel = LabelOn(root, "GuildName");
    panel->DescriptionLabel = LabelOn(root, "GuildDescription");
    panel->MembersLabel = LabelOn(root, "GuildMembers");
    panel->RequestsLabel = LabelOn(root, "GuildJoinRequests");
    panel->TrophiesToNextPointLabel = LabelOn(root, "GuildTrophiesToNextPoint");
    UI::UIButtonEnhanced* edit = ActionButton(root, "GuildEditButton", root, "GuildMainPanel.EditButton");
    LocalizedText(edit->GetGameObject(), "InspectGuildPopupEdit");
    // The panel keeps the edit button itself, unlike the chat, ranking and skills buttons, which
    // only act on it.
    panel->EditButtonBehavior = edit;

    GameObject* templates = ChildObject(root, "GuildRowTemplates");
    // The row templates hang under an inactive object, so they do not show as entries themselves.
    // New templates belong under it too.
    templates->SetActive(false);
    GameObject* member = ChildObject(templates, "GuildMemberRow");
    member->AddComponent<Platform::UI::TouchArea>();
    member->AddComponent<UI::UIButtonEnhanced>();
    auto* memberRow = member->AddComponent<Guild::GuildMemberRow>();
    // The name's label sits on the row object itself, beside its touch area and button, so the
    // whole row is one thing to press.
    memberRow->NameLabel = member->AddComponent<Platform::UI::Label>();
    // Only the method is named here; Target is not assigned, unlike in ActionButton.
    member->AddComponent<UI::UIClickAction>()->Method = "GuildMemberRow.Select";
    panel->MemberRowTemplate = member;
    panel->MembersGrid = ListGrid(root, "GuildMembersGrid");

    GameObject* request = ChildObject(templates, "GuildRequestRow");
    auto* requestRow = request->AddComponent<Guild::GuildRequestRow>();
    requestRow->NameLabel = request->AddComponent<Platform::UI::Label>();
    // Accepting has a button of its own below the row, and its click targets the row object, where
    // GuildRequestRow sits. Pressing elsewhere on a request does nothing, as the row has no touch
    // area.
    requestRow->AcceptButtonBehavior = ActionButton(request, "GuildAcceptRequest", request, "GuildRequestRow.AcceptButton");
    panel->RequestRowTemplate = request;
    panel->RequestsGrid = ListGrid(root, "GuildRequestsGrid");

    // The players waiting for an answer, for the guild's leaders.
    GameObject* invites = ChildObject(root, "GuildJoinRequestBadge");
    invites->AddComponent<Platform::UI::Sprite>();
    invites->AddComponent<Notifications::NotificationGuildPlayerInvite>();

    // The members' fragment requests, each with its asker's badge.
    GameObject* donation = ChildObject(templates, "GuildDonationItem");
    donation->AddComponent<Platform::UI::TouchArea>();
    donation->AddComponent<UI::UIButtonEnhanced>();
    auto* donationRow = donation->AddComponent<Guild::GuildDonationItem>();
    donationRow->NameLabel = donation->AddComponent<Platform::UI::Label>();
    donationRow->FragmentLabel = LabelOn(donation, "GuildDonationFragment");
    donation->AddComponent<UI::UIClickAction>()->Method = "GuildDonationItem.Select";
    GameObject* donationBadge = ChildObject(donation, "GuildDonationBadge");
    // The badge is switched off while it is put together, so the icon is not enabled before its
    // NotificationSprite is set.
    donationBadge->SetActive(false);
    // Since C++17 the right side of an assignment is evaluated first, so the sprite is added
    // before the icon. Both exist and are linked before the badge is switched on again.
    donationBadge->AddComponent<Notifications::NotificationIconGuildFragmentRequest>()->NotificationSprite =
        donationBadge->AddComponent<Platform::UI::Sprite>();
    donationBadge->SetActive(true);
    panel->DonationRowTemplate = donation;
    panel->DonationsGrid = ListGrid(root, "GuildDonationsGrid");

    // The chat's grid hangs under a holder of its own, which lets the panel handle the chat as one
    // object apart from the other lists. The chat row's template stays with the other templates.
    GameObject* chatHolder = ChildObject(root, "GuildChat");
    GameObject* chatRow = ChildObject(templates, "GuildChatRow");
    chatRow->AddComponent<Platform::UI::Label>();
    panel->ChatRowTemplate = chatRow;
    panel->ChatGrid = ListGrid(chatHolder, "GuildChatGrid");
    panel->ChatHolder = chatHolder;

    UI::UIButtonEnhanced* chatButton = ActionButton(root, "GuildChatButton", root, "GuildMainPanel.ChatButton");
    GameObject* chat = chatButton->GetGameObject();
    LocalizedText(chat, "GuildPanelChat");
    // The badge is a child of the chat button, so it moves and hides with it. Its count has a
    // separate label, as the button's own label holds the localized text.
    GameObject* chatBadge = ChildObject(chat, "GuildChatBadge");
    chatBadge->AddComponent<Platform::UI::Sprite>();
    auto* unseen = chatBadge->AddComponent<Notifications::NotificationGuildChat>();
    unseen->LabelQuantityChat = chatBadge->AddComponent<Platform::UI::Label>();

    GameObject* requestButton = ChildObject(root, "RequestFragmentButton");
    LocalizedText(requestButton, "GuildPanelRequestFragments");
    ChildObject(root, "GuildBackButton");
    LocalizedText(ChildObject(root, "GuildRaidButton"), "GuildPanelRaid");
    LocalizedText(ActionButton(root, "GuildRankingButton", root, "GuildMainPanel.RankingButton")->GetGameObject(), "GuildPanelRanking");
    LocalizedText(ActionButton(root, "GuildSkillsButton", root, "GuildMainPanel.SkillsButton")->GetGameObject(), "GuildPanelSkills");
    GameObject* badge = ChildObject(requestButton, "RequestFragmentBadge");
    // Off until the sprite is linked, for the same reason as the donation badge.
    badge->SetActive(false);
    auto* icon = badge->AddComponent<Notifications::NotificationIconGuildFragmentRequest>();
    icon->NotificationSprite = badge->AddComponent<Platform::UI::Sprite>();
    badge->SetActive(true);
    // Added last because it ties together the icon and the panel made above. It sits on the root
    // rather than on the badge, so it does not depend on the badge being active.
    auto* key = root->AddComponent<GuildRequestBadgeKey>();
    key->Icon = icon;
    key->Screen = panel;
    return panel;
}

Guild::GuildSearchPanel* GuildScreenLayout::BuildSearch(GameObject* root) {
    auto* panel = root->AddComponent<Guild::GuildSearchPanel>();
    // Search text has the same limit as a guild's name, so a full name of 24 characters still
    // fits.
    panel->SearchInput = InputOn(root, "GuildSearchInput", NameLimit);
    LocalizedText(ActionButton(root, "GuildSearchButton", root, "GuildSearchPanel.SearchButton")->GetGameObject(), "GuildSearchButton");
    LocalizedText(ActionButton(root, "GuildSearchOptionsButton", root, "GuildSearchPanel.OptionsButton")->GetGameObject(), "GuildSearchOptionsTitle");
    panel->ResultsLabel = LabelOn(root, "GuildSearchResults");

    GameObject* templates = ChildObject(root, "GuildSearchRowTemplates");
    // This screen keeps an inactive holder of its own, so it can be built without the guild
    // screen.
    templates->SetActive(false);
    GameObject* row = ChildObject(templates, "GuildSearchRow");
    row->AddComponent<Platform::UI::TouchArea>();
    row->AddComponent<UI::UIButtonEnhanced>();
    auto* entry = row->AddComponent<Guild::GuildSearchRow>();
    entry->NameLabel = row->AddComponent<Platform::UI::Label>();
    // The member count needs a child object, because the row's own label already shows the name.
    entry->MembersLabel = LabelOn(row, "GuildSearchRowMembers");
    row->AddComponent<UI::UIClickAction>()->Method = "GuildSearchRow.Select";
    panel->RowTemplate = row;

    panel->ResultsGrid = ListGrid(root, "GuildSearchGrid");

    LocalizedText(ChildObject(root, "GuildCreateOpenButton"), "GuildSearchCreateGuild");
    ChildObject(root, "GuildSearchBackButton");
    return panel;
}

Guild::GuildCreatePanel* GuildScreenLayout::BuildCreate(GameObject* root) {
    auto* panel = root->AddComponent<Guild::GuildCreatePanel>();
    panel->NameInput = InputOn(root, "CreateGuildName", NameLimit);
    panel->DescriptionInput = InputOn(root, "CreateGuildDescription", DescriptionLimit);
    // The type's label is added to the button directly and handed to the panel, where
    // LocalizedText would tie it to one fixed key. The country button below is built the same way.
    panel->TypeLabel = ActionButton(root, "CreateGuildTypeButton", root, "GuildCreatePanel.ToggleType")->GetGameObject()->AddComponent<Platform::UI::Label>();
    panel->MinLevelLabel = LabelOn(root, "CreateGuildMinLevel");
    // The two buttons differ only in the method they name. No bounds for the level are set here,
    // so they are up to GuildCreatePanel.
    ActionButton(root, "CreateGuildMinLevelUp", root, "GuildCreatePanel.RaiseMinLevel");
    ActionButton(root, "CreateGuildMinLevelDown", root, "GuildCreatePanel.LowerMinLevel");
    panel->CountryLabel = ActionButton(root, "CreateGuildCountryButton", root, "GuildCreatePanel.CountryButton")->GetGameObject()->AddComponent<Platform::UI::Label>();
    panel->PriceLabel = LabelOn(root, "CreateGuildPrice");
    LocalizedText(ActionButton(root, "CreateGuildConfirmButton", root, "GuildCreatePanel.CreateButton")->GetGameObject(), "CreateGuildConfirm");
    ChildObject(root, "CreateGuildBackButton");
    return panel;
}

}  // namespace Corvane::Game
