#pragma once

#include <string>

#include "core/registry/SingletonComponent.h"

namespace Corvane::Tools {

// The developer's keyboard shortcuts and overlay of cheats in a level and on the player. Placed in
// a scene it removes its own object at the end of its first frame (so it acts in that frame only),
// marking it to outlive a scene change that comes first; its "Play Offline" switch starts as the
// player service's mock flag and is never stored.
class HackManager : public Utils::SingletonComponent<HackManager> {
public:
    static constexpr const char* DefaultExperienceText = "43574";

    void Awake() override;
    void Update() override;
    void LateUpdate() override { OnGUI(); }
    void OnGUI();

    static void KillAllBossEnemies();
    static void KillAllBossAliies();
    static void KillAllBosses();
    static void DamageBossAllies();
    static void Revive();
    static void PauseAI();
    static void ToggleSlowmotion();
    static void RaidCurrentLevel();
    void ErasePlayerData();
    static void AddItem();
    void ClearAllBosses();
    static void UnlockProgression();
    void ClearProgression();
    void SetBossExperience(int experience);
    // F held: the interface's state machine state, scene state and upper state, then the current
    // interface state's kind.
    static void LogInterfaceStates();
    // The current boss set to its rank's cap level, on the client only.
    static void RaiseBossToCap();

    bool Visible() const { return _visible; }

private:
    bool _visible = false;
    bool _showPlayerHacks = false;
    bool _showBossHacks = false;
    bool _showInGameHacks = false;
    bool _playOffline = false;
    // The "Set boss XP" field: it starts with the default and keeps what is typed.
    std::string _experienceText = DefaultExperienceText;
};

}  // namespace Corvane::Tools
