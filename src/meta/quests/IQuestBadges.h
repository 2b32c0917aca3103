#pragma once

namespace Platform {
class GameObject;
}

namespace Corvane::DailyQuests {

// The badges of the daily quest rows and the login reward days, kept by the notification manager a
// layer above. `icon` is the badge object a row or a day slot holds (none when its template has no
// badge); it is pointed at the quest id or the day (from 1) and shows while the manager holds that
// badge. The game installs it in Current; with none no badge shows.
class IQuestBadges {
public:
    virtual ~IQuestBadges() = default;
    virtual void ShowQuestBadge(Platform::GameObject* icon, int questId) = 0;
    virtual void ShowLoginDayBadge(Platform::GameObject* icon, int dayIndex) = 0;

    static inline IQuestBadges* Current = nullptr;
};

}  // namespace Corvane::DailyQuests
