/*
 * Shows the race the camera has turned to and hands the chosen one on. The arrows change nothing
 * here themselves: they ask the race camera to turn, and the panel follows when SelectBoss is
 * called with the new index. That index stays in _lastSelectedItem, from which SelectButton and
 * both arrows work.
 */
#include "screens/lair/RaceSelectionPanel.h"

#include "core/registry/Alias.h"
#include "items/bosses/CharacterCreationHandler.h"
#include "items/catalogues/RaceCollectionAsset.h"
#include "platform/log/LogSink.h"
#include "screens/lair/ISelectionCamera.h"

namespace Corvane::Lair {

using Units::UnitRace;

namespace {
// A missing collection counts as zero races, so the range checks refuse an index before the list
// is read.
int RaceCount() {
    const auto races = Util::Alias::Get<Units::RaceCollectionAsset>();
    return races != nullptr ? static_cast<int>(races->Races.size()) : 0;
}
}  // namespace

void RaceSelectionPanel::Awake() { _instance = this; }

void RaceSelectionPanel::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
    BasePanel::OnDestroy();
}

void RaceSelectionPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    if (auto* scene = Units::Items::CharacterCreationHandler::Instance()) scene->SwitchCamera(1);
}

void RaceSelectionPanel::SelectBoss(int index, bool overrideChecks) {
    const int count = RaceCount();
    // An override skips the repeat check, so the race already shown can be set and announced
    // again.
    if (!overrideChecks) {
        if (index == -1) {
            Platform::Debug::LogError("Raça não existe");
            return;
        }
        if (index == _lastSelectedItem || index >= count) return;
    }
    // Holds for an override too, since the index goes straight into Races: with 3 races, 0 to 2
    // pass while -1 and 3 return.
    if (index < 0 || index >= count) return;
    // With 5 races, index 0 can be selected and has only the right arrow; index 3 is locked with
    // both arrows; index 4 is locked with only the left one.
    SelectEnabled = index <= 2;
    SelectButtonKey = SelectEnabled ? "GenericSelect" : "CharacterSelectionRaceLocked";
    LeftArrowEnabled = index > 0;
    RightArrowEnabled = index < count - 1;
    const auto races = Util::Alias::Get<Units::RaceCollectionAsset>();
    const UnitRace race = races->Races[static_cast<std::size_t>(index)].Race;
    switch (race) {
        case UnitRace::Dragon:
            RaceNameKey = "CharacterSelectionRaceDragonkinTitle";
            RaceDescriptionKey = "CharacterSelectionRaceDragonkinDescription";
            break;
        case UnitRace::Skeleton:
            RaceNameKey = "CharacterSelectionRaceUndeadTitle";
            RaceDescriptionKey = "CharacterSelectionRaceUndeadDescription";
            break;
        case UnitRace::Squid:
            RaceNameKey = "CharacterSelectionRaceNagaTitle";
            RaceDescriptionKey = "CharacterSelectionRaceNagaDescription";
            break;
        default: break;
    }
    // Raised before the index is stored, so a listener reading Shown() still gets the previous
    // one.
    OnRaceNavigation.Call(race);
    _lastSelectedItem = index;
}

void RaceSelectionPanel::SelectButton() {
    if (_lastSelectedItem < 0 || _lastSelectedItem >= RaceCount()) {
        Platform::Debug::LogError("Selected Race somehow doesnt exist");
        return;
    }
    // A locked race has no collider: its press never arrives here.
    if (!SelectEnabled) return;
    auto* scene = Units::Items::CharacterCreationHandler::Instance();
    UnitRace race = scene != nullptr ? scene->SelectedRace : UnitRace::None;
    // The race follows from the index here, not from the collection as in SelectBoss. The
    // collection must keep Dragon, Skeleton and Squid as its first three entries, or the race
    // chosen would differ from the one shown.
    if (_lastSelectedItem == 0) race = UnitRace::Dragon;
    if (_lastSelectedItem == 1) race = UnitRace::Skeleton;
    if (_lastSelectedItem == 2) race = UnitRace::Squid;
    if (scene != nullptr) {
        // The scene is updated before the callback and the class step, so both find the new race
        // there.
        scene->SelectedRace = race;
        scene->ShowRaceClasses(_lastSelectedItem);
    }
    OnRaceSelected.Call(race);
    if (auto* parent = ParentState.Get()) parent->OpenSubstate(UI::CVUIPanelType::CharCreationClassSelection);
}

void RaceSelectionPanel::LeftNavButton() {
    if (ISelectionCamera::RaceCamera) ISelectionCamera::RaceCamera->TurnTo(_lastSelectedItem - 1);
}

void RaceSelectionPanel::RightNavButton() {
    if (ISelectionCamera::RaceCamera) ISelectionCamera::RaceCamera->TurnTo(_lastSelectedItem + 1);
}

}  // namespace Corvane::Lair
