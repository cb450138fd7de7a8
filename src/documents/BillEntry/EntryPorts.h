#pragma once

#include <QString>

// What the openers set on and call of each entry form besides the fields of
// BillEntryForm and its named components. A form derives from BillEntryForm
// and from its port, and registers itself in FormRegistry under its class
// name.

// The stock-in bill.
class InMemoPort {
  public:
    virtual ~InMemoPort() = default;
    QString InBillType;
    QString OldIn_Date;
    virtual void CacuInSum() = 0;
};

// The supplier receipt.
class ReceiptPort {
  public:
    virtual ~ReceiptPort() = default;
    QString OldReceiptNo;
    virtual void CacuReceiptSum() = 0;
};

// The purchase order.
class InDentPort {
  public:
    virtual ~InDentPort() = default;
    QString OldInDentNo;
    virtual void CacuInDentSum() = 0;
};

// The outbound bill.
class OutMemoPort {
  public:
    virtual ~OutMemoPort() = default;
    QString OutBillType;
    QString OldAmtMode_ID;
    QString OldOut_Date;
    QString OldOReal_Amt;
    // Builds the grid StringGrid1 and names its columns.
    virtual void SetOutGrid() = 0;
    virtual void ShowCarFields(bool visible) = 0;
    virtual void ShowPaperMenus(bool visible) = 0;
    virtual void SetTransferFace() = 0;
    virtual void SetMateBadFace() = 0;
    virtual void CacuOutSum(bool flag) = 0;
    virtual void ShowClientOweBills() = 0;
    virtual void ShowClientHistorySums() = 0;
    virtual void ShowPrizeShouldAmt() = 0;
};

// The monthly goods flow sheet.
class MateFlowPort {
  public:
    virtual ~MateFlowPort() = default;
    QString FlowPeriod;
    // Loads the unit's rows of the month of eYear and eMonth.
    virtual void LoadFlowRows(QChar mode) = 0;
    virtual void CacuFlowSum() = 0;
};

// The stocktaking sheet.
class ChkInPort {
  public:
    virtual ~ChkInPort() = default;
    virtual void CacuCheckSum() = 0;
};

// The drug maintenance record.
class MediCarePort {
  public:
    virtual ~MediCarePort() = default;
    virtual void CacuCareSum() = 0;
};

// The client receipt; its save outside new mode runs ReverseSql first.
class SupplyInPort {
  public:
    virtual ~SupplyInPort() = default;
    QString OldComeNo;
    QString ReverseSql;
};

// The supplier payment; its save outside new mode runs ReverseSql first.
class GoAmtPort {
  public:
    virtual ~GoAmtPort() = default;
    QString OldGoNo;
    QString ReverseSql;
};

// The repair settlement.
class CarSettlePort {
  public:
    virtual ~CarSettlePort() = default;
    // Loads the repair order of eFix_No and the saved settlement rows.
    virtual void LoadCarFixToSettle(QChar mode) = 0;
};

// The quotation.
class OutPricePort {
  public:
    virtual ~OutPricePort() = default;
    virtual void CacuPriceSum() = 0;
};

// The repair order.
class CarFixPort {
  public:
    virtual ~CarFixPort() = default;
    QString OldFix_ID;
    QString OldSendCar_Man;
    // Character n '1' ticks attachment box n.
    virtual void SetAttachmentChecks(const QString& followSlave) = 0;
    virtual void CacuWorkFee() = 0;
};

// The reservation slip.
class HoldPort {
  public:
    virtual ~HoldPort() = default;
    virtual void CacuHoldSum() = 0;
};

// The outpatient record with prescriptions.
class RecRecipePort {
  public:
    virtual ~RecRecipePort() = default;
    virtual void CacuWestRecipeSum() = 0;
    virtual void CacuCnRecipeSum() = 0;
};

// The sales contract.
class PactPort {
  public:
    virtual ~PactPort() = default;
    virtual void CacuPactSum() = 0;
};
