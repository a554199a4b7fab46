#pragma once
// An after-image: a frozen copy of a character, stripped of its behaviour, that fades out over its life time and
// then destroys itself.
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zn {
class Material;
}

class IllusionCtr : public zn::Component {
public:
    float m_CurAlpha = 0;
    float m_InitAlpha = 0;
    float m_LastLifeTime = 0;
    float m_TotalLifeTime = 0;
    zn::Color m_initColor{0, 0, 0, 0};
    std::shared_ptr<zn::Material> m_mt;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void Init(float IllusionLife);
    void OnFrame() override;
};
