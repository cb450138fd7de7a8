// Times the custom-format print of an outbound bill of 50 lines on an
// embedded database of 1,000,000 outbound lines (99,996 bills, 2 units): the
// statement over the outbound view with its Chinese names and groups, the
// workstation's template read from its file (300 items) and the pages
// prepared from it. The bare baseline, in the same run and in turns with it:
// the bill's lines read from the table by its index and the same template,
// held in memory, prepared over the same rows. Aim: at most twice the
// baseline.

#include "ViewBench.h"

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Prepare.h"
#include "printing/designer/SMReport/TemplateFile.h"
#include "printing/engine/CustomFormat/CustomFormatSql.h"
#include "support/db/TestDatabase.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <variant>

namespace {

// A million lines in all: the 50 of bill XS0, then 999,950 lines in bills of 10, which gives bills
// XS1 to XS99995 beside XS0, 99,996 bills in all.
constexpr int lines = 1000000;
constexpr int billLines = 50;
constexpr int linesPerBill = 10;
constexpr int goods = 10000;
constexpr double aim = 2.0;

// Lines 0 to 49 are unit 01's bill XS0; line i after them belongs to bill
// XS<1 + (i - 50) / 10> of unit 1 + its number mod 2.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; declare b integer; begin "
                       "while (i < %1) do begin "
                       "b = case when :i < %2 then 0 else 1 + (:i - %2) / %3 end; "
                       "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                       "PerOut_Date,Out_UnitPrice,Retail_Price,Unit_Price,OStorePos_ID,Client_ID2,CurState,"
                       "Get_Days,CardFee,InvoiceFee,Audit_State,Batch_No,Row_Remark) values("
                       "case when :b = 0 then '01' else '0' || (1 + mod(:b, 2)) end, :i, 'XS' || :b, "
                       "1 + case when :b = 0 then :i else mod(:i - %2, %3) end, 'M' || mod(:i * 7, %4), 2, "
                       "dateadd(mod(:b, 730) day to timestamp '2024-01-01'), 11, 12.5, mod(:i, 3) * 4, "
                       "1 + mod(:b, 5), 'C' || mod(:b, 500), 'S', 30, 0, 0, 'V', 'B' || mod(:i, 13), "
                       "'第' || :i || '行'); "
                       "i = i + 1; end end")
                   .arg(lines)
                   .arg(billLines)
                   .arg(linesPerBill)
                   .arg(goods));
}

// A bare band of the given name, kind and height, with no items yet.
rpt::Band band(const QString& name, rpt::BandKind kind, double height) {
    rpt::Band made;
    made.name = name;
    made.kind = kind;
    made.height = height;
    return made;
}

// A fixed text placed by its top-left corner, width and height left as the item's own.
rpt::Label label(const QString& name, const QString& caption, double left, double top) {
    rpt::Label item;
    item.name = name;
    item.caption = caption;
    item.left = left;
    item.top = top;
    return item;
}

