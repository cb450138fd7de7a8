#include "printing/engine/BeginPrint/BeginPrint.h"
#include "printing/engine/BeginPrint/BeginPrintSql.h"

#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/workstation/Settings.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>

#include <memory>

#include <gtest/gtest.h>

namespace beginprintprepare {

TEST(BeginPrintSql, TextsForQuoteFreeInput) {
    const struct {
        QString built;
        const char* expected;
    } cases[] = {
        {printing::BuildInBillTypeNameSql("RK0001"),
         "select iBillType_Name from V_aAuditor where InWare_No='RK0001'"},
        {printing::BuildOutBillTypeNameSql("XS0001"),
         "select oBillType_Name from V_aOutMemo where OutBase_No='XS0001'"},
        {printing::BuildComUnitSql("01"), " select * from cComUnit where ComUnit_ID='01' "},
        {printing::BuildComShortSql("01"), "select Com_Short from cComUnit where ComUnit_ID='01'"},
        {printing::BuildComUnitUpdateSql("01", "本店", "0571-1"),
         " update cComUnit set Report_Head='本店',Tel='0571-1'  where ComUnit_ID='01' "},
        {printing::BuildComUnitUpdateSql("01", "本店", "", {"Title_In", "入库清单", "RowCount_In", "17"}),
         " update cComUnit set Report_Head='本店',Tel='' ,Title_In='入库清单',RowCount_In='17'  where "
         "ComUnit_ID='01' "},
        {printing::BuildPaperLinkUpdateSql(true), " update sPara set PF4='Y' "},
        {printing::BuildPaperLinkUpdateSql(false), " update sPara set PF4='N' "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, QString::fromUtf8(c.expected));
}

// A typed quote stays inside its literal; a row count that is no whole
// number cannot break the integer column's update.
TEST(BeginPrintSql, TypedValuesAreQuoted) {
    EXPECT_EQ(printing::BuildOutBillTypeNameSql("X'1"),
              "select oBillType_Name from V_aOutMemo where OutBase_No='X''1'");
    EXPECT_EQ(
        printing::BuildComUnitUpdateSql("0'1", "O'Brien药房", "'",
                                        {"Title_Out", "a'b", "RowCount_Out", "1 7"}),
        " update cComUnit set Report_Head='O''Brien药房',Tel='''' ,Title_Out='a''b',RowCount_Out=null  where "
        "ComUnit_ID='0''1' ");
}

// A workstation of unit "01" ("本店", short name "本店简称") with an outbound
// title and rows per page but no stock-in ones, and four bills: outbound
// XS0001 ("出库单") and XS0002 ("销售退货单"), stock-in RK0001 ("入库单") and
// RK0002 ("采购退货单").
class BeginPrintPrepare : public ServicesFixture {
  protected:
    BeginPrintPrepare() {
        database.exec(
            "insert into cComUnit (ComUnit_ID, ComUnit_Name, Com_Short, Report_Head, Tel, Title_Out, "
            "RowCount_Out, Other_AccNo) values ('01', '本店', '本店简称', '', ' 0571-1 ', '本店出库单', "
            "14, '开户行：工行')");
        database.exec(
            "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, oBillType_ID) "
            "values ('01', 1, 'XS0001', 1, 'M1', 1)");
        database.exec(
            "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, oBillType_ID) "
            "values ('01', 2, 'XS0002', 1, 'M1', 4)");
        database.exec(
            "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, iBillType_ID) "
            "values ('01', 1, 'RK0001', 1, 'M1', 1)");
        database.exec(
            "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, iBillType_ID) "
            "values ('01', 2, 'RK0002', 1, 'M1', 2)");
        TDBVar::state().CurComUnit_Name = "本店";
        TSysPara.OriginWord = "产 地";
        TSysPara.ProductKind = '2';
        TsOperator.P1 = TsOperator.P2 = true;
    }
    ~BeginPrintPrepare() override { TSysPara = savedPara_; }

    static std::unique_ptr<TBeginPrint_F> open(const QString& kind, const QString& bill,
                                               const QString& extraKey = {}) {
        auto dialog = std::make_unique<TBeginPrint_F>();
        dialog->Setup(kind, {}, bill, extraKey);
        return dialog;
    }

    // Empties the workstation folder between cases (a fresh TempWorkstation
    // would also drop the connection).
    void clearFolder() {
        for (const QString& file : QDir(ws.folder()).entryList(QDir::Files))
            QFile::remove(ws.path(file));
        TDBVar::ForgetAParaFile();
    }

    // An APara.ini to remember into.
    void withAPara(const QByteArray& content = "[Prn]\n") { ws.write("APara.ini", content); }

  private:
    const TSysParaRecord savedPara_ = TSysPara;
};

QStringList shownTabs(const TBeginPrint_F& dialog) {
    QStringList tabs;
    for (int i = 0; i < dialog.PageControl1->count(); ++i)
        if (dialog.PageControl1->isTabVisible(i))
            tabs << dialog.PageControl1->widget(i)->objectName();
    return tabs;
}

QString printMode(const TBeginPrint_F& dialog) {
    QStringList chosen;
    for (const char* name : {"cbMaxPrnRow", "cbLinkPage", "cbLessPaper"})
        if (dialog.checked(name))
            chosen << name;
    return chosen.join(',');
}

// Each kind over a workstation folder without the dialog's files and with
// them: caption, tabs, title and rows per page, the price tick by the
// operator's right, the report maker, the print mode.
TEST_F(BeginPrintPrepare, PreparesEachKind) {
    const struct {
        const char* name;
        const char* kind;
        const char* bill;
        bool p1;
        bool p2;
        bool rptManIsOpr;
        const char* caption;
        QStringList tabs;
        const char* title;          // nullptr: the style list's (not checked here)
        const char* titleWithFiles; // nullptr: the same
        const char* rows;
        bool priceLocked;
    } cases[] = {
        {"outbound",
         "出库单",
         "XS0001",
         true,
         false,
         true,
         "打印出库单",
         {"tsPara", "tsTail", "tsPageMargin", "tsHigh"},
         "本店出库单",
         nullptr,
         "14",
         true},
        {"invoice list",
         "出库单",
         "'XS0001','XS0002'",
         false,
         true,
         false,
         "打印发票清单",
         {"tsPara", "tsTail", "tsPageMargin"},
         "本店出库单",
         nullptr,
         "14",
         false},
        {"sales return",
         "出库单",
         "XS0002",
         false,
         true,
         false,
         "打印销售退货单",
         {"tsPara", "tsTail", "tsPageMargin", "tsHigh"},
         "本店简称销售退货单",
         nullptr,
         "14",
         false},
        {"stock-in",
         "入库单",
         "RK0001",
         false,
         true,
         false,
         "打印入库单",
         {"tsPara", "tsPageMargin"},
         "进货清单",
         "入库历史标题",
         "17",
         true},
        {"purchase return",
         "入库单",
         "RK0002",
         true,
         false,
         false,
         "打印采购退货单",
         {"tsPara", "tsPageMargin"},
         "本店简称采购退货单",
         nullptr,
         "17",
         false},
        {"settlement",
         "结算单",
         "JS0001",
         false,
         false,
         true,
         "打印结算单",
         {"tsTail", "tsPageMargin", "tsHigh"},
         nullptr,
         nullptr,
         "17",
         false},
        {"repair order",
         "报修单",
         "BX0001",
         false,
         false,
         false,
         "打印报修单",
         {"tsTail", "tsPageMargin", "tsHigh"},
         nullptr,
         nullptr,
         "17",
         false},
        {"price tag",
         "价签",
         "M1",
         false,
         false,
         false,
         "打印价签",
         {"tsPageMargin", "tsPrice"},
         nullptr,
         nullptr,
         "17",
         false},
        {"prescription",
         "处方",
         "CF0001",
         false,
         false,
         false,
         "打印处方",
         {"tsPara", "tsPageMargin"},
         nullptr,
         nullptr,
         "17",
         false},
        {"drug care",
         "养护单",
         "YH0001",
         false,
         false,
         false,
         "打印养护单",
         {"tsPara", "tsPageMargin", "tsOther_AccNo", "tsHigh"},
         nullptr,
         nullptr,
         "17",
         false},
        {"unknown word",
         "盘点单",
         "PD0001",
         false,
         false,
         false,
         "打印盘点单",
         {"tsPara", "tsPageMargin", "tsOther_AccNo", "tsHigh"},
         nullptr,
         nullptr,
         "17",
         false},
    };
    for (const bool files : {false, true}) {
        for (const auto& c : cases) {
            clearFolder();
            if (files) {
                ws.write("LinkPage.emd", "Y\n");
                ws.write("MaxPrnRow.emd", "N\n");
                ws.write("RptMan.emd", "王五\n赵六\n");
                ws.write("TitleIn.emd", "入库历史标题\n");
            }
            TsOperator.P1 = c.p1;
            TsOperator.P2 = c.p2;
            TSysPara.RptManIsOpr = c.rptManIsOpr ? "Y" : "N";
            const auto dialog = open(QString::fromUtf8(c.kind), QString::fromUtf8(c.bill));
            const std::string name = std::string(c.name) + (files ? " with files" : " without files");
            EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.caption)) << name;
            EXPECT_EQ(dialog->text("eBillType_Name"), QString::fromUtf8(c.caption).mid(2)) << name;
            EXPECT_EQ(shownTabs(*dialog), c.tabs) << name;
            if (c.title) {
                const char* title = files && c.titleWithFiles ? c.titleWithFiles : c.title;
                EXPECT_EQ(dialog->titleEdit()->text(), QString::fromUtf8(title)) << name;
            }
            EXPECT_EQ(dialog->text("eRowCount_Max"), c.rows) << name;
            EXPECT_EQ(dialog->checked("cbNonePrice"), c.priceLocked) << name;
            EXPECT_EQ(dialog->tick("cbNonePrice")->isEnabled(), !c.priceLocked) << name;
            EXPECT_EQ(dialog->eRptMan->isEnabled(), !c.rptManIsOpr) << name;
            EXPECT_EQ(dialog->text("eRptMan"), c.rptManIsOpr ? "店长" : files ? "王五" : "") << name;
            EXPECT_EQ(printMode(*dialog), files ? "cbLinkPage" : "") << name;
            EXPECT_EQ(dialog->text("eReport_Head"), "本店") << name;
            EXPECT_EQ(dialog->text("eService_Tel"), "0571-1") << name;
        }
    }
}

} // namespace beginprintprepare
