/*
 * Rebuilds the level panel from LevelManager's current location and level when it opens, and hands
 * the chosen power-ups to the level view on play. Setup clears the previous rows, writes the
 * names, makes objective and reward rows, then starts LayOut, which positions them and fades them
 * in over later frames. Both kinds of row go into _gameObjectsCache, which serves as the list of
 * what to fade and of what ClearCaches must destroy. OnPlayButton and PlayLevelPopupResult are the
 * two halves of one action, joined by the popup's callback.
 */
#include "meta/ranking/RankedMapPanel.h"

#include <algorithm>

#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/TextFormat.h"
#include "level/flow/Level.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/conditions/ILevelCondition.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/powerups/PowerUpAsset.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "net/service/CVAnalyticsEventType.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RewardItemGui.h"
#include "player/platform/CVAnalytics.h"

namespace Corvane::Ranking {

namespace {

using Platform::GameObject;
using EventType = Network::Service::CVAnalyticsEventType;

}  // namespace

void RankedMapPanel::StartOpeningPanel() {
    UI::BasePanel::StartOpeningPanel();
    Setup();
}

// The order matters: ClearCaches empties the list before new rows are added, and LayOut starts
// last because it reads the finished list. Setup may be called again at any time: it stops the
// earlier LayOut, so only one fade sequence runs.
void RankedMapPanel::Setup() {
    ClearCaches();
    PopulateLevelInfo();
    DrawListLevelCondition();
    PopulateRewards();
    StopCoroutine(_layout);
    _layout = StartCoroutine(LayOut());
}

void RankedMapPanel::ClearCaches() {
    // The objective rows are among the objects made, each once.
    for (auto& made : _gameObjectsCache) {
        if (GameObject* go = made.Get()) Platform::Object::Destroy(go);
    }
    _gameObjectsCache.clear();
}

void RankedMapPanel::PopulateLevelInfo() {
    const Level::LocationAsset* location = Level::LevelManager::CurrentLocation;
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    if (auto* label = LocationNameLabel.Get(); label != nullptr && location != nullptr) label->SetLabelKey(location->MapName, "{0}");
    if (auto* label = LevelNameLabel.Get(); label != nullptr && level != nullptr) label->SetLabelKey(level->Name, "{0}");
}

void RankedMapPanel::DrawListLevelCondition() {
    Level::Level* level = Level::LevelManager::CurrentLevel;
    Platform::UI::Table* table = LevelConditionsTable.Get();
    if (level == nullptr || table == nullptr) return;
    Platform::Transform& parent = table->GetGameObject()->GetTransform();
    GameObject* space = SpecialEventSpace.Get();
    if (space != nullptr) space->GetTransform().SetParent(&parent, true);
    // Stays null when no objective is drawn; otherwise it ends as the lowest row, so the view can
    // tell where the drawn objectives stop.
    GameObject* last = nullptr;
    for (const auto& condition : level->LevelConditions) {
        if (!condition) continue;
        if (GameObject* drawn = DrawLevelCondition(*condition)) last = drawn;
    }
    IRankedLevelView* view = IRankedLevelView::Current;
    Platform::UI::Widget* widget = SpecialObjectivesWidget.Get();
    if (view != nullptr && space != nullptr && widget != nullptr) {
        view->SetupSpecialObjectives(level->Id, last, space->GetTransform(), *widget, LevelConditionPrefab.Get(), parent);
    }
}

// Draws a condition and then its children depth first, as siblings in the same table, and returns
// the last row made. For a condition A with children B and C, where C is hidden, the rows are A
// and B and the result is B. A hidden condition returns null before its children are looked at, so
// its whole branch stays out.
GameObject* RankedMapPanel::DrawLevelCondition(Gameplay::Level::ILevelCondition& condition) {
    if (!condition.ShowInObjectives()) return nullptr;
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // Gives completedIds something to refer to when there is no player; it must outlive that
    // reference, hence a named local. No optional condition then counts as completed.
    const std::vector<int> none;
    const std::vector<int>& completedIds = player != nullptr ? player->OptionalConditionsCompleted : none;
    // Only optional conditions can take the completed prefab; a required one whose id is in the
    // list still gets the normal row.
    const bool completed =
        condition.IsOptional && std::find(completedIds.begin(), completedIds.end(), condition.Id) != completedIds.end();
    const GameObject* prefab = completed ? LevelConditionObjectiveCompletedPrefab.Get() : LevelConditionPrefab.Get();
    Platform::UI::Table* table = LevelConditionsTable.Get();
    if (prefab == nullptr || table == nullptr) return nullptr;
    GameObject* row = Platform::Object::Instantiate(prefab, &table->GetGameObject()->GetTransform());
    row->SetActive(true);
    _gameObjectsCache.emplace_back(row);
    if (IRankedLevelView* view = IRankedLevelView::Current) view->SetupObjectiveRow(*row, condition, completed);
    GameObject* last = row;
    for (const auto& child : condition.Childs()) {
        if (!child) continue;
        if (GameObject* drawn = DrawLevelCondition(*child)) last = drawn;
    }
    return last;
}

void RankedMapPanel::PopulateRewards() {
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    Platform::UI::Grid* grid = RewardsGrid.Get();
    const GameObject* prefab = BoosterRewardPrefab.Get();
    if (level == nullptr || grid == nullptr || prefab == nullptr) return;
    const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    const auto catalogue = holder != nullptr ? holder->Get<Booster::BoosterCollectionAsset>() : nullptr;
    for (const auto& chance : level->LevelLoot.BoosterDropChance) {
        const Booster::BaseBooster* booster = catalogue != nullptr ? catalogue->BoosterById(chance.Id) : nullptr;
        if (booster == nullptr) {
            Platform::Debug::LogWarning("RankedMapPanel: no booster " + std::to_string(chance.Id) + " in the catalogue");
            continue;
        }
        GameObject* row = Platform::Object::Instantiate(prefab, &grid->GetGameObject()->GetTransform());
        row->SetActive(true);
        // Recorded before the component check, so a row without a RewardItemGui is still destroyed
        // by the next ClearCaches.
        _gameObjectsCache.emplace_back(row);
        auto* gui = row->GetComponent<Players::RewardItemGui>();
        if (gui == nullptr) continue;
        gui->HideQuantityLabels(true);
        if (Players::IRewardAtlases* atlases = Players::IRewardAtlases::Current) {
            // The callback holds a reference of its own instead of gui, because the atlas name may
            // arrive after the row is destroyed.
            Platform::ObjectRef<Platform::UI::Sprite> icon = gui->IconSprite;
            atlases->ShopBoosterIconAtlas([icon](const std::string& atlas) {
                if (Platform::UI::Sprite* sprite = icon.Get()) sprite->AtlasName = atlas;
            });
        }
        if (Platform::UI::Sprite* icon = gui->IconSprite.Get()) icon->SpriteName = booster->IconName;
        gui->Booster = chance.Id;
        if (Platform::UI::Sprite* rarity = gui->RaritySprite.Get()) {
            rarity->SpriteName = "Item-Quality-" + Utils::EnumCache<Units::Items::ItemRarity>::String(booster->Rarity);
        }
    }
}

// Waits a frame before positioning the rows, and resets the scroll views after the table and grid,
// since their content must have its final place first.
Platform::Task RankedMapPanel::LayOut() {
    co_yield nullptr;
    if (Platform::UI::Table* table = LevelConditionsTable.Get()) table->Reposition();
    if (Platform::UI::Grid* grid = RewardsGrid.Get()) grid->Reposition();
    if (Platform::UI::ScrollView* view = LevelConditionsScrollView.Get()) view->ResetPosition();
    if (Platform::UI::ScrollView* view = RewardsScrollView.Get()) view->ResetPosition();
    co_yield Platform::WaitForSeconds{0.2f};
    // A copy, because the loop suspends between objects and a change to _gameObjectsCache
    // meanwhile would invalidate its iterators. Starts are 0.05 seconds apart and a fade lasts
    // 0.2, so the fifth object begins about when the first is done.
    const std::vector<Platform::ObjectRef<GameObject>> made = _gameObjectsCache;
    for (const auto& object : made) {
        if (GameObject* go = object.Get()) {
            if (auto* widget = go->GetComponent<Platform::UI::Widget>()) Platform::UI::WidgetTweens::Alpha(widget, 1.0f, FadeSeconds);
        }
        co_yield Platform::WaitForSeconds{FadeSpacing};
    }
}

void RankedMapPanel::OnPlayButton() {
    Level::Level* level = Level::LevelManager::CurrentLevel;
    IRankedLevelView* view = IRankedLevelView::Current;
    if (level == nullptr || view == nullptr) {
        Platform::Debug::LogError("RankedMapPanel: no current level or no level view to play it");
        return;
    }
    // The popup answers later, possibly after the panel is destroyed, so the callback holds a
    // checked reference instead of a bare pointer.
    Platform::ObjectRef<RankedMapPanel> self(this);
    view->OpenPowerUpPopup(*level, [self](bool confirmed, const IRankedLevelView::PowerUps& chosen) {
        if (RankedMapPanel* panel = self.Get()) panel->PlayLevelPopupResult(confirmed, chosen);
    });
}

// A cancelled popup ends here, before any analytics. The location and level are read again below
// and not carried over from OnPlayButton, so the level played is the one current when the popup
// answers.
void RankedMapPanel::PlayLevelPopupResult(bool isConfirmed, const IRankedLevelView::PowerUps& powerUps) {
    if (!isConfirmed) return;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Units::Items::BossInformation* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    const std::string className = boss != nullptr ? Utils::EnumCache<Units::UnitClassNew>::String(boss->UnitType.Class) : std::string();
    using Analytics::CVAnalytics;
    for (const PowerUps::PowerUpAsset* powerUp : powerUps) {
        if (powerUp == nullptr) continue;
        const std::string& type = Utils::EnumCache<PowerUps::PowerUpType>::String(powerUp->Type);
        CVAnalytics::CustomEvent("Level - General", "UsedPowerUp", std::string_view(type), EventType::Design, true);
        CVAnalytics::CustomEvent("PowerUp - General", "UsedPowerUp", std::string_view(type), EventType::Design, true);
        CVAnalytics::CustomEvent("PowerUp - General", type, std::string_view(className), EventType::Design, true);
        // A power-up of currency type 2 with a price of 50 sends the three design events and a
        // HardCurrency - Sink event of value 50; a type other than 1 or 2 sends no sink event.
        const char* sink = powerUp->CurrencyType == 2 ? "HardCurrency - Sink" : powerUp->CurrencyType == 1 ? "SoftCurrency - Sink" : nullptr;
        if (sink != nullptr) {
            CVAnalytics::CustomEvent(sink, Util::TextFormat::Format("PowerUp - {0}", {type}), static_cast<float>(powerUp->Price),
                                     EventType::ResourceSink, true);
        }
    }
    Level::LocationAsset* location = Level::LevelManager::CurrentLocation;
    Level::Level* level = Level::LevelManager::CurrentLevel;
    IRankedLevelView* view = IRankedLevelView::Current;
    if (location != nullptr && level != nullptr && view != nullptr) view->PlayLevel(*location, *level, powerUps);
}

void RankedMapPanel::RemapReferences(const Platform::CloneMap& map) {
    UI::BasePanel::RemapReferences(map);
    LocationNameLabel = map.Map(LocationNameLabel);
    LevelNameLabel = map.Map(LevelNameLabel);
    RewardsGrid = map.Map(RewardsGrid);
    LevelConditionsTable = map.Map(LevelConditionsTable);
    RewardsScrollView = map.Map(RewardsScrollView);
    LevelConditionsScrollView = map.Map(LevelConditionsScrollView);
    BoosterRewardPrefab = map.Map(BoosterRewardPrefab);
    LevelConditionObjectiveCompletedPrefab = map.Map(LevelConditionObjectiveCompletedPrefab);
    LevelConditionPrefab = map.Map(LevelConditionPrefab);
    SpecialObjectivesWidget = map.Map(SpecialObjectivesWidget);
    SpecialEventSpace = map.Map(SpecialEventSpace);
    // Emptied without destroying: references copied from the source panel would name its rows, and
    // the next ClearCaches would remove them from it.
    _gameObjectsCache.clear();
}

}  // namespace Corvane::Ranking
