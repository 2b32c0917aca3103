/*
 * Runs the offer from opening to answer: Setup stores the rewards and price, the opening steps
 * reset the state and fill the widgets, and Confirm or Cancel ends it. A confirm does not report
 * at once but starts a coroutine that plays the effect and then calls the base class's Confirm.
 * The cancelled and confirmed flags, together with the coroutine's handle, keep the two answers
 * from crossing.
 */
#include "screens/map/results/DoubleRewardConfirmationPopup.h"

#include "app/localization/LocalizationUtil.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/vip/VIPClientUtil.h"
#include "platform/engine/CloneMap.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "screens/map/results/RubiesWarning.h"
#include "ui/ProfanityPopup.h"
#include "ui/widgets/CvRenderQueueAdjuster.h"

namespace Corvane::GUI::Panels {

namespace {

void DoubleRewardLabelText(const Platform::ObjectRef<Platform::UI::Label>& label, const std::string& text) {
    if (Platform::UI::Label* l = label.Get()) l->SetText(text);
}

void SetActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void DoubleRewardConfirmationPopup::Setup(const std::shared_ptr<POCO::RewardInfo>& rewards, int price) {
    _rewards = rewards;
    _price = price;
    // One of the two buttons is shown at a time: a price of 50 shows the ruby button, a price of 0
    // the video button.
    SetActive(ConfirmRubyButton, price != 0);
    SetActive(ConfirmVideoButton, price == 0);
}

void DoubleRewardConfirmationPopup::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    _cancelled = false;
    // The cancelled flag is reset on each opening, but the buttons are bound on the first one
    // only.
    if (_buttonsBound) return;
    _buttonsBound = true;
    ButtonBinding::Bind(ConfirmButtonBehaviour, this, [](DoubleRewardConfirmationPopup& p) { p.Confirm(); });
    ButtonBinding::Bind(CancelButtonBehaviour, this, [](DoubleRewardConfirmationPopup& p) { p.Cancel(); });
}

void DoubleRewardConfirmationPopup::FinishOpeningPanel() {
    GenericConfirmationPopup::FinishOpeningPanel();
    _confirmed = false;
    // The render queue is set once per popup instance, while the labels, icons and picture below
    // are refreshed on each opening.
    if (!_renderQueueSet) {
        _renderQueueSet = true;
        Gameplay::Gfx::GFXHandler* gfx = DoubleLootGFX.Get();
        auto* adjuster = gfx != nullptr ? gfx->GetGameObject()->GetComponent<UI::CvRenderQueueAdjuster>() : nullptr;
        // Without an inner panel the base is 0 and the effect gets queue 20; with a panel starting
        // at 3000 it gets 3020.
        const Platform::UI::Panel* inner = InnerPanels.empty() ? nullptr : InnerPanels.front().Get();
        // Above the popup's first inner panel, so the effect draws over the rewards.
        if (adjuster != nullptr) adjuster->Setup((inner != nullptr ? inner->StartingRenderQueue : 0) + 20);
    }
    DoubleRewardLabelText(LabelPrice, std::to_string(_price));
    DoubleRewardLabelText(VipPointsLabel, std::to_string(VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(_price)));
    if (_rewards) IconCreator.CreateIcons(*_rewards, Rewards::IconsToCreate::All);
    if (UI::ProfanityPopup::LoadMinionTexture && MinionTexture.Get() != nullptr) {
        // The picture may arrive after the popup is destroyed, so the callback holds a testable
        // reference, not `this`, and checks the widget again as well.
        const Platform::ObjectRef<DoubleRewardConfirmationPopup> self(this);
        UI::ProfanityPopup::LoadMinionTexture(TextureName, [self](const std::string& texture) {
            DoubleRewardConfirmationPopup* popup = self.Get();
            if (popup == nullptr) return;
            if (Platform::UI::Texture* widget = popup->MinionTexture.Get()) widget->TextureName = texture;
        });
    }
}

void DoubleRewardConfirmationPopup::FinishClosingPanel() {
    // The next opening asks for the picture again, so it need not be kept while the popup is
    // closed.
    if (Platform::UI::Texture* widget = MinionTexture.Get()) widget->Clear();
    GenericConfirmationPopup::FinishClosingPanel();
}

void DoubleRewardConfirmationPopup::Confirm() {
    // A cancelled offer is over: no effect, no rubies popup, no late confirmation.
    if (_cancelled || HasReported()) return;
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    const Players::Player* player = handler != nullptr ? handler->Player.get() : nullptr;
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    // The rubies are held against the level's own price, as the double loot itself charges it.
    const int levelPrice = level != nullptr ? level->DoubleLootPrice : 0;
    // A free offer skips this check. With a level price of 12, a player holding 11 rubies gets the
    // warning and one holding 12 goes on. The return comes before the confirmed flag is set, so
    // the player can confirm again once there are enough rubies.
    if (_price > 0 && (player == nullptr || player->HardCurrency() < levelPrice)) {
        RubiesWarning::Open(Localization::LocalizationUtil::GetLocalizedText("NoRubyForDoubleLootPopupDescription"));
        return;
    }
    if (_confirmed) return;
    _confirmed = true;
    _confirming = StartCoroutine(WaitAndConfirm());
}

void DoubleRewardConfirmationPopup::Cancel() {
    GenericConfirmationPopup::Cancel();
    // The base class decides whether the cancel counts. If nothing has been reported after its
    // call, the offer is still open and a waiting confirm must be left running.
    if (!HasReported() || _cancelled) return;
    _cancelled = true;
    // The confirm that was waiting on its effect would otherwise report into a closed offer.
    StopCoroutine(_confirming);
    _confirming = {};
}

// The wait takes its full second even when no effect is linked.
Platform::Task DoubleRewardConfirmationPopup::WaitAndConfirm() {
    if (Gameplay::Gfx::GFXHandler* gfx = DoubleLootGFX.Get()) gfx->Play();
    co_yield Platform::WaitForSeconds{ConfirmEffectSeconds};
    // The handle is dropped before reporting, so a cancel that arrives during the report has no
    // running coroutine to stop.
    _confirming = {};
    // The base version is named explicitly, since this class's own Confirm would return at the
    // confirmed flag and nothing would be reported.
    if (!_cancelled) GenericConfirmationPopup::Confirm();
}

void DoubleRewardConfirmationPopup::RemapReferences(const Platform::CloneMap& map) {
    // The base class and the icon creator remap their own references; the rest are mapped here one
    // by one. A new widget reference in this class needs its own line, or a cloned popup would go
    // on using the source's widget.
    GenericConfirmationPopup::RemapReferences(map);
    MinionTexture = map.Map(MinionTexture);
    IconCreator.RemapReferences(map);
    LabelPrice = map.Map(LabelPrice);
    VipPointsLabel = map.Map(VipPointsLabel);
    ConfirmRubyButton = map.Map(ConfirmRubyButton);
    ConfirmVideoButton = map.Map(ConfirmVideoButton);
    DoubleLootGFX = map.Map(DoubleLootGFX);
}

}  // namespace Corvane::GUI::Panels
