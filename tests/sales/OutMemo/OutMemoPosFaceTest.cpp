// The cashier desk's face: what the menu's desk shows, the workstation's
// layout ticks and where the cursor waits for each sale.

#include "OutMemoFixture.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/MVarsState.h"
#include "platform/grid/StringGrid.h"
#include "shell/Menu/MenuDialogs.h"
#include "shell/Menu/MenuTable.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "../../shell/PickDialogs/WhenModal.h"

namespace {

// The control a Tab from the window's start reaches: where the cursor
// waits when the window opens without a focused control.
QString firstInTabOrder(QWidget* form) {
    for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form) && w->isEnabled())
            return w->objectName();
    return {};
}

// The desk as the menu builds it, left unshown.
void buildDesk(TOutMemo_F& desk) {
    using P = MenuPreset;
    ASSERT_EQ(applyMenuPresets(&desk, {{P::Property, "PosMode", "Y"},
                                       {P::Property, "BillType", "1"},
                                       {P::Click, "btnAdd"},
                                       {P::Call, "SetPosFace"},
                                       {P::Show, "pCharge"},
                                       {P::Call, "ApplyPosFaceSet"}}),
              QStringList());
}

// Where the cursor is: a control's name, or "grid:" and the current column
// (the grid's cell editor counts as the grid).
QString cursorOf(const TOutMemo_F& desk, const QWidget* at) {
    if (at && (at == desk.StringGrid1 || desk.StringGrid1->isAncestorOf(at)))
        return QStringLiteral("grid:%1").arg(desk.StringGrid1->col());
    return at ? at->objectName() : QString();
}

QString gridAt(outmemo::Col col) {
    return QStringLiteral("grid:%1").arg(int(col));
}

} // namespace

