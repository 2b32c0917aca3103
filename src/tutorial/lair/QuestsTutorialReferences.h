#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// The lair's quest screens' buttons the quests tutorial lifts above its dim, placed on the lair
// screen beforehand.
class QuestsTutorialReferences : public Platform::Component {
public:
    // The object name the achievements' button has when the game makes it with its screen.
    static constexpr const char* AchievementsButtonName = "AchievementsButton";

    Platform::ObjectRef<Platform::GameObject> QuestsButton;
    Platform::ObjectRef<Platform::GameObject> DailyRewardsButton;
    Platform::ObjectRef<Platform::GameObject> DailyRewardsCollectButton;
    // Unset on a lair whose achievements' screen the game makes: its button is then looked up by name.
    Platform::ObjectRef<Platform::GameObject> AchievementsButton;

    Platform::GameObject* Achievements();

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
