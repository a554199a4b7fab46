#pragma once
// Characters standing on a floor, whose life and statuses a test reads: the common ground of the life link's and
// the status copier's tests.
#include <memory>
#include <vector>

#include "Model/Logic/status/CharStatusRes.h"
#include "characters/CharacterFixture.h"

namespace zn::test {

class StandingCharacters : public CharacterFixture {
protected:
    using ObjRef = Ref<SceneObject>;
    using ObjList = std::vector<ObjRef>;

    void SetUp() override {
        CharacterFixture::SetUp();
        Floor(-20, 20);
    }

    // A character of the role at x on the floor.
    ObjRef Stand(int role, float x, const char* name) { return MakeChar(role, Vec3(x, 0, 0), 3000, name).OwnerRef(); }

    static int HP(const ObjRef& o) { return o->GetComponent<CharInstanceModel>()->RoleStatus->CurHP; }
    static std::vector<std::shared_ptr<Model::Logic::CharStatusRes>>& Statuses(const ObjRef& o) {
        return o->GetComponent<CharInstanceModel>()->m_CharStatusResList;
    }
};

}  // namespace zn::test
