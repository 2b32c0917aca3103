#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Level {

// The component types a level's spawner template may name: the level configuration, spawn points and
// their kinds. Links between them stay inside the template; a spawn point's unit is named by the
// unit template's asset name and found through the level's unit templates, so a name the level did
// not load fails the template's load like an unknown type does.
class SpawnerTemplateTypes {
public:
    using UnitTemplateLookup = std::function<Unit::Entity*(std::string_view assetName)>;
    using TextAssetLookup = std::function<std::shared_ptr<const std::string>(std::string_view assetName)>;

    static void Register();
    // Set by the level scene before it loads its spawner template; none refuses every unit name.
    static inline UnitTemplateLookup UnitTemplates{};
    // The level's text assets by name (the world grid cache); none refuses every name.
    static inline TextAssetLookup TextAssets{};

private:
    // The spawn options, the traps and the guild boss point.
    static void RegisterOptionsAndTraps();
    // What unit templates may carry beside their unit: sinking on death, cutters off while pooled,
    // the walked path drawn, extra objects for other code.
    static void RegisterUnitExtras();
};

}  // namespace Corvane::Gameplay::Level
