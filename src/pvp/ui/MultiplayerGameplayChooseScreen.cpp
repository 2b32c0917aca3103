#include "pvp/ui/MultiplayerGameplayChooseScreen.h"

#include "core/util/PlaceholdersGroupReferences.h"

#include "platform/tasks/TaskScheduler.h"

#include "pvp/match/LifeBar.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>

#include "app/assets/CVAssetManager.h"
#include "core/pools/scene/ScenePool.h"
#include "core/registry/Alias.h"
#include "level/presentation/sound/MusicList.h"
#include "level/presentation/sound/SoundUtil.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionAtCell.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "net/service/PlayerService.h"
#include "net/shared/SharedQuickPlayUtil.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/audio/PlaylistController.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "core/util/LayerUtil.h"
#include "pvp/config/MinionGameData.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/match/MultiplayerAnalyticsDataUtil.h"
#include "pvp/match/MultiplayerCameraInput.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/match/MultiplayerPositionUtil.h"
#include "pvp/match/MultiplayerSceneConfig.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/ui/ChooseTeamMinionGrid.h"
#include "pvp/ui/MinionRenderer.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "pvp/ui/PartyGrid.h"
#include "ui/CVUIBackButton.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"
#include "app/localization/LocalizationUtil.h"

namespace Corvane::Multiplayer {

namespace Records = POCO::Multiplayer;
using Gameplay::Unit::Teams;
using Manager = MultiplayerGameplayManager;

namespace {
Players::Player* ChoosingPlayer() { return Players::PlayerHandler::CurrentPlayer(); }

// The team's line-up and its total health, its buffs from the formation's archetypes.
int ShowLineUp(const MultiplayerSceneConfig::PreviewTeam& team, ChooseTeamMinionGrid* grid, int league, int prestige, bool showPrestige) {
    std::vector<std::shared_ptr<Records::Minion>> minions;
    std::vector<std::vector<Records::BuffAttribute>> buffs;
    int total = 0;
    if (team.Formation != nullptr) {
        const auto archetypes = MultiplayerUtils::GetFormationArchetypes(*team.Formation, team.MinionAtCells);
        for (const auto& [minion, cell] : team.Minions) {
            auto minionBuffs = MultiplayerUtils::GetMinionBuffs(*minion, archetypes);
            total += Platform::Mathf::FloatToInt(MinionUtils::GetMinionStatWithBuffs(*minion, team.Formation.get(), MinionUtils::Stat::HEALTH, minionBuffs));
            minions.push_back(minion);
            buffs.push_back(std::move(minionBuffs));
        }
    }
    if (grid != nullptr) grid->Show(league, prestige, showPrestige, minions, team.Formation, buffs);
    return total;
}

void SetText(const Platform::ObjectRef<Platform::UI::Label>& label, const std::string& text) {
    if (Platform::UI::Label* l = label.Get()) l->SetText(text);
}

// The object and its children on the named layer; left as they are when the project names no such layer.
void SetLayer(Platform::GameObject* object, const char* name) {
    const int layer = Platform::LayerMask::NameToLayer(name);
    if (layer >= 0) Util::Layers::LayerUtil::SetLayerRecursively(object, layer);
}

void SetActive(const std::vector<ModelInformation>& models, bool active) {
    for (const ModelInformation& model : models) {
        if (Platform::GameObject* shown = model.Object()) shown->SetActive(active);
    }
}

void SetActive(const std::vector<Platform::ObjectRef<Platform::GameObject>>* models, bool active) {
    if (models == nullptr) return;
    for (const auto& model : *models) {
        if (Platform::GameObject* shown = model.Get()) shown->SetActive(active);
    }
}

// A cell of the group as the match's own lookup reads it: none past the used cells, nor for a
// placeholder or a group gone.
std::optional<Platform::Vector3> CellPositionIn(const Utils::PlaceholdersGroupReferences* cells, int cell) {
    if (cells == nullptr || cell < 0 || cell >= cells->Amount || static_cast<std::size_t>(cell) >= cells->Placeholders.size()) return std::nullopt;
    const Platform::Transform* placeholder = cells->Placeholders[static_cast<std::size_t>(cell)].Get();
    if (placeholder == nullptr) return std::nullopt;
    return placeholder->Position();
}

UI::CVUIState* RootState() {
    UI::CVUIStateHolder* holder = UI::CVUIStateHolder::Instance();
    return holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
}
}  // namespace

Platform::GameObject* ModelInformation::Object() const {
    MultiplayerUnit* unit = Unit.Get();
    return unit != nullptr ? unit->GetGameObject() : nullptr;
}

int MultiplayerGameplayChooseScreen::GetSkipCost(int league) {
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    return config != nullptr ? ::SharedUtil::Multiplayer::SharedQuickPlayUtil::GetSkipPrice(league, config->Skip) : 0;
}

void MultiplayerGameplayChooseScreen::UpdateSkipCost() {
    const Players::Player* player = ChoosingPlayer();
    const int league = player != nullptr && player->MultiplayerData != nullptr ? player->MultiplayerData->League : 0;
    SetText(SkipPrice, std::to_string(GetSkipCost(league)));
}

void MultiplayerGameplayChooseScreen::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    // A tall screen's rounded corners would cut the two line-ups' outer edges: they move in.
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler != nullptr && handler->IsPlayingOnIphoneX) {
        for (auto [column, offset] : {std::pair{AlliesParty.Get(), TallScreenAlliesOffset}, std::pair{OpponentsParty.Get(), TallScreenOpponentsOffset}}) {
            auto* widget = column != nullptr ? column->GetGameObject()->GetComponent<Platform::UI::Widget>() : nullptr;
            if (widget != nullptr) widget->RightAnchor.Absolute = offset;
        }
    }
    // The health row stands at its place on the screen each time it opens (the hand-over slid it away).
    if (Platform::Transform* lifeBars = LifeBarContainer.Get()) {
        Platform::Vector3 at = lifeBars->LocalPosition();
        at.y = -147.0f;
        lifeBars->SetLocalPosition(at);
    }
    MakeMarkers();
    _partyModelLookup.reserve(PARTY_DICTIONARY_CAPACITY);
    _opponentPartyDictionary.reserve(PARTY_DICTIONARY_CAPACITY);
    if (Manager::Cells().Get() != nullptr) Cells = Manager::Cells();
    Manager::CurrentSlot = -1;
    _isLoadingUnits = _isSkipping = _hasExit = _teamsLoaded = _nextLoading = false;
    _currentSlot = -1;
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    const int slots = config != nullptr ? config->MaxFormationSlots : 0;
    if (PartyGrid* grid = Party.Get()) {
        std::vector<int> blocked;
        const Players::Player* player = ChoosingPlayer();
        for (int slot = 0; slot < slots; ++slot) {
            if (player == nullptr || player->MultiplayerInventory == nullptr || player->MultiplayerInventory->GetEquippedMinionsCountAt(slot) == 0) {
                blocked.push_back(slot);
            }
        }
        grid->OnPartyChanged = [](int slot) { Manager::CurrentSlot = slot; };
        grid->Setup(slots, blocked);
        grid->GetGameObject()->SetActive(Manager::CanShowPartySlots);
    }
    MakeCards();
    Platform::ObjectRef<MultiplayerGameplayChooseScreen> self(this);
    for (auto [button, press] : {std::pair{PlayButton.Get(), &MultiplayerGameplayChooseScreen::Handle_PlayButton},
                                 std::pair{SkipButton.Get(), &MultiplayerGameplayChooseScreen::Handle_SkipButton}}) {
        UI::UIButtonEnhanced* enhanced = button != nullptr ? button->GetComponent<UI::UIButtonEnhanced>() : nullptr;
        if (enhanced == nullptr) continue;
        enhanced->onClick.Subscribe([self, press = press] {
            if (MultiplayerGameplayChooseScreen* screen = self.Get()) (screen->*press)();
        });
    }
    if (UI::UIButtonEnhanced* play = PlayButton.Get() != nullptr ? PlayButton->GetComponent<UI::UIButtonEnhanced>() : nullptr) {
        play->onLongClickStart.Subscribe([self] {
            if (MultiplayerGameplayChooseScreen* screen = self.Get()) screen->OnPlayButtonLongClickStart();
        });
        play->onLongClickEnd.Subscribe([self] {
            if (MultiplayerGameplayChooseScreen* screen = self.Get()) screen->OnPlayButtonLongClickEnd();
        });
    }
    if (Platform::Transform* particle = SelectedParticle.Get()) _selectedParticleHome = particle->Parent();
    ClearSelection();
    _currentOpponent = Manager::CurrentOpponent;
    StartCoroutine(InitialLoadPlayers());
    // The arena camera takes the choice's view and holds still until the battle takes its own, which
    // is when the stored zoom comes back.
    if (auto* input = MultiplayerCameraInput::Instance()) {
        input->ChangeConfig(1);
        input->SetCanMove(false);
    }
    if (Platform::GameObject* skip = SkipButton.Get()) skip->SetActive(Manager::CanSkip);
    UpdateSkipCost();
    UI::CVUIBackButton::AddCustomAction(BackActionKey, [self] {
        if (MultiplayerGameplayChooseScreen* screen = self.Get()) screen->CustomBack();
    });
    if (Platform::Audio::PlaylistController* music = Platform::Audio::PlaylistController::InstanceByName(Gameplay::Sound::SoundUtil::MUSICS)) {
        Gameplay::Sound::SoundUtil::PlayMusicIfDifferent(Gameplay::Sound::SoundUtil::MUSICS, Sound::MusicList::MultiplayerMenu);
        // The lair's ambience goes and the music steps back while the teams are chosen; the battle brings it up again.
        if (Platform::Audio::PlaylistController::InstanceByName(Gameplay::Sound::SoundUtil::AMBIENCES) != nullptr) {
            StartCoroutine(Gameplay::Sound::SoundUtil::StopPlaylist(std::string(Gameplay::Sound::SoundUtil::AMBIENCES)));
        }
        music->FadeToVolume(MusicVolume, MusicFadeSeconds);
    }
}

