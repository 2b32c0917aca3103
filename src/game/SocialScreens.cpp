#include "game/SocialScreens.h"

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
    AddSubstate(lairRoot, hub, UI::CVUIPanelType::LairSocial, nullptr);
    OpensSubstateOf(hub, "FriendsButton", lairRoot);
    OpensSubstateOf(hub, "GuildRaidButton", lairRoot);

    if (Social::FriendsPanel* friends = Social::FriendsScreenLayout::Build(&root->GetTransform())) {
        AddSubstate(lairRoot, friends->GetGameObject(), UI::CVUIPanelType::LairFriends, friends);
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
