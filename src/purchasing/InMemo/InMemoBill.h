#pragma once

#include <QDate>
#include <QList>
#include <QString>

// One stock-in bill as the form holds it: the header controls and the grid
// lines as plain values, so that the checks, the statements and the save run
// without a window. Texts stay as typed (quantities and prices may carry
// separators until the checks normalise them); the form fills it from its
// controls and writes back what the checks changed.
struct InMemoLine {
    // The grid row (1 = the first line), for messages and focus.
    int row = 0;
    QString Bar_No;
    QString Material_ID;
    QString Material_Name;
    QString Material_Pattern;
    QString MaterialUnit_Name;
    QString Color_Name;
    QString In_Num;
    QString First_Price;
    QString Unit_Price;
    QString In_Amt;
    QString Batch_No;
    // "YYYY-MM-DD" once checked; typed as digits.
    QString Create_Date;
    // 6 or 8 digits.
    QString Valid_Date;
    QString Create_Addr;
    QString Authorize_No;
    QString StorePos_Name;
    QString Have_Num;
    QString Pre_RetailPrice;
    QString Pre_JobPrice;
    QString Face_Quali;
    QString Chk_Conclu;
    QString Tax_Rate;
    QString Row_Remark;
    QString StorePos_ID;
    QString Lowest_Price;
    // The saved line's price and quantity before this change.
    QString OldIn_Price;
    QString OldIn_Num;
    // The saved line's List_No; empty for a line not saved yet.
    QString List_No;

    bool named() const { return !Material_Name.trimmed().isEmpty(); }
    bool coded() const { return !Material_ID.trimmed().isEmpty() && named(); }
    bool saved() const { return !List_No.trimmed().isEmpty(); }
};

// The paper a bill is linked to, from the caption of lPaper_No.
enum class InMemoPaper { None, Order, Receipt };

// Which columns and header controls the form shows; the rules skip what is
// hidden.
struct InMemoShown {
    bool headerStore = true;      // eStorePos_ID (MutiStoreIn not "Y")
    bool storeCodeColumn = false; // colStorePos_ID has a positive width
    bool realAmt = true;          // eReal_Amt
    bool auditMan = false;        // eAudit_Man (pAudit)
    bool batch = false;           // colBatch_No
    bool createDate = false;      // colCreate_Date
    bool validDate = false;       // colValid_Date
    bool preRetailPrice = false;  // colPre_RetailPrice
    bool preJobPrice = false;     // colPre_JobPrice
    bool faceQuali = false;       // colFace_Quali
    bool chkConclu = false;       // colChk_Conclu
    bool rowRemark = false;       // colRow_Remark
    bool oldInPrice = false;      // colOldIn_Price: the price adjustment
    bool formVisible = true;      // the form is on screen (check 11 asks only then)
};

struct InMemoBill {
    QString ComUnit_ID;
    // 'A' new bill, 'E' modify (also special items and price adjustment),
    // 'V' audit, '0' idle, any other letter browse.
    QChar EditMode = 'A';
    // The form caption: "审核…" audit, "…特殊项…" special items, "入库调价"
    // price adjustment; the rules read the sub-mode from it.
    QString Caption;
    // "1" stock-in and opening stock, "2" purchase return, or the loaded
    // bill's own kind.
    QString InBillType = "1";
    // The opener's bill: its in-date as loaded ("YYYY-MM-DD").
    QString OldIn_Date;

    QDate In_Date;
    // The bill number: the preview for a new bill, the bill's own otherwise.
    QString InWare_No;
    QString StorePos_ID;
    QString StorePos_Name;
    QString Supplier_Com;
    QString SupplierCom_Name;
    // The concise interface's free-text supplier.
    QString mSupplier_Com;
    QString Invoice_No;
    QString AmtMode_ID;
    QString AmtMode_Name;
    QString In_Name;
    QString Should_Amt;
    QString Real_Amt;
    QString Owe_Amt;
    QString sPay_EndDays;
    QString ShouldPay_Date;
    QString Tax_Rate;
    QString InRemark;
    QString NumSum;

    InMemoPaper PaperKind = InMemoPaper::None;
    QString Paper_No;

    // The audit combo: 0 "通过", 1 "不通过", 2 "未审核", -1 none.
    int Audit_StateIndex = -1;
    QString Audit_Man;
    QString Audit_Date;

    QString Chk_Man;
    QString Keep_Man;
    QString Acc_Man;
    QString Buy_Man;

    // The captions of lShould_Amt and lReal_Amt, for check 19's question.
    QString ShouldAmtCaption = QStringLiteral("应付金额");
    QString RealAmtCaption = QStringLiteral("实付金额");

    InMemoShown shown;
    QList<InMemoLine> lines;

    bool isAuditCaption() const { return Caption.contains(QStringLiteral("审核")); }
    bool isSpecialItems() const { return Caption.contains(QStringLiteral("特殊项")); }
    bool isPriceAdjustment() const { return Caption == QStringLiteral("入库调价"); }
    bool isReturn() const { return InBillType == QStringLiteral("2"); }
    bool isNew() const { return EditMode == QChar('A'); }
    // 'V' passed, 'U' not passed, 'I' not audited.
    QChar auditLetter() const {
        return Audit_StateIndex == 0 ? QChar('V') : Audit_StateIndex == 1 ? QChar('U') : QChar('I');
    }
};
