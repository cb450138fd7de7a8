#pragma once

#include "platform/ui/Form.h"

#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace db {
class Dataset;
}
namespace grid {
class StringGrid;
}

// The pick grid: the rows of a statement in a string grid, with a sum line
// and an export. In browse mode ("*" in crFields[0]) it can only be left
// with "返回&C".
class TPopGrid_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TPopGrid_F(QWidget* parent = nullptr);
    ~TPopGrid_F() override;

    QWidget* Panel1;
    QLabel* lViewSum;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    grid::StringGrid* StringGrid1;
    QAction* NViewSum;
    QAction* Excel1;
    QWidget* pSum;
    QLineEdit* eSum;
    QStatusBar* StatusBar1;

    // The query the rows come from, on the shared connection.
    std::unique_ptr<db::Dataset> Query1;
    // True once "确定&O" was pressed on a list with rows.
    bool Confirmed = false;

    void btnOKClick();
    void btnCancelClick();
    // "显示总计数": the sum line under the grid.
    void NViewSumClick();
    void Excel1Click();
    void StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect);
};

// Shows the statement's rows modally: fieldNames name the fields shown,
// captions their titles, both fieldCount long. More than the 27 entries of
// crFields is refused with a box. True when the operator confirmed a list
// with rows. crTable is emptied whatever happens.
bool ShowPickGrid(const QString& sql, const QStringList& fieldNames, const QStringList& captions,
                  int fieldCount);
