#pragma once

#include "core/dialogs/ChildForm.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TSMEdit;

// The calculator: a running total with its tape and, on SQL Server, an
// expression the database works out. One window, kept on top.
class TCaculator_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TCaculator_F(QWidget* parent = nullptr);

    QLineEdit* eResult;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QPlainTextEdit* eExpression;
    TSMEdit* eInput;
    QLabel* lFigure;
    TSMEdit* eFigure;
    QPushButton* Button1;
    QPushButton* btnSubject;
    QPushButton* btnWinCal;
    QPushButton* btnExit;
    QLabel* StatusBar1;

    void ShowStatusHint(const QString& text);
    void eInputReturn();
    void eFigureReturn();
    void eFigureChange();
    void Button1Click();
    void PageControl1Change();
    void btnWinCalClick();
    void btnSubjectClick();

  private:
    void resetInput();
};

namespace TDBVar {

// Opens the calculator once ("Caculator_F" among the open windows) and brings
// it to the front with its running-total line focused.
void ShowCalculator();
// Opens the tax and fee calculator once ("TaxFeeCal_F").
void ShowTaxFeeCalculator();

} // namespace TDBVar
