/*
 * Fills one boss row from either of two records and reports taps on it. Setup and SetupBossForHire
 * each keep their own record and drop the other, choose between the empty and the filled layout,
 * and pass race, class, name and level to Fill. Fill sets the widgets at once and asks for the
 * avatar, which OnTextureLoaded applies later. Selection comes from outside: SelectBoss only
 * raises the callback, and the owner answers with MarkAsSelected or UnmarkAsSelected.
 */
#include "social/inspect/InspectBossItem.h"

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/collections/EnumCache.h"
#include "core/util/TextFormat.h"
#include "items/bosses/BossInformation.h"
#include "items/formulas/ValuesUtil.h"
#include "player/helpers/BossUtil.h"
#include "net/records/social/BossForHire.h"
#include "platform/log/LogSink.h"
#include "platform/msgpack/DecodeError.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/WidgetTweens.h"
#include "player/model/AvatarComponent.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Social {

namespace {

using BossText = Localization::LocalizationUtil;

void SetBossActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* go = object.Get()) go->SetActive(active);
}

// A template with fewer colours than the row reads falls back to white rather than reading past them.
Platform::Color ColourAt(const std::vector<Platform::Color>& colours, std::size_t index) {
    return index < colours.size() ? colours[index] : Platform::Color::white;
}

}  // namespace

// The race text fills the first slot of the format and the class text the second. Fill builds the
// same name on its own, so a change to the naming has to be made in both.
std::string InspectBossItem::AvatarName(const Units::Items::BossInformation& boss) {
    return Util::TextFormat::Format(TEXTURE_ASSETNAME_FORMAT, {Utils::EnumCache<Units::UnitRace>::String(boss.UnitType.Race),
                                                               Utils::EnumCache<Units::UnitClassNew>::String(boss.UnitType.Class)});
}

void InspectBossItem::Awake() {
    auto* button = GetGameObject()->GetComponent<UI::UIButtonEnhanced>();
    if (button == nullptr) return;
    Platform::ObjectRef<InspectBossItem> self(this);
    button->onClick.Subscribe([self] {
        if (InspectBossItem* item = self.Get()) item->SelectBoss();
    });
}

// Exactly one of the two layouts is switched on, and the return value lets the callers stop before
// they read a null record.
bool InspectBossItem::ShowRow(bool shown) {
    SetBossActive(EmptyItemLabel, !shown);
    SetBossActive(BossInformationContainer, shown);
    return shown;
}

void InspectBossItem::Setup(std::shared_ptr<Units::Items::BossInformation> bossInformation, std::int32_t bossIndex) {
    // Counted up even when the row becomes empty, so an avatar still on its way cannot land on it.
    // If the first fill makes the count 1 and a second makes it 2, a texture asked for under 1 no
    // longer matches and is dropped.
    ++_fill;
    BossInformation = std::move(bossInformation);
    BossForHire.reset();
    // Stored before Fill, which derives the row's background from it.
    BossIndex = bossIndex;
    if (!ShowRow(BossInformation != nullptr)) return;
    const Units::Items::BossInformation& boss = *BossInformation;
    Fill(boss.UnitType.Race, boss.UnitType.Class, boss.Name, boss.ClampedExperienceLevel());
    if (auto* rank = RankSprite.Get()) rank->SpriteName = "Prestige-Rank-" + std::to_string(boss.Rank);
}

void InspectBossItem::SetupBossForHire(std::shared_ptr<const POCO::BossForHire> boss, std::int32_t bossIndex) {
    ++_fill;
    BossForHire = std::move(boss);
    BossInformation.reset();
    BossIndex = bossIndex;
    if (!ShowRow(BossForHire != nullptr)) return;
    Units::UnitType type;
    try {
        // Only the reading of the kind is inside the try, so a failure here does not skip the Fill
        // call below.
        type = Players::BossUtil::GetUnitType(BossForHire->UnitType);
    } catch (const Platform::MsgPack::DecodeError& error) {
        // A record whose kind cannot be read still shows its name and level.
        Platform::Debug::LogError("InspectBossItem: the boss for hire " + std::to_string(BossForHire->BossId) + ": " + error.what());
    }
    Fill(type.Race, type.Class, BossForHire->BossName.value_or(std::string()),
         Units::Items::ValuesUtil::GetClampedExperienceLevel(BossForHire->Experience));
}

