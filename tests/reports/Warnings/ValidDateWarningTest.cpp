// The validity warning on the test database: which batches it lists and
// with what quantity, a NULL validity date read as none and left NULL, the
// heading's limit, the two hiding switches, when it stays silent, and the
// grouped figures proven against the row-by-row procedure they replace.

#include "reports/Warnings/Warnings.h"
#include "reports/Warnings/WarningsSql.h"

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "documents/Lookups.h"
#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "reports/support/StatFixture.h"
#include "support/FakeMainWindow.h"
#include "support/QtPrinters.h"
#include "support/RecordingRights.h"

#include "printing/support/ShownPreviews.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace validdatewarningtest {

using shownpreviews::filledTexts;

const QString unitWhere = QStringLiteral(" and a.ComUnit_ID = '01' ");
// The working date 2006-01-20 and InWarnMonth "3", as the menu asks.
const QDate limit = QDate(2006, 1, 20).addMonths(3);

struct Lot {
    QString item;
    QString store;
    QString batch;
    QString validDate; // SQL: a literal or NULL
    int in = 0;
    int out = 0;
    QString auditState = QStringLiteral("V");
};

class ValidDateWarning : public statfixture::StatLayouts, protected RecordingRights {
  protected:
    ValidDateWarning() {
        TDBVar::state().CurComUnit_Name = "仁心药房";
        TSysPara.DigitNumOfNum = "2";
    }
    ~ValidDateWarning() override {
        shownpreviews::takePreviews();
        TSysPara = TSysParaRecord{};
    }

    void goods(const QString& id, const QString& validYear = "2") {
        database.exec("insert into aMaterial(Material_ID,Material_Name,Use_Flag,Valid_Year) values (" +
                      db::quote(id) + "," + db::quote("药品" + id) + ",'Y'," + db::quote(validYear) + ")");
    }
    void lots(const std::vector<Lot>& lots) {
        for (const Lot& lot : lots) {
            ++listNo;
            database.exec(
                "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Batch_No,"
                "Valid_Date,In_Num,Out_Num,Audit_State) values ('01'," +
                QString::number(listNo) + ",'RK" + QString::number(listNo) + "'," + db::quote(lot.item) +
                "," + db::quote(lot.store) + "," + db::quote(lot.batch) + "," + lot.validDate + "," +
                QString::number(lot.in) + "," + QString::number(lot.out) + "," + db::quote(lot.auditState) +
                ")");
        }
    }
    static void run(QChar mode, const QString& storeId = {}, const QString& extraWhere = unitWhere) {
        TZwVar::PrintValidDateWarning(storeId, {}, "王药师", "2006-01-20", extraWhere, limit, mode);
    }
    // "item batch validity quantity" of every printed row.
    static QStringList printedRows(const rpt::Document& pages) {
        QStringList rows;
        const QStringList items = rpt::itemText(pages, 1, "QRDBText28");
        const QStringList batches = rpt::itemText(pages, 1, "QRDBText33");
        const QStringList dates = rpt::itemText(pages, 1, "QRDBTextValid_Date");
        const QStringList quantities = rpt::itemText(pages, 1, "QRDBText36");
        for (qsizetype i = 0; i < items.size(); ++i)
            rows << items[i] + " " + batches.value(i) + " " + dates.value(i) + " " + quantities.value(i);
        return rows;
    }

    int listNo = 0;
};

// One shop's ledger under the menu's limit of 2006-04-20: the last day
// counts and the day after does not; lots without validity date (empty or
// NULL) never show; an item with no stock left overall drops out although
// one batch still holds stock; a batch under two validity dates prints its
// whole stock on both rows, its later-dated lot not counted.
TEST_F(ValidDateWarning, ListsTheBatchesAtRiskWithTheirFigures) {
    for (const char* id : {"YP01", "YP02", "YP03", "YP04", "YP05"})
        goods(id);
    lots({
        {"YP01", "1", "B1", "'20060420'", 10},
        {"YP02", "1", "B2", "'20060421'", 10},
        {"YP03", "1", "B3", "''", 5},
        {"YP03", "1", "B4", "NULL", 5},
        {"YP04", "1", "B5", "'20060301'", 8},
        {"YP04", "1", "B6", "'20070101'", 0, 12},
        {"YP05", "1", "B7", "'20060310'", 4},
        {"YP05", "1", "B7", "'20060401'", 6},
        {"YP05", "1", "B7", "'20061231'", 5},
    });
    run('Y');
    const auto shown = shownpreviews::takePreviews();
    ASSERT_EQ(shown.size(), 1u);
    const rpt::Document& pages = *shown[0].pages;
    EXPECT_EQ(printedRows(pages),
              QStringList({"YP01 B1 20060420 10", "YP05 B7 20060310 10", "YP05 B7 20060401 10"}));
    EXPECT_EQ(filledTexts(pages, 1, "lValid_Date"), "有效期在2006-04-20之前");
    EXPECT_EQ(filledTexts(pages, 1, "lStorePos_Name4"), "所有仓库");
    EXPECT_EQ(filledTexts(pages, 1, "lRptMan3"), "制表人：王药师");
    EXPECT_EQ(filledTexts(pages, 1, "lTolPage3"), " / 共 1 页");
    EXPECT_EQ(asked, QStringList{"T0"});
    EXPECT_TRUE(messages.port.shown.isEmpty());
    EXPECT_EQ(committedText("select count(*) from aAuditor where Valid_Date is null and Material_ID='YP03'"),
              "1")
        << "the ledger is read, never written";
    EXPECT_EQ(committedText("select count(*) from rPeriodWarn"), "0");
}

