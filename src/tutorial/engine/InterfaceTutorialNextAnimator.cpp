/*
 * Animates a label by stepping through four prepared texts in a coroutine that runs while the
 * component is enabled.
 */
#include "tutorial/engine/InterfaceTutorialNextAnimator.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"

namespace Corvane::Tutorials {

void InterfaceTutorialNextAnimator::Awake() {
    _label = GetGameObject()->GetComponent<Platform::UI::Label>();
    // Built once here, so a later change to Text does not reach the label.
    _texts = {Text, Text + ".", Text + "..", Text + "..."};
}

void InterfaceTutorialNextAnimator::OnEnable() {
    // Each enabling starts again from the text without dots.
    _index = 0;
    _cycle = StartCoroutine(Cycle());
}

void InterfaceTutorialNextAnimator::OnDisable() {
    StopCoroutine(_cycle);
    _cycle = Platform::TaskHandle{};
}

Platform::Task InterfaceTutorialNextAnimator::Cycle() {
    for (;;) {
        if (Platform::UI::Label* label = _label.Get()) label->SetText(_texts[static_cast<std::size_t>(_index)]);
        // Wraps 3 back to 0; four steps of 0.2 s make a round of about 0.8 s.
        _index = (_index + 1) % static_cast<int>(_texts.size());
        co_yield Platform::WaitForSeconds{StepSeconds};
    }
}

}  // namespace Corvane::Tutorials
