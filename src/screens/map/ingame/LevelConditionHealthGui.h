#pragma once

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenHandle.h"
#include "screens/map/ingame/LevelConditionGui.h"
#include "screens/map/ingame/LevelConditionHealthbar.h"

namespace Corvane::GUI::Objective {

// The row of a watched unit that must keep its health above a share, with its bar row. On failure
// the bar fades out once and its row is removed; later updates only refresh the text.
class LevelConditionHealthGui : public LevelConditionGui {
public:
    Platform::ObjectRef<Platform::GameObject> LevelConditionHealthbarPrefab;
    Platform::ObjectRef<LevelConditionHealthbar> HealthbarInstance;

    void UpdateLevelConditionGui(Gameplay::Level::ILevelCondition& levelCondition) override;
    bool HasFailed() const { return _hasFailed; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    // The unit or boss values the row reads; a condition of another kind gives false.
    struct Health {
        float Percentage = 0.0f;
        float WarningPercentage = 0.0f;
        float CurrentPercentage = 0.0f;
        bool HasSpawned = false;
        bool CanWarn = false;
    };
    virtual bool Read(Gameplay::Level::ILevelCondition& condition, Health& health) const;
    virtual void ShowHealth(LevelConditionHealthbar& bar, float current);
    void FadeOutBar();

    bool _hasFailed = false;
};

}  // namespace Corvane::GUI::Objective
