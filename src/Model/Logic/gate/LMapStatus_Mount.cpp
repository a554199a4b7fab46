// Gate initialisation and the mount table: every gate-object row attaches the component its kind names and sets
// it up from the row's parameters.
#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/GateModelType.h"
#include "Model/Entity/GateObjectType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/data/OneParamet.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharPoolManager.h"
#include "combat/GameObjectBase.h"
#include "combat/LGameObjectManager.h"
#include "combat/MissileBorn.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "npc/CharGroupObj.h"
#include "presentation/Sound.h"
#include "utility/Utility.h"
#include "world/BreakItemCtr.h"
#include "world/DoorObj.h"
#include "world/GateController.h"
#include "world/LevelTriggers.h"
#include "world/MoveBoxObj.h"
#include "world/SavePointCtr.h"
#include "world/SmallLevelObjects.h"
#include "world/Spawners.h"
#include "world/SwitchObjCtr.h"

namespace Model::Logic {

namespace {

using Entity::EGateObject;
using Entity::GateModelType;
using Entity::GateObjectType;

// ---- Reading the row's parameters ----

// Parameter 1..20 of the row.
const std::string& P(const EGateObject& row, int n) {
    // The parameters are twenty separate fields, so a table of their addresses turns the number
    // into an index: parameter 1 is all[0], parameter 20 is all[19]. The reference handed back
    // points into the row itself, so it is good for as long as the row lives and shows later
    // changes to it.
    const std::string* all[] = {&row.Paramet1,  &row.Paramet2,  &row.Paramet3,  &row.Paramet4,  &row.Paramet5,
                                &row.Paramet6,  &row.Paramet7,  &row.Paramet8,  &row.Paramet9,  &row.Paramet10,
                                &row.Paramet11, &row.Paramet12, &row.Paramet13, &row.Paramet14, &row.Paramet15,
                                &row.Paramet16, &row.Paramet17, &row.Paramet18, &row.Paramet19, &row.Paramet20};
    // The table has no slot outside 1..20, so a wrong number must fail here before it is used as
    // an index.
    if (n < 1 || n > 20) zn::Fail("no parameter {}", n);
    return *all[n - 1];
}

// Guards the optional cells: where it is false, the caller leaves the component's own value alone.
// A cell of blanks still counts as set and goes on to the conversion.
bool Set(const std::string& text) { return !text.empty(); }

// A name that may be missing: an empty cell names nothing.
std::optional<std::string> Named(const std::string& text) {
    // Turns the empty cell into nullopt, so the component can tell "no name" from a name.
    if (text.empty()) return std::nullopt;
    return text;
}

// The plain conversions: ToInt fails on text that is no integer, empty text included.
int ToInt(const std::string& text) { return Utility::ToInt(OptText(text)); }
float ToFloat(const std::string& text) { return Utility::ToFloat(OptText(text)); }
bool ToBool(const std::string& text) { return Utility::ToBool(OptText(text)); }

// The typed conversions: text that does not read gives the default.
int IntOr(const std::string& text, int def) {
    // The ParametType tag, the type of the default and the type asked of ParamAs have to agree,
    // because the default comes back through the same value as a parsed number. The other typed
    // readers below keep the same rule.
    return ParamAs<int>(OneParamet::GetParametValue(text, ParametType::Int, def));
}
// The float parameter matters: callers pass a plain 0, which becomes a float here before it enters
// the parameter value.
float FloatOr(const std::string& text, float def) {
    return ParamAs<float>(OneParamet::GetParametValue(text, ParametType::Float, def));
}
bool BoolOr(const std::string& text, bool def) {
    return ParamAs<bool>(OneParamet::GetParametValue(text, ParametType::Bool, def));
}
std::string StringOr(const std::string& text, const std::string& def) {
    return ParamAs<std::string>(OneParamet::GetParametValue(text, ParametType::String, def));
}
// Text that does not read as a vector gives (0, 0, 0). Callers that want to keep the component's
// own value test the cell with Set first.
zn::Vec3 Vector(const std::string& text) {
    return ParamAs<zn::Vec3>(OneParamet::GetParametValue(text, ParametType::Vector3, zn::Vec3(0)));
}
// Unreadable text gives an empty list, not a failure, so a mistyped list of points does not stop
// the row.
std::vector<zn::Vec3> PointList(const std::string& text) {
    return ParamAs<std::vector<zn::Vec3>>(
        OneParamet::GetParametValue(text, ParametType::List_Vector3, std::vector<zn::Vec3>{}));
}
std::vector<AutoOpenDoor> DoorRules(const std::string& text) {
    return ParamAs<std::vector<AutoOpenDoor>>(
        OneParamet::GetParametValue(text, ParametType::List_AutoOpenDoor, std::vector<AutoOpenDoor>{}));
}
// Split at "|", every piece kept as it stands.
std::vector<std::string> NameList(const std::string& text) { return zn::text::Split(text, '|'); }
// Strict, unlike the typed conversions: text that names no member of E fails the row. The argument
// `what` is used just for the wording of that message.
template <zn::DeclaredEnum E>
E EnumByName(const std::string& text, const char* what) {
    E value{};
    if (!zn::ParseEnum(text, value)) zn::Fail("\"{}\" is no {}", text, what);
    return value;
}

// Events are tied to a row by its ID together with the kind of event, so one row can own separate
// lists for, say, death and entering a fight.
std::vector<std::shared_ptr<Entity::EGateGameEvent>> GateEvents(GateModelType kind, int ownerID) {
    return LObjectIndex::ListGateGameEventByTypeAndOwnerID(kind, ownerID);
}

template <class T>
T& Attach(zn::SceneObject& obj) {
    return obj.AddComponent<T>();
}
// For kinds whose component may already sit on the object: the existing one is reused and its
// settings overwritten, where Attach would add another.
template <class T>
T& KeepOrAttach(zn::SceneObject& obj) {
    if (T* existing = obj.GetComponent<T>()) return *existing;
    return obj.AddComponent<T>();
}

// Gives the readable name of the exception's actual class for the log. As e is a reference to a
// polymorphic type, typeid reports the thrown class, not std::exception.
std::string TypeNameOf(const std::exception& e) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    // If demangling fails, the raw type name is used. The text is copied into out before the
    // buffer is released.
    std::string out = status == 0 && name ? name : typeid(e).name();
    // __cxa_demangle allocates its result with malloc, so it has to go back through free, which
    // accepts null as well.
    std::free(name);
    return out;
}

// ---- The rows of each kind ----

void MountNPC(GateController& gate, zn::Ref<zn::SceneObject> placeholder, const EGateObject& row);

// Settings are written straight into the attached component, so a cell that fails halfway leaves
// the component on the object with the values set so far and skips the rest of its case. An
// NPCBorn row with an unknown side in parameter 16, for example, keeps its component but does not
// reach gate.NPCBornList. The row comes as a shared pointer because one case writes to it and
// another passes it on.
void MountRow(GateController& gate, zn::SceneObject& obj, const std::shared_ptr<EGateObject>& gobj) {
    const EGateObject& row = *gobj;
    switch (row.Type) {
        case GateObjectType::NPCBornTrigger: {
            auto& c = Attach<NPCBornTrigger>(obj);
            c.LimitEffCount = ToInt(P(row, 2));
            // An empty cell keeps the value NPCBornTrigger starts with; the same pattern is used
            // for the optional cells of the other kinds.
            if (Set(P(row, 3))) c.CoolingTime = ToFloat(P(row, 3));
            if (Set(P(row, 4))) c.InRangeTrigger = ToBool(P(row, 4));
            break;
        }
        case GateObjectType::ObstacleTrigger: {
            auto& c = Attach<ObstacleTrigger>(obj);
            c.LeftEffectName = Named(P(row, 1));
            c.RightEffectName = Named(P(row, 2));
            c.UseLeft = ToBool(P(row, 3));
            c.UseRight = ToBool(P(row, 4));
            if (Set(P(row, 5))) c.NeedEventTrigger = ToBool(P(row, 5));
            break;
        }
        case GateObjectType::PlayerBorn: {
            auto& c = Attach<::PlayerBorn>(obj);
            c.m_PlayerPrefab = P(row, 1);
            // The gate has one slot for this, so if several rows are of this kind the last one
            // mounted wins.
            gate.PlayerBorn = zn::Ref<::PlayerBorn>(&c);
            break;
        }
        case GateObjectType::NPCBorn: {
            auto& c = Attach<NPCBorn>(obj);
            c.sureDestory = ToBool(P(row, 1));
            // Pieces are kept even when empty: "A||B" gives three names, the middle one empty.
            c.m_MaybeEnemyList = NameList(P(row, 2));
            c.BornTime = ToFloat(P(row, 4));
            // The row itself keeps the filled-in value.
            if (gobj->Paramet5.empty()) gobj->Paramet5 = "false";
            // Since row refers to the same object as gobj, this reads the "false" just filled in
            // when the cell was empty.
            c.AutoBorn = ToBool(P(row, 5));
            if (Set(P(row, 6))) c.WarnDistanceX = ToFloat(P(row, 6));
            if (Set(P(row, 7))) c.ChaseDistanceLimit = ToFloat(P(row, 7));
            if (Set(P(row, 8))) c.WorkPosition = Vector(P(row, 8));
            if (Set(P(row, 9))) c.WalkGuardPointList = PointList(P(row, 9));
            c.ActionModel = Named(P(row, 10));
            c.DeathEvents = GateEvents(GateModelType::GateObjDeath, row.ID);
            if (Set(P(row, 11))) c.IsOnlyUseSelfDrop = ToBool(P(row, 11));
            c.SelfDropName = Named(P(row, 12));
            // The cell says whether to hide the bar, so it is inverted: "true" sets
            // ShowBossBloodVolume to false, and an empty cell leaves it unchanged.
            if (Set(P(row, 13))) c.ShowBossBloodVolume = !ToBool(P(row, 13));
            if (Set(P(row, 14))) c.WarnDistanceY = ToFloat(P(row, 14));
            if (Set(P(row, 15))) c.PlayBornMotion = ToBool(P(row, 15));
            if (Set(P(row, 16))) c.InitCampType = EnumByName<Entity::CampType>(P(row, 16), "side");
            // Registered last, once every setting above has been read without failing.
            gate.NPCBornList.emplace_back(&c);
            break;
        }
        case GateObjectType::Door: {
            auto& c = Attach<DoorObj>(obj);
            c.SaveStatus = ToBool(P(row, 1));
            // Text that does not read as rules leaves the door with an empty list.
            c.AutoOpenDoorList = DoorRules(P(row, 2));
            if (Set(P(row, 3))) c.DefaultStep = ToInt(P(row, 3));
            if (Set(P(row, 4))) c.MaxSetp = ToInt(P(row, 4));
            if (Set(P(row, 6))) c.Tag = P(row, 6);
            c.DoorOpenedEventList = GateEvents(GateModelType::DoorOpened, row.ID);
            c.DoorOpeningEventList = GateEvents(GateModelType::DoorBeforOpen, row.ID);
            // This static list holds the scene object, not the DoorObj, so users of the list must
            // fetch the component themselves. The switch list below works the same way.
            LGameObjectManager::AllDoorList.emplace_back(&obj);
            break;
        }
        case GateObjectType::Swtich: {
            auto& c = Attach<SwitchObjCtr>(obj);
            c.SaveStatus = ToBool(P(row, 1));
            c.DoorListName = P(row, 2);
            c.IsFocusDoor = ToBool(P(row, 3));
            c.FocusCameraRelativePos = Vector(P(row, 4));
            // From here on the switch uses the forgiving readers: unreadable text becomes 0 where
            // a door row would fail on its step cells.
            c.FocusMoveToTime = FloatOr(P(row, 5), 0);
            c.FocusTime = FloatOr(P(row, 6), 0);
            c.MaxSetp = IntOr(P(row, 7), 0);
            // Two fallbacks meet here: an empty cell keeps the component's own step, while text
            // that is no integer gives 0.
            if (Set(P(row, 8))) c.DefaultStep = IntOr(P(row, 8), 0);
            LGameObjectManager::AllSwitchList.emplace_back(&obj);
            break;
        }
        case GateObjectType::BreakItem: {
            auto& c = Attach<BreakItemCtr>(obj);
            // Stores the row's ID in the component, tying it back to this row.
            c.EntityID = row.ID;
            c.SaveStatus = ToBool(P(row, 1));
            c.HP = ToInt(P(row, 2));
            c.EffectName = Named(P(row, 3));
            c.ShakeTime = ToFloat(P(row, 4));
            c.ShakeRange = ToFloat(P(row, 5));
            c.ShakeLostParam = ToFloat(P(row, 6));
            c.HitSound = P(row, 7);
            c.BreakSound = P(row, 8);
            // A row without the column breaks without force.
            c.BreakPow = Set(P(row, 11)) ? ToFloat(P(row, 11)) : 0;
            break;
        }
        case GateObjectType::Chair:
            gate.GateChairs.emplace_back(&Attach<ChairObj>(obj));
            break;
        case GateObjectType::Bed:
            gate.GateBeds.emplace_back(&Attach<BedObj>(obj));
            break;
        case GateObjectType::Move_Box: {
            auto& c = Attach<MoveBoxObj>(obj);
            c.SaveStatus = ToBool(P(row, 1));
            c.FloatSound = P(row, 2);
            c.LandingSound = P(row, 3);
            c.MoveSound = P(row, 4);
            break;
        }
        case GateObjectType::Missile:
            Attach<GameObjectBase>(obj).MissileID = ToInt(P(row, 1));
            break;
        case GateObjectType::TipsTrigger: {
            auto& c = Attach<TipsTrigger>(obj);
            c.m_DetectionDistance = FloatOr(P(row, 1), 0);
            c.m_TipsID = IntOr(P(row, 2), 0);
            c.m_TipsPosition = Vector(P(row, 3));
            break;
        }
        case GateObjectType::DramaTrigger: {
            auto& c = Attach<DramaTrigger>(obj);
            c.m_DetectionDistance = FloatOr(P(row, 1), 0);
            c.m_DramaID = IntOr(P(row, 2), 0);
            break;
        }
        case GateObjectType::DialogBoxTrigger: {
            auto& c = Attach<DialogBoxTrigger>(obj);
            c.groupName = StringOr(P(row, 1), "");
            c.SaveStatus = ToBool(P(row, 2));
            c.LazyTime = FloatOr(P(row, 3), 0);
            break;
        }
        case GateObjectType::Char: {
            const auto role = LBase::Get<Entity::ERole>(IntOr(P(row, 1), 0));
            // Checked before anything is attached, so a bad role number leaves the object without
            // a CharCtr. Unreadable text is looked up as role 0.
            if (!role) zn::Fail("no role row {}", P(row, 1));
            auto& ctr = Attach<CharCtr>(obj);
            ctr.m_RoleName = role->RoleName;
            ctr.IsStatic = true;
            LPlayerStatus::InitRoleData(zn::Ref<zn::SceneObject>(&obj), 1);
            // The base attributes are optional: without them CharCtr keeps its own movement
            // values, and the dead prefab name below is not set either.
            if (const auto base = LObjectIndex::GetRoleBaseAttributeByRoleName(role->RoleName)) {
                ctr.m_ExtraJumpingLimit = base->m_ExtraJumpingLimit;
                ctr.m_MovePower = base->m_MovePower;
                ctr.m_WalkPower = base->m_WalkPower;
                ctr.m_StandardRunVelocity = base->m_StandardRunVelocity;
                ctr.m_MinStepVelocity = base->m_MinStepVelocity;
                ctr.m_StandardClimbVelocity = base->m_StandardClimbVelocity;
                ctr.m_MinClimbVelocity = base->m_MinClimbVelocity;
                ctr.m_FloatMovePow = base->m_FloatMovePow;
                ctr.m_JumpPower = base->m_JumpPower;
                ctr.m_ClimbForce = base->m_ClimbForce;
                ctr.m_IsIngoreBackAndDown = base->m_IsIngoreBackAndDown;
                // The name is built from the role, so a role called "Wolf" uses "WolfDead".
                ctr.m_CharDeadPrefabName = role->RoleName + "Dead";
            }
            break;
        }
        case GateObjectType::StoryTrigger: {
            auto& c = Attach<StoryTrigger>(obj);
            c.m_StoryID = IntOr(P(row, 2), 0);
            c.m_CanTriggerTimes = IntOr(P(row, 3), 0);
            break;
        }
        case GateObjectType::ObjStatus: {
            auto& c = KeepOrAttach<ObjStatus>(obj);
            c.SaveStatus = BoolOr(P(row, 1), false);
            // The fallback is true here, unlike the two save flags around it: an object is
            // disabled at a distance unless its row says otherwise.
            c.IsFarDisable = BoolOr(P(row, 2), true);
            c.SaveGlobalStatus = BoolOr(P(row, 3), false);
            break;
        }
        case GateObjectType::NormalTriger:
            // Passes the shared row whole; reading the parameters is left to Load.
            KeepOrAttach<NormalTriger>(obj).Load(gobj);
            break;
        case GateObjectType::SavePoint:
            // The component goes on the object the scene finds under this name; if it finds none,
            // nothing is attached.
            if (zn::SceneObject* target = zn::Scene::Find(obj.Name()))
                Attach<SavePointCtr>(*target).CheckItemIDs = StringOr(P(row, 1), "");
            break;
        case GateObjectType::MonsterLairObj: {
            auto& c = Attach<MonsterLairObj>(obj);
            // Every entry must be whole: an empty one fails the row like a short one.
            for (const std::string& entry : NameList(P(row, 1))) {
                // Fields are frame, x, y, z, character, count, then up to three optional ones.
                // "10*1.5*0*0*Wolf*3*Guard" gives BornFrame 10, BornPosition (1.5, 0, 0), CharName
                // "Wolf", Count 3 and ActionModel "Guard", while both warning distances keep their
                // defaults.
                const std::vector<std::string> f = zn::text::Split(entry, '*');
                if (f.size() < 6) zn::Fail("lair entry \"{}\" has {} fields, 6 needed", entry, f.size());
                MonsterObj m;
                m.BornFrame = ToInt(f[0]);
                m.BornPosition = {ToFloat(f[1]), ToFloat(f[2]), ToFloat(f[3])};
                m.CharName = f[4];
                m.Count = ToInt(f[5]);
                // The optional fields are judged by how many there are. An empty seventh field
                // gives no action model, but an empty eighth or ninth one goes to ToInt and fails
                // the row.
                if (f.size() > 6) m.ActionModel = Named(f[6]);
                if (f.size() > 7) m.WarningDistanceX = ToInt(f[7]);
                if (f.size() > 8) m.WarningDistanceY = ToInt(f[8]);
                c.MonsterObjs.push_back(std::move(m));
            }
            // Falls back to 50 when the cell is no integer. It is set after the loop, so a bad
            // entry above leaves both MaxCount and the entries already added as they are.
            c.MaxCount = IntOr(P(row, 2), 50);
            break;
        }
        case GateObjectType::MissileBorn: {
            auto& c = Attach<::MissileBorn>(obj);
            c.SureDestory = ToBool(P(row, 1));
            c.ObjectList = NameList(P(row, 2));
            c.BornLazyTime = ToFloat(P(row, 3));
            c.AutoBorn = ToBool(P(row, 4));
            break;
        }
        case GateObjectType::GreetingTrigger: {
            auto& c = Attach<GreetingTrigger>(obj);
            c.TriggerDistanceX = ToFloat(P(row, 1));
            c.GreetingID = ToInt(P(row, 2));
            if (Set(P(row, 3))) c.TriggerDistanceY = ToFloat(P(row, 3));
            break;
        }
        case GateObjectType::CharGroup:
            Attach<CharGroupObj>(obj).SetCharGroup(ToInt(P(row, 1)), ToFloat(P(row, 2)));
            break;
        case GateObjectType::NPC:
            // MountNPC may destroy obj and put a pooled character in its place, so obj must not be
            // touched after this call.
            MountNPC(gate, zn::Ref<zn::SceneObject>(&obj), row);
            break;
        // Treasure chests and music triggers bring their components from the scene.
        case GateObjectType::None:
        case GateObjectType::TreasureChestObj:
        case GateObjectType::MusicTrigger:
        // A kind without a case leaves the object as it is, yet MountOneScript has already listed
        // the row as mounted.
        default:
            break;
    }
}

// A saved role record of that name that is dead or has no life left.
bool SavedDead(const std::string& name) {
    // No saved record counts as alive, so an NPC met for the first time is created.
    const auto saved = LPlayerStatus::FindPlayerStatus(name);
    return saved && (saved->IsDead || saved->CurHP == 0);
}

// The NPC replaces its placeholder: a character from the pool takes its name, place and parent.
void MountNPC(GateController& gate, zn::Ref<zn::SceneObject> placeholder, const EGateObject& row) {
    // A copy is needed, because the placeholder is renamed and destroyed further down while the
    // name is still in use.
    const std::string name = placeholder->Name();
    // For a placeholder "Wolf01" the records "Wolf01" and "Wolf01_Caster" are both checked, and
    // either one being dead keeps the NPC from coming back. The placeholder then stays in the
    // scene untouched.
    if (SavedDead(name) || SavedDead(name + "_Caster")) return;

    const auto& gstatus = DAL::StatusManager::Instance().GStatus;
    // Without a loaded status the character is created at level 1.
    const int level = gstatus ? gstatus->DifficultyLevel : 1;
    zn::Ref<zn::SceneObject> character = LMapStatus::CreateChar(&gate, P(row, 1), name, level, "StandBy");
    // On failure the placeholder keeps its name and place, since nothing has been changed yet. The
    // warning appears only with ShowLogInfo on.
    if (!character) {
        if (LGame::ShowLogInfo) zn::Log::Warn("创建NPC失败！角色名：{}", P(row, 1));
        return;
    }

    zn::SceneObject& ch = *character;
    ch.SetName(name);
    // Puts the character in the gate under the placeholder's name, the same name MountOneScript
    // hands to FindObj when it looks up a row's object.
    gate.SetObj(name, character);
    // The parent is set before the scale, because a local scale is relative to the parent.
    ch.SetParent(placeholder->Parent(), true);
    ch.SetPositionAndRotation(placeholder->Position(), placeholder->Rotation());
    ch.SetLocalScale(placeholder->LocalScale());
    ch.SetTag("NPC");
    if (auto* ctr = ch.GetComponent<CharCtr>()) ctr->InitCharForword();

    // Until here two objects carry the same name. Renaming the old one, "Wolf01" to
    // "Wolf01_Destroy", keeps a lookup by name from returning it while it is on its way out.
    placeholder->SetName(name + "_Destroy");
    zn::SceneObject::Destroy(*placeholder);

    // A character may arrive with a controller already on it; that one is kept, and its enabled
    // state is left alone. For the optional cells below, an empty one then leaves whatever value
    // this controller already holds.
    AIContorller* ai = ch.GetComponent<AIContorller>();
    if (!ai) {
        ai = &ch.AddComponent<AIContorller>();
        ai->SetEnabled(true);
    }
    ai->SaveStatus = BoolOr(P(row, 2), false);
    // Trimmed first, so a cell of blanks counts as no model instead of a model named by spaces.
    ai->AppointModel = Named(std::string(zn::text::Trim(P(row, 3))));
    if (Set(P(row, 4))) ai->LimitHP = ToFloat(P(row, 4));
    if (Set(P(row, 5))) ai->ChangeSideNum = EnumByName<Entity::CampType>(P(row, 5), "side");
    if (Set(P(row, 6))) ai->WarnDistanceX = ToFloat(P(row, 6));
    if (Set(P(row, 7))) ai->ChaseDistanceLimit = ToFloat(P(row, 7));
    if (Set(P(row, 8))) ai->WorkPosition = Vector(P(row, 8));
    if (Set(P(row, 9))) ai->WalkGuardPointList = PointList(P(row, 9));
    if (Set(P(row, 11))) ai->SelfType = EnumByName<Entity::NpcType>(P(row, 11), "NPC type");
    if (Set(P(row, 12))) ai->IsOnlyUseSelfDrop = ToBool(P(row, 12));
    ai->SelfDropName = P(row, 13);
    if (Set(P(row, 14))) ai->InitSideNum = EnumByName<Entity::CampType>(P(row, 14), "side");
    // All four event lists are looked up by the row's ID, not by the character's name, so two NPCs
    // of the same role can have different events.
    ai->DeathEvents = GateEvents(GateModelType::GateObjDeath, row.ID);
    ai->HPStepEvents = GateEvents(GateModelType::GateObjHpStep, row.ID);
    ai->EnterFightEvents = GateEvents(GateModelType::CharEnterFight, row.ID);
    ai->ExitFightEvents = GateEvents(GateModelType::CharExitFight, row.ID);
    // Inverted like the NPCBorn cell: "true" hides the bar.
    if (Set(P(row, 15))) ai->ShowBossBloodVolume = !ToBool(P(row, 15));
    ai->GrowthModel = P(row, 16);
    if (Set(P(row, 17))) ai->DisableAI = ToBool(P(row, 17));
    if (Set(P(row, 18))) ai->WarnDistanceY = ToFloat(P(row, 18));

    LPlayerStatus::ReloadCharLevel(character);
    // This one character gets an extra component, chosen by the exact text of parameter 1, so
    // renaming it in the data drops the component.
    if (P(row, 1) == "Monster_Scarecrow01") ch.AddComponent<TeachMonsterObj>();

    // Far from the camera at birth: switched off until the culling brings it near.
    if (const auto role = LObjectIndex::GetRoleByRoleName(P(row, 1)))
        if (zn::SceneObject* camera = LWeather::GateCameraObj.Get()) {
            // The axes are compared one by one and either is enough, so the active area is a
            // rectangle around the camera. With DisableDistance 30, a gap of 31 in x switches the
            // character off even at the same height; a gap of exactly 30 does not. Depth plays no
            // part.
            const zn::Vec3 at = ch.Position();
            const zn::Vec3 cam = camera->Position();
            if (std::abs(at.x - cam.x) > role->DisableDistance || std::abs(at.y - cam.y) > role->DisableDistanceY)
                ch.SetActive(false);
        }

    // The character already bears the placeholder's name, so this finds the record saved for that
    // NPC. Its position replaces the one taken from the placeholder; with no record the
    // placeholder's position stands.
    if (const auto saved = LPlayerStatus::FindPlayerStatus(ch.Name()))
        ch.SetPosition({static_cast<float>(saved->PositionX), static_cast<float>(saved->PositionY),
                        static_cast<float>(saved->PositionZ)});
}

}  // namespace

