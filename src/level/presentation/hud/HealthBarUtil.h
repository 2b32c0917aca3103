#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/hud/HealthBarType.h"
#include "platform/math/Color.h"
#include "units/core/combat/Teams.h"

namespace Corvane::Gameplay::UI::InGame::HealthBar {

// The bar templates by type and the team colours of bars. The colours and the template loader come
// from the unit configuration (its enemy and allied bar colours, its list of bar paths in the health
// bar bundle); the level scene sets them up and releases them with the controller.
class HealthBarUtil {
public:
    // Loads the template of a type (null when there is none).
    using TemplateLoader = std::function<EntityHealthBar*(HealthBarType)>;

    static void Setup();
    static void Release();

    static void SetColors(const Platform::Color& enemy, const Platform::Color& allied) {
        _enemyColor = enemy;
        _alliedColor = allied;
    }
    static void SetTemplateLoader(TemplateLoader loader) { S()._loader = std::move(loader); }
    // What the game loads templates with when no level set its own, and how it lets go of what it
    // loaded (installed for the run; Release keeps both). The bars' templates are a level's content: a
    // template left loaded would keep its dormant objects alive after the level, so Release lets go.
    struct DefaultTemplates {
        EntityHealthBar* (*Load)(HealthBarType);
        void (*Release)();
        // The enemy and allied fills of the game's configuration, taken at each Setup; false keeps
        // the colours held.
        bool (*Colors)(Platform::Color& enemy, Platform::Color& allied);
    };
    static void SetDefaultTemplates(DefaultTemplates templates) { _defaultTemplates = templates; }

    // Nothing for None or a type without a template (logged); otherwise the callback gets the
    // template before the call returns.
    static void GetPrefabFromType(HealthBarType type, const std::function<void(EntityHealthBar*)>& callback);
    // Room in the scene's pool of bar widgets for quantity more units showing a bar of this type, made
    // ahead so that a unit joining mid-fight (a summon, a clone) takes a widget without growing the pool.
    static void AddPooledWidgets(HealthBarType type, int quantity);

    static Platform::Color GetHealthBarColor(Unit::Teams team);
    // The fill in the team colour; the trail at 70 % of it, fully opaque.
    static void SetHealthBarColor(EntityHealthBar& bar, Unit::Teams team);

private:
    // The running level's templates by type and the loader its scene set (outside any level, the
    // menu's idle scene's), gone with its context.
    struct Templates final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::HealthBarTemplates;
        std::unique_ptr<std::unordered_map<int, EntityHealthBar*>> _healthBarPrefabByType;
        TemplateLoader _loader;
    };
    static Templates& S();
    static inline DefaultTemplates _defaultTemplates{};
    static inline Platform::Color _enemyColor{1.0f, 0.0f, 0.0f, 1.0f};
    static inline Platform::Color _alliedColor{0.0f, 1.0f, 0.0f, 1.0f};
};

}  // namespace Corvane::Gameplay::UI::InGame::HealthBar
