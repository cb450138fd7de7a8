#pragma once

#include "reports/BeginRpt/BeginRpt.h"
#include "reports/support/StatFixture.h"
#include "support/FixedClock.h"
#include "support/RecordingRights.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <memory>

// The ledgers of a small pharmacy for the purchase, stock and sales reports,
// on 16 December 2026 (see StockSalesFixture.cpp for every row):
// - units "01" (the current one, "仁心药房") and "02"; stores 1 一号库,
//   2 二号库 and 3 门市库 of unit 01, store 1 分店库 of unit 02;
// - big classes 01 西药, 02 中成药 and FW 服务; goods A001 阿莫西林胶囊 and
//   A002 维C片 (class 01), B001 板蓝根颗粒 (class 02, consignment), B002
//   感冒灵 (class 02, never moved) and the service FW01 代煎服务;
// - lots of 2025 and 2026 with a purchase return, a bill-type-7 stock-in, an
//   unaudited lot, a service lot and a lot of unit 02;
// - outbound lines of 2025 and 2026 by the salesmen 王芳 and 刘洋 with
//   freight, a sales return, a warehouse transfer, a line of quantity 0, an
//   unaudited line, a service sale and a line of unit 02.
namespace stocksalesfixture {

// Writes those rows in place of every goods item, store, supplier, lot and
// outbound line the database held; empty on success, else the failing statement and the
// database's message.
QString seedStockSales(const QSqlDatabase& connection);

// A value as rowsOf prints it.
QString valueText(const QVariant& value);

// Every row of the statement, its columns joined by " " in order: a number
// with at most four decimals and no trailing zeros ("9.5", "950"), a date as
// yyyy-MM-dd, NULL as "-", any other value as its text. A failing statement
// fails the test.
QStringList rowsOf(const QSqlDatabase& connection, const QString& sql);

} // namespace stocksalesfixture

// The seeded ledgers under the statistics layouts, with the report
// centre's branches registered, the clock at 2026-12-16 10:00, every report
// parameter on except "隐含服务项目" and "隐含客户管理", quantities of two
// decimals, the goods word "药品", the salesman word "业务员", and a report
// centre made by "王制表" for 2026-12-01 to 2026-12-31 (making date
// 2026-12-16). Rights asked are recorded.
class StockSalesFixture : public statfixture::StatLayouts, protected RecordingRights {
  protected:
    StockSalesFixture();
    ~StockSalesFixture() override;

    // Clicks the report in the tree: its conditions are shown, the values
    // the fields hold stay.
    void choose(const QString& reportName);
    // The run button.
    void run();
    QStringList rowsOf(const QString& sql);

    FixedClock clock{QDateTime(QDate(2026, 12, 16), QTime(10, 0))};
    std::unique_ptr<TBeginRpt_F> form;
};
