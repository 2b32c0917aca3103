/*
 * Binds a level to a list button, writes its title and reacts to its click. `Awake` finds the
 * widgets and subscribes the click once, `Setup` stores the level and writes the title, and a
 * language change while enabled writes it again. The title depends on two levels: the name comes
 * from the bound one, but the wording follows the type of the level that is current in
 * `LevelManager`. That level must therefore be chosen before `Setup` is called.
 */
#include "screens/map/worldmap/LevelButtonGui.h"

#include "app/localization/LocalizationUtil.h"
#include "core/collections/Callback.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/CloneMap.h"
#include "player/helpers/LevelUtil.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"

namespace Corvane::GUI::WorldMap {

namespace {

using Action0 = Callback<>::ActionType;

std::string ButtonText(std::string_view key) { return Localization::LocalizationUtil::GetLocalizedText(key); }

// Every occurrence of `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search string is found at every position, so the loop below would never end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // word is not replaced again. Turning "a" into "aa" in "ba" gives "baa" and stops.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void LevelButtonGui::Awake() {
    if (LevelTitleLocalizeLabel.Get() == nullptr) {
        LevelTitleLocalizeLabel = GetGameObject()->GetComponentInChildren<Localization::LocalizeLabel>(true);
    }
    UI::UIButtonEnhanced* button = Button.Get();
    if (button == nullptr) button = GetGameObject()->GetComponent<UI::UIButtonEnhanced>();
    // `_bound` keeps a repeated call from subscribing a second time, which would run `OnClick`
    // twice for one tap.
    if (button == nullptr || _bound) return;
    Button = button;
    button->LongPress = false;
    _bound = true;
    const Platform::ObjectRef<LevelButtonGui> self(this);
    button->onClick.Subscribe([self] {
        if (LevelButtonGui* levelButton = self.Get()) levelButton->OnClick();
    });
}

void LevelButtonGui::OnEnable() { Localization::LocalizationUtil::OnLanguageChanged.Register(Action0(this, &LevelButtonGui::ChangeLabelText)); }

void LevelButtonGui::OnDisable() {
    Localization::LocalizationUtil::OnLanguageChanged.Unregister(Action0(this, &LevelButtonGui::ChangeLabelText));
}

void LevelButtonGui::Setup(Level::Level* level) {
    _level = level;
    ChangeLabelText();
}

// Takes one of three routes: the bare label with the raw name when there is no localised title, a
// composed text for heroic and berserk, or the plain localisation key for the rest.
void LevelButtonGui::ChangeLabelText() {
    Localization::LocalizeLabel* title = LevelTitleLocalizeLabel.Get();
    if (title == nullptr) {
        if (Platform::UI::Label* label = TitleLabel.Get()) label->SetText(_level != nullptr ? _level->Name : std::string());
        return;
    }
    // An unbound button keeps its localised title as it is, whereas the bare label above is
    // emptied.
    if (_level == nullptr) return;
    const Level::Level* current = Level::LevelManager::CurrentLevel;
    // Without a current level the type is `None`, which leads to the plain key at the end.
    const Players::LevelType type = current != nullptr ? Players::LevelUtil::GetLevelTypeById(current->Id) : Players::LevelType::None;
    if (type == Players::LevelType::Heroic || type == Players::LevelType::Berserk) {
        const char* word = type == Players::LevelType::Heroic ? "PlaythroughHeroicButton" : "PlaythroughBerserkButton";
        // A fixed value: on a language change only its font follows, and this listener writes the
        // words of the new language.
        title->OnlyChangeFont = true;
        // All three texts are localised before the replacement, so it works in the language in
        // use. If the name reads "Keep Elite" and the elite word is "Elite", a berserk word
        // "Berserk" gives "Keep Berserk". A name without the elite word is shown unchanged.
        title->SetLabelValue(
            ReplaceAll(ButtonText(_level->Name), ButtonText("PlayMapPlaythroughEliteButton"), ButtonText(word)), "{0}");
        return;
    }
    // Undoes the flag the heroic and berserk route may have left from an earlier call, so that the
    // label follows its key again.
    title->OnlyChangeFont = false;
    title->SetLabelKey(_level->Name, "{0}");
}

void LevelButtonGui::RemapReferences(const Platform::CloneMap& map) {
    Button = map.Map(Button);
    LevelTitleLocalizeLabel = map.Map(LevelTitleLocalizeLabel);
    TitleLabel = map.Map(TitleLabel);
}

void LevelButtonGui::OnClick() {
    // A click before `Setup` has no level to select and leaves the current one alone.
    if (_level == nullptr) return;
    // The level is made current before the button is marked, so the mark follows the redraw this
    // causes.
    Level::LevelManager::Setup(_level);
    if (MapNodeOpenPanel* panel = MapNodeOpenPanel::Instance()) panel->LevelSelected(this);
}

}  // namespace Corvane::GUI::WorldMap
