#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;
class TSMEdit;

// "收银员交班": the cash in the drawer is counted against the cashier's cash
// total, the amount handed over is booked into the unit's cash book, and what
// stays in the drawer starts the next shift.
class TChangeCasher_F : public ui::Form {
    Q_OBJECT
    // Read by the menu once the window has closed: a booked change asks for
    // a new login.
    Q_PROPERTY(bool ShiftChanged MEMBER ShiftChanged)
  public:
    explicit TChangeCasher_F(QWidget* parent = nullptr);

    void Timer1Timer();
    void ShowRemainAmt();
    // True when the booking must stop.
    bool CheckAmounts();
    void btnOKClick();
    void btnCancelClick();
    void btnGoChangeClick();
    void btnChangeAmtClick();
    void btnPrnBarClick();
    void btnOpenCashBoxClick();

    QLabel* lTitle;
    QLabel* lNowAmt;
    TSMEdit* eNowAmt;
    QLabel* lRidAmt;
    TSMEdit* eRidAmt;
    QLabel* lRemainAmt;
    TSMEdit* eRemainAmt;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnPrnBar;
    QPushButton* btnOpenCashBox;
    QPushButton* btnGoChange;
    QWidget* pChangeAmt;
    QLabel* lChangeHint;
    QLabel* lChangedAmt;
    TSMEdit* eChangedAmt;
    QPushButton* btnChangeAmt;
    QWidget* StatusBar1;
    QLabel* StatusPanel0;
    QLabel* StatusPanel1;
    QTimer* Timer1;
    bool ShiftChanged = false;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void formClose() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The height with the adjustment panel shown.
    int FullHeight = 0;
};

namespace TZwVar {

// Writes "交班条.txt" (UTF-8) in the backup folder with the operator's takings
// of the day and the three amounts as given, and opens it. False when the
// file cannot be written.
bool WriteHandoverNote(const QString& nowAmt, const QString& ridAmt, const QString& remainAmt);
// One block of the note: the day's takings grouped by the column, then their
// total and a rule.
QStringList WriteHandoverNoteGroup(const QString& column);

} // namespace TZwVar
