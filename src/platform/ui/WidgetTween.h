#pragma once

#include "platform/engine/Component.h"

namespace Platform::UI {

// An authored tween of the widget on its object, played by the toolkit on its own: the alpha (or,
// with Scale, the object's uniform scale) goes from From to To over Duration seconds once played.
// ResetToBeginning puts it back at From and lets it run again.
class WidgetTween : public Component {
public:
    enum class Property { Alpha, Scale };

    Property What = Property::Alpha;
    float From = 0.0f;
    float To = 1.0f;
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
