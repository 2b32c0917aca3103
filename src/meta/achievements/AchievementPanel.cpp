/*
 * Builds the achievements list, keeps it in step with the player's progress and plays the sequence
 * after a collection. Opening hides the list and shows the loading state, then the rows are filled
 * over several frames and faded in. Row i of _items belongs to entry i of _achievements, and both
 * the build and the collection sequence rely on that pairing. Timed work runs in coroutines
 * started from plain methods, and rows are fetched again through their references after a wait,
 * since they may be destroyed meanwhile.
 */
#include "meta/achievements/AchievementPanel.h"

#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "meta/achievements/AchievementCollectionAsset.h"
#include "meta/achievements/AchievementItem.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/IAchievementBadges.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/WidgetTweens.h"

namespace Corvane::Achievements {

namespace {

using Gameplay::Gfx::CurrencyGFXUtil;

Platform::Vector3 PositionOf(const Platform::Transform* transform) { return transform != nullptr ? transform->Position() : Platform::Vector3{}; }

// The flights rise along a plain arc; the layout sets no curve of its own.
float Arc(float t) { return t; }

}  // namespace

AchievementPanel* AchievementPanel::Instance() {
    if (AchievementPanel* live = _instance.Get()) {
        // An object already marked for destruction can still be reached through the reference, so
        // it is treated as absent.
        if (!live->IsDestroyPending()) return live;
    }
    return nullptr;
}

void AchievementPanel::Awake() { _instance = Platform::ObjectRef<AchievementPanel>(this); }

void AchievementPanel::OnDestroy() {
    // The registration holds a raw pointer to this panel, so it has to go before the panel does.
    Listen(false);
    // Cleared only if it still names this panel; a newer one that has already registered itself in
    // Awake stays in place.
    if (_instance.Get() == this) _instance = {};
    UI::BasePanel::OnDestroy();
}

std::vector<AchievementItem*> AchievementPanel::ShownItems() const {
    std::vector<AchievementItem*> shown;
    for (const auto& ref : _items) {
        AchievementItem* item = ref.Get();
        if (item != nullptr && item->GetGameObject()->ActiveSelf()) shown.push_back(item);
    }
    return shown;
}

void AchievementPanel::StartOpeningPanel() {
    UI::BasePanel::StartOpeningPanel();
    _opened = false;
    // The rows stay invisible while they are being built; ConfigureAchievements raises the alpha
    // once they are laid out.
    if (Platform::UI::Panel* list = AchievementsPanel.Get()) list->Alpha = 0.0f;
    if (UI::CVUILoadingHandler* loading = LoadingHandler.Get()) loading->StartLoading();
}

void AchievementPanel::FinishOpeningPanel() {
    UI::BasePanel::FinishOpeningPanel();
    StartCoroutine(ConfigureAchievements());
    Listen(true);
}

void AchievementPanel::StartClosingPanel() {
    UI::BasePanel::StartClosingPanel();
    Listen(false);
    OnPanelClose.Call();
}

void AchievementPanel::Listen(bool listen) {
    // Repeated calls with the same value do nothing, so closing and then destroying the panel
    // unregisters once. Without a manager the flag keeps its old value, and a later call tries
    // again.
    if (listen == _listening) return;
    AchievementManager* manager = AchievementManager::Instance();
    if (manager == nullptr) return;
    if (listen) {
        manager->OnAchievementUnlocked.Register({this, &AchievementPanel::UpdateAchievements});
    } else {
        manager->OnAchievementUnlocked.Unregister({this, &AchievementPanel::UpdateAchievements});
    }
    _listening = listen;
}

void AchievementPanel::RepositionGrid() {
    if (Platform::UI::Table* grid = AchievementsGrid.Get()) grid->Reposition();
}

Platform::Task AchievementPanel::ConfigureAchievements() {
    _configuring = true;
    const auto catalogue = AchievementManager::Catalogue();
    // A copy of the entries, so the list shown stays the same across the waits below and can be
    // paired with the rows later.
    _achievements = catalogue ? catalogue->Achievements : std::vector<AchievementInfo>{};
    const AchievementManager* manager = AchievementManager::Instance();
    for (std::size_t i = 0; i < _achievements.size(); ++i) {
        // Rows are made only when the list has run out and are reused at later openings: with 5
        // rows and 7 entries, only the last two are instantiated.
        if (i == _items.size()) {
            const Platform::GameObject* prefab = AchievementItemPrefab.Get();
            Platform::Transform* under = AchievementsGrid ? &AchievementsGrid->GetGameObject()->GetTransform() : nullptr;
            Platform::GameObject* copy = prefab != nullptr ? Platform::Object::Instantiate(prefab, under) : nullptr;
            AchievementItem* made = copy != nullptr ? copy->GetComponent<AchievementItem>() : nullptr;
            if (made == nullptr) {
                Platform::Debug::LogError("AchievementPanel: the row template holds no AchievementItem");
                // Leaves the loop but not the method, so the steps that end the loading state
                // still run.
                break;
            }
            made->Panel = Platform::ObjectRef<AchievementPanel>(this);
            _items.emplace_back(made);
        }
        AchievementItem* item = _items[i].Get();
        // The slot of a destroyed row stays in the list, which keeps later rows lined up with
        // their entries.
        if (item == nullptr) continue;
        const AchievementInfo& entry = _achievements[i];
        // A row hidden at an earlier opening shows again once its entry qualifies.
        const bool shown = manager != nullptr && !manager->IsAchievementCollected(entry.Id) && manager->IsPreviousAchievementsCollected(entry);
        item->GetGameObject()->SetActive(shown);
        item->Set(entry);
        // The name is built from the row's progress and title, so it can only be taken after Set.
        // At progress 0.75 it starts from the 0.250 still to go.
        item->GetGameObject()->SetName(item->OrderName());
        // Gives the frame back after rows 0, 3, 6 and so on, which spreads the building over
        // several frames.
        if (i % 3 == 0) co_yield Platform::WaitForEndOfFrame{};
    }
    // Rows past a catalogue that has shrunk show nothing.
    for (std::size_t i = _achievements.size(); i < _items.size(); ++i) {
        if (AchievementItem* item = _items[i].Get()) item->GetGameObject()->SetActive(false);
    }
    RepositionGrid();
    if (UI::CVUILoadingHandler* loading = LoadingHandler.Get()) loading->FinishLoading();
    if (Platform::UI::ScrollView* scroll = ScrollView.Get()) scroll->ResetPosition();
    _configuring = false;
    co_yield Platform::WaitForSeconds{FadeSeconds};
    Animating = true;
    if (Platform::UI::Panel* list = AchievementsPanel.Get()) Platform::UI::WidgetTweens::Alpha(list, 1.0f, FadeSeconds).SetLink(GetGameObject());
    // Animating drops one second after the fade starts, whatever FadeSeconds is, and only then
    // does the panel count as opened.
    co_yield Platform::WaitForSeconds{1.0f};
    Animating = false;
    _opened = true;
}

void AchievementPanel::Reconfigure(AchievementItem* item) {
    if (item == nullptr) return;
    // The coroutine outlives this call, so it gets a reference it can test again rather than the
    // raw pointer.
    StartCoroutine(ReconfigureAchievements(Platform::ObjectRef<AchievementItem>(item)));
}

Platform::Task AchievementPanel::ReconfigureAchievements(Platform::ObjectRef<AchievementItem> collected) {
    AchievementItem* row = collected.Get();
    if (row == nullptr) co_return;
    if (Platform::UI::Sprite* sprite = row->MainSprite.Get()) {
        Platform::UI::WidgetTweens::Alpha(sprite, 0.0f, FadeSeconds).SetDelay(0.8f).SetLink(sprite->GetGameObject());
    }
    const Platform::GameObject* button = row->CollectButton.Get();
    const Platform::Vector3 from = PositionOf(button != nullptr ? &button->GetTransform() : nullptr);
    const Platform::UI::Panel* scroll = ScrollView ? Platform::UI::Panel::Of(ScrollView->GetGameObject()) : nullptr;
    // 20 above the scroll panel's own queue, or 3020 when there is no panel to read.
    const int renderQueue = (scroll != nullptr ? scroll->StartingRenderQueue : 3000) + 20;
    // The gold flies whether or not the entry pays gold.
    CurrencyGFXUtil::PlayGoldGfx(from, PositionOf(GoldGFXTarget.Get()), &Arc, renderQueue);
    const bool rubies = row->Achievement.HardCurrencyReward >= 1;
    if (rubies) {
        co_yield Platform::WaitForSeconds{0.1f};
        co_yield CurrencyGFXUtil::PlayRubyGfx(from, PositionOf(RubyGFXTarget.Get()), &Arc, renderQueue);
    } else {
        // Stands in for the ruby flight's duration, so the row's fade, delayed by 0.8 seconds, has
        // begun before the row is hidden.
        co_yield Platform::WaitForSeconds{1.0f};
    }
    if (AchievementItem* gone = collected.Get()) gone->GetGameObject()->SetActive(false);
    const AchievementManager* manager = AchievementManager::Instance();
    IAchievementBadges* badges = IAchievementBadges::Current;
    // Looks for rows that the collection has opened up: if entry 11 requires entry 10, its hidden
    // row appears once 10 is collected. Rows already visible are passed over, and the collected
    // one stays hidden. Both sizes bound the loop because either list can be the longer.
    for (std::size_t i = 0; i < _items.size() && i < _achievements.size(); ++i) {
        AchievementItem* item = _items[i].Get();
        if (item == nullptr || manager == nullptr) continue;
        const AchievementInfo& entry = _achievements[i];
        if (manager->IsAchievementCollected(entry.Id) || !manager->IsPreviousAchievementsCollected(entry) ||
            item->GetGameObject()->ActiveSelf()) {
            continue;
        }
        item->GetGameObject()->SetActive(true);
        item->UpdateProgression();
        // Being uncollected with its previous achievements collected was checked above, so full
        // progress alone now makes the entry collectable.
        if (item->CurrentProgression() >= 1.0f) {
            if (badges != nullptr) badges->AddAchievementBadge(entry.Id);
            if (badges != nullptr) badges->ShowOn(item->NotificationIcon.Get(), entry.Id);
        }
    }
    RepositionGrid();
}

void AchievementPanel::UpdateAchievements(const AchievementInfo& achievement) {
    (void)achievement;
    // The argument is not needed, as all rows are refreshed.
    StartCoroutine(UpdateAfterUnlock());
}

Platform::Task AchievementPanel::UpdateAfterUnlock() {
    Animating = true;
    co_yield Platform::WaitForSeconds{1.0f};
    for (const auto& ref : _items) {
        AchievementItem* item = ref.Get();
        if (item == nullptr) continue;
        item->UpdateProgression();
        // Progress is part of the name, so it is renewed before the grid is laid out again.
        item->GetGameObject()->SetName(item->OrderName());
    }
    co_yield Platform::WaitForSeconds{FadeSeconds};
    RepositionGrid();
    Animating = false;
}

}  // namespace Corvane::Achievements