// A bill layout of 300 items: a title of 60 labels, a page header of 40
// labels and the page number, column captions over the 30 bound fields of
// the detail, the sums of 10 fields and 60 further labels below, and a page
// footer of 69 labels and ruled lines.
rpt::Report billTemplate() {
    // Thirty names, each both the caption of a column and the data field of the detail text below
    // it; the detail loop reads exactly 30 entries.
    static const char* const fields[] = {
        "行号",     "出库日期", "出库单号", "商品编号", "自设编号", "商品名称", "单位",     "规格型号",
        "产地",     "仓库",     "客户类型", "客户名称", "客户电话", "客户地址", "出库数量", "折扣",
        "出库单价", "零售金额", "优惠额",   "销售金额", "成本额",   "利润额",   "零售价",   "应收金额",
        "实收金额", "欠款",     "批号",     "行备注",   "业务员",   "经手人"};
    // Ten sum expressions over these names, each wrapped as sum([name]) in the summary band.
    static const char* const summed[] = {"出库数量", "零售金额", "优惠额",   "销售金额", "成本额",
                                         "利润额",   "应收金额", "实收金额", "欠款",     "运费"};
    rpt::Report report;
    report.name = "QuickRep1";
    report.title = "出库单";
    report.page.topMargin = report.page.bottomMargin = 100;
    report.page.leftMargin = report.page.rightMargin = 80;

    rpt::Band title = band("TitleBand1", rpt::BandKind::Title, 120);
    // Six rows of ten, 70 apart and 18 down: label 37 sits at left 490, top 54, and the lowest row
    // at top 90 stays inside the band's 120.
    for (int i = 0; i < 60; ++i)
        title.items.push_back(
            label(QString("lTitle%1").arg(i), QString("抬头%1").arg(i), (i % 10) * 70, (i / 10) * 18));
    rpt::Band header = band("PageHeaderBand1", rpt::BandKind::PageHeader, 80);
    // Four rows of ten, tops 0 to 54 in a band of 80.
    for (int i = 0; i < 40; ++i)
        header.items.push_back(
            label(QString("lHead%1").arg(i), QString("页眉%1").arg(i), (i % 10) * 70, (i / 10) * 18));
    // The page number is the header's 41st item, so the header holds 41 of the 300.
    rpt::SysData page;
    page.name = "sPage";
    page.kind = rpt::SysDataKind::PageNumber;
    page.text = "第";
    page.left = 650;
    header.items.push_back(page);
    rpt::Band captions = band("ColumnHeaderBand1", rpt::BandKind::ColumnHeader, 40);
    rpt::Band detail = band("DetailBand1", rpt::BandKind::Detail, 40);
    // Fifteen to a row, 46 apart, two rows: field 16 goes to left 46, top 18. Its width of 44
    // leaves a gap of 2 before the next field.
    for (int i = 0; i < 30; ++i) {
        const QString field = QString::fromUtf8(fields[i]);
        captions.items.push_back(label(QString("lCol%1").arg(i), field, (i % 15) * 46, (i / 15) * 18));
        rpt::DataText text;
        text.name = QString("dField%1").arg(i);
        text.dataField = field;
        text.left = (i % 15) * 46;
        text.top = (i / 15) * 18;
        text.width = 44;
        detail.items.push_back(text);
    }
    rpt::Band summary = band("SummaryBand1", rpt::BandKind::Summary, 140);
    // Sums sit in one row 70 apart, width 68; only the fourth, index 3, takes the Chinese result
    // type, the others stay numbers.
    for (int i = 0; i < 10; ++i) {
        rpt::Expr sum;
        sum.name = QString("eSum%1").arg(i);
        sum.expression = QString("sum([%1])").arg(QString::fromUtf8(summed[i]));
        sum.resultType = i == 3 ? rpt::ResultType::Chinese : rpt::ResultType::Number;
        sum.left = i * 70;
        sum.width = 68;
        summary.items.push_back(sum);
    }
    // The 60 summary labels start at top 20, below the sums, and reach top 110 in the band's 140.
    for (int i = 0; i < 60; ++i)
        summary.items.push_back(
            label(QString("lSum%1").arg(i), QString("合计说明%1").arg(i), (i % 10) * 70, 20 + (i / 10) * 18));
    rpt::Band footer = band("PageFooterBand1", rpt::BandKind::PageFooter, 100);
    for (int i = 0; i < 60; ++i)
        footer.items.push_back(
            label(QString("lFoot%1").arg(i), QString("页脚%1").arg(i), (i % 10) * 70, (i / 10) * 12));
    for (int i = 0; i < 9; ++i) {
        rpt::Shape line;
        line.name = QString("sLine%1").arg(i);
        line.kind = rpt::ShapeKind::HorizontalLine;
        line.top = i * 11;
        line.width = 700;
        line.height = 2;
        footer.items.push_back(line);
    }
    // The bands go in from title to footer; the counts add up to 60 + 41 + 30 + 30 + 70 + 69 =
    // 300.
    report.bands = {title, header, captions, detail, summary, footer};
    return report;
}

