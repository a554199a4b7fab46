// Skill-made objects whose rules come with the missiles and skill-made objects.
#include "Model/Entity/MissileRecords.h"
#include "combat/BallisticLauncher.h"
#include "combat/CopyStatusBaseAreaCtr.h"
#include "combat/LifeConnectionCtr.h"
#include "utility/NotBuilt.h"

// ---- The launchers, the missile's row, the obstacle marker's life and the status copier ----
zn::Ref<zn::SceneObject> BallisticLauncher::FindFirstTarget() {
    NotBuilt("BallisticLauncher::FindFirstTarget");
    return {};
}
void BallisticLauncher::ChangeLookAtByTarget(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("BallisticLauncher::ChangeLookAtByTarget");
}
void BallisticLauncher::OnFirstFrame() { NotBuilt("BallisticLauncher::OnFirstFrame"); }
void BallisticLauncher::OnFrame() { NotBuilt("BallisticLauncher::OnFrame"); }

void CopyStatusBaseAreaCtr::CopyStatusToObj(const std::vector<zn::Ref<zn::SceneObject>>&, const std::map<int, int>&,
                                            const std::vector<int>&, const zn::Ref<zn::SceneObject>&, int) {
    NotBuilt("CopyStatusBaseAreaCtr::CopyStatusToObj");
}

void LifeConnectionCtr::Init(const zn::Ref<zn::SceneObject>&, const std::vector<zn::Ref<zn::SceneObject>>&,
                             const std::string&, float) {
    NotBuilt("LifeConnectionCtr::Init");
}
