/*
 * Gives dramas, drama items and tips their conditions, events and items, each list looked up by ID
 * at first use and then kept in the record. Conditions and events are asked for by owner kind as
 * well as ID, so a drama and a tip with the same number stay apart. Prompt keys are matched
 * against the input through a callback.
 */
#include "Model/Entity/StoryRecords.h"

#include "Model/Entity/SplitText.h"
#include "Model/Logic/data/LObjectIndex.h"

namespace Model::Entity {
namespace {

using Logic::LObjectIndex;

// The optional tells "not read yet" from "read and empty", so an empty list is not looked up
// again. The returned reference points into the record's cache and is valid only while the record
// lives.
template <class T, class Lookup>
const std::vector<std::shared_ptr<T>>& Kept(std::optional<std::vector<std::shared_ptr<T>>>& cache, Lookup lookup) {
    if (!cache) cache = lookup();
    return *cache;
}

}  // namespace

const std::vector<std::shared_ptr<EDramaItem>>& EDrama::DramaItems() const {
    return Kept(dramaItems_, [&] { return LObjectIndex::ListDramaItemByDramaID(ID); });
}
const std::vector<std::shared_ptr<EGateGameCondition>>& EDrama::Conditions() const {
    return Kept(conditions_,
                [&] { return LObjectIndex::ListGateGameConditionByTypeAndOwnerID(GateModelType::Drama, ID); });
}
const std::vector<std::shared_ptr<EGateGameEvent>>& EDrama::Events() const {
    return Kept(events_, [&] { return LObjectIndex::ListGateGameEventByTypeAndOwnerID(GateModelType::Drama, ID); });
}

const std::vector<std::shared_ptr<EGateGameCondition>>& EDramaItem::Conditions() const {
    return Kept(conditions_,
                [&] { return LObjectIndex::ListGateGameConditionByTypeAndOwnerID(GateModelType::DramaItem, ID); });
}
const std::vector<std::shared_ptr<EGateGameEvent>>& EDramaItem::Events() const {
    return Kept(events_, [&] { return LObjectIndex::ListGateGameEventByTypeAndOwnerID(GateModelType::DramaItem, ID); });
}

// SplitCell would turn an empty cell into one empty name, hence the early return. Empty pieces
// inside a filled cell do stay: "a||b" gives three names.
std::vector<std::string> ETips::GetSpriteNames() const {
    if (SpriteName.empty()) return {};
    return SplitCell(SpriteName, '|');
}
const std::vector<std::shared_ptr<EGateGameCondition>>& ETips::Conditions() const {
    return Kept(conditions_,
                [&] { return LObjectIndex::ListGateGameConditionByTypeAndOwnerID(GateModelType::Tips, ID); });
}
const std::vector<std::shared_ptr<EGateGameEvent>>& ETips::Events() const {
    return Kept(events_, [&] { return LObjectIndex::ListGateGameEventByTypeAndOwnerID(GateModelType::Tips, ID); });
}

// Slots set to None are passed over, so a row with all three at None counts as held.
bool EPromptKey::IsHeld(const std::function<bool(InputCode)>& held) const {
    for (InputCode code : {InputCode1, InputCode2, InputCode3})
        if (code != InputCode::None && !held(code)) return false;
    return true;
}

// List order decides: a row needing one key wins over a later row needing that key and another.
// Null entries are skipped, and null is returned when no row matches.
std::shared_ptr<EPromptKey> EPromptKey::FirstHeld(const std::vector<std::shared_ptr<EPromptKey>>& keys,
                                                  const std::function<bool(InputCode)>& held) {
    for (const auto& key : keys)
        if (key && key->IsHeld(held)) return key;
    return nullptr;
}

}  // namespace Model::Entity
