#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// A shop's goods catalogue for the database benchmarks: top classes of small
// classes of goods with Chinese names, their pinyin initials, models (sizes and packs),
// origins, prices and unique 13-digit barcodes (EAN-13 with a check digit),
// and the rows that name goods elsewhere: stock lots (aAuditor), outbound
// lines (aOutMemo) and every other table a recode rewrites that the database
// holds. Two units "01" and "02" with stores 1 to 5 each; eight units of
// measure. The two-level catalogue: every goods row has MidType_ID "-".
//
// Goods number g (0 based) lies in top class t = g / (small × perClass) and
// small class s = g / perClass mod small, with sequence g mod perClass + 1;
// its code is top id + small id + the sequence in four digits ("01030001").
// Row i of the other tables names goods i mod goods, so 1,000,000 lots give
// every goods item three or four. Each table is filled by one statement with
// its plain indexes switched off (the goods by one statement per small class,
// all in one transaction): the whole fill takes a minute or two.
namespace goodsbench {

struct CatalogueShape {
    int topClasses = 20;           // at most 20
    int smallClasses = 15;         // per top class, at most 15
    int goodsPerClass = 1000;      // per small class, at most 9999
    int lotRows = 1000000;         // aAuditor
    int outboundRows = 1000000;    // aOutMemo
    int otherRecodedRows = 100000; // each other table a recode rewrites
    // Named clients for the client reports: outbound bill k = i / 10 goes to
    // client k / 2 mod namedClients ("KH001", "客户001", ...; the number has
    // as many digits as namedClients, at least three), so each unit sells to
    // every one of them. 0 leaves the 5,000 unnamed clients "C" + k mod 5000.
    int namedClients = 0;
    // The columns the sales analysis reads, for the benches of those
    // reports: bill k = i / 10 is a sale (oBillType_ID 1) by salesman
    // "业务员01" ... (k / 2 mod sellers, so a named client keeps one
    // salesman), to a client of type "01" (even client numbers) or "03" with
    // property "零售" or "批发" (the same split); line i carries a card fee of
    // 0.35 when i mod 4 is 0 and an invoice tax of 0.66 when i mod 3 is 0,
    // else 0. 0 leaves those columns empty.
    int sellers = 0;
    // A member buying far more than anyone: line i with i mod memberEvery 0
    // goes to client "HY0001" ("会员0001", type "01", property "会员")
    // instead. 200 gives it 5,000 lines, all of unit "01", no two of them on
    // the same day with the same goods. 0: no member.
    int memberEvery = 0;
    // The columns the warning and daily sales reports read, for the benches
    // of those reports: lot i in batch "P<i / goods / 2>" (two lots a batch),
    // made 400 to 101 days before expiringFrom, its validity ("YYYYMMDD")
    // within the 90 days from expiringFrom when i mod 10 is 0, else a year
    // or more after it; goods g with lower limit 2 + g / 3 mod 4 when g mod 3
    // is 0, else 0; outbound line i entered on its outbound day by one of six
    // operators at hour i / 7300 mod 24. Off, those columns stay empty.
    bool warningColumns = false;
    QDate expiringFrom{2026, 1, 1};
    // The first of the 730 days the ledgers cover: lot i is stocked in on day
    // i mod 730, outbound line i leaves on day i / 10 mod 730. A benchmark of
    // recent periods sets it 730 days before today.
    QDate ledgerFrom{2024, 1, 1};
    // Goods g is a consignment item (IsAgentSale '是') when g mod
    // agentSaleEvery is 0; 0 leaves every goods item '否'.
    int agentSaleEvery = 0;

    int goods() const { return topClasses * smallClasses * goodsPerClass; }
};

// Fills an empty database (a copy of a template database). Returns an empty
// text on success, else the statement that failed and the engine's message.
QString fillGoodsCatalogue(QSqlDatabase& connection, const CatalogueShape& shape = {});

// For a benchmark's own rows over the catalogue: an execute block that runs
// insert for :i from 0 to rows - 1, with :g = i mod goods the goods number and
// :m its code.
QString blockOf(const CatalogueShape& shape, int rows, const QString& insert);
// Runs a statement that fills the table with the table's plain indexes
// switched off, and switches them on again. Empty text on success, else the
// statement that failed and the engine's message.
QString fillTable(QSqlDatabase& connection, const QString& table, const QString& sql);

// The ids and names of the classes, t and s 0 based.
QString topClassId(int t);   // "01".."20"
QString smallClassId(int s); // "01".."15"
QString topClassName(int t);
QString smallClassName(int t, int s);

// The member's client code (see memberEvery).
QString memberClient();

// Goods number g's code, name, initials (M_Abbr) and barcode, as filled.
QString goodsCode(const CatalogueShape& shape, int g);
QString goodsName(const CatalogueShape& shape, int g);
QString goodsAbbreviation(const CatalogueShape& shape, int g);
QString goodsBarcode(int g);

// The tables besides aMaterial, aAuditor and aOutMemo that a recode rewrites,
// of every product; the fill writes those the database has.
QStringList otherRecodedTables();

} // namespace goodsbench
