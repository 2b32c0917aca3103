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
#include "platform/ui/Label.h"
#include "pvp/match/MultiplayerGameplayPanel.h"

namespace Corvane::Multiplayer {

using Gameplay::GameLoop::GameLoopManager;

DamageNumber::~DamageNumber() { Gameplay::GameLoop::ForgetInLoop(this); }

void DamageNumber::Setup(MultiplayerGameplayPanel* pool, Platform::Transform* parent, int value, bool isCritical, int size, float angle,
                         float distance, const std::vector<Platform::Color>& colors) {
    _pool = pool;
    _parent = parent != nullptr ? parent->GetGameObject() : nullptr;
    const int shown = isCritical ? Platform::Mathf::CeilToInt(static_cast<float>(size) * 1.4f) : size;
    SetColor(colors);
    if (Text != nullptr) {
        Text->FontSize = shown;
        // Heals show without their sign.
        const std::string number = std::to_string(std::abs(value));
        Text->SetText(value > 0 && isCritical ? number + "!" : number);
    }
    GetTransform()->SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    _timer = 0.0f;
    _shrinking = false;
    _travelEnd = Platform::Vector3(std::cos(angle), std::sin(angle), 0.0f) * distance;
    if (!_registered) GameLoopManager::RegisterUpdate(this);
}

void DamageNumber::SetColor(const std::vector<Platform::Color>& colors) {
    if (Text == nullptr || colors.size() <= 1) return;
    Text->ApplyGradient = true;
    Text->GradientTop = colors[0];
    Text->GradientBottom = colors[1];
}

void DamageNumber::OnUpdate() {
    if (_timer >= Lifetime) {
        Unregister();
        return;
    }
    if (_timer >= ShrinkAt && !_shrinking) _shrinking = true;
    _timer += Platform::Time::deltaTime();
}

void DamageNumber::Unregister() {
    if (GetGameObject() != nullptr && GetGameObject()->ActiveSelf()) {
        if (MultiplayerGameplayPanel* pool = _pool.Get()) pool->ReturnNumber(*this);
    }
    if (_registered) GameLoopManager::UnregisterUpdate(this);
}

}  // namespace Corvane::Multiplayer
