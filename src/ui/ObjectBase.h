#pragma once
// The base of the application object, the UI root and every page, window and control. It keeps the positional
// parameters an object was opened with and the two hooks that opening and closing run. Pages rebuild their view
// in Init, which runs again (IsNewOpen false) whenever the page becomes the top page once more.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Check.h"
#include "engine/scene/Component.h"

class ObjectBase : public zn::Component {
public:
    // The parameters by position, key 0 first. An empty value stands for "nothing" (a null).
    std::map<int, std::any> _Pars;
    bool IsNewOpen = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    virtual void Init() {}
    virtual void Free() {}

    // Adds a value under a key that must not be taken yet.
    void SetPar(int key, std::any val);
    void SetPar(int key, const char* val) { SetPar(key, std::any(std::string(val))); }
    // The value under the key, or T's default when the key is absent. A value of another type is an error; a
    // stored nothing reads as the default for texts, handles, pointers and shared records, and is an error for
    // plain values.
    template <class T>
    T GetPar(int key) const;

    // Opening (isNew) or becoming the top page again.
    void ExcuteInit(bool isNew);
    void ExcuteFree();

private:
    [[noreturn]] static void FailCast(int key, const std::any& v, const char* wanted);
};

namespace detail {
template <class T>
struct NullableParameter : std::bool_constant<std::is_pointer_v<T>> {};
template <>
struct NullableParameter<std::string> : std::true_type {};
template <>
struct NullableParameter<std::any> : std::true_type {};
template <class U>
struct NullableParameter<std::shared_ptr<U>> : std::true_type {};
template <class U>
struct NullableParameter<zn::Ref<U>> : std::true_type {};
}  // namespace detail

template <class T>
T ObjectBase::GetPar(int key) const {
    auto it = _Pars.find(key);
    if (it == _Pars.end()) return T{};
    const std::any& v = it->second;
    if constexpr (std::is_same_v<T, std::any>) {
        return v;
    } else {
        if (!v.has_value()) {
            if constexpr (detail::NullableParameter<T>::value) return T{};
            FailCast(key, v, typeid(T).name());
        }
        if (const T* p = std::any_cast<T>(&v)) return *p;
        FailCast(key, v, typeid(T).name());
    }
}
