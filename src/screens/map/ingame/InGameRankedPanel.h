#pragma once

#include <string>

#include "platform/engine/ObjectRef.h"
#include "app/localization/LabelGroup.h"
#include "ui/BasePanel.h"

namespace Corvane::GUI::Panels {

// The level's score, counted up to LevelManager::Score() whenever the high-score condition adds points.
class InGameRankedPanel : public UI::BasePanel {
public:
    Platform::ObjectRef<Localization::LabelGroup> ScoreLabelGroup;

    static InGameRankedPanel* Instance() { return _instance.Get(); }
    // Six digits at least ("{0:D6}"), no upper limit.
    static std::string ScoreText(int score);

    void UpdateScore();
    int CurrentScore() const { return _currentScore; }

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    int _currentScore = 0;
    static inline Platform::ObjectRef<InGameRankedPanel> _instance;
};

}  // namespace Corvane::GUI::Panels
