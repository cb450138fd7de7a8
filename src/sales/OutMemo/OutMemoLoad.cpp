/*
 * Fills the outbound bill window from a saved bill's dataset, for a modification or a view.
 * LoadOutMemo reads the row through an OpenerFrame and refuses it when the operator lacks the
 * right to the record, or, in mode 'E', when finance has already settled the bill. It then
 * attaches the frame, sets the header controls from the opener's field table and from single
 * columns, and reads the averages, points and received amount with the OutMemoLoadSql statements.
 * The grid is filled by the shared out-bill line loader. Rights, bill type and client type then
 * narrow the columns and client fields, and the client panels are refreshed last.
 */
#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "documents/BillEntry/OpenerFrame.h"
#include "documents/BillEntry/OutBillLines.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoLoadSql.h"
#include "shell/rights/Rights.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

using namespace outmemo;

void TOutMemo_F::LoadOutMemo(db::Dataset& query, QChar mode) {
    // The opener's table names the header fields and the line columns of a
    // saved bill; this window fills itself from it rather than a copy.
    OpenerFrame f("OpenStockOutBill", query, nullptr, mode);
    if (!f.hasRow())
        return;
    if (!TDBVar::CheckOwnRecordRight(f.row("Input_Man")))
        return;
    const QString number = f.row("OutBase_No").trimmed();
    // Nothing on the form has changed before this point, so each of the three early returns leaves
    // the window as it was. The finance check runs only for mode 'E' with AccDefAmt set to "Y".
    if (mode == 'E' && paraOn(TSysPara.AccDefAmt) && TDBVar::OutBillSettledByFinance(number)) {
        TMVars::ShowInfo("此单据已被财务结算，不能修改！");
        return;
    }
    f.attach(this);

    FAction = mode;
    pOprHint->setText("修改记录");
    ShowCarFields(true);
    findChild<QAction*>("NLoadFromIn")->setVisible(false);
    for (QPushButton* button :
         {btnPrintOut, btnQuickPrint, btnPrintBan, btnPrnPos, btnOK, btnAgio, btnSetTax, btnLoc, btnHisPrice})
        button->setEnabled(true);
    eAudit_State->setEnabled(false);
    ePaper_No->setEnabled(true);

    // The linked paper: the last one that is set wins.
    for (const auto& [column, label] : {std::pair<const char*, const char*>{"Pact_No", "合同编号"},
                                        {"Hold_No", "预留单号"},
                                        {"Price_No", "报价单号"}}) {
        const QString paper = f.row(column).trimmed();
        if (paper.isEmpty())
            continue;
        lPaper_No->setText(label);
        ePaper_No->setText(paper);
        pPactHold->show();
    }
    const bool audit = paraOn(TSysPara.NeedAudit);
    for (QWidget* field : std::initializer_list<QWidget*>{lAudit_Man, eAudit_Man, lAudit_Date, eAudit_Date})
        field->setVisible(audit);
    lRetireHint->hide();

    // Each header field takes its column through the field's format. The explicit setters below
    // run later, so they win for any control both of them touch.
    for (const opener::HeaderField& field : f.contract.header)
        f.set(field.control, query.value(field.column), field.format);
    eStorePos_ID->setText(TMVars::BlankZeroText(f.row("OStorePos_ID")));
    eAmtMode_ID->setText(f.row("AmtMode_ID").trimmed());
    OldAmtMode_ID = eAmtMode_ID->text();
    // An amount mode of "-1" locks the client code, the client type and the card.
    if (eAmtMode_ID->text() == QLatin1String("-1")) {
        eClient_ID2->setEnabled(false);
        eClientType_ID->setEnabled(false);
        eLeaguer_Card->setReadOnly(true);
    }
    if (!cbCacuAgio->isHidden())
        cbCacuAgio->setChecked(f.row("AutoAgio_State") == QLatin1String("Y"));
    if (!pCar->isHidden()) {
        eCar_Type->setText(f.row("Car_Type"));
        eCar_No->setText(f.row("Car_No"));
        eCar_KM->setText(TMVars::FormatQuantity(query.value("Car_KM")));
        eFix_No->setText(f.row("Fix_No"));
        eDrawMate_Man->setText(f.row("DrawMate_Man"));
        eFix_No->setEnabled(false);
        eCar_No->setEnabled(false);
    }
    // An empty bill type reads as "1". The client locks further down compare this value with "2"
    // and "5".
    OutBillType = f.row("oBillType_ID").trimmed();
    if (OutBillType.isEmpty())
        OutBillType = QStringLiteral("1");
    if (audit) {
        eAudit_Man->setText(f.row("Audit_Man"));
        eAudit_Date->setText(f.row("Audit_Date").left(10));
        const QString state = f.row("Audit_State").trimmed();
        // "通过" selects index 0 and "不通过" selects 1. Any other text, an empty state included,
        // selects 2.
        eAudit_State->setCurrentIndex(state == QStringLiteral("通过")     ? 0
                                      : state == QStringLiteral("不通过") ? 1
                                                                          : 2);
        for (TComboSMEdit* field : {eAudit_Man, eAudit_Date}) {
            field->button()->hide();
            field->setEnabled(false);
        }
    }
    eClientType_ID->setText(f.row("ClientType_ID").trimmed());
    eClientType_Name->setText(f.row("ClientType_Name").trimmed());
    eClient_ID2->setText(f.row("Client_ID2").trimmed());
    eClient_Name->setText(f.row("Client_Name").trimmed());
    {
        // The bill's own client stays: the card's holder may have changed
        // since it was saved.
        const bool fromPick = FCardFromPick;
        // The saved flag is put back after the card is set, so the flag keeps its earlier value
        // even if it was already true.
        FCardFromPick = true;
        eLeaguer_Card->setText(f.row("Leaguer_Card").trimmed());
        FCardFromPick = fromPick;
    }
    if (concise())
        mClient_Name->setText(f.row("Client_Name").trimmed());
    if (paraOn(TSysPara.HandleManIsOpr))
        eOut_Name->setEnabled(false);
    eGet_Days->setText(f.row("Get_Days"));
    eoBizType_ID->setText(TMVars::BlankZeroText(f.row("oBizType_ID")));
    if (eoBizType_ID->text() == QLatin1String("5"))
        eoBizType_ID->setEnabled(false);
    if (paraOn(TSysPara.ViewTraffic)) {
        eTrafficMode_ID->setText(TMVars::BlankZeroText(f.row("TrafficMode_ID")));
        cbTraffic_ToAmt->setChecked(f.row("Traffic_ToAmt") == QStringLiteral("是"));
        eTraffic_Fee->setText(TMVars::FormatAmount(query.value("Traffic_Fee")));
    }
    if (!eTotalOut_Agio->isHidden() || !eOut_Tax->isHidden()) {
        // One query reads both averages. A missing row gives empty values, and each value is
        // written only into a visible control.
        const QStringList averages = TMVars::QueryRow(BuildLoadedAveragesSql(unitId(), number));
        if (!eTotalOut_Agio->isHidden())
            eTotalOut_Agio->setText(TMVars::FormatQuantity(averages.value(0)));
        if (!eOut_Tax->isHidden())
            eOut_Tax->setEditText(TMVars::FormatQuantity(averages.value(1)));
    }

    TMVars::ResetStringGrid(StringGrid1);
    StringGrid1->setCol(iNum);
    SetBarNoColumnWidth();
    // If the lines fail to load, the header stays filled and the grid stays reset and empty.
    if (!TDBVar::LoadOutBillLines(f, number))
        return;
    TDBVar::FillOutBillLineValues(f);
    const db::Dataset& lines = f.lines();
    if (!cbIS_Invoice->isHidden() && lines.recordCount() > 0)
        cbIS_Invoice->setChecked(lines.textAt(0, lines.fieldIndex("IS_Invoice")) == QStringLiteral("是"));
    // First in, first out: the stock stays on a goods' last row only, which
    // the checks before the save read as the goods' stock.
    if (TSysPara.OutArith == QLatin1String("F")) {
        // The walk goes from the last grid row up to row 1. For codes A, B, A on rows 1 to 3, row
        // 3's A and row 2's B are recorded first, so row 1's A loses its stock cell.
        QSet<QString> below;
        for (int row = lines.recordCount(); row >= 1; --row) {
            const QString code = StringGrid1->cell(iID, row);
            if (below.contains(code))
                StringGrid1->setCell(iSaveNum, row, QString());
            below.insert(code);
        }
    }

    // Without P2 the retail price, unit price and amount columns get width -1. Without P5 the
    // discount column gets width -1.
    if (!TsOperator.P2)
        for (const Col col : {iRetail_Price, iOut_UnitPrice, iAmt})
            StringGrid1->setColWidth(col, -1);
    if (!TsOperator.P5)
        StringGrid1->setColWidth(iOut_Agio, -1);
    // Bill types "2" and "5", and product kind '4', lock the client type, the client code, the
    // client name and the co-seller.
    if (OutBillType == QLatin1String("2") || OutBillType == QLatin1String("5") || TSysPara.ProductKind == '4')
        for (QWidget* locked :
             std::initializer_list<QWidget*>{eClientType_ID, eClient_ID2, mClient_Name, eCo_Seller})
            locked->setEnabled(false);

    const QString clientType = eClientType_ID->text();
    const bool noPoints = clientType == QLatin1String("02") || clientType == QLatin1String("04");
    if (noPoints)
        for (QWidget* hidden : std::initializer_list<QWidget*>{gbScore, lLeaguer_Card, eLeaguer_Card})
            hidden->hide();
    // Points are shown only when PF6 is off and the client type is none of "02", "04" or "00". The
    // seven fields take the first row's columns in the order of BuildLoadedPointsSql.
    if (!paraOn(TSysPara.PF6) && !noPoints && clientType != QLatin1String("00")) {
        for (QWidget* shown : std::initializer_list<QWidget*>{gbScore, lLeaguer_Card, eLeaguer_Card})
            shown->show();
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{lBeginBalance, eBeginBalance, lEndBalance, eEndBalance})
            hidden->hide();
        const QStringList points = TMVars::QueryRow(BuildLoadedPointsSql(unitId(), number));
        const QList<TSMEdit*> fields = {eIndividual_Integral, eProduct_AddCent, eEnlist_AddCent,
                                        eHalve_Enjoyment,     eOther_AddCent,   eIntegral_Consume,
                                        eBalance_Integral};
        for (int i = 0; i < fields.size(); ++i)
            fields[i]->setText(TMVars::FormatAmount(points.value(i)));
    }

    // Totals are computed once the grid holds the loaded lines. The received amount is then read
    // from the bill's first row, and OldOReal_Amt copies its formatted text.
    CacuOutSum(false);
    OldOut_Date = f.text("eOut_Date");
    eOReal_Amt->setText(
        TMVars::FormatAmount(TMVars::QueryScalarText(BuildLoadedRealAmtSql(unitId(), number))));
    OldOReal_Amt = eOReal_Amt->text();

    eStorePos_ID->setEnabled(false);
    eStorePos_ID2->setEnabled(false);
    // The comparison with "ADMIN" is case-sensitive here. Any other operator loses the out date
    // when AccDefAmt is on, or when the WB right check passes.
    const bool admin = TsOperator.Operator_ID == QLatin1String("ADMIN");
    if (paraOn(TSysPara.AccDefAmt) && !admin)
        eOut_Date->setEnabled(false);
    if (!admin && TDBVar::CheckRight("WB"))
        eOut_Date->setEnabled(false);
    // The client panels run last, after the client fields hold the loaded values.
    ShowClientOweBills();
    ShowClientHistorySums();
    ShowPrizeShouldAmt();
}
