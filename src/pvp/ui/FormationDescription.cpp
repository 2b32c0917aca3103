/*
 * Draws one formation on a panel whose repeated widgets are copied from templates. Setup makes the
 * copies and then draws the formation held in Formation; ShowFormation redraws the same widgets
 * for another one, hiding the surplus instead of creating or destroying objects. Both work on the
 * four private widget lists, and ShowFormation called before Setup finds them empty and fills only
 * the league label, name and icon. Cell markers also need Cells, the node list that BakeCells
 * gathers beforehand.
 */
#include "pvp/ui/FormationDescription.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/registry/Alias.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "platform/text/Format.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/ui/CellArchetype.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "pvp/ui/StatUI.h"

namespace Corvane::Multiplayer {

namespace {

// Copies of a template under a grid; the template goes once they are made.
template <class C>
std::vector<Platform::ObjectRef<C>> CopiesOf(Platform::ObjectRef<Platform::GameObject>& templ, Platform::Transform* parent, int count) {
    std::vector<Platform::ObjectRef<C>> made;
    Platform::GameObject* original = templ.Get();
    // Without a template or a parent nothing is copied and the template is kept, so a later Setup
    // can try again while its list is still empty.
    if (original == nullptr || parent == nullptr) return made;
    for (int i = 0; i < count; ++i) {
        Platform::GameObject* copy = Platform::Object::Instantiate(original, parent);
        if constexpr (std::is_same_v<C, Platform::GameObject>) {
            made.emplace_back(copy);
        } else {
            // The reference is empty if the copy lacks the component, which is why the loops over
            // these lists test Get() before using an entry.
            made.emplace_back(copy->GetComponent<C>());
        }
    }
    Platform::Object::Destroy(original);
    // With the reference emptied, another call for the same template stops at the null test above
    // instead of copying a destroyed object.
    templ.Reset();
    return made;
}

Platform::Transform* TransformOf(const Platform::ObjectRef<Platform::UI::Grid>& grid) {
    return grid.Get() != nullptr ? grid.Get()->GetTransform() : nullptr;
}

void Reposition(const Platform::ObjectRef<Platform::UI::Grid>& grid) {
    if (Platform::UI::Grid* g = grid.Get()) g->Reposition();
}

}  // namespace

// Each list is built only while it is empty, so a repeated call adds no second set of widgets. It
// still counts in _setups and redraws Formation, which by then is the formation shown last.
void FormationDescription::Setup() {
    ++_setups;
    if (_buffSprites.empty()) _buffSprites = CopiesOf<Platform::GameObject>(BuffSpriteTemplate, TransformOf(BuffSpritesGrid), BuffSprites);
    if (_buffValues.empty()) _buffValues = CopiesOf<GUI::StatUI>(BuffValueTemplate, TransformOf(BuffValuesGrid), BuffValues);
    if (_skulls.empty()) _skulls = CopiesOf<Platform::UI::Sprite>(SkullTemplate, TransformOf(SkullsGrid), Skulls);
    MultiplayerUIUtils::RepositionNextFrame(BuffSpritesGrid.Get());
    MultiplayerUIUtils::RepositionNextFrame(BuffValuesGrid.Get());
    MultiplayerUIUtils::RepositionNextFrame(SkullsGrid.Get());
    if (_cellArchetypes.empty()) {
        const auto config = Util::Alias::Get<MultiplayerConfiguration>();
        const int cells = config != nullptr ? std::max(config->FormationCells, 0) : 0;
        Platform::GameObject* marker = CellArchetypeTemplate.Get();
        // The parent is read before CopiesOf runs, because the template that leads to it is
        // destroyed there.
        Platform::Transform* parent = marker != nullptr ? marker->GetTransform().Parent() : nullptr;
        _cellArchetypes = CopiesOf<GUI::CellArchetype>(CellArchetypeTemplate, parent, cells);
        for (const auto& made : _cellArchetypes) {
            // Markers start hidden; ShowFormation turns on the ones that find a node to stand on.
            if (GUI::CellArchetype* m = made.Get()) m->GetGameObject()->SetActive(false);
        }
    }
    // The sample is a copy on purpose: ShowFormation replaces Formation at once and goes on
    // reading its argument, so passing *Formation itself could leave it reading a released object.
    const POCO::Multiplayer::Formation sample = Formation ? *Formation : POCO::Multiplayer::Formation{};
    ShowFormation(sample);
}

void FormationDescription::ShowFormation(const POCO::Multiplayer::Formation& formation) {
    Formation = std::make_shared<POCO::Multiplayer::Formation>(formation);
    _shownId = formation.Id;
    if (Platform::UI::Label* label = LeagueLabel.Get()) label->SetText(std::to_string(formation.League));

    const MultiplayerUIUtils::RarityColor colours = MultiplayerUIUtils::GetRarityColor(formation.Rarity);
    if (Localization::LabelGroup* name = Name.Get()) MultiplayerUIUtils::SetLabelGroupRarityColor(colours, *name);
    if (Platform::UI::Sprite* icon = Icon.Get()) icon->SetColor(colours.MainColor);

    // Null entries are dropped first, so icons and values fill up without gaps: a list of A, null,
    // B counts as two buffs, and B takes the second value widget.
    std::vector<const POCO::Multiplayer::FormationBuff*> buffs;
    if (formation.Buffs) {
        for (const auto& buff : *formation.Buffs) {
            if (buff) buffs.push_back(buff.get());
        }
    }
    const int buffCount = static_cast<int>(buffs.size());
    // A formation without buffs still shows its first buff icon.
    const int sprites = std::max(std::min(buffCount, BuffSprites), 1);
    for (std::size_t i = 0; i < _buffSprites.size(); ++i) {
        if (Platform::GameObject* sprite = _buffSprites[i].Get()) sprite->SetActive(static_cast<int>(i) < sprites);
    }
    Reposition(BuffSpritesGrid);

    // Half the buffs, rounded up, go on a line: one buff gives 1, three give 2 (from 1.5) and four
    // give 2. It has to be set before the grid is repositioned below.
    if (Platform::UI::Grid* grid = BuffValuesGrid.Get()) grid->MaxPerLine = Platform::Mathf::CeilToInt(static_cast<float>(buffCount) * 0.5f);
    // Only the first four buffs have a value widget.
    for (std::size_t i = 0; i < _buffValues.size(); ++i) {
        GUI::StatUI* value = _buffValues[i].Get();
        if (value == nullptr) continue;
        const bool shown = i < buffs.size();
        value->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        value->SetSprite(MultiplayerUIUtils::GetStatIconName(buffs[i]->AttributeId));
        value->SetValue("+" + Platform::Format::General(MultiplayerUtils::GetFormationBuffValue(buffs[i], formation.League, formation.Rarity)));
    }
    Reposition(BuffValuesGrid);

    const std::size_t cells = formation.Cells ? formation.Cells->size() : 0;
    // Marker i takes the cell at position i of the list, and that cell's own number picks the
    // node. If the first cell has number 7, marker 0 moves to Cells[7]. Markers past the end of
    // the list get no cell and are hidden.
    for (std::size_t i = 0; i < _cellArchetypes.size(); ++i) {
        GUI::CellArchetype* marker = _cellArchetypes[i].Get();
        if (marker == nullptr) continue;
        const POCO::Multiplayer::FormationCell* cell = i < cells ? (*formation.Cells)[i].get() : nullptr;
        // A cell numbered past the grid picture's nodes has nowhere to stand: its marker stays hidden.
        Platform::Transform* node = nullptr;
        if (cell != nullptr && cell->Cell >= 0 && static_cast<std::size_t>(cell->Cell) < Cells.size()) node = Cells[static_cast<std::size_t>(cell->Cell)].Get();
        marker->GetGameObject()->SetActive(node != nullptr);
        if (node == nullptr) continue;
        marker->GetTransform()->SetPosition(node->Position());
        // The cell can be read without a test here, since a node is only ever found for a cell
        // that is not null.
        marker->SetIcon(MultiplayerUIUtils::GetArchetypeIconName(cell->Archetype));
    }

    // Skulls from the left; a league below 1 shows none and asks no colour.
    const int skulls = MultiplayerUIUtils::GetSkullsShown(formation.League);
    const Platform::Color colour = skulls > 0 ? MultiplayerUIUtils::GetSkullColor(formation.League) : Platform::Color::white;
    for (std::size_t i = 0; i < _skulls.size(); ++i) {
        Platform::UI::Sprite* skull = _skulls[i].Get();
        if (skull == nullptr) continue;
        // Skulls are switched by position, so with three to show, entries 0 to 2 are on and 3 and
        // 4 are off.
        skull->GetGameObject()->SetActive(static_cast<int>(i) < skulls);
        skull->SetColor(colour);
    }
    Reposition(SkullsGrid);
}

// A cell's number is its position among the children that are kept: children A, SlotEmpty, B give
// A number 0 and B number 1. Reordering the children or renaming one to or from SlotEmpty
// therefore shifts the numbers. The list is cleared first, so a missing container leaves it empty.
void FormationDescription::BakeCells() {
    Cells.clear();
    Platform::GameObject* container = CellsContainer.Get();
    if (container == nullptr) return;
    const Platform::Transform& parent = container->GetTransform();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Platform::Transform* child = parent.GetChild(i);
        if (child != nullptr && child->GetGameObject()->Name() != "SlotEmpty") Cells.emplace_back(child);
    }
}

void FormationDescription::RemapReferences(const Platform::CloneMap& map) {
    LeagueLabel = map.Map(LeagueLabel);
    Icon = map.Map(Icon);
    Name = map.Map(Name);
    BuffSpritesGrid = map.Map(BuffSpritesGrid);
    BuffSpriteTemplate = map.Map(BuffSpriteTemplate);
    BuffValuesGrid = map.Map(BuffValuesGrid);
    BuffValueTemplate = map.Map(BuffValueTemplate);
    SkullsGrid = map.Map(SkullsGrid);
    SkullTemplate = map.Map(SkullTemplate);
    CellsContainer = map.Map(CellsContainer);
    // Nodes are mapped in place, because their index is the cell number ShowFormation looks up.
    for (auto& cell : Cells) cell = map.Map(cell);
    CellArchetypeTemplate = map.Map(CellArchetypeTemplate);
    // A copy is set up on its own: the original's widgets are not its own.
    _buffSprites.clear();
    _buffValues.clear();
    _skulls.clear();
    _cellArchetypes.clear();
}

}  // namespace Corvane::Multiplayer
