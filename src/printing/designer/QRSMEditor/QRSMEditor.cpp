/*
 * Builds the template designer window and wires up its controls. The constructor creates the top
 * button bar, the add bar, the property pages, the scrollable design surface and a status bar, and
 * stacks them in one column. It then connects the surface's signals and the buttons' clicks to
 * handlers, each run through ui::guarded. The bar helpers write every new button into the form
 * member named in its BarButton row, so all button pointers are set before hookButtons connects
 * them. LoadLayout replaces the surface's report, refills the field lists and clears the changed
 * mark.
 */
#include "printing/designer/QRSMEditor/QRSMEditor.h"

#include "core/controls/FormControls.h"
#include "core/ports/Messages.h"
#include "platform/db/Dataset.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "printing/designer/QRSMEditor/PropertyPage.h"

#include <QColorDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qrsmeditor {

// A row of buttons as the bars hold them: name, caption, handler.
struct BarButton {
    const char* name;
    QString caption;
    // This is a reference to the form's pointer member. addButtons assigns the new button through
    // it, so building a bar fills the form's fields.
    QPushButton*& member;
};

// The frame gets a QHBoxLayout. addButtons and the stretch calls cast bar->layout() to that type,
// so a bar passed to them must come from here.
QFrame* makeBar(QWidget* form, const char* name) {
    auto* bar = new QFrame(form);
    bar->setObjectName(name);
    bar->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    return bar;
}

void addButtons(QFrame* bar, std::initializer_list<BarButton> buttons) {
    auto* row = static_cast<QHBoxLayout*>(bar->layout());
    for (const BarButton& b : buttons) {
        b.member = new QPushButton(b.caption, bar);
        b.member->setObjectName(b.name);
        // With no auto-default and tab-only focus, a mouse click on a bar button leaves keyboard
        // focus where it was.
        b.member->setAutoDefault(false);
        b.member->setFocusPolicy(Qt::TabFocus);
        row->addWidget(b.member);
    }
}

} // namespace qrsmeditor

using namespace qrsmeditor;

TQRSMEditor_F::TQRSMEditor_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("QRSMEditor_F");
    setWindowTitle(QStringLiteral("报表编辑器"));
    resize(900, 640);
    // QColorDialog returns an invalid colour when cancelled, which becomes nullopt here.
    ColorDialog = [this](const QColor& current) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(current, this);
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The bars and the pages must exist before the column adds pTopBtn, pSecondBtn and
    // PageControl1 below.
    buildTopBar();
    buildAddBar();
    buildPages();
    ScrollArea = new QScrollArea(this);
    ScrollArea->setObjectName("ScrollArea");
    ScrollArea->setBackgroundRole(QPalette::Dark);
    // The surface is created without a parent; setWidget hands it to the scroll area, which then
    // owns it.
    Surface = new rpt::DesignSurface;
    Surface->setObjectName("Surface");
    ScrollArea->setWidget(Surface);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    // SetStatusText and StatusText look this panel up by the name StatusPanel0, so the name must
    // stay.
    auto* firstPanel = new QLabel(StatusBar);
    firstPanel->setObjectName("StatusPanel0");
    StatusBar->addWidget(firstPanel, 1);
    for (QWidget* part : {static_cast<QWidget*>(pTopBtn), static_cast<QWidget*>(pSecondBtn),
                          static_cast<QWidget*>(PageControl1)})
        column->addWidget(part);
    // Stretch 1 makes the scroll area the only part that grows with the window.
    column->addWidget(ScrollArea, 1);
    column->addWidget(StatusBar);

    TMVars::InitFormControls(this);
    // The changed mark is cleared after the controls are set up, so the window starts with nothing
    // to save.
    Surface->setChanged(false);
    connect(Surface, &rpt::DesignSurface::added, this,
            [this](rpt::SurfaceObject object) { ui::guarded([&] { onAdded(object); }); });
    connect(Surface, &rpt::DesignSurface::selected, this, [this] { ui::guarded([&] { onSelection(); }); });
    connect(Surface, &rpt::DesignSurface::unselected, this, [this] { ui::guarded([&] { onSelection(); }); });
    hookButtons();
    // The window starts with the add bar and the pages hidden and Delete disabled, until a layout
    // is loaded or created.
    showReport(false);
    hidePages();
    BtnDel->setEnabled(false);
}

TQRSMEditor_F::~TQRSMEditor_F() = default;

