#pragma once

#include "screens/map/ingame/InGameDefaultPanel.h"

namespace Corvane::GUI::Panels {

// The first level's display: the level's default panel whose auto-fight toggle goes through the
// tutorial's boss controller, so the tutorial script hears the toggle before the bosses change.
// The script may store another choice while the panel is hidden, so every enabling shows the
// stored one again.
class InitialTutorialDefaultPanel : public InGameDefaultPanel {
public:
    void OnEnable() override;

protected:
    void SetAutoAttack(bool state) override;
};

}  // namespace Corvane::GUI::Panels
