// The prescription prints as their routines fill a seeded medical record:
// the exact statements, the medicine lines of each style, ten lines a page,
// the header labels, the fees and the right.

#include "printing/layouts/Recipes/Recipes.h"
#include "printing/layouts/Recipes/RecipesSql.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Report.h"
#include "printing/engine/Routines.h"
#include "printing/routines/FillerSteps.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RecipeSeed.h"
#include "printing/support/RoutinePrints.h"

#include "../routines/TestLayoutForm.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace recipestest {

using printing::recipes::HeaderColumns;
using printing::recipes::LineColumns;

// Quote-free input gives the statements as the clinic's database reads them;
// a quote in the record number or the unit id stays inside its literal.
TEST(RecipesSql, EveryStatementHasTheRecordAndTheUnitQuoted) {
    namespace r = printing::recipes;
    // The where clause that every statement about the record shares, with its two leading spaces
    // and trailing space, spliced into the expected texts below.
    const QString filter = "  where RecMedi_No='MZ1' and ComUnit_ID='01' ";
    const struct {
        const char* name;
        QString sql;
        QString expected;
    } cases[] = {
        {"lines of the prescription", r::MedicineLinesSql(LineColumns::Priced, "MZ1", "01"),
         " select 1,RowNo,Material_Name,Do_Num,Unit_Price,Do_Amt,MaterialUnit_Name,Usage from V_gReciCn " +
             filter +
             " union  select 2,RowNo,Material_Name,Sum_Num as "
             "Do_Num,Unit_Price,Do_Amt,MaterialUnit_Name,Usage "
             "from V_gReciWest " +
             filter + " order by 1,2 "},
        {"lines with the pattern", r::MedicineLinesSql(LineColumns::WithPattern, "MZ1", "01"),
         " select 1,RowNo,Material_Name,Do_Num,Unit_Price,Do_Amt,MaterialUnit_Name,Material_Pattern,Usage "
         "from V_gReciCn " +
             filter +
             " union  select 2,RowNo,Material_Name,Sum_Num as Do_Num,Unit_Price,Do_Amt,MaterialUnit_Name,"
             "Material_Pattern,Usage from V_gReciWest " +
             filter + " order by 1,2 "},
        {"lines of the injection sheet", r::MedicineLinesSql(LineColumns::Injection, "MZ1", "01"),
         " select 1,RowNo,Material_Name,Do_Num as Sum_Num,Do_Num,'克' as DoNum_Unit,Unit_Price,Do_Amt,"
         "MaterialUnit_Name,Material_Pattern,Usage from V_gReciCn " +
             filter +
             " union  select "
             "2,RowNo,Material_Name,Sum_Num,Do_Num,DoNum_Unit,Unit_Price,Do_Amt,MaterialUnit_Name,"
             "Material_Pattern,Usage from V_gReciWest " +
             filter + " order by 1,2 "},
        {"header of the prescription", r::RecordHeaderSql(HeaderColumns::Patient, "MZ1", "01"),
         " select RecMedi_No,Client_Name,Sex,Age,Post_Addr,Doctor_Name,Tel from gRecHis where "
         "RecMedi_No='MZ1' "
         "and ComUnit_ID='01' "},
        {"header of the record", r::RecordHeaderSql(HeaderColumns::Record, "MZ1", "01"),
         " select See_Date,RecMedi_No,Client_Name,Sex,Age,Post_Addr,Doctor_Name,Tel "
         ",Main_Info,Now_His,Old_His,"
         "Body_Chk,Assis_Chk,Cure_View from gRecHis where RecMedi_No='MZ1' and ComUnit_ID='01' "},
        {"header of the dispenser's copy", r::RecordHeaderSql(HeaderColumns::WorkPlace, "MZ1", "01"),
         " select See_Date,RecMedi_No,Client_Name,Sex,Age,Post_Addr,Work_Unit,Doctor_Name,Tel  from gRecHis "
         "where RecMedi_No='MZ1' and ComUnit_ID='01' "},
        {"diagnosis on SQL Server", r::InitialDiagnosisSql("MZ1", "01", false),
         "select Init_Diag+' '+wInit_Diag from gRecHis " + filter},
        {"diagnosis on Firebird", r::InitialDiagnosisSql("MZ1", "01", true),
         "select Init_Diag||' '||wInit_Diag from gRecHis " + filter},
        {"a fee kind", r::FeeWordSumSql("床位费", "MZ1", "01"),
         "select sum(cast(Fee_Amt as numeric(18,4))) from V_gReciFee where (Material_Name like '%床位费%' ) "
         "and  "
         "RecMedi_No='MZ1' and ComUnit_ID='01' "},
        {"all fees", r::FeeSumSql("MZ1", "01"),
         "select sum(cast(Fee_Amt as numeric(18,4))) from V_gReciFee " + filter},
        {"the Chinese medicine fee", r::FeeSumSql("MZ1", "01", "中药费"),
         "select sum(cast(Fee_Amt as numeric(18,4))) from V_gReciFee " + filter +
             " and Material_Name like '%中药费%' "},
        {"quotes doubled", r::RecordFilter("MZ'1", "0'1"),
         "  where RecMedi_No='MZ''1' and ComUnit_ID='0''1' "},
        {"quotes doubled in a fee", r::FeeWordSumSql("挂号费", "' or 1=1 --", "01"),
         "select sum(cast(Fee_Amt as numeric(18,4))) from V_gReciFee where (Material_Name like '%挂号费%' ) "
         "and  "
         "RecMedi_No=''' or 1=1 --' and ComUnit_ID='01' "},
    };
    // Compared as whole strings, so even a changed space fails.
    for (const auto& c : cases)
        EXPECT_EQ(c.sql, c.expected) << c.name;
}

