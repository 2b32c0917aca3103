/*
 * Draws one currency amount: the icon's sprite name comes from the shop's texture table, and the
 * label beside it is used only for amounts above 1.
 */
#include "pvp/shop/CurrencyRenderer.h"

#include <string>

#include "app/localization/LabelGroup.h"
#include "core/util/TextFormat.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"

namespace Corvane::Multiplayer {

void CurrencyRenderer::RenderCurrency(Players::CurrencyType currencyType, int quantity) {
    if (Platform::UI::Sprite* icon = Icon.Get()) {
        icon->SpriteName = std::string(MultiplayerShopGUIUtil::CurrencyTextureByType(currencyType));
    }
    Localization::LabelGroup* labels = Labelgroup.Get();
    if (labels == nullptr) return;
    // Zero and negative quantities hide the label just as 1 does.
    if (quantity <= 1) {
        labels->GetGameObject()->SetActive(false);
        return;
    }
    // Turned on again because an earlier call on this renderer may have hidden it; a quantity of 5
    // then reads "x5".
    labels->GetGameObject()->SetActive(true);
    labels->SetText(Util::TextFormat::FormatValues("x{0}", quantity));
}

// A card copied from its template draws on its own widgets, not on the template's.
void CurrencyRenderer::RemapReferences(const Platform::CloneMap& map) {
    Background = map.Map(Background);
    Icon = map.Map(Icon);
    Labelgroup = map.Map(Labelgroup);
}

}  // namespace Corvane::Multiplayer