void MultiplayerGameplayChooseScreen::FinishOpeningPanel() {
    SetCameraDepth(3, 1.0f);
    BasePanel::FinishOpeningPanel();
    const auto widgets = SkipSlideWidgets();
    float* homes[] = {&_opponentsPartyX, &_skipButtonX, &_opponentNameX};
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (widgets[i] != nullptr) *homes[i] = widgets[i]->LocalPosition().x;
    }
    _updateModelRotation = true;
}

std::array<Platform::Transform*, 3> MultiplayerGameplayChooseScreen::SkipSlideWidgets() const {
    Platform::GameObject* skip = SkipButton.Get();
    Platform::UI::Label* name = OpponentNameLabel.Get();
    return {OpponentsParty.Get(), skip != nullptr ? &skip->GetTransform() : nullptr, name != nullptr ? &name->GetGameObject()->GetTransform() : nullptr};
}

void MultiplayerGameplayChooseScreen::SlideSkipWidgets(float offset, Platform::Tweening::Ease ease) {
    const auto widgets = SkipSlideWidgets();
    const float homes[] = {_opponentsPartyX, _skipButtonX, _opponentNameX};
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (widgets[i] == nullptr) continue;
        Platform::Tweening::Tweens::Kill(widgets[i]);
        Platform::Tweening::TransformTweens::LocalMoveX(widgets[i], homes[i] + offset, 0.25f).SetEase(ease);
    }
}

void MultiplayerGameplayChooseScreen::SetCameraDepth(int depth, float cooldown) {
    // A closing screen's camera stays under everything: a popup going after it must not raise it.
    if (_hasExit) return;
    if (_cameraDepthChange.IsRunning()) StopCoroutine(_cameraDepthChange);
    _cameraDepthChange = StartCoroutine(ChangeCameraDepthAfter(depth, cooldown));
}

Platform::Task MultiplayerGameplayChooseScreen::ChangeCameraDepthAfter(int depth, float cooldown) {
    co_yield Platform::WaitForSeconds{cooldown};
    if (Platform::Camera* camera = Camera3D.Get()) camera->depth = depth;
    _cameraDepthChange = {};
}

void MultiplayerGameplayChooseScreen::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    _hasExit = true;
    // A change still waiting would raise the camera of a screen that is going.
    if (_cameraDepthChange.IsRunning()) StopCoroutine(_cameraDepthChange);
    _cameraDepthChange = {};
    if (Platform::Camera* camera = Camera3D.Get()) camera->depth = -1;
    UI::CVUIBackButton::ClearAllCustomActions();
}

