/*
 * Shows the ranked screen: it asks the server for the ranking of the first configured level and
 * builds the leading entries with their boss models from the answer. FinishOpeningPanel sends the
 * request under a new _request number, PopulateTopFiveList starts ShowTopFive as a coroutine, and
 * that spawns the models one after another, has them placed and ends the loading display.
 * StartClosingPanel raises the number again and stops this work, so a late answer is dropped.
 * Beside it run the countdown, restarted on a language change, and the rewards drawer with its own
 * page index and tweens.
 */
#include "meta/ranking/RankedPanel.h"

#include "app/config/RankedConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "core/loop/JobManager.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "items/bosses/BossInformation.h"
#include "items/bosses/BossModelSpawner.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "meta/ranking/PlayerRankingItem.h"
#include "meta/ranking/TopHundredRankedPopup.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RankedUtil.h"
#include "player/model/BossModelExtensionMethods.h"
#include "ui/CVUIState.h"
#include "ui/PopupHandler.h"
#include "ui/widgets/UICenterScrollView.h"

namespace Corvane::Ranking {

namespace {

using Platform::GameObject;
using Platform::Vector3;
using Lit = Gameplay::Lighting::VertexLitObject;

// The result points into the asset's own list, so it is valid only while that asset lives and the
// list is unchanged. It is null when there is no asset or the list is empty.
const Configuration::RankedLevelConfig* FirstRankedLevel() {
    const auto config = Util::Alias::Get<Configuration::RankedConfigurationAsset>();
    if (config == nullptr || config->LevelsConfig.empty()) return nullptr;
    return &config->LevelsConfig.front();
}

}  // namespace

RankedPanel* RankedPanel::Instance() { return _instance.Get(); }

void RankedPanel::Awake() {
    UI::BasePanel::Awake();
    if (_instance.Get() == nullptr) _instance = Platform::ObjectRef<RankedPanel>(this);
}

void RankedPanel::OnDestroy() {
    if (_listeningToLanguage) {
        // The listener is removed with a delegate rebuilt from the same object and method as the
        // registered one. Left in place, it would have the event call a destroyed panel.
        Localization::LocalizationUtil::OnLanguageChanged.Unregister(Callback<>::ActionType(this, &RankedPanel::UpdateCountdown));
        _listeningToLanguage = false;
    }
    _arrowTween.Kill();
    _drawerTween.Kill();
    ClearModels();
    if (_instance.Get() == this) _instance = {};
    UI::BasePanel::OnDestroy();
}

void RankedPanel::SetActive(const Platform::ObjectRef<GameObject>& object, bool active) {
    if (GameObject* go = object.Get()) go->SetActive(active);
}

void RankedPanel::ShowLoading(bool shown) {
    UI::CVUILoadingHandler* loading = LoadingHandler.Get();
    if (loading == nullptr) return;
    if (shown) {
        loading->StartLoading();
    } else {
        loading->FinishLoading();
    }
}

void RankedPanel::StartOpeningPanel() {
    UI::BasePanel::StartOpeningPanel();
    // The flag keeps registration and removal in pairs: a second opening without a close in
    // between adds no second listener.
    if (!_listeningToLanguage) {
        Localization::LocalizationUtil::OnLanguageChanged.Register(Callback<>::ActionType(this, &RankedPanel::UpdateCountdown));
        _listeningToLanguage = true;
    }
}

void RankedPanel::FinishOpeningPanel() {
    UI::BasePanel::FinishOpeningPanel();
    _countRewardItem = 0;
    const Configuration::RankedLevelConfig* ranked = FirstRankedLevel();
    Level::LocationAsset* location = ranked != nullptr ? ranked->Location.get() : nullptr;
    if (location == nullptr || location->Levels.empty()) {
        // No ranked level configured: nothing to ask and nothing to show, but the countdown.
        Platform::Debug::LogError("RankedPanel: the ranked configuration names no level");
    } else {
        Level::LevelManager::CurrentLocation = location;
        Level::LevelManager::Setup(&location->Levels.front());
        Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
        Players::Player* player = handler != nullptr ? handler->Player.get() : nullptr;
        const Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
        auto* service = ::Assets::Scripts::Service::PlayerService::Instance();
        if (service != nullptr && player != nullptr) {
            ShowLoading(true);
            // Each request carries its own number. If the first opening sends 1, closing makes it
            // 2 and reopening sends 3, so answer 1 fails the comparison and is ignored, as is its
            // refusal.
            const int request = ++_request;
            Platform::ObjectRef<RankedPanel> self(this);
            service->RetrieveLevelRanking(
                location->Levels.front().Id, player->Id, boss != nullptr ? boss->Id : 0,
                ::Assets::Scripts::Service::PlayerService::Answer<POCO::Ranking::LevelRankingList>(
                    this,
                    [self, request](const std::shared_ptr<POCO::Ranking::LevelRankingList>& answer) {
                        RankedPanel* panel = self.Get();
                        // Closed or asked again meanwhile: the answer belongs to no screen shown.
                        if (panel == nullptr || request != panel->_request) return;
                        panel->PopulateTopFiveList(answer);
                    }),
                ::Assets::Scripts::Service::PlayerService::Errors(this, [self, request](Network::Service::BusinessErrors) {
                    RankedPanel* panel = self.Get();
                    if (panel != nullptr && request == panel->_request) panel->RankingRefused();
                }));
        }
    }
    // The inclusive bound covers one label more than there are top entries: position MAX_TOP_FIVE
    // is the first place below them.
    for (int p = 0; p <= MAX_TOP_FIVE && p < static_cast<int>(RewardsHardCurrencyLabel.size()); ++p) {
        Localization::LabelGroup* label = RewardsHardCurrencyLabel[static_cast<std::size_t>(p)].Get();
        if (label == nullptr) continue;
        const auto reward = Players::RankedUtil::GetRewardsInfoByPosition(p);
        // Neither a reward of its own nor one for everyone else: there is nothing to promise.
        label->GetGameObject()->SetActive(reward != nullptr && reward->Reward != nullptr);
        if (reward == nullptr || reward->Reward == nullptr) continue;
        label->SetText(Util::TextFormat::Format("+{0}", {std::to_string(reward->Reward->HardCurrency)}));
    }
    UpdateCountdown();
}

void RankedPanel::RankingRefused() {
    Platform::Debug::LogWarning("RankedPanel: the server refused the ranking");
    ShowLoading(false);
}

// Also the language listener, so it can run while a countdown is under way: it stops that timer
// and starts a new one from the time left now, which rebuilds the text.
void RankedPanel::UpdateCountdown() {
    StopCoroutine(_countdownTask);
    const double seconds = Players::RankedUtil::GetTimeTillRankedEnd().TotalSeconds();
    // Rounded down, then held at zero: 90.7 seconds start the timer at 90, while -3.2 becomes -4
    // and starts it at 0.
    const int whole = Platform::Mathf::FloorToInt(static_cast<float>(seconds));
    Platform::ObjectRef<Localization::LabelGroup> label = TimeToNextResetLabelGroup;
    _countdownTask = Jobs::JobManager::CountdownTimer(
        this, static_cast<float>(whole < 0 ? 0 : whole), {},
        [label](const std::string& text) {
            if (Localization::LabelGroup* group = label.Get()) group->SetText(text);
        },
        "GuildRaidEndsIn", false);
}

// Does nothing while the panel is inactive. A newer answer replaces the running ShowTopFive, since
// two of them at once would both fill _modelInstances.
void RankedPanel::PopulateTopFiveList(const std::shared_ptr<POCO::Ranking::LevelRankingList>& levelRankingList) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    StopCoroutine(_modelTask);
    _modelTask = StartCoroutine(ShowTopFive(levelRankingList));
}

