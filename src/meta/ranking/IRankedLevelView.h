#pragma once

#include <functional>
#include <vector>

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform
namespace Platform::UI {
class Widget;
}
namespace Corvane::Gameplay::Level {
class ILevelCondition;
}
namespace Corvane::Level {
class Level;
class LocationAsset;
}  // namespace Corvane::Level
namespace Corvane::PowerUps {
class PowerUpAsset;
}

namespace Corvane::Ranking {

// What the ranked level panel uses of the world map's screens: their objective rows, the special
// events' objectives, the power-up popup and the level's start. The composition root installs the
// game's (game/RankedLevelView); without one the panel draws bare rows and its play button does nothing.
class IRankedLevelView {
public:
    using PowerUps = std::vector<const PowerUps::PowerUpAsset*>;
    using PowerUpsChosen = std::function<void(bool confirmed, const PowerUps& chosen)>;

    virtual ~IRankedLevelView() = default;
    // Sets a row made from an objective template up for the condition.
    virtual void SetupObjectiveRow(Platform::GameObject& row, Gameplay::Level::ILevelCondition& condition, bool completed) = 0;
    // The special objectives of the level's special event below `lastCondition`; none hides the space.
    virtual void SetupSpecialObjectives(int levelId, Platform::GameObject* lastCondition, Platform::Transform& space,
                                        Platform::UI::Widget& widget, Platform::GameObject* objectivePrefab,
                                        Platform::Transform& parent) = 0;
    // The power-up popup for the level; `chosen` follows its close.
    virtual void OpenPowerUpPopup(Level::Level& level, PowerUpsChosen chosen) = 0;
    virtual void PlayLevel(Level::LocationAsset& location, Level::Level& level, const PowerUps& powerUps) = 0;

    static inline IRankedLevelView* Current = nullptr;
};

}  // namespace Corvane::Ranking