void MultiplayerGameplayChooseScreen::MakeMarkers() {
    if (!_allyParticles.empty() || !_opponentParticles.empty() || !_lentMarkers.empty()) return;
    _lentMarkers.reserve(2 * MarkersPerSide);
    for (auto [blueprint, queue] : {std::pair{AllyParticleTemplate.Get(), &_allyParticles}, std::pair{OpponentParticleTemplate.Get(), &_opponentParticles}}) {
        if (blueprint == nullptr) continue;
        for (int i = 0; i < MarkersPerSide; ++i) {
            Platform::GameObject* marker = Platform::Object::Instantiate(blueprint, &GetGameObject()->GetTransform());
            marker->SetActive(false);
            SetLayer(marker, DEFAULT_LAYER_NAME);
            queue->emplace_back(marker);
        }
    }
}

void MultiplayerGameplayChooseScreen::LendMarkers(const Models* models, bool ally) {
    if (models == nullptr) return;
    auto& queue = ally ? _allyParticles : _opponentParticles;
    for (const ModelInformation& model : *models) {
        Platform::GameObject* shown = model.Object();
        if (shown == nullptr || MarkerOf(shown) != nullptr) continue;
        Platform::GameObject* marker = nullptr;
        while (marker == nullptr && !queue.empty()) {
            marker = queue.back().Get();
            queue.pop_back();
        }
        if (marker == nullptr) return;
        marker->GetTransform().SetParent(&shown->GetTransform(), false);
        marker->GetTransform().SetLocalPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
        marker->SetActive(true);
        _lentMarkers.push_back({Platform::ObjectRef<Platform::GameObject>(shown), Platform::ObjectRef<Platform::GameObject>(marker), ally});
    }
}

void MultiplayerGameplayChooseScreen::ReturnMarkers(const Models* models) {
    if (models == nullptr) return;
    for (const ModelInformation& model : *models) ReturnMarker(model.Object());
}

void MultiplayerGameplayChooseScreen::ReturnMarker(const Platform::GameObject* model) {
    for (auto it = _lentMarkers.begin(); it != _lentMarkers.end(); ++it) {
        if (it->Model.Get() != model) continue;
        // Back under the screen, so that it neither follows the model into the battle nor goes with it.
        if (Platform::GameObject* marker = it->Marker.Get()) {
            marker->SetActive(false);
            marker->GetTransform().SetParent(&GetGameObject()->GetTransform(), false);
            (it->Ally ? _allyParticles : _opponentParticles).emplace_back(marker);
        }
        _lentMarkers.erase(it);
        return;
    }
}

Platform::GameObject* MultiplayerGameplayChooseScreen::MarkerOf(const Platform::GameObject* model) const {
    if (model == nullptr) return nullptr;
    for (const LentMarker& lent : _lentMarkers) {
        if (lent.Model.Get() == model) return lent.Marker.Get();
    }
    return nullptr;
}

MultiplayerGameplayChooseScreen::Models* MultiplayerGameplayChooseScreen::SlotModels(int slot) {
    for (auto& [at, models] : _partyModelLookup) {
        if (at == slot) return &models;
    }
    return nullptr;
}

const std::vector<ModelInformation>& MultiplayerGameplayChooseScreen::ShownAllies() const {
    static const Models none;
    for (const auto& [slot, models] : _partyModelLookup) {
        if (slot == _currentSlot) return models;
    }
    return none;
}

Platform::Transform* MultiplayerGameplayChooseScreen::CellPlaceholder(int cell) const {
    const Utils::PlaceholdersGroupReferences* cells = Cells.Get();
    if (cells == nullptr || cell < 0 || static_cast<std::size_t>(cell) >= cells->Placeholders.size()) return nullptr;
    return cells->Placeholders[static_cast<std::size_t>(cell)].Get();
}

MultiplayerGameplayChooseScreen::Models* MultiplayerGameplayChooseScreen::ModelsOf(const Records::Opponent* opponent) {
    for (auto& [record, models] : _opponentPartyDictionary) {
        if (record.get() == opponent) return &models;
    }
    return nullptr;
}

const std::vector<ModelInformation>* MultiplayerGameplayChooseScreen::OpponentModels(const Records::Opponent* opponent) const {
    return const_cast<MultiplayerGameplayChooseScreen*>(this)->ModelsOf(opponent);
}

Platform::Task MultiplayerGameplayChooseScreen::MakeModel(std::shared_ptr<Records::Minion> minion, Teams team,
                                                          std::shared_ptr<Records::Formation> formation,
                                                          std::vector<std::shared_ptr<Records::MinionAtCell>> minionAtCells, int cell, int slot,
                                                          std::string layer, Models& into) {
    const Platform::ObjectRef<Platform::Transform> placeholder(CellPlaceholder(cell));
    const Platform::SceneTemplate* unitTemplate = MultiplayerPool::MultiplayerUnitTemplate();
    if (placeholder.Get() == nullptr || unitTemplate == nullptr) {
        Platform::Debug::LogError("choice screen: minion " + std::to_string(minion->Id) + " names no arena cell " + std::to_string(cell) +
                                  " or the battle has no unit template");
        co_return;
    }
    Platform::GameObject* copy = unitTemplate->Instantiate(ModelPoolParent.Get());
    auto* made = copy->GetComponent<MultiplayerUnit>();
    if (made == nullptr) {
        Platform::Debug::LogError("choice screen: the battle's unit template carries no MultiplayerUnit");
        Platform::Object::Destroy(copy);
        co_return;
    }
    const Platform::ObjectRef<MultiplayerUnit> unit(made);
    const auto archetypes = MultiplayerUtils::GetFormationArchetypes(*formation, minionAtCells);
    // Named, not a temporary of the yield: this compiler's coroutines end such temporaries too early.
    Platform::Task setup = made->Setup(minion, team, formation, archetypes);
    co_yield std::move(setup);
    MultiplayerUnit* ready = unit.Get();
    if (ready == nullptr) co_return;
    Platform::Transform* at = placeholder.Get();
    if (!ready->IsSetUp() || at == nullptr) {
        // A minion this client cannot field (an unknown archetype) shows nothing and does not fight.
        Platform::Object::Destroy(ready->GetGameObject());
        co_return;
    }
    Platform::GameObject* object = ready->GetGameObject();
    object->SetActive(false);
    object->GetTransform().SetParent(at, false);
    object->GetTransform().SetLocalPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
    object->GetTransform().SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    if (!layer.empty()) SetLayer(object, layer.c_str());
    if (slot >= 0) {
        Manager::AddUnitToSlot(slot, *object);
    } else {
        Manager::AddUnitToOpponents(*object);
    }
    into.push_back(ModelInformation{std::move(minion), cell, std::move(formation), std::move(minionAtCells), team, 0, unit});
    co_yield nullptr;
}

