/*
 * Decodes descriptor texts that say how another row's numbered columns are to be read.
 * GetParametValue takes a slot's descriptor from GetParamet, reads the column it names from the
 * given row and has that text parsed by the descriptor's type. Slots count from 0 but columns from
 * 1, so slot 0 reads Paramet1.
 */
#include "Model/Entity/EParametModel.h"

#include <array>

namespace Model::Entity {

const std::string& EParametModel::SlotText(int index) const {
    const std::array<const std::string*, kSlots> slots = {&Paramet1,  &Paramet2,  &Paramet3,  &Paramet4,  &Paramet5,
                                                          &Paramet6,  &Paramet7,  &Paramet8,  &Paramet9,  &Paramet10,
                                                          &Paramet11, &Paramet12, &Paramet13, &Paramet14, &Paramet15,
                                                          &Paramet16, &Paramet17, &Paramet18, &Paramet19, &Paramet20};
    return *zn::At(slots, index);
}

std::shared_ptr<Logic::OneParamet> EParametModel::GetParamet(int index, const std::string& fieldName) const {
    if (index < 0 || index >= kSlots) return nullptr;
    const std::string& text = SlotText(index);
    if (text.empty()) return nullptr;
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // With no comma left, npos as the length takes the rest, so "a,int,0," still yields a
        // fourth, empty piece and passes the check below.
        pieces.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (pieces.size() < 4) return nullptr;
    auto p = std::make_shared<Logic::OneParamet>();
    p->FieldName = fieldName + std::to_string(index + 1);
    // Pieces past the fourth are dropped, so a comma inside a description cuts it short.
    p->Name = pieces[0];
    p->Type = pieces[1];
    p->DefaultValue = pieces[2];
    p->Description = pieces[3];
    return p;
}

Logic::ParamValue EParametModel::GetParametValue(const EBase& row, int index, const Logic::ParamValue& def) const {
    const auto slot = GetParamet(index, "Paramet");
    if (!slot) return def;
    const auto value = row.GetValue(slot->FieldName);
    return Logic::OneParamet::GetParametValue(value ? std::optional<std::string_view>(*value) : std::nullopt,
                                              slot->Type, def);
}

int EParametModel::GetRealParametCount() {
    if (realCount_ != -1) return realCount_;
    usedSlots_.clear();
    int used = 0;
    for (int i = 0; i < kSlots; ++i) {
        // Empty slots are stored too, so position i stays slot i; only the count leaves them out.
        usedSlots_.push_back(SlotText(i));
        if (!usedSlots_.back().empty()) ++used;
    }
    realCount_ = used;
    return realCount_;
}

}  // namespace Model::Entity