void TQRSMEditor_F::buildTopBar() {
    pTopBtn = makeBar(this, "pTopBtn");
    addButtons(pTopBtn, {
                            {"BtnNew", QStringLiteral("新建&A"), BtnNew},
                            {"BtnSave", QStringLiteral("保存&S"), BtnSave},
                            {"BtnOpen", QStringLiteral("打开&O"), BtnOpen},
                            {"btnSaveAs", QStringLiteral("另存为&L"), btnSaveAs},
                            {"BtnPrint", QStringLiteral("预览/打印"), BtnPrint},
                            {"BtnFullPage", QStringLiteral("全页"), BtnFullPage},
                            {"BtnFitToWin", QStringLiteral("默认宽度"), BtnFitToWin},
                            {"BtnFitToWidth", QStringLiteral("最佳宽度"), BtnFitToWidth},
                            {"btnExit", QStringLiteral("返回&X"), btnExit},
                        });
    // The trailing stretch keeps the buttons packed to the left.
    static_cast<QHBoxLayout*>(pTopBtn->layout())->addStretch(1);
}

void TQRSMEditor_F::buildAddBar() {
    pSecondBtn = new QFrame(this);
    pSecondBtn->setObjectName("pSecondBtn");
    pSecondBtn->setFrameShape(QFrame::StyledPanel);
    auto* lines = new QVBoxLayout(pSecondBtn);
    lines->setContentsMargins(4, 2, 4, 2);
    lines->setSpacing(2);
    auto* instructionRow = new QHBoxLayout;
    lInstruction =
        new QLabel(QStringLiteral("添加控件步骤：1.单击控件(如：标签) 2.单击想放置的报表区域(如：表头) "
                                  "3.修改控件属性(如：标题)"),
                   pSecondBtn);
    lInstruction->setObjectName("lInstruction");
    // A sunken panel to the right of the instructions holds the control-type label.
    pStatus = new QFrame(pSecondBtn);
    pStatus->setObjectName("pStatus");
    pStatus->setFrameShape(QFrame::Panel);
    pStatus->setFrameShadow(QFrame::Sunken);
    pStatus->setMinimumWidth(120);
    auto* statusRow = new QHBoxLayout(pStatus);
    statusRow->setContentsMargins(4, 0, 4, 0);
    lCtrType = new QLabel(QStringLiteral("控件类型"), pStatus);
    lCtrType->setObjectName("lCtrType");
    statusRow->addWidget(lCtrType);
    instructionRow->addWidget(lInstruction, 1);
    instructionRow->addWidget(pStatus);
    lines->addLayout(instructionRow);

    auto* buttons = makeBar(pSecondBtn, "pAddButtons");
    // This row sits inside pSecondBtn, so its own frame and margins are removed.
    buttons->setFrameShape(QFrame::NoFrame);
    buttons->layout()->setContentsMargins(0, 0, 0, 0);
    addButtons(buttons, {
                            {"BtnLabel", QStringLiteral("标签"), BtnLabel},
                            {"BtnText", QStringLiteral("字段"), BtnText},
                            {"btnSum", QStringLiteral("求和"), btnSum},
                            {"BtnSys", QStringLiteral("系统字段"), BtnSys},
                            {"BtnShape", QStringLiteral("表格线"), BtnShape},
                            {"BtnImage", QStringLiteral("图片"), BtnImage},
                            {"BtnLabel2", QStringLiteral("艺术字"), BtnLabel2},
                            {"BtnDBImage", QStringLiteral("图像字段"), BtnDBImage},
                            {"BtnDel", QStringLiteral("删除"), BtnDel},
                            {"BtnCopy", QStringLiteral("拷贝"), BtnCopy},
                            {"BtnPaste", QStringLiteral("粘贴"), BtnPaste},
                            {"BtnBringUp", QStringLiteral("上层"), BtnBringUp},
                            {"BtnSendBack", QStringLiteral("下层"), BtnSendBack},
                            {"btnUnSelect", QStringLiteral("不选择"), btnUnSelect},
                            {"btnAllView", QStringLiteral("刷新"), btnAllView},
                            {"BtnOrientPost", QStringLiteral("纵向"), BtnOrientPost},
                            {"BtnOrientLand", QStringLiteral("横向"), BtnOrientLand},
                            {"BtnSet", QStringLiteral("页面设置"), BtnSet},
                        });
    static_cast<QHBoxLayout*>(buttons->layout())->addStretch(1);
    lines->addWidget(buttons);
    // The rotated label and the picture field are added through the surface
    // only; copying and pasting stay behind the scenes as well.
    for (QPushButton* hidden : {BtnLabel2, BtnDBImage, BtnCopy, BtnPaste})
        hidden->setVisible(false);
}

