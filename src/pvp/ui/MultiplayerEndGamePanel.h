#pragma once

#include <string>
#include <vector>

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Texture.h"
#include "pvp/ui/LeagueIconHolder.h"
#include "ui/BasePanel.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Multiplayer::GUI::Panels {

// The card that closes every match of the mode, once the server has answered its result: the
// quick-play win streak with the wins counted towards the next timed chest, or the championship's
// league badge and experience bar, which fills into the next league on a promotion. Its OK button,
// or after a won championship the chest that came with it, leads back to the mode's lair.
class MultiplayerEndGamePanel : public UI::BasePanel {
public:
    static constexpr const char* WinTitleKey = "YouWinKey";
    static constexpr const char* LoseTitleKey = "YouLoseKey";
    static constexpr const char* MaxLeagueKey = "GenericMaxLeagueKey";
    static constexpr const char* ChestModelName = "Cage-Common";

    Platform::ObjectRef<Platform::UI::Sprite> Background;
    Platform::ObjectRef<Platform::UI::Sprite> Foreground;
    Platform::ObjectRef<Platform::GameObject> PanelContainer;
    Platform::ObjectRef<Localization::LocalizeLabel> TitleLabel;
    Platform::ObjectRef<Platform::UI::Texture> ChestTexture;
    float DelayToShowWinPanel = 0.5f;
    float DelayToShowLosePanel = 0.5f;

    Platform::ObjectRef<Platform::GameObject> QuickplayContainer;
    Platform::ObjectRef<Localization::LabelGroup> StreakQuantityLabel;
    Platform::ObjectRef<Localization::LabelGroup> StreakIncrementLabel;
    Platform::ObjectRef<Platform::GameObject> StreakContainer;
    Platform::ObjectRef<Platform::GameObject> StreakFrame;
    Platform::ObjectRef<Platform::GameObject> StreakFrameBroken;
    Platform::ObjectRef<Platform::GameObject> StreakLeftAxe;
    Platform::ObjectRef<Platform::GameObject> StreakRightAxe;
    Platform::ObjectRef<Platform::GameObject> NewStreakParticle;
    Platform::ObjectRef<Platform::GameObject> GoldDevil;
    // A marker is lit while its object is shown; the error marker blinks through its sprite's alpha.
    Platform::ObjectRef<Platform::UI::Sprite> ErrorMarker;
    std::vector<Platform::ObjectRef<Platform::GameObject>> VictoriesToChestMarkers;
    Platform::ObjectRef<Platform::GameObject> QuickplayFireLeft;
    Platform::ObjectRef<Platform::GameObject> QuickplayFireRight;

    Platform::ObjectRef<Platform::GameObject> ChampionshipContainer;
    Platform::ObjectRef<Localization::LocalizeLabel> LeagueNameLabel;
    Platform::ObjectRef<LeagueIconHolder> LeagueIcon;
    Platform::ObjectRef<Platform::UI::Sprite> LeagueProgressBar;
    Platform::ObjectRef<Localization::LocalizeLabel> LeagueProgressLabel;
    int LeagueProgressBarMaxWidth = 400;
    Platform::ObjectRef<Platform::GameObject> ChampionshipFireLeft;
    Platform::ObjectRef<Platform::GameObject> ChampionshipFireRight;
    Platform::ObjectRef<Platform::UI::Table> RarityTable;
    std::vector<Platform::ObjectRef<Platform::UI::Sprite>> RarityIcons;

    Platform::ObjectRef<UI::UIButtonEnhanced> OkButton;

    void StartOpeningPanel() override;
    // Back to the mode's lair.
    void OnOkButton();

    void WinQuickPlay(int previousWinStreak, int winStreak, int previousChestStreak, int chestStreak, bool wonChest, bool inventoryFull);
    void LoseQuickPlay(int previousWinStreak, int chestStreak);
    void WinChampionship();
    void LoseChampionship();

    // The bar's width for that much experience of the target: empty to full, whatever the numbers
    // (a target of 0 or less has no progress to show and reads full).
    static int BarWidth(int experience, int targetExperience, int maxWidth);
    Platform::Tweening::TweenHandle LeagueExperienceBarTween(int lastExperience, int currentExperience, int targetExperience, float duration,
                                                              Platform::Tweening::Ease ease);
    Platform::Tweening::TweenHandle LeagueExperienceTextTween(int lastExperience, int targetExperience, int experienceToNextLeague, float duration,
                                                               Platform::Tweening::Ease ease, bool setInitial);

    // The sequence that ran last, in the order its steps were reached, for the road's log and tests.
    const std::string& Shown() const { return _shown; }
    bool Finished() const { return _finished; }

    void Start() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Won();
    void Lost();
    void WaitToExecute(float duration, void (MultiplayerEndGamePanel::*action)());
    void ShowQuickPlayWin();
    void ShowQuickPlayLoss();
    void AnalyticsSavaDataOnWin();
    void LoadChestTexture(int timedChestCount);
    void ShowLeague(int league);
    void ShowMaxLeague();
    void HideSkulls();
    void SetMarkers(int lit);
    void BreakStreak();
    void OpenChestPopups();
    void Note(const std::string& step);
    void Finish();

    std::string _shown;
    bool _finished = false;
    bool _okBound = false;
};

}  // namespace Corvane::Multiplayer::GUI::Panels
