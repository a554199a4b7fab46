#include "Model/Entity/EBase.h"

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"

namespace Model::Entity {

std::optional<std::string> EBase::GetValue(std::string_view attr) const {
    const zn::Field* f = Fields().Find(attr);
    if (!f) {
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("{}未找到对象属性！", attr);
        return std::nullopt;
    }
    return f->Type().ToText(f->At(dynamic_cast<const void*>(this)));
}

void EBase::SetValue(std::string_view attr, std::optional<std::string_view> val) {
    const zn::Field* f = Fields().Find(attr);
    if (!f) return;
    void* at = f->At(dynamic_cast<void*>(this));
    const std::string current = f->Type().ToText(at);
    if (val && *val == current) return;
    // No value over no value changes nothing: an empty text or an absent shared record.
    if (!val && f->Type().Kind() == zn::FieldKind::String && current.empty()) return;
    if (!val && f->Type().Kind() == zn::FieldKind::Shared && f->Type().ToJson(at).IsNull()) return;
    IsChange = true;
    if (!val) {
        // No value: a text becomes empty, a shared record none; other types cannot hold none.
        zn::FieldReader reader;
        if (f->Type().Kind() == zn::FieldKind::String || f->Type().Kind() == zn::FieldKind::Shared) {
            f->Type().FromJson(at, zn::Json(), reader);
            return;
        }
        zn::Fail("{} cannot be set to no value", attr);
    }
    if (!f->Type().FromText(at, *val)) zn::Fail("\"{}\" is no {} for {}", *val, f->Type().Name(), attr);
}

}  // namespace Model::Entity