// One print routine as the dispatch's "处方" rows call it.
struct Routine {
    // The routine's name as the routine registry knows it.
    const char* name;
    int style; // PrintRecipe's style number, else 0
    // The name of the report in the recorded form that the routine fills and previews.
    const char* report;
};

// Both PrintRecipe styles fill the same report and differ only in the style number passed as
// extra.
const Routine recipe1{"TZwVar.PrintRecipe", 1, "QuickRepReci_1"};
const Routine recipe2{"TZwVar.PrintRecipe", 2, "QuickRepReci_1"};
const Routine record{"TZwVar.PrintOutpatientRecord", 0, "QuickRepReci_3"};
const Routine sheet{"TZwVar.PrintRecipeSheet", 0, "QuickRepReci_4"};
const Routine injection{"TZwVar.PrintInjectionSheet", 0, "QuickRepReci_5"};
const Routine dispenser{"TZwVar.PrintRecipeWithDispenser", 0, "QuickRepReci_6"};
// The order matters: the paging test pairs this array by index with its page-count and patient
// label names.
const Routine everyRoutine[] = {recipe1, recipe2, record, sheet, injection, dispenser};

// The seeded clinic of unit "01", printed on small test layouts that carry
// the item names the routines fill.
class Recipes : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // Forms named TRpt_C_F are registered as small recorded test forms, so each routine's filled
    // reports, query row counts and previews land in log for the tests to read.
    Recipes() : ServicesFixture(testdb::Group::Drug) {
        EXPECT_EQ(recipeseed::seedRecipes(database.copy.connection()), QString());
        testlayouts::registerRecordedForms({"TRpt_C_F"}, log);
        printing::recipes::RegisterRecipes();
        noteRights();
        // Unit "01" filters every statement; AnotherUnitsRecordNeverPrints switches it to another
        // unit.
        TDBVar::state().CurComUnit_ID = printseed::unit;
        // The working date is fixed, so a date label such as lDateR1 reads "2024年05月01日" on every
        // run.
        TMVars::state().LoginDate = QDate(2024, 5, 1);
        // The dialog's title and diagnosis reach lTitleReci_1 and the diagnosis labels, the latter
        // as "诊断：感冒".
        options.setText("eTitleRecipe", "专用处方");
        options.setText("eDiagnosis", "感冒");
    }

    // The form the routine filled and released; none when nothing was created.
    std::optional<testlayouts::FormRecord> print(const Routine& routine,
                                                 const QString& recordNo = recipeseed::recordNo) {
        // The log only grows, so a form was made for this run only if its size changed.
        const std::size_t before = log.forms.size();
        const QVariant extra = routine.style ? QVariant(routine.style) : QVariant();
        // The routine is expected to return true even when it refuses for a missing right; only
        // the log tells whether a form was made.
        EXPECT_TRUE(printing::routines().run(routine.name, {options, {}, recordNo, extra}));
        if (log.forms.size() == before)
            return std::nullopt;
        // The last recorded form is the one this run created.
        return log.last();
    }
    // Any item of the routine's report by name, labels and shapes alike, for checks on position.
    static rpt::ItemBase& item(testlayouts::FormRecord& form, const Routine& routine, const QString& name) {
        return printing::FillerSteps::ItemNamed(form.reports.at(routine.report), name);
    }
    // The caption of a label in the routine's report, used to check the filled texts.
    static QString caption(testlayouts::FormRecord& form, const Routine& routine, const QString& label) {
        return form.reports.at(routine.report).find<rpt::Label>(label).caption;
    }

    // Every form that the recorded registration creates, across all runs of a test; print reads
    // its newest entry.
    testlayouts::Log log;
};

