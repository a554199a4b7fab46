#pragma once
// One declaration per enumeration gives its names both ways. The members are an X-list, so an enumeration of
// any size is declared once:
//
//   #define ZN_KEY_PRESS_TYPE(X) X(None, -1) X(Press, 0) X(Down, 1) X(Up, 2)
//   ZN_ENUM(KeyPressType, int, ZN_KEY_PRESS_TYPE)
//
// EnumName(KeyPressType::Down) is "Down"; ParseEnum("Down", out) and ParseEnum("1", out) both give Down.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zn {

class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int64_t value;
    };
    EnumInfo(std::string_view typeName, std::vector<Member> members, bool flags = false);

    std::string_view TypeName() const { return typeName_; }
    const std::vector<Member>& Members() const { return members_; }

    // The first member with this value, or empty when none has it.
    std::string_view NameOf(int64_t value) const;
    // The member's name, or the number as text when no member has the value (flag sets join names with ", ").
    std::string ToText(int64_t value) const;
    // Accepts a member name or a whole number; false when neither.
    bool Parse(std::string_view text, int64_t& value, bool ignoreCase = false) const;
    bool IsDefined(int64_t value) const { return !NameOf(value).empty(); }

private:
    std::string_view typeName_;
    std::vector<Member> members_;
    std::vector<Member> byName_;   // sorted for lookups
    std::vector<Member> byValue_;  // sorted, first declared member of a value kept
    bool flags_;
};

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires(E e) {
    { ZnEnumInfo(e) } -> std::same_as<const EnumInfo&>;
};

template <DeclaredEnum E>
const EnumInfo& InfoOf() {
    return ZnEnumInfo(E{});
}

template <DeclaredEnum E>
std::string EnumName(E e) {
    return InfoOf<E>().ToText(static_cast<int64_t>(e));
}

template <DeclaredEnum E>
bool ParseEnum(std::string_view text, E& out, bool ignoreCase = false) {
    int64_t v = 0;
    if (!InfoOf<E>().Parse(text, v, ignoreCase)) return false;
    out = static_cast<E>(v);
    return true;
}

// Like ParseEnum, but only a member's name is taken: a number, even of a member, is refused.
template <DeclaredEnum E>
bool ParseEnumName(std::string_view text, E& out, bool ignoreCase = false) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const char c = text[first];
    if ((c >= '0' && c <= '9') || c == '-' || c == '+') return false;
    return ParseEnum(text, out, ignoreCase);
}

template <DeclaredEnum E>
bool IsDefined(E e) {
    return InfoOf<E>().IsDefined(static_cast<int64_t>(e));
}

}  // namespace zn

#define ZN_ENUM_MEMBER_(name, value) name = (value),
#define ZN_ENUM_ENTRY_(name, value) {#name, static_cast<int64_t>(value)},

#define ZN_ENUM(Type, Underlying, LIST)                                         \
    enum class Type : Underlying { LIST(ZN_ENUM_MEMBER_) };                     \
    inline const ::zn::EnumInfo& ZnEnumInfo(Type) {                             \
        static const ::zn::EnumInfo info(#Type, {LIST(ZN_ENUM_ENTRY_)}, false); \
        return info;                                                            \
    }

// A bit-flag enumeration: its text joins the names of the set bits.
#define ZN_FLAGS(Type, Underlying, LIST)                                       \
    enum class Type : Underlying { LIST(ZN_ENUM_MEMBER_) };                    \
    inline const ::zn::EnumInfo& ZnEnumInfo(Type) {                            \
        static const ::zn::EnumInfo info(#Type, {LIST(ZN_ENUM_ENTRY_)}, true); \
        return info;                                                           \
    }