// The leftmost point the item was drawn at on page 1; NaN when not drawn.
double leftOf(const rpt::Document& pages, const QString& item) {
    double left = std::numeric_limits<double>::quiet_NaN();
    for (const rpt::Entry& entry : pages.page(1).entries) {
        if (rpt::tagOf(entry).itemName != item)
            continue;
        double x = 0;
        if (const auto* text = std::get_if<rpt::TextRun>(&entry))
            x = text->rect.left();
        else if (const auto* line = std::get_if<rpt::LineEntry>(&entry))
            x = std::min(line->from.x(), line->to.x());
        else if (const auto* rect = std::get_if<rpt::RectEntry>(&entry))
            x = rect->rect.left();
        left = std::isnan(left) ? x : std::min(left, x);
    }
    return left;
}

bool onPage(double left) {
    return !std::isnan(left) && left >= 0;
}

// HideDic_ValidWarn leaves out goods whose catalogue validity is '0';
// HideCrt_ValidWarn takes the production-date column off the page and moves
// the validity column into its place.
TEST_F(ValidDateWarning, TheHidingSwitches) {
    goods("YP01");
    goods("YP02", "0");
    lots({{"YP01", "1", "B1", "'20060301'", 3}, {"YP02", "1", "B2", "'20060302'", 4}});
    database.exec("update aAuditor set Create_Date='2005-03-01' where Material_ID in ('YP01','YP02')");
    const QStringList moved = {"QRLabelCreate_Date", "QRDBTextCreate_Date", "QRShapeCreate_Date1",
                               "QRShapeCreate_Date2"};

    run('Y');
    auto shown = shownpreviews::takePreviews();
    ASSERT_EQ(shown.size(), 1u);
    const rpt::Document& plain = *shown[0].pages;
    EXPECT_EQ(filledTexts(plain, 1, "QRDBText28"), "YP01|YP02");
    for (const QString& item : moved)
        EXPECT_TRUE(onPage(leftOf(plain, item))) << item.toStdString();
    const double createHeading = leftOf(plain, "QRLabelCreate_Date");
    const double validHeading = leftOf(plain, "QRLabelValid_Date");
    const double createText = leftOf(plain, "QRDBTextCreate_Date");

    TSysPara.HideDic_ValidWarn = "Y";
    TSysPara.HideCrt_ValidWarn = "Y";
    run('Y');
    shown = shownpreviews::takePreviews();
    ASSERT_EQ(shown.size(), 1u);
    const rpt::Document& hidden = *shown[0].pages;
    EXPECT_EQ(filledTexts(hidden, 1, "QRDBText28"), "YP01");
    for (const QString& item : moved)
        EXPECT_FALSE(onPage(leftOf(hidden, item))) << item.toStdString();
    // The heading stood 90 units right of the production date's; now 30.
    EXPECT_NEAR(leftOf(hidden, "QRLabelValid_Date") - createHeading, (validHeading - createHeading) / 3, 0.5);
    EXPECT_NEAR(leftOf(hidden, "QRDBTextValid_Date"), createText, 0.5);
    EXPECT_EQ(filledTexts(hidden, 1, "QRDBTextValid_Date"), "20060301");
}

