#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "items/UnitType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"

namespace Corvane::Units::Items {
class BossInformation;
}
namespace POCO {
struct BossForHire;
}
namespace Platform {
class CloneMap;
class GameObject;
}  // namespace Platform
namespace Corvane::Localization {
class LocalizeLabel;
}

namespace Corvane::Social {

// One row of a boss list (an inspected player's bosses, or the bosses offered for hire): avatar,
// name, level within its prestige cycle, class and prestige-rank icons, on a background that
// alternates by row and changes while it is selected. The list owns the rows and decides the
// selection; a tap only raises OnSelectBoss.
//
// Lifetime contract: the avatar arrives on a later frame and is dropped when the row is gone or has
// been filled again since it was asked for.
class InspectBossItem : public Platform::Component {
public:
    static constexpr const char* TEXTURE_ASSETBUNDLE_PATH = "sprites/bossavatars";
    static constexpr const char* TEXTURE_ASSETNAME_FORMAT = "Avatar-Ingame-{0}-{1}";
    static constexpr float SelectionDuration = 0.2f;

    Callback<std::int32_t, bool> OnSelectBoss{1, false};

    // 0 and 1: the resting backgrounds of even and odd rows; 2: the selected background.
    std::vector<Platform::Color> BackgroundColors{Platform::Color{0.2f, 0.2f, 0.2f, 1.0f}, Platform::Color{0.25f, 0.25f, 0.25f, 1.0f},
                                                  Platform::Color{0.6f, 0.45f, 0.1f, 1.0f}};
    // 0: the resting name colour; 1: the selected one.
    std::vector<Platform::Color> TextColors{Platform::Color::white, Platform::Color{1.0f, 0.85f, 0.3f, 1.0f}};

    std::int32_t BossIndex = 0;
    std::shared_ptr<Units::Items::BossInformation> BossInformation;
    std::shared_ptr<const POCO::BossForHire> BossForHire;

    Platform::ObjectRef<Platform::GameObject> BossInformationContainer;
    Platform::ObjectRef<Platform::UI::Texture> BossIcon;
    Platform::ObjectRef<Platform::UI::Label> BossName;
    Platform::ObjectRef<Localization::LocalizeLabel> BossLevel;
    Platform::ObjectRef<Platform::UI::Sprite> ClassSprite;
    Platform::ObjectRef<Platform::UI::Sprite> RankSprite;
    Platform::ObjectRef<Platform::GameObject> EmptyItemLabel;
    Platform::ObjectRef<Platform::UI::Sprite> BackgroundSprite;
    std::string BossLevelFormat;

    // None gives the empty row.
    void Setup(std::shared_ptr<Units::Items::BossInformation> bossInformation, std::int32_t bossIndex);
    // A boss for hire: its kind read from the record's unit type text, its level from its
    // experience; it carries no prestige rank, so the rank icon keeps the template's. None gives the
    // empty row.
    void SetupBossForHire(std::shared_ptr<const POCO::BossForHire> boss, std::int32_t bossIndex);
    void SelectBoss();
    void MarkAsSelected();
    void UnmarkAsSelected();

    // The avatar's asset name for a boss.
    static std::string AvatarName(const Units::Items::BossInformation& boss);

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void OnTextureLoaded(const std::string& texture);
    // The empty row when `shown` is false; true when the boss widgets are to be filled.
    bool ShowRow(bool shown);
    void Fill(Units::UnitRace race, Units::UnitClassNew unitClass, const std::string& name, int level);
    void TweenTo(const Platform::Color& background, const Platform::Color& name);

    int _defaultColorIndex = 0;
    std::uint64_t _fill = 0;
    Platform::Tweening::TweenHandle _nameTweener;
    Platform::Tweening::TweenHandle _backgroundTweener;
};

}  // namespace Corvane::Social
