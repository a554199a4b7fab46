#pragma once
// The base of every table record. A record's columns are its declared fields (DescribeFields); the table
// loader, GetValue and SetValue all work through that one list. Each record class names itself with
// MODEL_RECORD so that a row can find its list at run time:
//
//   struct ERole : EBase {
//       MODEL_RECORD(ERole)
//       std::string RoleName;
//       template <class C> static void DescribeFields(zn::FieldBuilder<C>& f) {
//           EBase::DescribeFields(f);
//           f("RoleName", &ERole::RoleName);
//       }
//   };
#include <optional>
#include <string>
#include <string_view>

#include "Quarn/CacheDB/IData.h"
#include "engine/core/Fields.h"

#define MODEL_RECORD(Type) \
    const ::zn::FieldList& Fields() const override { return ::zn::FieldList::Of<Type>(); }

namespace Model::Entity {

class EBase : public Quarn::CacheDB::IData {
public:
    virtual const zn::FieldList& Fields() const { return zn::FieldList::Of<EBase>(); }

    // The text form of the field named exactly `attr`; no value (and an information line) when there is none.
    std::optional<std::string> GetValue(std::string_view attr) const;
    // Sets the field named `attr` from the text `val` when the texts differ, and marks the row changed. Nothing
    // happens for a name the record lacks. Throws when `val` does not convert to the field's type.
    void SetValue(std::string_view attr, std::optional<std::string_view> val);

    // Set by SetValue when it changes a field; only the authoring write-back reads it.
    bool IsChange = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("ID", &EBase::ID)("IsChange", &EBase::IsChange);
    }
};

}  // namespace Model::Entity
