// The settlement list's table on its three layouts: the rows its steps feed,
// the cells and rules each row shows, the sums, the tax note, the remark
// lines and the continuation rule, over settlements made up row by row.

#include "printing/layouts/QRCarFix2/SettleList.h"

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/LayoutForms.h"

#include "printing/support/InstalledLayouts.h"
#include "support/ServicesFixture.h"

#include <map>

#include <gtest/gtest.h>

namespace settlelisttest {

namespace fb = printing::layouts;
using fb::SettleListKind;

// One service line. print() feeds fee into both CurOut_Amt and UnitPrice, and hours into
// Work_Time.
struct Service {
    QString name;
    double fee;
    double hours;
};

// One parts line. The amount is given, not computed, and each value fills both its out column and
// its settle column.
struct Part {
    QString name;
    double quantity;
    double price;
    double amount;
};

// A settlement as the routine leaves it on the form.
struct Settlement {
    std::vector<Service> services;
    std::vector<Part> parts;
    QString remark;
    // tax goes into the Out_Tax of unit 01's JS1 row. receivable and received become form fields.
    double tax = 0;
    double receivable = 0;
    double received = 0;
};

// The services total 300 over 3.5 hours and the parts 60 + 400 + 51 = 511 over 5 units, so
// receivable is 300 + 511 = 811.
Settlement twoServicesThreeParts() {
    Settlement settlement;
    settlement.services = {{"机油更换", 100, 1.5}, {"四轮定位", 200, 2}};
    settlement.parts = {{"机油滤清器", 2, 30, 60}, {"刹车片", 1, 400, 400}, {"雨刮片", 2, 25.5, 51}};
    settlement.remark = "下次保养5000公里";
    settlement.tax = 17;
    settlement.receivable = 811;
    settlement.received = 811;
    return settlement;
}

// 'g' with 12 significant digits prints 25.5 as "25.5" and 100 as "100", with no trailing zeros.
QString number(double value) {
    return QString::number(value, 'g', 12);
}

// The rows as a statement, in the given order; every text through the quoting.
QString rowsSql(const std::vector<QStringList>& rows, const QStringList& columns) {
    // Each row becomes one single-row select numbered N, joined by union all. Every row needs at
    // least as many entries as there are columns.
    QStringList selects;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QStringList fields{QString::number(i) + " as N"};
        for (int c = 0; c < columns.size(); ++c)
            fields << rows[i][c] + " as " + columns[c];
        selects << "select " + fields.join(", ") + " from rdb$database";
    }
    // With no rows, one select with typed null columns and "where 1=0" still opens a dataset with
    // the columns but no records.
    if (selects.isEmpty()) {
        QStringList fields{"0 as N"};
        for (const QString& column : columns)
            fields << "cast(null as varchar(10)) as " + column;
        return "select " + fields.join(", ") + " from rdb$database where 1=0";
    }
    // order by 1 sorts on N, so the rows keep the vector's order.
    return selects.join(" union all ") + " order by 1";
}

// Every text is cast to varchar(200), so all union branches agree on the type whatever the length.
QString text(const QString& value) {
    return "cast(" + db::quote(value) + " as varchar(200))";
}

QString real(double value) {
    return "cast(" + number(value) + " as double precision)";
}

// One sheet of the list: its layout name and the label that shows the bill number. Gov names that
// label differently.
struct Sheet {
    SettleListKind kind;
    const char* layout;
    const char* billLabel;
};

const std::map<SettleListKind, Sheet> sheets = {
    {SettleListKind::Small, {SettleListKind::Small, "QuickRepJS", "lOutBase_No3"}},
    {SettleListKind::Big, {SettleListKind::Big, "QuickRepJSBig", "lOutBase_No3"}},
    {SettleListKind::Gov, {SettleListKind::Gov, "QuickRepJSGov", "lOutBase_No"}},
};

// The vertical rules of the table row by letter: left border, number, name,
// quantity, price, right border.
const std::map<QString, QString> ruleLetters = {{"QRShapeLeft", "L"},  {"QRShapeNo", "N"},
                                                {"QRShapeName", "M"},  {"QRShapeQuantity", "Q"},
                                                {"QRShapePrice", "P"}, {"QRShapeRight", "R"}};

