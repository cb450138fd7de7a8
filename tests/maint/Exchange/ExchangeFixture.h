/*
 * Gives the exchange tests two databases of the same schema: the fixture's own as the source and
 * target as the second one. useSource and useTarget point the shared connection at one of them, so
 * exchange code called afterwards works on it. fill writes awkward rows into a model table,
 * exportSteps writes tables to an exchange file as the export window does, and rowsOf reads a
 * table back as sorted text lines, so source and target can be compared whatever order their rows
 * come in. Construction sets the data-file extensions, the user folder and FourDir; destruction
 * resets the system parameters and drops the shared connection.
 */
#pragma once

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "maint/Exchange/ExchangeExport.h"
#include "maint/Exchange/ExchangeTables.h"
#include "maint/Exchange/ExchangeWriter.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "schema/model/Model.h"
#include "support/ServicesFixture.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

// A source database (the fixture's) and a fresh target database of the same
// schema; the shared connection points at whichever the test works on.
class ExchangeFixture : public ServicesFixture {
  public:
    // The table's rows as exchanged texts, one line per row, sorted.
    static QStringList rowsOf(const QSqlDatabase& connection, const QString& sql) {
        // Opens on the connection passed in, not the shared one, so a test can read both databases
        // without switching.
        db::Dataset rows(connection);
        rows.setSql(sql);
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString() << sql.toStdString();
        QStringList lines;
        for (int row = 0; row < rows.recordCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < rows.fieldCount(); ++column)
                cells << exchange::exchangeValue(rows.field(column), rows.valueAt(row, column), column == 0);
            lines << cells.join('|');
        }
        // Sorting makes the comparison independent of the order in which the database returns
        // rows.
        lines.sort();
        return lines;
    }

  protected:
    ExchangeFixture() {
        EXPECT_EQ(target.error(), QString());
        TMVars::SetDataFileExtensions();
        TrSetup.UserFolder = ws.folder();
        TSysPara.FourDir = "Y";
    }
    ~ExchangeFixture() override {
        TSysPara = TSysParaRecord{};
        // Drops the shared handle in the destructor body, before the target member is destroyed.
        TMVars::state().Connection = QSqlDatabase();
    }

    void useSource() { TMVars::state().Connection = database.copy.connection(); }
    void useTarget() { TMVars::state().Connection = target.connection(); }

    static void run(const QSqlDatabase& connection, const QString& sql) {
        QSqlQuery query(connection);
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << "\n" << sql.toStdString();
    }

    static bool tableExists(const QSqlDatabase& connection, const QString& table) {
        QSqlQuery query(connection);
        // Firebird keeps relation names in upper case, so the name is upper-cased before quoting;
        // if the query fails, next() is false and the table counts as missing.
        query.exec("select count(*) from rdb$relations where rdb$relation_name = " +
                   db::quote(table.toUpper()));
        return query.next() && query.value(0).toInt() > 0;
    }

    // Rows of the model's columns with values that break a careless writer
    // or reader: quotes, "; ", "delete", " if ", Chinese, a rare ideograph
    // and an emoji, 0.1 and 1234567.891, an afternoon time. Two rows per unit
    // ("01", "02") where the table has a unit column.
    void fill(const QSqlDatabase& connection, const QString& tableName) {
        const schema::Table& table = schema::table(tableName);
        // A table with a ComUnit_ID column gets two units, so four rows; any other table gets two.
        const bool perUnit = table.column("ComUnit_ID") != nullptr;
        static const QStringList texts = {"Tom's", "a; b", "delete x", "x if y", "𠀀中文😀", "O''Neil"};
        for (int unit = 0; unit < (perUnit ? 2 : 1); ++unit) {
            for (int r = 0; r < 2; ++r) {
                // n runs from 0 to 3 across units and rows, and it makes each row's values differ.
                const int n = unit * 2 + r;
                QStringList names;
                QStringList values;
                for (int c = 0; c < table.columns.size(); ++c) {
                    const schema::Column& column = table.columns[c];
                    names << column.name;
                    QString value;
                    if (column.name == QLatin1String("ComUnit_ID")) {
                        value = unit == 0 ? "01" : "02";
                    } else {
                        switch (column.type.base) {
                        case schema::SqlType::Varchar:
                        case schema::SqlType::Char: {
                            const int width = column.type.width;
                            // Rotating the texts by column and row spreads each awkward text over
                            // different columns.
                            const QString text = texts[(c + n) % texts.size()];
                            // The text is cut to width-1 and the row number appended so that rows
                            // differ; for width 6 and row 0, "Tom's" becomes "Tom's0". A width
                            // below 2 gets the number alone.
                            value = width < 2 ? QString::number(n)
                                              : text.left(std::min<int>(width - 1, text.size())) +
                                                    QString::number(n);
                            // Falls back to the bare number when the value is too wide or the cut
                            // split a surrogate pair: for width 2, "𠀀中文😀".left(1) is a lone high
                            // surrogate, which sits just before the digit.
                            if (value.size() > width ||
                                (value.size() > 1 && value[value.size() - 2].isHighSurrogate()))
                                value = QString::number(n);
                            break;
                        }
                        case schema::SqlType::Int:
                        case schema::SqlType::TinyInt:
                            value = QString::number(900 + c + n);
                            break;
                        case schema::SqlType::Float:
                            // Odd columns get 0.1, and even ones 1234567.891 plus n to three
                            // decimals, for example 1234569.891 for n=2.
                            value = c % 2 ? "0.1" : QString::number(1234567.891 + n, 'f', 3);
                            break;
                        case schema::SqlType::DateTime:
                            // The day is 10 + c%10 + n, which runs from 10 to 22, so it is always
                            // a real May date; the time is in the afternoon.
                            value = QString("2024-05-%1 13:45:10").arg(10 + c % 10 + n);
                            break;
                        }
                    }
                    values << db::quote(value);
                }
                // Deleting any row with the same key values first lets fill run again on a table
                // that already holds these rows without a key clash; tables without a key skip the
                // delete.
                QStringList key;
                for (const QString& name : table.key)
                    key << name + "=" + values[names.indexOf(name)];
                if (!key.isEmpty())
                    run(connection, "delete from " + tableName + " where " + key.join(" and "));
                run(connection, "insert into " + tableName + "(" + names.join(',') + ") values(" +
                                    values.join(',') + ")");
            }
        }
    }

    // Writes the steps that exist here into the file, as the export window
    // does for a kind.
    void exportSteps(const QString& file, const QList<exchange::ExportStep>& steps,
                     const exchange::ExportOptions& options) {
        exchange::ExchangeFile out(file);
        // ASSERT in a helper only returns from the helper; the calling test keeps running unless
        // it checks for a fatal failure.
        ASSERT_TRUE(out.remove());
        for (const exchange::ExportStep& step : steps) {
            // Steps whose table is missing from the current database are skipped; this looks at
            // the shared connection, so call useSource or useTarget first.
            if (tableExists(TMVars::state().Connection, step.table)) {
                ASSERT_TRUE(exchange::ExportTable(out, step, options));
            }
        }
        // Kind 'O' also writes the finance upserts after the tables.
        if (options.kind == QLatin1Char('O')) {
            ASSERT_TRUE(exchange::WriteFinanceUpserts(out, options));
        }
        ASSERT_TRUE(out.finish());
    }

    // A file that cannot be opened yields an empty array, so a missing file compares as empty.
    QByteArray bytesOf(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    TestDatabase target;
};
