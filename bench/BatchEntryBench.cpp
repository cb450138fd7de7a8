// Times the batch goods entry on an embedded database holding a catalogue of
// 300,000 goods, each against a bare baseline measured in the same run:
// - importing a 4,000-row workbook of every shown column into the grid,
//   against the first-sheet reader alone on the same file;
// - saving 4,000 new goods with their codes completed, one transaction per
//   row, against the same rows as raw prepared inserts, one transaction per row.
// Each figure is printed for three rounds.

#include "GoodsCatalogueFixture.h"
#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "goods/WareBat/WareBat.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/Sheet.h"
#include "platform/office/XlsxWriter.h"
#include "platform/ui/MessagePort.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// This is the workbook's data row count, the number of goods each save makes, and the range
// rawInserts reads from the grid (rows 1 to 4000). A larger value would also exceed the four
// digits rawInserts pads its codes to.
constexpr int rows = 4000;
// main sets this before each round's workbook is written, and only sampleCell's barcode case reads
// it.
int benchRound = 0; // barcodes differ from round to round

// Answers every question with Yes, every three-button box with its first button.
class YesMessages final : public ui::MessagePort {
  public:
    // Errors and warnings are echoed to stderr so a rejected row shows its reason in the bench
    // output, yet the box is still answered Yes so no run stops on it.
    int messageBox(ui::BoxKind kind, const QString&, const QString& text) override {
        if (kind == ui::BoxKind::Error || kind == ui::BoxKind::Warning)
            std::fprintf(stderr, "box: %s\n", qPrintable(text));
        return ui::AnswerYes;
    }
    int threeButtonBox(const QString&, const QString&, const QStringList&) override { return 1; }
    int inputValue(const QString&, QString&, int, QChar) override { return 2; }
};

// This sets the goods and origin words and the product kind, switches on all twelve listed flags,
// and sets P1 through P4 of TsOperator. main calls it after the fill and before any batch form is
// prepared, so every form and workbook carries the widest set of columns.
void switchEverythingOn() {
    TSysPara.GoodsWord = "商品";
    TSysPara.OriginWord = "产地";
    TSysPara.ProductKind = '1';
    for (QString* on :
         {&TSysPara.ViewCreate_Addr, &TSysPara.ScanBar, &TSysPara.ViewFirstPrice, &TSysPara.ViewLowestPrice,
          &TSysPara.BreakToTiny, &TSysPara.ViewPack, &TSysPara.ViewValid_Date, &TSysPara.ViewInAgio,
          &TSysPara.PerRetailPrice, &TSysPara.SelfDef, &TSysPara.EverySRate, &TSysPara.SellerLowPrice})
        *on = "Y";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = true;
}

// A row's cell for a shown column, by the column's kind.
QString sampleCell(const TWareBat_F& form, int col, int row) {
    using K = batch::ColumnKind;
    // The column's kind is checked before its identity. As a result, every numeric or computed
    // column gets a number between 10 and 99 whatever its name; for example, row 95 gives 95 % 90
    // + 10 = 15. Whole-number columns always get "24".
    switch (form.kindOf(col)) {
    case K::Number:
    case K::Computed:
        return QString::number(row % 90 + 10);
    case K::WholeNumber:
        return "24";
    default:
        break;
    }
    // Only text columns reach this switch. Units alternate between odd and even rows, and barcodes
    // are unique within a workbook and across rounds; for example, round 2, row 7 gives "B2-7".
    switch (col) {
    case warebat::cMaterial_Name:
        return "批量商品(测试)," + QString::number(row);
    case warebat::cUnit_Name:
        return row % 2 ? "盒" : "瓶";
    case warebat::cColor_Name:
        return "红";
    case warebat::cReagentType_Name:
        return "片剂";
    case warebat::cBar_No:
        return QString("B%1-%2").arg(benchRound).arg(row);
    case warebat::cSelfPay_Type:
        return "甲类";
    // Any other text column cycles through ten values, "文本0" to "文本9", by row.
    default:
        return "文本" + QString::number(row % 10);
    }
}

