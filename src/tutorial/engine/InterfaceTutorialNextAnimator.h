#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Platform::UI {
class Label;
}

namespace Corvane::Tutorials {

// The next button's label, alive while the tutorial waits for the press: its text with none, one,
// two and three dots in turn.
class InterfaceTutorialNextAnimator : public Platform::Component {
public:
    static constexpr float StepSeconds = 0.2f;

    // The text without dots.
    std::string Text;

    const std::array<std::string, 4>& Texts() const { return _texts; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Task Cycle();

    Platform::ObjectRef<Platform::UI::Label> _label;
    std::array<std::string, 4> _texts;
    int _index = 0;
    Platform::TaskHandle _cycle;
};

}  // namespace Corvane::Tutorials
