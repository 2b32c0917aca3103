#include "game/SocialScreens.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/GameScenes.h"
#include "game/LairNewsPoll.h"
#include "game/SceneTree.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "social/friends/FriendsScreenLayout.h"
#include "social/mail/MailBoxPanel.h"
#include "social/mail/MailBoxScreenLayout.h"
#include "tutorial/lair/MailboxTutorialReferences.h"
#include "ui/CVUIStateTransition.h"
#include "ui/CVUISubStateButton.h"

namespace Corvane::Game {

namespace {

using Platform::GameObject;

// The lair's content that holds the social screens, each a template of its own.
constexpr std::string_view HubTemplate = "lair/LairSocial";
constexpr std::string_view ReferencesTemplate = "lair/SocialTutorialReferences";

// `screen`, placed under `parent` and inactive until entered, as a substate of `parent` of the type
// its own state names; the panel is its state's, or `panel` when the screen brings none.
UI::CVUIState* AddSubstate(UI::CVUIState* parent, GameObject* screen, UI::CVUIPanelType type, UI::BasePanel* panel) {
    auto* state = screen->GetComponent<UI::CVUIState>();
    if (state == nullptr) {
        state = screen->AddComponent<UI::CVUIState>();
        state->Type = type;
        state->Panel = panel;
    }
    parent->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});
    return state;
}

// A button of the content that opens `type` among the substates of a state outside its template.
void OpensSubstateOf(GameObject* screen, std::string_view button, UI::CVUIState* parent) {
    GameObject* go = FindInTree(screen, button);
    auto* opener = go != nullptr ? go->GetComponent<UI::CVUISubStateButton>() : nullptr;
    if (opener == nullptr) {
        Platform::Debug::LogError("the social hub: no button '" + std::string(button) + "' that opens a screen");
        return;
    }
    opener->ParentState = parent;
}

GameObject* Place(std::string_view path, GameObject* parent) {
    const Platform::SceneTemplate* made = GameScenes::Template(path);
    if (made == nullptr) return nullptr;
    GameObject* instance = made->Instantiate(&parent->GetTransform());
    instance->SetName(made->Prototype()->Name());
    return instance;
}

}  // namespace

void SocialScreens::BuildInLair(UI::CVUIState* lairRoot) {
    if (lairRoot == nullptr) return;
    GameObject* root = lairRoot->GetGameObject();
    if (root->GetComponent<LairNewsPoll>() == nullptr) root->AddComponent<LairNewsPoll>();

    GameObject* hub = Place(HubTemplate, root);
    if (hub == nullptr) return;
    UI::CVUIState* hubState = AddSubstate(lairRoot, hub, UI::CVUIPanelType::LairSocial, nullptr);
    OpensSubstateOf(hub, "FriendsButton", hubState);
    // The guild screen's and the search's way back and the guild raid map lead out of the social screens.
    OpensSubstateOf(hub, "GuildBackButton", lairRoot);
    OpensSubstateOf(hub, "GuildSearchBackButton", lairRoot);
    OpensSubstateOf(hub, "GuildRaidButton", lairRoot);

    // The friends screen is the hub's substate at FriendsSubstate, where the hub opens while the guilds
    // are still locked.
    if (Social::FriendsPanel* friends = Social::FriendsScreenLayout::Build(&hub->GetTransform())) {
        if (hubState->SubStateList.size() < FriendsSubstate) {
            Platform::Debug::LogError("the social hub: fewer than " + std::to_string(FriendsSubstate) + " screens before the friends screen");
        }
        AddSubstate(hubState, friends->GetGameObject(), UI::CVUIPanelType::LairFriends, friends);
        auto& list = hubState->SubStateList;
        if (list.size() > FriendsSubstate + 1) std::rotate(list.begin() + FriendsSubstate, list.end() - 1, list.end());
    }
    Social::MailBoxPanel* mailbox = Social::MailBoxScreenLayout::Build(&root->GetTransform());
    if (mailbox != nullptr) AddSubstate(lairRoot, mailbox->GetGameObject(), UI::CVUIPanelType::LairMailBox, mailbox);

    // What the social tutorials lift lies on the social screens; their references stand beside the
    // lair's other tutorials' references, shown with the lair.
    GameObject* references = Place(ReferencesTemplate, root);
    if (references == nullptr) return;
    if (auto* mail = references->GetComponentInChildren<Tutorials::MailboxTutorialReferences>(true); mail != nullptr && mailbox != nullptr) {
        mail->MailboxPanel = mailbox->GetGameObject();
        mail->MailboxButton = FindInTree(hub, "MailBoxButton");
        if (auto* collect = mailbox->CollectButton.Get()) mail->MailboxCollectButton = collect->GetGameObject();
    }
}

}  // namespace Corvane::Game