void TQRSMEditor_F::hookButtons() {
    // handler is captured by value because the connection outlives hookButtons.
    const auto on = [this](QPushButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this, [this, handler] { ui::guarded([&] { handler(); }); });
    };
    on(BtnNew, [this] { BtnNewClick(); });
    on(BtnSave, [this] { BtnSaveClick(); });
    on(BtnOpen, [this] { BtnOpenClick(); });
    on(btnExit, [this] { close(); });
    on(BtnPrint, [this] { BtnPrintClick(); });
    on(BtnFullPage, [this] { BtnFullPageClick(); });
    on(BtnFitToWin, [this] { BtnFitToWinClick(); });
    on(BtnFitToWidth, [this] { BtnFitToWidthClick(); });
    on(btnSaveAs, [this] { btnSaveAsClick(); });
    // Each adding button passes its own caption, read at the time of the click.
    on(BtnLabel, [this] { AddClick(rpt::ItemKind::Label, BtnLabel->text()); });
    on(BtnText, [this] { AddClick(rpt::ItemKind::DataText, BtnText->text()); });
    on(btnSum, [this] { AddClick(rpt::ItemKind::Expr, btnSum->text()); });
    on(BtnSys, [this] { AddClick(rpt::ItemKind::SysData, BtnSys->text()); });
    on(BtnShape, [this] { AddClick(rpt::ItemKind::Shape, BtnShape->text()); });
    on(BtnImage, [this] { AddClick(rpt::ItemKind::Image, BtnImage->text()); });
    on(BtnLabel2, [this] { AddClick(rpt::ItemKind::RotatedLabel, BtnLabel2->text()); });
    on(BtnDBImage, [this] { AddClick(rpt::ItemKind::DbImage, BtnDBImage->text()); });
    on(BtnDel, [this] { BtnDelClick(); });
    on(BtnCopy, [this] { BtnCopyClick(); });
    on(BtnPaste, [this] { BtnPasteClick(); });
    on(BtnBringUp, [this] { BtnBringUpClick(); });
    on(BtnSendBack, [this] { BtnSendBackClick(); });
    on(btnUnSelect, [this] { btnUnSelectClick(); });
    on(btnAllView, [this] { Refresh(); });
    on(BtnOrientPost, [this] { BtnOrientClick(rpt::Orientation::Portrait); });
    on(BtnOrientLand, [this] { BtnOrientClick(rpt::Orientation::Landscape); });
    on(BtnSet, [this] { BtnSetClick(); });
}

rpt::Report* TQRSMEditor_F::CurrentReport() const {
    return Surface->report();
}

void TQRSMEditor_F::SetTemplateComponent(std::shared_ptr<TSMReport> component) {
    TemplateComponent = std::move(component);
}

void TQRSMEditor_F::SetDataSet(std::shared_ptr<db::Dataset> rows) {
    DataSet = std::move(rows);
    // A closed dataset is opened here. If the open fails, the error is shown but the dataset is
    // still kept.
    if (DataSet && !DataSet->isOpen() && !DataSet->open())
        TMVars::ShowError(DataSet->lastError());
}

void TQRSMEditor_F::SetStatusText(const QString& text) {
    StatusBar->findChild<QLabel*>("StatusPanel0")->setText(text);
}

QString TQRSMEditor_F::StatusText() const {
    return StatusBar->findChild<QLabel*>("StatusPanel0")->text();
}

void TQRSMEditor_F::showReport(bool shown) {
    // Only the add bar follows shown; the top bar always stays, so New and Open remain reachable.
    pSecondBtn->setVisible(shown);
}

void TQRSMEditor_F::LoadLayout(const rpt::Report& layout) {
    // The pages are hidden first, so no page stays showing an item of the old layout.
    hidePages();
    Surface->clear();
    Surface->rearm();
    Surface->setReport(layout);
    // The field lists are refilled after the new report is in place.
    refillFieldLists();
    // What was opened is what is on disk: closing now has nothing to save.
    Surface->setChanged(false);
    showReport(true);
}