// Each detail row as "text | text … [rules]", page after page.
QStringList tableRows(const rpt::Document& document) {
    // Per page, the letters of each detail band's rules are gathered by band ordinal in entry
    // order. Each detail band's texts are then joined with " | " and followed by its letters in
    // brackets.
    QStringList rows;
    for (int page = 1; page <= document.pageCount(); ++page) {
        // The letter map is rebuilt for each page because band ordinals count within a page.
        std::map<int, QString> rules;
        for (const rpt::Entry& entry : document.page(page).entries) {
            const rpt::EntryTag& tag = rpt::tagOf(entry);
            const auto letter = ruleLetters.find(tag.itemName);
            if (tag.bandKind == "detail" && letter != ruleLetters.end())
                rules[tag.bandOrdinal] += letter->second;
        }
        for (const rpt::BandText& band : rpt::bandTexts(document, page))
            if (band.bandKind == "detail")
                rows << band.texts.join(" | ") + " [" + rules[band.bandOrdinal] + "]";
    }
    return rows;
}

class SettleList : public ServicesFixture {
  protected:
    // The workspace folder is passed before the installed one, and the layouts are registered
    // before any form is created.
    SettleList() : ServicesFixture(testdb::Group::Repair) {
        TSysPara = TSysParaRecord();
        fb::setLayoutFolders(ws.path(""), installedlayouts::installedFolder());
        printing::layoutForms().clear();
        fb::registerPrintLayouts();
        // The other unit numbers its bills on its own: its JS1 has a rate of
        // its own, which this unit's list must never print.
        database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                      "Out_UnitPrice,PerOut_Date,Out_Tax) values('02',99,'JS1',1,'P1',1,1,'2024-05-02',99)");
    }
    // The forms are dropped before the registry is cleared, and the folders and TSysPara are
    // reset.
    ~SettleList() override {
        forms.clear();
        printing::layoutForms().clear();
        fb::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
    }

    // Creates at most one form per kind. Small uses TQRCarFix_F, while Big and Gov each get their
    // own TQRCarFix2_F. The reference dynamic_cast throws if the form is not a LayoutFormBase.
    fb::LayoutFormBase& formFor(SettleListKind kind) {
        auto& form = forms[kind];
        if (!form)
            form = printing::layoutForms().create(kind == SettleListKind::Small ? "TQRCarFix_F"
                                                                                : "TQRCarFix2_F");
        return dynamic_cast<fb::LayoutFormBase&>(*form);
    }

    std::shared_ptr<const rpt::Document> print(SettleListKind kind, const Settlement& settlement) {
        // Only unit 01's rows are replaced, so each print carries its own settlement's tax and
        // unit 02's JS1 row stays.
        database.exec("delete from aOutMemo where ComUnit_ID='01'");
        database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                      "Out_UnitPrice,PerOut_Date,Out_Tax) values('01',1,'JS1',1,'P1',1,1,'2024-05-02'," +
                      number(settlement.tax) + ")");
        const Sheet& sheet = sheets.at(kind);
        fb::LayoutFormBase& form = formFor(kind);
        // Each service row carries the settlement's remark in Settle_Remark.
        std::vector<QStringList> services;
        for (const Service& s : settlement.services)
            services.push_back(
                {text(s.name), real(s.fee), real(s.fee), real(s.hours), text(settlement.remark)});
        std::vector<QStringList> parts;
        for (const Part& p : settlement.parts)
            parts.push_back({text(p.name), real(p.quantity), real(p.price), real(p.amount), real(p.quantity),
                             real(p.price), real(p.amount)});
        open(form.query("QSettle"),
             rowsSql(services, {"Material_Name", "CurOut_Amt", "UnitPrice", "Work_Time", "Settle_Remark"}));
        open(form.query("QSettleMate"),
             rowsSql(parts, {"Material_Name", "PerOut_Num", "Out_UnitPrice", "CurOut_Amt", "Settle_Num",
                             "UnitPrice", "Settle_Amt"}));
        rpt::Report& layout = form.report(sheet.layout);
        // No layout of the form may have failed to load from the folders.
        EXPECT_EQ(form.unloadedLayouts(), QStringList());
        // The bill label gets JS1, the bill whose Out_Tax rows the fixture writes for both units.
        fb::setItemText(layout, sheet.billLabel, "JS1");
        form.setField("ShouldAmtTotal", settlement.receivable);
        form.setField("RealAmtTotal", settlement.received);
        return rpt::prepare(layout);
    }

    QStringList rows(SettleListKind kind, const Settlement& settlement) {
        return tableRows(*print(kind, settlement));
    }

    // On failure the message includes the SQL as well as the dataset's error.
    static void open(db::Dataset& query, const QString& sql) {
        query.close();
        query.setSql(sql);
        EXPECT_TRUE(query.open()) << query.lastError().toStdString() << "\n" << sql.toStdString();
    }

    // Kept across prints, so a second print on the same kind reuses its form.
    std::map<SettleListKind, std::unique_ptr<printing::LayoutForm>> forms;
};

