#pragma once

#include "goods/WareHouseIn/WareHouseInSql.h"

#include <QDialog>
#include <QHash>

#include <functional>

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
    // The grey name panel beside a code field; null for other fields.
    QLabel* namePanel(const QString& column) const { return names_.value(column); }
    // "新建大类&B", "新建中类&M", "新建小类&L": the class editors, then the name
    // panels again.
    void btnAddBigClick();
    void btnMidTypeClick();
    void btnAddSmallClick();
    // "同型号有库存的" and "√": goods of the same or a substitute model with stock.
    void btnPatternStockClick();
    void btnSameModelClick();
    // "帮助&H": how units split.
    void btnHelpClick();
    // The class editors by level ('B' top, 'M' middle, 'S' small), modal in
    // the program, planned in tests.
    static std::function<void(QChar level, const QString& top, const QString& middle)> openClassEditor;
    QPushButton* btnOK;
    QPushButton* btnExit;
    QPushButton *btnAddBig, *btnMidType, *btnAddSmall, *btnHelp, *btnPatternStock, *btnSameModel;
    QWidget* pNot_FW; // the goods-only fields
    QCheckBox* cbIsODC;
    QCheckBox* cbPriorNameOnNew;
    QString PriorName, PriorAbbr;
    QLabel* lHint;
    QLabel* lBar_NoOff; // in the barcode's place while the scanner switch is off
    QChar EditMode = QLatin1Char('0');
    QString GoodsWord = QStringLiteral("商品");
    QString OriginWord = QStringLiteral("产地");

  private:
    void build();
    void showName(const QString& column);
    bool classEditorAllowed();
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
    QHash<QString, QLabel*> names_;
    bool loading_ = false; // a row is being shown: category panels keep the stored names
};

namespace TDBVar {
// Goods of the substitute models (a comma list) other than the code, with
// stock; an empty list is refused with a message.
void PickSameModelGoods(const QString& materialId, const QString& models);
} // namespace TDBVar

namespace TDBVar {
struct GoodsFormRequest;
}
// Opens the form on the request's row; Run also runs it modally.
void ApplyGoodsFormRequest(TWareHouseIn_F& form, const TDBVar::GoodsFormRequest& request);
void RunGoodsFormRequest(const TDBVar::GoodsFormRequest& request);

// The class editor of one level ('B' big, 'M' middle, else small), as the
// goods windows' new-class commands open it.
void OpenGoodsClassEditor(QChar level, const QString& top, const QString& middle);
