/*
 * Writes each side's goal count into its labels and plays a short pop on that side when asked.
 * Start zeroes both scores, hides the highlights and stores the colour that popped labels return
 * to. The score updates and the pops are separate calls, so a pop changes no number. Both sides
 * share one Pop routine, which gets the side's container, first label and highlight and skips
 * whichever is null.
 */
#include "screens/map/ingame/SoccerPanel.h"

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WidgetTweens.h"

namespace Corvane::SpecialEvents {

namespace {

void Show(const std::vector<Platform::ObjectRef<Platform::UI::Label>>& labels, int goals) {
    for (const auto& ref : labels) {
        if (Platform::UI::Label* label = ref.Get()) label->SetText(std::to_string(goals));
    }
}

void Transparent(Platform::UI::Sprite* highlight) {
    if (highlight != nullptr) highlight->SetAlpha(0.0f);
}

}  // namespace

Platform::UI::Label* SoccerPanel::First(const std::vector<Platform::ObjectRef<Platform::UI::Label>>& labels) {
    // Null stands for an empty list as well as for a label that is gone; Start and Pop both test
    // for it.
    return labels.empty() ? nullptr : labels.front().Get();
}

// Set up once the template's links are in place.
void SoccerPanel::Start() {
    // Has to be read before a pop tints the label yellow, or the tint would become the resting
    // colour. Both sides' labels fade back to this one colour; without a heroes label it stays at
    // its white default.
    if (Platform::UI::Label* first = First(HeroesScoreLabels)) _labelColour = first->GetColor();
    Transparent(BossHighligth.Get());
    Transparent(HeroesHighligth.Get());
    UpdateBossGoals(0);
    UpdateHeroesGoals(0);
}

void SoccerPanel::UpdateBossGoals(int goals) { Show(BossScoreLabels, goals); }

void SoccerPanel::UpdateHeroesGoals(int goals) { Show(HeroesScoreLabels, goals); }

void SoccerPanel::PopBossGoals() { Pop(BossIcon.Get(), BossScoreContainer.Get(), First(BossScoreLabels), BossHighligth.Get()); }

void SoccerPanel::PopHeroesGoals() { Pop(HeroesIcon.Get(), HeroesScoreContainer.Get(), First(HeroesScoreLabels), HeroesHighligth.Get()); }

void SoccerPanel::Pop(Platform::Transform*, Platform::Transform* container, Platform::UI::Label* label, Platform::UI::Sprite* highlight) {
    using Platform::Tweening::Ease;
    using Platform::Tweening::Tweens;
    using Platform::Tweening::TransformTweens;
    if (container != nullptr) {
        // The running tween is finished before the new scale is set; finishing it afterwards would
        // overwrite the swell with its end value.
        Tweens::Complete(container);
        container->SetLocalScale(Platform::Vector3::one * ContainerPopScale);
        TransformTweens::Scale(container, 1.0f, ContainerPopSeconds);
    }
    if (label != nullptr) {
        Platform::Transform* labelTransform = &label->GetGameObject()->GetTransform();
        // Twice: finishing the swell starts its bounce, which is finished too.
        Tweens::Complete(labelTransform);
        Tweens::Complete(labelTransform);
        Tweens::Complete(label);
        // The label goes from 2.0 to 1 in 0.2 seconds, drops to 0.85 and returns to 1 in another
        // 0.2, so its two steps together last as long as the container's 0.4.
        labelTransform->SetLocalScale(Platform::Vector3::one * LabelPopScale);
        // The completion may run after the label is gone, so it holds a reference it can test
        // instead of the raw pointer.
        const Platform::ObjectRef<Platform::Transform> held(labelTransform);
        TransformTweens::Scale(labelTransform, 1.0f, LabelStepSeconds).OnComplete([held] {
            Platform::Transform* t = held.Get();
            if (t == nullptr) return;
            t->SetLocalScale(Platform::Vector3::one * LabelBounceScale);
            TransformTweens::Scale(t, 1.0f, LabelStepSeconds);
        });
        label->SetColor(Platform::Color(1.0f, 0.92f, 0.016f, 1.0f));
        Platform::UI::WidgetTweens::Colour(label, _labelColour, LabelColourSeconds);
    }
    if (highlight != nullptr) {
        Tweens::Complete(highlight);
        highlight->SetAlpha(1.0f);
        // The target copies the current colour and changes just the alpha, so the highlight keeps
        // its tint while it fades.
        Platform::Color faded = highlight->GetColor();
        faded.a = 0.0f;
        Platform::UI::WidgetTweens::Colour(highlight, faded, HighlightSeconds).SetEase(Ease::InQuad);
    }
}

void SoccerPanel::RemapReferences(const Platform::CloneMap& map) {
    BossIcon = map.Map(BossIcon);
    BossScoreContainer = map.Map(BossScoreContainer);
    // Labels are replaced in place, so the list order holds and First still picks the same
    // position.
    for (auto& label : BossScoreLabels) label = map.Map(label);
    BossHighligth = map.Map(BossHighligth);
    HeroesIcon = map.Map(HeroesIcon);
    HeroesScoreContainer = map.Map(HeroesScoreContainer);
    for (auto& label : HeroesScoreLabels) label = map.Map(label);
    HeroesHighligth = map.Map(HeroesHighligth);
}

}  // namespace Corvane::SpecialEvents
