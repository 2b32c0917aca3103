#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/records/pvp/BuffAttribute.h"
#include "core/util/PlaceholdersGroupReferences.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/Ease.h"
#include "ui/BasePanel.h"
#include "units/core/combat/Teams.h"

namespace Platform {
class Camera;
class GameObject;
class Transform;
}  // namespace Platform
namespace Platform::UI {
class Label;
class Sprite;
}  // namespace Platform::UI
namespace Corvane::Utils {
class PlaceholdersGroupReferences;
}
namespace POCO::Multiplayer {
struct Formation;
struct Minion;
struct MinionAtCell;
struct Opponent;
}  // namespace POCO::Multiplayer

namespace Corvane::Multiplayer {

class LifeBar;

class ChooseTeamMinionGrid;
class MinionRenderer;
class MultiplayerUnit;
class PartyGrid;

// One model on the choice screen: a minion's battle unit, set up with its formation and the
// formation's archetypes as it is made, standing deactivated on its arena cell until it shows, a step
// aside (Direction -1 or 1) when a minion of the other side shares the cell, turned towards the other
// team. Play puts the very unit into the battle.
struct ModelInformation {
    std::shared_ptr<POCO::Multiplayer::Minion> Minion;
    int CellIndex = 0;
    std::shared_ptr<POCO::Multiplayer::Formation> Formation;
    std::vector<std::shared_ptr<POCO::Multiplayer::MinionAtCell>> MinionAtCells;
    Gameplay::Unit::Teams Team = Gameplay::Unit::Teams::PlayerTeam;
    int Direction = 0;
    Platform::ObjectRef<MultiplayerUnit> Unit;
    // The unit's scene object; none once the unit has gone.
    Platform::GameObject* Object() const;
};

// The opponent choice screen of the arena: the player's team (by formation slot) and the opponent's
// stand as models on their cells (each formation slot's and the opponent's handed to the match's
// slots), each side's line-up and total health beside them; quick play
// may skip, for soul stones, to the next opponent of the queue, whose models load while the player
// looks; play turns the models on show into the battle's units, one at a time (the others go, one a
// frame), and opens the battle.
// Models are kept by the opponent's record, not its name (two opponents may share a name). A press of
// play or skip is ignored while the teams load, a skip runs or the hand-over runs; back is ignored
// during the hand-over.
class MultiplayerGameplayChooseScreen : public UI::BasePanel {
public:
    static constexpr int MAX_MINIONS_PER_PARTY = 4;
    static constexpr float StepSeconds = 0.25f;
    static constexpr int BackActionKey = 0x7075;
    static constexpr const char* UI_3D_LAYER_NAME = "3DUI";
    // The markers' layer: the arena's camera draws them until a model carries one onto "3DUI".
    static constexpr const char* DEFAULT_LAYER_NAME = "Default";
    // Room kept at each opening for the two model maps (the slots' and the opponents').
    static constexpr std::size_t PARTY_DICTIONARY_CAPACITY = 12;
    // On a tall screen the line-ups' right anchors (pixels) keep them clear of the rounded corners.
    static constexpr int TallScreenAlliesOffset = 305;
    static constexpr int TallScreenOpponentsOffset = -923;
    // The music's volume while the teams are chosen, reached over a second.
    static constexpr float MusicVolume = 0.1f;
    static constexpr float MusicFadeSeconds = 1.0f;

