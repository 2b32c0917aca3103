/*
 * Makes the three news row components known by name to the component registry, ties the event
 * row's date label to its field, and routes a press on a ranked row to that row's own handler.
 */
#include "meta/news/NewsTemplateTypes.h"

#include "meta/news/NewsEventItem.h"
#include "meta/news/NewsOfferItem.h"
#include "meta/news/NewsRankedItem.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/UIClickAction.h"

namespace Corvane::News {

void NewsTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    ComponentTypeRegistry::Register<NewsEventItem>("NewsEventItem")
        .Link("EventDateLabel", [](NewsEventItem& row, Platform::Transform& target) {
            // The link hands over a Transform, so the label component is looked up on its game
            // object.
            row.EventDateLabel = target.GetGameObject()->GetComponent<Platform::UI::Label>();
        });
    ComponentTypeRegistry::Register<NewsOfferItem>("NewsOfferItem");
    ComponentTypeRegistry::Register<NewsRankedItem>("NewsRankedItem");
    // A ranked row opens the ranked screen when pressed.
    if (!UI::UIClickAction::HasAction("NewsRankedItem.OnClick")) {
        // The HasAction check keeps a repeated Register from adding this action twice.
        UI::UIClickAction::RegisterAction("NewsRankedItem.OnClick", [](Platform::GameObject& row) {
            if (NewsRankedItem* item = row.GetComponent<NewsRankedItem>()) item->OnClick();
        });
    }
}

}  // namespace Corvane::News
