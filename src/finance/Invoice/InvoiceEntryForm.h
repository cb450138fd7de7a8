#pragma once

#include "finance/Invoice/InvoiceSql.h"
#include "platform/ui/Form.h"

#include <QList>
#include <QString>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
namespace grid {
class StringGrid;
}

// The invoice entries of one saved goods line, in a modal window: each grid
// row one invoice (date, quantity, number, invoicer, money dates, remark,
// kind) with its amount and what is left of the line; saved whole with the
// line's invoice state. The sales and the purchase window differ only in
// their side.
class InvoiceEntryForm : public ui::Form {
    Q_OBJECT
  public:
    InvoiceEntryForm(const finance::InvoiceSide& side, const QString& name, QWidget* parent = nullptr);

    // Reads the line and its entries into the window; editable false browses
    // only. A sales line of a client barred from invoices is told and
    // browsed. False (told by the read) when the entries could not be read.
    bool OpenLine(const QString& goodsId, qint64 lineNo, const QString& billNo, const QString& unitPrice,
                  bool editable);

    void btnOKClick();
    void btnCancelClick();
    void btnInsertClick();
    void btnDeleteClick();
    void NInsertBeforeClick();
    void NInsertAfterClick();
    void StringGrid1Enter();
    void StringGrid1DblClick();
    void PickCellValue();
    // The footer and the computed columns; false (told) on a quantity that is
    // no number.
    bool CacuInvoiceSum();
    // True when a check failed (the cell selected, the message shown).
    bool CheckInvoiceRows();
    void GoToNextRow();

    bool Editable() const { return editable_; }
    bool ReturnLine() const { return billType_ == side_.returnKind; }
    const finance::InvoiceSide& Side() const { return side_; }

    QLabel* lTitle = nullptr; // loBillType_Name / liBillType_Name
    QLabel *lBillNo = nullptr, *lQuantity = nullptr, *lSumNum = nullptr, *lSumUnNum = nullptr;
    QLabel *eBillNo = nullptr, *eMaterial_ID = nullptr, *eMaterial_Name = nullptr,
           *eMaterial_Pattern = nullptr;
    QLabel *eQuantity = nullptr, *ePrice = nullptr, *eAmount = nullptr, *eLineNo = nullptr,
           *eInvoiceState = nullptr;
    QLabel *eSumNum = nullptr, *eSumUnNum = nullptr, *eSumBack_Amt = nullptr, *eSumUnUnBack_Amt = nullptr;
    grid::StringGrid* StringGrid1 = nullptr;
    QFrame* pBtn = nullptr;
    QPushButton *btnInsert = nullptr, *btnDelete = nullptr, *btnOK = nullptr, *btnCancel = nullptr;
    QMenu* SMPopupMenuBtn = nullptr;
    QAction *NInsertBefore = nullptr, *NInsertAfter = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void InitInvoiceGrid();
    void applyReturnCaptions();
    void enterKey();
    void gridKeyPress(QChar& key);
    void gridKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void pickDate();
    void pickStaff();
    void selectCell(int col, int row);
    QString cell(int col, int row) const;
    finance::InvoiceSave saveOfForm(const QList<QStringList>& rows) const;

    const finance::InvoiceSide& side_;
    bool editable_ = true;
    QString billType_ = QStringLiteral("1");
    QString goodsId_, billNo_, unitPrice_, lineQuantity_;
    qint64 lineNo_ = 0;
    QList<finance::LoadedInvoiceEntry> loaded_;
};

class TSaleInvoice_F : public InvoiceEntryForm {
    Q_OBJECT
  public:
    explicit TSaleInvoice_F(QWidget* parent = nullptr);
};

class TBuyInvoice_F : public InvoiceEntryForm {
    Q_OBJECT
  public:
    explicit TBuyInvoice_F(QWidget* parent = nullptr);
};

namespace finance {
// The window over one line of the side, modal, after the opener's checks;
// sets TDBVar::BillSaved after a save.
void OpenInvoiceEntry(const InvoiceSide& side, const QString& caption, const QString& goodsId,
                      const QString& lineNo, const QString& billNo, const QString& unitPrice, bool editable);
// Binds the sales and purchase invoice entries.
void BindInvoiceEntries();
} // namespace finance
