#pragma once

#include <string>

#include "core/collections/Callback.h"
#include "items/UnitRace.h"
#include "platform/engine/ObjectRef.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"

namespace Corvane::Lair {

// The race step of boss creation: the race camera settles on a race, the panel shows its texts, and
// the select button (only for the first three races; further ones are locked) passes the race on to
// the class step.
class RaceSelectionPanel : public UI::BasePanel {
public:
    Callback<Units::UnitRace> OnRaceSelected{1, false};
    Callback<Units::UnitRace> OnRaceNavigation{1, false};
    Platform::ObjectRef<UI::CVUIState> ParentState;
    // What the panel shows.
    std::string RaceNameKey;
    std::string RaceDescriptionKey;
    std::string SelectButtonKey;
    bool SelectEnabled = false;
    bool LeftArrowEnabled = false;
    bool RightArrowEnabled = false;

    static RaceSelectionPanel* Instance() { return _instance.Get(); }

    void SelectBoss(int index, bool overrideChecks);
    void SelectButton();
    void LeftNavButton();
    void RightNavButton();
    int Shown() const { return _lastSelectedItem; }

    void Awake() override;
    void OnDestroy() override;
    // The race camera is the one switched on while the race screen shows.
    void StartOpeningPanel() override;

private:
    int _lastSelectedItem = -1;
    static inline Platform::ObjectRef<RaceSelectionPanel> _instance;
};

}  // namespace Corvane::Lair