// When the warning runs at all, what it says when it has nothing, and the
// function panel and progress bar given back however it ends.
TEST_F(ValidDateWarning, SilenceRightsAndMessages) {
    goods("YP01");
    FakeMainWindow window;
    const struct {
        const char* name;
        QChar mode;
        QString autoWarn;
        bool refuse;
        bool atRisk;
        QString extraWhere;
        QStringList asked;
        QStringList boxes;
        int previews;
        bool ran; // the panel showed the run's caption and got the pending one back
    } cases[] = {
        {"start-up run switched off", 'N', "N", false, true, unitWhere, {}, {}, 0, false},
        {"start-up run with nothing", 'N', "Y", false, false, unitWhere, {"T0"}, {}, 0, true},
        {"start-up run with rows", 'N', "Y", false, true, unitWhere, {"T0"}, {}, 1, true},
        {"asked with nothing",
         'Y',
         "N",
         false,
         false,
         unitWhere,
         {"T0"},
         {"当前没有有效期预警信息！"},
         0,
         true},
        {"without the right",
         'Y',
         "Y",
         true,
         true,
         unitWhere,
         {"T0"},
         {"权限不够，请与超级管理员联系！"},
         0,
         false},
        {"a failing statement",
         'Y',
         "Y",
         false,
         true,
         " and a.No_Such_Column=1 ",
         {"T0"},
         {"Error"},
         0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec("delete from aAuditor where Material_ID='YP01'");
        lots({{"YP01", "1", "B1", c.atRisk ? "'20060301'" : "'20070301'", 3}});
        TSysPara.AutoValidDateWarn = c.autoWarn;
        refused = c.refuse ? QStringList{"T0"} : QStringList{};
        asked.clear();
        window.function = "库存查询";
        window.progressShown = true;
        TMVars::state().PendingCaption = "销售开单";
        ScriptedMessagesScope scoped;
        for (qsizetype i = 0; i < c.boxes.size(); ++i)
            scoped.port.answer(ui::AnswerOk);
        run(c.mode, {}, c.extraWhere);
        EXPECT_EQ(asked, c.asked);
        QStringList boxes;
        for (const auto& box : scoped.port.shown)
            boxes << (box.kind == QLatin1String("Error") ? box.kind : box.text);
        EXPECT_EQ(boxes, c.boxes);
        // With a main window the preview opens as its child.
        const QList<QMdiSubWindow*> children = window.childArea.subWindowList();
        EXPECT_EQ(children.size(), c.previews);
        for (QMdiSubWindow* child : children)
            delete child;
        EXPECT_EQ(window.function, c.ran ? "销售开单" : "库存查询");
        EXPECT_EQ(window.progressShown, c.mode == QLatin1Char('N') && !c.ran) << "hidden once it ran";
    }
}

// ---- The grouped figures against the row-by-row procedure ----

// The rows the print statement reads, "item|batch|validity|quantity".
QStringList rowsOf(db::Dataset& rows) {
    QStringList seen;
    for (rows.first(); !rows.eof(); rows.next())
        seen << rows.text("Material_ID").trimmed() + "|" + rows.text("Batch_No").trimmed() + "|" +
                    rows.text("Valid_Date").trimmed() + "|" +
                    QString::number(rows.value("Owe_Num").toDouble(), 'f', 2);
    return seen;
}

// The figures as the warning used to make them: the batches filled by one
// grouped statement, then for each row the item's stock and, when that is
// positive, the batch's stock over its lots dated by the limit, written
// back by one statement per row.
QStringList literalFigures(const QString& storeId, const QString& extraWhere, const QString& l) {
    TMVars::ExecSQL(TSQLLang.ClearTable + " rPeriodWarn");
    TMVars::ExecSQL(" insert into rPeriodWarn(Material_ID,Batch_No,Valid_Date,Create_Date,Owe_Num) select "
                    "a.Material_ID,a.Batch_No,a.Valid_Date,case a.Create_Date when '" +
                    TSQLLang.EmptyDate +
                    "' then NULL else a.Create_Date end Create_Date,sum(a.In_Num-a.Out_Num) from aAuditor a "
                    "left join aMaterial b on a.Material_ID=b.Material_ID  where 1=1 and a.Valid_Date <= '" +
                    l + "' and a.Valid_Date>'0' " + extraWhere +
                    " group by a.Material_ID, a.Batch_No,a.Valid_Date,a.Create_Date having(" +
                    TDBVar::CastToQuantityNumeric("sum(a.In_Num-a.Out_Num)") + ")>0");
    db::Dataset pairs(TMVars::state().Connection);
    pairs.setSql("select Material_ID,Batch_No from rPeriodWarn  order by Material_ID ");
    EXPECT_TRUE(pairs.open() && pairs.fetchAll());
    for (pairs.first(); !pairs.eof(); pairs.next()) {
        const QString item = pairs.text("Material_ID");
        const QString batch = pairs.text("Batch_No");
        QString s = TDBVar::GetStockNum(item, storeId);
        if (s > QLatin1String("0"))
            s = TDBVar::GetBatchStockNumWhere(item, storeId, batch,
                                              " and Valid_Date <= '" + l + "' and Valid_Date<>'' ");
        TMVars::ExecSQL("update rPeriodWarn set Owe_Num=" + s.remove(',') +
                        " where Material_ID=" + db::quote(item) + " and Batch_No=" + db::quote(batch) + " ");
    }
    db::Dataset rows(TMVars::state().Connection);
    rows.setSql(reports::warnings::BuildValidityPrintSql(false));
    EXPECT_TRUE(rows.open() && rows.fetchAll());
    const QStringList seen = rowsOf(rows);
    rows.close();
    TMVars::ExecSQL(TSQLLang.ClearTable + " rPeriodWarn");
    return seen;
}

QStringList groupedFigures(const QString& storeId, const QString& extraWhere, const QString& l) {
    namespace w = reports::warnings;
    db::Dataset rows;
    EXPECT_TRUE(TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
        return run.exec(w::BuildValidityEmptySql()) && run.exec(w::BuildValidityFillSql(extraWhere, l)) &&
               run.exec(w::BuildValidityFiguresSql(storeId, l)) &&
               run.read(w::BuildValidityPrintSql(false), rows);
    }));
    return rowsOf(rows);
}

