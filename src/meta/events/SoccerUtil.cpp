/*
 * Turns a level's special event into objective lines and, at the end of a soccer game, into a loot
 * bonus. Before the game GetSpecialObjectives gives the lines without an outcome; afterwards
 * CompleteGame finds the event again by level id, has ComputeSpecialObjectives judge the score,
 * and stores the lines and the bonus in statics of the level code. Both paths build soccer lines
 * with MountSpecialObjectiveDescription, so their texts agree.
 */
#include "meta/events/SoccerUtil.h"

#include <stdexcept>
#include <string>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/SoccerReferences.h"
#include "level/flow/scene/SpecialEventsUtil.h"
#include "meta/events/SpecialEventsAsset.h"
#include "platform/log/LogSink.h"

namespace Corvane::SpecialEvents {

namespace {

// Puts one value into a localized text. A text whose placeholders do not fit is logged and
// returned unformatted, so a bad translation does not stop the end of a level.
template <class V>
std::string Formatted(std::string_view key, const V& value) {
    const std::string format = Localization::LocalizationUtil::GetLocalizedText(key);
    try {
        return Util::TextFormat::FormatValues(format, value);
    } catch (const std::invalid_argument& error) {
        Platform::Debug::LogError(std::string("SoccerUtil: ") + error.what());
        return format;
    }
}

}  // namespace

// The result points into the asset's own list, so it must not be kept beyond a change or reload of
// that asset.
const SpecialEvent* SoccerUtil::EventOfLevel(int levelId) {
    const auto config = Util::Alias::Get<SpecialEventsAsset>();
    return config ? config->EventOfLevel(levelId) : nullptr;
}

std::optional<std::vector<Level::SpecialObjectiveDescription>> SoccerUtil::GetSpecialObjectives(const SpecialEvent* specialEvent) {
    if (specialEvent == nullptr) return std::nullopt;
    // Soccer goes first and its answer is final: a soccer event without objectives gives none,
    // without trying the description.
    if (specialEvent->Soccer) return GetSpecialObjectiveDescriptions(specialEvent->Soccer.get());
    if (specialEvent->Description) return GetDescriptions(*specialEvent->Description);
    return std::nullopt;
}

std::vector<Level::SpecialObjectiveDescription> SoccerUtil::GetDescriptions(const SpecialEventDescriptionAsset& asset) {
    std::vector<Level::SpecialObjectiveDescription> lines;
    for (const std::string& key : asset.Descriptions) {
        Level::SpecialObjectiveDescription& line = lines.emplace_back();
        line.Title = key;
        line.HideCheckbox = asset.HideCheckbox;
    }
    return lines;
}

Level::SpecialObjectiveDescription SoccerUtil::MountSpecialObjectiveDescription(const Level::SoccerSpecialObjective& objective) {
    Level::SpecialObjectiveDescription line;
    line.Title = Formatted("WorldCup_EventTitle", objective.Advantange);
    // The increase is stored as a fraction and shown as a percentage: 0.25 is passed to the text
    // as 25.
    line.Reward = Formatted("SpecialEvent_LootIncrease", objective.LootIncrease * 100.0f);
    line.TitleIsText = true;
    return line;
}

std::optional<std::vector<Level::SpecialObjectiveDescription>> SoccerUtil::GetSpecialObjectiveDescriptions(const Level::SoccerAsset* soccerConfig) {
    if (soccerConfig == nullptr || soccerConfig->SpecialObjectives.empty()) return std::nullopt;
    std::vector<Level::SpecialObjectiveDescription> lines;
    for (const Level::SoccerSpecialObjective& objective : soccerConfig->SpecialObjectives) {
        lines.push_back(MountSpecialObjectiveDescription(objective));
    }
    return lines;
}

SoccerUtil::ComputedSpecialObjectives SoccerUtil::ComputeSpecialObjectives(const Level::SoccerAsset* soccerConfig,
                                                                           const Level::SoccerGame& game, bool won) {
    ComputedSpecialObjectives result;
    if (soccerConfig == nullptr || soccerConfig->SpecialObjectives.empty()) return result;
    float bonus = 0.0f;
    // Positive when the boss leads: a boss score of 3 against 1 gives 2, which reaches objectives
    // asking for 1 or 2 but not 3. A lost game reaches none, whatever the score.
    const int difference = game.BossScore - game.HeroesScore;
    for (const Level::SoccerSpecialObjective& objective : soccerConfig->SpecialObjectives) {
        const bool reached = won && difference >= objective.Advantange;
        // The last objective reached in the list's order decides, not the largest.
        if (reached) bonus = objective.LootIncrease;
        Level::SpecialObjectiveDescription line = MountSpecialObjectiveDescription(objective);
        line.CanShowCompletedStatus = true;
        line.IsCompleted = reached;
        result.Descriptions.push_back(std::move(line));
    }
    // A bonus of 0.25 becomes the factor 1.25, while 0 stands for no bonus at all, not for a
    // factor of 1.
    result.SpecialEventBonuses = bonus > 0.0f ? 1.0f + bonus : 0.0f;
    return result;
}

// Both statics are written on either path, so lines and bonus always belong to the same level. It
// needs the scene's SoccerReferences and CurrentLevel still in place.
void SoccerUtil::CompleteGame(bool won) {
    Level::SoccerReferences* references = Level::SoccerReferences::Instance();
    const int levelId = Level::LevelManager::CurrentLevel != nullptr ? Level::LevelManager::CurrentLevel->Id : 0;
    const SpecialEvent* event = EventOfLevel(levelId);
    if (references == nullptr || !references->SoccerGame || event == nullptr || !event->Soccer) {
        // Not a soccer level: nothing of an earlier game may be sent with this level.
        Level::SpecialEventsUtil::SpecialEventDescriptions.reset();
        Level::LevelManager::SpecialBonuses = 0.0f;
        return;
    }
    ComputedSpecialObjectives result = ComputeSpecialObjectives(event->Soccer.get(), *references->SoccerGame, won);
    Level::SpecialEventsUtil::SpecialEventDescriptions = std::move(result.Descriptions);
    Level::LevelManager::SpecialBonuses = result.SpecialEventBonuses;
}

}  // namespace Corvane::SpecialEvents