Platform::Task MultiplayerGameplayChooseScreen::LoadPlayerMinions() {
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    const int slots = config != nullptr ? config->MaxFormationSlots : 0;
    for (int slot = 0; slot < slots; ++slot) {
        const MultiplayerSceneConfig::PreviewTeam team = MultiplayerSceneConfig::PlayerPreviewTeam(slot);
        if (team.Minions.empty()) continue;
        if (std::any_of(_partyModelLookup.begin(), _partyModelLookup.end(), [slot](const auto& entry) { return entry.first == slot; })) continue;
        _partyModelLookup.emplace_back(slot, Models{});
        for (const auto& [minion, cell] : team.Minions) {
            Models made;
            co_yield MakeModel(minion, Teams::PlayerTeam, team.Formation, team.MinionAtCells, cell, slot, std::string(), made);
            for (auto& [s, models] : _partyModelLookup) {
                if (s == slot) models.insert(models.end(), made.begin(), made.end());
            }
        }
        co_yield nullptr;
    }
    const Players::Player* player = ChoosingPlayer();
    Manager::CurrentSlot = player != nullptr && player->MultiplayerData != nullptr ? player->MultiplayerData->CurrentFormationSlot : 0;
    SetText(AllyNameLabel, player != nullptr ? player->Name : std::string());
}

Platform::Task MultiplayerGameplayChooseScreen::InnerLoadOpponentMinions(std::shared_ptr<Records::Opponent> opponent, std::string layer) {
    if (opponent == nullptr || ModelsOf(opponent.get()) != nullptr) co_return;
    const MultiplayerSceneConfig::PreviewTeam team = MultiplayerSceneConfig::OpponentPreviewTeam(*opponent);
    _opponentPartyDictionary.emplace_back(opponent, Models{});
    if (team.Formation == nullptr) co_return;
    for (const auto& [minion, cell] : team.Minions) {
        Models made;
        co_yield MakeModel(minion, Teams::HeroesTeam, team.Formation, team.MinionAtCells, cell, -1, layer, made);
        // A skip may have dropped this opponent meanwhile.
        if (Models* models = ModelsOf(opponent.get())) {
            models->insert(models->end(), made.begin(), made.end());
        } else {
            DestroyModels(made);
        }
    }
}

Platform::Task MultiplayerGameplayChooseScreen::LoadOpponentMinions() {
    _nextLoading = true;
    std::shared_ptr<Records::Opponent> next = Manager::NextOpponent;
    if (next != nullptr && ModelsOf(next.get()) == nullptr) co_yield InnerLoadOpponentMinions(next, UI_3D_LAYER_NAME);
    _nextLoading = false;
}

Platform::Task MultiplayerGameplayChooseScreen::InitialLoadPlayers() {
    // The arena's cells and the battle's unit template stand first.
    while (MultiplayerSceneConfig::Instance() == nullptr || !MultiplayerSceneConfig::Instance()->IsReady() ||
           MultiplayerPool::MultiplayerUnitTemplate() == nullptr) {
        co_yield nullptr;
    }
    // A player who goes straight from the mode's lair to a match has never opened the team screen,
    // whose loader caches the minions' catalogue: without it no model would be found.
    if (!Util::Alias::Get<Slots::Minions>()) Util::Alias::Cache<MinionsAsset>();
    co_yield LoadPlayerMinions();
    co_yield InnerLoadOpponentMinions(_currentOpponent, std::string());
    ChangeOpponentParty(_currentOpponent);
    if (Manager::NextOpponent != nullptr) StartCoroutine(LoadOpponentMinions());
    // The battle scene keeps the loading screen until both teams stand; the removal runs on the
    // machine (it goes with it), and the models wait for it.
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) {
        const Platform::TaskHandle removal = machine->StartCoroutine(machine->RemoveLoadingScreen());
        if (removal.IsNone()) machine->StartRemoveLoadingScreen();
        while (removal.IsRunning()) co_yield nullptr;
    }
    ShowModelsOnTheModelCamera();
    _teamsLoaded = true;
}

void MultiplayerGameplayChooseScreen::ShowModelsOnTheModelCamera() {
    for (const auto& [slot, models] : _partyModelLookup) {
        for (const ModelInformation& model : models) {
            if (Platform::GameObject* shown = model.Object()) SetLayer(shown, UI_3D_LAYER_NAME);
        }
    }
    if (const Models* opponents = ModelsOf(_currentOpponent.get())) {
        for (const ModelInformation& model : *opponents) {
            if (Platform::GameObject* shown = model.Object()) SetLayer(shown, UI_3D_LAYER_NAME);
        }
    }
}

void MultiplayerGameplayChooseScreen::MakeCards() {
    ChooseTeamMinionGrid* party = PartyUI.Get();
    ChooseTeamMinionGrid* opponent = OpponentUI.Get();
    if ((party == nullptr || party->IsBuilt()) && (opponent == nullptr || opponent->IsBuilt())) return;
    Platform::GameObject* blueprint = MinionRendererTemplate.Get();
    std::deque<Platform::ObjectRef<MinionRenderer>> pool;
    if (blueprint != nullptr) {
        // The two line-ups share the eight cards, kept under an inactive holder until an entry takes one.
        Platform::GameObject* holder = Platform::GameObject::Create("PoolParent");
        holder->GetTransform().SetParent(GetTransform()->Parent(), false);
        holder->SetActive(false);
        for (int i = 0; i < 2 * MAX_MINIONS_PER_PARTY; ++i) {
            Platform::GameObject* card = Platform::Object::Instantiate(blueprint, &holder->GetTransform());
            card->SetActive(true);
            auto* renderer = card->GetComponent<MinionRenderer>();
            if (renderer == nullptr) continue;
            const Platform::ObjectRef<MultiplayerGameplayChooseScreen> self(this);
            renderer->AddButtonBehaviour([self](MinionRenderer* tapped) {
                if (MultiplayerGameplayChooseScreen* screen = self.Get()) screen->SelectMinion(tapped);
            });
            pool.emplace_back(renderer);
        }
    }
    if (party != nullptr) party->Setup(pool);
    if (opponent != nullptr) opponent->Setup(pool);
}

