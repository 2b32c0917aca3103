#include "level/presentation/hud/HealthBarUtil.h"

#include <string>

#include "platform/log/LogSink.h"
#include "units/core/combat/TeamUtil.h"

namespace Corvane::Gameplay::UI::InGame::HealthBar {

void HealthBarUtil::Setup() { _healthBarPrefabByType = std::make_unique<std::unordered_map<int, EntityHealthBar*>>(); }

void HealthBarUtil::Release() {
    _healthBarPrefabByType.reset();
    _loader = nullptr;
    if (_defaultTemplates.Release != nullptr) _defaultTemplates.Release();
}

void HealthBarUtil::GetPrefabFromType(HealthBarType type, const std::function<void(EntityHealthBar*)>& callback) {
    if (type == HealthBarType::None || _healthBarPrefabByType == nullptr) return;
    const int key = static_cast<int>(type);
    auto found = _healthBarPrefabByType->find(key);
    EntityHealthBar* prefab = found != _healthBarPrefabByType->end() ? found->second : nullptr;
    if (prefab == nullptr) {
        if (_loader) {
            prefab = _loader(type);
        } else if (_defaultTemplates.Load != nullptr) {
            prefab = _defaultTemplates.Load(type);
        }
        if (prefab == nullptr) {
            Platform::Debug::LogError("HealthBarUtil: no health bar template for type " + std::to_string(key));
            return;
        }
        (*_healthBarPrefabByType)[key] = prefab;
    }
    if (callback) callback(prefab);
}

Platform::Color HealthBarUtil::GetHealthBarColor(Unit::Teams team) {
    return Unit::TeamUtil::IsEnemy(Unit::Teams::PlayerTeam, team) ? _enemyColor : _alliedColor;
}

void HealthBarUtil::SetHealthBarColor(EntityHealthBar& bar, Unit::Teams team) {
    const Platform::Color color = GetHealthBarColor(team);
    if (auto* fill = bar.HealthBar.Get()) fill->SetColor(color);
    if (auto* trail = bar.BackHealthBar.Get()) {
        Platform::Color dim(color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, color.a * 0.7f);
        dim.a = 1.0f;
        trail->SetColor(dim);
    }
}

}  // namespace Corvane::Gameplay::UI::InGame::HealthBar