// The menu's desk hides what a cashier never uses, keeps the cash panel in
// sight below the grid, places its title beside the exit button, serves the
// walk-in client and leaves the list of open windows alone.
TEST_F(OutMemoForm, TheDeskTheMenuOpensShowsTheCashiersFace) {
    TSysPara.PermitOut = "Y";
    TSysPara.PosCursorIndex = "0";
    // The sales window already open: the desk neither joins the list of
    // open windows nor takes the sales window off it.
    QWidget sales;
    TMVars::state().OpenForms.append({"OutMemoNew_F", &sales});
    QStringList shownOfHidden;
    QString title, client, cursor, cashPanel;
    whenModal<TOutMemo_F>([&](TOutMemo_F* desk) {
        QApplication::setActiveWindow(desk);
        EXPECT_TRUE(QTest::qWaitForWindowActive(desk));
        const QString hiddenOnDesk =
            "btnCancel btnAdd gbScore NInforOutPrice NInforPact NInforHold NInforRecipe btnBill btnQry "
            "btnPrintBan NSaleMemo NBuyHis btnLoadRecHis NLoadFromIn cbCacuAgio pPactAudit pPactHold pCar "
            "lClientType_ID eClientType_ID eClientType_Name lOutBase_No eOutBase_No lInvoice_No "
            "eInvoice_No lTrafficMode_ID eTrafficMode_ID eTrafficMode_Name lTraffic_Fee eTraffic_Fee "
            "cbTraffic_ToAmt cbIS_Invoice loBizType_ID eoBizType_ID eoBizType_Name lTotalOut_Agio "
            "eTotalOut_Agio btnAgio lMediFlow_Code eMediFlow_Code lReceive_Man eReceive_Man pBottom2 "
            "pBottom btnHisPrice NQryToStore pOprHint ";
        for (const QString& name : hiddenOnDesk.split(' ', Qt::SkipEmptyParts))
            if (shown(*desk, name.toLatin1().constData()))
                shownOfHidden << name;
        for (const char* kept : {"btnOK", "btnExit", "eOut_Date", "eStorePos_ID", "StringGrid1", "pCharge"})
            if (!desk->control(kept)->property("visible").toBool())
                shownOfHidden << QStringLiteral("not %1").arg(kept);
        const QPoint at = desk->lPosSaleTitle->pos();
        title = QStringLiteral("%1,%2 %3").arg(at.x()).arg(at.y()).arg(desk->lPosSaleTitle->isVisible());
        // The title beside the function button leaves the whole button to
        // the mouse.
        QWidget* bar = desk->btnPopMenu->parentWidget();
        EXPECT_EQ(bar->childAt(desk->btnPopMenu->geometry().topLeft() + QPoint(2, 12)), desk->btnPopMenu);
        client = desk->eClient_ID2->text() + "|" + desk->eClient_Name->text();
        cursor = cursorOf(*desk, QApplication::focusWidget());
        cashPanel = QStringLiteral("%1 %2 %3")
                        .arg(desk->pCharge->isVisible())
                        .arg(desk->pCharge->height())
                        .arg(desk->eAmt->isVisible());
        EXPECT_EQ(TMVars::state().OpenForms.size(), 1);
        desk->btnOK->setEnabled(false); // nothing to save: no question
        desk->close();
    });

    ASSERT_TRUE(runCashierDesk());

    EXPECT_EQ(shownOfHidden, QStringList());
    const TOutMemo_F probe("TOutMemo_F");
    EXPECT_EQ(title, QStringLiteral("%1,13 1").arg(probe.btnExit->x() + probe.btnExit->width() + 60));
    EXPECT_EQ(client, "gr001|普通个人客户");
    EXPECT_EQ(cursor, "eLeaguer_Card") << "the cursor waits on the member card";
    EXPECT_EQ(cashPanel, QStringLiteral("1 %1 1").arg(2 * probe.pCharge->height()));
    ASSERT_EQ(TMVars::state().OpenForms.size(), 1);
    EXPECT_EQ(TMVars::state().OpenForms[0].name, "OutMemoNew_F");
    EXPECT_EQ(TMVars::state().OpenForms[0].window, &sales);
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// Each layout tick hides its controls on the desk, and the cursor choice
// decides the first control in the tab order and the focus; a choice whose
// field or column is hidden falls to the goods code.
TEST_F(OutMemoForm, TheLayoutTicksAndTheCursorChoiceShapeTheDesk) {
    using namespace outmemo;
    const struct {
        const char* hide; // the ticked keys: A amount mode, C client, S seller, B barcode
        const char* cursorChoice;
        const char* shownGroups;
        QString cursor;
        const char* firstInTab;
    } cases[] = {
        {"", "0", "ACSB", "eLeaguer_Card", "eLeaguer_Card"},
        {"", "1", "ACSB", "eClient_ID2", "eClient_ID2"},
        {"", "2", "ACSB", gridAt(iBar_No), "StringGrid1"},
        {"", "3", "ACSB", gridAt(iID), "StringGrid1"},
        {"", "9", "ACSB", "eLeaguer_Card", "eLeaguer_Card"},
        {"A", "0", "CSB", "eLeaguer_Card", "eLeaguer_Card"},
        {"S", "1", "ACB", "eClient_ID2", "eClient_ID2"},
        {"B", "2", "ACS", gridAt(iID), "StringGrid1"},
        {"B", "3", "ACS", gridAt(iID), "StringGrid1"},
        {"C", "0", "ASB", gridAt(iID), "StringGrid1"},
        {"C", "1", "ASB", gridAt(iID), "StringGrid1"},
        {"C", "2", "ASB", gridAt(iBar_No), "StringGrid1"},
        {"ACSB", "1", "", gridAt(iID), "StringGrid1"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.hide) + " cursor " + row.cursorChoice);
        const auto tick = [&row](char key) { return QString(strchr(row.hide, key) ? "Y" : "N"); };
        TSysPara.HidePosAmtMode = tick('A');
        TSysPara.HidePosClient = tick('C');
        TSysPara.HidePosSeller = tick('S');
        TSysPara.HidePosBarNo = tick('B');
        TSysPara.PosCursorIndex = row.cursorChoice;
        TOutMemo_F desk("TOutMemo_F");
        buildDesk(desk);

        QString groups;
        const auto group = [&](char key, std::initializer_list<QWidget*> controls) {
            int visible = 0;
            for (QWidget* control : controls)
                visible += control->isHidden() ? 0 : 1;
            EXPECT_TRUE(visible == 0 || visible == int(controls.size())) << key << " is shown in part";
            if (visible)
                groups += key;
        };
        group('A', {desk.lAmtMode_ID, desk.eAmtMode_ID, desk.eAmtMode_Name});
        group('C', {desk.lClient_ID2, desk.eClient_ID2, desk.eClient_Name, desk.lLeaguer_Card,
                    desk.eLeaguer_Card});
        group('S', {desk.lCo_Seller, desk.eCo_Seller});
        if (desk.StringGrid1->colWidth(iBar_No) > 0)
            groups += 'B';
        EXPECT_EQ(groups, row.shownGroups);
        EXPECT_EQ(firstInTabOrder(&desk), row.firstInTab);

        // Opened, the desk's cursor is where the choice says; the layout
        // dialog's OK applies the choice again on the shown desk.
        desk.show();
        QApplication::setActiveWindow(&desk);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&desk));
        EXPECT_EQ(cursorOf(desk, QApplication::focusWidget()), row.cursor) << "when the desk opens";
        desk.btnOK->setFocus();
        desk.ApplyPosFaceSet();
        EXPECT_EQ(cursorOf(desk, QApplication::focusWidget()), row.cursor) << "after the layout is applied";
        desk.btnOK->setEnabled(false);
        desk.close();
    }
}