// Each model was put under its holder, so destroying the holder removes both. The lit object is
// unregistered first, while it still exists.
void RankedPanel::ClearModels() {
    for (ModelPlaceholder& model : _modelInstances) {
        if (Lit* lit = model.VertexLitObject.Get()) Gameplay::Lighting::VertexLightingUtil::UnregisterVertexLitObject(lit);
        if (GameObject* holder = model.Transform.Get()) Platform::Object::Destroy(holder);
    }
    _modelInstances.clear();
}

// The ranking is taken by value so that the coroutine shares ownership: rows refers into it across
// the yields, long after the caller has returned.
Platform::Task RankedPanel::ShowTopFive(std::shared_ptr<POCO::Ranking::LevelRankingList> ranking) {
    co_yield Platform::WaitForSeconds{0.1f};
    SetActive(ModelHolder, true);
    ClearModels();
    static const std::vector<std::shared_ptr<POCO::Ranking::LevelRanking>> none;
    const auto& rows = ranking && ranking->Ranking ? *ranking->Ranking : none;
    for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(MAX_TOP_FIVE); ++i) {
        const auto& row = rows[i];
        // A row without a boss fills no label group, and later rows keep their own: if row 1 is
        // skipped, row 2 still writes to group 2.
        if (!row || !row->Boss) continue;
        if (i < TopFiveLabelGroups.size()) {
            RankingLabelGroups& group = TopFiveLabelGroups[i];
            SetActive(group.EntryHolder, true);
            // Another player named the boss: the name cannot restyle the interface.
            if (auto* name = group.BossName.Get()) name->SetPlayerText(row->Boss->Name.value_or(std::string()));
            if (auto* points = group.Points.Get()) points->SetText(std::to_string(row->LevelScore));
        }
        std::shared_ptr<Units::Items::BossInformation> boss = Players::BossModelExtensionMethods::GetBossInformation(*row->Boss, false);
        GameObject* parent = ModelParent.Get();
        if (boss == nullptr || parent == nullptr) continue;
        // Shared on the heap because the spawner may call back after this coroutine has been
        // stopped and its locals are gone.
        auto finished = std::make_shared<bool>(false);
        Platform::ObjectRef<RankedPanel> self(this);
        // One model at a time: the loop waits for the finished callback before the next row, so
        // _modelInstances fills in the order of the ranking, and AdjustModelPositions later pairs
        // it with the placeholders by index.
        Units::Items::BossModelSpawner::SpawnBossModel(
            [self](GameObject* model) {
                RankedPanel* panel = self.Get();
                if (panel == nullptr || model == nullptr) return;
                Lit* lit = model->GetComponent<Lit>();
                if (lit != nullptr) lit->IgnoreDistanceChecks = true;
                GameObject* holder = GameObject::Create("Holder");
                model->GetTransform().SetParent(&holder->GetTransform());
                model->GetTransform().SetLocalPosition(Vector3::zero);
                model->GetTransform().SetLocalRotation(Platform::Quaternion::identity);
                model->GetTransform().SetLocalScale(Vector3::one);
                if (GameObject* under = panel->ModelParent.Get()) holder->GetTransform().SetParent(&under->GetTransform());
                // Kept inactive until AdjustModelPositions puts it on its placeholder, so the
                // models appear together and not one by one as they load.
                holder->SetActive(false);
                holder->GetTransform().SetLocalRotation(Platform::Quaternion::identity);
                panel->_modelInstances.push_back({Platform::ObjectRef<GameObject>(holder), Platform::ObjectRef<Lit>(lit)});
            },
            *boss, boss->GetUIEquipsToDisplay(true), parent, 1.0f, Platform::Quaternion::identity, "UI", ModelRenderQueue,
            [finished] { *finished = true; });
        while (!*finished) co_yield nullptr;
    }
    StopCoroutine(_scoreTask);
    _scoreTask = StartCoroutine(PlayerRankingItem::CountUp(PlayerPointsLabelGroup, ranking ? ranking->PlayersBossScore : 0, ScoreSeconds));
    AdjustModelPositions();
    co_yield nullptr;
    ShowLoading(false);
}

