// Times printing a clinic's prescription in "样式一" (the prescription with
// the fee row): 1,000 prints of records with 12 medicine lines each (4
// Chinese, 8 Western), each through the print routine over the installed
// layout — the union of the lines, the record header, the five fee sums,
// the fee walk and the prepared pages, printed at once so that no preview
// opens — on an embedded database of 100,000 clinic records. Against it, in
// the same round: the bare union of the same records with every value read
// and their header rows read. Rounds of 100 prints, the side going first
// taking turns; the figure is the median of the rounds' ratios. Aim: within
// three times the bare side.

#include "PrintBench.h"
#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/Recipes/Recipes.h"
#include "printing/layouts/Recipes/RecipesSql.h"

#include <cstdio>
#include <memory>

namespace {

constexpr int records = 100000;
constexpr int printed = 1000;
constexpr int spacing = records / printed; // every 100th record has lines
constexpr int linesPerRecord = 12;
constexpr int printsPerRound = 100;
constexpr int pagesOfRecord = 2; // 12 lines at 10 a page
const QString unit = QStringLiteral("01");
const int rounds = printed / printsPerRound;

QString recordNo(int index) {
    return QStringLiteral("MZ%1").arg(index, 8, 10, QChar('0'));
}

// Goods M0 … M11 as medicines, F0 … F4 as the five fee kinds, the records,
// then 4 Chinese and 8 Western lines and the five fees of every 100th one.
bool fillClinic(QSqlDatabase& connection) {
    if (!viewbench::fillUnitsStoresAndGoods(connection, linesPerRecord))
        return false;
    const char* const feeKinds[] = {"床位费", "诊查费", "注射费", "治疗费", "挂号费"};
    for (int i = 0; i < 5; ++i)
        if (!viewbench::run(connection,
                            QString("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,"
                                    "Use_Flag) values('F%1','%2','-','2020-01-01','Y')")
                                .arg(i)
                                .arg(QString::fromUtf8(feeKinds[i]))))
            return false;
    const QString number = "'MZ' || lpad(:i, 8, '0')";
    return viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into gRecHis(ComUnit_ID,RecMedi_No,See_Date,Client_Name,Sex,Age,Post_Addr,Tel,"
                       "Doctor_Name,Recipe_No,wRecipe_No,Fee_No,Init_Diag,wInit_Diag) values('01', %2, "
                       "'2024-05-01', '病人' || :i, '男', '35', '湖滨路1号', '13900001111', '王医生', "
                       "'C' || %2, 'W' || %2, 'F' || %2, '风热感冒', '上呼吸道感染'); i = i + 1; end end")
                   .arg(records)
                   .arg(number)) &&
           viewbench::run(
               connection,
               QString(
                   "execute block as declare i integer = 0; declare r integer; begin "
                   "while (i < %1) do begin r = 0; while (r < 12) do begin "
                   "if (r < 4) then insert into gReciCn(ComUnit_ID,List_No,Recipe_No,RowNo,Material_ID,"
                   "Do_Num,Usage,Unit_Price) values('01', :i * 12 + :r, 'C' || %2, :r + 1, 'M' || :r, 10, "
                   "'水煎服，每日一剂', 0.35); "
                   "else insert into gReciWest(ComUnit_ID,List_No,wRecipe_No,RowNo,Material_ID,Do_Num,"
                   "Sum_Num,Usage,Unit_Price,DoNum_Unit) values('01', :i * 12 + :r, 'W' || %2, :r + 1, "
                   "'M' || :r, 1, 2, '口服，一日三次', 12.5, '片'); "
                   "if (r < 5) then insert into gReciFee(ComUnit_ID,List_No,Fee_No,RowNo,Material_ID,"
                   "Fee_Amt) values('01', :i * 5 + :r, 'F' || %2, :r + 1, 'F' || :r, 2.5 + :r); "
                   "r = r + 1; end i = i + %3; end end")
                   .arg(records)
                   .arg(number)
                   .arg(spacing));
}

printing::MemoryOptions& dialog() {
    static printing::MemoryOptions options = [] {
        printing::MemoryOptions o;
        o.setText(QStringLiteral("eTitleRecipe"), QStringLiteral("专用处方"));
        return o;
    }();
    return options;
}

int nextRecord = 0;

// The next printed record's number, round the printed ones.
QString takeRecord() {
    const QString number = recordNo(nextRecord);
    nextRecord = (nextRecord + spacing) % records;
    return number;
}

// One print through the routine, printed at once; its pages, or -1.
int printOnce() {
    printbench::lastPages().reset();
    const printing::DirectPrintScope direct;
    if (!printing::routines().run(QStringLiteral("TZwVar.PrintRecipe"), {dialog(), {}, takeRecord(), 1}))
        return -1;
    return printbench::lastPages() ? printbench::lastPages()->pageCount() : -1;
}

// The bare side: the union of the record with every value read and the
// amounts summed, and its header row.
int selectOnce() {
    const QString number = takeRecord();
    namespace r = printing::recipes;
    const viewbench::BareRead read = viewbench::readEveryValue(
        r::MedicineLinesSql(r::LineColumns::Priced, number, unit), QStringLiteral("Do_Amt"));
    const QStringList header = TMVars::QueryRow(r::RecordHeaderSql(r::HeaderColumns::Patient, number, unit));
    return read.rows == linesPerRecord && !header.isEmpty() ? 1 : -1;
}

} // namespace

int main(int argc, char** argv) {
    printbench::PrintSession session(argc, argv,
                                     {.what = QString("%1 clinic records, %2 of them with %3 lines")
                                                  .arg(records)
                                                  .arg(printed)
                                                  .arg(linesPerRecord),
                                      .fill = fillClinic,
                                      .unit = unit,
                                      .group = testdb::Group::Drug,
                                      .registerRoutines = printing::recipes::RegisterRecipes,
                                      .fontSample = QStringLiteral("处方")});
    if (!session.ready())
        return 1;
    TMVars::state().LoginDate = QDate(2024, 5, 1);
    namespace r = printing::recipes;
    const bool ok = printbench::compare(
        session.connection(), {QString("样式一, %1 lines, %2 prints").arg(linesPerRecord).arg(printsPerRound),
                               rounds,
                               printsPerRound,
                               printOnce,
                               selectOnce,
                               pagesOfRecord,
                               1,
                               {r::MedicineLinesSql(r::LineColumns::Priced, recordNo(0), unit),
                                r::FeeWordSumSql(QStringLiteral("床位费"), recordNo(0), unit)}});
    if (!ok)
        return 1;
    const double ms = viewbench::timedRuns(printsPerRound, printOnce, pagesOfRecord);
    std::printf("per print: %.2f ms\n", ms / printsPerRound);
    return 0;
}
