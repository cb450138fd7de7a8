// The lint of SQL Server batches: each rule catches its planted fault and
// leaves the sound variant alone, and every batch a new database runs passes.

#include "TsqlLint.h"

#include "schema/Register.h"
#include "schema/upgrade/Dump.h"

#include "support/QtPrinters.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Batch 0 and 1 of every case: the tables the planted faults are about.
const QString noteTable =
    "if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aNote]') and "
    "OBJECTPROPERTY(id, N'IsUserTable') = 1)\n"
    "begin\n"
    "  create table [dbo].[aNote] (\n"
    "    [Note_ID] int identity(1,1) not null,\n"
    "    [Title] varchar(20) null,\n"
    "    [Body] text null\n"
    "  )\n"
    "  alter table [dbo].[aNote] add constraint [PK_aNote] primary key clustered ([Note_ID])\n"
    "end";
// aTag has no key, a nullable Tag and a varchar Body, so the name Body is text in aNote but
// varchar here, and Note_ID, the identity of aNote, is a plain not null column in aTag.
const QString tagTable = "create table [dbo].[aTag] (\n"
                         "  [Note_ID] int not null,\n"
                         "  [Tag] varchar(10) null,\n"
                         "  [Body] varchar(200) null\n"
                         ")";

// Each finding becomes rule #batch object, leaving out the detail, so a case compares plain string
// lists; batch numbers count the two table batches, so a case's first batch is #2.
QStringList lintedFindings(const QStringList& batches) {
    QStringList texts;
    for (const tsqllint::Finding& f : tsqllint::lintBatches(batches))
        texts << QString("%1 #%2 %3").arg(f.rule).arg(f.batch).arg(f.object);
    return texts;
}

} // namespace

