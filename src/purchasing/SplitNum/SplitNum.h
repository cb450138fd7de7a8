#pragma once

#include "platform/ui/Form.h"

#include <QStringList>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TSMEdit;

// The pack-split dialog: converts one quantity between the middle unit (a
// box) and the small unit (a piece) for a line of the stock-in or outbound
// grid. The callers create it by class name and reach it through its
// properties and component names only.
class TSplitNum_F : public ui::Form {
    Q_OBJECT
    // "I": into stock, boxes to pieces (quantity × factor); anything else:
    // outbound, pieces to a fraction of a box (quantity ÷ factor).
    Q_PROPERTY(QString SplitMode MEMBER SplitMode)
    // Set when the dialog closed through its OK button.
    Q_PROPERTY(bool SplitOK MEMBER SplitOK)
  public:
    explicit TSplitNum_F(QWidget* parent = nullptr);

    void Recalc();
    void ePack_NumKeyPress(TSMEdit* edit, QChar& key);
    void btnOKClick();
    void btnCancelClick();

    QLabel* Label2;
    QLabel* Label3;
    TSMEdit* eNum1;
    QLabel* lUnit1;
    QLabel* lPack_Num;
    TSMEdit* ePack_Num;
    QLabel* Label1;
    QLabel* lPercentAward;
    TSMEdit* eNum2;
    QLabel* lUnit2;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPlainTextEdit* eMemoHint;

    QString SplitMode;
    bool SplitOK = false;
};

namespace purchasing {

// What a caller hands the pack-split dialog.
struct PackSplitRequest {
    // The caller's menu item caption.
    QString caption;
    // 'I' into stock, 'O' outbound.
    QChar mode;
    // The captions of the units before and after the conversion.
    QString unit1;
    QString unit2;
    // The catalogue's pack size.
    QString packNum;
    QStringList hint;
};

// The statement that reads a goods item's pack size, middle and small unit.
QString BuildPackUnitsSql(const QString& goodsId);

// Runs the pack-split dialog modally: the converted quantity's text once the
// user confirmed, nothing after Cancel, or when the dialog is not installed
// (the user is told).
std::optional<QString> RunPackSplit(const PackSplitRequest& request);

} // namespace purchasing