// Two service and three parts lines, row after row as each sheet prints them.
TEST_F(SettleList, EachSheetPrintsTheStepsRowsWithTheirCellsAndRules) {
    // The expected Big rows: a service table with its subtotal, the parts heading, parts table and
    // subtotal, the tax line, three pairs of receivable and received, then the remark.
    const QStringList big = {
        "1 | 机油更换 | 100.00 [LNPR]",
        "2 | 四轮定位 | 200.00 [LNPR]",
        "小    计： | 300.00 [LPR]",
        "配  件  明  细 []",
        "序号 | 配  件  名  称 | 数量   | 单 价       | 金 额        [LNMQPR]",
        "1 | 机油滤清器 | 2 | 30.00 | 60.00 [LNMQPR]",
        "2 | 刹车片 | 1 | 400.00 | 400.00 [LNMQPR]",
        "3 | 雨刮片 | 2 | 25.50 | 51.00 [LNMQPR]",
        "小    计： | 5 | 511.00 [LMQPR]",
        "    结  算                   税率：17% [LR]",
        "应收工费： 300.00 | 实收工费： 300.00 [LR]",
        "应收材料： 511.00 | 实收材料： 511.00 [LR]",
        "应收合计： 811.00 | 实收合计： 811.00 [LR]",
        "说明(提醒):下次保养5000公里 [LR]",
    };
    // Index 11 is removed before 10, so 10 still names the same row. Small thus drops the labour
    // and parts pairs and keeps only the totals pair.
    QStringList small = big;
    small.removeAt(11);
    small.removeAt(10);
    // Gov adds the hours to each service row and to the subtotal (1.5 + 2 = 3.5), which also gives
    // those rows a quantity rule.
    QStringList gov = big;
    gov[0] = "1 | 机油更换 | 1.5 | 100.00 [LNQPR]";
    gov[1] = "2 | 四轮定位 | 2 | 200.00 [LNQPR]";
    gov[2] = "小    计： | 3.5 | 300.00 [LQPR]";
    const std::map<SettleListKind, QStringList> expected = {
        {SettleListKind::Small, small}, {SettleListKind::Big, big}, {SettleListKind::Gov, gov}};
    // The second print on the same cached form must match the first, so nothing summed may carry
    // over.
    for (const auto& [kind, wanted] : expected) {
        SCOPED_TRACE(sheets.at(kind).layout);
        EXPECT_EQ(rows(kind, twoServicesThreeParts()), wanted);
        // Prepared again, the table starts over with nothing summed.
        EXPECT_EQ(rows(kind, twoServicesThreeParts()), wanted);
    }
}

