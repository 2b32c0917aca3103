#pragma once

#include "ui/CVUILoadingHandler.h"
#include <vector>

#include "core/collections/Callback.h"
#include "meta/achievements/AchievementInfo.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "ui/BasePanel.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform
namespace Platform::UI {
class Panel;
class ScrollView;
class Table;
}  // namespace Platform::UI

namespace Corvane::Achievements {

class AchievementItem;

// The lair's achievements screen: one row per catalogue entry, made once and reused at every
// opening, row i showing entry i. Rows whose entry is collected or waits for earlier achievements are
// hidden, so a chain shows one tier at a time; collecting a tier hides its row and reveals the next.
// While open it hears the manager's unlocks and refreshes every row. Collection is refused while
// Animating (the opening fade and the refresh after an unlock).
class AchievementPanel : public UI::BasePanel {
public:
    static constexpr float FadeSeconds = 0.2f;

    Callback<> OnPanelClose{1, false};
    bool Animating = false;

    // The list that lays the rows out, ordered by their names.
    Platform::ObjectRef<Platform::UI::Table> AchievementsGrid;
    Platform::ObjectRef<Platform::GameObject> AchievementItemPrefab;
    Platform::ObjectRef<UI::CVUILoadingHandler> LoadingHandler;
    Platform::ObjectRef<Platform::UI::Panel> AchievementsPanel;
    Platform::ObjectRef<Platform::UI::ScrollView> ScrollView;
    Platform::ObjectRef<Platform::Transform> GoldGFXTarget;
    Platform::ObjectRef<Platform::Transform> RubyGFXTarget;

    static AchievementPanel* Instance();

    const std::vector<Platform::ObjectRef<AchievementItem>>& Items() const { return _items; }
    // The rows shown now, in list order.
    std::vector<AchievementItem*> ShownItems() const;
    bool Configuring() const { return _configuring; }
    // The opening's rows are set and its fade-in is over.
    bool Opened() const { return _opened; }

    // Starts the sequence after a collection of the row.
    void Reconfigure(AchievementItem* item);
    void UpdateAchievements(const AchievementInfo& achievement);

    void Awake() override;
    void OnDestroy() override;
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;

private:
    Platform::Task ConfigureAchievements();
    Platform::Task ReconfigureAchievements(Platform::ObjectRef<AchievementItem> item);
    Platform::Task UpdateAfterUnlock();
    void Listen(bool listen);
    void RepositionGrid();

    std::vector<Platform::ObjectRef<AchievementItem>> _items;
    std::vector<AchievementInfo> _achievements;
    bool _configuring = false;
    bool _opened = false;
    bool _listening = false;
    static inline Platform::ObjectRef<AchievementPanel> _instance;
};

}  // namespace Corvane::Achievements
