#pragma once

namespace Platform {
class GameObject;
}

namespace Corvane::Achievements {

// The achievements' badges on the notification manager, a layer above: one badge per achievement id,
// raised when an achievement becomes collectable and removed once it is collected. `ShowOn` points
// the badge icon held by a row's object at an id. The game installs it in Current; with none no badge
// shows.
class IAchievementBadges {
public:
    virtual ~IAchievementBadges() = default;
    // Nothing happens when a badge for the id is up already.
    virtual void AddAchievementBadge(int achievementId) = 0;
    virtual void RemoveAchievementBadge(int achievementId) = 0;
    virtual bool HasAchievementBadge(int achievementId) const = 0;
    virtual void ShowOn(Platform::GameObject* icon, int achievementId) = 0;

    static inline IAchievementBadges* Current = nullptr;
};

}  // namespace Corvane::Achievements