    float Spacing = 1.2f;
    // The arena's cell placeholders, indexed by grid cell: each model stands under its cell's. The
    // arena is a root of its own, so its set-up hands its group over as the screen opens.
    Platform::ObjectRef<Utils::PlaceholdersGroupReferences> Cells;
    // How far the opponents' column, the skip button and the opponent's name slide out during a skip.
    int MoveMagnitude = 1000;
    Platform::ObjectRef<PartyGrid> Party;
    Platform::ObjectRef<ChooseTeamMinionGrid> PartyUI;
    Platform::ObjectRef<ChooseTeamMinionGrid> OpponentUI;
    Platform::ObjectRef<Platform::GameObject> PlayButton;
    Platform::ObjectRef<Platform::GameObject> SkipButton;
    Platform::ObjectRef<Platform::UI::Label> SkipPrice;
    Platform::ObjectRef<Platform::UI::Label> AllyNameLabel;
    Platform::ObjectRef<Platform::UI::Label> OpponentNameLabel;
    Platform::ObjectRef<Platform::UI::Label> AllyHealthLabel;
    Platform::ObjectRef<Platform::UI::Label> OpponentHealthLabel;
    Platform::ObjectRef<Platform::Transform> ModelPoolParent;
    // Draws the models (layer "3DUI"): lowered under what opens above the screen, raised when it goes.
    Platform::ObjectRef<Platform::Camera> Camera3D;
    // A minion card's object: the line-ups' eight cards are made from it.
    Platform::ObjectRef<Platform::GameObject> MinionRendererTemplate;
    // The mark above the tapped card, and the effect under its minion's model.
    Platform::ObjectRef<Platform::Transform> SelectedSprite;
    Platform::ObjectRef<Platform::Transform> SelectedParticle;
    // What the hand-over slides out of sight (the line-ups sideways, the slot chooser, the bars and
    // the top and bottom rows off their edges) and the backdrop it fades; one not set stays. The two
    // line-ups' columns are widgets, whose right anchors a tall screen moves in.
    Platform::ObjectRef<Platform::Transform> AlliesParty;
    Platform::ObjectRef<Platform::Transform> OpponentsParty;
    Platform::ObjectRef<Platform::Transform> SlotChooser;
    Platform::ObjectRef<Platform::Transform> LifeBarContainer;
    Platform::ObjectRef<Platform::Transform> BottomContainer;
    Platform::ObjectRef<Platform::Transform> TopContainer;
    Platform::ObjectRef<Platform::UI::Sprite> Background;
    // The two teams' total health as bars beside their numbers: the player's on the left, the
    // opponent's on the right.
    Platform::ObjectRef<LifeBar> LeftLifeBar;
    Platform::ObjectRef<LifeBar> RightLifeBar;
    // The marker effects under each shown model, four of each side made from these as the screen
    // first opens and lent to the models on show.
    Platform::ObjectRef<Platform::GameObject> AllyParticleTemplate;
    Platform::ObjectRef<Platform::GameObject> OpponentParticleTemplate;
    static constexpr int MarkersPerSide = 4;

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;
    void Update() override;
    void OnDestroy() override;

    // Replaces a pending change: after cooldown seconds (frame-stepped) the model camera takes depth.
    void SetCameraDepth(int depth, float cooldown);

    static int GetSkipCost(int league);
    void UpdateSkipCost();
    // Short of the price, the rest is offered for rubies; the skip follows a completed purchase.
    void Handle_SkipButton();
    // Starts a skip at that price, unless one, the hand-over or the teams' loading runs.
    void Skip(int skipCost);
    void Handle_PlayButton();
    // A tap on a card of either line-up selects it (a second tap clears it); the next frame marks its
    // minion's model. Ignored while the teams load, a skip runs or the hand-over runs.
    void SelectMinion(MinionRenderer* card);
    MinionRenderer* SelectedMinion() const;
    void CustomBack();
    // A long press on play holds the way back; its end frees it half a second later.
    void OnPlayButtonLongClickStart();
    void OnPlayButtonLongClickEnd();

    // What the screen shows.
    bool TeamsLoaded() const { return _teamsLoaded; }
    bool IsSkipping() const { return _isSkipping; }
    bool IsLoadingUnits() const { return _isLoadingUnits; }
    int CurrentSlot() const { return _currentSlot; }
    const std::shared_ptr<POCO::Multiplayer::Opponent>& ShownOpponent() const { return _currentOpponent; }
    const std::vector<ModelInformation>& ShownAllies() const;
    // The marker effect lent to a shown model, none when it has none.
    Platform::GameObject* MarkerOf(const Platform::GameObject* model) const;
    // The models of that opponent record; none while they are not loaded.
    const std::vector<ModelInformation>* OpponentModels(const POCO::Multiplayer::Opponent* opponent) const;
    int AllyHealth() const { return _allyHealth; }
    int OpponentHealth() const { return _opponentHealth; }
    int Skips() const { return _skips; }
    // Whether the models on show still wait to turn towards each other (a team not yet there, or one
    // that has grown since the last turn).
    bool TurningModels() const { return _updateModelRotation; }

    // Two models on one cell step apart: the player's to the left, the opponent's to the right; a
    // model alone on its cell stands on it.
    static void StepApart(std::vector<ModelInformation>& allies, std::vector<ModelInformation>& opponents);

    using Models = std::vector<ModelInformation>;

private:
    // The three widgets a skip slides, none where one is not set.
    std::array<Platform::Transform*, 3> SkipSlideWidgets() const;
    // Each of them, its tweens stopped, to its x plus offset over a quarter of a second.
    void SlideSkipWidgets(float offset, Platform::Tweening::Ease ease);
    // Once: the eight minion cards and the two line-ups' entries that take them.
    void MakeCards();

