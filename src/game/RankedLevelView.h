#pragma once

#include "meta/ranking/IRankedLevelView.h"

namespace Corvane::Game {

// The ranked level panel's rows and play button on the world map's own: its objective rows, the
// special events' objectives, the power-up popup and the level's opening ("open_level", then the
// level scene) with the current boss.
class RankedLevelView final : public Ranking::IRankedLevelView {
public:
    void SetupObjectiveRow(Platform::GameObject& row, Gameplay::Level::ILevelCondition& condition, bool completed) override;
    void SetupSpecialObjectives(int levelId, Platform::GameObject* lastCondition, Platform::Transform& space, Platform::UI::Widget& widget,
                                Platform::GameObject* objectivePrefab, Platform::Transform& parent) override;
    void OpenPowerUpPopup(Level::Level& level, PowerUpsChosen chosen) override;
    void PlayLevel(Level::LocationAsset& location, Level::Level& level, const PowerUps& powerUps) override;
};

}  // namespace Corvane::Game
