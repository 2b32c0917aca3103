/*
 * Fills the formation board with archetype markers on the cells of the equipped formation and
 * minion models on the positions of the party. Setup builds the pools once and must come first.
 * Markers move between an inactive pool object and the tiles through ShowAlliesTiles and
 * HideAlliesTiles. Minion models follow the inventory instead: LateUpdate compares each position's
 * record with the party and starts a LoadModel coroutine on a change, whose result OnLoaded turns
 * and animates. The Id and Token of a record tell a load that finishes late whether it is still
 * wanted.
 */
#include "pvp/team/inventory/FormationTiles.h"

#include <string>
#include <utility>

#include "core/registry/Alias.h"
#include "core/util/LayerUtil.h"
#include "platform/animation/Animator.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MinionGameData.h"
#include "pvp/config/MinionsAsset.h"
#include "pvp/config/MultiplayerConfigAsset.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/match/MultiplayerUtils.h"

namespace Corvane::Multiplayer {

namespace {

namespace Records = POCO::Multiplayer;
using Platform::GameObject;
using Platform::ObjectRef;

// Caches the configuration on first use. Without one the count is 0, which leaves the pools
// without copies and makes LateUpdate return early.
int FormationCells() {
    if (!Util::Alias::Get<MultiplayerConfiguration>()) Util::Alias::Cache<MultiplayerConfigAsset>();
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    return config != nullptr ? config->FormationCells : 0;
}

Records::MultiplayerData* TilesData() {
    auto* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->MultiplayerData.get() : nullptr;
}

MultiplayerInventory* Inventory() {
    auto* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->MultiplayerInventory.get() : nullptr;
}

// The index comes from player data and may not fit the list, so a missing list or an index outside
// it gives null, the same as an empty entry.
template <class T>
std::shared_ptr<T> TileAt(const Wire::List<std::shared_ptr<T>>& list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<std::size_t>(index)];
}

void SetLayer(GameObject* object, const char* layer) {
    if (object != nullptr) Util::Layers::LayerUtil::SetLayerRecursively(object, Platform::LayerMask::NameToLayer(layer));
}

}  // namespace

void FormationTiles::RemapReferences(const Platform::CloneMap& map) {
    TilesAnimator = map.Map(TilesAnimator);
    TilesParent = map.Map(TilesParent);
    for (auto& tile : Tiles) tile = map.Map(tile);
    for (auto& marker : AllyArchetypeTemplates) marker = map.Map(marker);
    Highlight = map.Map(Highlight);
    StartHighlightTemplate = map.Map(StartHighlightTemplate);
}

