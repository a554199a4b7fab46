// The life timer of skill-made objects and caster shells.
#include "combat/LifeTimeCtr.h"

#include <string>
#include <vector>

#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/CharPoolManager.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr std::string_view kCasterMark = "_Caster";
// A shell lingers one more second after its life ends, for the last events of its missiles.
constexpr float kCasterLinger = -1;

}  // namespace

// Stopped frames cost no life. Once the end has begun, ended_ keeps a further frame before the
// removal from running it again.
void LifeTimeCtr::OnFrame() {
    if (Model::Logic::LGame::IsStop || ended_) return;
    m_LifeTime -= zn::Time::Delta();
    if (m_LifeTime > 0) return;

    zn::SceneObject& self = Owner();
    const bool isShell = zn::text::Contains(self.Name(), kCasterMark);
    // At -0.4 an ordinary object has already ended, while a shell waits until the value is -1 or
    // lower.
    if (isShell && m_LifeTime > kCasterLinger) return;
    ended_ = true;
    // A marked object without a CharCtr cannot return to the character pool, so it falls through
    // to the plain destruction at the bottom.
    if (CharCtr* ctr = isShell ? GetComponent<CharCtr>() : nullptr) {
        // The loop walks a copy, so a child that changes the child list when it wakes cannot upset
        // it.
        const std::vector<zn::SceneObject*> children = self.Children();
        for (zn::SceneObject* child : children)
            if (child && !child->IsDestroyed()) child->SetActive(true);
        if (auto* collider = GetComponent<zn::Collider>()) collider->SetEnabled(true);
        const std::string& name = self.Name();
        // Only the mark is cut and the text on both sides stays: "Wolf_Caster2" becomes "Wolf2".
        if (const size_t at = name.find(kCasterMark); at != std::string::npos)
            self.SetName(name.substr(0, at) + name.substr(at + kCasterMark.size()));
        ctr->isCaster = false;
        if (auto* clone = GetComponent<ReplisomeObj>()) zn::SceneObject::Destroy(*clone);
        CharPoolManager::DestroyChar(OwnerRef());
        return;
    }
    zn::SceneObject::Destroy(self);
}