// Adds each band's item count, for the printed line about the template.
int itemCount(const rpt::Report& report) {
    int count = 0;
    for (const rpt::Band& band : report.bands)
        count += int(band.items.size());
    return count;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(QString("%1 outbound lines").arg(lines), [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, "01");
    TSysPara.ProductKind = '0';

    const rpt::Report layout = billTemplate();
    // The template is written where the print looks for the workstation's file, under the program
    // folder and named by the bill kind; mkpath creates any folder the path lacks.
    const QString path = printing::CustomFormatTemplatePath(TrSetup.ProgramFolder, "出库单");
    QDir().mkpath(QFileInfo(path).path());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(printing::writeTemplate({}, layout)) < 0) {
            std::printf("could not write the template %s\n", qPrintable(path));
            return 1;
        }
    }
    std::printf("template of %d items, %lld bytes\n", itemCount(layout),
                static_cast<long long>(QFileInfo(path).size()));

    // Unit 01 and bill XS0 pick out the 50-line bill the fill built.
    printing::CustomFormatBill bill;
    bill.billNo = "XS0";
    bill.comUnitId = "01";
    const QString sql = printing::BuildCustomOutboundSql(bill);
    // The baseline's filter on the table itself, with no view, names or groups.
    const QString bareSql = "select * from aOutMemo where ComUnit_ID='01' and OutBase_No='XS0'";

    // The rows the custom format prints, for the baseline's prepare.
    db::Dataset printed;
    // Opened once, outside the timing, so the baseline prepares over the very rows the custom
    // format prints; a count other than 50 ends the run.
    if (!TMVars::OpenQuery(printed, sql) || printed.recordCount() != billLines) {
        std::printf("the bill printed %d rows, not %d\n", printed.recordCount(), billLines);
        return 1;
    }

    int pages = 0;
    // Each step's milliseconds per round, for the breakdown.
    std::vector<double> selecting, reading, preparing;
    // One timer runs through all three steps, and each step is the difference of two readings: at
    // 4, 6 and 15 ms the statement takes 4, the template read 2 and the prepare 9. A failed step
    // returns -1 before any step is recorded.
    const auto measured = [&]() -> double {
        QElapsedTimer timer;
        timer.start();
        db::Dataset rows;
        if (!TMVars::OpenQuery(rows, sql) || rows.recordCount() != billLines)
            return -1;
        const double selected = viewbench::msSince(timer);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        std::variant<printing::Template, printing::TemplateError> read =
            printing::readTemplate(file.readAll());
        auto* loaded = std::get_if<printing::Template>(&read);
        if (!loaded)
            return -1;
        const double templateRead = viewbench::msSince(timer);
        // The read template gets this round's rows as its source before it is prepared.
        loaded->report.dataSource = std::make_shared<rpt::DatasetSource>(rows);
        // The page count of the last round that prepares is kept for the summary line.
        pages = rpt::prepare(loaded->report)->pageCount();
        const double total = viewbench::msSince(timer);
        selecting.push_back(selected);
        reading.push_back(templateRead - selected);
        preparing.push_back(total - templateRead);
        return total;
    };
    std::vector<double> bareReading, barePreparing;
    // The baseline's rows are fetched only to time the read; the prepare runs over a copy of the
    // printed rows and the layout held in memory, with no file between.
    const auto bare = [&]() -> double {
        QElapsedTimer timer;
        timer.start();
        db::Dataset rows;
        if (!TMVars::OpenQuery(rows, bareSql) || rows.recordCount() != billLines)
            return -1;
        const double read = viewbench::msSince(timer);
        db::Dataset same = printed;
        rpt::Report report = layout;
        report.dataSource = std::make_shared<rpt::DatasetSource>(same);
        rpt::prepare(report);
        const double total = viewbench::msSince(timer);
        bareReading.push_back(read);
        barePreparing.push_back(total - read);
        return total;
    };
    // The round number goes unused: every round hands the same two closures to medianOfRounds,
    // with the aim of 2.
    const bool ran = viewbench::medianOfRounds("custom-format print of a 50-line bill", "print",
                                               viewbench::roundsOr(9), aim, [&](int) {
                                                   return viewbench::Round{measured, bare};
                                               });
    // Medians of each step over the rounds that got that far.
    std::printf("pages printed: %d; medians of the print's steps: statement %.2f ms, template read %.2f ms, "
                "prepare %.2f ms\n",
                pages, viewbench::median(selecting), viewbench::median(reading),
                viewbench::median(preparing));
    // What the statement costs before any row: the same statement on a bill
    // number nobody holds.
    bill.billNo = "none";
    // The same statement built for a bill number no line holds, so the timing shows its cost with
    // no row to return.
    const QString noRowSql = printing::BuildCustomOutboundSql(bill);
    std::vector<double> empty;
    // The query's result is not checked here; only its time is kept.
    for (int round = 0; round < viewbench::roundsOr(9); ++round)
        empty.push_back(viewbench::timedMs([&] {
            db::Dataset rows;
            TMVars::OpenQuery(rows, noRowSql);
        }));
    std::printf("the statement on a bill of no line: %.2f ms\n", viewbench::median(empty));
    std::printf("medians of the baseline's steps: lines by index %.2f ms, prepare from memory %.2f ms\n",
                viewbench::median(bareReading), viewbench::median(barePreparing));
    // The exit code follows only the rounds' verdict, not the step breakdowns.
    return ran ? 0 : 1;
}
