/*
 * Builds fixture rows for the statistics tables and registers the report forms on top of the
 * seeded layouts. columnValues holds three typed SQL literals for each known column, in row order:
 * a goods row, a return row with negative figures, and a service row. statRowsSql turns a column
 * list into three single-row selects from Firebird's rdb$database, joined by union all. A value
 * the caller passes for a column is used before the known one.
 */
#include "reports/support/StatFixture.h"

#include "printing/routines/LayoutForms.h"
#include "reports/Register.h"

#include <gtest/gtest.h>

namespace statfixture {

namespace {

// Each literal is wrapped in a cast to a fixed type so that all three union branches agree on the
// column type; text defaults to varchar(60).
QString text(const QString& value, int length = 60) {
    return "cast('" + value + "' as varchar(" + QString::number(length) + "))";
}
QString number(const QString& value) {
    // numeric(18,4) keeps four decimals, so "16800.5" comes back as 16800.5000.
    return "cast(" + value + " as numeric(18,4))";
}
QString date(const QString& value) {
    return "cast('" + value + "' as date)";
}

// The three rows' values of every column the tables bind.
QHash<QString, QStringList> columnValues() {
    QHash<QString, QStringList> values;
    // Each helper inserts one column's three values in row order; QHash::insert replaces, so
    // naming a column twice keeps only the later values.
    const auto texts = [&values](const QString& column, const QString& a, const QString& b,
                                 const QString& c) {
        values.insert(column, {text(a), text(b), text(c)});
    };
    const auto numbers = [&values](const QString& column, const QString& a, const QString& b,
                                   const QString& c) {
        values.insert(column, {number(a), number(b), number(c)});
    };
    const auto dates = [&values](const QString& column, const QString& a, const QString& b,
                                 const QString& c) {
        values.insert(column, {date(a), date(b), date(c)});
    };
    texts("Material_ID", "YP000001", "YP000002", "FW000001");
    texts("Material_Name", "阿莫西林胶囊", "复方甘草片", "挂号费");
    texts("MaterialBigType_Name", "西药", "中成药", "服务");
    texts("MaterialUnit_Name", "盒", "瓶", "次");
    texts("Material_Pattern", "0.25g*24粒", "0", "");
    texts("Create_Addr", "华北制药", "0", "");
    texts("Batch_No", "B20261101", "B20260502", "");
    texts("StorePos_Name", "一号库", "二号库", "一号库");
    texts("Client_Name", "城东诊所", "零售客户", "城东诊所");
    texts("Input_Man", "张敏", "张敏", "李强");
    texts("Input_Time", "09", "14", "16");
    texts("Co_Seller", "王芳", "刘洋", "王芳");
    texts("SupplierCom_Name", "康达医药公司", "康达医药公司", "华源药业");
    texts("Invoice_No", "FP0001", "", "FP0003");
    texts("Pact_No", "HT2026-01", "", "");
    texts("EarnType_Name", "销售收款", "退货付款", "房租");
    texts("HandleMan", "张敏", "李强", "张敏");
    texts("GetRemark", "", "退货", "十二月房租");
    texts("MoneyMonth", "2026-10", "2026-11", "2026-12");
    texts("In_Name", "张敏", "李强", "张敏");
    texts("InRemark", "", "破损退回", "");
    texts("Out_Name", "李强", "李强", "张敏");
    texts("OutRemark", "", "客户退货", "");
    dates("PerOut_Date", "2026-12-01", "2026-12-02", "2026-12-03");
    dates("In_Date", "2026-11-20", "2026-11-21", "2026-11-22");
    dates("Input_Date", "2026-12-01", "2026-12-01", "2026-12-02");
    dates("Create_Date", "2025-11-01", "2025-05-02", "2026-01-01");
    dates("Valid_Date", "2027-10-31", "2027-05-01", "2027-12-31");
    // The second value of each quantity and amount is the return row, hence the negatives such as
    // -3 and -24.
    numbers("Remain_Num", "120", "-3", "0");
    numbers("Lowest_Num", "200", "10", "0");
    numbers("Owe_Num", "80", "13", "0");
    numbers("Prior_Num", "100", "5", "0");
    numbers("PerOut_Num", "30", "-2", "1");
    numbers("In_Num", "50", "-5", "0");
    numbers("Cost_Price", "12.5", "8.2", "0");
    numbers("Unit_Price", "12.5", "8.2", "0");
    numbers("Retail_Price", "18.8", "12", "5");
    numbers("Job_Price", "16.5", "10.5", "5");
    numbers("Out_UnitPrice", "18.8", "12", "5");
    numbers("CurOut_Amt", "564", "-24", "5");
    numbers("Out_Amt", "564", "-24", "5");
    numbers("Sell_Amt", "564", "-24", "5");
    numbers("SaveSell_Amt", "2256", "-36", "0");
    numbers("CurIn_Amt", "375", "-16.4", "0");
    numbers("In_Amt", "625", "-41", "0");
    numbers("Remain_Amt", "1500", "-24.6", "0");
    numbers("Out_Agio", "100", "95", "100");
    numbers("OShould_Amt", "1200", "350.5", "0");
    numbers("OReal_Amt", "1000", "350.5", "0");
    numbers("Owe_Amt", "200", "0", "0");
    numbers("FitPrice", "12.5", "0", "0");
    numbers("TrafficFee", "20", "0", "5");
    numbers("sReal_Amt", "1280.5", "0", "0");
    numbers("pReal_Amt", "0", "24", "3000");
    numbers("Get_Amt", "15200", "16800.5", "9000");
    numbers("Pay_Amt", "12000", "13000", "9500");
    return values;
}

} // namespace

// registerReports runs in every fixture instance, after the SeededLayouts base constructor.
StatLayouts::StatLayouts() {
    registerReports();
}

QString statRowsSql(const QStringList& columns, const QHash<QString, QStringList>& values) {
    // Built once, on the first call, and shared by every later call in the process.
    static const QHash<QString, QStringList> known = columnValues();
    QStringList rows;
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (const QString& column : columns) {
            // A column found in neither map gives an empty list. It fails the EXPECT_EQ and prints
            // null, so the statement still builds and the test can continue.
            const QStringList& three = values.contains(column) ? values[column] : known.value(column);
            EXPECT_EQ(three.size(), 3) << column.toStdString() << " has no fixture values";
            cells << (three.size() == 3 ? three.at(row) : QStringLiteral("null")) + " as " + column;
        }
        // For columns Material_ID and In_Num, row 0 reads: select cast('YP000001' as varchar(60))
        // as Material_ID, cast(50 as numeric(18,4)) as In_Num from rdb$database.
        rows << "select " + cells.join(", ") + " from rdb$database";
    }
    // union all keeps all three rows even where two would be identical.
    return rows.join(" union all ");
}

} // namespace statfixture
