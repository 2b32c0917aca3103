/*
 * Builds the world around the shop tabs and gives tests helpers to drive it. SetUp fills the
 * process-wide slots the shop code reads (holder alias, texts, UI content, avatar textures, VIP
 * programme, player handler, items context), and TearDown clears most of them again before the
 * fixture's own members go. Purchases then run against the scripted transport: a test queues
 * Accepted() or Refused(), answers the top popup with Answer(), and the steps in there carry the
 * request and its reply through. Popups come from the templates registered in ShopContent, so a
 * popup name has to be known there before it can open.
 */
#pragma once

// What the shop's tabs need around them: the holder with the catalogue, the loaded player, the popup
// handler with its templates, the loading overlay, the texts, and the request pipeline on a
// scripted transport.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/LoaderHandler.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "items/ItemsWorld.h"
#include "meta/HolderAssetRows.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/vip_offers/VipConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/AvatarComponent.h"
#include "support/ServicePipelineFixture.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"

namespace ShopTests {

using Platform::GameObject;

// Bundles, popup templates and textures, all at once.
class ShopContent : public Corvane::UI::IUIContent, public Corvane::Players::IAvatarTextures {
public:
    // Keyed by asset name alone, as the bundle name is ignored. The templates are game objects
    // that this map only points to.
    std::unordered_map<std::string, GameObject*> Templates;
    std::optional<std::string> Text(std::string_view) const override { return std::nullopt; }
    // The bundle counts as loaded at once: the callback runs inside this call, so callers get no
    // frame of delay.
    void LoadBundle(const std::string&, std::function<void()> loaded) override { loaded(); }
    // A name without a template never calls back, so a popup missing from Templates stays pending
    // instead of arriving as null.
    void LoadTemplate(const std::string&, const std::string& assetName, std::function<void(GameObject*)> loaded) override {
        if (auto it = Templates.find(assetName); it != Templates.end()) loaded(it->second);
    }
    // Hands the asset name back as the texture, which lets a test tell by plain text which texture
    // was asked for.
    void LoadTexture(const std::string&, const std::string& assetName, std::function<void(const std::string&)> loaded) override {
        loaded(assetName);
    }
};

inline GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// The root is made inactive before the components are added, so the template itself does not show.
// Title and description are real labels because PopupTitle() and PopupText() read them back.
inline GameObject* PopupTemplate(const char* name) {
    GameObject* root = GameObject::Create(name);
    root->SetActive(false);
    auto* popup = root->AddComponent<Corvane::UI::GenericConfirmationPopup>();
    popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
    popup->PopupTitle = Child(root, "Title")->AddComponent<Platform::UI::Label>();
    popup->PopupDescription = Child(root, "Description")->AddComponent<Platform::UI::Label>();
    return root;
}

// Body of a successful reply: a return package left at its defaults. It still has to be wrapped in
// a FakeHttpAnswer.
inline std::vector<std::uint8_t> Accepted() {
    return Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{});
}

// Body of a refusal by the game's rules. Tests send it with an Ok answer, so the failure sits in
// the package's Error and not in the HTTP status.
inline std::vector<std::uint8_t> Refused(const char* error) {
    POCO::Misc::ReturnPackage refusal;
    refusal.Error = std::string(error);
    return Wire::MessagePackSerializer::Serialize(refusal);
}

class ShopFixture : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = holder;
        auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        texts->Data = {{"NoRubyGenericPopupDescription", "You need more rubies"},
                       {"BuyGoldConfirmationTitle", "Buy gold?"},
                       {"BuyGoldConfirmationDesc", "Buy {0} gold?"},
                       {"WarningNotEnoughVouchers", "Too few vouchers"}};
        Corvane::Localization::LocalizationUtil::Main = texts;
        // One template for each popup name used here; all share the same layout and differ only in
        // the name of their root.
        for (const char* name : {"RubiesPopup", "GoldPopup", "PricePopup"}) content.Templates[name] = PopupTemplate(name);
        Corvane::UI::UIContent::Install(&content);
        // The same object serves as UI content and as texture source, through two separate slots.
        contentSlot.emplace(Corvane::Players::IAvatarTextures::Current, &content);
        popups = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();

        GameObject* loaderObject = GameObject::Create("Loader");
        // The loader is kept inactive until its overlay is assigned, so whatever it does on
        // activation finds LoadingPanelObject set.
        loaderObject->SetActive(false);
        loader = loaderObject->AddComponent<Corvane::App::LoaderHandler>();
        GameObject* overlay = Child(loaderObject, "Overlay");
        overlay->AddComponent<Platform::UI::Panel>();
        loader->LoadingPanelObject = overlay;
        loaderObject->SetActive(true);

        // 0.1 VIP points a ruby; every bonus comes from the test's own context.
        auto programme = std::make_shared<POCO::VIP::VipConfig>();
        programme->HardCurrencyToVipPointsRate = 0.1f;
        Corvane::Players::Player::VipProgramme = programme;
        handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        handler->Player->Id = "p-1";
        // The player and the items context must see the same boss. The context takes only a raw
        // pointer, and the fixture's shared pointer keeps it valid for the whole test.
        boss = std::make_shared<Corvane::Players::Player::Boss>();
        boss->Id = 7;
        handler->Player->Bosses = {boss};
        items.Boss = boss.get();
        itemsSlot.emplace(Corvane::Units::Items::IItemsPlayerContext::Current, &items);
    }
    // The scoped slots are released first, while the content and items they point to still exist.
    // The holder alias is cleared last, so code run by the base teardown can still reach the
    // catalogue, though no longer the texts or the VIP programme.
    void TearDown() override {
        itemsSlot.reset();
        contentSlot.reset();
        Corvane::UI::UIContent::Install(nullptr);
        Corvane::Players::Player::VipProgramme = nullptr;
        Corvane::Localization::LocalizationUtil::Main = nullptr;
        ServicePipelineFixture::TearDown();
        Corvane::Util::Alias::Holder = nullptr;
    }

    Corvane::Players::Player& Player() { return *handler->Player; }
    Corvane::UI::GenericConfirmationPopup* Popup() { return popups->CurrentPopup(); }
    // Gives an empty string when no popup is open or the label is missing, so a test fails on the
    // comparison and not on a null pointer.
    std::string PopupTitle() {
        auto* popup = Popup();
        return popup != nullptr && popup->PopupTitle ? popup->PopupTitle->Text() : std::string();
    }
    std::string PopupText() {
        auto* popup = Popup();
        return popup != nullptr && popup->PopupDescription ? popup->PopupDescription->Text() : std::string();
    }
    // Answers the top popup and lets it close.
    void Answer(bool confirm) {
        auto* popup = Popup();
        // A fatal assertion leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_NE(popup, nullptr);
        if (confirm) {
            popup->Confirm();
        } else {
            popup->Cancel();
        }
        // Thirty steps cover more than the closing: in the purchase tests the request has been
        // sent, and a queued reply handled, by the time this returns.
        Step(30);
    }

    // Declared before contentSlot, and items before itemsSlot, so that each object outlives the
    // slot pointing to it even when TearDown has not reset it.
    ShopContent content;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IAvatarTextures*>> contentSlot;
    ItemsTests::FakePlayerContext items;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Units::Items::IItemsPlayerContext*>> itemsSlot;
    // These four point to components on game objects made in SetUp; the fixture does not delete
    // them.
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    Corvane::UI::PopupHandler* popups = nullptr;
    Corvane::App::LoaderHandler* loader = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
    std::shared_ptr<Corvane::Players::Player::Boss> boss;
};

}  // namespace ShopTests
