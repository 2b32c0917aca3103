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

// A finger dragging something across the screen in the mode's tutorials: the hand rests released for
// half a second at a stroke's start, then moves pressed for a second to the other marker. A two-way
// hand goes back and forth; a one-way hand jumps back to the start marker for every stroke. Nothing
// drives it: a tutorial shows it by activating its object and hides it by deactivating it.
//
// The hand and both markers share a parent: a stroke moves local positions, while the start is put at
// the start marker's world position.
class MultiplayerTutorialHandDrag : public Platform::Component {
public:
    static constexpr float RestSeconds = 0.5f;
    static constexpr float StrokeSeconds = 1.0f;

    std::string HandDownTexture;
    std::string HandUpTexture;
    Platform::ObjectRef<Platform::UI::Texture> Hand;
    Platform::ObjectRef<Platform::GameObject> HandLeftPos;
    Platform::ObjectRef<Platform::GameObject> HandRightPos;
    bool GoInOneDirection = false;

    // From the start marker again, released, towards the end marker.
    void SetupAndStartanimation();
    // One stroke towards the start marker (true) or the end marker (false).
    void StartAnimation(bool isLeft);
    // A stroke has arrived: the next one, the other way for a two-way hand.
    void CompleteAnimation();

    bool GoingLeft() const { return _isGoingLeft; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Task SwitchHandTexture(float waitTime, std::string texture);
    Platform::Task DelayToStart();
    void SetHandTexture(const std::string& texture);

    bool _isGoingLeft = false;
    Platform::Tweening::TweenHandle _positionTweener;
};

}  // namespace Corvane::Tutorials
