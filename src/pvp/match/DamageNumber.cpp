/*
 * Runs a pooled battle number from its set-up to its return. Setup clears what the previous use
 * left behind, starts the tweens and registers with the game loop; from then on OnUpdate follows
 * the unit, starts the shrink and ends the run through Unregister. Disabling the object leads to
 * Unregister as well, so that method must bear a second call for the same run. Setup has to
 * precede each showing, since nothing else sets the timer back to 0.
 */
#include "pvp/match/DamageNumber.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/loop/GameLoopManager.h"
#include "core/loop/LoopForget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Label.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WidgetTween.h"
#include "platform/ui/WorldOverlay.h"
#include "pvp/match/MultiplayerPool.h"

namespace Corvane::Multiplayer {

using Gameplay::GameLoop::GameLoopManager;

DamageNumber::~DamageNumber() { Gameplay::GameLoop::ForgetInLoop(this); }

void DamageNumber::RemapReferences(const Platform::CloneMap& map) {
    // Without this a cloned number would drive the label and tweens of the one it was copied from.
    Text = map.Map(Text);
    Position = map.Map(Position);
    ScaleUp = map.Map(ScaleUp);
    ScaleDown = map.Map(ScaleDown);
}

void DamageNumber::Setup(Platform::Transform* parent, int value, bool isCritical, int size, float angle,
                         float distance, const std::vector<Platform::Color>& colors) {
    _parent = parent != nullptr ? parent->GetGameObject() : nullptr;
    // A critical of size 24 gives 33.6, shown at 34.
    const int shown = isCritical ? Platform::Mathf::CeilToInt(static_cast<float>(size) * 1.4f) : size;
    SetColor(colors);
    if (Text != nullptr) {
        Text->FontSize = shown;
        // Heals show without their sign.
        const std::string number = std::to_string(std::abs(value));
        Text->SetText(value > 0 && isCritical ? number + "!" : number);
    }
    GetTransform()->SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    Platform::Tweening::Tweens::Kill(GetTransform());
    // The shrink is put back before the growth: both set a scale, and the growth's start is the one shown.
    for (Platform::UI::WidgetTween* tween : {Position, ScaleDown, ScaleUp}) {
        if (tween == nullptr) continue;
        tween->SetEnabled(false);
        tween->ResetToBeginning();
    }
    _timer = 0.0f;
    if (Position != nullptr) {
        Position->FromPosition = Platform::Vector3(0.0f, 0.0f, 0.0f);
        Position->ToPosition = Platform::Vector3(std::cos(angle), std::sin(angle), 0.0f) * distance;
        // Rewound a second time because the loop above used the end points of the previous
        // showing.
        Position->ResetToBeginning();
        Position->PlayForward();
    }
    if (ScaleUp != nullptr) ScaleUp->PlayForward();
    RepositionDamage(*this, parent);
    if (!_registered) GameLoopManager::RegisterUpdate(this);
}

void DamageNumber::RepositionDamage(DamageNumber& number, Platform::Transform* parent) {
    if (parent == nullptr) return;
    Platform::Transform& own = *number.GetTransform();
    Platform::UI::WorldOverlay::Place(own, Platform::Camera::Main(), parent->Position());
    const Platform::Vector3 at = own.Position();
    // World z is flattened before the lift, so the 20 is added in the parent's local units.
    own.SetPosition(Platform::Vector3(at.x, at.y, 0.0f));
    const Platform::Vector3 local = own.LocalPosition();
    own.SetLocalPosition(Platform::Vector3(local.x, local.y + 20.0f, local.z));
}

void DamageNumber::SetColor(const std::vector<Platform::Color>& colors) {
    if (Text == nullptr || colors.size() <= 1) return;
    Text->ApplyGradient = true;
    Text->GradientTop = colors[0];
    Text->GradientBottom = colors[1];
}

void DamageNumber::OnUpdate() {
    if (Platform::GameObject* parent = _parent.Get()) RepositionDamage(*this, &parent->GetTransform());
    // The timer is read before this frame's time is added: with frames of 0.25 s the updates see
    // 0, 0.25 and 0.5, so the second starts the shrink and the third ends the run.
    if (_timer >= Lifetime) {
        Unregister();
        return;
    }
    if (_timer >= ShrinkAt && ScaleDown != nullptr && !ScaleDown->Enabled()) ScaleDown->PlayForward();
    _timer += Platform::Time::deltaTime();
}

void DamageNumber::Unregister() {
    if (GetGameObject() != nullptr && GetGameObject()->ActiveSelf()) {
        MultiplayerPool::ReturnNumber(*this);
    }
    // Read after the return: if that disabled the object, OnDisable has already come through here
    // and unregistered it.
    if (_registered) GameLoopManager::UnregisterUpdate(this);
}

}  // namespace Corvane::Multiplayer
