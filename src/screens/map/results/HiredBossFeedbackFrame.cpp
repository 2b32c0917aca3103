/*
 * Fills the hired boss's frame of an end-of-level panel from the player handler's hire record and
 * answers its two buttons. Start decides whether the frame shows at all; when it does, it requests
 * the avatar, writes the name, plays the opening animation and registers on the panel's closing.
 * That registration is the state to keep straight: the closing event and OnDestroy both end it
 * through Unsubscribe. The buttons keep nothing from Start and read the hire record again at each
 * click.
 */
#include "screens/map/results/HiredBossFeedbackFrame.h"

#include "app/localization/LocalizationUtil.h"
#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "items/UnitClassNew.h"
#include "items/UnitRace.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "net/records/config/UnitTypeText.h"
#include "platform/log/LogSink.h"
#include "platform/msgpack/DecodeError.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/AvatarComponent.h"
#include "player/platform/CVAnalytics.h"
#include "ui/InputValidationHelper.h"
#include "ui/MultilineInputPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::GUI::Panels {

namespace {

// The pointer is borrowed from the player handler, so callers fetch it afresh and do not store it.
// Null means no handler or no hire.
const POCO::BossForHire* HiredBoss() {
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->HiredBoss.get() : nullptr;
}

// "Avatar-<race>-<class>" of the hired boss's unit type; none for a type that does not read.
std::optional<std::string> AvatarName(const POCO::BossForHire& boss) {
    // Parse throws on a type it cannot read. Catching it here turns that into an empty result, so
    // Start loses only the avatar and still shows the name.
    try {
        const POCO::UnitType type = POCO::UnitTypeText::Parse(boss.UnitType);
        return "Avatar-" + Utils::EnumCache<Units::UnitRace>::String(static_cast<Units::UnitRace>(type.Race)) + "-" +
               Utils::EnumCache<Units::UnitClassNew>::String(static_cast<Units::UnitClassNew>(type.Class));
    } catch (const Platform::MsgPack::DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace

void HiredBossFeedbackFrame::Start() {
    _gaveFeedback = false;
    const POCO::BossForHire* hired = HiredBoss();
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    // A hire record alone is not enough: the player's current boss must also be flagged as hired,
    // or the frame hides.
    const auto* boss = handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
    if (hired == nullptr || boss == nullptr || !boss->HiredBoss) {
        _validBoss = false;
        // Returning here leaves the frame unregistered, so the later Unsubscribe from OnDestroy
        // finds no panel and does nothing.
        GetGameObject()->SetActive(false);
        return;
    }
    _validBoss = true;
    if (const auto avatar = AvatarName(*hired)) {
        if (Players::IAvatarTextures* textures = Players::IAvatarTextures::Current) {
            // The texture may arrive after the frame is gone, so the callback holds an ObjectRef
            // and checks it instead of capturing this.
            textures->LoadTexture(AvatarBundle, *avatar, [self = Platform::ObjectRef<HiredBossFeedbackFrame>(this)](const std::string& texture) {
                HiredBossFeedbackFrame* frame = self.Get();
                if (frame == nullptr) return;
                if (Platform::UI::Texture* widget = frame->BossAvatar.Get()) widget->TextureName = texture;
            });
        }
    } else {
        Platform::Debug::LogError("HiredBossFeedbackFrame: the hired boss's unit type does not read");
    }
    // Another player typed the name: its "[" must not open markup.
    if (Platform::UI::Label* name = BossName.Get()) name->SetPlayerText(hired->BossName.value_or(std::string()));
    if (UI::CVUIAnimation* animation = FrameAnimation.Get()) {
        animation->Relocate();
        animation->StartAnimation(false);
    }
    if (UI::BasePanel* panel = VictoryPanel.Get()) {
        // The action is kept in a member because Unregister must be given the same one that was
        // registered.
        _onClose = Gameplay::Callbacks::Action<>(this, &HiredBossFeedbackFrame::OnClosePanel);
        panel->OnClosePanelStart.Register(_onClose);
        _subscribed = Platform::ObjectRef<UI::BasePanel>(panel);
    }
}

// Can be called repeatedly: the reset reference makes a second call, such as OnDestroy after a
// normal close, a no-op.
void HiredBossFeedbackFrame::Unsubscribe() {
    if (UI::BasePanel* panel = _subscribed.Get()) panel->OnClosePanelStart.Unregister(_onClose);
    _subscribed.Reset();
}

void HiredBossFeedbackFrame::OnClosePanel() {
    if (UI::CVUIAnimation* animation = FrameAnimation.Get()) animation->StartAnimation(true);
    Unsubscribe();
}

void HiredBossFeedbackFrame::InspectButton() {
    // Sent before the checks below, so a click counts even when no popup can open.
    Analytics::CVAnalytics::CustomEvent("BossForHire - General", "InspectedPlayer", 1.0f, Analytics::CVAnalyticsEventType::Design,
                                        true);
    const POCO::BossForHire* hired = HiredBoss();
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (hired == nullptr || popups == nullptr) return;
    popups->OpenInspectPopup(hired->PlayerId.value_or(std::string()), UI::IInspectPopup::SourceInpect::BossForHire, std::string(),
                             nullptr, nullptr, 0);
}

void HiredBossFeedbackFrame::FeedbackButton() {
    const POCO::BossForHire* hired = HiredBoss();
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (hired == nullptr || popups == nullptr) return;
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    // The key doubles as the fallback title. If the table has "Message to {0}" and the boss is
    // Ann, the title becomes "Message to Ann"; without an entry it stays "FeedbackMessageTo",
    // which has no placeholder, so no name appears.
    std::string title = "FeedbackMessageTo";
    if (const auto& table = Localization::LocalizationUtil::Main) {
        if (auto it = table->Data.find(title); it != table->Data.end()) title = it->second;
    }
    const std::string name = hired->BossName.value_or(std::string());
    // The 3 is the length of "{0}", and only its first occurrence is replaced.
    if (const auto at = title.find("{0}"); at != std::string::npos) title.replace(at, 3, name);
    popups->OpenMultilineInputPopup(
        [](bool confirmed, UI::GenericConfirmationPopup* popup) {
            // Runs when the player answers, so it captures nothing from the frame and looks the
            // handler up again.
            UI::PopupHandler* handler = UI::PopupHandler::Instance();
            if (handler == nullptr) return;
            if (confirmed) {
                auto* input = dynamic_cast<UI::MultilineInputPopup*>(popup);
                Platform::UI::Input* field = input != nullptr ? input->MessageInput.Get() : nullptr;
                // A popup of another type or a missing input field gives an empty text, which
                // still goes through the validation.
                std::string text = field != nullptr ? field->Value() : std::string();
                // A refused text keeps the popup open; the accepted one goes nowhere.
                if (!UI::InputValidationHelper::ValidateBossForHireFeedbackInput(
                        text, "BossForHireMessagePopupProfanityTitle", "BossForHireMessagePopupProfanityDescription", true,
                        "BossForHireMessagePopupProfanityDescription", "BossForHireMessagePopupProfanityBalloon")) {
                    return;
                }
            }
            // Reached on cancel, which skips the validation, and on an accepted text.
            handler->ClosePopup(popup);
        },
        config ? config->MaxLengthOfBossForHireMessage : 0, title, "GenericSend", "GenericCancel", "GenericEmptyMessage");
}

void HiredBossFeedbackFrame::OnDestroy() { Unsubscribe(); }

}  // namespace Corvane::GUI::Panels