void MultiplayerGameplayChooseScreen::SelectMinion(MinionRenderer* card) {
    if (card == nullptr || !_teamsLoaded || _isLoadingUnits || _isSkipping || _hasExit) return;
    if (card == _selectedMinion.Get()) {
        _selectedMinion.Reset();
        if (Platform::Transform* sprite = SelectedSprite.Get()) sprite->GetGameObject()->SetActive(false);
        return;
    }
    if (Platform::Transform* sprite = SelectedSprite.Get()) {
        sprite->SetParent(card->GetTransform(), false);
        sprite->SetLocalPosition(Platform::Vector3(0.0f, 5.3f, 0.0f));
        sprite->GetGameObject()->SetActive(true);
    }
    _selectedMinion = card;
}

MinionRenderer* MultiplayerGameplayChooseScreen::SelectedMinion() const { return _selectedMinion.Get(); }

void MultiplayerGameplayChooseScreen::ClearSelection() {
    _selectedMinion.Reset();
    if (Platform::Transform* sprite = SelectedSprite.Get()) sprite->GetGameObject()->SetActive(false);
    // Back under the screen before any model goes: a model destroyed by a skip or the hand-over must
    // not take the effect with it.
    if (Platform::Transform* particle = SelectedParticle.Get()) {
        particle->SetParent(_selectedParticleHome.Get(), false);
        particle->GetGameObject()->SetActive(false);
    }
}

void MultiplayerGameplayChooseScreen::MarkSelectedModel() {
    Platform::Transform* particle = SelectedParticle.Get();
    if (particle == nullptr) return;
    const MinionRenderer* card = _selectedMinion.Get();
    particle->GetGameObject()->SetActive(card != nullptr);
    if (card == nullptr || card->Minion == nullptr) return;
    const Models* opponents = ModelsOf(_currentOpponent.get());
    for (const Models* side : {&ShownAllies(), opponents}) {
        if (side == nullptr) continue;
        for (const ModelInformation& model : *side) {
            Platform::GameObject* shown = model.Object();
            if (shown == nullptr || model.Minion != card->Minion) continue;
            Platform::Transform* at = &shown->GetTransform();
            if (particle->Parent() == at) return;
            particle->SetParent(at, false);
            particle->SetLocalScale(Platform::Vector3(0.5f, 0.5f, 2.0f));
            particle->SetLocalPosition(Platform::Vector3(0.0f, -0.5f, 0.0f));
            return;
        }
    }
}

void MultiplayerGameplayChooseScreen::ChangeParty(int slot) {
    ClearSelection();
    const MultiplayerSceneConfig::PreviewTeam team = MultiplayerSceneConfig::PlayerPreviewTeam(slot);
    const Players::Player* player = ChoosingPlayer();
    const Records::MultiplayerData* data = player != nullptr ? player->MultiplayerData.get() : nullptr;
    _allyHealth = ShowLineUp(team, PartyUI.Get(), data != nullptr ? data->League : 0, data != nullptr ? data->Prestige : 0,
                             data != nullptr && data->Prestige > 0);
    SetText(AllyHealthLabel, std::to_string(_allyHealth));
    if (LifeBar* bar = LeftLifeBar.Get()) bar->Setup(_allyHealth);
    if (PartyGrid* grid = Party.Get()) grid->UpdateCurrentPartySlots(slot);
    // Another slot's models stand now: they turn too.
    if (SlotModels(_currentSlot) != nullptr) _updateModelRotation = true;
    ReturnMarkers(SlotModels(_currentSlot));
    SetActive(Manager::GetUnitsOfSlot(_currentSlot), false);
    SetActive(Manager::GetUnitsOfSlot(slot), true);
    LendMarkers(SlotModels(slot), true);
}

bool MultiplayerGameplayChooseScreen::ChangeOpponentParty(const std::shared_ptr<Records::Opponent>& opponent) {
    ClearSelection();
    Models* models = opponent != nullptr ? ModelsOf(opponent.get()) : nullptr;
    if (models == nullptr) return false;
    const MultiplayerSceneConfig::PreviewTeam team = MultiplayerSceneConfig::OpponentPreviewTeam(*opponent);
    const Records::MultiplayerData* data = opponent->MultiplayerData.get();
    _opponentHealth = ShowLineUp(team, OpponentUI.Get(), data != nullptr ? data->League : 0, data != nullptr ? data->Prestige : 0,
                                 data != nullptr && data->Prestige > 0);
    SetText(OpponentHealthLabel, std::to_string(_opponentHealth));
    if (LifeBar* bar = RightLifeBar.Get()) bar->Setup(_opponentHealth);
    SetText(OpponentNameLabel, opponent->Name ? *opponent->Name : std::string());
    SetActive(*models, true);
    // The opponent shown before (still standing while a skip brings this one) gives its markers back.
    std::vector<const Platform::GameObject*> formerOpponents;
    for (const LentMarker& lent : _lentMarkers) {
        const bool shownNow = std::any_of(models->begin(), models->end(), [&lent](const ModelInformation& m) { return m.Object() == lent.Model.Get(); });
        if (!lent.Ally && !shownNow) formerOpponents.push_back(lent.Model.Get());
    }
    for (const Platform::GameObject* former : formerOpponents) ReturnMarker(former);
    LendMarkers(models, false);
    _updateModelRotation = true;
    _currentOpponent = opponent;
    return true;
}

void MultiplayerGameplayChooseScreen::DestroyModels(Models& models) {
    for (const ModelInformation& model : models) {
        if (Platform::GameObject* shown = model.Object()) Platform::Object::Destroy(shown);
    }
    models.clear();
}

void MultiplayerGameplayChooseScreen::RemoveOpponentParty(const Records::Opponent* opponent) {
    if (opponent == nullptr) return;
    for (auto it = _opponentPartyDictionary.begin(); it != _opponentPartyDictionary.end(); ++it) {
        if (it->first.get() != opponent) continue;
        ReturnMarkers(&it->second);
        DestroyModels(it->second);
        _opponentPartyDictionary.erase(it);
        return;
    }
}

