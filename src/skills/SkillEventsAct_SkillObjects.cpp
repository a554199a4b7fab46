// Barriers, gravity fields and slings that skill events raise.
#include "skills/SkillEventsAct.h"

#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Component.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void SkillEventsAct::Obstacle(const ObjRef&, const ObjRef&, float, const std::string&, bool, const std::string&, bool) {
    NotBuilt("SkillEventsAct::Obstacle");
}

void SkillEventsAct::ObstacleBaseOnSide(const ObjRef&, const ObjRef&, float, bool, const std::string&, bool, bool,
                                        const std::string&, const std::string&, const std::string&, float, float,
                                        const std::string&) {
    NotBuilt("SkillEventsAct::ObstacleBaseOnSide");
}

void SkillEventsAct::CreatGravity(const ObjRef&, const ObjRef&, int, int, Model::Entity::CampType, const std::string&,
                                  const std::string&, float, const ObjRef&, const std::string&, const std::string&,
                                  const std::string&, float, float, int) {
    NotBuilt("SkillEventsAct::CreatGravity");
}

void SkillEventsAct::SkillSling(const ObjRef&, const std::string&, float, int, int, int, const std::string&, float, int,
                                float, float) {
    NotBuilt("SkillEventsAct::SkillSling");
}

void SkillEventsAct::SkillSlingBaseOnArea(const ObjRef&, const std::string&, int, int, int, const std::string&, float,
                                          int, const ObjList&, bool, float, float, float) {
    NotBuilt("SkillEventsAct::SkillSlingBaseOnArea");
}
