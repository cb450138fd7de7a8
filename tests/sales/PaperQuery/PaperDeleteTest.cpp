// The delete of a quotation, a contract and a reservation slip on an
// embedded database, as the query windows run it (one transaction under the
// unit's lock): a paper no bill names goes whole and alone, one a bill of
// its unit names stays whole and is refused with its kind's warning after
// the rollback; the header and line statements read their views with the
// fields the windows label; the SQL Server texts as golden files.

#include "../../documents/DocumentsFixture.h"
#include "core/records/SysPara.h"
#include "documents/BillSave.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "sales/OutPriceQry/OutPriceQrySql.h"
#include "sales/aHoldQry/aHoldQrySql.h"
#include "sales/aPactQry/aPactQrySql.h"
#include "support/GoldenFiles.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace paper_delete_test {

using DeleteRequest = TDBVar::BillSaveRequest (*)(const QString&, const QString&, TDBVar::BillSaveRunner*);

struct KindCase {
    salesdoc::Kind kind;
    DeleteRequest request;
    const char* refusal;
};

const KindCase kinds[] = {
    {salesdoc::Kind::Quotation, &outpriceqry::BuildPaperDeleteRequest, "此报价单已被出库表使用，不能删除！"},
    {salesdoc::Kind::Contract, &apactqry::BuildPaperDeleteRequest, "此合同已被出库表使用，不能删除！"},
    {salesdoc::Kind::Hold, &aholdqry::BuildPaperDeleteRequest, "此预留单已被出库表使用，不能删除！"},
};

const paperqry::PaperQueryStatements* const statements[] = {&outpriceqry::Statements(),
                                                            &apactqry::Statements(), &aholdqry::Statements()};

// Units U1 and U2, whose rows the save locks.
struct PaperDatabase : DocumentsDatabase {
    PaperDatabase() {
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U2', '分店')");
    }

    // Rows 1..count of a paper, undelivered.
    void paper(const salesdoc::PaperKind& kind, const QString& unit, const QString& number, int count) {
        for (int row = 1; row <= count; ++row)
            exec(QString("insert into %1 (ComUnit_ID, List_No, %2_No, RowNo, Material_ID, %2_State) values "
                         "(%3, %4, %5, %6, 'G%6', 'N')")
                     .arg(kind.table, kind.prefix, db::quote(unit))
                     .arg(++serial)
                     .arg(db::quote(number))
                     .arg(row));
    }

    // An outbound row of the unit naming the paper; a null number leaves the
    // column NULL, as rows saved without the header update have it, an empty
    // one is the '' that update writes.
    void outbound(const salesdoc::PaperKind& kind, const QString& unit, const QString& number) {
        ++serial;
        exec(QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, %1_No) values "
                     "(%2, %3, 'XS%3', 1, %4)")
                 .arg(kind.prefix, db::quote(unit))
                 .arg(serial)
                 .arg(number.isNull() ? QStringLiteral("NULL") : db::quote(number)));
    }

    // "unit number rows" of every paper of the kind left.
    QString papers(const salesdoc::PaperKind& kind) {
        return scalar(
            QString("select list(r, '; ') from (select trim(ComUnit_ID) || ' ' || trim(%1_No) || ' ' "
                    "|| count(*) as r from %2 group by ComUnit_ID, %1_No order by 1)")
                .arg(kind.prefix, kind.table));
    }

    TDBVar::BillSaveResult remove(const KindCase& c, const QString& number, const QString& unit) {
        TDBVar::ConnectionBillSaveRunner runner(database.connection());
        return TDBVar::RunBillSave(c.request(number, unit, &runner), runner);
    }

    int serial = 0;
};

TEST(PaperDelete, APaperNoBillOfItsUnitNamesGoesWholeAndAlone) {
    for (const KindCase& c : kinds) {
        SCOPED_TRACE(int(c.kind));
        PaperDatabase db;
        const salesdoc::PaperKind& kind = salesdoc::KindOf(c.kind);
        db.paper(kind, "U1", "X'1", 3);
        db.paper(kind, "U2", "X'1", 1);
        db.paper(kind, "U1", "Y1", 2);
        // Another unit's bill of the same number, and bills naming no paper.
        db.outbound(kind, "U2", "X'1");
        db.outbound(kind, "U1", {});
        db.outbound(kind, "U1", QStringLiteral(""));

        const TDBVar::BillSaveResult result = db.remove(c, "X'1", "U1");

        EXPECT_TRUE(result.saved) << result.error.toStdString() << result.refusal.text.toStdString();
        EXPECT_EQ(db.papers(kind), "U1 Y1 2; U2 X'1 1");
    }
}

