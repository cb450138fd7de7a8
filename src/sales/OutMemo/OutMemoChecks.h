#pragma once

#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoStockChecks.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct TSysParaRecord;

// The checks before an outbound bill is saved, as rules over a copy of the
// form's values. The form fills an OutMemoSnapshot, runs the checks, asks
// their questions through the message port, copies the snapshot's cleaned
// values back and, on a refusal, shows its box and moves the focus.
namespace outmemo {

// The switches of the parameters the checks depend on.
struct OutMemoSwitches {
    bool needAudit = false;         // NeedAudit
    bool outNotAutoAmtMode = false; // OutNotAutoAmtMode: the payment mode is left as chosen
    bool accDefAmt = false;         // AccDefAmt: received amounts are entered by finance later
    bool outSaveHint = false;       // OutSaveHint
    bool hideClients = false;       // PF8
    bool concise = false;           // SysModel 1
    QChar productKind;
    QString goodsWord;
};
OutMemoSwitches SwitchesOf(const TSysParaRecord& para);

// Which header controls the form shows.
struct OutMemoShown {
    bool repairPanel = false; // pCar
    bool store = false;       // eStorePos_ID
    bool clientType = false;  // eClientType_ID
    bool client = false;      // eClient_ID2
    bool clientName = false;  // mClient_Name
    bool destStore = false;   // eStorePos_ID2
    bool bizType = false;     // eoBizType_ID
    bool trafficMode = false; // eTrafficMode_ID
    bool charge = false;      // pCharge
    bool realAmt = false;     // eOReal_Amt
    bool amtModeGrid = false; // StringGridAmtMode
    bool barNoColumn = false; // the own-code or barcode column of StringGrid1
    bool form = false;        // the form itself
};

// The header controls' texts, by the controls they come from.
struct OutMemoHeader {
    QString fixNo;           // eFix_No
    QString carNo;           // eCar_No
    QString outDate;         // eOut_Date as "YYYY-MM-DD"
    QString storeId;         // eStorePos_ID
    QString storeName;       // eStorePos_Name
    QString destStoreId;     // eStorePos_ID2
    QString clientTypeId;    // eClientType_ID
    QString clientId;        // eClient_ID2
    QString clientName;      // mClient_Name
    QString leaguerCard;     // eLeaguer_Card
    QString amtModeId;       // eAmtMode_ID
    QString amtModeName;     // eAmtMode_Name
    QString bizTypeId;       // eoBizType_ID
    QString bizTypeName;     // eoBizType_Name
    QString trafficModeId;   // eTrafficMode_ID
    QString trafficModeName; // eTrafficMode_Name
    QString trafficFee;      // eTraffic_Fee
    QString shouldAmt;       // eOShould_Amt
    QString realAmt;         // eOReal_Amt
    QString oweAmt;          // eOwe_Amt
    QString clientPrize;     // eClient_Prize
    QString outTax;          // eOut_Tax
    // eIndividual_Integral, eProduct_AddCent, eEnlist_AddCent,
    // eHalve_Enjoyment, eIntegral_Consume, eOther_AddCent, eBalance_Integral.
    QStringList points = QStringList(7, QString());
    QString carKm;         // eCar_KM
    QString auditState;    // eAudit_State, empty when none is chosen
    QString auditDate;     // eAudit_Date
    QString outName;       // eOut_Name
    QString numSum;        // eNumSum
    QString tendered;      // eAmt
    QString change;        // eChange
    QString shouldCaption; // lOShould_Amt
    QString realCaption;   // lOReal_Amt
};

struct OutMemoSnapshot {
    QChar action = '0';   // FAction
    QChar billType = '1'; // FoBillType_ID
    QChar outState = 'N'; // FOutState
    QString workDate;     // "YYYY-MM-DD"
    QString operatorName;
    // What the bill paid by card when it was loaded (CardPart), 0 for a new bill.
    double loadedCardPart = 0;
    OutMemoSwitches switches;
    bool rightP4 = false; // sees the lowest price
    bool rightWN = false; // may not sell below the lowest price
    OutMemoShown shown;
    OutMemoHeader header;
    // StringGrid1's data rows from row 1, each cell at its outmemo::Col.
    QList<QStringList> rows;
    // StringGridAmtMode's data rows from row 1: name, code, amount, remark
    // at columns 1 to 4.
    QList<QStringList> amtModeRows;

    QString cell(int row, int col) const;
};

// The header checks and the line passes show their refusals in the message
// port's boxes: Info, Warning or Error.
using BoxKind = ui::BoxKind;
// "警告" or "询问", both Yes/No with No the default.
enum class QuestionKind { Warning, Question };

// Where a refusal puts the cursor: a control by name, and for a grid its
// row (from 1) and column.
struct CheckFocus {
    QString control;
    int row = 0;
    int col = 0;
};

struct CheckResult {
    enum class Kind { Pass, Refuse, Ask };
    Kind kind = Kind::Pass;
    QString message;
    BoxKind box = BoxKind::Info;
    QuestionKind question = QuestionKind::Warning;
    // For a question, where No puts the cursor.
    CheckFocus focus;
    // Shown before the box: the range check's error, which the line passes
    // leave to the form (the header checks show it as they find it).
    QString errorFirst = {};

    bool passed() const { return kind == Kind::Pass; }
    static CheckResult pass() { return {}; }
    static CheckResult refuse(BoxKind box, const QString& message, CheckFocus focus = {});
    static CheckResult ask(QuestionKind question, const QString& message, CheckFocus focus = {});
    // A line pass's refusal, its focus on that cell of the line grid: the
    // form shows every refusal the same way, whichever pass gave it.
    static CheckResult refused(const Refusal& refusal);
};

struct CheckHooks {
    // True for Yes. Without it every question is answered No.
    std::function<bool(const CheckResult&)> ask;
    // The goods typed by name in the concise interface, made sure to exist
    // with their codes put into the rows; it runs after the typed client is
    // made sure at the same step.
    std::function<void(OutMemoSnapshot&)> quickAddGoods;
};

// The header checks in the form's order, cleaning the snapshot's values on
// the way (they stay cleaned also when a check refuses). The first refusal,
// or a question answered No turned into its refusal, is returned; else pass.
// A refusal that comes from a question has an empty message: the question
// was the box. A quick-add that fails has shown its error and throws
// ui::Abort; what the quick-adds made stays.
CheckResult CheckHeader(OutMemoSnapshot& s, const CheckHooks& hooks);

// The questions at the end of the checks and the other payment modes.
CheckResult CheckClosing(OutMemoSnapshot& s, const CheckHooks& hooks);

// The card part of a bill: what it pays from the stored-value card.
double CardPart(const QString& amtModeId, double received);

// The refusals of a card the bill may not spend: disabled, or holding less
// than the bill takes (its balance as it stood before).
inline const QString CardDisabledText =
    QStringLiteral("此客户的会员卡已被禁用！在会员管理中可以对会员卡状态进行设置。");
QString CardShortText(double balance);

} // namespace outmemo

// The rules the save repeats inside its transaction.
namespace OutMemoChecks {
using outmemo::CardPart;
using outmemo::RaisedStockQuantities;
} // namespace OutMemoChecks
