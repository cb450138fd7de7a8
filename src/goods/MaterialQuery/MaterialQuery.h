#pragma once

#include "documents/QueryWindow/QueryWindow.h"

#include <functional>

class QAction;
class QMenu;
class QPushButton;

// The goods catalogue query: every column of the catalogue as a condition,
// service items ('F') or goods (any other mode) and never both, the use-state
// command, the stock written into the catalogue, and the item's histories.
class TMaterialQuery_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TMaterialQuery_F(const QString& instanceName, QChar mode = QLatin1Char('M'));

    const QChar Mode;

    QWidget* pCommands;
    QPushButton* btnStatus;
    QPushButton* btnViewRemain;
    QAction* NUseFlag_N;
    QAction* NRemain_Num;
    QMenu* NHistory;
    QAction* NInOutHis;
    QAction* NInHis;
    QAction* NOutHis;
    QAction* NChkHis;
    QAction* NHoldNum;
    QAction* NModiMateID;
    QAction* NPatternNum;

    // Hides the columns the parameters, the product kind and the price
    // rights leave out; a column hidden here stays hidden for good.
    Q_INVOKABLE void SetGridColumns() override;
    // The condition fields and grid-menu items of the mode.
    void SetQueryFields();

    void NUseFlag_NClick();
    void btnViewRemainClick();
    void NRemain_NumClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();
    void NChkHisClick();
    void NHoldNumClick();
    void NModiMateIDClick();
    void NPatternNumClick();
    // The enabling and captions the grid menu takes when it opens.
    void pmdxGridPopup();

    // The trimmed text of the current row's field; empty without rows.
    QString currentText(const QString& field) const;
    void locateGoods(const QString& id);
    bool hasRows() const;

    // The dictionary's modal use: the form is its caller's, not freed on close.
    bool ModalUse = false;

  protected:
    QString FormFilters() const override;
    QString ShowAllSql() const override;
    void UpdateCommands() override;
    void formClose() override;

  private:
    void buildCommands();
    void arrangeColumns();
    QString goodsName() const;
};

namespace goods {

// The dictionary's "查询&Q": the query in the dictionary's kind ('F' service
// items, any other goods), shown modally; the caller clears and then reads
// TDBVar's saved flag.
void RunCatalogueQueryModal(QChar kind);
// The modal run; tests replace it to work the window.
extern std::function<void(TMaterialQuery_F& form)> RunCatalogueQueryForm;

} // namespace goods
