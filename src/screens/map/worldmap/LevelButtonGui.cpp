#include "screens/map/worldmap/LevelButtonGui.h"

#include "level/flow/scene/LevelManager.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"

namespace Corvane::GUI::WorldMap {

void LevelButtonGui::Awake() {
    UI::UIButtonEnhanced* button = Button.Get();
    if (button == nullptr) button = GetGameObject()->GetComponent<UI::UIButtonEnhanced>();
    if (button == nullptr || _bound) return;
    Button = button;
    button->LongPress = false;
    _bound = true;
    const Platform::ObjectRef<LevelButtonGui> self(this);
    button->onClick.Subscribe([self] {
        if (LevelButtonGui* levelButton = self.Get()) levelButton->OnClick();
    });
}

void LevelButtonGui::Setup(Level::Level* level) {
    _level = level;
    if (Platform::UI::Label* label = TitleLabel.Get()) label->SetText(level != nullptr ? level->Name : std::string());
}

void LevelButtonGui::OnClick() {
    if (_level == nullptr) return;
    Level::LevelManager::Setup(_level);
    if (MapNodeOpenPanel* panel = MapNodeOpenPanel::Instance()) panel->LevelSelected(this);
}

}  // namespace Corvane::GUI::WorldMap
