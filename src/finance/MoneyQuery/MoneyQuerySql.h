#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The statements of the receipt and payment lists and of the two money
// ledgers' lists, built from values; each side (client or supplier) is one
// table of names.
namespace finance {

// A list of receipt or payment heads (V_aComeAmt, V_aGoAmt).
struct HeadQuerySide {
    QString view;         // "V_aComeAmt"
    QString numberField;  // "ComeNo"
    QString typeField;    // "Come_Type"
    QString businessWord; // "经营收入": the heads 查询 lists
    QString advanceWord;  // "预收款": the heads that used an advance
    QString sellerField;  // "C_Seller" limited under XF; empty: no salesman limit
    QString modifyRight;  // "VR"
};

// The statement every head list starts from: " select * from <view> where 1=1".
QString BuildHeadBaseSql(const HeadQuerySide& side);
// The search: base, the unit and the type word, the conditions in list
// order, then the own-data limits.
QString BuildHeadSearchSql(const HeadQuerySide& side, const QString& baseSql, const QString& unit,
                           const QString& typeWord, const QStringList& conditions, const QString& ownLimits);
// The operator's own-data limits of a head list: his own entries under VT,
// his clients under XF where the side has a salesman.
QString BuildHeadOwnLimits(const HeadQuerySide& side, bool ownEntriesOnly, bool ownClientsOnly,
                           const QString& operatorName);
// The fragment that picks one head's ledger rows: " and ComeNo='7'".
QString BuildHeadLinkFragment(const HeadQuerySide& side, const QString& number);

// One instance of a ledger list: its name and caption.
struct LedgerInstance {
    QString name;
    QString caption;
};

// A money ledger (V_aShouldGet, V_aSupplierPay) and the bills its rows name.
struct LedgerQuerySide {
    QString view;            // "V_aShouldGet"
    QString typeField;       // "EarnType_ID"
    QString paidField;       // "sReal_Amt"
    QString sellerField;     // "Cs_Seller" limited under XF; empty: none
    QString billField;       // "OutListNo"
    QString billView;        // "V_aOutMemo"
    QString billNumberField; // "OutBase_No"
    QString browseRight;     // "CJ"
    QString modifyRight;     // "BY"
    // The instance that lists other money ("其它款项查询"), which alone shows
    // what is left of advances.
    QString otherCaption;
    QList<LedgerInstance> instances;
    // Rows saved without their set-off amount are given 0 before each search.
    bool fillsMissingOffsets = false;
};

QString BuildLedgerBaseSql(const LedgerQuerySide& side);
// 'A' business money received or paid against bills; any other mode every
// other kind of money.
QString BuildLedgerModeWhere(const LedgerQuerySide& side, QChar mode);
QString BuildLedgerOwnLimits(const LedgerQuerySide& side, bool ownEntriesOnly, bool ownClientsOnly,
                             const QString& operatorName);
// The search: the statement as the caller extended it, the conditions in
// list order, the own-data limits, the mode, then the unit.
QString BuildLedgerSearchSql(const QString& statement, const QStringList& conditions,
                             const QString& ownLimits, const QString& modeWhere, const QString& unit);
// The payables rows of the unit whose set-off amount is NULL get 0, so that
// their 欠款 counts; other units' ledgers are left to their own searches.
QString BuildFillMissingOffsetsSql(const QString& unit);
// Every row of one bill of the unit in its view, for a document opener.
QString BuildBillOfUnitSql(const QString& view, const QString& numberField, const QString& billNo,
                           const QString& unit);
// The rows of the bill a ledger row names, in the unit.
QString BuildLedgerBillSql(const LedgerQuerySide& side, const QString& billNo, const QString& unit);
// The instance name of a caption; empty for any other caption (an embedded
// copy).
QString LedgerInstanceOfCaption(const LedgerQuerySide& side, const QString& caption);

} // namespace finance
