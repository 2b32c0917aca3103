#pragma once

#include <memory>
#include <vector>

#include "app/localization/LabelGroup.h"
#include "net/records/pvp/Formation.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Multiplayer {

namespace GUI {
class CellArchetype;
class StatUI;
}  // namespace GUI

// A formation's description panel: its icon and name in its rarity's colours, up to two buff icons,
// the values of its first four buffs, its league's skulls from the left, and the archetype each of its
// cells asks for on the grid picture. Set up once (showing the authored sample formation), then shown
// for each formation. The prize cards use the same panel with only its league label.
class FormationDescription : public Platform::Component {
public:
    static constexpr int BuffSprites = 2;
    static constexpr int BuffValues = 4;
    static constexpr int Skulls = 5;

    Platform::ObjectRef<Platform::UI::Label> LeagueLabel;

    Platform::ObjectRef<Platform::UI::Sprite> Icon;
    Platform::ObjectRef<Localization::LabelGroup> Name;
    Platform::ObjectRef<Platform::UI::Grid> BuffSpritesGrid;
    Platform::ObjectRef<Platform::GameObject> BuffSpriteTemplate;
    Platform::ObjectRef<Platform::UI::Grid> BuffValuesGrid;
    // A StatUI's object.
    Platform::ObjectRef<Platform::GameObject> BuffValueTemplate;
    Platform::ObjectRef<Platform::UI::Grid> SkullsGrid;
    Platform::ObjectRef<Platform::GameObject> SkullTemplate;
    Platform::ObjectRef<Platform::GameObject> CellsContainer;
    // The grid picture's cell nodes by cell number.
    std::vector<Platform::ObjectRef<Platform::Transform>> Cells;
    // A CellArchetype's object, copied once per configured formation cell beside itself.
    Platform::ObjectRef<Platform::GameObject> CellArchetypeTemplate;
    // The authored sample, shown by Setup; none shows an empty panel.
    std::shared_ptr<POCO::Multiplayer::Formation> Formation;

    void Setup();
    void ShowFormation(const POCO::Multiplayer::Formation& formation);
    // Authoring: the cell nodes are the grid picture's children in order, its empty slots left out.
    void BakeCells();

    const std::vector<Platform::ObjectRef<Platform::GameObject>>& BuffSpriteObjects() const { return _buffSprites; }
    const std::vector<Platform::ObjectRef<GUI::StatUI>>& BuffValueWidgets() const { return _buffValues; }
    const std::vector<Platform::ObjectRef<Platform::UI::Sprite>>& SkullSprites() const { return _skulls; }
    const std::vector<Platform::ObjectRef<GUI::CellArchetype>>& CellMarkers() const { return _cellArchetypes; }
    int SetupCount() const { return _setups; }
    int ShownFormationId() const { return _shownId; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    int _setups = 0;
    int _shownId = 0;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _buffSprites;
    std::vector<Platform::ObjectRef<GUI::StatUI>> _buffValues;
    std::vector<Platform::ObjectRef<Platform::UI::Sprite>> _skulls;
    std::vector<Platform::ObjectRef<GUI::CellArchetype>> _cellArchetypes;
};

}  // namespace Corvane::Multiplayer