// Sheet columns count only shown grid columns, so sheet column k holds the k-th shown grid column,
// and grid column 0 is never written. Sheet row 1 holds the grid's header (grid row 0), and data
// fills sheet rows 2 to rows + 1.
QString writeWorkbook(const TWareBat_F& form, const QString& fileName) {
    office::XlsxWriter writer(fileName);
    int sheetCol = 0;
    for (int col = 1; col < form.StringGrid1->colCount(); ++col) {
        if (!form.isShown(col))
            continue;
        ++sheetCol;
        writer.writeText(1, sheetCol, form.StringGrid1->cell(col, 0));
        for (int row = 1; row <= rows; ++row)
            writer.write(row + 1, sheetCol, sampleCell(form, col, row));
    }
    QString error;
    // A failed save is printed only. The file name is returned either way.
    if (!writer.save(&error))
        std::fprintf(stderr, "workbook: %s\n", qPrintable(error));
    return fileName;
}

using viewbench::secondsSince;

// The batch form's rows as a 48-column insert with bound values, one
// transaction per row.
double rawInserts(QSqlDatabase& connection, const TWareBat_F& filled, const QString& small) {
    // The 48 column names and the 48 placeholders pair with the 48 values below by position, so
    // all three must change together. The grid cells are taken by fixed column index, which ties
    // this baseline to the batch form's column layout.
    const QString insert =
        "insert into aMaterial(Material_ID,Material_Name,Material_BigType,Material_TinyType,"
        "Material_Unit,Material_Pattern,Use_Flag,Cost_Price,Retail_Price,Job_Price,Lowest_Amt,M_Abbr,"
        "Lowest_Num,Top_Num,Color_ID,Bar_No,Create_Addr,Ware_No,Gen_Name,Authorize_No,ReagentType_ID,"
        "M_Weight,MidType_ID,Def_Num,IsAgentSale,Valid_Year,Reg_Mark,Pack_Num,MidPack_Num,First_Price,"
        "SelfDef_No,Gen_Abbr,In_Agio,Work_Price,RetailPrice_Per,IsODC,mFix_Per,Mid_Unit,Tiny_Unit,"
        "mtInput_Date,MediInsure_No,SelfPay_Type,SelfPay_Rate,Mate_ScoreRate,Mate_ScoreFix,"
        "Mate_PrizeFix,SellerLow_Price,mRemark) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
        "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    // Values are read from the grid the import filled, so the raw side inserts the same text the
    // form saves.
    const auto cell = [&](int col, int row) { return filled.StringGrid1->cell(col, row); };
    QElapsedTimer timer;
    timer.start();
    for (int row = 1; row <= rows; ++row) {
        // The driver ties a prepared statement to its transaction.
        connection.transaction();
        QSqlQuery query(connection);
        query.prepare(insert);
        // For example, small "42" and row 7 give "01420007". main passes a different small to each
        // of its two calls per round, and to every round, so no two calls produce the same code.
        const QString code = "01" + small + QString::number(row).rightJustified(4, '0');
        const QVariantList values = {code,
                                     cell(2, row),
                                     "01",
                                     small,
                                     "1",
                                     cell(3, row),
                                     "Y",
                                     cell(17, row),
                                     cell(18, row),
                                     cell(19, row),
                                     cell(20, row),
                                     "PLSP",
                                     cell(21, row),
                                     cell(22, row),
                                     0,
                                     "R" + code,
                                     cell(6, row),
                                     cell(15, row),
                                     cell(10, row),
                                     cell(11, row),
                                     0,
                                     cell(23, row),
                                     "-",
                                     cell(27, row),
                                     "",
                                     cell(26, row),
                                     cell(14, row),
                                     cell(24, row),
                                     cell(25, row),
                                     cell(16, row),
                                     cell(31, row),
                                     "WB",
                                     cell(28, row),
                                     cell(29, row),
                                     cell(30, row),
                                     "",
                                     cell(35, row),
                                     "",
                                     "",
                                     "2026-03-01",
                                     cell(32, row),
                                     cell(33, row),
                                     cell(34, row),
                                     cell(37, row),
                                     cell(38, row),
                                     cell(36, row),
                                     cell(39, row),
                                     cell(40, row)};
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        // The failing row's transaction is rolled back, and rows already committed stay. The -1
        // tells the caller the timing is void.
        if (!query.exec()) {
            std::fprintf(stderr, "raw insert: %s\n", qPrintable(query.lastError().text()));
            connection.rollback();
            return -1;
        }
        connection.commit();
    }
    return secondsSince(timer);
}

} // namespace

