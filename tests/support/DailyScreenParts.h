#pragma once

#include <string>
#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "player/handler/IPlayerUpkeep.h"

namespace TestSupport {

// The pieces the daily screens' tests build their pages from: a child object, a component on a new
// child, a localised label.
class DailyScreenParts {
public:
    static Platform::GameObject* Child(Platform::GameObject* parent, const std::string& name) {
        Platform::GameObject* go = Platform::GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform());
        return go;
    }
    template <class T>
    static T* Part(Platform::GameObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<T>();
    }
    static Corvane::Localization::LocalizeLabel* TextLabel(Platform::GameObject* parent, const std::string& name) {
        Platform::GameObject* go = Child(parent, name);
        go->AddComponent<Platform::UI::Label>();
        return go->AddComponent<Corvane::Localization::LocalizeLabel>();
    }
};

// The player's upkeep with the login rewards unlocked by the tutorials; it keeps no badge and notes
// the login badges taken ("all" for every day at once, else the day).
class DailyRewardsUnlockedUpkeep : public Corvane::Players::IPlayerUpkeep {
public:
    std::vector<std::string> LoginBadgesTaken;
    bool DailyRewardsUnlocked() override { return true; }
    int VideoRewardCooldownInMinutes() override { return 0; }
    void RemoveDailyRewardNotifications() override { LoginBadgesTaken.push_back("all"); }
    void RemoveDailyRewardNotification(int day) override { LoginBadgesTaken.push_back(std::to_string(day)); }
    void AddDailyLoginRewardNotification(int) override {}
    void SetVideoRewardNotification(bool) override {}
    void SetDailyQuestNotification(int, bool) override {}
    std::vector<int> AchievementIds() override { return {}; }
    void UnlockAchievement(int) override {}
    std::vector<int> DailyQuestIds() override { return {}; }
    bool IsDailyQuestCollectable(int) override { return false; }
};

}  // namespace TestSupport
