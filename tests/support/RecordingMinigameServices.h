/*
 * Stands in for the services the minigames call and for the source of the player's boss. Each call
 * becomes one line of text in a single log, so a test can check order across different kinds of
 * call; some calls also keep their raw values in typed lists. Both fakes hand their own address to
 * a slot on construction, so code that reads Current reaches them without being passed a
 * reference.
 */
#pragma once

#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/npc/encounters/minigames/IMinigameServices.h"

namespace TestSupport {

// The HUD, gizmos, boss model and level end as the minigames see them, until the in-level HUD lands:
// every call is recorded ("alpha Consumable 0", "panel counter", "counter 3 POP", "timer 59 NONE",
// "skillbar off", "gizmos 4 4", "visual Hammer", "vouchers 3", "finish won"). Installed as Current
// while it lives.
class RecordingMinigameServices final : public Corvane::Gameplay::Unit::Encounters::IMinigameServices {
public:
    using Widget = Corvane::Gameplay::Unit::Encounters::InGameDefaultWidget;
    using Tween = Corvane::Gameplay::Unit::Encounters::InGameCounterTween;

    // Declared before _slot, as are the other records: they already exist when the fake is
    // installed, and they are destroyed after the slot has let go of it.
    std::vector<std::string> Calls;
    // The same calls as the "counter" lines in Calls, kept as numbers and enum values so that a
    // test can compare them without parsing text.
    std::vector<std::pair<int, Tween>> Counter;
    std::vector<std::pair<int, Tween>> Timer;
    std::vector<bool> Finished;
    // Stays -1 until SetLevelVouchers runs, which tells "never set" apart from a reported 0. Later
    // calls overwrite it, while Calls keeps them all.
    int LevelVouchers = -1;

    RecordingMinigameServices() = default;
    // The slot holds the address of this very object, so a copy would carry records that the
    // installed fake never writes to.
    RecordingMinigameServices(const RecordingMinigameServices&) = delete;
    RecordingMinigameServices& operator=(const RecordingMinigameServices&) = delete;

    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // here when a widget is added. Until it gets a case, such a widget is logged as "?".
    static const char* Name(Widget widget) {
        switch (widget) {
            case Widget::HealthBar: return "HealthBar";
            case Widget::Consumable: return "Consumable";
            case Widget::LevelCondition: return "LevelCondition";
            case Widget::AutoFight: return "AutoFight";
            case Widget::SkillBar: return "SkillBar";
        }
        return "?";
    }
    static const char* Name(Tween tween) {
        switch (tween) {
            case Tween::NONE: return "NONE";
            case Tween::POP: return "POP";
            case Tween::SHAKE: return "SHAKE";
        }
        return "?";
    }

    void SetDefaultWidgetAlpha(Widget widget, float alpha) override {
        // The cast drops the fraction, so only whole values can be told apart in the log: an alpha
        // of 0.5 is written as 0, just like a fully hidden widget, and 1.0 as 1.
        Calls.push_back(std::string("alpha ") + Name(widget) + " " + std::to_string(static_cast<int>(alpha)));
    }
    void AddPanelElement(const Corvane::Gameplay::AdditionalPanel& panel) override {
        Calls.push_back("panel " + panel.Template);
    }
    void ShowCounter(int value, Tween tween) override {
        Counter.emplace_back(value, tween);
        Calls.push_back("counter " + std::to_string(value) + " " + Name(tween));
    }
    void ShowTimer(int seconds, Tween tween) override {
        Timer.emplace_back(seconds, tween);
        Calls.push_back("timer " + std::to_string(seconds) + " " + Name(tween));
    }
    void ShowSkillBar(bool shown) override { Calls.push_back(shown ? "skillbar on" : "skillbar off"); }
    void SetGizmoSpeeds(float shrinkSpeed, float expandSpeed) override {
        // Truncated in the same way: speeds 4.0 and 4.9 both appear as 4.
        Calls.push_back("gizmos " + std::to_string(static_cast<int>(shrinkSpeed)) + " " + std::to_string(static_cast<int>(expandSpeed)));
    }
    // The entity is not recorded; the log shows which template was applied but not to which unit.
    void ApplyAdditionalVisual(Corvane::Gameplay::Unit::IEntity&, const Corvane::Gameplay::Unit::Encounters::AdditionalVisual& visual) override {
        Calls.push_back("visual " + visual.Template);
    }
    void SetLevelVouchers(int vouchers) override {
        LevelVouchers = vouchers;
        Calls.push_back("vouchers " + std::to_string(vouchers));
    }
    void FinishLevel(bool won) override {
        Finished.push_back(won);
        Calls.push_back(won ? "finish won" : "finish lost");
    }

    // Compares the whole text, not a prefix: after ShowCounter(3, Tween::POP), Has("counter 3
    // POP") is true and Has("counter 3") is false. It says nothing about how often or when the
    // call came.
    bool Has(const std::string& call) const {
        for (const std::string& c : Calls) {
            if (c == call) return true;
        }
        return false;
    }

private:
    // Installed for the fake's lifetime, putting back what it replaced.
    Corvane::Util::ScopedSlot<Corvane::Gameplay::Unit::Encounters::IMinigameServices*> _slot{Corvane::Gameplay::Unit::Encounters::IMinigameServices::Current, static_cast<Corvane::Gameplay::Unit::Encounters::IMinigameServices*>(this)};
};

// The player's boss as the player-boss controller reports it. Installed as Current while it lives.
class FakePlayerBossSource final : public Corvane::Gameplay::Unit::Controllers::IPlayerControlledBossSource {
public:
    // Not owned. Null means the player has no boss unit; the test may change it while the fake is
    // installed, since the getter reads it anew on each call.
    Corvane::Gameplay::Unit::Components::IUnitComponent* Unit = nullptr;

    FakePlayerBossSource() = default;
    FakePlayerBossSource(const FakePlayerBossSource&) = delete;
    FakePlayerBossSource& operator=(const FakePlayerBossSource&) = delete;

    Corvane::Gameplay::Unit::Components::IUnitComponent* PlayerControlledBossUnit() const override { return Unit; }

private:
    // Installed for the fake's lifetime, putting back what it replaced.
    Corvane::Util::ScopedSlot<Corvane::Gameplay::Unit::Controllers::IPlayerControlledBossSource*> _slot{Corvane::Gameplay::Unit::Controllers::IPlayerControlledBossSource::Current, static_cast<Corvane::Gameplay::Unit::Controllers::IPlayerControlledBossSource*>(this)};
};

}  // namespace TestSupport
