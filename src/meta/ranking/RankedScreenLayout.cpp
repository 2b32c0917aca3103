/*
 * Both methods place a scene template through UI::LairScreenTemplate and return the panel
 * component found on the placed object. Place may give no object, and the result is then null, so
 * a caller must check it before use.
 */
#include "meta/ranking/RankedScreenLayout.h"

#include "meta/ranking/RankedMapPanel.h"
#include "meta/ranking/RankedPanel.h"
#include "platform/engine/GameObject.h"
#include "ui/LairScreenTemplate.h"

namespace Corvane::Ranking {

RankedPanel* RankedScreenLayout::Build(Platform::Transform* parent) {
    Platform::GameObject* screen = UI::LairScreenTemplate::Place(Template, parent);
    return screen != nullptr ? screen->GetComponent<RankedPanel>() : nullptr;
}

RankedMapPanel* RankedScreenLayout::BuildMap(Platform::Transform* parent) {
    Platform::GameObject* screen = UI::LairScreenTemplate::Place(MapTemplate, parent);
    return screen != nullptr ? screen->GetComponent<RankedMapPanel>() : nullptr;
}

}  // namespace Corvane::Ranking