void MultiplayerGameplayChooseScreen::StepApart(std::vector<ModelInformation>& allies, std::vector<ModelInformation>& opponents) {
    const auto shares = [](const std::vector<ModelInformation>& side, int cell) {
        return std::any_of(side.begin(), side.end(), [cell](const ModelInformation& m) { return m.CellIndex == cell; });
    };
    for (ModelInformation& ally : allies) ally.Direction = shares(opponents, ally.CellIndex) ? -1 : 0;
    for (ModelInformation& opponent : opponents) opponent.Direction = shares(allies, opponent.CellIndex) ? 1 : 0;
}

void MultiplayerGameplayChooseScreen::PlaceModels() {
    Models* allies = nullptr;
    for (auto& [slot, models] : _partyModelLookup) {
        if (slot == _currentSlot) allies = &models;
    }
    Models* opponents = ModelsOf(_currentOpponent.get());
    Models noAllies;
    Models noOpponents;
    Models& a = allies != nullptr ? *allies : noAllies;
    Models& b = opponents != nullptr ? *opponents : noOpponents;
    std::vector<int> before;
    for (const auto* side : {&a, &b}) {
        for (const ModelInformation& model : *side) before.push_back(model.Direction);
    }
    StepApart(a, b);
    std::size_t i = 0;
    for (auto* side : {&a, &b}) {
        for (ModelInformation& model : *side) {
            const bool moved = before[i++] != model.Direction;
            Platform::GameObject* shown = model.Object();
            if (!moved || shown == nullptr) continue;
            Platform::Transform* transform = &shown->GetTransform();
            Platform::Tweening::Tweens::Kill(transform);
            Platform::Tweening::TransformTweens::LocalMove(transform, Platform::Vector3(Spacing * static_cast<float>(model.Direction), 0.0f, 0.0f),
                                                           StepSeconds)
                .SetTarget(transform)
                .SetLink(shown);
        }
    }
}

void MultiplayerGameplayChooseScreen::Update() {
    if (_isLoadingUnits || _hasExit) return;
    const int slot = Manager::CurrentSlot;
    if (slot >= 0 && slot != _currentSlot) {
        ChangeParty(slot);
        _currentSlot = slot;
    }
    if (Manager::CurrentOpponent != nullptr && Manager::CurrentOpponent != _currentOpponent && _teamsLoaded) {
        ClearSelection();
        RemoveOpponentParty(_currentOpponent.get());
        _currentOpponent.reset();
        ChangeOpponentParty(Manager::CurrentOpponent);
    }
    // A team's models come one at a time: each stands on its marker as it arrives.
    LendMarkers(SlotModels(_currentSlot), true);
    if (_currentOpponent != nullptr) LendMarkers(ModelsOf(_currentOpponent.get()), false);
    PlaceModels();
    MarkSelectedModel();
    TurnModels();
}

void MultiplayerGameplayChooseScreen::TurnModels() {
    const Models& allies = ShownAllies();
    const Models* opponents = ModelsOf(_currentOpponent.get());
    // A team's models come one at a time: one that arrived after the last turn would stand unturned.
    const std::size_t shown = allies.size() + (opponents != nullptr ? opponents->size() : 0);
    if (shown != _turnedModels) _updateModelRotation = true;
    if (!_updateModelRotation) return;
    const auto transforms = [](const Models& models) {
        MultiplayerPositionUtil::Party party;
        for (const ModelInformation& model : models) {
            Platform::GameObject* shownModel = model.Object();
            party.push_back(shownModel != nullptr ? &shownModel->GetTransform() : nullptr);
        }
        return party;
    };
    const MultiplayerPositionUtil::Party ours = transforms(allies);
    const MultiplayerPositionUtil::Party theirs = opponents != nullptr ? transforms(*opponents) : MultiplayerPositionUtil::Party{};
    _updateModelRotation = MultiplayerPositionUtil::UpdateMinionsRotationOnChooseScreen(&ours, opponents != nullptr ? &theirs : nullptr, false);
    if (!_updateModelRotation) _turnedModels = shown;
}

void MultiplayerGameplayChooseScreen::Handle_SkipButton() {
    // No skip while the teams load, a skip or the hand-over runs, or with nobody queued to bring.
    if (!_teamsLoaded || _isLoadingUnits || _isSkipping || !Manager::CanSkip || Manager::QuickPlayOpponents.empty()) return;
    Players::Player* player = ChoosingPlayer();
    if (player == nullptr || player->MultiplayerData == nullptr) return;
    const int cost = GetSkipCost(player->MultiplayerData->League);
    if (player->SoulStones() < cost) {
        Platform::Debug::Log("choice screen: a skip costs " + std::to_string(cost) + " soul stones; the player holds " +
                             std::to_string(player->SoulStones()) + ": offering the rest for rubies");
        // The purchase answers frames later: a screen gone by then skips nothing, and one that has started
        // its hand-over or another skip meanwhile refuses it in Skip.
        const Platform::ObjectRef<MultiplayerGameplayChooseScreen> self(this);
        InventoryPanelMediator::BuySoulstoneIfNeeded(cost - player->SoulStones(), [self, cost] {
            if (MultiplayerGameplayChooseScreen* screen = self.Get()) screen->Skip(cost);
        }, false);
        return;
    }
    Skip(cost);
}

void MultiplayerGameplayChooseScreen::Skip(int skipCost) {
    if (!_teamsLoaded || _isLoadingUnits || _isSkipping || !Manager::CanSkip || Manager::QuickPlayOpponents.empty()) return;
    _isSkipping = true;
    if (Platform::Transform* opponents = OpponentsParty.Get()) _opponentsPartyX = opponents->LocalPosition().x;
    StartCoroutine(StartSkipProcess(skipCost));
}

namespace {
// The scene pools may destroy what the screen's models took along while one of its tasks destroys
// models, and at no other time: a task that ends early (its screen gone, the arena left, a reset)
// shuts the window with its frame, or the next scene's unload would take free pooled effects that
// the same unload has already destroyed.
class ChooseScreenPoolRemoval {
public:
    ChooseScreenPoolRemoval() { Gameplay::Pool::Scene::ScenePool::CanRemoveObjectFromPool = true; }
    ~ChooseScreenPoolRemoval() { Close(); }
    ChooseScreenPoolRemoval(const ChooseScreenPoolRemoval&) = delete;
    ChooseScreenPoolRemoval& operator=(const ChooseScreenPoolRemoval&) = delete;
    void Close() {
        if (!_open) return;
        _open = false;
        Gameplay::Pool::Scene::ScenePool::CanRemoveObjectFromPool = false;
    }

private:
    bool _open = true;
};
}  // namespace

