#pragma once

#include "platform/engine/ObjectRef.h"
#include "ui/BasePanel.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {
class CVUIAnimation;
class CVUIState;
}  // namespace Corvane::UI

namespace Corvane::Lair {

class BossStatsHandler;

// The lair's boss screen: the current boss's stats box, shown while the boss's own screens (its
// inventory and skill trees) are open and hidden for the crafting screens. It follows the watched
// state's substate switches and collapses the box when an item is dragged, only while it is open.
class BossPanel : public UI::BasePanel {
public:
    Platform::ObjectRef<UI::CVUIState> StateToListenTo;
    Platform::ObjectRef<UI::CVUIAnimation> CharacterStatsDisplay;
    Platform::ObjectRef<BossStatsHandler> StatsHandler;

    static BossPanel* Instance();

    void StartOpeningPanel() override;
    void StartClosingPanel() override;
    void OnEnteringState(UI::CVUIPanelType previous, UI::CVUIPanelType next);
    void OnExitingState(UI::CVUIPanelType current, UI::CVUIPanelType next);

    void Awake() override;
    void OnDestroy() override;

private:
    void PlayDisplay(bool backwards);
    void ShortStats();
    void Unsubscribe();

    Platform::ObjectRef<UI::CVUIState> _listeningTo;
    bool _dragSubscribed = false;
    static inline Platform::ObjectRef<BossPanel> _instance;
};

}  // namespace Corvane::Lair