TEST_F(Recipes, WithoutTheRightNothingIsCreated) {
    // With right "B2" refused, each routine must ask for B2 and create no form.
    refused << "B2";
    for (const Routine& routine : everyRoutine) {
        // An OK answer is queued before each run for the message the routine shows.
        messages.port.answer(ui::AnswerOk);
        EXPECT_FALSE(print(routine)) << routine.report;
        EXPECT_EQ(asked.last(), "B2");
    }
    // Not a single form was made across all six routines.
    EXPECT_TRUE(log.forms.empty());
}

// The lines each style reads: Chinese medicine first, each kind in row
// order; a Chinese line's quantity is its Do_Num, a Western line's its
// Sum_Num; on the injection sheet a Chinese line's total and dose are both
// its Do_Num in grams.
TEST_F(Recipes, EachStyleReadsItsLinesInAFixedOrder) {
    const struct {
        const char* name;
        LineColumns columns;
        const char* column;
        QStringList firstValues; // lines 1 (Chinese) and 4 (the first Western)
    } cases[] = {
        {"quantity of the prescription", LineColumns::Priced, "Do_Num", {"2", "2.5"}},
        {"quantity with the pattern", LineColumns::WithPattern, "Do_Num", {"2", "2.5"}},
        {"injection total", LineColumns::Injection, "Sum_Num", {"2", "2.5"}},
        {"injection dose", LineColumns::Injection, "Do_Num", {"2", "0.5"}},
        {"injection dose unit", LineColumns::Injection, "DoNum_Unit", {"克", "片"}},
        {"name",
         LineColumns::Priced,
         "Material_Name",
         {recipeseed::chineseName(1), recipeseed::westernName(1)}},
        {"amount", LineColumns::Priced, "Do_Amt", {"7", "3.75"}},
        {"unit", LineColumns::WithPattern, "MaterialUnit_Name", {"盒", "盒"}},
        {"usage as typed", LineColumns::Priced, "Usage", {"水煎服，每日'一剂'", "口服，一日三次"}},
    };
    // Each statement is opened directly rather than through a routine. The 3 Chinese and 20
    // Western lines make 23, so row 0 is the first Chinese line and row 3 the first Western one.
    for (const auto& c : cases) {
        db::Dataset lines;
        ASSERT_TRUE(TMVars::OpenQuery(
            lines, printing::recipes::MedicineLinesSql(c.columns, recipeseed::recordNo, printseed::unit)));
        ASSERT_EQ(lines.recordCount(), 23) << c.name;
        const int column = lines.fieldIndex(c.column);
        // For example, on the injection sheet the dose reads "2" for the Chinese line, its Do_Num
        // in 克, and "0.5" for the Western line, in 片, while the totals read 2 and 2.5.
        EXPECT_EQ(QStringList({lines.valueAt(0, column).toString().trimmed(),
                               lines.valueAt(3, column).toString().trimmed()}),
                  c.firstValues)
            << c.name;
        QStringList names;
        for (int row = 0; row < lines.recordCount(); ++row)
            names << lines.valueAt(row, lines.fieldIndex("Material_Name")).toString();
        // The first five names show the kind-then-row order: Chinese 1 to 3, then Western 1 and 2.
        EXPECT_EQ(names.mid(0, 5), QStringList({recipeseed::chineseName(1), recipeseed::chineseName(2),
                                                recipeseed::chineseName(3), recipeseed::westernName(1),
                                                recipeseed::westernName(2)}))
            << c.name;
    }
}

