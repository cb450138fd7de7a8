#pragma once

#include "core/ports/FormRequests.h"
#include "platform/ui/Form.h"

#include <QStringList>

class QFrame;
class QLabel;
class QPainter;
class QPushButton;
class QRect;
class QTreeWidget;
class TComboSMEdit;
class TSMPanel;

namespace grid {
class StringGrid;
}

// "客户购物数量表": the quantity of each goods item that each ticked client
// bought, side by side in a string grid with a total column and a totals
// row. A modal window on the report centre's conditions; it only reads.
// The ticked clients are remembered in "ClientNumStat.emd" when it closes.
class TClientNumStat_F : public ui::Form {
    Q_OBJECT
  public:
    // The client list's columns.
    static constexpr int ClientIdCol = 0;
    static constexpr int ClientTickCol = 1;
    static constexpr int ClientNameCol = 2;
    // The grid's fixed columns; one column per ticked client follows.
    static constexpr int TotalColumn = 4;
    static constexpr int FirstClientColumn = 5;

    explicit TClientNumStat_F(const TDBVar::ClientNumStatRequest& request, QWidget* parent = nullptr);

    QFrame* pCaption = nullptr;
    QLabel* lCaption = nullptr;
    QLabel* lMaterial = nullptr;
    TComboSMEdit* eMaterial_ID = nullptr;
    TSMPanel* pMaterial_Name = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnExit = nullptr;
    QLabel* pTitle = nullptr;
    QLabel* pSubTitle = nullptr;
    QFrame* pClient = nullptr;
    QTreeWidget* dxTreeList1 = nullptr;
    QPushButton* btnSelAll = nullptr;
    QPushButton* btnSelNone = nullptr;
    grid::StringGrid* StringGrid1 = nullptr;
    QLabel* pFooter = nullptr;

    void btnOKClick();
    void btnSaveClick();
    void btnSelAllClick() { SetAllClients(true); }
    void btnSelNoneClick() { SetAllClients(false); }
    void eMaterial_IDBtnClick();
    void eMaterial_IDChange();

    void SetAllClients(bool ticked);
    // The ticked clients' ids, each once, in list order, into
    // "ClientNumStat.emd".
    void SaveSelectedClients();
    // The ticked clients in list order, an id listed twice (a client renamed
    // between sales) counted once under its first name.
    QStringList TickedClientIds() const;

  protected:
    void formClose() override;

  private:
    void runTable(const QString& goodsWhere);
    void StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect);

    QString reportMan_;
    QString reportDate_;
    QString periodText_;
    QString storeName_;
    QString extraWhere_;
};

namespace reports {

// The binding of the client table: the window on the request, modally.
void ShowClientNumStat(const TDBVar::ClientNumStatRequest& request);

} // namespace reports
