#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class GameObject;
namespace UI {
class Texture;
}
}  // namespace Platform

namespace Corvane::Tutorials {

// The first boss's tutorial's hand, swiping across the race carousel while it is shown: a stroke rests
// half a second, moves for a second between the two markers (which share the hand's parent) drawing
// its trail, and the trail runs out behind the finger as the next stroke, the other way, begins.
class FirstBossDragFeedbackHandler : public Platform::Component {
public:
    static constexpr float RestSeconds = 0.5f;
    static constexpr float StrokeSeconds = 1.0f;
    static constexpr float TrailOutSeconds = 0.2f;

    std::string HandDownTexture;
    std::string HandUpTexture;
    Platform::ObjectRef<Platform::UI::Texture> Hand;
    Platform::ObjectRef<Platform::UI::Texture> Line01;
    Platform::ObjectRef<Platform::UI::Texture> Line02;
    Platform::ObjectRef<Platform::GameObject> HandLeftPos;
    Platform::ObjectRef<Platform::GameObject> HandRightPos;

    bool GoingLeft() const { return _isGoingLeft; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Stroke();
    void StrokeEnded();
    static Platform::Tweening::TweenHandle FillTo(const Platform::ObjectRef<Platform::UI::Texture>& line, float fill, float seconds, float delay);
    void SetHandTexture(const std::string& name);
    Platform::Task SwitchHandAfter(float seconds, std::string name);
    Platform::Task SwitchHandNextFrame(std::string name);

    bool _isGoingLeft = false;
    Platform::Tweening::TweenHandle _positionTweener;
    Platform::Tweening::TweenHandle _fillAmountTweener;
    // The finished stroke's trail running out: apart from the next stroke's fill, which would
    // otherwise cut it off at once and leave the trail drawn.
    Platform::Tweening::TweenHandle _trailTweener;
};

}  // namespace Corvane::Tutorials
