#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/math/Vector3.h"

namespace Platform::UI {

// A scrolled area: how far its content has moved and in which directions it may move. The view's
// object carries the content: a finger's drag, a centring or a spring moves it, while the window the
// content shows through stays where the object stood before anything scrolled it. A drag gathers
// momentum, on which the content coasts once the finger lets go, slowing as the toolkit's spring
// dampening slows it, until it rests.
class ScrollView : public Component {
public:
    // The share of each drag step that becomes momentum, and how fast the coast dies down.
    static constexpr float MomentumAmount = 35.0f;
    static constexpr float DampenStrength = 9.0f;

    bool CanMoveHorizontally = false;
    bool CanMoveVertically = true;
    float ScrollX = 0.0f;
    float ScrollY = 0.0f;

    // Whether a finger drags the content now; letting go raises OnDragFinished and starts the coast.
    bool IsDragging() const { return dragging_; }
    void SetDragging(bool dragging);
    // The finger moves the content by delta (along the directions it may move) while it drags; a
    // spring carrying the content stops where it is.
    void Drag(const Vector3& delta);
    const Vector3& Momentum() const { return momentum_; }
    // The toolkit's spring dampening: the distance a momentum covers in dt (strength per whole
    // millisecond, dt capped at a second), the momentum left after it.
    static Vector3 Dampen(Vector3& momentum, float strength, float dt);
    EngineEvent<> OnDragFinished;
    // Raised at the end of every frame in which the content moved after the finger let go, until a
    // frame in which it rests (or the next drag): what the view shows follows the content as it
    // coasts, not only where the drag ended. A move no drag started (a jump by code) raises nothing.
    EngineEvent<> OnMomentumMove;
    bool IsCoasting() const { return coasting_; }

    // The middle of the window, in world space.
    Vector3 WindowMiddle() const;
    // A point of the window, `offset` from its middle in the view's own units, in world space.
    Vector3 WindowPoint(const Vector3& offset) const;

    void ResetPosition() {
        ScrollX = 0.0f;
        ScrollY = 0.0f;
    }

    void Awake() override;
    void LateUpdate() override;

private:
    bool dragging_ = false;
    bool coasting_ = false;
    bool hasRest_ = false;
    Vector3 rest_;
    bool seen_ = false;
    Vector3 last_;
    Vector3 momentum_;
};

}  // namespace Platform::UI
