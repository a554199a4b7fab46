#pragma once
// A parameter descriptor row: for one row kind (Group and ModelName), what each of the twenty Paramet slots of
// such rows holds. Each slot's text is "name,type,default,description".
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/EBase.h"
#include "Model/Logic/data/OneParamet.h"

namespace Model::Entity {

class EParametModel : public EBase {
public:
    MODEL_RECORD(EParametModel)
    static constexpr int kSlots = 20;

    std::string Group;
    std::string ModelName;
    std::string Paramet1, Paramet2, Paramet3, Paramet4, Paramet5, Paramet6, Paramet7, Paramet8, Paramet9, Paramet10;
    std::string Paramet11, Paramet12, Paramet13, Paramet14, Paramet15, Paramet16, Paramet17, Paramet18, Paramet19,
        Paramet20;

    int ParametCount() const { return kSlots; }
    // The text of slot `index`, counted from 0.
    const std::string& SlotText(int index) const;

    // Slot `index` (0 to 19) decoded, with FieldName = fieldName + (index + 1); null for an index out of range, an
    // empty slot or fewer than four pieces.
    std::shared_ptr<Logic::OneParamet> GetParamet(int index, const std::string& fieldName) const;
    // Reads the property that slot `index` describes ("Paramet" + number) from `row` and parses it by the slot's
    // type. A slot without a descriptor gives `def`.
    Logic::ParamValue GetParametValue(const EBase& row, int index, const Logic::ParamValue& def) const;
    // The number of used slots, counted on the first call and kept: rows are not edited during play.
    int GetRealParametCount();

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Group", &EParametModel::Group)("ModelName", &EParametModel::ModelName);
        f("Paramet1", &EParametModel::Paramet1)("Paramet2", &EParametModel::Paramet2);
        f("Paramet3", &EParametModel::Paramet3)("Paramet4", &EParametModel::Paramet4);
        f("Paramet5", &EParametModel::Paramet5)("Paramet6", &EParametModel::Paramet6);
        f("Paramet7", &EParametModel::Paramet7)("Paramet8", &EParametModel::Paramet8);
        f("Paramet9", &EParametModel::Paramet9)("Paramet10", &EParametModel::Paramet10);
        f("Paramet11", &EParametModel::Paramet11)("Paramet12", &EParametModel::Paramet12);
        f("Paramet13", &EParametModel::Paramet13)("Paramet14", &EParametModel::Paramet14);
        f("Paramet15", &EParametModel::Paramet15)("Paramet16", &EParametModel::Paramet16);
        f("Paramet17", &EParametModel::Paramet17)("Paramet18", &EParametModel::Paramet18);
        f("Paramet19", &EParametModel::Paramet19)("Paramet20", &EParametModel::Paramet20);
    }

private:
    std::vector<std::string> usedSlots_;  // refilled by GetRealParametCount
    int realCount_ = -1;                  // -1 until counted
};

}  // namespace Model::Entity
