#pragma once

#include "platform/engine/ObjectRef.h"

namespace Platform::UI {
class Panel;
}

namespace Corvane::Tutorials {

// A screen panel a tutorial step draws over the dim: its depth and its render queue raised together,
// and both given back the panel's own depth once. A member of its script, which gives the panel back
// when it goes mid-step. A copy (a cloned template's) holds no panel.
class TutorialRaisedPanel {
public:
    TutorialRaisedPanel() = default;
    TutorialRaisedPanel(const TutorialRaisedPanel&) {}
    TutorialRaisedPanel& operator=(const TutorialRaisedPanel&) { return *this; }

    // Raises `panel` to `depth`; a panel already raised keeps the depth it had first to go back to.
    void Raise(Platform::UI::Panel* panel, int depth);
    void Restore();
    bool Raised() const { return _raised; }

private:
    Platform::ObjectRef<Platform::UI::Panel> _panel;
    int _originalDepth = 0;
    bool _raised = false;
};

}  // namespace Corvane::Tutorials