// 200 lots over twelve goods (a service among them), three stores, batches
// with and without number, validity dates before, on and after the limit,
// empty, returns and unaudited stock-ins: every store choice and audit
// setting gives the same rows and figures both ways.
TEST_F(ValidDateWarning, GroupedFiguresEqualTheRowByRowProcedure) {
    QStringList items;
    for (int i = 1; i <= 11; ++i)
        items << QString("YP%1").arg(i, 2, 10, QChar('0'));
    items << "FW01";
    for (const QString& id : items)
        goods(id);
    const QStringList stores = {"1", "2", "3"};
    const QStringList batches = {"B1", "B2", "B3", ""};
    const QStringList dates = {"'20060101'", "'20060301'", "'20060420'", "'20060421'", "'20070101'", "''"};
    std::vector<Lot> all;
    unsigned seed = 7;
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(n));
    };
    for (int i = 0; i < 200; ++i) {
        const int in = next(4) == 0 ? 0 : next(20);
        const int out = next(3) == 0 ? next(25) : 0;
        all.push_back({items[next(items.size())], stores[next(3)], batches[next(4)], dates[next(6)], in, out,
                       next(5) == 0 ? QStringLiteral("N") : QStringLiteral("V")});
    }
    lots(all);
    const QString l = limit.toString("yyyyMMdd");
    const struct {
        const char* name;
        QString storeId;
        QString extraWhere;
        QString needInAudit;
    } cases[] = {
        {"every store", "", unitWhere, ""},
        {"one store", "2", unitWhere + " and a.StorePos_ID=2 ", ""},
        {"audited stock-ins only", "", unitWhere, "Y"},
        {"one store, audited only", "3", unitWhere + " and a.StorePos_ID=3 ", "Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.Need_InAudit = c.needInAudit;
        const QStringList literal = literalFigures(c.storeId, c.extraWhere, l);
        EXPECT_GT(literal.size(), 3);
        EXPECT_EQ(groupedFigures(c.storeId, c.extraWhere, l), literal);
    }
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

} // namespace validdatewarningtest

namespace validdatewarningtest {

// On SQL Server: the table emptied by its own word, the substring in its
// form, the stock counted in one store over audited stock-ins only.
TEST(ValidDateWarningSql, SqlServerText) {
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    TSysPara.DigitNumOfNum = "2";
    TSysPara.Need_InAudit = "Y";
    TDBVar::state().CurComUnit_ID = "01";
    const QString empty = reports::warnings::BuildValidityEmptySql();
    const QString figures = reports::warnings::BuildValidityFiguresSql(" 2 ", "20060420");
    TSysPara = TSysParaRecord{};
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    EXPECT_EQ(empty, " truncate table rPeriodWarn");
    const QString itemStock = "(select coalesce(sum(s.In_Num-s.Out_Num),0) from aAuditor s where "
                              "s.Material_ID=rPeriodWarn.Material_ID and s.ComUnit_ID='01'  and "
                              "s.Audit_State='V'  and s.StorePos_ID='2' )";
    const QString batchStock =
        "(select coalesce(sum(s.In_Num-s.Out_Num),0) from aAuditor s where "
        "s.Material_ID=rPeriodWarn.Material_ID and s.ComUnit_ID='01'  and s.Valid_Date <= '20060420' and "
        "s.Valid_Date<>'' and (coalesce(rPeriodWarn.Batch_No,'')='' or s.Batch_No=rPeriodWarn.Batch_No)  "
        "and s.Audit_State='V'  and s.StorePos_ID='2' )";
    EXPECT_EQ(figures,
              " update rPeriodWarn set Owe_Num=case when substring(rPeriodWarn.Material_ID,1,2)='FW' "
              "then 0 when cast(" +
                  itemStock + " as numeric(18,2))>0 then cast(" + batchStock +
                  " as numeric(18,2)) else cast(" + itemStock + " as numeric(18,2)) end ");
}

} // namespace validdatewarningtest
