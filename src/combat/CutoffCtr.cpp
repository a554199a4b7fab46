// The dissolve: the materials' values recorded at the start, raised each frame and written back.
#include "combat/CutoffCtr.h"

#include <algorithm>
#include <exception>

#include "characters/CharCtr.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace {
constexpr const char* kCutoff = "_Cutoff";
}

void CutoffCtr::OnCreate() {
    StartCutoff.clear();
    for (const auto& r : CharCtr::RenderersUnder(OwnerRef()).skinned) {
        if (!r) continue;
        for (auto& m : r->materials) {
            if (!m || !m->HasProperty(kCutoff)) continue;
            // Characters of one look share their materials: the fade works on this renderer's own copy, so that
            // only this character dissolves.
            if (!m->IsInstance()) m = m->Clone();
            StartCutoff.push_back(m->GetFloat(kCutoff));
        }
    }
    CurrentCutoff = StartCutoff;
}

void CutoffCtr::DeadCutoff() {
    size_t next = 0;
    for (const auto& r : CharCtr::RenderersUnder(OwnerRef()).skinned) {
        if (!r) continue;
        try {
            for (const auto& m : r->materials) {
                if (!m || !m->HasProperty(kCutoff)) continue;
                if (next >= CurrentCutoff.size()) return;
                m->SetFloat(kCutoff, CurrentCutoff[next++]);
            }
        } catch (const std::exception&) {
            // A material that cannot take the value ends the writing for the rest of this renderer.
        }
    }
}

void CutoffCtr::OnFrame() {
    const float dt = zn::Time::Delta();
    bool below = false;
    for (float& v : CurrentCutoff) {
        v = std::min(v + dt, 1.f);
        below = below || v < 1;
    }
    if (below) {
        DeadCutoff();
        return;
    }
    if (Owner().Name().find("Dead") != std::string::npos) zn::SceneObject::Destroy(Owner());
}