Platform::Task MultiplayerGameplayChooseScreen::StartSkipProcess(int skipCost) {
    auto* service = ::Assets::Scripts::Service::PlayerService::Instance();
    Players::Player* player = ChoosingPlayer();
    if (service == nullptr || player == nullptr) {
        _isSkipping = false;
        co_return;
    }
    ChooseScreenPoolRemoval removal;
    // The opponent's side slides out of sight while the next one comes.
    SlideSkipWidgets(static_cast<float>(MoveMagnitude), Platform::Tweening::Ease::InQuad);
    auto answered = std::make_shared<int>(0);
    // The server has taken the price once it answers with an opponent: the client takes it too, even when
    // the screen (or the whole arena, and with it the queue) went meanwhile; the queue moves while it is
    // there, and only what the screen shows waits for the answer here.
    service->SkipQuickPlay(player->Id, [answered, skipCost](const std::shared_ptr<Records::Opponent>& opponent) {
        if (opponent == nullptr) {
            *answered = -1;
            return;
        }
        if (Players::Player* payer = ChoosingPlayer()) payer->GiveCurrencies(0, 0, 0, 0, 0, "QuickPlaySkip", false, false, 0, 0, 0, -skipCost);
        *answered = Manager::QuickplaySkipped(opponent) ? 1 : -1;
    }, nullptr);
    // The opponent shown as the skip began, whose models the screen destroys once the queue has moved.
    const std::shared_ptr<Records::Opponent> skipped = _currentOpponent;
    while (*answered == 0) co_yield nullptr;
    while (_nextLoading) co_yield nullptr;
    while (*answered > 0 && !_hasExit && ModelsOf(skipped.get()) != nullptr) co_yield nullptr;
    // The skipped opponent's models have gone: what only they used goes too, while its side is out of sight.
    const Platform::UnusedAssets::Unloading unloading = Assets::CVAssetManager::UnloadUnusedAssets();
    while (!unloading.IsDone()) co_yield nullptr;
    SlideSkipWidgets(0.0f, Platform::Tweening::Ease::OutQuad);
    if (*answered > 0) ++_skips;
    if (!_nextLoading && Manager::NextOpponent != nullptr) StartCoroutine(LoadOpponentMinions());
    removal.Close();
    _isSkipping = false;
    UpdateSkipCost();
}

void MultiplayerGameplayChooseScreen::Handle_PlayButton() {
    // No free win: the opponent's team must stand on show before the fight starts.
    const Models* opponents = ModelsOf(_currentOpponent.get());
    if (!_teamsLoaded || _isLoadingUnits || _isSkipping || MultiplayerUIUtils::IsStateTrasitionIsBlocked()) return;
    if (opponents == nullptr || opponents->empty() || ShownAllies().empty() || _currentOpponent != Manager::CurrentOpponent) return;
    _isLoadingUnits = true;
    StartCoroutine(PlayGame());
}

Platform::Task MultiplayerGameplayChooseScreen::PlayGame() {
    // The selection's effect has no place in the battle.
    ClearSelection();
    if (Platform::Transform* particle = SelectedParticle.Get()) Platform::Object::Destroy(particle->GetGameObject());
    ChooseScreenPoolRemoval removal;
    // The screen's rows leave over half a second; a skip's slide of the opponents ends first.
    if (Platform::Transform* opponentsParty = OpponentsParty.Get()) Platform::Tweening::Tweens::Kill(opponentsParty, true);
    struct HandOverSlide {
        Platform::Transform* Widget;
        bool AlongX;
        float To;
        Platform::Tweening::Ease Ease;
    };
    using Platform::Tweening::Ease;
    const HandOverSlide slides[] = {{AlliesParty.Get(), true, -1443.0f, Ease::InQuad},   {OpponentsParty.Get(), true, 1443.0f, Ease::InQuad},
                                    {SlotChooser.Get(), false, 200.0f, Ease::InQuad},    {LifeBarContainer.Get(), false, -54.0f, Ease::OutQuad},
                                    {BottomContainer.Get(), false, -285.0f, Ease::InQuad}, {TopContainer.Get(), false, 464.0f, Ease::InQuad}};
    for (const HandOverSlide& slide : slides) {
        if (slide.Widget == nullptr) continue;
        auto tween = slide.AlongX ? Platform::Tweening::TransformTweens::LocalMoveX(slide.Widget, slide.To, 0.5f)
                                  : Platform::Tweening::TransformTweens::LocalMoveY(slide.Widget, slide.To, 0.5f);
        tween.SetEase(slide.Ease);
    }
    const Models allies = ShownAllies();
    const Models opponents = *ModelsOf(_currentOpponent.get());
    // What will not fight goes, one model a frame.
    for (auto& [slot, models] : _partyModelLookup) {
        if (slot == _currentSlot) continue;
        for (const ModelInformation& model : models) {
            if (Platform::GameObject* shown = model.Object()) Platform::Object::Destroy(shown);
            co_yield nullptr;
        }
        models.clear();
    }
    while (_nextLoading) co_yield nullptr;
    for (auto& [record, models] : _opponentPartyDictionary) {
        if (record == _currentOpponent) continue;
        for (const ModelInformation& model : models) {
            if (Platform::GameObject* shown = model.Object()) Platform::Object::Destroy(shown);
            co_yield nullptr;
        }
        models.clear();
    }
    removal.Close();
    auto placedAllies = std::make_shared<std::vector<Platform::ObjectRef<MultiplayerUnit>>>();
    auto placedOpponents = std::make_shared<std::vector<Platform::ObjectRef<MultiplayerUnit>>>();
    co_yield LoadUnits(Cells, Spacing, allies, opponents, placedAllies, placedOpponents);
    if (Platform::UI::Sprite* backdrop = Background.Get()) Platform::UI::WidgetTweens::Alpha(backdrop, 0.0f, 0.25f);
    // The units took the models' places facing away from the camera: they turn towards each other once more.
    const auto transforms = [](const std::vector<Platform::ObjectRef<MultiplayerUnit>>& units) {
        MultiplayerPositionUtil::Party party;
        for (const auto& unit : units) {
            if (MultiplayerUnit* placed = unit.Get()) party.push_back(placed->GetTransform());
        }
        return party;
    };
    const MultiplayerPositionUtil::Party ours = transforms(*placedAllies);
    const MultiplayerPositionUtil::Party theirs = transforms(*placedOpponents);
    MultiplayerPositionUtil::UpdateMinionsRotationOnChooseScreen(&ours, &theirs, false);
    UI::CVUIBackButton::SetReturnActionBlockedStatus(false);
    UI::CVUIState* root = RootState();
    if (root == nullptr || !root->OpenSubstate(UI::CVUIPanelType::Multiplayer_GameplayState)) {
        Platform::Debug::LogError("choice screen: the battle's state cannot open");
    }
}

