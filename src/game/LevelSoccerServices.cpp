/*
 * Connects a soccer level to the special-event data, the score panel template and the in-level
 * user interface. The methods share no state: each one looks up what it needs when called, and
 * those that return something give null when it is absent, so callers must test the result.
 */
#include "game/LevelSoccerServices.h"

#include "app/localization/LocalizationUtil.h"
#include "meta/events/SoccerUtil.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Widget.h"
#include "screens/map/ingame/InGameDefaultPanel.h"
#include "ui/WarningHandler.h"

namespace Corvane::Game {

// Null has two sources: no event belongs to the level, or the event carries no soccer settings.
std::shared_ptr<const Level::SoccerAsset> LevelSoccerServices::SoccerConfig(int levelId) {
    const SpecialEvents::SpecialEvent* event = SpecialEvents::SoccerUtil::EventOfLevel(levelId);
    return event != nullptr ? event->Soccer : nullptr;
}

void LevelSoccerServices::CompleteGame(bool won) { SpecialEvents::SoccerUtil::CompleteGame(won); }

Level::ISoccerScorePanel* LevelSoccerServices::CreateSoccerPanel() {
    auto loaded = Platform::SceneTemplate::Load(Platform::Resources::Folder, SoccerPanelTemplate);
    if (!loaded) {
        Platform::Debug::LogWarning(loaded.Error);
        return nullptr;
    }
    Platform::GameObject* made = loaded.Asset->Instantiate();
    auto* panel = made != nullptr ? made->GetComponent<Level::ISoccerScorePanel>() : nullptr;
    // The copy is already in the scene at this point, so one without a score panel is destroyed
    // here; the caller gets only null and could not remove it.
    if (panel == nullptr && made != nullptr) {
        Platform::Debug::LogWarning("LevelSoccerServices: the \"SoccerPanel\" template has no score panel");
        Platform::Object::Destroy(made);
    }
    return panel;
}

Platform::Transform* LevelSoccerServices::HealthBarAnchor() {
    GUI::Panels::InGameDefaultPanel* panel = GUI::Panels::InGameDefaultPanel::Instance();
    Platform::UI::Widget* widget = panel != nullptr ? panel->HealthBarWidget.Get() : nullptr;
    return widget != nullptr ? &widget->GetGameObject()->GetTransform() : nullptr;
}

void LevelSoccerServices::ShowBallRespawnWarning() {
    UI::WarningHandler* line = UI::WarningHandler::Instance();
    if (line == nullptr) return;
    line->Warning(Localization::LocalizationUtil::MainTableText("WarningBallRespawn"), 3.0f, false);
}

}  // namespace Corvane::Game
