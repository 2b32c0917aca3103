/*
 * Finds the bar template of a type, loading it on first request and keeping it in a table of the
 * running level, and colours bars by team. Setup has to come before a request, since without the
 * table GetPrefabFromType returns with no callback and no log. The colours are static and outlive
 * the level, while the table and the level's own loader go at Release.
 */
#include "level/presentation/hud/HealthBarUtil.h"

#include <string>

#include "core/pools/scene/ScenePool.h"
#include "level/LevelContext.h"
#include "platform/log/LogSink.h"
#include "units/core/combat/TeamUtil.h"

namespace Corvane::Gameplay::UI::InGame::HealthBar {

HealthBarUtil::Templates& HealthBarUtil::S() { return ::Corvane::Level::LevelContext::StateOf<Templates>(); }

void HealthBarUtil::Setup() {
    S()._healthBarPrefabByType = std::make_unique<std::unordered_map<int, EntityHealthBar*>>();
    Platform::Color enemy;
    Platform::Color allied;
    if (_defaultTemplates.Colors != nullptr && _defaultTemplates.Colors(enemy, allied)) SetColors(enemy, allied);
}

// The table goes before the default Release lets the templates go, so no entry is left pointing at
// an unloaded one.
void HealthBarUtil::Release() {
    S()._healthBarPrefabByType.reset();
    S()._loader = nullptr;
    if (_defaultTemplates.Release != nullptr) _defaultTemplates.Release();
}

void HealthBarUtil::GetPrefabFromType(HealthBarType type, const std::function<void(EntityHealthBar*)>& callback) {
    if (type == HealthBarType::None || S()._healthBarPrefabByType == nullptr) return;
    const int key = static_cast<int>(type);
    auto found = S()._healthBarPrefabByType->find(key);
    EntityHealthBar* prefab = found != S()._healthBarPrefabByType->end() ? found->second : nullptr;
    if (prefab == nullptr) {
        // A level's own loader replaces the default entirely: when it returns null, the default is
        // not tried. A failure is not stored, so the next request tries and logs again.
        if (S()._loader) {
            prefab = S()._loader(type);
        } else if (_defaultTemplates.Load != nullptr) {
            prefab = _defaultTemplates.Load(type);
        }
        if (prefab == nullptr) {
            Platform::Debug::LogError("HealthBarUtil: no health bar template for type " + std::to_string(key));
            return;
        }
        (*S()._healthBarPrefabByType)[key] = prefab;
    }
    if (callback) callback(prefab);
}

void HealthBarUtil::AddPooledWidgets(HealthBarType type, int quantity) {
    if (quantity <= 0) return;
    GetPrefabFromType(type, [quantity](EntityHealthBar* bar) {
        if (bar != nullptr) Pool::Scene::ScenePool::Add<EntityHealthBar>(bar, quantity);
    });
}

Platform::Color HealthBarUtil::GetHealthBarColor(Unit::Teams team) {
    return Unit::TeamUtil::IsEnemy(Unit::Teams::PlayerTeam, team) ? _enemyColor : _alliedColor;
}

void HealthBarUtil::SetHealthBarColor(EntityHealthBar& bar, Unit::Teams team) {
    const Platform::Color color = GetHealthBarColor(team);
    if (auto* fill = bar.HealthBar.Get()) fill->SetColor(color);
    if (auto* trail = bar.BackHealthBar.Get()) {
        // The initial enemy red (1, 0, 0, 1) gives (0.7, 0, 0, 0.7) here; the next line then puts
        // the alpha back to 1.
        Platform::Color dim(color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, color.a * 0.7f);
        dim.a = 1.0f;
        trail->SetColor(dim);
    }
}

}  // namespace Corvane::Gameplay::UI::InGame::HealthBar