// The shorter of the two lists sets the count, so a model beyond the last placeholder stays
// inactive.
void RankedPanel::AdjustModelPositions() {
    for (std::size_t k = 0; k < _modelInstances.size() && k < ModelPlaceholders.size(); ++k) {
        GameObject* holder = _modelInstances[k].Transform.Get();
        GameObject* anchor = ModelPlaceholders[k].Get();
        if (holder == nullptr || anchor == nullptr) continue;
        Platform::Transform& t = holder->GetTransform();
        t.SetParent(&anchor->GetTransform());
        t.SetLocalPosition(Vector3::zero);
        t.SetLocalRotation(Platform::Quaternion::identity);
        t.SetLocalScale(Vector3::one);
        holder->SetActive(true);
    }
}

// Takes the drawer and its arrow to the open or closed state. Old tweens are killed first, or two
// would write the same height and scale during one move.
void RankedPanel::MoveDrawer(bool open, bool instant) {
    _arrowTween.Kill();
    _drawerTween.Kill();
    const float seconds = instant ? 0.0f : DrawerSeconds;
    Platform::ObjectRef<RankedPanel> self(this);
    if (GameObject* arrow = ArrowsUDButton.Get()) {
        _arrowTween = Platform::Tweening::TransformTweens::Scale(&arrow->GetTransform(), Vector3(1.0f, open ? -1.0f : 1.0f, 1.0f), seconds)
                          .SetEase(Platform::Tweening::Ease::InOutSine);
    }
    Platform::ObjectRef<Platform::UI::Widget> drawer = RewardsContainer;
    // Runs once the height is final, either from the tween or directly. The page goes back to 0
    // only then, so the rewards do not jump while the drawer is still closing.
    auto done = [self, open] {
        RankedPanel* panel = self.Get();
        if (panel == nullptr) return;
        if (open) {
            SetActive(panel->RightRewardArrowButton, true);
        } else {
            panel->_countRewardItem = 0;
            panel->CenterOnPage(0);
        }
    };
    Platform::UI::Widget* widget = drawer.Get();
    const float height = static_cast<float>(open ? RewardsOpenHeight : RewardsClosedHeight);
    // No widget or no duration means no tween, so the height is set at once and done is called
    // here. StartClosingPanel takes this path, which leaves the drawer closed before it returns.
    if (widget == nullptr || seconds <= 0.0f) {
        if (widget != nullptr) widget->SetHeight(Platform::Mathf::RoundToInt(height));
        done();
        return;
    }
    // The getter reads the present height, so a toggle halfway through a move starts from there
    // instead of jumping to the fully open or closed height.
    _drawerTween = Platform::Tweening::Tweens::To(
                       [drawer] {
                           const Platform::UI::Widget* w = drawer.Get();
                           return w != nullptr ? static_cast<float>(w->Height()) : 0.0f;
                       },
                       [drawer](float h) {
                           if (Platform::UI::Widget* w = drawer.Get()) w->SetHeight(Platform::Mathf::RoundToInt(h));
                       },
                       height, seconds)
                       .SetEase(Platform::Tweening::Ease::InOutSine)
                       .OnComplete(done);
}

