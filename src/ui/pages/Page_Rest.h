#pragma once
// The rest menu of a rest point in the story mode (its one parameter is the rest point, which the page does not
// read), and the travel page it opens: the rest points she has opened, one tap to go.
#include <functional>
#include <string>

#include "ui/PageBase.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_ListViewItem.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "world/RestPoint.h"

// An entry of the rest menu; its object name says what it does.
class Control_RestMenuItem : public Control_ListViewItem {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
    }
    // The selection mark grows across in 0.2 s of unscaled time.
    void SetSelected(bool isSelected) override;
};

class Page_Rest : public ContentPage {
public:
    // Run once when the page closes; setting it replaces the previous action.
    static inline std::function<void()> OnPageClosed;

    zn::Ref<zn::SceneObject> BoxBg;
    // Its items are the entries "strengthen", "archive", "readfile", "transfer", "restart" and "exit".
    zn::Ref<Control_ListView> MenuObj;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        f("BoxBg", &Page_Rest::BoxBg)("MenuObj", &Page_Rest::MenuObj);
    }

    void Init() override;
    void Free() override;
    void OnFrame() override;
    void OnItemClicked(zn::SceneObject& sender);
    void Close();

    // "restart" is offered from the second play-through on, in a Zintel gate that is not the tutorial.
    static bool CanRestart();

private:
    void Save();
    void AskRestart();
};

// The rest points to travel to, built once when the page opens.
class Page_SelectRest : public ContentPage {
public:
    zn::Ref<Control_TouchTextButton> BtnBack;
    zn::Ref<Control_ListView> MenuObj;
    // Shown while the page is open.
    zn::Ref<zn::SceneObject> UIStartEffectObj;
    // Tells that no rest point can be travelled to yet.
    zn::Ref<zn::SceneObject> EmptyHint;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        f("BtnBack", &Page_SelectRest::BtnBack)("MenuObj", &Page_SelectRest::MenuObj);
        f("UIStartEffectObj", &Page_SelectRest::UIStartEffectObj)("EmptyHint", &Page_SelectRest::EmptyHint);
    }

    void Init() override;
    void Free() override;
    void OnFrame() override;
    void BindData();
    void OnItemClicked(zn::SceneObject& sender);
    void Close();

    // The town's rest point, offered outside the tutorial gate unless she stands at it, then the opened rest
    // points of the other gates, the creek's left out, unless she stands at one of them.
    static std::vector<RestPoint> ListRestPoints();
};

// A destination of the travel page: the gate's name and the rest point's number.
class Control_SelectRestItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Text> TextName;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        f("TextName", &Control_SelectRestItem::TextName);
    }

    void LoadData(std::any data) override;
    void SetSelected(bool isSelected) override;
};
