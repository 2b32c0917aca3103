#include "meta/news/NewsTemplateTypes.h"

#include "meta/news/NewsEventItem.h"
#include "meta/news/NewsOfferItem.h"
#include "meta/news/NewsRankedItem.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Corvane::News {

void NewsTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    ComponentTypeRegistry::Register<NewsEventItem>("NewsEventItem")
        .Link("EventDateLabel", [](NewsEventItem& row, Platform::Transform& target) {
            row.EventDateLabel = target.GetGameObject()->GetComponent<Platform::UI::Label>();
        });
    ComponentTypeRegistry::Register<NewsOfferItem>("NewsOfferItem");
    ComponentTypeRegistry::Register<NewsRankedItem>("NewsRankedItem");
}

}  // namespace Corvane::News
