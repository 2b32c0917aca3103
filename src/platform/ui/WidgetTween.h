#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace Platform::UI {

// An authored tween of the widget on its object, played by the toolkit on its own: the alpha (or,
// with Scale, the object's uniform scale) goes from From to To over Duration seconds once played;
// with Position, the object's local position goes from FromPosition to ToPosition.
// ResetToBeginning puts it back at its start and lets it run again. A disabled tween stands where it
// is until it is enabled again.
class WidgetTween : public Component {
public:
    enum class Property { Alpha, Scale, Position };
    // How the factor is eased: evenly, or slow at both ends.
    enum class Method { Linear, EaseInOut };

    Property What = Property::Alpha;
    float From = 0.0f;
    float To = 1.0f;
    Vector3 FromPosition;
    Vector3 ToPosition;
    float Duration = 1.0f;
    bool IgnoreTimeScale = true;
    Method Style = Method::Linear;
    // Called each time the tween reaches its end, from its frame.
    std::function<void()> OnFinished;

    // The object's position tween (added when it has none) set to run from where the object stands to
    // `position` over `duration` seconds, playing from the next frame; the caller then sets its style
    // and what it calls at the end.
    static WidgetTween* BeginPosition(GameObject* object, float duration, Vector3 position);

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
