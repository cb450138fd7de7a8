// Times one salesperson's year in the commission ledger through the form
// until its grid is filled and totalled, against the bare grouped select of
// the same lines joined to their bills' collection rows, on an embedded
// database of 100,000 outbound bills of 3 lines each (10 salespeople, two
// years of days) and 150,000 collection rows: every bill collected once,
// every other bill twice. Aim: the form within twice the bare select.

#include "ViewBench.h"
#include "core/controls/ComboSMEdit.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "finance/SalePrize/SalePrize.h"
#include "finance/SalePrize/SalePrizeSql.h"
#include "platform/grid/StringGrid.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

#include <cstdio>

namespace {

constexpr int bills = 100000;
constexpr int linesPerBill = 3;

// Bill b is of salesperson "S<b mod 10>" and client "C<b mod 5000>", sold b
// mod 730 days after 2023-01-01; its line j is of goods "G<(3b + j) mod 100>".
// Its first collection comes b mod 40 days after the sale; every other bill
// has a second, 30 to 119 days after the sale.
bool fill(QSqlDatabase& connection) {
    return viewbench::run(connection, "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')") &&
           viewbench::run(
               connection,
               "execute block as declare i integer = 0; begin while (i < 100) do begin "
               "insert into aMaterial(Material_ID,Material_Name,Cost_Price,mFix_Per) "
               "values('G' || :i,'货' || :i, mod(:i, 37) + 1.25, mod(:i, 5)); i = i + 1; end end") &&
           viewbench::run(
               connection,
               QString(
                   "execute block as declare i integer = 0; declare b integer; begin while (i < %1) do "
                   "begin b = :i / %2; insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,"
                   "PerOut_Date,Client_ID2,Client_Name,Material_ID,PerOut_Num,Out_UnitPrice,Co_Seller) "
                   "values('01', :i, 'XS' || :b, :i, dateadd(mod(:b, 730) day to timestamp '2023-01-01'), "
                   "'C' || mod(:b, 5000), '客户', 'G' || mod(:i, 100), 1 + mod(:i, 5), mod(:i, 997) / 10.00, "
                   "'S' || mod(:b, 10)); i = i + 1; end end")
                   .arg(bills * linesPerBill)
                   .arg(linesPerBill)) &&
           viewbench::run(
               connection,
               QString(
                   "execute block as declare b integer = 0; declare n integer = 0; begin while (b < %1) do "
                   "begin n = n + 1; insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,"
                   "sGet_Amt,EarnType_ID,sReal_Amt,OutListNo) values('01', :n, 'C' || mod(:b, 5000), "
                   "dateadd(mod(:b, 730) + mod(:b, 40) day to timestamp '2023-01-01'), 0, 1, 10, 'XS' || "
                   ":b); "
                   "if (mod(:b, 2) = 0) then begin n = n + 1; insert into aShouldGet(ComUnit_ID,GetOrder_ID,"
                   "Get_ComName,sGet_Date,sGet_Amt,EarnType_ID,sReal_Amt,OutListNo) values('01', :n, "
                   "'C' || mod(:b, 5000), dateadd(mod(:b, 730) + 30 + mod(:b, 90) day to timestamp "
                   "'2023-01-01'), 0, 1, 10, 'XS' || :b); end b = b + 1; end end")
                   .arg(bills));
}

} // namespace

int main(int argc, char** argv) {
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    viewbench::quietenDriver();
    if (!viewbench::filled(QString("%1 bills of %2 lines").arg(bills).arg(linesPerBill),
                           [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, "01");

    TMVars::SetLoginDate(QDate(2024, 12, 31));
    TSalePrize_F form;
    form.rbAll->setChecked(true);
    form.resize(1200, 800);
    form.show();
    int windowRows = 0;
    const auto load = [&] {
        form.eCo_Seller->setText("S3");
        form.LoadPrizeLines();
        form.StringGrid1->repaint();
        windowRows = form.StringGrid1->rowCount() - 3;
    };
    // The lines of the year joined to every collection row of their bills.
    const QString bare =
        "select a.PerOut_Date,ss.sGet_Date,a.Client_ID2,a.Material_ID,a.PerOut_Num,a.Out_UnitPrice,"
        "max(b.Material_Name),max(b.Cost_Price*a.PerOut_Num) from aOutMemo a "
        "left join aMaterial b on a.Material_ID = b.Material_ID "
        "inner join aShouldGet ss on ss.ComUnit_ID = a.ComUnit_ID and ss.OutListNo=a.OutBase_No "
        "where EXTRACT(YEAR from ss.sGet_Date)='2024' and a.PerOut_Num<>0 and a.Co_Seller='S3' and "
        "a.ComUnit_ID='01' group by a.PerOut_Date,ss.sGet_Date,a.Client_ID2,a.Material_ID,a.PerOut_Num,"
        "a.Out_UnitPrice order by ss.sGet_Date,a.PerOut_Date";
    const QString listing =
        finance::PrizeLinesSql({"01", "S3", 2024, 0, finance::PrizePaidFilter::All, false});
    std::printf("the plans of the listing and the bare select:%s\n",
                viewbench::plans(connection, {listing, bare}).constData());
    load();
    int bareRows = 0;
    const auto [window, plain] =
        viewbench::bestOfThreeInTurns(load, [&] { bareRows = viewbench::fetchAll(connection, bare); });
    std::printf("one year  form %8.4f s (%6d rows)  bare grouped select %8.4f s (%6d rows)  ratio %.2f  aim "
                "2.00  %s\n",
                window / 1000, windowRows, plain / 1000, bareRows, window / plain,
                viewbench::verdict(window, plain, 2.0));
    // The share of the statement alone.
    int listingRows = 0;
    const double statement =
        viewbench::bestOfThree([&] { listingRows = viewbench::fetchAll(connection, listing); });
    std::printf("the listing's statement alone %8.4f s (%6d rows)\n", statement / 1000, listingRows);
    // The share of reading the rows into lines and computing them, without the grid.
    const finance::PrizeSettings settings = form.settings();
    const double lines = viewbench::bestOfThree([&] {
        auto read = finance::LoadPrizeLines({"01", "S3", 2024, 0, finance::PrizePaidFilter::All, false},
                                            settings, "2024-12-31");
        if (read)
            finance::ComputePrizeLines(*read, settings);
    });
    std::printf("read into lines and computed %8.4f s\n", lines / 1000);
    return 0;
}
