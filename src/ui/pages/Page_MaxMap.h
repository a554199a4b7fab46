#pragma once
// The world map: the current gate seen from in front through the map camera, with the gate's marks and the fog
// over what she has not walked yet. It pans with one finger or the mouse and zooms with two fingers, the wheel or
// the map keys. Opened from the battle page it only shows the gate and offers a way back to safety; opened by a
// teleport point's event (parameter 0 true) it lets her choose another activated teleport point and travel there.
#include <vector>

#include "Model/Entity/AttachmentType.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Visual.h"
#include "ui/PageBase.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"

class GateController;

// The map's touch panel: one moving finger (or the mouse) pans, two moving fingers pinch.
class Control_MapTouch : public ObjectBase {
public:
    zn::Vec2 oldPosition1{0}, oldPosition2{0};
    // The pointer's movement of this frame along x and y.
    std::function<void(float, float)> OnMoved;
    // True zooms in.
    std::function<void(bool)> OnZoom;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
    }

    void OnFrame() override;
    // The fingers have moved apart since the old positions.
    static bool isEnlarge(zn::Vec2 oP1, zn::Vec2 oP2, zn::Vec2 nP1, zn::Vec2 nP2);
};

class Page_MaxMap : public ContentPage {
public:
    // True while the map shows; the battle page does not open it twice.
    static inline bool IsShow = false;
    // The frame the map last closed in. The map's key may be the back key too: the press that closed the map is
    // seen by the play page a frame later and must not open it again.
    static inline int64_t ClosedFrame = -2;

    zn::Ref<zn::Text> TextMapName;
    zn::Ref<zn::Image> ImageMiniMap;
    zn::Ref<zn::SceneObject> GuidEnter;
    zn::Ref<Control_MapTouch> MapTouch;
    zn::Ref<Control_TouchImageButton> BtnClose;
    zn::Ref<Control_TouchImageButton> BtnUpTranPoint, BtnDownTranPoint;
    zn::Ref<Control_TouchTextButton> BtnTran;
    zn::Ref<Control_TouchImageButton> BtnGetAway;
    zn::Ref<zn::Image> BtnGetAwayDisable;
    zn::Ref<zn::Camera> MiniMapCamera;
    zn::Ref<zn::Camera> MaxMapCamera;
    bool CanTransmit = false;
    float cameraPz = -33;
    std::vector<zn::Ref<zn::SceneObject>> allTransmissionPoint;
    zn::Ref<zn::SceneObject> sourcePoint;
    zn::Ref<zn::SceneObject> targetPoint;
    zn::Ref<zn::LineRenderer> lineRenderer;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using T = Page_MaxMap;
        f("TextMapName", &T::TextMapName)("ImageMiniMap", &T::ImageMiniMap)("GuidEnter", &T::GuidEnter);
        f("MapTouch", &T::MapTouch)("BtnClose", &T::BtnClose)("BtnUpTranPoint", &T::BtnUpTranPoint);
        f("BtnDownTranPoint", &T::BtnDownTranPoint)("BtnTran", &T::BtnTran)("BtnGetAway", &T::BtnGetAway);
        f("BtnGetAwayDisable", &T::BtnGetAwayDisable)("MiniMapCamera", &T::MiniMapCamera);
        f("cameraPz", &T::cameraPz);
    }

    void Init() override;
    void Free() override;
    void OnFrame() override;
    // The touch panel pans in its own frame, after this page's: the view is kept inside once more before drawing.
    void OnLateFrame() override;

    void OnMapMoved(float x, float y);
    void OnMapZoomed(bool isZoomIn);
    void SetToPosition(zn::Vec3 p);
    void AreaCheck();
    void FindAllTransmissionPoint();
    zn::SceneObject* FindTargetTransmissionPoint(Model::Entity::AttachmentType dir);
    bool DrawLine(Model::Entity::AttachmentType dir);
    void OnTranPointUp(zn::SceneObject& sender);
    void OnTranPointDown(zn::SceneObject& sender);
    void OnBtnTranClicked(zn::SceneObject& sender);
    void OnBtnGetAwayClicked(zn::SceneObject& sender);

    // Get away is refused during dramas and stories, in the town and the challenge gates, with autosave off and in
    // a block with a boss.
    static bool CanGetAway();

private:
    void Close();
    void ShowMapLayer(bool shown);
    static zn::SceneObject* LWeatherCamera();
    void ReadKeys();
};

// The battle page's label of where she is: the gate and the map block.
class Control_MiniMap : public ObjectBase {
public:
    zn::Ref<zn::Text> TextMapName;
    zn::Ref<zn::Image> ImageMiniMap;
    zn::Ref<zn::Component> preMapBlockCtr;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("TextMapName", &Control_MiniMap::TextMapName)("ImageMiniMap", &Control_MiniMap::ImageMiniMap);
    }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    zn::Ref<GateController> gate_;
};
