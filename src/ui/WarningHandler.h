#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "ui/CVUIAnimation.h"

namespace Corvane::UI {

// The warning line at the bottom of the screen, through which screens refuse player actions: the text
// slides in, stays `duration` seconds of scaled time, and slides out. A new warning replaces the text at
// once; there is no queue. The line is found among the loaded scenes and held weakly, so a warning
// after a scene change finds the new scene's line instead of reaching a destroyed one.
class WarningHandler : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> BottomLabel;
    Platform::ObjectRef<Platform::UI::Table> LabelTable;
    Platform::ObjectRef<CVUIAnimation> BottomLabelAnimation;
    Platform::ObjectRef<CVUIAnimation> BottomBackgroundAnimation;

    static WarningHandler* Instance();

    void Warning(const std::string& text, float duration = 3.0f, bool skipAnimation = false);
    const std::string& CurrentText() const { return _text; }

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void StartCountdown();
    void Hide();
    void UnregisterBackground();
    Platform::Task Countdown();

    float _duration = 3.0f;
    std::string _text;
    Platform::TaskHandle _countdown;
    static inline Platform::ObjectRef<WarningHandler> _instance;
};

}  // namespace Corvane::UI
