#pragma once

#include "platform/ui/Form.h"

#include <QListWidget>
#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QMimeData;
class QPushButton;
class QShowEvent;

namespace db {
class Dataset;
}

// The list of chosen fields: its entries are put in order by dragging one of
// them onto another. A drag carries only the row it started from, and only
// this list's own drags are taken.
class TFieldOrderList : public QListWidget {
    Q_OBJECT
  public:
    explicit TFieldOrderList(QWidget* parent = nullptr);

    // What a drag of the entry in `row` carries.
    QMimeData* dragData(int row) const;

  protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// "选择打印数据": the user picks the fields of the document's rows that a new
// template lays out, and their order. The caller gives it the rows, shows it
// modally and, after OK, reads Result: the names of the chosen fields (not
// their captions) in the order of the chosen list.
class TQRSMdata_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TQRSMdata_F(QWidget* parent = nullptr);

    // The rows whose fields are offered; opened here when closed.
    void SetDataSet(std::shared_ptr<db::Dataset> rows);

    // A new template takes at most this many fields; more are added in the
    // designer afterwards.
    static constexpr int MaxNewFields = 9;

    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QListWidget* AvailableFields = nullptr;
    TFieldOrderList* SelectedFields = nullptr;
    QPushButton *AddOne = nullptr, *AddAll = nullptr, *RemoveOne = nullptr, *RemoveAll = nullptr;
    QPushButton *ContinueBtn = nullptr, *CancelBtn = nullptr;

    // Filled by 确定; empty when nothing was chosen or the dialog was cancelled.
    QStringList Result;

    void AddOneClick();
    void AddAllClick();
    void RemoveOneClick();
    void RemoveAllClick();
    void AvailableFieldsClick();
    void SelectedFieldsClick();
    void ContinueBtnClick();
    void CancelBtnClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void fillAvailableFields();
    void setButtons();

    std::shared_ptr<db::Dataset> rows_;
    bool filled_ = false;
};
