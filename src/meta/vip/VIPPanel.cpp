/*
 * Draws the VIP screen: the player's tier and progress, the list of tiers, the rewards of the
 * selected tier and the countdown to the daily reward. Opening starts the countdown and runs
 * Setup, which fills the header and list and selects the player's own tier; a click on an entry
 * repeats only the selection. Entries and privilege lines are spawned on demand, then hidden and
 * reused. Setup runs again on a language change while the panel is enabled, so its steps have to
 * be repeatable.
 */
#include "meta/vip/VIPPanel.h"

#include <string>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/util/TextFormat.h"
#include "core/util/TimeUtil.h"
#include "core/util/Utility.h"
#include "meta/vip/VIPItem.h"
#include "meta/vip/VIPUtil.h"
#include "net/records/vip_offers/VipTiers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RewardItemGui.h"

namespace Corvane::VIP {

namespace {

using Localization::LocalizationUtil;
using POCO::VIP::VipTierConfig;

int PlayerPoints() {
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr && player->VipData ? player->VipData->VipPoints : 0;
}

// The pointer is borrowed, and the tiers used below live inside this configuration. They are
// fetched anew for each use and not stored in the panel, because a replaced programme would leave
// them dangling.
const POCO::VIP::VipConfig* Programme() { return Players::Player::VipProgramme.get(); }

const VipTierConfig* TierOfLevel(int level) {
    const POCO::VIP::VipConfig* config = Programme();
    return config != nullptr ? VIPUtil::GetVipConfigByLevel(*config, level) : nullptr;
}

// The player's tier; none below the first tier.
const VipTierConfig* PlayerTier() {
    const POCO::VIP::VipConfig* config = Programme();
    return config != nullptr ? VIPUtil::GetVipTierConfig(*config, PlayerPoints()) : nullptr;
}

// The tier right above the player's: the first tier when the player has none yet.
const VipTierConfig* NextTier(const VipTierConfig* tier) {
    const POCO::VIP::VipConfig* config = Programme();
    if (config == nullptr) return nullptr;
    // The search goes by level, not by list position: a player at level 3 gets the tier of level
    // 4. At the top no tier matches and the result is null.
    if (tier != nullptr) return TierOfLevel(tier->VipLevel + 1);
    const auto& tiers = Util::Utility::Items(config->Tiers);
    for (const auto& first : tiers) {
        // Empty entries are skipped. Taking the first filled one relies on the list starting with
        // the lowest tier.
        if (first) return first.get();
    }
    return nullptr;
}

void SetQuantity(const Platform::ObjectRef<Players::RewardItemGui>& reward, const std::string& text) {
    Players::RewardItemGui* gui = reward.Get();
    if (gui == nullptr) return;
    if (Platform::UI::Label* label = gui->QuantityLabel.Get()) label->SetText(text);
}

// Null means there is no template, no copy or no T on the copy itself. Callers stop spawning then,
// since another try would end the same way. Without a table the copy is made without a parent.
template <class T>
T* Spawn(const Platform::ObjectRef<Platform::GameObject>& original, const Platform::ObjectRef<Platform::UI::Table>& parent) {
    const Platform::GameObject* source = original.Get();
    if (source == nullptr) return nullptr;
    Platform::Transform* under = parent ? &parent->GetGameObject()->GetTransform() : nullptr;
    Platform::GameObject* copy = Platform::Object::Instantiate(source, under);
    return copy != nullptr ? copy->GetComponent<T>() : nullptr;
}

// The member pointer lets one loop read a different field of the reward bundle for each line. Key
// names the localized text that the value is put into.
struct Privilege {
    const char* Key;
    float POCO::VIP::VipPermanentRewardBundle::*Modifier;
};

// Lines 1 to 9 of the privilege list; line 0 is the lucky charm cap.
constexpr Privilege Privileges[] = {
    {"VIPRubyMultiplierDescription", &POCO::VIP::VipPermanentRewardBundle::HardCurrencyPackAmmountMultiplier},
    {"VIPGoldMultiplierDescription", &POCO::VIP::VipPermanentRewardBundle::SoftCurrencyPackAmmountMultiplier},
    {"VIPBossSlotMultiplierDescription", &POCO::VIP::VipPermanentRewardBundle::BossSlotPriceMultiplier},
    {"VIPInvetoryUpgradeMultiplierDescription", &POCO::VIP::VipPermanentRewardBundle::InvetoryUpgradePriceMultiplier},
    {"VIPRenameBossPriceMultiplierDescription", &POCO::VIP::VipPermanentRewardBundle::RenameBossPriceMultiplier},
    {"VIPSwitchSkillMultiplierDescription", &POCO::VIP::VipPermanentRewardBundle::SwitchSkillPriceMultiplier},
    {"VIPresetSkillMultiplierDescription", &POCO::VIP::VipPermanentRewardBundle::ResetSkillPriceMultiplier},
    {"VIPPotionMultiplierDescription", &POCO::VIP::VipPermanentRewardBundle::PotionPriceMultiplier},
    {"VIPBoostersMultiplierDescription", &POCO::VIP::VipPermanentRewardBundle::BoostersPriceMultiplier},
};

}  // namespace

// The cached panel is used unless it is gone or about to be destroyed; then the scene is searched
// and the cache overwritten. A search that finds nothing caches null, so the next call searches
// again.
VIPPanel* VIPPanel::Instance() {
    if (VIPPanel* live = _instance.Get()) {
        if (!live->IsDestroyPending()) return live;
    }
    VIPPanel* found = Platform::Object::FindObjectOfType<VIPPanel>();
    _instance = Platform::ObjectRef<VIPPanel>(found);
    return found;
}

void VIPPanel::Awake() { _instance = Platform::ObjectRef<VIPPanel>(this); }

// A language change runs the whole Setup, which also moves the selection back to the player's own
// tier.
void VIPPanel::OnEnable() { LocalizationUtil::OnLanguageChanged.Register({this, &VIPPanel::Setup}); }

void VIPPanel::OnDisable() { LocalizationUtil::OnLanguageChanged.Unregister({this, &VIPPanel::Setup}); }

void VIPPanel::OnDestroy() {
    // The click handlers point at this panel, so they are taken off the entries before it goes; an
    // entry outliving it would otherwise call a destroyed object.
    HideItems();
    UI::BasePanel::OnDestroy();
}

void VIPPanel::StartOpeningPanel() {
    UI::BasePanel::StartOpeningPanel();
    // Opened again before it closed: the running countdown goes on alone.
    if (!_countdown.IsRunning()) _countdown = StartCoroutine(Countdown());
    Setup();
}

void VIPPanel::FinishClosingPanel() {
    StopCoroutine(_countdown);
    // An emptied handle makes the next opening start a new countdown.
    _countdown = {};
    HideItems();
    UI::BasePanel::FinishClosingPanel();
}

// The entries must be filled before the selection, which compares their VIPLevel to place the
// highlight. Below the first tier the selection gets null: no highlight, reward amounts of 0 and
// no privilege lines.
void VIPPanel::Setup() {
    const VipTierConfig* tier = PlayerTier();
    SetupPlayerTier(tier);
    SpawnItems();
    SelectTier(tier);
}

void VIPPanel::SetupPlayerTier(const VipTierConfig* tier) {
    // Below the first tier the player has no tier name to show.
    const std::string name = tier != nullptr ? tier->VipName.value_or(std::string()) : std::string();
    for (const auto& label : VIPTierLabels) {
        if (Localization::LocalizeLabel* widget = label.Get()) widget->SetLabelKey(name, "{0}");
    }
    const int points = PlayerPoints();
    const VipTierConfig* next = NextTier(tier);
    // These starting values serve the top tier and a missing programme: the bare points and a full
    // bar.
    std::string progress = std::to_string(points);
    float fill = 1.0f;
    if (next != nullptr) {
        // Progress counts from 0, not from where the current tier began: 150 points towards 200
        // show "150/200" and fill 0.75 of the bar, even if the current tier started at 100.
        progress = Util::TextFormat::FormatOrAsIs("{0}/{1}", {std::to_string(points), std::to_string(next->RequiredEvilPoints)});
        // A next tier that asks for no points is reached: full, rather than a division by 0.
        fill = next->RequiredEvilPoints > 0 ? static_cast<float>(points) / static_cast<float>(next->RequiredEvilPoints) : 1.0f;
    }
    if (Platform::UI::Label* label = VipPointsProgressLabel.Get()) label->SetText(progress);
    if (Platform::UI::Sprite* line = ProgressionLine.Get()) line->FillAmount = Platform::Mathf::Clamp01(fill);
}

void VIPPanel::SpawnItems() {
    // Stands in for a missing programme, giving an empty list. It is static and const like the
    // real one, so the choice below copies nothing and the list stays valid for the whole method.
    static const POCO::VIP::VipConfig none;
    const POCO::VIP::VipConfig* config = Programme();
    const auto& tiers = Util::Utility::Items((config != nullptr ? *config : none).Tiers);
    // The pool grows but does not shrink: with 5 entries and a programme of 3 tiers, the last two
    // stay hidden. On a failed spawn the break is essential, as the size would never reach the
    // target.
    while (_vipItems.size() < tiers.size()) {
        _vipItems.emplace_back(Spawn<VIPItem>(VipItemTemplate, VipItemsTable));
        if (!_vipItems.back()) {
            _vipItems.pop_back();
            Platform::Debug::LogError("VIPPanel: the tier entry template holds no VIPItem");
            break;
        }
    }
    // Clears the previous pass first. Without it a second Setup would register the click handler
    // again on entries that still have it, and entries past a shortened list would stay visible.
    HideItems();
    const VipTierConfig* player = PlayerTier();
    const VipTierConfig* next = NextTier(player);
    for (std::size_t i = 0; i < tiers.size() && i < _vipItems.size(); ++i) {
        const VipTierConfig* tier = tiers[i].get();
        VIPItem* item = _vipItems[i].Get();
        // An empty tier leaves its entry hidden, so entry and tier keep the same index.
        if (tier == nullptr || item == nullptr) continue;
        if (Platform::UI::Sprite* sprite = item->MainSprite.Get()) sprite->SpriteName = tier->TexturePath.value_or(std::string());
        if (Platform::UI::Label* points = item->VipPointsRequired.Get()) points->SetText(std::to_string(tier->RequiredEvilPoints));
        for (const auto& label : item->Name) {
            if (Localization::LocalizeLabel* widget = label.Get()) widget->SetLabelKey(tier->VipName.value_or(std::string()), "{0}");
        }
        // The entry keeps the level rather than the tier pointer, and a click looks the tier up
        // again in the programme of that moment.
        item->VIPLevel = tier->VipLevel;
        // Comparing addresses is enough because both pointers lead into the same programme. At the
        // top tier `next` is null and no entry gets the button.
        if (Platform::GameObject* button = item->GetButtonHolder.Get()) button->SetActive(tier == next);
        item->OnClicked.Register({this, &VIPPanel::OnItemClicked});
        item->GetGameObject()->SetActive(true);
    }
    if (Platform::UI::Table* table = VipItemsTable.Get()) table->Reposition();
}

// Also meets entries that were just spawned and have no handler yet, or were hidden before, so it
// may run any number of times.
void VIPPanel::HideItems() {
    for (const auto& ref : _vipItems) {
        VIPItem* item = ref.Get();
        if (item == nullptr) continue;
        item->OnClicked.Unregister({this, &VIPPanel::OnItemClicked});
        item->GetGameObject()->SetActive(false);
    }
}

void VIPPanel::OnItemClicked(VIPItem* item) {
    if (item == nullptr) return;
    // A level no tier has (the programme changed under the list) selects nothing.
    const VipTierConfig* tier = TierOfLevel(item->VIPLevel);
    if (tier != nullptr) SelectTier(tier);
}

// Changes only what is displayed; the player's tier and points are not touched. Null is a valid
// argument and clears the selection.
void VIPPanel::SelectTier(const VipTierConfig* tier) {
    for (const auto& ref : _vipItems) {
        VIPItem* item = ref.Get();
        if (item == nullptr) continue;
        if (Platform::UI::Sprite* background = item->BackgroundSprite.Get()) {
            background->GetGameObject()->SetActive(tier != nullptr && item->VIPLevel == tier->VipLevel);
        }
    }
    const auto* recurrent = tier != nullptr ? tier->RecurrentRewards.get() : nullptr;
    SetQuantity(HardCurrencyReward, std::to_string(recurrent != nullptr ? recurrent->HardCurrency : 0));
    SetQuantity(SoftCurrencyReward, std::to_string(recurrent != nullptr ? recurrent->SoftCurrency : 0));
    // The text is the same for each selection, as the daily reward fills the charms to the cap
    // instead of adding an amount.
    SetQuantity(LuckCharmReward, LocalizationUtil::GetLocalizedText("VIPFullRefill"));

    while (_permanentRewardsItems.size() < static_cast<std::size_t>(PrivilegeLines)) {
        _permanentRewardsItems.emplace_back(Spawn<Platform::UI::Label>(PermanentPrivilegesTemplate, PermanentRewardsTable));
        if (!_permanentRewardsItems.back()) {
            _permanentRewardsItems.pop_back();
            Platform::Debug::LogError("VIPPanel: the privilege line template holds no label");
            break;
        }
    }
    // All lines go dark first, because the tier selected before may have shown privileges that
    // this one lacks.
    for (const auto& line : _permanentRewardsItems) {
        if (Platform::UI::Label* label = line.Get()) label->GetGameObject()->SetActive(false);
    }
    const auto show = [this](std::size_t position, const char* key, const std::string& value) {
        // Fewer labels than lines exist when spawning failed, so a line without a label is
        // dropped.
        if (position >= _permanentRewardsItems.size()) return;
        Platform::UI::Label* label = _permanentRewardsItems[position].Get();
        if (label == nullptr) return;
        label->SetText(Util::TextFormat::FormatOrAsIs(LocalizationUtil::GetLocalizedText(key), {value}));
        label->GetGameObject()->SetActive(true);
    };
    if (tier != nullptr) {
        // The cap gained over the tier below; a level 2 or more without a tier below gains its whole cap.
        const VipTierConfig* below = tier->VipLevel >= 2 ? TierOfLevel(tier->VipLevel - 1) : nullptr;
        // With caps of 20 at level 1 and 30 at level 2, level 2 shows 10 and level 1 shows its
        // whole 20.
        show(0, "VIPLuckCharmCapDesc", std::to_string(tier->LuckyCharmCap - (below != nullptr ? below->LuckyCharmCap : 0)));
        if (const auto* permanent = tier->PermanentRewards.get()) {
            for (std::size_t i = 0; i < std::size(Privileges); ++i) {
                const float modifier = permanent->*Privileges[i].Modifier;
                // A modifier of 0 is no privilege and its line stays hidden. The other lines keep
                // their own labels and do not move up to fill the gap.
                if (modifier == 0.0f) continue;
                // Truncated toward zero, without its sign: the key's text says discount or bonus.
                const int whole = Platform::Mathf::Abs(Platform::Mathf::FloatToInt<int>(modifier));
                show(i + 1, Privileges[i].Key, std::to_string(whole) + "%");
            }
        }
    }
    // The table is laid out again once the visible lines are settled, and the scroll returns to
    // its start afterwards, so a new selection is read from the top.
    if (Platform::UI::Table* table = PermanentRewardsTable.Get()) table->Reposition();
    if (Platform::UI::ScrollView* scroll = PermanentRewardsScroll.Get()) scroll->ResetPosition();
}

// Loops without an end of its own; FinishClosingPanel stops it. Player and clock are read on each
// pass, so either may arrive late or vanish: the label then keeps its last text and the loop goes
// on.
Platform::Task VIPPanel::Countdown() {
    while (true) {
        const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
        Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
        if (player != nullptr && clock != nullptr) {
            // Without VIP state the earliest possible date stands for a reward that was never
            // given.
            const Platform::DateTime last =
                player->VipData ? player->VipData->LastTimeRecurrentRewardsGiven : Platform::DateTime::MinValue;
            const int seconds = VIPUtil::GetSecondsTillNextRecurrentReward(last, clock->ServerDateSkewed());
            if (Platform::UI::Label* label = VipDailyRewardTimerLabel.Get()) {
                label->SetText(Utils::TimeUtil::GetTimeFormatted(seconds, LocalizationUtil::GetLocalizedText("VIPDailyRewardTimer"), true));
            }
        }
        // Waits in real time, so a paused or slowed game does not hold it up. The remaining
        // seconds are worked out from the server clock on each pass, so a late wake-up adds no
        // drift.
        co_yield Platform::WaitForSecondsRealtime{1.0f};
    }
}

}  // namespace Corvane::VIP