void RankedPanel::ShowRankedRewards(bool instant) {
    MoveDrawer(true, instant);
    _rewardsToggleHidden = false;
}

void RankedPanel::HiddenRankedRewards(bool instant) {
    SetActive(LeftRewardArrowButton, false);
    SetActive(RightRewardArrowButton, false);
    MoveDrawer(false, instant);
    // The flag tells the direction last asked for, not whether the move has ended, so a toggle
    // during the move turns it round.
    _rewardsToggleHidden = true;
}

void RankedPanel::OnToggleRewards() {
    if (_rewardsToggleHidden) {
        ShowRankedRewards(false);
    } else {
        HiddenRankedRewards(false);
    }
}

// Each child of the grid counts as a page; a missing grid gives 0, which leaves no index that
// passes the range test in CenterOnPage.
int RankedPanel::RewardPages() const {
    const GameObject* grid = RewardsGrid.Get();
    return grid != nullptr ? static_cast<int>(grid->GetTransform().ChildCount()) : 0;
}

void RankedPanel::CenterOnPage(int page) {
    GameObject* grid = RewardsGrid.Get();
    Platform::UI::ScrollView* view = RewardsScrollView.Get();
    if (grid == nullptr || view == nullptr || page < 0 || page >= RewardPages()) return;
    UI::UICenterScrollView::CenterOn(grid->GetTransform().GetChild(page), view);
}