// A repeat returns at once; running on would build the pools twice and switch off a board that is
// already open.
void FormationTiles::Setup() {
    if (_isSetup) return;
    const int cells = FormationCells();
    GameObject* pool = GameObject::Create("PoolParent");
    pool->GetTransform().SetParent(GetTransform(), false);
    // Markers parented here are hidden because the parent is inactive, so they need no switching
    // of their own.
    pool->SetActive(false);
    _poolParent = pool;

    if (Platform::ParticleSystem* highlight = Highlight.Get()) {
        highlight->GetGameObject()->SetActive(false);
        highlight->Play();
    }
    if (Platform::ParticleSystem* burst = StartHighlightTemplate.Get()) {
        Platform::Transform& from = burst->GetTransform() != nullptr ? *burst->GetTransform() : pool->GetTransform();
        for (int i = 0; i < cells; ++i) {
            auto* copy = Platform::Object::Instantiate(burst->GetGameObject());
            copy->GetTransform().SetParent(from.Parent(), false);
            copy->GetTransform().SetRotation(from.Rotation());
            copy->GetTransform().SetLocalScale(from.LocalScale());
            copy->SetActive(false);
            _startHighlights.emplace_back(copy->GetComponent<Platform::ParticleSystem>());
        }
        // The template joins its copies as the last burst: with 5 cells the ring holds 5 + 1 = 6.
        _startHighlights.emplace_back(burst);
        burst->GetGameObject()->SetActive(false);
    }

    for (const Archetype archetype : MultiplayerUtils::AllArchetypes) {
        // Leaving ANY without a queue is what makes ShowAlliesTiles pass over its cells.
        if (archetype == Archetype::ANY) continue;
        auto& queue = _allyArchetypeModels[archetype];
        _currentAllyArchetypeModels[archetype];
        const auto index = static_cast<std::size_t>(archetype);
        // The archetype's numeric value is its place in the template list: value 2 takes
        // AllyArchetypeTemplates[2].
        GameObject* model = index < AllyArchetypeTemplates.size() ? AllyArchetypeTemplates[index].Get() : nullptr;
        if (model == nullptr) {
            Platform::Debug::LogError("FormationTiles: no marker template for archetype " + std::to_string(static_cast<int>(archetype)) +
                                      "; its cells show none");
            continue;
        }
        for (int i = 0; i < cells; ++i) queue.emplace_back(Platform::Object::Instantiate(model, &pool->GetTransform()));
    }

    for (int i = 0; i < cells; ++i) _partyModels.push_back(std::make_shared<ModelTileRenderer>());
    _isSetup = true;
    if (GameObject* board = GetGameObject()) board->SetActive(false);
}

GameObject* FormationTiles::Tile(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(Tiles.size())) return nullptr;
    return Tiles[static_cast<std::size_t>(cell)].Get();
}

void FormationTiles::ShowAlliesTiles(const Records::Formation& formation) {
    // Markers in use go back first, so the queues are refilled before the new formation draws from
    // them.
    HideAlliesTiles();
    if (!formation.Cells) return;
    for (const auto& cell : *formation.Cells) {
        if (cell == nullptr) continue;
        // ANY cells accept no minion and ask for no marker.
        auto queue = _allyArchetypeModels.find(cell->Archetype);
        if (queue == _allyArchetypeModels.end()) continue;
        GameObject* tile = Tile(cell->Cell);
        if (tile == nullptr) {
            Platform::Debug::LogError("FormationTiles: formation " + std::to_string(formation.Id) + " names cell " +
                                      std::to_string(cell->Cell) + ", which the board has no tile for");
            continue;
        }
        // A formation with more cells than the configuration's runs a pool dry: its extra cells go bare.
        GameObject* marker = nullptr;
        // A reference whose object has been destroyed gives null and is dropped; the loop goes on
        // to the next marker.
        while (marker == nullptr && !queue->second.empty()) {
            marker = queue->second.front().Get();
            queue->second.pop_front();
        }
        if (marker == nullptr) continue;
        _currentAllyArchetypeModels[cell->Archetype].emplace_back(marker);
        marker->GetTransform().SetParent(&tile->GetTransform(), false);
    }
}

// Returns placed markers to the queue of their own archetype. One that was destroyed while placed
// is removed from the list without being queued, so the pool shrinks by it.
void FormationTiles::HideAlliesTiles() {
    GameObject* pool = _poolParent.Get();
    for (auto& [archetype, placed] : _currentAllyArchetypeModels) {
        auto& queue = _allyArchetypeModels[archetype];
        while (!placed.empty()) {
            if (GameObject* marker = placed.back().Get()) {
                if (pool != nullptr) marker->GetTransform().SetParent(&pool->GetTransform(), false);
                queue.emplace_back(marker);
            }
            placed.pop_back();
        }
    }
}

