// The client receipts summary on the seeded ledger: for every month of the
// ledger's year and every unit, each client's received money and the grid's
// total equal to the cent the sum of sReal_Amt over aShouldGet for the unit
// and month, rows set off against advances included.

#include "finance/QryComeSum/QryComeSum.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/text/Money.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "support/SeededLedger.h"
#include "support/ServicesFixture.h"

#include <QDateEdit>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <map>

namespace come_sum_ledger_test {

class ComeSumLedger : public ServicesFixture {
  protected:
    ComeSumLedger() { EXPECT_EQ(SeedLedger(database.copy.connection()), QString()); }

    // Cents per client of the unit's receipts dated in the range, row by row.
    std::map<QString, qint64> received(const QString& unit, const QDate& start, const QDate& end,
                                       int& setOffRows) {
        std::map<QString, qint64> cents;
        QSqlQuery q(database.copy.connection());
        EXPECT_TRUE(q.exec("select Get_ComName, sReal_Amt, RidMark from aShouldGet where ComUnit_ID=" +
                           db::quote(unit) + " and sGet_Date between '" + start.toString(Qt::ISODate) +
                           "' and '" + end.toString(Qt::ISODate) + "'"));
        while (q.next()) {
            cents[q.value(0).toString().trimmed()] += qRound64(q.value(1).toDouble() * 100);
            setOffRows += q.value(2).toString().trimmed() == "Y";
        }
        return cents;
    }
};

TEST_F(ComeSumLedger, EveryMonthsSummaryAddsUpToTheReceiptsOfTheMonth) {
    int setOffRows = 0;
    for (const char* unit : {"U1", "U2", "U3"}) {
        TDBVar::state().CurComUnit_ID = unit;
        TQryComeSum_F form;
        for (int month = 1; month <= 12; ++month) {
            const QDate start(2024, month, 1);
            const QDate end = start.addMonths(1).addDays(-1);
            SCOPED_TRACE(QString("%1 %2").arg(unit).arg(month).toStdString());
            const std::map<QString, qint64> expected = received(unit, start, end, setOffRows);
            form.eStartDate->setDate(start);
            form.eEndDate->setDate(end);
            form.btnOKClick();
            std::map<QString, qint64> seen;
            const int code = form.QComeSum.fieldIndex("Get_ComName");
            const int amount = form.QComeSum.fieldIndex("sReal_Amt");
            for (int record = 0; record < form.QComeSum.recordCount(); ++record)
                seen[form.QComeSum.textAt(record, code).trimmed()] +=
                    qRound64(form.QComeSum.valueAt(record, amount).toDouble() * 100);
            EXPECT_EQ(seen, expected);
            qint64 total = 0;
            for (const auto& [client, cents] : expected)
                total += cents;
            ASSERT_GT(total, 0);
            EXPECT_EQ(form.dxDBGrid1->footerText(form.dxDBGrid1->columnOfField("sReal_Amt")),
                      TMVars::Money::fromUnits(total * 100).shownGrouped());
        }
    }
    EXPECT_GT(setOffRows, 0) << "the ledger holds receipts set off against advances";
}

} // namespace come_sum_ledger_test
