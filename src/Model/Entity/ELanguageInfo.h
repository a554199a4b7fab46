#pragma once
// One row of the language table: a tag and its text in each language. A language is named by its column's field
// name, so LLanguageInfo reads the current language's cell by name.
#include <string>

#include "Model/Entity/EBase.h"

namespace Model::Entity {

class ELanguageInfo : public EBase {
public:
    MODEL_RECORD(ELanguageInfo)

    std::string Tag;  // unique in the table
    std::string en;
    std::string zh_CN;
    std::string es;
    std::string ru;
    std::string zh_TW;
    std::string fi;
    std::string fr;
    std::string de;
    std::string ja;
    std::string pt;
    std::string pt_BR;
    std::string ko;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Tag", &ELanguageInfo::Tag)("en", &ELanguageInfo::en)("zh_CN", &ELanguageInfo::zh_CN);
        f("es", &ELanguageInfo::es)("ru", &ELanguageInfo::ru)("zh_TW", &ELanguageInfo::zh_TW);
        f("fi", &ELanguageInfo::fi)("fr", &ELanguageInfo::fr)("de", &ELanguageInfo::de);
        f("ja", &ELanguageInfo::ja)("pt", &ELanguageInfo::pt)("pt_BR", &ELanguageInfo::pt_BR);
        f("ko", &ELanguageInfo::ko);
    }
};

}  // namespace Model::Entity
