#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/collections/Callback.h"
#include "items/UnitClassNew.h"
#include "items/UnitRace.h"
#include "ui/GuiSoundType.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Sprite.h"
#include "platform/engine/ObjectRef.h"
#include "screens/lair/CharacterSelectionNameInputPanel.h"
#include "screens/lair/LairRequestGate.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"

namespace Corvane::Units::Items {
class BossInformation;
}
namespace Corvane::Players {
class Player;
}

namespace Corvane::Localization {
class LocalizeLabel;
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
    // The class-description tooltips beside the pedestals (0 Warrior, 1 Archer, 2 Mage) and the sound
    // group they open with.
    Sound::GuiSoundType TooltipSound = Sound::GuiSoundType::TooltipIn;
    std::vector<Platform::ObjectRef<Platform::UI::Sprite>> ClassPopups;
    // Each pedestal's class title and description, Warrior, Archer and Mage in turn.
    std::vector<Platform::ObjectRef<Localization::LocalizeLabel>> ClassNames;
    std::vector<Platform::ObjectRef<Localization::LocalizeLabel>> ClassDescriptions;
    static constexpr float TooltipFadeSeconds = 0.2f;

    static ClassSelectionPanel* Instance() { return _instance.Get(); }

    void SelectFirstClass() { SelectClass(Units::UnitClassNew::Warrior); }
    void SelectSecondClass() { SelectClass(Units::UnitClassNew::Archer); }
    void SelectThirdClass() { SelectClass(Units::UnitClassNew::Mage); }
    void SelectClass(Units::UnitClassNew unitClass);
    // A tooltip fades in when opened; a close fades it out and hides it after the fade unless it was
    // opened again meanwhile.
    void OpenPopup(int index);
    void ClosePopup(int index);
    bool PopupFlag(int index) const;
    void ConfirmBossName() { HandleBossNamePanel(true); }
    void CancelBossName() { HandleBossNamePanel(false); }
    void CreateBoss(const std::string& bossName, int slotIndex, Units::UnitClassNew unitClass);
    bool RequestInFlight() const { return _requests.InFlight(); }

    // The class pedestals' title and description keys of a race, Warrior, Archer and Mage in turn;
    // none for a race without playable classes (the labels keep their texts).
    struct ClassKeys {
        std::array<const char*, 3> Titles;
        std::array<const char*, 3> Descriptions;
    };
    static std::optional<ClassKeys> KeysOf(Units::UnitRace race);
    // The keys of the scene's selected race shown on the pedestals when the panel opens.
    std::array<std::string, 3> ClassNameKeys;
    std::array<std::string, 3> ClassDescriptionKeys;
    void StartOpeningPanel() override;

    // Puts a created boss at its slot of the list: inside the list it replaces the entry, past its
    // end it is appended.
    static void PlaceBoss(std::vector<std::shared_ptr<Units::Items::BossInformation>>& bosses,
                          std::shared_ptr<Units::Items::BossInformation> boss, int slotIndex);

    // A new boss carries the configuration's starting potion when the player owns it, at most as many
    // as a level lets it use.
    static void CarryInitialPotion(const Players::Player& player, Units::Items::BossInformation& boss);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Task ClosePopupTask(int index);
    Platform::UI::Sprite* Tooltip(int index) const;
    std::vector<bool> _classPopupFlags;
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
