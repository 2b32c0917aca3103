/*
 * Builds a party's worth of minion entries once and then refills them for each team shown. Setup
 * clones the template under the grid and hands each clone a card from the shared pool; Show pairs
 * entries with minions and buffs by index, hides the entries left over, and lays out the grid
 * before fitting the background to it. Until Setup has run, Show has no entries to fill.
 */
#include "pvp/ui/ChooseTeamMinionGrid.h"

#include "net/records/pvp/Formation.h"
#include "net/records/pvp/Minion.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "pvp/ui/ChooseTeamMinion.h"
#include "pvp/ui/LeagueIconHolder.h"
#include "pvp/ui/MinionRenderer.h"
#include "pvp/ui/MultiplayerUIUtils.h"

namespace Corvane::Multiplayer {

void ChooseTeamMinionGrid::RemapReferences(const Platform::CloneMap& map) {
    Background = map.Map(Background);
    LeagueIconHolder = map.Map(LeagueIconHolder);
    Grid = map.Map(Grid);
    ChooseTeamMinionTemplate = map.Map(ChooseTeamMinionTemplate);
    PrestigeContainer = map.Map(PrestigeContainer);
    PrestigeLabel = map.Map(PrestigeLabel);
    for (auto& entry : _chooseTeamMinions) entry = map.Map(entry);
}

void ChooseTeamMinionGrid::Setup(std::deque<Platform::ObjectRef<MinionRenderer>>& pool) {
    Platform::GameObject* blueprint = ChooseTeamMinionTemplate.Get();
    Platform::UI::Grid* grid = Grid.Get();
    if (IsBuilt() || blueprint == nullptr || grid == nullptr) return;
    for (int i = 0; i < MAX_MINIONS_PER_PARTY; ++i) {
        Platform::GameObject* copy = Platform::Object::Instantiate(blueprint, grid->GetTransform());
        copy->SetActive(true);
        auto* entry = copy->GetComponent<ChooseTeamMinion>();
        if (entry == nullptr) continue;
        MinionRenderer* card = nullptr;
        // Cards are taken from the front, and references to destroyed ones are dropped on the way.
        // Once the pool is empty the entry is still made, with no card.
        while (card == nullptr && !pool.empty()) {
            card = pool.front().Get();
            pool.pop_front();
        }
        if (card != nullptr) card->Setup();
        // Every other entry gets a background: indexes 0, 2 and 4 do, 1 and 3 do not.
        entry->Setup(card, i % 2 == 0);
        _chooseTeamMinions.emplace_back(entry);
    }
    // Destroyed only after the loop, as each copy is made from it. With the reference reset, a
    // later Setup returns at its first check.
    Platform::Object::Destroy(blueprint);
    ChooseTeamMinionTemplate.Reset();
    MultiplayerUIUtils::RepositionNextFrame(grid);
}

void ChooseTeamMinionGrid::Show(int league, int prestige, bool showPrestige, const std::vector<std::shared_ptr<POCO::Multiplayer::Minion>>& minions,
                                const std::shared_ptr<POCO::Multiplayer::Formation>& formation,
                                const std::vector<std::vector<POCO::Multiplayer::BuffAttribute>>& minionBuffs) {
    if (GUI::LeagueIconHolder* badge = LeagueIconHolder.Get()) badge->SetLeague(league, false);
    if (Localization::LabelGroup* label = PrestigeLabel.Get()) label->SetText(std::to_string(prestige));
    if (Platform::GameObject* container = PrestigeContainer.Get()) container->SetActive(showPrestige);
    // Static, so an entry without buffs can be given a reference to an empty list without copying
    // the others.
    static const std::vector<POCO::Multiplayer::BuffAttribute> none;
    for (std::size_t i = 0; i < _chooseTeamMinions.size(); ++i) {
        ChooseTeamMinion* entry = _chooseTeamMinions[i].Get();
        if (entry == nullptr) continue;
        // A null minion hides its own entry and does not shift the later ones.
        const bool shown = i < minions.size() && minions[i] != nullptr;
        entry->GetGameObject()->SetActive(shown);
        if (shown) entry->Render(minions[i], formation, i < minionBuffs.size() ? minionBuffs[i] : none);
    }
    if (Platform::UI::Grid* grid = Grid.Get()) grid->Reposition();
    // Must follow the loop, because the height depends on which entries are active.
    UpdateTeamHeight();
}

void ChooseTeamMinionGrid::UpdateTeamHeight() {
    Platform::UI::Sprite* background = Background.Get();
    const Platform::UI::Grid* grid = Grid.Get();
    if (background == nullptr || grid == nullptr) return;
    int rows = 0;
    const Platform::Transform* grown = grid->GetTransform();
    // Counts the grid's active children, each taken as one row.
    for (std::size_t i = 0; i < grown->ChildCount(); ++i) rows += grown->GetChild(i)->GetGameObject()->ActiveSelf() ? 1 : 0;
    const float y = background->GetTransform()->LocalPosition().y;
    // With y = 20, three rows and a cell height of 100, the height is 20 + 300 + 10 = 330.
    background->SetHeight(
        Platform::Mathf::FloatToInt(static_cast<float>(Platform::Mathf::FloorToInt(y)) + static_cast<float>(rows) * grid->CellHeight + 0.5f * y));
}

int ChooseTeamMinionGrid::ShownEntries() const {
    int shown = 0;
    for (const auto& entry : _chooseTeamMinions) {
        if (const ChooseTeamMinion* e = entry.Get(); e != nullptr && e->GetGameObject()->ActiveSelf()) ++shown;
    }
    return shown;
}

// Gives null for an index out of range as well as for an entry that no longer exists.
ChooseTeamMinion* ChooseTeamMinionGrid::Entry(int index) const {
    return index >= 0 && index < static_cast<int>(_chooseTeamMinions.size()) ? _chooseTeamMinions[static_cast<std::size_t>(index)].Get() : nullptr;
}

}  // namespace Corvane::Multiplayer