// The connection, unit and dates are set, and the message port is installed, before the fill.
// Every box raised from then on is therefore answered without waiting for a user.
int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    viewbench::useConnection(session.connection(), "01");
    TMVars::state().ServerDateText = "2026-03-01";
    TMVars::state().LoginDateText = "2026-03-01";
    QSqlDatabase connection = session.connection();
    YesMessages yes;
    // yes lives in main's scope. It is unset at the end before it is destroyed.
    ui::setMessages(&yes);

    goodsbench::CatalogueShape shape;
    // Only the goods are wanted: the lot, outbound and other recoded row counts are zeroed before
    // the fill.
    shape.lotRows = 0;
    shape.outboundRows = 0;
    shape.otherRecodedRows = 0;
    QElapsedTimer filling;
    filling.start();
    // An empty string means the fill succeeded. Anything else is the error text.
    if (const QString error = goodsbench::fillGoodsCatalogue(connection, shape); !error.isEmpty()) {
        std::fprintf(stderr, "fill: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("filled %d goods in %.1f s\n", shape.goods(), filling.elapsed() / 1000.0);
    switchEverythingOn();

    QTemporaryDir dir;
    for (int round = 1; round <= 3; ++round) {
        benchRound = round;
        // Import.
        auto form = PrepareBatchGoodsEntry('M', "01", "-", QString::number(14 + 2 * round));
        const QString file = writeWorkbook(*form, dir.filePath(QString("goods%1.xlsx").arg(round)));
        // Each side twice, alternating, the faster of the two: the first read
        // of a new file pays for the cache.
        double readerOnly = 1e9, imported = 1e9;
        int sheetColumns = 0;
        // Each pass times the reader alone and then the reader plus the import. Keeping the lower
        // of the two passes for each side leaves out the cost of a first read.
        for (int i = 0; i < 2; ++i) {
            QElapsedTimer reader;
            reader.start();
            const std::optional<office::Sheet> bare = office::readFirstSheet(file);
            readerOnly = std::min(readerOnly, secondsSince(reader));
            sheetColumns = bare->colCount();
            QElapsedTimer importing;
            importing.start();
            const std::optional<office::Sheet> sheet = office::readFirstSheet(file);
            form->ImportSheet(*sheet);
            imported = std::min(imported, secondsSince(importing));
        }
        // Subtracting 1 from the grid's row count leaves out its header row.
        std::printf("round %d: import of %d rows x %d columns %.3f s, reader alone %.3f s (%.2fx)\n", round,
                    form->StringGrid1->rowCount() - 1, sheetColumns, imported, readerOnly,
                    imported / readerOnly);

        // Save: the raw inserts of the same rows into a class of their own first.
        // Commits wait for the disk, which other work on the machine shares:
        // the raw inserts run before and after the form's save, in classes of
        // their own, and the mean of the two is the baseline.
        const double rawBefore = rawInserts(connection, *form, QString::number(40 + 2 * round));
        QElapsedTimer checking;
        checking.start();
        // The checks are timed on their own, before the save, so the printout can show how much of
        // the save's time they account for.
        form->CheckRowsBeforeSave();
        const double checks = secondsSince(checking);
        QElapsedTimer saving;
        saving.start();
        // The grid's enter handler runs before the OK click, the order in which a user reaches the
        // button.
        form->StringGrid1Enter();
        form->btnOKClick();
        const double saved = secondsSince(saving);
        // A save counts as complete only if the OK button ended disabled and SavedFlag is set. The
        // flag is cleared below so the next round cannot pass on this round's value.
        const bool complete = !form->btnOK->isEnabled() && TDBVar::state().SavedFlag;
        const double rawAfter = rawInserts(connection, *form, QString::number(41 + 2 * round));
        // For example, raw runs of 2.0 s and 3.0 s give a baseline of 2.5 s, and a 5.0 s save
        // prints as 2.00x.
        const double raw = (rawBefore + rawAfter) / 2;
        TDBVar::state().SavedFlag = false;
        std::printf("round %d: save of %d goods with codes %.3f s%s (checks and codes alone %.3f s), raw "
                    "prepared inserts %.3f s and %.3f s (%.2fx their mean)\n",
                    round, rows, saved, complete ? "" : " (INCOMPLETE)", checks, rawBefore, rawAfter,
                    saved / raw);
    }
    // The port is unset before yes goes out of scope.
    ui::setMessages(nullptr);
    return 0;
}
