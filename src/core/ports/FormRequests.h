#pragma once

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What a record opener decided for a form of a later subsystem. The opener
// checks the right, reads what it needs and fills one request; the form's
// subsystem binds the entry point in Bindings, applies the request to its
// form and runs it (modal unless said otherwise). A form that saved sets
// TDBVar::state().SavedFlag.
namespace TDBVar {

// The client form or the supplier form on one record. The list commands
// (query, new, modify, delete, batch new; the supplier's query-modify too)
// are hidden; the client form's bring-back command is enabled.
struct PartnerFormRequest {
    QChar mode;          // 'A' New pressed, 'E' modify, 'V' audit
    QString partnerType; // the client type or the supplier level
    QString caption;
    QString hint;      // the operation hint; empty in mode 'A'
    QString recordSql; // the record, loaded into the shared query and shown; empty in mode 'A'
    // The card-number prefix source is "I" (typed directly): the prefix field
    // is hidden, the card number takes its place, 15 characters, 120 wide.
    bool directCardNumber = false;
    // An audited partner under the must-audit parameter: name and
    // abbreviation read-only, the GSP and permit end dates disabled.
    bool auditedLock = false;
    // Amounts that accounts enter later and the partner has (or may have)
    // bill amounts: name and abbreviation disabled.
    bool amountLock = false;
};

// The goods form on one item, in mode 'E' or 'J' (the retail price first in
// the tab order).
struct GoodsFormRequest {
    QChar mode;
    QChar kind; // 'M' goods, 'F' service items
    QString caption;
    QString recordSql;
    // The operator's group may not change goods: Save hidden, fields disabled;
    // otherwise fields enabled, the goods code disabled, Save enabled.
    bool readOnly = false;
};

// The goods-group form: mode 'E' loads the group's rows, any other mode
// presses New.
struct GoodsGroupFormRequest {
    QChar mode;
    QString caption;
    QString recordSql; // empty unless mode 'E'
};

// The goods dictionary window; service items ('F') hide the stock command
// and the price-label list. The reserved-quantity menu item is hidden.
struct GoodsDictionaryRequest {
    QChar kind;
    QString caption;
    int width = 0;
    int height = 0;
};

// The batch price editor: mode 'M' goods, 'F' service items (the service
// grid, sum panel and row commands hidden, Save disabled).
struct PriceSetRequest {
    QChar mode;
    QString caption;
    int width = 0;
    int height = 0;
};

// The goods-code change dialog on one item, placed rightGap pixels from the
// right screen edge at top; true when the code changed.
struct GoodsCodeChangeRequest {
    QString caption;
    QString nameLabel;
    QString goodsName;
    QString goodsId;
    int rightGap = 0;
    int top = 0;
};

// The client-visit query, a child window of the main window; maximised on a
// screen 800 pixels wide. Its query runs when the user asks.
struct ClientVisitQueryRequest {
    QString caption;
    int width = 0;
    bool maximised = false;
};

// One day's receipts and payments printed on the daily money sheet. The
// title, preparer and report date are those of the report centre when the
// daily money window was opened, so the sheet prints the same whether or not
// the report centre is still open.
struct MoneyDayReportRequest {
    QString caption;
    QString preparer;
    QString reportDate;
    QDate day;
    QString sql; // the day's receipts followed by its payments
};

// One drug-trade record table for the report centre's conditions: the
// record's name, the period, the maker and making date, the acceptor, the
// stock-in bill number, the paper, title and certificate of the acceptance
// records, and the three class fields (code, name panel, shown).
struct GspRecordRequest {
    QString recordName;
    QDate dateFrom;
    QDate dateTo;
    QString maker;
    QString makingDate;
    QString acceptor;
    QString inBillNo;
    QString paper;
    QString title;
    QString certificateText;
    std::array<QString, 3> classCodes;
    std::array<QString, 3> classNames;
    std::array<bool, 3> classShown;
    QString periodText;
};

// The table of quantities each ticked client bought, per goods item of the
// unit ("客户购物数量表"). The window keeps the store name, report man,
// report date, period text and extra condition for its computation and
// remembers the ticked clients itself.
struct ClientNumStatRequest {
    QString caption;
    QString title;    // pTitle
    QString subTitle; // pSubTitle: the unit and the store
    QString footer;   // pFooter: report man and report date
    QString storeName;
    QString reportMan;
    QString reportDate;
    QString periodText;
    QString extraWhere;
    // The unit's clients in id order, ids and names trimmed; ticked when the
    // id was among the clients remembered from the last run.
    struct Client {
        QString id;
        QString name;
        bool ticked = false;
    };
    QList<Client> clients;
};

// One of the six tables of quantities per store, by kind letter: 'A'
// purchase orders, 'B' supplier receipts, 'C' stock-in, 'D' stock on hand,
// 'E' stock-out, 'F' open reservations. The window computes the table when
// the operator confirms it, leaving out zero rows unless printZero is set.
struct StoreNumRequest {
    // The grid's fixed columns: column 0 carries the row numbers; the stores
    // follow from firstStoreColumn, then the remark column.
    static constexpr int IdColumn = 1;
    static constexpr int NameColumn = 2;
    static constexpr int PatternColumn = 3;
    static constexpr int UnitColumn = 4;
    static constexpr int OriginColumn = 5;
    static constexpr int TotalColumn = 6;
    static constexpr int CostPriceColumn = 7;
    static constexpr int BatchColumn = 8;
    static constexpr int FirstStoreColumn = 9;

    QChar kind;
    QString caption;  // the window's caption and pCaption
    QString title;    // pTitle
    QString subTitle; // pSubTitle
    QString footer;   // pFooter
    QString reportMan;
    QString reportDate;
    QString periodText;
    QString extraWhere;
    bool printZero = false;
    // The column ticks ("显示产地", "显示成本价", "显示批号"): hidden and
    // clear except for kind 'E', which shows them as its options allow.
    struct Tick {
        bool shown = false;
        bool checked = false;
    };
    Tick originTick;
    Tick costPriceTick;
    Tick batchTick;
    // The unit's named stores in id order, ids and names trimmed.
    struct Store {
        QString id;
        QString name;
    };
    QList<Store> stores;
    // Row 0 of the grid, one text a column: empty over the row numbers, the
    // eight fixed heads, one head per store, "备 注" last.
    QStringList columnHeads;
};

} // namespace TDBVar
