/*
 * Keeps an object's opening parameters from SetPar until ExcuteFree; Free runs before they are
 * cleared, so it can still read them.
 */
#include "ui/ObjectBase.h"

void ObjectBase::SetPar(int key, std::any val) {
    // Parameters must be cleared before the same position is filled again.
    if (_Pars.contains(key)) zn::Fail("an object parameter with the key {} is already present", key);
    _Pars.emplace(key, std::move(val));
}

void ObjectBase::ExcuteInit(bool isNew) {
    IsNewOpen = isNew;
    Init();
}

void ObjectBase::ExcuteFree() {
    Free();
    _Pars.clear();
}

void ObjectBase::FailCast(int key, const std::any& v, const char* wanted) {
    zn::Fail("invalid cast: the object parameter {} holds {}, not {}", key, v.has_value() ? v.type().name() : "nothing",
             wanted);
}
