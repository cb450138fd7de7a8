#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/records/SysPara.h"
#include "platform/grid/StringGrid.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

// The cashier desk: the bill form with only what a cashier uses, the
// workstation's layout choices, and where the cursor waits for each sale.

namespace posface {

// What a cashier never uses, in the order it goes; "*paperMenus" stands for
// the four items that take a paper into the bill, and the paper's number
// (pPactHold) goes with the paper panel.
constexpr const char* hiddenOnDesk =
    "btnCancel btnAdd gbScore *paperMenus btnBill btnQry btnPrintBan NSaleMemo NBuyHis "
    "btnLoadRecHis NLoadFromIn cbCacuAgio pPactAudit pPactHold pCar eClientType_ID lClientType_ID "
    "eClientType_Name lOutBase_No eOutBase_No lInvoice_No eInvoice_No lTrafficMode_ID "
    "eTrafficMode_ID eTrafficMode_Name lTraffic_Fee eTraffic_Fee cbTraffic_ToAmt cbIS_Invoice "
    "loBizType_ID eoBizType_ID eoBizType_Name lTotalOut_Agio eTotalOut_Agio btnAgio lMediFlow_Code "
    "eMediFlow_Code lReceive_Man eReceive_Man pBottom2 pBottom btnHisPrice NQryToStore ";

// Puts the control first in its window's tab order: the controls that came
// before it follow it, in their order, so nothing else moves.
void putFirstInTabOrder(QWidget* control) {
    QWidget* window = control->window();
    QList<QWidget*> before;
    for (QWidget* w = window->nextInFocusChain(); w && w != window && w != control; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            before.append(w);
    QWidget* previous = control;
    for (QWidget* w : before) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

// The last row holding anything, 0 for an empty grid.
int lastFilledRow(const grid::StringGrid* g) {
    for (int row = g->rowCount() - 1; row > 0; --row)
        for (int col = 1; col < g->colCount(); ++col)
            if (!g->cell(col, row).isEmpty())
                return row;
    return 0;
}

} // namespace posface

void TOutMemo_F::SetPosFace() {
    for (const QString& name : QString::fromLatin1(posface::hiddenOnDesk).split(' ', Qt::SkipEmptyParts)) {
        if (name.startsWith('*'))
            ShowPaperMenus(false);
        else if (QObject* target = control(name))
            target->setProperty("visible", false);
    }
    // The cash panel lives in the foot the desk hides: it stands alone at the
    // window's bottom, twice as high for the cashier's eyes.
    const bool cashHidden = pCharge->isHidden();
    pCharge->setParent(this);
    if (auto* whole = qobject_cast<QBoxLayout*>(layout()))
        whole->addWidget(pCharge);
    const int cashHeight = pCharge->height();
    pCharge->setFixedHeight(2 * cashHeight);
    // Its controls stand in the middle of the doubled height, and its keys
    // are written out beside them: a cashier has no time for tooltips.
    for (QWidget* child : pCharge->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->x(), child->y() + cashHeight / 2);
    if (!pCharge->toolTip().isEmpty()) {
        auto* keys = new QLabel(pCharge->toolTip(), pCharge);
        keys->move(ePosPara->x() + ePosPara->width() + 16, lAmt->y());
        keys->adjustSize();
    }
    pCharge->setVisible(!cashHidden);
    pOprHint->hide();
    // The title is read from the till's chair: larger and bold, only as wide
    // as its text, and never taking the clicks of the button beside it.
    QFont titleFont = lPosSaleTitle->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    lPosSaleTitle->setFont(titleFont);
    lPosSaleTitle->adjustSize();
    lPosSaleTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TOutMemo_F::ApplyPosFaceSet() {
    const auto choose = [](std::initializer_list<QWidget*> controls, const QString& hide) {
        for (QWidget* control : controls)
            control->setVisible(!paraOn(hide));
    };
    choose({lAmtMode_ID, eAmtMode_ID, eAmtMode_Name}, TSysPara.HidePosAmtMode);
    choose({lClient_ID2, eClient_ID2, eClient_Name, lLeaguer_Card, eLeaguer_Card}, TSysPara.HidePosClient);
    choose({lCo_Seller, eCo_Seller}, TSysPara.HidePosSeller);
    // The grid hides its barcode column on the desk by HidePosBarNo. Built
    // again it has its first rows only: the lines of a sale under way stay.
    grid::StringGrid* g = StringGrid1;
    QList<QStringList> lines;
    for (int row = 1; row < g->rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < g->colCount(); ++col)
            cells << g->cell(col, row);
        lines << cells;
    }
    SetOutGrid();
    const int built = g->rowCount();
    if (built <= lines.size())
        g->setRowCount(lines.size() + 1);
    for (int row = built; row <= lines.size(); ++row)
        for (int col = 0; col < g->colCount(); ++col)
            g->setCell(col, row, lines[row - 1].value(col));
    SetPosCursor();
}

void TOutMemo_F::SetPosCursor() {
    using namespace outmemo;
    const QString choice = TSysPara.PosCursorIndex;
    QWidget* field = nullptr;
    if (choice == QLatin1String("1"))
        field = eClient_ID2;
    else if (choice != QLatin1String("2") && choice != QLatin1String("3"))
        field = eLeaguer_Card;
    // The cursor never waits in a hidden field or column: the goods code
    // stands in for them.
    if (field && field->isHidden())
        field = nullptr;
    int col = choice == QLatin1String("2") && columnShown(iBar_No) ? iBar_No : iID;
    if (col == iID && !columnShown(iID))
        col = iName;
    if (field) {
        posface::putFirstInTabOrder(field);
        if (isVisible() && field == eClient_ID2)
            TMVars::ActivateControl(field, true, false);
        else if (isVisible())
            field->setFocus();
    } else {
        posface::putFirstInTabOrder(StringGrid1);
        StringGrid1->moveCurrent(col, std::max(1, StringGrid1->row()));
        if (isVisible())
            StringGrid1->setFocus();
    }
    if (eStorePos_ID->text().isEmpty())
        eStorePos_ID->setText(QStringLiteral("1"));
    if (eClientType_ID->text().isEmpty())
        eClientType_ID->setText(QStringLiteral("01"));
    if (eClient_ID2->text().isEmpty()) {
        eClient_ID2->setText(QStringLiteral("gr001"));
        eClient_Name->setText(QStringLiteral("普通个人客户"));
    }
    // Room for a long sale, never cutting a line off one under way.
    StringGrid1->setRowCount(std::max(56, posface::lastFilledRow(StringGrid1) + 1));
    TMVars::NumberGridRows(StringGrid1);
    lRetireHint->clear();
}

void TOutMemo_F::PosNewBill() {
    SetPosCursor();
}