// Each rule has two cases with its planted fault and one sound case that must yield no finding,
// all linted after noteTable and tagTable as batches 0 and 1.
TEST(TsqlLint, EachRuleCatchesItsFaultAndPassesTheSoundVariant) {
    struct Case {
        const char* name;
        QStringList batches; // after the two tables
        QStringList expected;
    };
    // Where a case holds two batches, its second is #3, and a use in that batch is judged with the
    // first batch's state gone.
    const Case cases[] = {
        {"a new column updated in the batch that adds it",
         {"if (select count(*) from syscolumns where name = 'Kind' and id = object_id(N'[dbo].[aNote]')) = "
          "0\n"
          "  alter table [dbo].[aNote] add [Kind] int null\n"
          "update aNote set Kind = 0 where Kind is NULL"},
         {"added-column-used #2 aNote"}},
        {"a new column read by the next guard of its batch",
         {"alter table [dbo].[aNote] add [Kind] int null, [Mark] char(1) null\n"
          "if (select count(*) from aNote where Mark = 'Y') = 0 delete from aTag"},
         {"added-column-used #2 aNote"}},
        {"a new column used in the next batch, by DDL, or only named in a comment, a string or another table",
         {"alter table [dbo].[aNote] add [Kind] int null\n"
          "/* update aNote set Kind = 0 */ -- update aNote set Kind = 0\n"
          "update aTag set Tag = 'Kind' where Tag = 'aNote'\n"
          "update aTag set Kind = 0\n"
          "alter table [dbo].[aNote] add constraint [DF_aNote_Kind] default 0 for [Kind]",
          "update aNote set Kind = 0"},
         {}},

        {"a view after the drop in its batch",
         {"if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[V_Note]'))\n"
          "  drop view [dbo].[V_Note]\n"
          "create view [dbo].[V_Note] as select Title from aNote"},
         {"create-not-first #2 V_Note"}},
        {"a procedure after a set",
         {"set nocount on\ncreate procedure [dbo].[P_Note] as select 1"},
         {"create-not-first #2 P_Note"}},
        {"a view behind comments, and the words in a string",
         {"-- create view first\n/* then\n   the rest */\ncreate view [dbo].[V_Note] as select Title from "
          "aNote",
          "insert into aTag(Tag) values('create view')"},
         {}},

        {"an insert naming the identity column",
         {"insert into [dbo].[aNote] ([Note_ID], [Title]) values(1, 'a')"},
         {"identity-insert #2 aNote"}},
        {"identity insert switched on for another table",
         {"set identity_insert aTag on\n"
          "if (select count(*) from aNote) = 0 insert into aNote(Note_ID,Title) values(1,'a')"},
         {"identity-insert #2 aNote"}},
        {"identity insert switched on, or the identity only named in a string",
         {"set identity_insert [dbo].[aNote] on\n"
          "insert into aNote(Note_ID,Title) values(1,'a')\n"
          "set identity_insert [dbo].[aNote] off\n"
          "insert into aNote(Title) values('Note_ID')"},
         {}},

        {"a nullable column in the key of a new table",
         {"create table [dbo].[aLine] (\n  [Note_ID] int not null,\n  [Line_ID] int null\n)\n"
          "alter table [dbo].[aLine] add constraint [PK_aLine] primary key clustered ([Note_ID], [Line_ID])"},
         {"nullable-primary-key #2 aLine"}},
        {"a later key over a column declared nullable",
         {"alter table [dbo].[aTag] add constraint [PK_aTag] primary key clustered ([Note_ID], [Tag])"},
         {"nullable-primary-key #2 aTag"}},
        {"a key after its batch makes the column not null, and an inline key",
         {"update aTag set Tag = '-' where Tag is NULL\n"
          "alter table [dbo].[aTag] alter column [Tag] varchar(10) not null\n"
          "alter table [dbo].[aTag] add constraint [PK_aTag] primary key clustered ([Note_ID], [Tag])",
          "create table aLine ([Line_ID] int not null primary key)"},
         {}},

        {"a distinct view over a text column through its alias",
         {"create view [dbo].[V_Note] as\n"
          "select distinct n.Title, n.Body\n"
          "from aNote n left join aTag t on t.Note_ID = n.Note_ID"},
         {"text-in-distinct-view #2 V_Note"}},
        {"a distinct view over a text column by a bare name or a star",
         {"create view V_Note as select distinct Title, Body from aNote",
          "create view V_All as select distinct * from aNote"},
         {"text-in-distinct-view #2 V_Note", "text-in-distinct-view #3 V_All"}},
        {"an alias that leads to a varchar column, a converted text, a view without distinct",
         {"create view V_Tag as\n"
          "select distinct t.Body, convert(varchar(200), n.Body) as Body\n"
          "from aTag t join aNote n on n.Note_ID = t.Note_ID",
          "create view V_Body as select n.Body from aNote n"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_EQ compares whole ordered lists, so an extra or a missing finding fails the case,
        // and the trace names it.
        EXPECT_EQ(lintedFindings(QStringList{noteTable, tagTable} + c.batches), c.expected);
    }
}

// Every .sql file of a fresh SQL Server dump per product is split at GO lines and linted as one
// run, so tables declared in any file are known to every batch.
TEST(TsqlLint, EverySqlServerBatchOfANewDatabasePasses) {
    // MultilineOption lets ^ and $ match at each line, so only a line holding GO alone, in any
    // case and with surrounding blanks, separates batches.
    const QRegularExpression goLine("^\\s*GO\\s*$", QRegularExpression::MultilineOption |
                                                        QRegularExpression::CaseInsensitiveOption);
    // Views and procedures are registered before any dump, once for all three products.
    registerSchemaViews();
    registerSchemaProcedures();
    for (const char* product : {"sorvane", "kestrix", "quentor"}) {
        SCOPED_TRACE(product);
        QTemporaryDir temp;
        // An empty returned string is taken as success.
        ASSERT_EQ(schema::dumpNewDatabase(schema::DbKind::SqlServer, product, temp.path()), QString());
        // Every folder of the dump, so that objects added to it later are linted too.
        QStringList batches;
        QStringList origins;
        // QDirIterator promises no order, but the linter gathers tables from all batches before
        // any rule runs.
        QDirIterator files(temp.path(), {"*.sql"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            for (const QString& batch : QString::fromUtf8(file.readAll()).split(goLine)) {
                // Blank pieces, such as the text after a final GO, are not batches.
                if (batch.trimmed().isEmpty())
                    continue;
                batches << batch;
                // origins runs parallel to batches, so a finding's batch index names its file.
                origins << QDir(temp.path()).relativeFilePath(file.fileName());
            }
        }
        // A floor on the count makes the test fail when the dump or the split yields next to
        // nothing, instead of passing with nothing linted.
        EXPECT_GT(batches.size(), 100);
        // Each finding is its own failure, naming rule, file, object and detail.
        for (const tsqllint::Finding& f : tsqllint::lintBatches(batches))
            ADD_FAILURE() << f.rule.toStdString() << " in " << origins[f.batch].toStdString() << " ("
                          << f.object.toStdString() << "): " << f.detail.toStdString();
    }
}
