#pragma once

#include <memory>
#include <vector>

#include "core/collections/Callback.h"
#include "meta/achievements/AchievementInfo.h"
#include "player/model/IPlayerAchievements.h"

namespace Corvane::Players {
class Player;
}

namespace Corvane::Achievements {

class AchievementByTypeAsset;
class AchievementCollectionAsset;

// How far the player has come on each achievement of the catalogue, whether it can be collected, and
// its unlocking, all worked out on the device from the loaded player's lifetime counters and lists:
// nothing is asked of the server and nothing is reported to it. An unlock adds the id to the player's
// unlocked list, raises its badge and OnAchievementUnlocked once, then follows the first
// CompleteKillAchievements entry. Keeps no state of its own: every answer reads the holder's catalogue
// and the current player at the call. Without a player every progress is 0 and nothing unlocks; an id
// the catalogue does not hold is never collectable. The composition root installs one in
// IPlayerAchievements::Current, where the player model's counters reach it.
class AchievementManager final : public Players::IPlayerAchievements {
public:
    using AchievementType = POCO::Misc::AchievementType;

    // Raised once for each achievement that becomes unlocked, last registered first.
    Callback<const AchievementInfo&> OnAchievementUnlocked{1, false};

    // The installed manager, or none.
    static AchievementManager* Instance();

    // From 0 to 1 (1 once collected). An entry without a required value, and any entry while no
    // player is loaded, reads 0.
    float GetAchievementProgression(const AchievementInfo& achievement) const;
    // The same; the per-boss lists come back new and empty.
    float GetAchievementProgression(const AchievementInfo& achievement, std::vector<int>& bossIds,
                                    std::vector<float>& bossProgression) const;
    bool IsAchievementCollected(int achievementId) const;
    bool IsPreviousAchievementsCollected(const AchievementInfo& achievement) const;
    bool IsAchievementCollectable(const AchievementInfo& achievement) const;
    bool IsAchievementCollectable(int achievementId) const;

    void UnlockAchievement(int achievementId);
    // Every entry of the type's list whose progress is complete, in list order; `quantity` changes nothing.
    void UnlockAchievement(AchievementType type, int quantity);
    void UnlockAchievements(const std::vector<int>& achievements);
    // The badges stand on exactly the collectable achievements.
    void Initialize();

    // The catalogue entry of an id, or none.
    static const AchievementInfo* AchievementById(int achievementId);
    // The holder's catalogue, in authored order; none without a holder or a catalogue. Callers that
    // walk it keep the pointer for the walk, since an unlock's listeners may run meanwhile.
    static std::shared_ptr<const AchievementCollectionAsset> Catalogue();

    // The player model's side.
    void CheckAchievementsOfType(int achievementType) override;
    std::vector<KillAchievement> KillHeroesAchievements() override;
    float Progression(int achievementId) override;
    void Unlock(int achievementId) override { UnlockAchievement(achievementId); }

private:
    static std::shared_ptr<const AchievementByTypeAsset> ByType();
    float Progress(const AchievementInfo& achievement, const Players::Player* player) const;
};

}  // namespace Corvane::Achievements