// What a settlement changes in the table: a run of rows that must appear, at
// the start, at the end or anywhere, on each sheet named.
TEST_F(SettleList, TheRowsFollowTheSettlement) {
    enum class At { Start, End, Anywhere };
    // Copies the standard settlement and applies one change to it.
    const auto with = [](const std::function<void(Settlement&)>& change) {
        Settlement settlement = twoServicesThreeParts();
        change(settlement);
        return settlement;
    };
    const Settlement noServices = with([](Settlement& s) { s.services.clear(); });
    const Settlement noParts = with([](Settlement& s) { s.parts.clear(); });
    const Settlement noTax = with([](Settlement& s) { s.tax = 0; });
    const Settlement nothingReceived = with([](Settlement& s) { s.received = 0; });
    const Settlement sixLines = with([](Settlement& s) { s.remark = "一\n二\n三\n四\n五\n六"; });
    const Settlement secondEmpty = with([](Settlement& s) { s.remark = "第一行\n\n第三行"; });
    const Settlement noRemark = with([](Settlement& s) { s.remark.clear(); });
    // Twenty characters are wider than the remark's box: they wrap.
    const Settlement wide =
        with([](Settlement& s) { s.remark = "一二三四五六七八九十一二三四五六七八九十"; });
    const std::vector<SettleListKind> all = {SettleListKind::Small, SettleListKind::Big, SettleListKind::Gov};
    // Only Big and Gov print the labour and parts pairs, so the received cases run on those two.
    const std::vector<SettleListKind> full = {SettleListKind::Big, SettleListKind::Gov};
    const struct {
        const char* what;
        const Settlement& settlement;
        std::vector<SettleListKind> kinds;
        bool zeroAmtToNull;
        At at;
        QStringList run;
    } cases[] = {
        {"no service lines",
         noServices,
         {SettleListKind::Small, SettleListKind::Big},
         false,
         At::Start,
         {"小    计： | 0.00 [LPR]", "配  件  明  细 []"}},
        {"no service lines, hours",
         noServices,
         {SettleListKind::Gov},
         false,
         At::Start,
         {"小    计： | 0 | 0.00 [LQPR]", "配  件  明  细 []"}},
        {"no parts lines",
         noParts,
         all,
         false,
         At::Anywhere,
         {"序号 | 配  件  名  称 | 数量   | 单 价       | 金 额        [LNMQPR]",
          "小    计： | 0 | 0.00 [LMQPR]", "    结  算                   税率：17% [LR]"}},
        {"no tax", noTax, all, false, At::Anywhere, {"    结  算 [LR]"}},
        {"nothing received",
         nothingReceived,
         full,
         false,
         At::Anywhere,
         {"应收工费： 300.00 | 实收工费： 0.00 [LR]", "应收材料： 511.00 | 实收材料： 0.00 [LR]",
          "应收合计： 811.00 | 实收合计： 0.00 [LR]"}},
        {"nothing received, zeros blank",
         nothingReceived,
         full,
         true,
         At::Anywhere,
         {"应收工费： 300.00 | 实收工费：  [LR]", "应收材料： 511.00 | 实收材料：  [LR]",
          "应收合计： 811.00 | 实收合计：  [LR]"}},
        {"six remark lines print four",
         sixLines,
         all,
         false,
         At::End,
         {"应收合计： 811.00 | 实收合计： 811.00 [LR]", "说明(提醒):一 [LR]", "二 [LR]", "三 [LR]",
          "四 [LR]"}},
        {"an empty second line ends the remark",
         secondEmpty,
         all,
         false,
         At::End,
         {"应收合计： 811.00 | 实收合计： 811.00 [LR]", "说明(提醒):第一行 [LR]"}},
        {"no remark ends with the totals",
         noRemark,
         all,
         false,
         At::End,
         {"应收合计： 811.00 | 实收合计： 811.00 [LR]"}},
        {"a long remark wraps in its box",
         wide,
         all,
         false,
         At::End,
         {"说明(提醒):一二三四五六七八九十一二 [LR]", "三四五六七八九十 [LR]"}},
    };
    for (const auto& c : cases) {
        // ZeroAmtToNull is set before each case's prints. "Y" blanks the zero received amounts.
        TSysPara.ZeroAmtToNull = c.zeroAmtToNull ? "Y" : "N";
        for (SettleListKind kind : c.kinds) {
            SCOPED_TRACE(std::string(c.what) + " on " + sheets.at(kind).layout);
            const QStringList printed = rows(kind, c.settlement);
            // Start checks from row 0, End checks the last rows, and Anywhere searches for the
            // run's first row. A -1 from indexOf is clamped to 0, so the mismatch shows with the
            // full listing.
            const qsizetype found = c.at == At::Start ? 0
                                    : c.at == At::End ? printed.size() - c.run.size()
                                                      : printed.indexOf(c.run.value(0));
            EXPECT_EQ(printed.mid(std::max<qsizetype>(found, 0), c.run.size()), c.run)
                << printed.join("\n").toStdString();
        }
    }
}

// The page header's rule closes the table on a continuation page only: a
// list of 40 service lines runs onto a second half sheet.
TEST_F(SettleList, TheContinuationPageStartsWithTheRule) {
    // Counts QRShapeTop entries in the page header band only.
    const auto headerRule = [](const rpt::Document& document, int page) {
        int rules = 0;
        for (const rpt::Entry& entry : document.page(page).entries)
            if (rpt::tagOf(entry).itemName == "QRShapeTop" && rpt::tagOf(entry).bandKind == "pageHeader")
                ++rules;
        return rules;
    };
    // Forty services at 10 give a subtotal of 400.
    Settlement forty = twoServicesThreeParts();
    forty.services.clear();
    for (int i = 1; i <= 40; ++i)
        forty.services.push_back({QString("项目%1").arg(i), 10, 1});
    const auto document = print(SettleListKind::Small, forty);
    ASSERT_GE(document->pageCount(), 2);
    EXPECT_EQ(headerRule(*document, 1), 0);
    for (int page = 2; page <= document->pageCount(); ++page)
        EXPECT_EQ(headerRule(*document, page), 1) << page;
    // The rows and sums run on across the break.
    const QStringList printed = tableRows(*document);
    // The services keep their numbering across the break, and the subtotal follows the 40th row
    // directly.
    EXPECT_EQ(printed.value(39), "40 | 项目40 | 10.00 [LNPR]");
    EXPECT_EQ(printed.value(40), "小    计： | 400.00 [LPR]");

    // One service line and no parts or remark leave room on the half sheet.
    Settlement shortList = twoServicesThreeParts();
    // resize(1) keeps only the first service.
    shortList.services.resize(1);
    shortList.parts.clear();
    shortList.remark.clear();
    const auto single = print(SettleListKind::Small, shortList);
    EXPECT_EQ(single->pageCount(), 1);
    EXPECT_EQ(headerRule(*single, 1), 0);
}

} // namespace settlelisttest
