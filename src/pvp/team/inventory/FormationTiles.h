#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/pvp/Formation.h"
#include "net/records/pvp/MinionArchetype.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/ModelTileRenderer.h"

namespace Platform {
class Animator;
class ParticleSystem;
}  // namespace Platform

namespace Corvane::Multiplayer {

// The 3D formation board behind the inventory screen: one tile per grid cell, an archetype marker
// on each cell of the shown formation, and the equipped minions' models popping up on their tiles.
// Markers and bursts are made once at the set-up and recycled; models are loaded only when a
// position's minion changes, and a load that lands after its position moved on is dropped.
//
// The party formation is kept as its party slot and read from the current player every frame, so a
// reloaded inventory is followed rather than a replaced entry read. Cells asking for ANY have no
// marker; cell numbers past the tiles and positions past the configured cell count are skipped.
class FormationTiles : public Platform::Component {
public:
    using Archetype = POCO::Multiplayer::MinionArchetype;

    Platform::ObjectRef<Platform::Animator> TilesAnimator;
    Platform::ObjectRef<Platform::GameObject> TilesParent;
    std::vector<Platform::ObjectRef<Platform::GameObject>> Tiles;
    // Indexed by archetype value (TANK 0 ... HEALER 4).
    std::vector<Platform::ObjectRef<Platform::GameObject>> AllyArchetypeTemplates;
    Platform::ObjectRef<Platform::ParticleSystem> Highlight;
    Platform::ObjectRef<Platform::ParticleSystem> StartHighlightTemplate;
    float MinionGrowScale = 2.2f;
    float GrowDuration = 0.2f;
    float OffsetScale = 1.6f;
    float ShrinkDuration = 0.15f;
    static constexpr float RestScale = 1.8f;

    void Setup();
    void AnimateTilesOpening();
    void AnimateTilesClosing();
    // None clears it; otherwise it must be an entry of the current player's equipped formations.
    void SetCurrentPartyFormation(const ItemFormation* itemFormation);
    void ShowAlliesTiles(const POCO::Multiplayer::Formation& formation);
    void HideAlliesTiles();
    void HideAllStartHighlights();
    void FocusTile(int tile);
    void UnfocusTile();
    void SendSelectedTileToFront();
    void SendSelectedTileBack();
    void OnLoaded(Platform::GameObject* instance);
    void BakeTiles();

    // Loads the named model of the minions' models and, if it exists, the parent is still there and
    // the record still holds checkId under the token it had when the load began, places it under the
    // parent and hands it on. Hosted by whoever starts it; it stops with its host.
    static Platform::Task LoadModel(std::shared_ptr<ModelTileRenderer> model, int checkId, std::string modelName,
                                    Platform::ObjectRef<Platform::Transform> parent,
                                    std::function<void(Platform::GameObject*)> onComplete);

    void RemapReferences(const Platform::CloneMap& map) override;

    bool IsSetup() const { return _isSetup; }
    int FreeMarkers(Archetype archetype) const;
    // The markers placed for that archetype, in the order they were placed.
    std::vector<Platform::GameObject*> PlacedMarkers(Archetype archetype) const;
    const ModelTileRenderer* PartyModel(std::size_t position) const {
        return position < _partyModels.size() ? _partyModels[position].get() : nullptr;
    }
    Platform::GameObject* CurrentTile() const { return _currentTile.Get(); }
    const std::vector<Platform::ObjectRef<Platform::ParticleSystem>>& StartHighlights() const { return _startHighlights; }
    int StartHighlightPoolIndex() const { return _startHighlightPoolIndex; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    const ItemFormation* PartyFormation() const;
    Platform::GameObject* Tile(int cell) const;
    void Clear(ModelTileRenderer& record);
    void StartLoad(std::size_t position, const InventoryItem& entry, const ItemFormation& party);

    std::map<Archetype, std::deque<Platform::ObjectRef<Platform::GameObject>>> _allyArchetypeModels;
    std::map<Archetype, std::vector<Platform::ObjectRef<Platform::GameObject>>> _currentAllyArchetypeModels;
    std::vector<Platform::ObjectRef<Platform::ParticleSystem>> _startHighlights;
    Platform::ObjectRef<Platform::GameObject> _poolParent;
    bool _isSetup = false;
    Platform::ObjectRef<Platform::GameObject> _currentTile;
    std::vector<std::shared_ptr<ModelTileRenderer>> _partyModels;
    bool _hasPartyFormation = false;
    int _partySlot = 0;
    int _startHighlightPoolIndex = 0;
};

}  // namespace Corvane::Multiplayer