TEST(PaperDelete, APaperABillOfItsUnitNamesStaysWholeWithTheKindsWarning) {
    for (const KindCase& c : kinds) {
        SCOPED_TRACE(int(c.kind));
        PaperDatabase db;
        const salesdoc::PaperKind& kind = salesdoc::KindOf(c.kind);
        // Undelivered: the bill's quantities came to 0.
        db.paper(kind, "U1", "X1", 3);
        db.outbound(kind, "U1", "X1");

        EXPECT_EQ(db.scalar(paperqry::BuildPaperUseCountSql(kind, "X1", "U1")), "1");
        const TDBVar::BillSaveResult result = db.remove(c, "X1", "U1");

        EXPECT_FALSE(result.saved);
        EXPECT_TRUE(result.refused);
        EXPECT_EQ(result.refusal.text, QString(c.refusal));
        EXPECT_EQ(db.papers(kind), "U1 X1 3");
        // The statement guards itself, whoever runs it.
        db.exec(paperqry::BuildPaperDeleteSql(kind, "X1", "U1"));
        EXPECT_EQ(db.papers(kind), "U1 X1 3");
    }
}

// The save's own connection, whose read of the outbound rows fails.
class CountFails final : public TDBVar::ConnectionBillSaveRunner {
  public:
    using ConnectionBillSaveRunner::ConnectionBillSaveRunner;
    bool exec(const QString& sql, QString* firstValue) override {
        if (sql.startsWith("select count(*) from aOutMemo")) {
            failed = true;
            return false;
        }
        return ConnectionBillSaveRunner::exec(sql, firstValue);
    }
    QString lastError() const override { return failed ? "lost" : ConnectionBillSaveRunner::lastError(); }
    bool failed = false;
};

// An unread count is no proof the paper is free, nor that a bill uses it.
TEST(PaperDelete, ACountThatCannotBeReadKeepsThePaperAndTellsTheError) {
    PaperDatabase db;
    const salesdoc::PaperKind& kind = salesdoc::KindOf(salesdoc::Kind::Hold);
    db.paper(kind, "U1", "YL1", 2);
    CountFails runner(db.database.connection());

    const TDBVar::BillSaveResult result =
        TDBVar::RunBillSave(aholdqry::BuildPaperDeleteRequest("YL1", "U1", &runner), runner);

    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.refusal.text, "lost");
    EXPECT_EQ(result.refusal.kind, ui::BoxKind::Error);
    EXPECT_EQ(db.papers(kind), "U1 YL1 2");
}

// The windows' save on the shared connection: the check reads there, and
// the warning shows once the transaction is rolled back.
TEST(PaperDelete, TheWindowsSaveShowsTheWarningAfterTheRollback) {
    PaperDatabase db;
    const salesdoc::PaperKind& kind = salesdoc::KindOf(salesdoc::Kind::Quotation);
    db.paper(kind, "U1", "BJ1", 2);
    db.outbound(kind, "U1", "BJ1");
    db.messages.port.answer(ui::AnswerOk);

    EXPECT_FALSE(TDBVar::SaveBill(outpriceqry::BuildPaperDeleteRequest("BJ1", "U1")));

    ASSERT_EQ(db.messages.port.shown.size(), 1);
    EXPECT_EQ(db.messages.port.shown[0].kind, "Warning");
    EXPECT_EQ(db.messages.port.shown[0].text, "此报价单已被出库表使用，不能删除！");
    EXPECT_EQ(db.papers(kind), "U1 BJ1 2");
}

QSet<QString> upper(const QStringList& names) {
    QSet<QString> set;
    for (const QString& name : names)
        set.insert(name.toUpper());
    return set;
}

QSet<QString> columnsRead(PaperDatabase& db, const QString& sql) {
    QSqlQuery query(db.database.connection());
    EXPECT_TRUE(query.exec(sql + " and 1=0")) << sql.toStdString();
    QStringList names;
    for (int i = 0; i < query.record().count(); ++i)
        names << query.record().fieldName(i);
    return upper(names);
}

