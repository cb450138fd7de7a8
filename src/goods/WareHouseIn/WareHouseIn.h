#pragma once

#include "goods/WareHouseIn/WareHouseInSql.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The goods entry form: one goods or service item, new ('A'), modify ('E') or
// browse ('E' with the fields disabled and Save hidden).
class TWareHouseIn_F : public QDialog {
    Q_OBJECT
  public:
    explicit TWareHouseIn_F(QWidget* parent = nullptr);

    void BeginNewRecord();
    // 'E' opens the row for modify; any other character shows it only.
    bool LoadMaterialForEdit(QChar mode, const QString& materialId);
    void ShowMaterialRow(const QString& sql);
    void btnOKClick();
    // The reduced face of a service item (top class "FW"); nothing otherwise.
    void SetServiceFace();
    void btnExitClick();
    // The picker of a looked-up field; it fills the field unless cancelled.
    void Lookup(const QString& column);
    // After an insert: the kept fields back, a fresh code.
    void PrepareNextRecord(const MaterialValues& saved);
    // Closing stores "自动回带上条记录的名称" for the next new record.
    void done(int result) override;
    // The price formulas and the self-pay rule, run when a field is left.
    void fieldLeft(const QString& column);
    // Shows the fields the parameters, rights and product call for.
    void ApplyFieldVisibility();
    // Enter in a field: on to the next field, along the form's own routes.
    void enterPressed(const QString& column);
    // Enter on "是OTC" goes to the save button.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* field(const QString& column) const { return edits_.value(column); }
    QPushButton* btnOK;
    QPushButton* btnExit;
    QCheckBox* cbIsODC;
    QCheckBox* cbPriorNameOnNew;
    QString PriorName, PriorAbbr;
    QLabel* lHint;
    QChar EditMode = QLatin1Char('0');
    QString GoodsWord = QStringLiteral("商品");
    QString OriginWord = QStringLiteral("产地");

  private:
    MaterialValues enteredValues() const;
    void setFieldsEnabled(bool enabled);
    void setComputed(const QString& column, const QString& text);
    QHash<QString, QLineEdit*> edits_;
    // What the row held, by column: a number the user did not edit is written
    // back as stored, not as its shown (formatted) text.
    MaterialValues stored_;
    QHash<QString, bool> edited_;
    QHash<QWidget*, QWidget*> labels_;
    QHash<QString, QPushButton*> lookups_;
};

namespace TDBVar {
struct GoodsFormRequest;
}
// Opens the form on the request's row; Run also runs it modally.
void ApplyGoodsFormRequest(TWareHouseIn_F& form, const TDBVar::GoodsFormRequest& request);
void RunGoodsFormRequest(const TDBVar::GoodsFormRequest& request);