// Each new sale on the desk starts with the cursor where the layout says and
// with the store, client type and client a cashier never types.
TEST_F(OutMemoForm, ANewSaleOnTheDeskPutsTheCursorBackAndFillsTheDefaults) {
    TSysPara.PosCursorIndex = "3";
    TOutMemo_F desk("TOutMemo_F");
    buildDesk(desk);
    desk.show();
    QApplication::setActiveWindow(&desk);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&desk));
    desk.StringGrid1->moveCurrent(outmemo::iNum, 1);
    desk.btnOK->setFocus();
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{desk.eStorePos_ID, desk.eClientType_ID,
                                                             desk.eClient_ID2, desk.eClient_Name})
        edit->clear();
    desk.lRetireHint->setText("退货时数量为负数");
    desk.FLastStorePos_ID.clear();
    TSysPara.StoreNull = "Y";

    desk.btnAddClick(); // as the save starts the next sale

    EXPECT_EQ(cursorOf(desk, QApplication::focusWidget()), gridAt(outmemo::iID));
    EXPECT_EQ(QStringList({desk.eStorePos_ID->text(), desk.eClientType_ID->text(), desk.eClient_ID2->text(),
                           desk.eClient_Name->text(), desk.lRetireHint->text()}),
              QStringList({"1", "01", "gr001", "普通个人客户", ""}));
    EXPECT_EQ(desk.StringGrid1->rowCount(), 56);
    desk.btnOK->setEnabled(false);
    desk.close();
}

// The layout dialog may be confirmed in the middle of a long sale: building
// the grid again keeps every line of it.
TEST_F(OutMemoForm, ApplyingTheLayoutKeepsTheLinesOfASaleUnderWay) {
    TOutMemo_F desk("TOutMemo_F");
    buildDesk(desk);
    desk.StringGrid1->setRowCount(71);
    for (int row = 1; row <= 70; ++row)
        desk.StringGrid1->setCell(outmemo::iID, row, QStringLiteral("G%1").arg(row));

    desk.ApplyPosFaceSet();

    QStringList codes;
    for (int row = 1; row < desk.StringGrid1->rowCount(); ++row)
        if (!desk.StringGrid1->cell(outmemo::iID, row).isEmpty())
            codes << desk.StringGrid1->cell(outmemo::iID, row);
    EXPECT_EQ(codes.size(), 70);
    EXPECT_EQ(codes.value(69), "G70");
}
