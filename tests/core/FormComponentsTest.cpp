// The core forms' components as the design places them: name, place, caption
// and font height.

#include "core/dialogs/InputPwd.h"
#include "core/dialogs/myInputQuery.h"
#include "core/dialogs/myMsgBox.h"
#include "core/grids/SetColumn.h"
#include "core/startup/StartBmp.h"
#include "platform/grid/DataGrid.h"

#include <QLayout>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// One expected widget: its object name, its designed rectangle, the text that its "text" property
// must give, and its pixel font height.
struct Component {
    const char* name;
    QRect place; // an empty size: the component sizes itself, only its position is designed
    QString caption;
    int fontPixels = 0; // 0: not designed
};

// Each widget is looked up by object name, and SCOPED_TRACE labels any failure with that name. A
// missing widget ends this call through the ASSERT, so the entries after it go unchecked.
void expectComponents(const QWidget& form, std::initializer_list<Component> table) {
    for (const Component& c : table) {
        SCOPED_TRACE(c.name);
        const auto* widget = form.findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr);
        if (c.place.size().isEmpty()) {
            EXPECT_EQ(widget->pos(), c.place.topLeft());
        } else {
            EXPECT_EQ(widget->geometry(), c.place);
        }
        // For a widget without a "text" property, property() gives an invalid QVariant whose
        // string is empty. So a "" caption also passes for images and plain panels.
        EXPECT_EQ(widget->property("text").toString(), c.caption);
        if (c.fontPixels > 0) {
            // pixelSize() returns -1 for a font sized in points, so these entries also require the
            // height to have been set in pixels.
            EXPECT_EQ(widget->font().pixelSize(), c.fontPixels);
        }
    }
}

} // namespace

// Each form lives in its own block and is destroyed before the next one is built. The outer trace
// names the form.
TEST(FormComponents, EachFormHasItsDesignedComponents) {
    {
        SCOPED_TRACE("TInputPwd_F");
        TInputPwd_F form;
        // lPwd's rectangle is empty, so only its position (0, 0) and its empty caption are
        // compared.
        expectComponents(form, {
                                   {"lPrompt", {40, 18, 240, 20}, "请输入Sql Server的sa密码", 13},
                                   {"EInPwd", {40, 44, 240, 23}, "", 13},
                                   {"BtnInstall", {60, 86, 80, 27}, "确定(&O)", 13},
                                   {"btn_Exit", {180, 86, 80, 27}, "取消(&C)", 13},
                                   {"lPwd", {0, 0, 0, 0}, ""},
                               });
    }
    {
        SCOPED_TRACE("TSetColumn_F");
        grid::DataGrid grid;
        TSetColumn_F form(grid);
        // Activating the layout sets the child geometries at once, so the laid-out panels and
        // buttons are compared at their final rectangles.
        form.layout()->activate();
        expectComponents(form, {
                                   {"Panel1", {0, 0, 113, 493}, ""},
                                   {"TLCustomize", {113, 0, 222, 493}, ""},
                                   {"btnOk", {16, 16, 80, 25}, "确定(&0)", 13},
                                   {"btnCancel", {16, 52, 80, 25}, "取消(&C)", 13},
                                   {"btnUp", {16, 112, 80, 25}, "上移", 13},
                                   {"btnDown", {16, 148, 80, 25}, "下移", 13},
                                   {"btnIni", {16, 208, 80, 25}, "恢复默认", 13},
                                   {"btnSelectAll", {16, 244, 80, 25}, "全选", 13},
                                   {"btnSelectNone", {16, 280, 80, 25}, "全不选", 13},
                               });
    }
    {
        SCOPED_TRACE("TmyMsgBox_F");
        TmyMsgBox_F form;
        expectComponents(form, {
                                   {"eTitle", {8, 8, 371, 49}, "", 15},
                                   {"Button1", {56, 64, 75, 25}, "", 12},
                                   {"Button2", {160, 64, 75, 25}, "", 12},
                                   {"Button3", {264, 64, 75, 25}, "", 12},
                               });
    }
    {
        SCOPED_TRACE("TmyInputQuery_F");
        TmyInputQuery_F form;
        expectComponents(form, {
                                   {"pCaption", {0, 0, 389, 37}, "", 15},
                                   {"eInput", {35, 40, 310, 23}, "", 15},
                                   {"btnOK", {104, 80, 66, 25}, "确定&Y", 12},
                                   {"btnCancel", {216, 80, 66, 25}, "取消&N", 12},
                               });
    }
    {
        SCOPED_TRACE("TStartBmp_F");
        // The three labels have empty designed sizes, so only their positions are compared, for
        // example lSysName at (40, 84).
        TStartBmp_F form;
        expectComponents(form, {
                                   {"pBack", {0, 0, 379, 221}, ""},
                                   {"Image1", {0, 0, 379, 221}, ""},
                                   {"Image2", {327, 6, 46, 46}, ""},
                                   {"lSysName", {40, 84, 0, 0}, "", 32},
                                   {"lWebSite", {10, 176, 0, 0}, "www.zuqsoft.example", 12},
                                   {"lCompany", {10, 196, 0, 0}, "ZuqSoft 软件工作室", 12},
                               });
    }
}
