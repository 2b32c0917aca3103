#pragma once

#include <memory>
#include <string>

#include "core/collections/Callback.h"
#include "items/UnitClassNew.h"
#include "items/UnitRace.h"
#include "platform/engine/ObjectRef.h"
#include "screens/lair/CharacterSelectionNameInputPanel.h"
#include "screens/lair/LairRequestGate.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"

namespace Corvane::Units::Items {
class BossInformation;
}

namespace Corvane::Lair {

// The class step of boss creation: a class pick opens the name popup, whose answer creates the boss
// through the server. The panel is subscribed to the name popup only between a pick and its answer,
// and once however often the player picks; the created boss takes its slot only on the answer.
class ClassSelectionPanel : public UI::BasePanel {
public:
    Callback<bool> OnCreateBoss{1, false};
    Callback<Units::UnitClassNew> OnClassSelected{1, false};
    Platform::ObjectRef<UI::CVUIState> ParentState;
    Units::UnitClassNew ClassSelected = Units::UnitClassNew::None;
    // The name popup; the scene's when not set.
    Platform::ObjectRef<CharacterSelectionNameInputPanel> NamePanel;

    static ClassSelectionPanel* Instance() { return _instance.Get(); }

    void SelectFirstClass() { SelectClass(Units::UnitClassNew::Warrior); }
    void SelectSecondClass() { SelectClass(Units::UnitClassNew::Archer); }
    void SelectThirdClass() { SelectClass(Units::UnitClassNew::Mage); }
    void SelectClass(Units::UnitClassNew unitClass);
    void ConfirmBossName() { HandleBossNamePanel(true); }
    void CancelBossName() { HandleBossNamePanel(false); }
    void CreateBoss(const std::string& bossName, int slotIndex, Units::UnitClassNew unitClass);
    bool RequestInFlight() const { return _requests.InFlight(); }

    // Puts a created boss at its slot of the list: inside the list it replaces the entry, past its
    // end it is appended.
    static void PlaceBoss(std::vector<std::shared_ptr<Units::Items::BossInformation>>& bosses,
                          std::shared_ptr<Units::Items::BossInformation> boss, int slotIndex);

    void Awake() override;
    void OnDestroy() override;

private:
    void HandleBossNamePanel(bool confirmed);
    void Subscribe();
    void Unsubscribe();
    void Created(const std::shared_ptr<Units::Items::BossInformation>& boss, int slotIndex, Units::UnitRace race,
                 Units::UnitClassNew unitClass);
    CharacterSelectionNameInputPanel* Names() const;

    LairRequestGate _requests;
    Platform::ObjectRef<CharacterSelectionNameInputPanel> _subscribedTo;
    static inline Platform::ObjectRef<ClassSelectionPanel> _instance;
};

}  // namespace Corvane::Lair
