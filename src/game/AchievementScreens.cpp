#include "game/AchievementScreens.h"

#include "game/LairNavigationEntry.h"
#include "meta/achievements/AchievementItem.h"
#include "meta/achievements/AchievementScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Sprite.h"
#include "social/notifications/NotificationIconAchievement.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateTransition.h"

namespace Corvane::Game {

namespace {

using Platform::GameObject;

GameObject* ChildNamed(GameObject* parent, std::string_view name) {
    if (parent == nullptr) return nullptr;
    Platform::Transform& transform = parent->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        GameObject* child = transform.GetChild(i)->GetGameObject();
        if (child->Name() == name) return child;
    }
    return nullptr;
}

// The row template's badge object shows the notification manager's badge of the row's id.
void BadgeIcon(Achievements::AchievementPanel* panel) {
    GameObject* row = panel->AchievementItemPrefab.Get();
    auto* item = row != nullptr ? row->GetComponent<Achievements::AchievementItem>() : nullptr;
    GameObject* badge = item != nullptr ? item->NotificationIcon.Get() : nullptr;
    if (badge == nullptr) return;
    auto* icon = badge->AddComponent<Notifications::NotificationIconAchievement>();
    icon->NotificationSprite = badge->AddComponent<Platform::UI::Sprite>();
}

}  // namespace

void AchievementScreens::BuildInLair() {
    GameObject* lair = ChildNamed(GameObject::Find("UIStateHolder"), "Lair");
    auto* lairRoot = lair != nullptr ? lair->GetComponent<UI::CVUIState>() : nullptr;
    if (lairRoot == nullptr) {
        Platform::Debug::LogError("scene 'lair': no Lair state to add the achievements screen to");
        return;
    }
    BuildInLair(lairRoot, ChildNamed(lair, "NavigationBar"));
}

void AchievementScreens::BuildInLair(UI::CVUIState* lairRoot, Platform::GameObject* navigationBar) {
    if (lairRoot == nullptr) return;
    GameObject* lair = lairRoot->GetGameObject();
    GameObject* go = GameObject::Create(UI::ToString(UI::CVUIPanelType::LairQuestsAchievements));
    go->SetActive(false);
    go->GetTransform().SetParent(&lair->GetTransform());
    auto* state = go->AddComponent<UI::CVUIState>();
    state->Type = UI::CVUIPanelType::LairQuestsAchievements;
    Achievements::AchievementPanel* panel = Achievements::AchievementScreenLayout::Build(go);
    BadgeIcon(panel);
    state->Panel = panel;
    lairRoot->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});
    if (navigationBar != nullptr) {
        LairNavigationEntry::Make(lairRoot, navigationBar, "AchievementsButton", UI::CVUIPanelType::LairQuestsAchievements)->SetActive(true);
    }
}

}  // namespace Corvane::Game
