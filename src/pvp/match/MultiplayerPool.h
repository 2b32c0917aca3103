#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"

namespace Platform {
class AssetBundle;
class SceneTemplate;
}  // namespace Platform

namespace Corvane::Gameplay::Unit::Skills {
class IUnitSkillComponent;
}

namespace Corvane::Multiplayer {

class DamageNumber;

// The mode's shared templates and pools, kept for the run from their first set-up to their release
// (the lair screens, the menu scene): the battle unit template of the models bundle, the two minion
// bundles, and the battle display's floating numbers under "DamagePool", an object kept across scene
// loads, so each battle borrows numbers and gives them back rather than making its own. What one
// battle shows of them (the arc of numbers per unit) is the battle's, not the pool's.
class MultiplayerPool {
public:
    static constexpr int DAMAGE_POOL_CAPACITY = 100;
    static constexpr const char* SkillsBundle = "multiplayer/skills";
    static constexpr const char* ModelsBundle = "multiplayer/models";
    static constexpr const char* UnitAssetName = "MultiplayerUnit";
    static constexpr const char* InterfaceBundle = "multiplayer/ui";

    // Frame-stepped: the two bundles, one after the other, then the numbers; ends at once when set up.
    // A release lets the next set-up make them again.
    static Platform::Task Setup();
    static void Release();
    static bool IsInitialized() { return _initialized; }

    static const Platform::SceneTemplate* MultiplayerUnitTemplate() { return _unitTemplate.get(); }
    // A minion model's template and a new copy of a skill asset, from the minion assets the running
    // battle fights on, else those the game installs; none without them or for a name they lack.
    static const Platform::SceneTemplate* GetModel(int modelId);
    static std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> GetSkill(std::string_view assetName);
    // The numbers under "DamagePool", each an inactive copy of the number template (the mode
    // configuration's DamageNumberTemplate in the bundle "multiplayer/ui" when set up by Setup).
    // Made once: a second call while they exist adds none. Without a template that carries a
    // DamageNumber, the pool holds none (said in the log) and the display shows no numbers.
    static void SetupDamageNumbers(const Platform::GameObject* numberTemplate);
    // A number for the display (none when all are out); it comes back with ReturnNumber.
    static DamageNumber* TakeNumber();
    static void ReturnNumber(DamageNumber& number);
    static int FreeNumbers();
    // Every number still out comes back at once (the display going with its arena: the frame loop
    // that would have timed them out goes too).
    static void ReturnLentNumbers();

private:
    // The configured number template, read once for the run.
    static const Platform::GameObject* NumberTemplate();

    static inline bool _initialized = false;
    static inline std::shared_ptr<Platform::SceneTemplate> _unitTemplate;
    static inline std::shared_ptr<Platform::SceneTemplate> _numberTemplate;
    static inline std::shared_ptr<Platform::AssetBundle> _skillsAssetBundle;
    static inline std::shared_ptr<Platform::AssetBundle> _modelsAssetBundle;
    // Held weakly: a number or its parent destroyed by anyone else is skipped, never reached.
    static inline Platform::ObjectRef<Platform::GameObject> _damagePoolParent;
    // A stack: a steady battle takes and gives back numbers without growing it.
    static inline std::vector<Platform::ObjectRef<DamageNumber>> _damageNumbers;
    static inline std::vector<Platform::ObjectRef<DamageNumber>> _lent;
};

}  // namespace Corvane::Multiplayer