// Ten lines a page whatever the style: 23 lines on three pages, the last
// with 7 blank rows; a record without lines on one page of 10 blank rows,
// its header filled.
TEST_F(Recipes, EveryStylePagesTenLinesAPage) {
    // Indexed alongside everyRoutine; both PrintRecipe styles share the labels of QuickRepReci_1.
    const QString pageCounts[] = {"lReciPageCount_6",  "lReciPageCount_6",  "lReciPageCount_R3",
                                  "lReciPageCount_R4", "lReciPageCount_R5", "lReciPageCount_R6"};
    const QString patients[] = {"lClient_NameR1", "lClient_NameR1", "lClient_NameR3",
                                "lClient_NameR4", "lClient_NameR5", "lClient_NameR6"};
    for (int i = 0; i < 6; ++i) {
        const Routine& routine = everyRoutine[i];
        SCOPED_TRACE(std::string(routine.name) + " " + routine.report);
        // 23 lines at ten a page make 10 + 10 + 3, so there are 3 pages with 7 blank rows on the
        // last.
        std::optional<testlayouts::FormRecord> full = print(routine);
        ASSERT_TRUE(full);
        // ADOQuery1 holds the record's 23 lines.
        EXPECT_EQ(full->queryRows.at("ADOQuery1"), 23);
        EXPECT_EQ(std::tuple(full->PrnPageRows, full->PrnPageCount, full->PrnBlankRows),
                  std::tuple(10, 3, 7));
        EXPECT_EQ(caption(*full, routine, pageCounts[i]), "/ 共 3 页");
        // Exactly one preview, of the routine's own report.
        EXPECT_EQ(full->previews, QStringList{routine.report});

        // A record with no lines still gets one page of 10 blank rows, with its header filled from
        // the record.
        std::optional<testlayouts::FormRecord> empty = print(routine, recipeseed::emptyRecordNo);
        ASSERT_TRUE(empty);
        EXPECT_EQ(std::tuple(empty->PrnPageRows, empty->PrnPageCount, empty->PrnBlankRows),
                  std::tuple(10, 1, 10));
        EXPECT_EQ(caption(*empty, routine, pageCounts[i]), "/ 共 1 页");
        EXPECT_EQ(caption(*empty, routine, patients[i]), "张三");
        EXPECT_EQ(empty->previews, QStringList{routine.report});
    }
}

