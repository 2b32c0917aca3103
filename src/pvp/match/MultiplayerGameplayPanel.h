#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/registry/ContextStates.h"
#include "ui/BasePanel.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "pvp/match/BattleStateSlot.h"
#include "pvp/match/ExtraEffectReceived.h"
#include "units/core/entities/DamageResult.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class CombatantComponent;
}  // namespace Corvane::Gameplay::Unit::Components

namespace Corvane::Multiplayer {

class DamageNumber;
class LifeBarContainer;
class MultiplayerUnit;

// The battle display, the panel of the arena's gameplay state: its opening starts the battle (the
// end-of-battle rules, the dome, every unit unpaused) and the battle's music; while the battle runs it shows each side's summed health on its bar and a floating number
// over a unit for every hit, heal and extra effect it receives, consecutive numbers on one unit
// fanning out along an arc. Its numbers are borrowed from the mode's pool (MultiplayerPool); those
// out when it goes are given back, and it leaves the units' events when it goes.
class MultiplayerGameplayPanel final : public UI::BasePanel {
public:
    // The music's volume in the battle, reached almost at once as the battle opens.
    static constexpr float MusicVolume = 0.5f;
    static constexpr float MusicFadeSeconds = 0.01f;
    int NumberSize = 24;
    int ArchCount = 4;
    float TimeDiffToArch = 0.5f;
    float TranslationDistance = 60.0f;
    float MinAngle = 60.0f;
    float MaxAngle = 120.0f;
    bool IsTestingCritical = false;
    std::vector<Platform::Color> DamageColor;
    std::vector<Platform::Color> HealColor;
    std::vector<Platform::Color> CriticalColor;
    std::vector<Platform::Color> RedEffectColor;
    // The two side bars and the two sides' names.
    ::Corvane::Multiplayer::LifeBarContainer* LifeBarContainer = nullptr;
    // Where the numbers stand on the screen while shown.
    Platform::ObjectRef<Platform::Transform> Center;

    // The battle's start without its display: the camera handed to the player, the end-of-battle
    // rules and the dome set up, every unit unpaused. The display's opening runs it first.
    static void BeginBattle();
    static MultiplayerGameplayPanel* Instance();

    void StartOpeningPanel() override;
    void OnDestroy() override;
    void Update() override;

    void Setup();
    void SetupUnit(MultiplayerUnit& unit);

    void Handle_OnHealthChange(Gameplay::Unit::Components::AliveEntityComponent* alive);
    void Handle_OnTakeDamage(Gameplay::Unit::Components::AliveEntityComponent* alive, Gameplay::Unit::Components::CombatantComponent* attacker,
                             Gameplay::Unit::DamageResult result);
    void Handle_OnExtraEffectReceived(Gameplay::Unit::Components::AliveEntityComponent* alive, float effectResult, int extraEffect);

    // What a number shows: its value, whether critical, its arc step and its colours.
    struct Shown {
        int Value = 0;
        bool Critical = false;
        int Step = 0;
        const std::vector<Platform::Color>* Colors = nullptr;
    };
    std::optional<Shown> ShowNumber(Gameplay::Unit::Components::AliveEntityComponent* alive, Gameplay::Unit::DamageResult result,
                                    ExtraEffectReceived extraEffect);


private:
    void Unsubscribe();
    // Places one number over the unit and gives it straight back, before any is shown.
    void WarmNumberOver(Platform::Transform& unit);

    struct IdTime {
        int Count = 0;
        float Time = 0.0f;
    };
    struct State final : Util::ContextStates::State {
        static constexpr BattleStateSlot Slot = BattleStateSlot::Hud;
        std::unordered_map<int, IdTime> _damages;
    };
    static State& S();

    std::vector<Platform::ObjectRef<MultiplayerUnit>> _subscribed;
};

}  // namespace Corvane::Multiplayer
