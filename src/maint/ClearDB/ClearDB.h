#pragma once

#include "maint/ClearDB/ClearDBSql.h"
#include "platform/ui/Form.h"

#include <optional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The data clearing: empties whole groups of tables (sample data before
// first use) and prunes old settled bills.
class TClearDB_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TClearDB_F(QWidget* parent = nullptr);

    void btnCleanOutClick();
    void btnCleanInClick();
    // One button of the emptying page.
    void clearGroupClick(maint::ClearGroup group);

    QLabel* lWarning;
    QPushButton* btnExit;
    QTabWidget* PageControl1;
    QWidget* tsCleanInfor;
    QWidget* tsClearDB;

    QGroupBox* gbOut;
    QLabel* lOutNote1;
    QLabel* lOutNote2;
    QLabel* lOutFrom;
    QDateEdit* eStartDate;
    QLabel* lOutTo;
    QDateEdit* eEndDate;
    QCheckBox* cbSaveScore;
    QPushButton* btnCleanOut;
    QGroupBox* gbIn;
    QLabel* lInNote1;
    QLabel* lInNote2;
    QLabel* lInFrom;
    QDateEdit* eStartDateIn;
    QLabel* lInTo;
    QDateEdit* eEndDateIn;
    QPushButton* btnCleanIn;
    QLabel* lCleanNote;

    QPushButton* Button2;
    QPushButton* btnBiz;
    QPushButton* btnSupplier;
    QPushButton* btnClient;
    QPushButton* btnGSP;
    QPushButton* btnCashFlow;
    QPushButton* btnFix;
    QPushButton* btnCarPre;
    QPushButton* btnComUnit;
    QLabel* lBizNote;
    QLabel* lAllNote;
    QLabel* lCashFlow;

  private:
    void FormCreate();
    // The statements that carry the points of the bills about to go forward
    // as one outbound row per client; nothing when they could not be read.
    std::optional<QStringList> pointsCarriedForward(const QString& condition);
    void afterAllInfoCleared();
};

namespace TDBVar {

// Empties the business tables as one transaction; true when it went through.
bool ClearBusinessTables(QChar mode);

} // namespace TDBVar

namespace maint {

// The clearing window under the caption, modal; mode 'I' starts on the
// emptying page. TDBVar::ShowClearDatabase reaches it on the database server
// only.
void ShowClearDatabaseWindow(const QString& caption, QChar mode);

} // namespace maint
