/*
 * Runs the shop's node on the world map: its float, its title, its open or dimmed look and its
 * tap. Awake takes the holder's resting place and a random phase, and each Update places the
 * holder from those two. Being enabled or disabled switches the touch area, tint and infos
 * together and starts or ends listening for language changes. A tap passes through a one-frame
 * task before the shop popup opens.
 */
#include "screens/map/worldmap/ShopNode.h"

#include <cmath>

#include "app/localization/LocalizationUtil.h"
#include "core/util/CVRandom.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Time.h"
#include "screens/map/worldmap/MapPanel.h"
#include "ui/PopupHandler.h"

namespace Corvane::GUI::WorldMap {

namespace {
using Changed = Callback<>::ActionType;
}  // namespace

void ShopNode::Awake() {
    SetTitles();
    // The resting place has to be read before the first Update moves the holder, since every later
    // position is worked out from it.
    if (Platform::Transform* holder = InfosHolder.Get()) _startPosition = holder->LocalPosition();
    // A random start between 0 and 1 radian keeps nodes from bobbing in step.
    _sinMovement = Gameplay::Wrappers::CVRandom::GlobalRandom().RangeF(0.0f, 1.0f);
}

void ShopNode::OnEnable() {
    SetActive(true, true);
    SetTitles();
    // The flag pairs one registration with one removal, however often the node is switched on and
    // off.
    if (!_listening) {
        Localization::LocalizationUtil::OnLanguageChanged.Register(Changed(this, &ShopNode::SetTitles));
        _listening = true;
    }
}

void ShopNode::OnDisable() {
    if (_listening) {
        Localization::LocalizationUtil::OnLanguageChanged.Unregister(Changed(this, &ShopNode::SetTitles));
        _listening = false;
    }
    SetActive(false, true);
}

void ShopNode::SetTitles() {
    const auto& table = Localization::LocalizationUtil::Main;
    std::string title;
    // With no language table, or no entry for the key, the title stays empty and the labels are
    // blanked.
    if (table) {
        auto it = table->Data.find(MapTitleKey);
        if (it != table->Data.end()) title = it->second;
    }
    const auto font = Localization::LocalizationUtil::Fonts.find(NodeMapTitleFont);
    for (const auto& ref : Labels) {
        Platform::UI::Label* label = ref.Get();
        if (label == nullptr) continue;
        label->SetText(title);
        // A language without this font role leaves the label's font alone; the size is set either
        // way.
        if (font != Localization::LocalizationUtil::Fonts.end()) label->Font = font->second;
        label->FontSize = DEFAULT_FONT_SIZE;
    }
}

// The touch area and the infos follow the state on every call, while the tint changes only when
// asked for.
void ShopNode::SetActive(bool active, bool colorChange) {
    _active = active;
    if (Platform::UI::TouchArea* collider = Collider.Get()) collider->SetEnabled(active);
    if (colorChange) {
        if (Platform::Renderer* renderer = NodeRenderer.Get()) {
            if (Platform::Material* material = renderer->GetMaterial()) material->SetColor("_TintColor", active ? ActiveTint : InactiveTint);
        }
    }
    if (Platform::GameObject* infos = ActiveInfos.Get()) infos->SetActive(active);
}

void ShopNode::Update() {
    Platform::Transform* holder = InfosHolder.Get();
    if (holder == nullptr) return;
    Platform::Vector3 position = _startPosition;
    // The offset is added to the resting place and not to the current position, so the bob can't
    // drift. The sine keeps it within 0.025 either way: a phase of 0 gives no offset, and about
    // 1.57 gives the full 0.025. At speed 1 a full cycle takes about 6.28 seconds.
    position.z += std::sin(_sinMovement) * _sinMagnitude;
    holder->SetLocalPosition(position);
    _sinMovement += Platform::Time::deltaTime() * _sinSpeed;
}

void ShopNode::OnTap() {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups != nullptr && popups->CurrentPopup() != nullptr) return;
    // One wait at a time: a second tap in the same frame opens one shop.
    if (!_tap.IsNone() && _tap.IsRunning()) return;
    _tap = StartCoroutine(OpenShopNextFrame());
}

Platform::Task ShopNode::OpenShopNextFrame() {
    co_yield nullptr;
    // Checked after the wait, so a playthrough change that began during the tap's frame also
    // cancels the shop, before the click sound plays.
    if (MapPanel::ChangingPlaythrough) co_return;
    Platform::Audio::AudioManager::PlaySound("WorldMap-Node-Click");
    // The handler is fetched anew because the one seen at the tap may be gone a frame later.
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->OpenCrawlingDragonShopPopup(nullptr);
}

void ShopNode::RemapReferences(const Platform::CloneMap& map) {
    InfosHolder = map.Map(InfosHolder);
    ActiveInfos = map.Map(ActiveInfos);
    NodeCenter = map.Map(NodeCenter);
    NodeRenderer = map.Map(NodeRenderer);
    Collider = map.Map(Collider);
    for (auto& label : Labels) label = map.Map(label);
}

}  // namespace Corvane::GUI::WorldMap
