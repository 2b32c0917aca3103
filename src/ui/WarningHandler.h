#pragma once

#include <cstddef>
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
// after a scene change finds the new scene's line instead of reaching a destroyed one. Each warning
// is counted down by one task the line keeps for its life (started with its first count), so a
// warning costs no task of its own; a new warning restarts the count from its own start.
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
    void EndCount();
    void Hide();
    void UnregisterBackground();
    Platform::Task CountWarnings();

    static constexpr std::size_t TextRoom = 256;
    float _duration = 3.0f;
    std::string _text;
    // The count of the warning shown: whether it runs, from which frame, until which game time.
    bool _counting = false;
    int _countFrame = 0;
    double _countEnd = 0.0;
    // The line's own task: a copy of the line (Instantiate) counts in one of its own.
    struct OwnTask {
        Platform::TaskHandle handle;
        OwnTask() = default;
        OwnTask(const OwnTask&) {}
        OwnTask& operator=(const OwnTask&) { return *this; }
    };
    OwnTask _countdown;
    static inline Platform::ObjectRef<WarningHandler> _instance;
};

}  // namespace Corvane::UI
