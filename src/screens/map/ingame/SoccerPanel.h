#pragma once

#include <vector>

#include "level/flow/scene/ISoccerScorePanel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Corvane::SpecialEvents {

// The soccer level's score panel: each side's goals in all its labels, and a pop when a side scores
// (its group and first label swell back, the label flashes yellow back to its colour, the flash
// behind it fades out). A pop finishes the running tweens of its parts first, so pops never stack.
class SoccerPanel : public Level::ISoccerScorePanel {
public:
    static constexpr float ContainerPopScale = 1.25f;
    static constexpr float ContainerPopSeconds = 0.4f;
    static constexpr float LabelPopScale = 2.0f;
    static constexpr float LabelBounceScale = 0.85f;
    static constexpr float LabelStepSeconds = 0.2f;
    static constexpr float LabelColourSeconds = 0.35f;
    static constexpr float HighlightSeconds = 0.5f;

    Platform::ObjectRef<Platform::Transform> BossIcon;
    Platform::ObjectRef<Platform::Transform> BossScoreContainer;
    std::vector<Platform::ObjectRef<Platform::UI::Label>> BossScoreLabels;
    Platform::ObjectRef<Platform::UI::Sprite> BossHighligth;
    Platform::ObjectRef<Platform::Transform> HeroesIcon;
    Platform::ObjectRef<Platform::Transform> HeroesScoreContainer;
    std::vector<Platform::ObjectRef<Platform::UI::Label>> HeroesScoreLabels;
    Platform::ObjectRef<Platform::UI::Sprite> HeroesHighligth;

    void Start() override;
    void UpdateBossGoals(int goals) override;
    void UpdateHeroesGoals(int goals) override;
    void PopBossGoals() override;
    void PopHeroesGoals() override;
    // The icon is not animated; it is taken for the sides' symmetry.
    void Pop(Platform::Transform* icon, Platform::Transform* container, Platform::UI::Label* label, Platform::UI::Sprite* highlight);
    const Platform::Color& StoredLabelColour() const { return _labelColour; }
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    static Platform::UI::Label* First(const std::vector<Platform::ObjectRef<Platform::UI::Label>>& labels);
    Platform::Color _labelColour = Platform::Color(1, 1, 1, 1);
};

}  // namespace Corvane::SpecialEvents
