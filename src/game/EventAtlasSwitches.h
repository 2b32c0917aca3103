#pragma once

#include "meta/events/EventUtil.h"
#include "ui/widgets/AtlasSwitchComponent.h"

namespace Corvane::Game {

// The sprites that follow the lair's themed look, kept by the events layer: switched when they
// register and again each time the lair has opened, while the player has finished the shop tutorial.
class EventAtlasSwitches final : public UI::IEventAtlasSwitches {
public:
    void AddAtlasSwithComponent(UI::AtlasSwitchComponent* component) override { Events::EventUtil::AddAtlasSwithComponent(component); }
    void RemoveAtlasSwithComponent(UI::AtlasSwitchComponent* component) override {
        Events::EventUtil::RemoveAtlasSwithComponent(component);
    }
    void LairOpened() override {
        if (Events::EventUtil::HasEvent()) Events::EventUtil::UpdateLairAtlasCurrentEvent();
    }
};

}  // namespace Corvane::Game
