#pragma once

#include <string>

#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "app/localization/LabelGroup.h"
#include "screens/map/ingame/TweenType.h"
#include "ui/BasePanel.h"

namespace Corvane::GUI::Panels {

// A remaining time that level code (the Hammer Time minigame) sets, as minutes and seconds; whole
// hours are not shown. Instance names the panel while it exists.
class InGameTimerPanel : public UI::BasePanel {
public:
    Platform::ObjectRef<Localization::LabelGroup> LabelGroup;

    static InGameTimerPanel* Instance() { return _instance.Get(); }
    // "{0}:{1:D2}" of the minutes within the hour and the seconds; a time below 0 (a minigame that
    // overran its end) reads "0:00" rather than a negative clock.
    static std::string TimerText(int seconds);

    void OnUpdate(int seconds, TweenType tweenType);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Shake();

    bool _shaking = false;
    Platform::Vector3 _shakeOrigin;
    static inline Platform::ObjectRef<InGameTimerPanel> _instance;
};

}  // namespace Corvane::GUI::Panels
