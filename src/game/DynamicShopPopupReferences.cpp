/*
 * Fetches the running event's references, then loads up to three popup templates from its bundle
 * and reports them together in one callback. The loads share one heap-allocated state whose
 * counter tells which of them finishes last.
 */
#include "game/DynamicShopPopupReferences.h"

#include <memory>
#include <string>

#include "meta/shop/ShopUtil.h"
#include "ui/IUIContent.h"

namespace Corvane::Game {

bool DynamicShopPopupReferences::HasDynamicShopEvent() { return Shop::ShopUtil::HasDynamicShopEvent(); }

void DynamicShopPopupReferences::GetShopReferences(std::function<void(const PopupTemplates*)> loaded) {
    Shop::ShopUtil::GetShopReferences([loaded = std::move(loaded)](std::shared_ptr<Shop::Dynamic::DynamicShopReferences> references) {
        UI::IUIContent* content = UI::UIContent::Get();
        // Missing interface content is reported just like missing references.
        if (!references || content == nullptr) {
            if (loaded) loaded(nullptr);
            return;
        }
        struct Loading {
            PopupTemplates Templates;
            int Pending = 0;
            std::function<void(const PopupTemplates*)> Loaded;
        };
        // Each load callback holds a share of this state, keeping it alive until the last one has
        // run.
        auto loading = std::make_shared<Loading>();
        loading->Loaded = loaded;
        const struct {
            const std::string& name;
            Platform::ObjectRef<Platform::GameObject> PopupTemplates::* slot;
        } popups[] = {{references->RubyPopupPrefab, &PopupTemplates::RubiesPopup},
                      {references->GoldPopupPrefab, &PopupTemplates::GoldPopup},
                      {references->ConsumablePopupPrefab, &PopupTemplates::ConsumablePopup}};
        // Everything is counted before any load starts; otherwise a load that answers immediately
        // could bring the counter to zero and report too early. With ruby and gold named and
        // consumable empty, Pending starts at 2.
        for (const auto& popup : popups) {
            if (!popup.name.empty()) ++loading->Pending;
        }
        if (loading->Pending == 0) {
            // An event naming no templates still reports a set, with every slot empty, rather than
            // null.
            if (loaded) loaded(&loading->Templates);
            return;
        }
        for (const auto& popup : popups) {
            if (popup.name.empty()) continue;
            // A template name in the event's own bundle, looked up there only.
            content->LoadTemplate(references->BundleName, popup.name, [loading, slot = popup.slot](Platform::GameObject* found) {
                loading->Templates.*slot = Platform::ObjectRef<Platform::GameObject>(found);
                // The pointer leads into the shared state, so the receiver must copy what it wants
                // to keep.
                if (--loading->Pending == 0 && loading->Loaded) loading->Loaded(&loading->Templates);
            });
        }
    });
}

}  // namespace Corvane::Game
