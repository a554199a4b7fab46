#pragma once
// Seeded damage to stored texts and answers, as a failing disk, a cut-off download or a careless peer gives them:
// cut short, bits flipped, bytes replaced by JSON's own punctuation, pieces repeated, and values of the wrong type
// (a text where a number goes, a list where a record goes, null, numbers far out of range) at any depth.
#include <random>
#include <string>

#include "engine/core/Json.h"

namespace zn::test {

class Damage {
public:
    explicit Damage(uint32_t seed) : random_(seed) {}

    // One kind of damage, chosen by the seed; a text that is JSON also gets values of the wrong type.
    std::string Apply(const std::string& text) {
        if (text.empty()) return Pick(0, 1) ? "{" : std::string();
        switch (Pick(0, 5)) {
            case 0:
                return text.substr(0, At(text));
            case 1:
                return Flipped(text);
            case 2:
                return Punctuated(text);
            case 3:
                return Repeated(text);
            default:
                return WrongTyped(text);
        }
    }

    // A value of the wrong type in place of one member or element, at any depth; the text as it stands when it is
    // no JSON.
    std::string WrongTyped(const std::string& text) {
        Json json;
        try {
            json = Json::Parse(text);
        } catch (const std::exception&) {
            return Flipped(text);
        }
        Json* target = &json;
        for (int depth = 0; depth < 12; ++depth) {
            const size_t size = target->Size();
            if (size == 0 || Pick(0, 3) == 0) break;
            const size_t i = static_cast<size_t>(Pick(0, static_cast<int>(size) - 1));
            target = target->IsObject() ? &target->AsObject()[i].second : &(*target)[i];
        }
        *target = Stranger(*target);
        return json.Dump();
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    size_t At(const std::string& s) { return static_cast<size_t>(Pick(0, static_cast<int>(s.size()) - 1)); }

    std::string Flipped(std::string s) {
        for (int i = Pick(1, 4); i > 0; --i) {
            const size_t p = At(s);
            s[p] = static_cast<char>(s[p] ^ (1 << Pick(0, 7)));
        }
        return s;
    }
    std::string Punctuated(std::string s) {
        static const char kMarks[] = "{}[]\":,0-9.enul\\";
        for (int i = Pick(1, 4); i > 0; --i) s[At(s)] = kMarks[Pick(0, static_cast<int>(sizeof(kMarks)) - 2)];
        return s;
    }
    std::string Repeated(std::string s) {
        const size_t from = At(s);
        s.insert(At(s), s.substr(from, static_cast<size_t>(Pick(1, 24))));
        return s;
    }

    Json Stranger(const Json& was) {
        switch (Pick(0, 8)) {
            case 0:
                return Json(nullptr);
            case 1:
                return was.IsString() ? Json(int64_t{-1}) : Json("x");
            case 2:
                return Json(was.IsArray() ? Json::MakeObject() : Json::MakeArray());
            case 3:
                return Json(int64_t{9223372036854775807});
            case 4:
                return Json(1e300);
            case 5:
                return Json(int64_t{-2147483648LL});
            case 6:
                return Json(!was.IsBool() || !was.AsBool());
            case 7: {
                Json list = Json::MakeArray();
                list.Push(Json(nullptr));
                return list;
            }
            default:
                return Json(std::string(4000, 'z'));
        }
    }

    std::mt19937 random_;
};

}  // namespace zn::test
