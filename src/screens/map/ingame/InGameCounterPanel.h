#pragma once

#include <functional>
#include <string>

#include "platform/engine/ObjectRef.h"
#include "platform/math/Mathf.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/Tweens.h"
#include "app/localization/LabelGroup.h"
#include "screens/map/ingame/TweenType.h"
#include "ui/BasePanel.h"

namespace Corvane::GUI::Panels {

// A count that level code (the minigames) sets. It does no work per frame: each change is shown at
// once and animated by the tween library. Instance names the panel while it exists.
class InGameCounterPanel : public UI::BasePanel {
public:
    Platform::ObjectRef<Localization::LabelGroup> LabelGroup;

    static InGameCounterPanel* Instance() { return _instance.Get(); }

    void OnUpdate(int quantity, TweenType tweenType);
    int CurrentValue() const { return _currentValue; }

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    // Stops the label group's own tweens, completing them, and pops its scale from 2 back to 1 in 0.2 s.
    static void Pop(Localization::LabelGroup* group);
    // An integer tween keyed by `target` and linked to `link`: each step rounds the value and hands it
    // to `set`, so a count never skips its last number.
    // The steps hold `get` and `set` as given, not inside functions of their own, so a count started in
    // a steady frame allocates nothing.
    template <class Get, class Set>
    static Platform::Tweening::TweenHandle CountTo(const void* target, const Platform::Object* link, Get get, Set set,
                                                   int end, float duration) {
        return Platform::Tweening::Tweens::To([get] { return static_cast<float>(get()); },
                                              [set](float value) { set(Platform::Mathf::RoundToInt(value)); },
                                              static_cast<float>(end), duration)
            .SetTarget(target)
            .SetLink(link);
    }

private:
    int _currentValue = 0;
    int _nextValue = 0;
    static inline Platform::ObjectRef<InGameCounterPanel> _instance;
};

}  // namespace Corvane::GUI::Panels
