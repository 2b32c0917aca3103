#pragma once

#include <optional>
#include <vector>

#include "app/localization/LabelGroup.h"
#include "level/presentation/followers/tooltip/LocalizeTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipShowRequest.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionStat.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/ui/MinionInfoReferences.h"
#include "pvp/ui/ShowMinionRequest.h"

namespace Corvane::Multiplayer {

namespace GUI {
class StatUI;
}

// A minion's description panel: its info block, archetype icon, level and experience, and its league
// marks filled from the right. Set up once, then shown for each minion; while a card is dragged over
// the shown minion it previews a merge or a box (the new level and experience, health and attack
// counting up to their results) until the preview is hidden or another minion is shown. The prize
// cards use the same panel with only its name label.
class MinionDescription : public Platform::Component {
public:
    using TooltipShowRequest = Followers::Tooltip::TooltipShowRequest;

    static constexpr int LeagueMarks = 5;

    // The prize cards' name: the model's name in the minion catalogue (the model id when it lacks one).
    Platform::ObjectRef<Platform::UI::Label> NameLabel;

    GUI::MinionInfoReferences MinionInfoReferences;
    Platform::ObjectRef<Platform::UI::Sprite> Icon;
    Platform::ObjectRef<Localization::LabelGroup> Level;
    Platform::ObjectRef<Localization::LabelGroup> DiffLevel;
    Platform::ObjectRef<Platform::GameObject> LevelContainer;
    Platform::ObjectRef<Platform::GameObject> DiffLevelContainer;
    Platform::ObjectRef<Platform::GameObject> ExperienceContainer;
    Platform::ObjectRef<Platform::UI::Sprite> ExperienceBar;
    Platform::ObjectRef<Platform::UI::Sprite> DiffExperienceBar;
    Platform::ObjectRef<Platform::UI::Sprite> ExtraExpBar;
    Platform::ObjectRef<Platform::GameObject> ParticleMaxXp;
    // A league mark's object, copied five times under RarityContainer and then destroyed.
    Platform::ObjectRef<Platform::GameObject> RarityTemplate;
    Platform::ObjectRef<Platform::UI::Grid> RarityContainer;
    bool AnimateDiff = true;
    float DiffDuration = 0.5f;

    void Setup();
    void ShowMinion(const POCO::Multiplayer::Minion& minion);
    void ShowMinion(const POCO::Multiplayer::Minion& minion, const ShowMinionRequest& showRequest);
    void ShowDiff(const CalculatedMinion& diffMinion, const CalculatedMinion& originalMinion, const CalculatedMinion& resultMinion);
    void ShowStatsDiff(const CalculatedMinion& diffMinion, const CalculatedMinion& originalMinion, const CalculatedMinion& resultMinion);
    // The minion as it was shown before the preview; before any minion was shown there is nothing to
    // go back to.
    void HideDiff();
    void StopAnimations();

    void Handle_SkillLongClickStart(const TooltipShowRequest& request);
    void Handle_SkillLongClickEnd(const TooltipShowRequest& request);

    const std::vector<Platform::ObjectRef<Platform::UI::Sprite>>& RaritySprites() const { return _raritySprites; }
    Followers::Tooltip::LocalizeTooltipFollower* Tooltip() const { return _tooltip.Get(); }
    std::size_t RunningAnimations() const;
    int SetupCount() const { return _setups; }
    int ShownModelId() const { return _shownModelId; }
    const std::optional<POCO::Multiplayer::Minion>& CurrentMinion() const { return _currentMinion; }
    const ShowMinionRequest& CurrentRequest() const { return _currentRequest; }

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Task Animate(Platform::ObjectRef<GUI::StatUI> statUI, int original, int final, POCO::Multiplayer::MinionStat stat);

    int _setups = 0;
    int _shownModelId = 0;
    std::vector<Platform::ObjectRef<Platform::UI::Sprite>> _raritySprites;
    // A copy: the shown entry may be emptied or replaced in the lists while the panel still shows it.
    std::optional<POCO::Multiplayer::Minion> _currentMinion;
    ShowMinionRequest _currentRequest;
    std::vector<Platform::TaskHandle> _animations;
    Platform::ObjectRef<Followers::Tooltip::LocalizeTooltipFollower> _tooltip;
};

}  // namespace Corvane::Multiplayer
