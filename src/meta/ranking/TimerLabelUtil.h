#pragma once

#include <functional>
#include <string>

#include "meta/ranking/TimerLabelConfig.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/time/DateTime.h"

namespace Corvane::Ranking {

// The countdown labels of time windows (the world map's playthrough buttons and timed levels): the
// bare time left to a window's opening or end, on the server clock, counted in whole seconds by a
// task of the persistent host. A config runs one countdown at most; its owner stops it before it
// goes (Stop), as the task does not end with any component. The end action runs when the count
// shows 0; it must hold its own target weakly.
class TimerLabelUtil {
public:
    using TextCallback = std::function<void(const std::string&)>;

    static void StartEventTimer(TimerLabelConfig& config, std::function<void()> callback = {});
    // Shows the holder and counts into the references' label, or without one into their 3D text;
    // with neither, an error and no countdown (the holder stays shown).
    static Platform::TaskHandle StartEventTimer(Platform::DateTime start, Platform::DateTime end, TimerHolderWhen when,
                                                const TimerLabelReferences& references, std::function<void()> callback);
    static Platform::TaskHandle StartEventTimer(Platform::DateTime start, Platform::DateTime end, TimerHolderWhen when,
                                                Platform::UI::Label* label, std::function<void()> callback);
    static Platform::TaskHandle StartEventTimer(Platform::DateTime start, Platform::DateTime end, TimerHolderWhen when,
                                                Platform::TextMesh* text, std::function<void()> callback);
    // The countdown itself: the text is emptied first; a window already over runs nothing.
    static Platform::TaskHandle StartEventTimer(Platform::DateTime start, Platform::DateTime end, TimerHolderWhen when,
                                                TextCallback textCallback, std::function<void()> callback);
    static void Stop(TimerLabelConfig& config);
    static void StopAndHide(TimerLabelConfig& config);
    static void Hide(const TimerLabelReferences& references);
};

}  // namespace Corvane::Ranking