void RankedPanel::NextRewardsGridItem() {
    const int pages = RewardPages();
    if (_countRewardItem >= pages - 1) return;
    ++_countRewardItem;
    CenterOnPage(_countRewardItem);
    if (_countRewardItem == pages - 1) {
        SetActive(RightRewardArrowButton, false);
    } else {
        SetActive(LeftRewardArrowButton, true);
    }
}

void RankedPanel::PreviousRewardsGridItem() {
    if (_countRewardItem <= 0) return;
    --_countRewardItem;
    CenterOnPage(_countRewardItem);
    if (_countRewardItem != 0) {
        SetActive(RightRewardArrowButton, true);
    } else {
        SetActive(LeftRewardArrowButton, false);
    }
}

void RankedPanel::OnPlayButton() {
    UI::CVUIState* current = UI::CVUIState::CurrentState();
    UI::CVUIState* parent = current != nullptr ? current->ParentState() : nullptr;
    // The map is opened on the parent state, so it becomes a sibling of the current state and not
    // its child; without a parent the button does nothing.
    if (parent != nullptr) parent->OpenSubstate(UI::CVUIPanelType::LairGenericalMap);
}

void RankedPanel::OnTopHundred() {
    HiddenRankedRewards(false);
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) {
        popups->OpenRankedTopHundredPopup(
            [](bool, UI::GenericConfirmationPopup* popup) {
                if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
            },
            [](UI::GenericConfirmationPopup* popup) {
                if (auto* topHundred = dynamic_cast<TopHundredRankedPopup*>(popup)) topHundred->Setup();
            });
    }
}

void RankedPanel::StartClosingPanel() {
    UI::BasePanel::StartClosingPanel();
    // Makes the number of any request under way out of date, so its answer or refusal can no
    // longer touch the closed panel.
    ++_request;
    HiddenRankedRewards(true);
    // The models made so far stay in _modelInstances when ShowTopFive is stopped; the next
    // ShowTopFive or OnDestroy removes them through ClearModels.
    StopCoroutine(_modelTask);
    SetActive(ModelHolder, false);
    for (RankingLabelGroups& group : TopFiveLabelGroups) SetActive(group.EntryHolder, false);
    if (Localization::LabelGroup* points = PlayerPointsLabelGroup.Get()) points->SetText(std::string());
    StopCoroutine(_scoreTask);
    // A stopped ShowTopFive never reaches its own ShowLoading(false), and an outdated answer never
    // starts one, so the loading display has to be ended here.
    ShowLoading(false);
    if (_listeningToLanguage) {
        Localization::LocalizationUtil::OnLanguageChanged.Unregister(Callback<>::ActionType(this, &RankedPanel::UpdateCountdown));
        _listeningToLanguage = false;
    }
}

void RankedPanel::RemapReferences(const Platform::CloneMap& map) {
    UI::BasePanel::RemapReferences(map);
    PlayerPointsLabelGroup = map.Map(PlayerPointsLabelGroup);
    for (RankingLabelGroups& group : TopFiveLabelGroups) {
        group.EntryHolder = map.Map(group.EntryHolder);
        group.BossName = map.Map(group.BossName);
        group.Points = map.Map(group.Points);
    }
    TimeToNextResetLabelGroup = map.Map(TimeToNextResetLabelGroup);
    RewardsContainer = map.Map(RewardsContainer);
    RewardsGrid = map.Map(RewardsGrid);
    RewardsScrollView = map.Map(RewardsScrollView);
    ArrowsUDButton = map.Map(ArrowsUDButton);
    LeftRewardArrowButton = map.Map(LeftRewardArrowButton);
    RightRewardArrowButton = map.Map(RightRewardArrowButton);
    for (auto& label : RewardsHardCurrencyLabel) label = map.Map(label);
    ModelHolder = map.Map(ModelHolder);
    ModelParent = map.Map(ModelParent);
    for (auto& anchor : ModelPlaceholders) anchor = map.Map(anchor);
    LoadingHandler = map.Map(LoadingHandler);
    // A copied list would name the source panel's models, so it is emptied directly: ClearModels
    // would destroy them there.
    _modelInstances.clear();
    // The language listener belongs to the source panel; a copied true would keep this one from
    // registering its own when it opens.
    _listeningToLanguage = false;
}

}  // namespace Corvane::Ranking
