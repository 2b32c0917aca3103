#include "game/SocialScreens.h"

#include <string_view>

#include "game/GameScenes.h"
#include "game/LairNavigationEntry.h"
#include "game/LairNewsPoll.h"
#include "game/SceneTree.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "social/friends/FriendsScreenLayout.h"
#include "social/mail/MailBoxPanel.h"
#include "social/mail/MailBoxScreenLayout.h"
#include "social/notifications/NotificationIconMenu.h"
#include "tutorial/engine/TutorialType.h"
#include "tutorial/lair/GuildTutorialReferences.h"
#include "tutorial/lair/MailboxTutorialReferences.h"
#include "ui/CVUISceneStateButton.h"
#include "ui/CVUIStateTransition.h"
#include "ui/CVUISubStateButton.h"
#include "ui/UIButtonEnhanced.h"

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

// The Friends badge on a button the game adds: lit while a stored badge carries the Friends bit.
void FriendsBadge(GameObject* button) {
    GameObject* badge = GameObject::Create("FriendsBadge");
    badge->SetActive(false);
    badge->GetTransform().SetParent(&button->GetTransform());
    auto* icon = badge->AddComponent<Notifications::NotificationIconMenu>();
    icon->Notification.RelatedMenu = Notifications::Menu::Friends;
    icon->NotificationSprite = badge->AddComponent<Platform::UI::Sprite>();
    badge->SetActive(true);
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

// The hub's mailbox button, whose screen a tutorial teaches: while that tutorial has not been played
// its press runs the tutorial instead of opening the screen, as the lair's scene-state buttons do.
void OpensMailboxOrTutorial(GameObject* button, UI::CVUIState* parent) {
    if (button == nullptr) return;
    auto* enhanced = button->GetComponent<UI::UIButtonEnhanced>();
    if (enhanced == nullptr) return;
    Platform::ObjectRef<UI::CVUIState> weak(parent);
    enhanced->onClick.Subscribe([weak] {
        const int kind = static_cast<int>(Tutorials::TutorialType::Mail);
        if (UI::CVUISceneStateButton::TutorialPlayed && !UI::CVUISceneStateButton::TutorialPlayed(kind)) {
            if (UI::CVUISceneStateButton::RunTutorial) UI::CVUISceneStateButton::RunTutorial(kind);
            return;
        }
        if (auto* state = weak.Get()) state->OpenSubstate(UI::CVUIPanelType::LairMailBox);
    });
}

// The schematics the guild's fragment request chooses from are the lair's recipes, laid out again
// under the social hub: a schematics screen whose parent state is the hub asks the guild for the chosen
// piece's fragments instead of crafting it, and comes back to the guild screen once the guild took it.
void AddGuildSchematics(GameObject* lair, UI::CVUIState* social) {
    GameObject* recipes = FindInTree(lair, UI::ToString(UI::CVUIPanelType::LairCraftRecipes));
    auto* recipesState = recipes != nullptr ? recipes->GetComponent<UI::CVUIState>() : nullptr;
    if (recipesState == nullptr || recipes->GetComponent<Lair::Items::SchematicsPanel>() == nullptr) {
        Platform::Debug::Log("the lair holds no recipes: the guild's fragment request has no schematics to choose from");
        return;
    }
    GameObject* copy = Platform::Object::Instantiate(recipes, &social->GetGameObject()->GetTransform());
    copy->SetActive(false);
    copy->SetName("GuildSchematics");
    auto* state = copy->GetComponent<UI::CVUIState>();
    auto* panel = copy->GetComponent<Lair::Items::SchematicsPanel>();
    panel->ParentState = social;
    social->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});
}

GameObject* Place(std::string_view path, GameObject* parent) {
    const Platform::SceneTemplate* made = GameScenes::Template(path);
    if (made == nullptr) return nullptr;
    GameObject* instance = made->Instantiate(&parent->GetTransform());
    instance->SetName(made->Prototype()->Name());
    return instance;
}

}  // namespace

void SocialScreens::BuildInLair(UI::CVUIState* lairRoot, Platform::GameObject* navigationBar) {
    if (lairRoot == nullptr) return;
    GameObject* root = lairRoot->GetGameObject();
    if (root->GetComponent<LairNewsPoll>() == nullptr) root->AddComponent<LairNewsPoll>();

    GameObject* hub = Place(HubTemplate, root);
    if (hub == nullptr) return;
    UI::CVUIState* social = AddSubstate(lairRoot, hub, UI::CVUIPanelType::LairSocial, nullptr);
    OpensSubstateOf(hub, "FriendsButton", lairRoot);
    OpensSubstateOf(hub, "GuildRaidButton", lairRoot);
    OpensMailboxOrTutorial(FindInTree(hub, "MailBoxButton"), lairRoot);
    AddGuildSchematics(root, social);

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

    if (navigationBar == nullptr) {
        // No entry to lead the guild tutorial to the guilds.
        if (auto* guild = references->GetComponentInChildren<Tutorials::GuildTutorialReferences>(true)) Platform::Object::Destroy(guild->GetGameObject());
        return;
    }
    GameObject* entry = LairNavigationEntry::Make(lairRoot, navigationBar, "SocialButton", UI::CVUIPanelType::LairSocial);
    FriendsBadge(entry);
    entry->SetActive(true);
    // The guild tutorial's way to the guilds is the lair's social entry, under which the guild screens open.
    if (auto* guild = references->GetComponentInChildren<Tutorials::GuildTutorialReferences>(true)) guild->GuildButton = entry;
}

}  // namespace Corvane::Game
