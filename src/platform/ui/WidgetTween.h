#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace Platform::UI {

// An authored tween of the widget on its object, played by the toolkit on its own: the alpha (or,
// with Scale, the object's uniform scale) goes from From to To over Duration seconds once played;
// with Position, the object's local position goes from FromPosition to ToPosition.
// ResetToBeginning puts it back at its start and lets it run again.
class WidgetTween : public Component {
public:
    enum class Property { Alpha, Scale, Position };

    Property What = Property::Alpha;
    float From = 0.0f;
    float To = 1.0f;
    Vector3 FromPosition;
    Vector3 ToPosition;
    float Duration = 1.0f;
    bool IgnoreTimeScale = true;

    // 0 at From, 1 at To.
    float Factor() const { return factor_; }
    bool IsPlaying() const { return playing_; }

    void PlayForward();
    void ResetToBeginning();
    void Update() override;

private:
    void Sample();

    float factor_ = 0.0f;
    bool playing_ = false;
};

}  // namespace Platform::UI
