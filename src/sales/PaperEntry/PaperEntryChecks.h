#pragma once

#include "platform/ui/MessagePort.h"
#include "sales/PaperEntry/PaperKind.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct TSysParaRecord;

// The checks before a quotation, contract or reservation slip is saved, as
// rules over a copy of the form's values. The form fills a PaperSnapshot,
// runs CheckPaper, copies the snapshot's normalised values back and, on a
// refusal, shows its box and moves the focus. The labels are the kind's.
namespace salesdoc {

// The parameters and words the checks read.
struct PaperCheckSwitches {
    bool concise = false;          // SysModel 1: goods and client typed by name
    bool hideClients = false;      // PF8: every paper is the walk-in client's
    bool scanBar = false;          // ScanBar: the entry column is the code column
    bool hideStockWarning = false; // HideOutStockWarn: no question about short stock
    QChar productKind;
    QString goodsWord;
    QString agioWord;
    QString originWord;
};
PaperCheckSwitches PaperCheckSwitchesOf(const TSysParaRecord& para);

// Which controls the form shows.
struct PaperCheckShown {
    bool clientType = false;   // eClientType_ID
    bool client = false;       // eClient_ID2
    bool clientName = false;   // mClient_Name
    bool bizType = false;      // eoBizType_ID
    bool remarkColumn = false; // the line remark
};

// The header controls' texts.
struct PaperCheckHeader {
    QString date;         // eDate as "YYYY-MM-DD"
    QString no;           // eNo
    QString clientTypeId; // eClientType_ID
    QString clientId;     // eClient_ID2
    QString clientName;   // mClient_Name
    QString bizTypeId;    // eoBizType_ID
    QString bizTypeName;  // eoBizType_Name: empty for an unknown type
    QString numSum;       // eNumSum
    QString sumAmt;       // eSum_Amt
    QString duty;         // the responsible person
    // The contract's transport mode code and fee, stored as numbers.
    QString trafficModeId; // eTrafficMode_ID
    QString trafficFee;    // eTraffic_Fee
    // The slip's store, its name as the name panel found it (empty for a
    // store the unit has not) and the hold days.
    QString storeId;   // eStorePos_ID
    QString storeName; // eStorePos_Name
    QString holdDays;  // eHold_Days
};

struct PaperSnapshot {
    Kind kind = Kind::Quotation;
    QChar action = 'A'; // FAction
    QString workDate;   // "YYYY-MM-DD"
    QString operatorName;
    QString unitId;
    // Firebird's date columns take no empty text: a contract line without a
    // delivery date gets the empty date "1900-01-01".
    bool firebird = false;
    PaperCheckSwitches switches;
    PaperCheckShown shown;
    PaperCheckHeader header;
    // StringGrid1's data rows from row 1, each cell at its column number.
    QList<QStringList> rows;

    // Row from 1; "" beyond the rows and for a role the kind has not.
    QString cell(Role role, int row) const;
    void setCell(Role role, int row, const QString& text);
};

// "警告" or "询问", both Yes/No with No the default.
enum class PaperQuestion { Warning, Question };

struct PaperCheckResult {
    enum class Outcome { Pass, Refuse, Ask };
    Outcome outcome = Outcome::Pass;
    QString message;
    ui::BoxKind box = ui::BoxKind::Info;
    PaperQuestion question = PaperQuestion::Warning;
    // Where the refusal (or a question's No) puts the cursor: a control's
    // object name, or a line cell as "StringGrid1:<row>:<column name>".
    QString focus;

    bool passed() const { return outcome == Outcome::Pass; }
};

// What the checks take from outside the snapshot. The look-ups default to
// the shared connection; a test puts its own in.
struct PaperCheckHooks {
    // True for Yes. Without it every question is answered No.
    std::function<bool(const PaperCheckResult&)> ask;
    std::function<int(const QString& clientTypeId)> clientTypeCount;
    // Clients of that code, type and unit.
    std::function<int(const QString& clientId, const QString& clientTypeId, const QString& unitId)>
        clientCount;
    // The concise interface's client by type and name, created when new.
    std::function<QString(const QString& clientTypeId, const QString& clientName)> ensureClient;
    // The concise interface's goods by name, created when new, their codes
    // put into the rows.
    std::function<void(PaperSnapshot&)> createMissingGoods;
    // The goods' stock in a store (all stores for an empty store), for the
    // contract's question and the slip's refusal; without it the line's
    // stock cell is taken.
    std::function<QString(const QString& materialId, const QString& storeId)> stock;
    // What the unit's open slips hold of the goods in the store, the slip of
    // that number left out (none for an empty number); "0" when holds are
    // not kept (ViewHold not "Y"). Without it nothing is held.
    std::function<QString(const QString& materialId, const QString& storeId, const QString& slipNo)> held;
};
// The look-ups, the stock, the holds and the quick-adds on the shared
// connection; ask and createMissingGoods are the form's.
PaperCheckHooks DatabaseCheckHooks();

// The checks in the form's order, normalising the snapshot on the way (what
// they normalised stays so also when a later check refuses). The first
// refusal, or a question answered No turned into its refusal, is returned;
// else pass. A refusal that comes from a question has an empty message: the
// question was the box. A quick-add that fails has shown its error and
// throws ui::Abort; what it made stays.
PaperCheckResult CheckPaper(PaperSnapshot& s, const PaperCheckHooks& hooks);

// The goods typed by name on the rows: each named row keeps its code when
// the catalogue names it so, else gets the code of the goods of that name,
// model and origin, made when none exists. The updates of found
// goods go into deferredUpdates for the save's transaction.
void EnsurePaperGoods(Kind kind, QList<QStringList>& rows, QStringList& deferredUpdates);

} // namespace salesdoc