void FormationTiles::AnimateTilesOpening() {
    if (GameObject* board = GetGameObject()) board->SetActive(true);
    if (Platform::Animator* animator = TilesAnimator.Get()) animator->Play("Tile-Up");
    const auto* data = TilesData();
    const auto* inventory = Inventory();
    std::shared_ptr<Records::Formation> record;
    if (data != nullptr && inventory != nullptr) {
        const auto found = inventory->Equipped.find(data->CurrentFormationSlot);
        // The slot leads to the equipped formation and its Index to the player's record: with
        // Index 4 the cells come from data->Formations[4].
        if (found != inventory->Equipped.end()) record = TileAt(data->Formations, found->second.Formation.Index);
    }
    if (record != nullptr) {
        ShowAlliesTiles(*record);
    } else {
        HideAlliesTiles();
    }
}

void FormationTiles::AnimateTilesClosing() {
    if (GameObject* board = GetGameObject()) board->SetActive(false);
    if (Platform::Animator* animator = TilesAnimator.Get()) animator->Play("Idle");
    HideAlliesTiles();
}

// Compares addresses, so the argument must point into the inventory's Equipped map; an equal copy
// is not recognised and is logged. Null clears the party without a log entry. The slot is stored
// rather than the pointer, which would go stale once the entry is replaced.
void FormationTiles::SetCurrentPartyFormation(const ItemFormation* itemFormation) {
    _hasPartyFormation = false;
    if (itemFormation == nullptr) return;
    if (auto* inventory = Inventory()) {
        for (const auto& [slot, equipped] : inventory->Equipped) {
            if (&equipped != itemFormation) continue;
            _hasPartyFormation = true;
            _partySlot = slot;
            return;
        }
    }
    Platform::Debug::LogError("FormationTiles: the party formation is none of the player's equipped formations; the board shows none");
}

const ItemFormation* FormationTiles::PartyFormation() const {
    if (!_hasPartyFormation) return nullptr;
    const auto* inventory = Inventory();
    if (inventory == nullptr) return nullptr;
    const auto found = inventory->Equipped.find(_partySlot);
    return found != inventory->Equipped.end() ? &found->second : nullptr;
}

// Raising Token also cancels a load in progress: LoadModel compares it after waiting and leaves
// without creating anything.
void FormationTiles::Clear(ModelTileRenderer& record) {
    if (GameObject* model = record.Model.Get()) Platform::Object::Destroy(model);
    record.Model = ObjectRef<GameObject>();
    record.Id = 0;
    ++record.Token;
}

// A record's Id is 0 for a bare position and otherwise names the minion shown, loading or given up
// on. An archetype entry or a position beyond the party's list clears it; an unchanged Id needs no
// work.
void FormationTiles::LateUpdate() {
    if (!_isSetup || FormationCells() <= 0) return;
    const ItemFormation* party = PartyFormation();
    for (std::size_t i = 0; i < _partyModels.size(); ++i) {
        ModelTileRenderer& record = *_partyModels[i];
        if (party == nullptr || i >= party->Minions.size()) {
            if (record.Id > 0) Clear(record);
            continue;
        }
        const InventoryItem& entry = party->Minions[i];
        if (entry.Type == Records::ClassType::ARCHETYPE) {
            if (record.Id >= 1) Clear(record);
        } else if (entry.Type == Records::ClassType::MINION) {
            if (record.Id < 0 || record.Id == entry.Id) continue;
            if (record.Id != 0) Clear(record);
            // Set before the load, since StartLoad passes it on as the Id to check, and so that
            // the next frame finds a match and does not load again.
            record.Id = entry.Id;
            StartLoad(i, entry, *party);
        }
    }
}

