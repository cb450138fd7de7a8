#pragma once

#include "platform/ui/Form.h"

#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;

namespace db {
class Dataset;
}
namespace grid {
class StringGrid;
}
namespace TDBVar {
struct GoodsGroupFormRequest;
}

// A named goods group: its items with a default quantity and, with goods
// flow, a client, destination, fee and person in charge per row. Saved whole:
// the old rows and the new ones in one transaction.
class TMateGroup_F : public ui::Form {
    Q_OBJECT
  public:
    TMateGroup_F();

    // The grid's columns.
    enum Col {
        ColNo,
        ColId,
        ColName,
        ColClientId,
        ColClientName,
        ColDest,
        ColFee,
        ColPerson,
        ColNum,
        ColCount
    };

    QLineEdit* eMateGroup_Name;
    grid::StringGrid* StringGrid1;
    QLabel* lSelID;
    QLabel* pOprHint;
    QPushButton* btnAdd;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnLoc;
    QPushButton* btnInsert;
    QPushButton* btnDelete;
    QPushButton* btnHelp;
    QPushButton* btnExit;
    QMenu* pmGrid;
    QMenu* pmInsert;
    QAction* NLoc;
    QAction* NInsert;
    QAction* NDelete;
    QAction* NSelFW;

    // '0' idle, 'A' new group, 'E' modify.
    QChar EditMode = QLatin1Char('0');
    // Client, destination, fee and person columns are shown.
    bool FlowMode() const { return flow_; }

    // The opener's request: caption, New hidden, then the mode.
    void ApplyRequest(const TDBVar::GoodsGroupFormRequest& request);
    void LoadGroupRows(db::Dataset& query);
    void SetOprHint(const QString& hint);

    void btnAddClick();
    // False when a check or the database refused; the form then stays open.
    bool btnOKClick();
    void btnCancelClick();
    void btnLocClick();
    void btnDeleteClick();
    void btnHelpClick();
    void NSelFWClick();
    void InsertBefore();
    void InsertAfter();

    void PickRowGoods();
    void PickRowClient();
    // Enter in the grid, by mode and column.
    void GridEnter();
    bool CheckRowsBeforeSave();

  protected:
    bool closeQuery() override;
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void InitGroupGrid();
    void buildControls();
    void enterGrid();
    void setRowCommands(bool enabled);
    void nextRow(int col);
    void gridKeyPress(QChar& key);
    void gridKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void gridDoubleClick();
    void drawCell(QPainter& painter, int col, int row, const QRect& rect, bool fixed);
    QString title(int col) const;
    bool saveRows();
    bool save();

    bool flow_ = false;
};

namespace goods {

// The modal run of the group form; tests replace it to work the form.
extern std::function<void(TMateGroup_F& form)> RunGoodsGroupForm;
// The opener's hook: builds the form for the request and runs it.
void RunGoodsGroupRequest(const TDBVar::GoodsGroupFormRequest& request);

} // namespace goods
