/*
 * Clones one template button into a row of slot buttons and marks which of them is current. Setup
 * must run first, since the highlighting and the lookup work on the list it fills. A press goes
 * through the action stored in the button to OnPartyChanged, which is read at press time and so
 * may be assigned after Setup.
 */
#include "pvp/ui/PartyGrid.h"

#include <algorithm>
#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "pvp/ui/IndexButton.h"

namespace Corvane::Multiplayer {

void PartyGrid::RemapReferences(const Platform::CloneMap& map) {
    SelectPartyGrid = map.Map(SelectPartyGrid);
    PartyButtonTemplate = map.Map(PartyButtonTemplate);
}

void PartyGrid::Setup(int maxFormationSlots, const std::vector<int>& blockedIndices) {
    Platform::GameObject* blueprint = PartyButtonTemplate.Get();
    // A filled list or a consumed template makes a repeated call do nothing, so the row is not
    // built twice.
    if (blueprint == nullptr || !_partyButtons.empty()) return;
    Platform::Transform* parent = SelectPartyGrid.Get();
    for (int i = 0; i < maxFormationSlots; ++i) {
        Platform::GameObject* copy = Platform::Object::Instantiate(blueprint, parent);
        copy->SetName("PartyButton" + std::to_string(i));
        copy->SetActive(true);
        IndexButton* button = copy->GetComponent<IndexButton>();
        if (button == nullptr) continue;
        // Stays empty for a blocked index: with blockedIndices {2}, the button labelled "3" gets
        // no callback.
        std::function<void(int)> action;
        if (std::find(blockedIndices.begin(), blockedIndices.end(), i) == blockedIndices.end()) {
            // Resolved again at each press, so a press that outlives the grid is ignored.
            Platform::ObjectRef<PartyGrid> self(this);
            action = [self](int slot) {
                if (PartyGrid* grid = self.Get(); grid != nullptr && grid->OnPartyChanged) grid->OnPartyChanged(slot);
            };
        }
        button->Setup(i, std::to_string(i + 1), std::move(action));
        _partyButtons.emplace_back(button);
    }
    Platform::Object::Destroy(blueprint);
    PartyButtonTemplate = nullptr;
}

// A slot outside the list, such as -1, leaves every button deactivated.
void PartyGrid::UpdateCurrentPartySlots(int slot) {
    for (std::size_t i = 0; i < _partyButtons.size(); ++i) {
        IndexButton* button = _partyButtons[i].Get();
        if (button == nullptr) continue;
        if (static_cast<int>(i) == slot) {
            button->Activate();
        } else {
            button->Deactivate();
        }
    }
}

IndexButton* PartyGrid::Button(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= _partyButtons.size()) return nullptr;
    return _partyButtons[static_cast<std::size_t>(slot)].Get();
}

}  // namespace Corvane::Multiplayer
