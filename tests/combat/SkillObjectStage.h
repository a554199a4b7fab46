#pragma once
// A small world for the skill-made objects: characters of chosen sides on a floor, templates written into the
// test's own content folder, the owner's event actions as skill rows, and missiles made by hand.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Model/Entity/CampType.h"
#include "Model/Entity/MissileRecords.h"
#include "characters/CharacterFixture.h"
#include "characters/StatusRecord.h"
#include "combat/GameObjectBase.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/Scene.h"
#include "presentation/RegisterPresentation.h"
#include "skills/RegisterSkills.h"

namespace zn::test {

class SkillObjectStage : public CharacterFixture {
protected:
    using ObjRef = Ref<SceneObject>;

    void SetUp() override {
        CharacterFixture::SetUp();
        RegisterPresentationComponents();
        RegisterSkillComponents();
        Time::SetScale(1);
        Floor(-30, 30);
        Paths::SetContent(root);
        Assets::ClearCache();
        WriteTable("ParametModel", "ID,Group,ModelName,Paramet1\n");
        WriteTable("SkillEmphasis", "ID,SkillID,Role,AddEventIDs,RemoveEventIDs\n");
    }

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
    }

    // A trigger box template under Prefabs/SkillArea/ of the given width.
    void AreaTemplate(const std::string& name, float width, const std::string& at = "[0, 0, 0]") {
        Write("Prefabs/SkillArea/" + name + ".object",
              R"({"layer": 9, "position": )" + at + R"(, "scale": [)" + std::to_string(width) +
                  R"(, 2, 2], "components": [{"component": "BoxCollider", "IsTrigger": true}]})");
    }

    // The owners' event actions: skill rows "id,role,action,\"event ids\"" and their model events (area columns
    // included; the last column is the frame, 1 for actions). Plain events that a test must see use the kind
    // "DestroyObject" on a marker.
    void Actions(const std::string& skills, const std::string& events) {
        WriteTable("Skills", "ID,CharName,ClipName,EventID\n" + skills);
        WriteTable("ModelEvents",
                   "ID,IndexID,FunctionName,Paramet1,Paramet2,RangeParam1,RangeParam2,RangeParam3,RangeParam4,"
                   "RangeParam5,RangeParam6,RangeParam7,RangeParam8,RangeParam9,RangeParam10,RangeParam11,"
                   "RangeParam12,RangeParam13,EventTimingLine\n" +
                       events);
    }

    // The area columns and the first frame of a plain event row.
    static constexpr const char* kNoArea = ",0,0,0,0,0,False,False,True,,True,False,False,1\n";

    // A marker that a "DestroyObject" event of that name removes.
    static ObjRef Marker(const std::string& name) { return &SceneObject::Create(name); }

    ObjRef Fighter(int role, float x, Model::Entity::CampType side, const char* name = nullptr) {
        CharCtr& c = MakeChar(role, Vec3(x, 0, 0), 3000, name);
        c.model->RoleStatus->SideNum = side;
        return c.OwnerRef();
    }

    static void GiveStatus(const ObjRef& obj, Model::Entity::StatusFuncType kind, int id = 990) {
        obj->GetComponent<CharInstanceModel>()->m_CharStatusResList.push_back(chartest::OneRowStatus(kind, id, 100));
    }

    // A missile of a caster, carrying its row.
    static GameObjectBase& Missile(const ObjRef& caster, Vec3 at, int skill = 1001, bool boomerang = false,
                                   bool ignoreMirror = false) {
        SceneObject& o = SceneObject::Create("Missile");
        o.SetPosition(at);
        auto& m = o.AddComponent<GameObjectBase>();
        m.SkillCaster = caster;
        m.CastedSkillID = skill;
        m.MissileObj = std::make_shared<Model::Entity::EGameObject>();
        m.MissileObj->IsBoomerang = boomerang;
        m.MissileObj->IsIgnoreMirror = ignoreMirror;
        return m;
    }

    static Contact Touch(const ObjRef& other) {
        Contact c;
        c.other = other;
        if (other) c.otherCollider = other->GetComponent<Collider>();
        return c;
    }

    bool Logged(std::string_view part) const { return InfoLinesWith(part) > 0; }
};

}  // namespace zn::test
