#pragma once

// Which asset of this folder loads under which name, from which bundle and in which stages; the
// composition root (src/game/) registers them with the registry.

#include "core/registry/Alias.h"
#include "meta/events/ElementalWeekAsset.h"
#include "meta/events/EventPopupsAsset.h"
#include "meta/events/EventsSettingsAsset.h"
#include "meta/events/SpecialEventsAsset.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane {

template <>
struct Util::ConfigAssetRow<Events::ElementalWeekAsset> {
    static constexpr std::string_view Name = "ElementalWeekConfig";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Misc;
    static constexpr unsigned Stages = Util::AliasStage::Rest;
};
template <>
struct Util::ConfigAssetRow<Events::EventsSettingsAsset> {
    static constexpr std::string_view Name = "EventsSettings";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Misc;
    static constexpr unsigned Stages = Util::AliasStage::Rest;
};
template <>
struct Util::ConfigAssetRow<SpecialEvents::SpecialEventsAsset> {
    static constexpr std::string_view Name = "SpecialEventsConfig";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Misc;
    static constexpr unsigned Stages = Util::AliasStage::Rest;
};
template <>
struct Util::ConfigAssetRow<Events::EventPopupsAsset> {
    static constexpr std::string_view Name = "EventPopups";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Misc;
    static constexpr unsigned Stages = 0u;  // loaded on demand only
};

}  // namespace Corvane
