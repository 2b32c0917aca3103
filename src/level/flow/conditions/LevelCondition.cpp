#include "level/flow/conditions/LevelCondition.h"

#include <algorithm>
#include <stdexcept>

#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "core/util/LocalizedText.h"
#include "core/util/TextTable.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "platform/log/LogSink.h"
#include "platform/text/CompositeFormat.h"

namespace Corvane::Gameplay::Level {

namespace {
// Longer than any shipped objective text with its progress.
constexpr std::size_t FormattedTextRoom = 160;

Callbacks::Action<ILevelCondition*> ChildHandler(LevelCondition* self) {
    return Callbacks::Action<ILevelCondition*>(self, &LevelCondition::OnChildComplete);
}
}  // namespace

LevelCondition::LevelCondition(const LevelCondition& other)
    : ILevelCondition(other),
      std::enable_shared_from_this<LevelCondition>(),
      _showInObjectives(other._showInObjectives),
      _optionalCurrentChildIndex(other._optionalCurrentChildIndex),
      _obligatoryCurrentChildIndex(other._obligatoryCurrentChildIndex),
      _hasObligatoryChildToSpawn(other._hasObligatoryChildToSpawn),
      _hasOptionalChildsToSpawn(other._hasOptionalChildsToSpawn),
      _lastChildSpawned(other._lastChildSpawned),
      _template(other._template) {
    _formattedText.reserve(FormattedTextRoom);
}

LevelCondition::LevelCondition() { _formattedText.reserve(FormattedTextRoom); }

const std::string& LevelCondition::FormattedText() {
    if (const std::string* text = TableText()) {
        _formattedText = *text;
    } else if (const std::string* found = Util::LocalizedText::Find(ShortText)) {
        // Read where the localisation keeps it too: a row completes in a level's steady frames.
        _formattedText = *found;
    } else {
        _formattedText.clear();
    }
    return _formattedText;
}

const std::string* LevelCondition::TableText() const {
    // The main table's own text, read in place: a countdown rewrites its row every second of a level,
    // and a copy of a text longer than a string's own room took the heap each time. A key the table
    // lacks (or the default's alias) reads through the lookup, which knows the default text.
    const auto table = Util::Alias::Get<Util::TextTable>();
    if (table == nullptr || ShortText == "GenericDefault") return nullptr;
    const auto it = table->Data.find(ShortText);
    return it != table->Data.end() ? &it->second : nullptr;
}

const std::string& LevelCondition::FormatShortText(const std::string& argument) {
    // A key the main table lacks is still read where the localisation keeps it, not copied out.
    const std::string* found = TableText();
    if (found == nullptr && ShortText != "GenericDefault") found = Util::LocalizedText::Find(ShortText);
    const std::string looked = found != nullptr ? std::string() : Util::LocalizedText::Get(ShortText);
    const std::string& text = found != nullptr ? *found : looked;
    const Platform::FormatArgument args[] = {Platform::FormatArgument::Of(argument)};
    try {
        Platform::CompositeFormat::FormatInto(_formattedText, text, args);
    } catch (const std::invalid_argument&) {
        Platform::Debug::LogError("LevelCondition: the text of \"" + ShortText + "\" does not take its progress");
        _formattedText = text;
    }
    return _formattedText;
}

void LevelCondition::SetShowInObjectives(bool value) {
    _showInObjectives = value;
    CallOnStateChange(true);
}

std::string LevelCondition::ToString() {
    return "Id: " + std::to_string(Id) + ", FormattedText: " + FormattedText() +
           ", Father: " + (Father != nullptr ? std::to_string(Father->Id) : std::string());
}

std::size_t LevelCondition::TreeSize(const ILevelCondition& root) {
    std::size_t size = 1;
    for (const auto& child : root.Childs()) {
        if (child != nullptr) size += TreeSize(*child);
    }
    return size;
}

void LevelCondition::MakeSpareChilds() {
    if (_sparesMade) return;
    _sparesMade = true;
    _spareChilds.reserve(_childs.size());
    OptionalChilds.reserve(_childs.size());
    ObligatoryChilds.reserve(_childs.size());
    _spawnedChilds.reserve(_childs.size());
    _optionalSpawnedChilds.reserve(_childs.size());
    _obligatorySpawnedChilds.reserve(_childs.size());
    for (const auto& child : _childs) {
        if (child == nullptr) continue;
        LevelConditionPtr copy = child->Clone();
        // The father the spawn gives it: its row's name is known before it comes.
        copy->Father = this;
        // Its father, the condition manager, the objective list and the level's tracker listen to
        // its end; the list to its changes.
        copy->OnComplete().Reserve(4);
        copy->OnStateChange().Reserve(2);
        if (auto* condition = dynamic_cast<LevelCondition*>(copy.get())) condition->MakeSpareChilds();
        _spareChilds.push_back(std::move(copy));
    }
}

LevelConditionPtr LevelCondition::TakeSpare(const LevelConditionPtr& specificChild) {
    for (auto it = _spareChilds.begin(); it != _spareChilds.end(); ++it) {
        const auto* spare = dynamic_cast<const LevelCondition*>(it->get());
        if (spare == nullptr || spare->_template != specificChild.get()) continue;
        LevelConditionPtr taken = std::move(*it);
        _spareChilds.erase(it);
        return taken;
    }
    return specificChild->Clone();
}

void LevelCondition::Register() {
    // A condition that already ended inside its own set-up (a countdown of 0 s) stays ended.
    if (_ended) return;
    // A root registers as the level is set up; a child spawned later had its copies and its lists'
    // room made with its father's, so this finds them made.
    MakeSpareChilds();
    OptionalChilds.clear();
    ObligatoryChilds.clear();
    for (const auto& child : _childs) {
        if (child == nullptr) continue;
        (child->IsOptional ? OptionalChilds : ObligatoryChilds).push_back(child);
    }
    _hasObligatoryChildToSpawn = !ObligatoryChilds.empty();
    _hasOptionalChildsToSpawn = !OptionalChilds.empty();
    Result = LevelConditionResult::OnGoing;
    ShouldDraw = true;
    SpawnChild();
    if (_ended) return;
    CallOnStateChange(false);
}

void LevelCondition::Unregister() {
    for (const auto& child : _spawnedChilds) {
        if (child->Result == LevelConditionResult::OnGoing) child->OnComplete().Unregister(ChildHandler(this));
    }
}

void LevelCondition::Complete(bool succeed) {
    // Once only: an ended condition repeated would raise its end, file it and pay its reward again.
    if (_ended) return;
    _ended = true;
    Result = succeed ? LevelConditionResult::Completed : LevelConditionResult::Failed;
    CallOnComplete();
    CallOnStateChange(true);
    for (std::size_t i = 0; i < _spawnedChilds.size(); ++i) {
        const LevelConditionPtr child = _spawnedChilds[i];
        if (child->Result == LevelConditionResult::OnGoing) child->Complete(succeed && child->CanOnlyFail);
    }
    Unregister();
}

void LevelCondition::Reset() {
    for (const auto& child : _childs) {
        if (child != nullptr && !child->IsOptional) child->Reset();
    }
}

void LevelCondition::SpawnChild() {
    if (!HasChilds()) return;
    if (LevelConditionManager::Instance()->LevelFinished()) return;
    _hasOptionalChildsToSpawn = _optionalSpawnedChilds.size() < OptionalChilds.size();
    _hasObligatoryChildToSpawn = _obligatorySpawnedChilds.size() < ObligatoryChilds.size();
    bool spawnOptional = false;
    bool spawnObligatory = false;
    ChooseWetherToSpawn(spawnOptional, spawnObligatory);
    if (spawnOptional) SpawnByOrder(OptionalChildOrder, true);
    if (spawnObligatory) SpawnByOrder(ObligatoryChildOrder, false);
}

void LevelCondition::SpawnByOrder(LevelConditionChildOrder order, bool optional) {
    switch (order) {
        case LevelConditionChildOrder::Sequential: SpawnSequential(optional); break;
        case LevelConditionChildOrder::All: SpawnAll(optional); break;
        case LevelConditionChildOrder::Random: SpawnRandom(optional); break;
        default: break;
    }
}

bool LevelCondition::SpawnGroup(LevelConditionChildOrder order, std::vector<LevelConditionPtr>& spawned,
                                const std::vector<LevelConditionPtr>& templates) {
    switch (order) {
        case LevelConditionChildOrder::Sequential:
        case LevelConditionChildOrder::Random: return spawned.size() < templates.size();
        case LevelConditionChildOrder::All: {
            const bool allEnded = std::all_of(spawned.begin(), spawned.end(),
                                              [](const LevelConditionPtr& c) { return c->Result != LevelConditionResult::OnGoing; });
            if (allEnded) spawned.clear();
            return allEnded;
        }
        default: return true;
    }
}

void LevelCondition::ChooseWetherToSpawn(bool& spawnOptional, bool& spawnObligatory) {
    if (!RepeatChild) {
        spawnOptional = _hasOptionalChildsToSpawn;
        spawnObligatory = _hasObligatoryChildToSpawn;
        return;
    }
    spawnOptional = SpawnGroup(OptionalChildOrder, _optionalSpawnedChilds, OptionalChilds);
    spawnObligatory = SpawnGroup(ObligatoryChildOrder, _obligatorySpawnedChilds, ObligatoryChilds);
}

void LevelCondition::SpawnSequential(bool optional) {
    auto& templates = optional ? OptionalChilds : ObligatoryChilds;
    int& index = optional ? _optionalCurrentChildIndex : _obligatoryCurrentChildIndex;
    if (templates.empty()) return;
    const int at = index;
    ++index;
    SpawnSpecificChild(templates[static_cast<std::size_t>(at) % templates.size()]);
}

void LevelCondition::SpawnAll(bool optional) {
    // A copy: spawning may end the level, but never changes the template lists.
    const auto templates = optional ? OptionalChilds : ObligatoryChilds;
    for (const auto& t : templates) SpawnSpecificChild(t);
}

void LevelCondition::SpawnRandom(bool optional) {
    const auto& templates = optional ? OptionalChilds : ObligatoryChilds;
    const auto& spawned = optional ? _optionalSpawnedChilds : _obligatorySpawnedChilds;
    std::vector<int> candidates;
    candidates.reserve(templates.size());
    for (const auto& t : templates) {
        const bool taken = std::any_of(spawned.begin(), spawned.end(), [&](const LevelConditionPtr& c) { return c->Id == t->Id; });
        if (!taken) candidates.push_back(t->Id);
    }
    if (auto it = std::find(candidates.begin(), candidates.end(), _lastChildSpawned); it != candidates.end()) candidates.erase(it);
    if (candidates.empty()) return;
    const int count = static_cast<int>(candidates.size());
    const int id = candidates[static_cast<std::size_t>(Wrappers::CVRandom::GlobalRandom().RangeI(0, count - 1))];
    for (const auto& t : templates) {
        if (t->Id == id) {
            SpawnSpecificChild(t);
            return;
        }
    }
}

void LevelCondition::SpawnSpecificChild(const LevelConditionPtr& specificChild) {
    if (specificChild == nullptr) return;
    LevelConditionPtr copy = TakeSpare(specificChild);
    _spawnedChilds.push_back(copy);
    (copy->IsOptional ? _optionalSpawnedChilds : _obligatorySpawnedChilds).push_back(copy);
    copy->Father = this;
    _lastChildSpawned = copy->Id;
    copy->OnComplete().Register(ChildHandler(this));
    ++_spawning;
    LevelConditionManager::Instance()->AddObjective(copy);
    --_spawning;
}

void LevelCondition::OnChildComplete(ILevelCondition* child) {
    child->OnComplete().Unregister(ChildHandler(this));
    if (HideChildOnCompletion) child->SetShowInObjectives(false);
    if (RepeatChild) {
        auto drop = [child](std::vector<LevelConditionPtr>& list) {
            auto it = std::find_if(list.begin(), list.end(), [child](const LevelConditionPtr& c) { return c.get() == child; });
            if (it != list.end()) list.erase(it);
        };
        const auto order = child->IsOptional ? OptionalChildOrder : ObligatoryChildOrder;
        if (order == LevelConditionChildOrder::Sequential || order == LevelConditionChildOrder::Random) {
            drop(child->IsOptional ? _optionalSpawnedChilds : _obligatorySpawnedChilds);
        }
    }
    if (Result != LevelConditionResult::OnGoing || _ended) return;
    // A repeated child that ends while it is still being added (a countdown of 0 s) would be spawned
    // again inside its own spawn, for ever: the next copy comes on the next frame instead.
    if (RepeatChild && _spawning > 0) {
        DeferSpawn();
        return;
    }
    SpawnChild();
}

void LevelCondition::DeferSpawn() {
    if (_spawnDeferred) return;
    _spawnDeferred = true;
    LevelConditionManager::Instance()->RunNextFrame(weak_from_this(), [](LevelCondition& self) {
        self._spawnDeferred = false;
        if (self.Result == LevelConditionResult::OnGoing && !self._ended) self.SpawnChild();
    });
}

void LevelCondition::OnChildStateChange(ILevelCondition* child, bool expandGui) {
    (void)expandGui;
    child->OnStateChange().Unregister(Callbacks::Action<ILevelCondition*, bool>(this, &LevelCondition::OnChildStateChange));
}

}  // namespace Corvane::Gameplay::Level