// The entry's Index leads to the minion record and its ModelId to the game data, while the tile
// comes from the formation: if Cells[2] names cell 7, the minion at position 2 stands on Tiles[7].
void FormationTiles::StartLoad(std::size_t position, const InventoryItem& entry, const ItemFormation& party) {
    if (!Util::Alias::Get<Slots::Minions>()) Util::Alias::Cache<MinionsAsset>();
    const auto* data = TilesData();
    const auto minion = data != nullptr ? TileAt(data->Minions, entry.Index) : nullptr;
    const MinionGameData* game = minion != nullptr ? MinionUtils::GetMinionGameData(minion->ModelId) : nullptr;
    const auto formation = data != nullptr ? TileAt(data->Formations, party.Formation.Index) : nullptr;
    const auto cell = formation != nullptr ? TileAt(formation->Cells, static_cast<int>(position)) : nullptr;
    GameObject* tile = cell != nullptr ? Tile(cell->Cell) : nullptr;
    if (game == nullptr || game->ModelTemplate.empty() || tile == nullptr) {
        // Kept as loaded: the position is not tried again until its minion changes.
        Platform::Debug::LogError("FormationTiles: minion " + std::to_string(entry.Id) + " at position " + std::to_string(position) +
                                  " has no model or no tile; it shows none");
        return;
    }
    ModelTileRenderer& record = *_partyModels[position];
    ++record.Token;
    ObjectRef<FormationTiles> self(this);
    // The coroutine gets the record as a shared pointer and the tile as an ObjectRef, as either
    // may be let go while the model is still arriving.
    StartCoroutine(LoadModel(_partyModels[position], record.Id, game->ModelTemplate, ObjectRef<Platform::Transform>(&tile->GetTransform()),
                             [self](GameObject* instance) {
                                 if (FormationTiles* tiles = self.Get()) tiles->OnLoaded(instance);
                             }));
}

void FormationTiles::OnDisable() {
    // Loads do not outlive the board's closing: a position still waiting is loaded afresh next time.
    for (const auto& record : _partyModels) {
        // A position that StartLoad gave up on also has an Id without a model, so it is reset here
        // too and gets another try after the board reopens.
        if (record->Id > 0 && record->Model.Get() == nullptr) {
            record->Id = 0;
            ++record->Token;
        }
    }
}

Platform::Task FormationTiles::LoadModel(std::shared_ptr<ModelTileRenderer> model, int checkId, std::string modelName,
                                         ObjectRef<Platform::Transform> parent, std::function<void(GameObject*)> onComplete) {
    const int token = model->Token;
    IMinionAssets* assets = BattleContext::GameServicesOrNone().Minions;
    if (assets == nullptr) {
        Platform::Debug::LogError("FormationTiles: no minion models to load '" + modelName + "' from");
        co_return;
    }
    while (!assets->ModelArrived(modelName)) co_yield nullptr;
    const Platform::SceneTemplate* asset = assets->GetModelNamed(modelName);
    Platform::Transform* under = parent.Get();
    // Id alone would not do: when a position goes from minion 7 to 8 and back to 7, the Id matches
    // the first load again. Starting from 0, that load holds Token 1, while the two changes, each
    // with a Clear and a StartLoad, have raised the record's to 5, so the old load leaves.
    if (asset == nullptr || under == nullptr || model->Id != checkId || model->Token != token) co_return;
    GameObject* instance = asset->Instantiate(under);
    instance->SetActive(true);
    model->Model = instance;
    if (onComplete) onComplete(instance);
}

void FormationTiles::OnLoaded(GameObject* instance) {
    if (instance == nullptr) return;
    Platform::Transform& t = instance->GetTransform();
    t.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    if (!_startHighlights.empty()) {
        if (_startHighlightPoolIndex >= static_cast<int>(_startHighlights.size())) _startHighlightPoolIndex = 0;
        if (Platform::ParticleSystem* burst = _startHighlights[static_cast<std::size_t>(_startHighlightPoolIndex)].Get()) {
            burst->GetTransform()->SetPosition(t.Position());
            burst->GetGameObject()->SetActive(true);
            burst->Play();
        }
        // The bursts are used in turn, so models arriving together can each have their own; with 6
        // bursts the index runs from 0 to 5 and then starts at 0 again.
        _startHighlightPoolIndex = (_startHighlightPoolIndex + 1) % static_cast<int>(_startHighlights.size());
    }
    t.SetLocalScale(Platform::Vector3::zero);
    // Copied to locals so the callback does not reach through this component, which may be gone
    // when the tween completes.
    const float offset = OffsetScale;
    const float shrink = ShrinkDuration;
    ObjectRef<GameObject> model(instance);
    Platform::Tweening::TransformTweens::Scale(&t, MinionGrowScale, GrowDuration).OnComplete([model, offset, shrink] {
        GameObject* grown = model.Get();
        if (grown == nullptr) return;
        grown->GetTransform().SetLocalScale(Platform::Vector3(offset, offset, offset));
        Platform::Tweening::TransformTweens::Scale(&grown->GetTransform(), RestScale, shrink);
    });
}