// Order matters: mounting runs first because it fills gate.PlayerBorn, gate.NPCBornList and the
// other lists of the gate, so they are in place when the pool, the player and the camera are set
// up.
void LMapStatus::InitGate(GateController& gateController, std::vector<int>& haveMountObjList) {
    const bool withArchive = StatusID && !StatusID->empty();
    // A reference to the manager's own pointer, so the tests further down see its current value
    // even if a step in between replaces it. It may be null, hence the check at each use.
    auto& gstatus = DAL::StatusManager::Instance().GStatus;

    // A DLC level loaded from an archive starts with no tasks and one stack of its own potions.
    if (withArchive && IsInDlcLevel)
        if (const auto player = LPlayerStatus::GetCurrentPlayerStatus()) {
            // Clearing both lists before adding the key leaves exactly one shortcut, already
            // selected.
            player->TaskList.clear();
            player->ShortcutKeyList.clear();
            auto key = std::make_shared<InstanceModel::IMRoleShortcutKey>();
            key->Key = "Alpha1";
            key->IsSelected = true;
            key->Position = 1;
            key->PropsID = 206;
            // The stack grows by five for each ten in the level number: level number 20 gives 2 *
            // 5 + 5 = 15.
            key->Num = zn::Div(DlcLevelNum, 10) * 5 + 5;
            player->ShortcutKeyList.push_back(key);
        }

    // The trigger is added just when the area lacks one, so a scene that brings its own, or a
    // second run over the same area, does not end up with two.
    if (zn::SceneObject* area = gateController.Owner().FindChild("GateAreaTrigger"))
        if (!area->GetComponent<GateAreaTrigger>()) area->AddComponent<GateAreaTrigger>();

    MountAllWithOutNPCScript(gateController, haveMountObjList);
    CharPoolManager::LoadGateCharToPool(gateController);
    LoadPlayer(gateController);
    CreateMainCamera(gateController);
    CreateGateSharedObjects(gateController);

    if (withArchive)
        if (const auto stage = GetCurrentStageStatus()) {
            // A copy, because creating the models could change the stage's own list while the loop
            // runs over it.
            const auto dropped = stage->DropPropsList;
            for (const auto& props : dropped) LPlayerStatus::CreateDropPropsModelByStatus(props);
        }

    LGateShare::Instance().OpenGate();
    LObjectIndex::InitAllIndex();

    // Music stored in the status during a boss battle goes before the gate's own, so loading in
    // the middle of such a fight resumes the fight's track.
    std::string music;
    if (gstatus && gstatus->InBoosBattle)
        music = gstatus->BackGroundMusic;
    else if (gateController.MyGate)
        music = gateController.MyGate->BackgroundMusic;
    Sound::PlayBackGroundMusic(music, 1, true);

    const auto& settings = DAL::GameSettingManager::Instance().GameSetting;
    const auto player = LPlayerStatus::GetCurrentPlayer();
    if (player && settings && settings->ReceivedGift && gstatus && !gstatus->GitReceived) {
        // Marked before the two drops are created. The flag sits in the status, so the next gate
        // opened with that status skips the gift.
        gstatus->GitReceived = true;
        LPlayerStatus::CreateDropPropsModel(player, 462, 1, "");
        LPlayerStatus::CreateDropPropsModel(player, 465, 1, "");
    }
}

