// The invoice list of several outbound bills over the installed layout of its
// form: the bills its list names (each number quoted again), the heads from
// the first line, the running print code and when it advances, the paging.

#include "printing/layouts/OutLists/OutLists.h"
#include "printing/layouts/OutLists/OutListsSql.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/routines/FillerSteps.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/RoutinePrints.h"

#include "../routines/TestLayoutForm.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace outlistsinvoicetest {

const char* const invoiceList = "TZwVar.PrintInvoiceList";

// Unit 01 "东方药业": bill A1 of two goods entered in reverse row order, bill
// A2 of one goods and a service line, bill A'3 of one goods. Unit 02 numbers
// a bill A1 of its own. The working date lies in 2024.
class OutListsInvoice : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    OutListsInvoice() {
        TDBVar::state().CurComUnit_Name = QStringLiteral("东方药业");
        TDBVar::state().ReportMakerLabel = QStringLiteral("[众商]");
        TMVars::SetLoginDate(QDate(2024, 5, 1));
        noteRights();
        const char* const goods[][2] = {
            {"P1", "阿莫西林胶囊"}, {"P2", "维C银翘片"}, {"P3", "板蓝根颗粒"}, {"FW01", "送货服务"}};
        for (const auto& g : goods)
            database.exec(QString("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,"
                                  "Use_Flag) values('%1','%2','-','2006-01-20','Y')")
                              .arg(g[0], QString::fromUtf8(g[1])));
        addLine("01", "A1", 2, "P2", 5);
        addLine("01", "A1", 1, "P1", 30);
        addLine("01", "A2", 1, "P3", 7);
        addLine("01", "A2", 2, "FW01", 1);
        addLine("01", "A'3", 1, "P1", 4);
        addLine("02", "A1", 1, "P3", 9);
        testlayouts::registerRecordedForms({"TRpt_C_F"}, log);
        printing::outlists::RegisterOutLists();
        options.setText("eRptMan", "张三");
        options.setText("eTail", "请核对发票");
        options.setText("eRowCount_Max", "10");
    }

    void addLine(const char* unit, const char* bill, int rowNo, const char* goods, double quantity,
                 const QString& batch = {}) {
        database.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "Out_UnitPrice,Out_Tax,PerOut_Date,Client_ID2,Client_Name,Co_Seller,Out_Name,Batch_No) "
                    "values('%1',%2,%3,%4,'%5',%6,2.5,0.17,'2024-05-01','C1','西湖诊所','赵业务',"
                    "'钱经办','%7')")
                .arg(unit)
                .arg(++order_)
                .arg(db::quote(bill))
                .arg(rowNo)
                .arg(goods)
                .arg(quantity)
                .arg(batch));
    }

    const testlayouts::FormRecord& preview(const QString& list) {
        const std::size_t before = log.forms.size();
        EXPECT_TRUE(printing::routines().run(invoiceList, {options, {}, list, {}}));
        EXPECT_EQ(log.forms.size(), before + 1);
        const testlayouts::FormRecord& form = log.last();
        EXPECT_EQ(form.previews, QStringList{"QuickRepOut_6"});
        return form;
    }
    static rpt::Report& layout(const testlayouts::FormRecord& form) {
        return const_cast<rpt::Report&>(form.reports.at("QuickRepOut_6"));
    }
    static QString caption(const testlayouts::FormRecord& form, const char* name) {
        return layout(form).find<rpt::Label>(name).caption;
    }
    QString storedCode() { return TMVars::QueryScalarText(printing::InvoiceListPrintNoSql()); }

    testlayouts::Log log;
    int order_ = 0;
};

// The goods of the printed lines in print order.
QStringList printedGoods(const rpt::Document& pages) {
    const QStringList names = {"阿莫西林胶囊", "维C银翘片", "板蓝根颗粒", "送货服务"};
    QStringList goods;
    for (const QString& line : printgolden::bandTextDump(pages).split('\n'))
        if (names.contains(line.trimmed()))
            goods << line.trimmed();
    return goods;
}