// Every column a statement reads has its label, and every label its column:
// a field the statement lacks would fail the window's opening, a column
// without a label would show its raw name.
TEST(PaperQueryStatements, EachKindReadsWhatItLabels) {
    PaperDatabase db;
    TSysParaRecord para;
    para.GoodsWord = "商品";
    para.OriginWord = "产地";
    para.DiscountWord = "折扣";
    for (const paperqry::PaperQueryStatements* s : statements) {
        SCOPED_TRACE(int(s->kind));
        QStringList fields;
        for (const QueryField& field : s->fields())
            fields << field.name;
        EXPECT_EQ(columnsRead(db, s->baseSql()), upper(fields));
        EXPECT_EQ(fields.size(), upper(fields).size()) << "a header field twice";
        EXPECT_TRUE(fields.contains(s->stateField));
        EXPECT_TRUE(fields.contains(s->numberField));
        EXPECT_TRUE(fields.contains(s->dateColumn));

        QStringList lineFields;
        for (const auto& [field, caption] : s->lineLabels(para)) {
            lineFields << field;
            EXPECT_NE(caption, field) << "no label for " << field.toStdString();
        }
        EXPECT_EQ(columnsRead(db, s->lineBaseSql()), upper(lineFields));
        EXPECT_EQ(lineFields.size(), upper(lineFields).size()) << "a line field twice";
    }
}

// The list as the window searches it: the unit's papers, one row each, by
// date and then number.
TEST(PaperQueryStatements, TheListIsOneRowAPaperByDateThenNumber) {
    for (const paperqry::PaperQueryStatements* s : statements) {
        SCOPED_TRACE(int(s->kind));
        PaperDatabase db;
        const salesdoc::PaperKind& kind = salesdoc::KindOf(s->kind);
        const struct {
            const char* unit;
            const char* number;
            const char* date;
        } papers[] = {{"U1", "X1", "2024-02-01"},
                      {"U1", "X0", "2024-02-01"},
                      {"U1", "X2", "2024-01-05"},
                      {"U2", "X3", "2024-01-01"}};
        for (const auto& p : papers) {
            db.paper(kind, p.unit, p.number, 2);
            db.exec(QString("update %1 set %2_Date = '%3' where %2_No = '%4'")
                        .arg(kind.table, kind.prefix, p.date, p.number));
        }
        QSqlQuery query(db.database.connection());
        ASSERT_TRUE(query.exec(BuildQueryWindowSql(s->baseSql(), "U1", {}, {}, s->headerOrder())))
            << query.lastError().text().toStdString();
        QStringList numbers;
        while (query.next())
            numbers << query.value(s->numberField).toString().trimmed();
        EXPECT_EQ(numbers, (QStringList{"X2", "X0", "X1"}));
    }
}

// The words and the wholesale switch reach every kind's line captions.
TEST(PaperQueryStatements, TheLineCaptionsFollowTheWordsAndTheWholesaleSwitch) {
    TSysParaRecord para;
    para.GoodsWord = "药品";
    para.OriginWord = "厂家";
    para.DiscountWord = "扣率";
    const struct {
        const char* jobPriceSale;
        QStringList captions; // Material_ID, Material_Name, Create_Addr, Out_Agio, Retail_Price, Sell_Amt
    } cases[] = {
        {"N", {"药品号", "药品名称", "厂家", "扣率", "零售价", "零售金额"}},
        {"Y", {"药品号", "药品名称", "厂家", "扣率", "批发价", "批发金额"}},
    };
    for (const auto& c : cases) {
        para.JobPriceSale = c.jobPriceSale;
        for (const paperqry::PaperQueryStatements* s : statements) {
            SCOPED_TRACE(std::string(c.jobPriceSale) + " " + std::to_string(int(s->kind)));
            QHash<QString, QString> labels;
            for (const auto& [field, caption] : s->lineLabels(para))
                labels.insert(field, caption);
            EXPECT_EQ((QStringList{labels["Material_ID"], labels["Material_Name"], labels["Create_Addr"],
                                   labels["Out_Agio"], labels["Retail_Price"], labels["Sell_Amt"]}),
                      c.captions);
        }
    }
}

TEST(PaperQueryGolden, TheStatementsEqualTheirGoldenFiles) {
    SqlServerTexts texts;
    std::map<QString, QString> golden;
    for (const KindCase& c : kinds) {
        const salesdoc::PaperKind& kind = salesdoc::KindOf(c.kind);
        const QString name = kind.prefix.toLower();
        golden[name + "-delete"] = TDBVar::BillSaveBatchSql(c.request("N'1", "U1", nullptr), false);
        golden[name + "-use-count"] = paperqry::BuildPaperUseCountSql(kind, "N'1", "U1");
    }
    golden["price-lines"] = paperqry::BuildPaperLinesSql(
        outpriceqry::LineBaseSql(), salesdoc::KindOf(salesdoc::Kind::Quotation), "N'1", "U1");
    golden["pact-state-reset"] = apactqry::BuildStateResetSql("U'1");
    golden["hold-days-repair"] = aholdqry::HoldDaysRepairSql();
    for (auto& [name, text] : golden)
        text += "\n";
    ExpectGoldenFiles("sales/paperqry", golden);
}

} // namespace paper_delete_test
