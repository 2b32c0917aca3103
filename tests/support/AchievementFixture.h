/*
 * Gives achievement tests a catalogue they fill entry by entry, a real achievement manager, and
 * recorders for the badges and unlock events it causes. SetUp puts the catalogue and type lists in
 * the configuration holder and installs the manager and badges in their global slots; TearDown
 * empties these again before the base fixture goes. Tests call Add first, then act on the player
 * or manager, and read the outcome from badges and unlocked.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "meta/HolderAssetRows.h"
#include "meta/achievements/AchievementByTypeAsset.h"
#include "meta/achievements/AchievementCollectionAsset.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/IAchievementBadges.h"
#include "platform/engine/GameObject.h"
#include "support/MapScreenFixture.h"

namespace TestSupport {

// The badges an achievement test sees: those up, and each row icon pointed at an id.
class RecordingAchievementBadges : public Corvane::Achievements::IAchievementBadges {
public:
    // Holds each id once and loses it on removal, while Added keeps every call in order. Adding 5
    // twice and removing it leaves Up empty and Added as 5, 5.
    std::set<int> Up;
    std::vector<int> Added;
    // The icons are kept only to be compared; the recorder does not keep them alive.
    std::vector<std::pair<const Platform::GameObject*, int>> Shown;
    void AddAchievementBadge(int id) override {
        Added.push_back(id);
        Up.insert(id);
    }
    void RemoveAchievementBadge(int id) override { Up.erase(id); }
    bool HasAchievementBadge(int id) const override { return Up.count(id) > 0; }
    void ShowOn(Platform::GameObject* icon, int id) override { Shown.emplace_back(icon, id); }
};

// A loaded player (MapScreenFixture) with an achievement catalogue and its type lists in the holder,
// the manager and a badge recorder installed, and every unlock event heard by id.
class AchievementFixture : public MapScreenFixture {
protected:
    using AchievementInfo = Corvane::Achievements::AchievementInfo;
    using AchievementType = POCO::Misc::AchievementType;

    void SetUp() override {
        MapScreenFixture::SetUp();
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        // The fixture and the holder share these two objects, so entries added after SetUp are
        // visible to code that reads them through the holder.
        catalogue = std::make_shared<Corvane::Achievements::AchievementCollectionAsset>();
        byType = std::make_shared<Corvane::Achievements::AchievementByTypeAsset>();
        holder->Set<Corvane::Achievements::AchievementCollectionAsset>(catalogue);
        holder->Set<Corvane::Achievements::AchievementByTypeAsset>(byType);
        managerSlot.emplace(Corvane::Players::IPlayerAchievements::Current, &manager);
        badgesSlot.emplace(Corvane::Achievements::IAchievementBadges::Current, &badges);
        // Registered by address, which is why the listener is a member and not a temporary.
        manager.OnAchievementUnlocked.Register(&heard);
    }
    // Undoes SetUp in reverse: the slots let go of the badges and the manager first, then the
    // holder is dropped, and the loaded player goes last.
    void TearDown() override {
        badgesSlot.reset();
        managerSlot.reset();
        Corvane::Util::Alias::Holder = {};
        MapScreenFixture::TearDown();
    }

    // A catalogue entry, also listed under its type unless `listed` is false.
    AchievementInfo& Add(int id, AchievementType type, std::vector<int> required, int level = 1, std::vector<int> previous = {},
                         bool listed = true) {
        // The returned reference points into the catalogue's vector, and a later Add may move the
        // entries. Finish changing one entry before adding the next, or fetch it again with Entry.
        AchievementInfo entry;
        entry.Id = id;
        entry.Type = type;
        entry.ValueRequired = std::move(required);
        entry.Level = level;
        entry.PreviousAchievements = std::move(previous);
        // The texts follow from the id, so a test can tell rows apart: entry 7 gets "Title7",
        // "Description7" and "Icon7".
        entry.Title = "Title" + std::to_string(id);
        entry.Description = "Description" + std::to_string(id);
        entry.SpritePath = "Icon" + std::to_string(id);
        if (listed) byType->Lists[type].push_back(id);
        catalogue->Achievements.push_back(entry);
        return catalogue->Achievements.back();
    }
    // The id must have been added, since the search result is used without a check. If an id was
    // added twice, the first entry is returned.
    const AchievementInfo& Entry(int id) const {
        return *std::find_if(catalogue->Achievements.begin(), catalogue->Achievements.end(), [id](const AchievementInfo& a) { return a.Id == id; });
    }
    Corvane::Players::Player& Player() { return *handler->Player; }

    // Keeps only the id, so the record stays valid however the catalogue changes later.
    struct Heard {
        std::vector<int>* into;
        void operator()(const Corvane::Achievements::AchievementInfo& a) const { into->push_back(a.Id); }
    };

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    std::shared_ptr<Corvane::Achievements::AchievementCollectionAsset> catalogue;
    std::shared_ptr<Corvane::Achievements::AchievementByTypeAsset> byType;
    Corvane::Achievements::AchievementManager manager;
    // Declared after the manager it points at, and so destroyed before it; the badge slot below
    // follows the same order.
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IPlayerAchievements*>> managerSlot;
    RecordingAchievementBadges badges;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Achievements::IAchievementBadges*>> badgesSlot;
    std::vector<int> unlocked;
    // Takes the address of the list declared just above, so every unlock lands there in the order
    // it is heard.
    Heard heard{&unlocked};
};

}  // namespace TestSupport
