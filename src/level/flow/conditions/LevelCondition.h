#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/flow/conditions/ILevelCondition.h"
#include "level/flow/conditions/LevelConditionFields.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}
namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Level {

// The base of every condition: registration, the spawning of child copies (one after another, all
// at once or at random, once or repeated), completion and the copy rules. Subclasses watch game
// events and call Complete.
//
// Lifetime contract: a copy is registered once; Complete ends it once (a second Complete does
// nothing) and detaches it; Unregister may be called any number of times, and every subclass takes
// every handler it registered off its target there, so an ended or cleared condition is never called
// again. Work a condition defers to a later frame holds it weakly.
class LevelCondition : public ILevelCondition, public std::enable_shared_from_this<LevelCondition> {
public:
    LevelCondition();
    LevelCondition(const LevelCondition& other);
    LevelCondition& operator=(const LevelCondition&) = delete;
    ~LevelCondition() override = default;

    const std::string& FormattedText() override;
    bool ShowInObjectives() const override { return _showInObjectives; }
    void SetShowInObjectives(bool value) override;
    // The authored value, stored without telling the HUD (the tree reader).
    void SetShowInObjectivesSilently(bool value) { _showInObjectives = value; }

    void Register() override;
    void Unregister() override;
    void Complete(bool succeed) override;
    void Reset() override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "LevelCondition"; }

    // The authored members of the class (the base reads none beyond those of the tree reader).
    virtual void ReadFields(LevelConditionFields& fields) { (void)fields; }

    virtual void SpawnChild();
    virtual void SpawnSequential(bool optional);
    virtual void SpawnAll(bool optional);
    virtual void SpawnRandom(bool optional);
    virtual void SpawnSpecificChild(const LevelConditionPtr& specificChild);
    virtual void OnChildComplete(ILevelCondition* child);
    virtual void OnChildStateChange(ILevelCondition* child, bool expandGui);

    void CallOnStateChange(bool expandGui) { _onStateChange.Call(this, expandGui); }
    void CallOnComplete() { _onComplete.Call(this); }

    std::vector<LevelConditionPtr> OptionalChilds;
    std::vector<LevelConditionPtr> ObligatoryChilds;

    // The template this copy was made from (none for a template); templates live for the run.
    const LevelCondition* Template() const { return _template; }
    // Complete has run on this condition.
    bool HasEnded() const { return _ended; }
    const std::vector<LevelConditionPtr>& SpawnedChilds() const { return _spawnedChilds; }
    // The copies of the child templates made ahead, one for each, with theirs made in turn: a child
    // spawned while the level plays (its sibling ended) takes its copy from here rather than the heap.
    // Each is given up by its first spawn; a repeated child's later copies are made as it comes.
    const std::vector<LevelConditionPtr>& SpareChilds() const { return _spareChilds; }
    void MakeSpareChilds();
    // How many conditions a template's tree holds, itself included.
    static std::size_t TreeSize(const ILevelCondition& root);
    std::string ToString();

protected:
    template <class T>
    static LevelConditionPtr CloneAs(const T& self) {
        auto copy = std::make_shared<T>(self);
        copy->_template = self._template != nullptr ? self._template : &self;
        return copy;
    }
    // The text of ShortText with one argument inserted ("{0}"); a text that does not fit keeps its
    // own words rather than ending the frame. Written in room the condition took at its making, as a
    // row's text changes while the level plays.
    const std::string& FormatShortText(const std::string& argument);

    std::vector<LevelConditionPtr> _spawnedChilds;
    std::vector<LevelConditionPtr> _optionalSpawnedChilds;
    std::vector<LevelConditionPtr> _obligatorySpawnedChilds;
    bool _showInObjectives = false;
    int _optionalCurrentChildIndex = 0;
    int _obligatoryCurrentChildIndex = 0;
    bool _hasObligatoryChildToSpawn = false;
    bool _hasOptionalChildsToSpawn = false;
    int _lastChildSpawned = -1;

private:
    void ChooseWetherToSpawn(bool& spawnOptional, bool& spawnObligatory);
    bool SpawnGroup(LevelConditionChildOrder order, std::vector<LevelConditionPtr>& spawned, const std::vector<LevelConditionPtr>& templates);
    void SpawnByOrder(LevelConditionChildOrder order, bool optional);
    void DeferSpawn();
    const std::string* TableText() const;

    LevelConditionPtr TakeSpare(const LevelConditionPtr& specificChild);

    const LevelCondition* _template = nullptr;
    std::vector<LevelConditionPtr> _spareChilds;
    bool _sparesMade = false;
    std::string _formattedText;
    bool _ended = false;
    int _spawning = 0;
    bool _spawnDeferred = false;
};

}  // namespace Corvane::Gameplay::Level