    Platform::Task InitialLoadPlayers();
    // Back to the mode's lair once no popup animates (the leave warning confirmed is closing).
    static Platform::Task ReturnOnceThePopupsRest();
    Platform::Task LoadPlayerMinions();
    // The opponent's models; a layer named puts them on it as they are made (the next opponent's,
    // loaded while the screen shows, come straight onto the model camera's).
    Platform::Task InnerLoadOpponentMinions(std::shared_ptr<POCO::Multiplayer::Opponent> opponent, std::string layer);
    Platform::Task LoadOpponentMinions();
    // Makes the minion's battle unit under the model pool, sets it up with its side, formation and
    // archetypes, and stands it deactivated on its cell (on the layer named, if any), handed to the
    // match's slot (slot 0 or more) or to the opponent's units.
    Platform::Task MakeModel(std::shared_ptr<POCO::Multiplayer::Minion> minion, Gameplay::Unit::Teams team,
                             std::shared_ptr<POCO::Multiplayer::Formation> formation,
                             std::vector<std::shared_ptr<POCO::Multiplayer::MinionAtCell>> minionAtCells, int cell, int slot, std::string layer,
                             Models& into);
    // Once both teams stand and the loading screen has gone: every slot's models (their markers with
    // them) and the opponent's onto the model camera's layer.
    void ShowModelsOnTheModelCamera();
    using PlacedUnits = std::shared_ptr<std::vector<Platform::ObjectRef<MultiplayerUnit>>>;
    // The two teams onto the cells, the player's first, a frame before each.
    Platform::Task LoadUnits(Platform::ObjectRef<Utils::PlaceholdersGroupReferences> cells, float spacing, Models allies, Models opponents,
                             PlacedUnits placedAllies, PlacedUnits placedOpponents);
    // Each model's unit onto the battle's layer, facing away from the camera, off its cell's
    // placeholder onto the cell of `cells` (a spacing aside for a model that stepped aside), and into
    // the match's parties; each unit placed joins `placed`.
    Platform::Task LoadTeam(Platform::ObjectRef<Utils::PlaceholdersGroupReferences> cells, float spacing, const Models& team, PlacedUnits placed);
    // While the models wait to turn: the shown slot's and the opponent's turn towards each other.
    void TurnModels();
    Platform::Task StartSkipProcess(int skipCost);
    Platform::Task PlayGame();
    Platform::Task EnableBackAction();
    Platform::Task ChangeCameraDepthAfter(int depth, float cooldown);
    void ChangeParty(int slot);
    bool ChangeOpponentParty(const std::shared_ptr<POCO::Multiplayer::Opponent>& opponent);
    void RemoveOpponentParty(const POCO::Multiplayer::Opponent* opponent);
    void PlaceModels();
    // No card selected: the mark hidden, the effect back under the screen, hidden.
    void ClearSelection();
    void MarkSelectedModel();
    Models* ModelsOf(const POCO::Multiplayer::Opponent* opponent);
    // The placeholder of a grid cell in Cells; none for a cell the group has not.
    Platform::Transform* CellPlaceholder(int cell) const;
    static void DestroyModels(Models& models);

    int _currentSlot = -1;
    std::vector<std::pair<int, Models>> _partyModelLookup;
    struct LentMarker {
        Platform::ObjectRef<Platform::GameObject> Model;
        Platform::ObjectRef<Platform::GameObject> Marker;
        bool Ally = true;
    };
    std::vector<Platform::ObjectRef<Platform::GameObject>> _allyParticles;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _opponentParticles;
    std::vector<LentMarker> _lentMarkers;
    void MakeMarkers();
    void LendMarkers(const Models* models, bool ally);
    void ReturnMarkers(const Models* models);
    void ReturnMarker(const Platform::GameObject* model);
    Models* SlotModels(int slot);
    std::vector<std::pair<std::shared_ptr<POCO::Multiplayer::Opponent>, Models>> _opponentPartyDictionary;
    std::shared_ptr<POCO::Multiplayer::Opponent> _currentOpponent;
    bool _teamsLoaded = false;
    bool _isLoadingUnits = false;
    bool _isSkipping = false;
    bool _hasExit = false;
    bool _nextLoading = false;
    int _allyHealth = 0;
    int _opponentHealth = 0;
    int _skips = 0;
    // The local x the skip's slide leaves from and comes back to: the opponents' column, the skip
    // button and the opponent's name.
    float _opponentsPartyX = 0.0f;
    float _skipButtonX = 0.0f;
    float _opponentNameX = 0.0f;
    Platform::TaskHandle _backRelease;
    Platform::TaskHandle _cameraDepthChange;
    Platform::ObjectRef<MinionRenderer> _selectedMinion;
    Platform::ObjectRef<Platform::Transform> _selectedParticleHome;
    bool _holdingBack = false;
    bool _updateModelRotation = false;
    // How many models stood on show at the last turn: a team grown since turns again.
    std::size_t _turnedModels = 0;
};

}  // namespace Corvane::Multiplayer