Platform::Task MultiplayerGameplayChooseScreen::LoadUnits(Platform::ObjectRef<Utils::PlaceholdersGroupReferences> cells, float spacing, Models allies,
                                                          Models opponents, PlacedUnits placedAllies, PlacedUnits placedOpponents) {
    co_yield nullptr;
    co_yield LoadTeam(cells, spacing, allies, placedAllies);
    co_yield nullptr;
    co_yield LoadTeam(cells, spacing, opponents, placedOpponents);
}

Platform::Task MultiplayerGameplayChooseScreen::LoadTeam(Platform::ObjectRef<Utils::PlaceholdersGroupReferences> cells, float spacing, const Models& team,
                                                         PlacedUnits placed) {
    for (const ModelInformation& model : team) {
        MultiplayerUnit* unit = model.Unit.Get();
        // Its marker stays on the screen.
        if (unit != nullptr) ReturnMarker(unit->GetGameObject());
        const std::optional<Platform::Vector3> cell = CellPositionIn(cells.Get(), model.CellIndex);
        if (unit == nullptr || model.Minion == nullptr || !cell) continue;
        if (model.Team == Teams::PlayerTeam) MultiplayerAnalyticsDataUtil::SaveMinionUsageByLeague(model.Minion->ArchetypeId);
        SetLayer(unit->GetGameObject(), "Entity");
        Platform::Transform* transform = unit->GetTransform();
        Platform::Tweening::Tweens::Kill(transform);
        transform->SetEulerAngles(Platform::Vector3(0.0f, 180.0f, 0.0f));
        transform->SetParent(nullptr, true);
        // A model that stepped aside on a shared cell keeps its step in the battle.
        transform->SetPosition(*cell + Platform::Vector3(spacing * static_cast<float>(model.Direction), 0.0f, 0.0f));
        Manager::Add(*unit);
        placed->emplace_back(unit);
        co_yield nullptr;
    }
}

void MultiplayerGameplayChooseScreen::OnPlayButtonLongClickStart() {
    _holdingBack = true;
    UI::CVUIBackButton::SetReturnActionBlockedStatus(true);
}

void MultiplayerGameplayChooseScreen::OnPlayButtonLongClickEnd() {
    if (_backRelease.IsRunning()) return;
    _backRelease = StartCoroutine(EnableBackAction());
}

Platform::Task MultiplayerGameplayChooseScreen::EnableBackAction() {
    co_yield Platform::WaitForSeconds{0.5f};
    UI::CVUIBackButton::SetReturnActionBlockedStatus(false);
    _holdingBack = false;
    _backRelease = {};
}

void MultiplayerGameplayChooseScreen::OnDestroy() {
    // A way back held by a long press the screen can no longer end is freed with it.
    if (_holdingBack) UI::CVUIBackButton::SetReturnActionBlockedStatus(false);
    _partyModelLookup.clear();
    _opponentPartyDictionary.clear();
    BasePanel::OnDestroy();
}

Platform::Task MultiplayerGameplayChooseScreen::ReturnOnceThePopupsRest() {
    // Frame-stepped, reading the handler afresh each frame: the arena and its popups may go meanwhile.
    for (;;) {
        const UI::PopupHandler* popups = UI::PopupHandler::Instance();
        if (popups == nullptr || !popups->IsAnimating()) break;
        co_yield nullptr;
    }
    MultiplayerGameplayUtil::ReturnToModeLair();
}

void MultiplayerGameplayChooseScreen::CustomBack() {
    Gameplay::Pool::Scene::ScenePool::CanRemoveObjectFromPool = false;
    Platform::ObjectRef<MultiplayerGameplayChooseScreen> self(this);
    const auto again = [self] {
        UI::CVUIBackButton::AddCustomAction(BackActionKey, [self] {
            if (MultiplayerGameplayChooseScreen* screen = self.Get()) screen->CustomBack();
        });
    };
    // The teams are on their way to the battle: the way back is closed.
    if (_isLoadingUnits) {
        again();
        return;
    }
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups != nullptr && popups->CurrentPopup() != nullptr) {
        popups->ClosePopup();
        again();
        return;
    }
    const UI::CVUIState* current = UI::CVUIState::CurrentState();
    if (current == nullptr || current->Type != UI::CVUIPanelType::Multiplayer_ChooseTeamState) return;
    const GameType type = Manager::CurrentGameType;
    const bool free = (type == GameType::QUICK_PLAY && Manager::GetCurrentQuickPlayWinStreak() == 0) ||
                      (type == GameType::TOURNAMENT && (LeagueUtil::GetCurrentExperience() == 0 || LeagueUtil::PlayerWithMaxLeague()));
    if (free || popups == nullptr) {
        MultiplayerGameplayUtil::ReturnToModeLair();
        return;
    }
    const auto text = [](const char* key) { return Localization::LocalizationUtil::MainTableText(key); };
    MultiplayerGameplayUtil::ChangeCameraDepth(1, 0.1f);
    popups->OpenMultiplayerConfirmationPopup(
        [self, again](bool yes, UI::GenericConfirmationPopup* popup) {
            if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
            MultiplayerGameplayUtil::ChangeCameraDepth(3, 0.2f);
            if (!yes) {
                if (self.Get() != nullptr) again();
                return;
            }
            Manager::ForfeitMatch();
            // The warning is still closing, and the state machine takes no change of state under a
            // popup that animates: the way back waits for it to have gone.
            Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, ReturnOnceThePopupsRest());
        },
        text("GenericLeaveBattleWarningTitleKey"), text("GenericLeaveBattleWarningdDescKey"), text("GenericYes"), text("GenericNo"));
}

}  // namespace Corvane::Multiplayer