// The header labels: prefixes, the title, the age blank for 0 except on
// styles 1 and 2, the telephone and the initial diagnosis on style 2 only,
// the diagnosis of the dialog, the working date, and the record's sections.
TEST_F(Recipes, TheHeaderShowsThisUnitsRecord) {
    const struct {
        const Routine* routine;
        const char* label;
        QString text;
    } cases[] = {
        {&recipe1, "lTitleReci_1", "专用处方"},
        {&recipe1, "lRecMedi_NoR1", "处方编号：MZ0001"},
        {&recipe1, "lClient_NameR1", recipeseed::patient},
        {&recipe1, "lSexR1", "男"},
        {&recipe1, "lAgeR1", "0"},
        {&recipe1, "lPost_AddrR1", "湖滨路1号"},
        {&recipe1, "lDoctor_NameR1", "医生：王医生"},
        {&recipe1, "lDateR1", "2024年05月01日"},
        {&recipe1, "lTelR1", ""},
        {&recipe1, "lInit_Diag", ""},
        {&recipe2, "lAgeR1", "0"},
        {&recipe2, "lTelR1", "13900001111"},
        {&recipe2, "lInit_Diag", "风热感冒 上呼吸道感染"},
        {&record, "lTitleR3", "专用处方"},
        {&record, "lSee_Date", "就诊时间：2024-05-01"},
        {&record, "lSee_Date_Chu", "日期 2024-05-01"},
        {&record, "lRecMedi_NoR3", "处方编号 MZ0001"},
        {&record, "lClient_NameR3", recipeseed::patient},
        {&record, "lAgeR3", ""},
        {&record, "lDoctor_NameR3", "医生：王医生"},
        {&record, "lDiagnosis_3", "诊断：感冒"},
        {&sheet, "lSee_Date_Chu4", "日期 2024-05-01"},
        {&sheet, "lRecMedi_NoR4", "处方编号 MZ0001"},
        {&sheet, "lAgeR4", ""},
        {&sheet, "lDiagnosis_4", "诊断：感冒"},
        {&injection, "lSexR5", "男"},
        {&injection, "lAgeR5", ""},
        {&injection, "lDiagnosis_5", "诊断：感冒"},
        {&injection, "lDoctor_NameR5", "医生：王医生"},
        {&dispenser, "lReci_DateR6", "处方日期 2024-05-01"},
        {&dispenser, "lComR6", "单位 东方机械厂"},
        {&dispenser, "lClient_NameR6", recipeseed::patient},
        {&dispenser, "lAgeR6", ""},
    };
    // A fresh print for each case; the case names the routine's report and label.
    for (const auto& c : cases) {
        std::optional<testlayouts::FormRecord> form = print(*c.routine);
        ASSERT_TRUE(form);
        EXPECT_EQ(caption(*form, *c.routine, c.label), c.text) << c.routine->report << " " << c.label;
    }

    // Style 1 moves the telephone and the initial diagnosis with their
    // captions and rules off the page; style 2 leaves them where they are.
    const QStringList styleTwoItems = {"lTelR1T",     "lTelR1",     "lInit_Diag",
                                       "lInit_DiagT", "QRShape278", "QRShape279"};
    // Both styles fill the same report, so the same item names can be compared between the two
    // forms.
    std::optional<testlayouts::FormRecord> one = print(recipe1);
    std::optional<testlayouts::FormRecord> two = print(recipe2);
    for (const QString& name : styleTwoItems) {
        // offPage is the left that the filler gives to the items it hides; style 2's items stay at
        // zero or to the right of it.
        EXPECT_EQ(item(*one, recipe1, name).left, printing::FillerSteps::offPage) << name.toStdString();
        EXPECT_GE(item(*two, recipe2, name).left, 0) << name.toStdString();
    }
    // Style 1 runs only the fee totals step.
    EXPECT_EQ(one->totals, QStringList{"CacuRecipeFeeTotals"});

    // The outpatient record's sections and diagnosis go into their boxes;
    // its usage header and the sheet's frame are off the page.
    std::optional<testlayouts::FormRecord> sections = print(record);
    // The record's sections and its initial diagnosis go into rich-text boxes, taken from the
    // seeded record.
    rpt::Report& recordLayout = sections->reports.at(record.report);
    EXPECT_EQ(recordLayout.find<rpt::RichText>("lMain_Info").text, "咳嗽三天");
    EXPECT_EQ(recordLayout.find<rpt::RichText>("lCure_View").text, "清热解毒");
    EXPECT_EQ(recordLayout.find<rpt::RichText>("lInit_Diag3").text, "风热感冒 上呼吸道感染");
    // The record hides its usage header and that header's caption.
    for (const char* name : {"lUseQua", "QRLabel153"})
        EXPECT_EQ(item(*sections, record, name).left, printing::FillerSteps::offPage) << name;
    // The sheet prints without its frame shapes.
    std::optional<testlayouts::FormRecord> frameless = print(sheet);
    for (const char* name : {"QRShape286", "QRShape290", "QRShape291", "QRShape292", "QRShape293",
                             "QRShape295", "QRShape296", "QRShape298", "QRShape299"})
        EXPECT_EQ(item(*frameless, sheet, name).left, printing::FillerSteps::offPage) << name;
}