// Finds the gate's row by the name of the controller's object and mounts its rows. If no gate row
// has that name, nothing is mounted.
void LMapStatus::MountAllWithOutNPCScript(GateController& gateController, std::vector<int>& mountObjList) {
    const std::string& gateName = gateController.Owner().Name();
    std::shared_ptr<Entity::EGate> gateRow;
    const auto gates = LBase::ListAll<Entity::EGate>();
    for (auto it = gates.begin(); it != gates.end(); ++it)
        if (it->Name == gateName) {
            // The first match wins. Shared() hands out an owning pointer to the row in place of a
            // copy.
            gateRow = it.Shared();
            break;
        }
    if (!gateRow) return;

    // Names of the NPC rows of MyGate. Every row bearing such a name is held back, whatever its
    // kind: with an NPC row "Wolf01", an ObjStatus row "Wolf01" waits too. When MyGate is null the
    // set stays empty and NPC rows are mounted along with the rest.
    std::set<std::string, std::less<>> npcNames;
    if (gateController.MyGate)
        for (const auto& r : LObjectIndex::ListGateObjByGateID(gateController.MyGate->ID))
            if (r && r->Type == GateObjectType::NPC) npcNames.insert(r->Name);

    const auto rows = LObjectIndex::ListGateObjByGateID(gateRow->ID);
    for (const auto& r : rows)
        if (r && !npcNames.contains(r->Name)) MountOneScript(gateController, mountObjList, r);
}

