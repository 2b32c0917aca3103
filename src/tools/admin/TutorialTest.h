#pragma once

#include <string>
#include <vector>

#include "net/records/developer/SingleBossForPvpRequest.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/gui/GuiRect.h"

namespace Corvane::Tools {

// The administrator's hidden overlay: three taps on the hidden button of boss selection open a
// panel of test shortcuts (the selected boss's level, the whole progression, the guild raid level
// and elemental week shown, the language, upgrade boxes, the next step of a running tutorial).
// Whether an account is an administrator is the server's word (the player record's flag); the
// overlay remembers it only for that same player.
class TutorialTest : public Platform::Component {
public:
    static constexpr float RATIO = 0.023f;
    static constexpr float TapWindowSeconds = 5.0f;

    void Start() override;
    void LateUpdate() override;
    // A fixed step: the tap window counts down unless the panel is open.
    void FixedUpdate(float seconds);

    // The overlay's GUI pass.
    void OnGUI();

    void ActiveTutorialHack();
    void SetBossLevel(int level);
    void UnlockProgression();
    void SetGuildLevel(int delta);
    void CreateNewUpgradeBox(int boxId);
    void GetListOfBossForPvp();
    void ShowTutorialReset();
    void ClearProgression() {}
    void SetTutorialDebugMode() {}

    static Platform::GuiRect PanelRect(int screenWidth, int screenHeight);
    static Platform::GuiRect HiddenButtonRect(int screenWidth, int screenHeight);
    // The font size of the skin's buttons and toggles for a screen height: 30 at 1080, 10 at 360.
    static int FontSizeForHeight(int screenHeight);

    std::vector<TO::Hacks::SingleBossForPvpRequest> bossRequest;

    bool OpenPanel() const { return _openPanel; }
    int Clicks() const { return _clicks; }
    bool RequestStarted() const { return requestedStarted; }
    int CurrentGuildRaidLevel() const { return _currentGuildRaidLevel; }

private:
    bool IsAdministrator();

    // The one overlay of the run: it outlives scene loads, so a boss selection loaded again keeps
    // it and drops the copy its scene brings.
    static inline Platform::ObjectRef<TutorialTest> _living;

    bool _openPanel = false;
    bool _isAdministrator = false;
    std::string _administratorId;
    bool _openTutorialPanel = true;
    int _clicks = 0;
    float _timeToResetclick = 0.0f;
    bool _showLocalizationKeys = false;
    bool _lastLocalizationValue = false;
    bool _openBossLevelHack = false;
    bool _openProgressionHack = false;
    bool _openElemental = false;
    bool _openLanguageChange = false;
    bool _openUpgradeBoxAdd = false;
    bool requestedStarted = false;
    bool isUpgradeBoxCreated = true;
    int _currentGuildRaidLevel = 0;
};

}  // namespace Corvane::Tools