TEST(OutListsInvoiceBills, TheDispatchersListReadBackIntoNumbers) {
    const struct {
        const char* list;
        QStringList bills;
    } cases[] = {
        {"'A1','A2',", {"A1", "A2"}},
        {"'A''3','A1',", {"A'3", "A1"}},
        {"'A,1',", {"A,1"}},
        {"A1", {"A1"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printing::InvoiceListBills(QString::fromUtf8(c.list)), c.bills) << c.list;
}

// Each bill's lines in row order, bill after bill, of the unit only and
// without the service line; a number holding a quote is one bill, and quotes
// in a number never widen the list.
TEST_F(OutListsInvoice, LinesOfEveryListedBillByBillAndRow) {
    const struct {
        const char* list;
        QStringList goods;
    } cases[] = {
        {"'A2','A1',", {"阿莫西林胶囊", "维C银翘片", "板蓝根颗粒"}},
        {"'A''3',", {"阿莫西林胶囊"}},
        {"'A1'' or ''1''=''1',", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const auto pages = printAtOnce(invoiceList, QString::fromUtf8(c.list));
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(printedGoods(*pages), c.goods);
        EXPECT_EQ(pages->pageCount(), 1);
    }
    options.setChecked("cbPrnFW", true);
    EXPECT_EQ(printedGoods(*printAtOnce(invoiceList, "'A2',")), QStringList({"板蓝根颗粒", "送货服务"}));
}

TEST_F(OutListsInvoice, HeadsFromTheFirstLineAndTheDialog) {
    TSysPara.ViewSeller = "N"; // the list names the salesperson all the same
    const auto& form = preview("'A1','A2',");
    const struct {
        const char* name;
        const char* caption;
    } captions[] = {
        {"lClient_NameOut_6", "购货单位：西湖诊所"},
        {"lClient_ID2_6", "购货单位编号：C1"},
        {"lPerOut_DateOut_6", "开单日期：2024-05-01"},
        {"lOutBase_NoOut_6", "打印编码：2024000001"},
        {"lSellor_6", "业务员：赵业务"},
        {"lHandleMan_6", "经办人：钱经办"},
        {"lRptManOut_6", "开票员：张三"},
        {"lTitleOut_6", "东方药业发票清单"},
        {"lOutPageCount_6", "/ 共 1 页"},
        {"lWWW1_6", "[众商]"},
    };
    for (const auto& c : captions)
        EXPECT_EQ(caption(form, c.name), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(form.totals, QStringList{"CacuInvoiceListTotals"});
    EXPECT_EQ(form.queryRows.at("ADOQuery1"), 3);
}

// Every directly printed list uses up its code; a preview shows the next
// code and leaves it for the next list.
TEST_F(OutListsInvoice, PrintCodeAdvancesOnceAfterEachDirectPrintOnly) {
    const auto codeOf = [](const rpt::Document& pages) {
        for (const QString& line : printgolden::bandTextDump(pages).split('\n'))
            if (line.trimmed().startsWith(QStringLiteral("打印编码：")))
                return line.trimmed();
        return QString();
    };
    EXPECT_EQ(caption(preview("'A1',"), "lOutBase_NoOut_6"), "打印编码：2024000001");
    EXPECT_EQ(storedCode(), "");
    EXPECT_EQ(codeOf(*printAtOnce(invoiceList, "'A1',")), "打印编码：2024000001");
    EXPECT_EQ(storedCode(), "2024000002");
    EXPECT_EQ(codeOf(*printAtOnce(invoiceList, "'A2',")), "打印编码：2024000002");
    EXPECT_EQ(storedCode(), "2024000003");
    EXPECT_EQ(caption(preview("'A1',"), "lOutBase_NoOut_6"), "打印编码：2024000003");
    EXPECT_EQ(storedCode(), "2024000003");

    refused << "B2";
    messages.port.answer(ui::AnswerOk);
    EXPECT_EQ(printAtOnce(invoiceList, "'A1',"), nullptr);
    EXPECT_EQ(storedCode(), "2024000003");
}

// The dialog's rows a page whichever paging button is chosen, on the
// list's length for that count; continuous paper counts every line.
TEST_F(OutListsInvoice, RowsPerPageFromTheDialogAndContinuousPaper) {
    const struct {
        bool rowsTicked;
        const char* typed;
        int rows;
        double lengthMm; // 0: the design length
    } cases[] = {
        {true, "17", 17, 169}, {false, "2", 2, 73}, {false, "10", 10, 124},
        {true, "9", 9, 0},     {true, "0", 5, 92},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        options.setChecked("cbMaxPrnRow", c.rowsTicked);
        options.setText("eRowCount_Max", c.typed);
        const auto& form = preview("'A1','A2',");
        EXPECT_EQ(form.PrnPageRows, c.rows);
        EXPECT_EQ(form.PrnPageCount, c.rows < 3 ? 2 : 1);
        EXPECT_DOUBLE_EQ(layout(form).page.length, c.lengthMm > 0 ? c.lengthMm * 10 : 920);
    }

    for (int row = 3; row <= 400; ++row)
        addLine("01", "A1", row, "P1", 1, QString("B%1").arg(row));
    options.setChecked("cbLinkPage", true);
    TPrnInfor.MaxPageLength = 2311;
    const auto& form = preview("'A1','A2',");
    // Longer than the limit: cut, yet every line counted.
    EXPECT_EQ(form.PrnPageRows, 401);
    EXPECT_EQ(form.PrnPageCount, 2);
    // 30 + 5 + 398 of the first bill and 7 of the second.
    EXPECT_EQ(caption(form, "lTotalSumNumOut_6"), "440");
}

// A list whose bills have no lines: its code and heads on one page of blank
// rows.
TEST_F(OutListsInvoice, ListWithoutLinesPrintsOnePageOfBlankRows) {
    for (const char* list : {"'X9',", ""}) {
        SCOPED_TRACE(list);
        const auto& form = preview(list);
        EXPECT_EQ(form.PrnPageCount, 1);
        EXPECT_EQ(form.PrnBlankRows, 10);
        EXPECT_EQ(caption(form, "lOutBase_NoOut_6"), "打印编码：2024000001");
        EXPECT_EQ(caption(form, "lClient_NameOut_6"), "购货单位：");
    }
}

TEST(OutListsInvoiceSql, SqlServerText) {
    TempWorkstation ws;
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    TSysPara.RidClientPrize = "Y";
    std::map<QString, QString> texts;
    texts["invoice-list"] = printing::InvoiceListSql({"A1", "A'2"}, "0'1", {});
    texts["invoice-list-print-no"] = printing::InvoiceListPrintNoSql();
    printing::OutPrintBill bill{"XS'1", "0'1", {true, false, false}};
    texts["ship-voucher"] = printing::OrderedByRow(printing::ShipVoucherSql(bill));
    texts["tax-delivery-note"] = printing::OrderedByRow(printing::TaxDeliveryNoteSql(bill));
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("printing/invoice-voucher-lists", texts);
}

} // namespace outlistsinvoicetest