// The fees of this unit's record, summed per kind; a record the unit does
// not hold prints the prefixes only and zero fees.
TEST_F(Recipes, EachStylePrintsItsFees) {
    // The seeded fees give 100.00 in all: 30.00 for Chinese medicine, 50.00 for Western medicine
    // and 20.00 remaining, since 30 + 50 + 20 = 100. A kind without fees prints 0.00. Without
    // prices, only the dispenser blanks its total and caption, while style 1 keeps its fee cells.
    const struct {
        const char* name;
        const Routine* routine;
        QString recordNo;
        bool nonePrice;
        const char* label;
        QString text;
    } cases[] = {
        {"bed", &recipe1, recipeseed::recordNo, false, "lBedAmtR1", "8.00"},
        {"examination", &recipe1, recipeseed::recordNo, false, "lDiagnoAmtR1", "5.00"},
        {"no injection fee", &recipe1, recipeseed::recordNo, false, "lInjectAmtR1", "0.00"},
        {"treatment", &recipe2, recipeseed::recordNo, false, "lCureAmtR1", "7.00"},
        {"no registration fee", &recipe2, recipeseed::recordNo, false, "lBookNoAmtR1", "0.00"},
        {"record total", &record, recipeseed::recordNo, false, "eSumFee_Amt3", "100.00"},
        {"record Chinese medicine", &record, recipeseed::recordNo, false, "eCnFee_Amt3", "30.00"},
        {"record Western medicine", &record, recipeseed::recordNo, false, "eWestFee_Amt3", "50.00"},
        {"record remainder", &record, recipeseed::recordNo, false, "eFWFee_Amt3", "20.00"},
        {"sheet total", &sheet, recipeseed::recordNo, false, "eSumFee_Amt4", "100.00"},
        {"injection total", &injection, recipeseed::recordNo, false, "eSumFee_Amt5", "100.00"},
        {"dispenser total", &dispenser, recipeseed::recordNo, false, "eSumFee_Amt6", "100.00"},
        {"dispenser caption", &dispenser, recipeseed::recordNo, false, "QRLabel158", "合计费用："},
        {"dispenser without prices", &dispenser, recipeseed::recordNo, true, "eSumFee_Amt6", ""},
        {"its caption too", &dispenser, recipeseed::recordNo, true, "QRLabel158", ""},
        {"style 1 keeps its fee cells", &recipe1, recipeseed::recordNo, true, "lBedAmtR1", "8.00"},
        {"unknown record: number prefix", &recipe1, "MZ9999", false, "lRecMedi_NoR1", "处方编号："},
        {"unknown record: doctor prefix", &sheet, "MZ9999", false, "lDoctor_NameR4", "医生："},
        {"unknown record: fee", &recipe1, "MZ9999", false, "lBedAmtR1", "0.00"},
        {"unknown record: remainder", &record, "MZ9999", false, "eFWFee_Amt3", "0.00"},
    };
    // cbNonePrice is set on every case, so one case's flag never carries into the next.
    for (const auto& c : cases) {
        options.setChecked("cbNonePrice", c.nonePrice);
        // Unit "01" does not hold MZ9999, so only the label prefixes and zero fees print for it.
        std::optional<testlayouts::FormRecord> form = print(*c.routine, c.recordNo);
        ASSERT_TRUE(form) << c.name;
        EXPECT_EQ(caption(*form, *c.routine, c.label), c.text) << c.name;
    }
}

// Unit "02" holds a record under the same number: unit "01" never prints
// its patient, lines or fees, and unit "02" never prints unit "01"'s.
TEST_F(Recipes, AnotherUnitsRecordNeverPrints) {
    // Under unit "01", the dispenser shows this unit's patient.
    std::optional<testlayouts::FormRecord> here = print(dispenser);
    EXPECT_EQ(caption(*here, dispenser, "lClient_NameR6"), recipeseed::patient);
    // Only the unit changes, which changes every statement's filter; the record number stays the
    // same.
    TDBVar::state().CurComUnit_ID = recipeseed::otherUnit;
    std::optional<testlayouts::FormRecord> there = print(dispenser);
    EXPECT_EQ(caption(*there, dispenser, "lClient_NameR6"), recipeseed::otherPatient);
    // Unit "02" holds one line and fees of 999.00, none of them unit "01"'s.
    EXPECT_EQ(there->queryRows.at("ADOQuery1"), 1);
    EXPECT_EQ(caption(*there, dispenser, "eSumFee_Amt6"), "999.00");
}

} // namespace recipestest