void FormationTiles::HideAllStartHighlights() {
    for (const auto& burst : _startHighlights) {
        if (Platform::ParticleSystem* effect = burst.Get()) effect->GetGameObject()->SetActive(false);
    }
}

// A cell without a tile leaves the earlier focus in place. The tile is remembered even without a
// highlight, because the layer changes work on it.
void FormationTiles::FocusTile(int tile) {
    GameObject* focused = Tile(tile);
    if (focused == nullptr) return;
    _currentTile = focused;
    Platform::ParticleSystem* highlight = Highlight.Get();
    if (highlight == nullptr) return;
    Platform::Transform& h = *highlight->GetTransform();
    h.SetParent(&focused->GetTransform(), true);
    h.SetLocalPosition({0.0f, 0.0f, h.LocalPosition().z});
    highlight->GetGameObject()->SetActive(true);
}

// Call SendSelectedTileBack before this: once _currentTile is empty that method returns early, and
// a tile sent to the front would stay on the 3DUI layer.
void FormationTiles::UnfocusTile() {
    if (_currentTile.Get() == nullptr) return;
    if (Platform::ParticleSystem* highlight = Highlight.Get()) highlight->GetGameObject()->SetActive(false);
    _currentTile = ObjectRef<GameObject>();
}

void FormationTiles::SendSelectedTileToFront() {
    GameObject* tile = _currentTile.Get();
    if (tile == nullptr) return;
    if (Platform::ParticleSystem* highlight = Highlight.Get()) SetLayer(highlight->GetGameObject(), "3DUI");
    SetLayer(tile, "3DUI");
}

void FormationTiles::SendSelectedTileBack() {
    GameObject* tile = _currentTile.Get();
    if (tile == nullptr) return;
    if (Platform::ParticleSystem* highlight = Highlight.Get()) SetLayer(highlight->GetGameObject(), "Default");
    SetLayer(tile, "Default");
}

// Children are taken from last to first: with 9 children Tiles[0] is child 8 and Tiles[8] is child
// 0. The order matters, as Tile uses the cell number as the index.
void FormationTiles::BakeTiles() {
    Tiles.clear();
    GameObject* parent = TilesParent.Get();
    if (parent == nullptr) return;
    const Platform::Transform& t = parent->GetTransform();
    for (std::size_t i = t.ChildCount(); i > 0; --i) Tiles.emplace_back(t.GetChild(i - 1)->GetGameObject());
}

// Counts references, so a marker destroyed in the pool is still included until ShowAlliesTiles
// draws it.
int FormationTiles::FreeMarkers(Archetype archetype) const {
    const auto found = _allyArchetypeModels.find(archetype);
    return found != _allyArchetypeModels.end() ? static_cast<int>(found->second.size()) : 0;
}

std::vector<GameObject*> FormationTiles::PlacedMarkers(Archetype archetype) const {
    std::vector<GameObject*> placed;
    const auto found = _currentAllyArchetypeModels.find(archetype);
    if (found == _currentAllyArchetypeModels.end()) return placed;
    // A marker destroyed while placed appears as null.
    for (const auto& marker : found->second) placed.push_back(marker.Get());
    return placed;
}

}  // namespace Corvane::Multiplayer
