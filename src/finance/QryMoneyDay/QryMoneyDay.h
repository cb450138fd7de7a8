#pragma once

#include "core/dialogs/ChildForm.h"
#include "platform/db/Dataset.h"

#include <QDate>

class QMenu;
class QPushButton;

namespace grid {
class DataGrid;
}

// "现金收支日报": the unit's money received and paid out, their net and the
// number of entries, one row per day, and the daily sheet of the day under
// the cursor. Opened by the report centre on a date range (DateFrom, DateTo)
// it reads the ledgers itself; without a range it shows the scratch rows its
// caller wrote. Its openers set the properties, then call OpenDays. The sheet's title, preparer and report
// date are taken when the window opens (the caption, Preparer, ReportDate) and kept, as is the unit the rows
// are of.
class TQryMoneyDay_F : public ChildForm {
    Q_OBJECT
    Q_PROPERTY(QDate DateFrom MEMBER DateFrom)
    Q_PROPERTY(QDate DateTo MEMBER DateTo)
    Q_PROPERTY(QString Preparer MEMBER Preparer)
    Q_PROPERTY(QString ReportDate MEMBER ReportDate)
  public:
    explicit TQryMoneyDay_F(const QString& instanceName = QStringLiteral("QryMoneyDay_F"));

    QWidget* Panel1;
    QPushButton* btnRptDay;
    QPushButton* btnExit;
    grid::DataGrid* dxDBGrid1;
    QMenu* pmdxGrid;
    db::Dataset QSearch;

    QDate DateFrom;
    QDate DateTo;
    QString Preparer;
    QString ReportDate;

    // Reads the days (the unit is the current one from then on) and hides
    // the progress bar the caller left.
    Q_INVOKABLE void OpenDays();
    // The daily sheet of the focused day; a day without an entry of any
    // amount says so instead.
    void btnRptDayClick();
    void dxDBGrid1DblClick();
    void N_EXCELClick();
    void NPrintClick();

  protected:
    void formClose() override;

  private:
    void openRows(const QString& sql);
    void enableSheet();
    QString baseSql() const;

    QString unit_;
    QString title_;
};