// Mounts a row at most once per mountObjList, which the caller owns and must pass again on later
// calls for the check to work.
void LMapStatus::MountOneScript(GateController& gateController, std::vector<int>& mountObjList,
                                const std::shared_ptr<Entity::EGateObject>& gobj) {
    if (!gobj) return;
    for (int id : mountObjList)
        if (id == gobj->ID) return;
    const zn::Ref<zn::SceneObject> obj = gateController.FindObj(gobj->Name);
    // Returns before the ID is listed, so a row whose object does not exist yet can still be
    // mounted by a later call.
    if (!obj) return;
    // Listed before mounting, so a row that fails is not tried again; a retry could attach its
    // component a second time.
    mountObjList.push_back(gobj->ID);
    // Each row has its own try block, so one row with bad data does not stop the rows after it or
    // the opening of the gate.
    try {
        MountRow(gateController, *obj, gobj);
    } catch (const std::exception& e) {
        // With ShowLogInfo off the failure passes silently, so turn it on when an object seems to
        // lack its component. The entry names the gate, the object, the row's kind and the
        // exception's class.
        if (LGame::ShowLogInfo)
            zn::Log::Error("{} 关卡，对象{}绑定脚本出错{} type {} {}", gateController.Owner().Name(), gobj->Name,
                           e.what(), zn::EnumName(gobj->Type), TypeNameOf(e));
    }
}

}  // namespace Model::Logic
