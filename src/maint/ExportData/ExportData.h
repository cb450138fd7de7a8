#pragma once

#include "platform/ui/Form.h"

#include <QHash>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;

// The data export window: writes the exchange file of its kind from the
// tables whose boxes are ticked. The menu sets the pages shown and the kind.
class TExportData_F : public ui::Form {
    Q_OBJECT
    // 'C' upload, 'F' distribution, 'K' remote warehouse, 'O' head-office
    // finance; empty for the code and system-table exports.
    Q_PROPERTY(QString ExportKind READ exportKind WRITE setExportKind)
    // The pages shown: "C" code, "D" data, "S" system tables, any together.
    Q_PROPERTY(QString Pages READ pages WRITE setPages)
  public:
    explicit TExportData_F(QWidget* parent = nullptr);

    QString exportKind() const { return ExportKind; }
    // Kind 'F' also takes the distribution set-up: every box untouched and
    // hidden but the stock and rights boxes, and the unit selector empty.
    void setExportKind(const QString& kind);
    QString pages() const { return pages_; }
    void setPages(const QString& pages);

    // Writes the whole file for the current kind and pages.
    void ExportTables(const QString& fileName);

    QTabWidget* pcMain = nullptr;
    QWidget* tsCode = nullptr;
    QWidget* tsData = nullptr;
    QWidget* tsSYS = nullptr;
    QPushButton* btnExportFile = nullptr;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnSelectNone = nullptr;
    QPushButton* btnExit = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* lCom = nullptr;
    QLineEdit* eComUnit_ID = nullptr;
    QPushButton* btnComUnit_ID = nullptr;
    QLineEdit* eComUnit_Name = nullptr;
    // The check box of a name ("cbaMaterial"); null for an unknown one.
    QCheckBox* box(const QString& name) const { return boxes_.value(name); }

  private:
    void btnExportFileClick();
    void eComUnit_IDChange();
    void btnComUnit_IDClick();
    void MaterialClick();
    void GroupPowerClick();
    bool boxChosen(const QString& name) const;
    void showStatus(const QString& text);

    QString ExportKind;
    QString pages_ = QStringLiteral("CDS");
    QHash<QString, QCheckBox*> boxes_;
};

namespace TDBVar {

// The code export (right "AY") and the system-table export, each with only its
// page, shown modally.
void ShowCodeExport();
void ShowSystemTableExport();

} // namespace TDBVar
