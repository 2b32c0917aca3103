/*
 * Lends a panel a new depth until it is restored, tracking one panel at a time.
 */
#include "tutorial/engine/TutorialRaisedPanel.h"

#include "platform/ui/Panel.h"

namespace Corvane::Tutorials {

void TutorialRaisedPanel::Raise(Platform::UI::Panel* panel, int depth) {
    if (panel == nullptr) return;
    // Raising B while A is raised restores A first; raising A again skips this, so its first depth
    // is kept.
    if (!_raised || _panel.Get() != panel) {
        Restore();
        _originalDepth = panel->Depth;
        _panel = panel;
        _raised = true;
    }
    panel->Depth = depth;
    panel->StartingRenderQueue = depth;
}

void TutorialRaisedPanel::Restore() {
    if (!_raised) return;
    _raised = false;
    if (Platform::UI::Panel* panel = _panel.Get()) {
        panel->Depth = _originalDepth;
        panel->StartingRenderQueue = _originalDepth;
    }
    _panel.Reset();
}

}  // namespace Corvane::Tutorials