void InspectBossItem::Fill(Units::UnitRace race, Units::UnitClassNew unitClass, const std::string& bossName, int level) {
    // With no avatar source installed the icon stays as it was and the rest of the row is still
    // filled.
    if (Players::IAvatarTextures* textures = Players::IAvatarTextures::Current) {
        Platform::ObjectRef<InspectBossItem> self(this);
        const std::uint64_t fill = _fill;
        const std::string avatar = Util::TextFormat::Format(TEXTURE_ASSETNAME_FORMAT, {Utils::EnumCache<Units::UnitRace>::String(race),
                                                                                       Utils::EnumCache<Units::UnitClassNew>::String(unitClass)});
        textures->LoadTexture(TEXTURE_ASSETBUNDLE_PATH, avatar, [self, fill](const std::string& texture) {
            InspectBossItem* item = self.Get();
            if (item != nullptr && item->_fill == fill) item->OnTextureLoaded(texture);
        });
    }
    // Another player's boss name: it cannot restyle the interface.
    if (auto* name = BossName.Get()) {
        name->SetPlayerText(bossName);
        name->SetColor(ColourAt(TextColors, 0));
    }
    BossLevelFormat = BossText::MainText("GenericBossLevel");
    if (auto* label = BossLevel.Get()) label->SetLabelValue(std::to_string(level), BossLevelFormat);
    // The resting colour follows the row's parity: row 4 gets 0 and row 3 gets 1. It is kept in a
    // member because UnmarkAsSelected has to return to the same colour.
    _defaultColorIndex = BossIndex % 2 == 0 ? 0 : 1;
    if (auto* background = BackgroundSprite.Get()) background->SetColor(ColourAt(BackgroundColors, static_cast<std::size_t>(_defaultColorIndex)));
    if (auto* icon = ClassSprite.Get()) {
        // The sprite's name is itself a text table entry with the class inserted, so editing that
        // entry changes which icon is looked up.
        icon->SpriteName = Util::TextFormat::FormatOrAsIs(BossText::MainText("GenericBossClass"), {Utils::EnumCache<Units::UnitClassNew>::String(unitClass)});
    }
}

void InspectBossItem::OnTextureLoaded(const std::string& texture) {
    auto* icon = BossIcon.Get();
    if (icon == nullptr) return;
    icon->TextureName = texture;
    // A deleted boss is drawn with a dark tint. A row for hire has no BossInformation and so never
    // takes this branch.
    if (BossInformation && BossInformation->Deleted) icon->SetColor(Platform::Color{0.25f, 0.25f, 0.25f, 1.0f});
}

// The second argument arrives as forceUpdate in InspectPopup::SelectBoss, so a tap on the row
// already selected changes nothing there.
void InspectBossItem::SelectBoss() { OnSelectBoss.Call(BossIndex, false); }

// A running tween is stopped before a new one starts; otherwise two tweens would write the same
// colour when the selection moves again within SelectionDuration.
void InspectBossItem::TweenTo(const Platform::Color& background, const Platform::Color& name) {
    if (_backgroundTweener.IsActive()) _backgroundTweener.Kill(false);
    if (_nameTweener.IsActive()) _nameTweener.Kill(false);
    if (auto* sprite = BackgroundSprite.Get()) _backgroundTweener = Platform::UI::WidgetTweens::Colour(sprite, background, SelectionDuration);
    if (auto* label = BossName.Get()) _nameTweener = Platform::UI::WidgetTweens::Colour(label, name, SelectionDuration);
}

void InspectBossItem::MarkAsSelected() { TweenTo(ColourAt(BackgroundColors, 2), ColourAt(TextColors, 1)); }

void InspectBossItem::UnmarkAsSelected() {
    TweenTo(ColourAt(BackgroundColors, static_cast<std::size_t>(_defaultColorIndex)), ColourAt(TextColors, 0));
}

void InspectBossItem::RemapReferences(const Platform::CloneMap& map) {
    BossInformationContainer = map.Map(BossInformationContainer);
    BossIcon = map.Map(BossIcon);
    BossName = map.Map(BossName);
    BossLevel = map.Map(BossLevel);
    ClassSprite = map.Map(ClassSprite);
    RankSprite = map.Map(RankSprite);
    EmptyItemLabel = map.Map(EmptyItemLabel);
    BackgroundSprite = map.Map(BackgroundSprite);
    // The copy starts with no listeners, no record and empty tween handles, so its taps do not
    // reach the source's owner and its TweenTo does not stop the source's tweens.
    OnSelectBoss.Clear();
    BossInformation.reset();
    BossForHire.reset();
    _fill = 0;
    _nameTweener = {};
    _backgroundTweener = {};
}

}  // namespace Corvane::Social
