/*
 * SetUp puts a holder, a clock, a text table and a warning line where the calendar code looks for
 * them, and TearDown takes them out again. In between, a test fills the collection through
 * Rotation or LootAndXp and picks the moment with MoveClockTo, for which Day gives times counted
 * from D. Much of this is static state, so what stays installed would reach the next test.
 */
#pragma once

#include <memory>
#include <string>

#include "app/GameManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IServerClock.h"
#include "core/util/LocalizedText.h"
#include "meta/events/EventCollectionAsset.h"
#include "meta/events/TimedEventUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "support/EngineFixture.h"
#include "ui/WarningHandler.h"

namespace TestSupport {

// The calendar's world: a holder with an event collection (reference D, a Wednesday at midnight),
// the game manager as the server clock, moved by MoveClockTo apart from the real time the frames
// advance, a text table whose texts show their keys, and a warning line.
class EventCalendarFixture : public EngineFixture {
protected:
    using Type = POCO::Misc::TimedEventType;
    static inline const Platform::DateTime D{2027, 3, 10, 0, 0, 0, Platform::DateTimeKind::Utc};

    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::Events::TimedEventUtil::Release();
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        collection = std::make_shared<Corvane::Events::EventCollectionAsset>();
        collection->ReferenceDate = Corvane::Util::SerializedDateTime::FromDateTime(D);
        holder->Set<Corvane::Events::EventCollectionAsset>(collection);
        clock = Platform::GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        for (const char* key : {"EventBannerLoot", "EventBannerGold", "EventBannerXP", "WarningEventStarted",
                                "WarningEventEnded", "EventsStart", "EventsEnd", "EventBannerEventName"}) {
            // Each text is its key in angle brackets with its argument behind it: EventBannerLoot
            // formatted with 5 reads <EventBannerLoot>5, which shows both the key chosen and the
            // value passed.
            texts->Data[key] = std::string("<") + key + ">{0}";
        }
        texts->Data["NameLoot"] = "Double loot";
        texts->Data["NameXp"] = "Experience";
        texts->Data["GenericDefaultText"] = "(missing)";
        texts->Data["TimeMinuteSuffixKey"] = "m";
        texts->Data["TimeSecondSuffixKey"] = "s";
        Corvane::Localization::LocalizationUtil::Main = texts;
        // The table is filled and made Main before this call, which works on whatever Main holds.
        Corvane::Localization::LocalizationUtil::CacheMainTable();
        Corvane::Util::LocalizedText::Install(&Corvane::Localization::LocalizationUtil::MainText);
        Platform::GameObject* line = Platform::GameObject::Create("Warnings");
        warnings = line->AddComponent<Corvane::UI::WarningHandler>();
        warnings->BottomLabel = line->AddComponent<Platform::UI::Label>();
    }
    void TearDown() override {
        Corvane::Events::TimedEventUtil::Release();
        // The event is static, so a handler left on it could run in a later test, after the
        // objects it uses are gone.
        Corvane::Events::TimedEventUtil::OnEventChange.Clear();
        Corvane::Util::LocalizedText::Install(nullptr);
        Corvane::Localization::LocalizationUtil::Main.reset();
        EngineFixture::TearDown();
        // The aliases go last: the engine's reset just before still notifies the remaining
        // components, which may look up the server clock.
        Corvane::Util::Alias::Release();
    }

    // The rotation [DoubleLoot 3 days, Xp 2 days] with templates for the types given.
    void Rotation(std::initializer_list<POCO::Misc::TimedEventConfig> sequence, std::initializer_list<Type> templates) {
        // Both lists are replaced in place, so a second call leaves nothing of the first. A type
        // may stand in the sequence without a template, or the reverse.
        collection->Sequence = sequence;
        collection->List.clear();
        for (Type type : templates) {
            Corvane::Events::TimedEvent event;
            event.Id = static_cast<int>(type) + 10;
            event.EventType = type;
            event.Multiplier = 1.0f;
            // Every type but Xp gets the loot name.
            event.NameKey = type == Type::Xp ? "NameXp" : "NameLoot";
            collection->List.push_back(event);
        }
    }
    void LootAndXp() { Rotation({{Type::DoubleLoot, 3}, {Type::Xp, 2}}, {Type::DoubleLoot, Type::Xp}); }

    // The server clock reads `at` now; the frames move it on with real time from here.
    void MoveClockTo(Platform::DateTime at) {
        // The two values belong together: set to noon when real time stands at 2 seconds, the
        // clock reads three seconds past noon when real time reaches 5.
        clock->RawServerTime = at;
        clock->TimeSinceStartupAtRawServerTime = Platform::Time::realtimeSinceStartup();
    }
    // Negative offsets work too: Day(-1, 23, 30) is 9 March 2027 at 23:30 UTC, half an hour before
    // D.
    static Platform::DateTime Day(int offset, int hour = 0, int minute = 0) {
        return D.AddDays(offset).AddHours(hour).AddMinutes(minute);
    }

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    std::shared_ptr<Corvane::Events::EventCollectionAsset> collection;
    Corvane::App::GameManager* clock = nullptr;
    std::shared_ptr<Corvane::Localization::LocalizationManager> texts;
    Corvane::UI::WarningHandler* warnings = nullptr;
};

}  // namespace TestSupport
