#pragma once

#include "documents/BillSave.h"
#include "purchasing/Shared/BillLinesWindow.h"
#include "sales/PaperEntry/PaperKind.h"
#include "sales/PaperQuery/PaperQueryColumns.h"
#include "sales/PaperQuery/PaperQueryRules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QAction;
class QMenu;
class QPushButton;

namespace salesdoc {

class PaperEntryForm;

// What sets one paper query apart from the others beyond its statements
// (paperqry::PaperQueryStatements: statements, fields, labels, guard table):
// its rights and texts, and how its papers are opened, created and printed.
struct PaperQueryKind {
    paperqry::PaperQueryStatements statements;
    // The frame's options beyond the date range and the lines grid, which
    // the statements give (a kind's own way of listing an "or").
    QueryWindowOptions options;
    // The line columns summed in the footer (the goods name counts the lines).
    QStringList lineSums;
    QString browseCaption;       // "浏览报价单"
    QString printCaption;        // "打印价目表&P"; empty: the kind prints nothing
    QString modifyRight;         // modify and delete: "BQ"
    QString newRight;            // "BU"
    QString newCaption;          // "新建报价单"
    bool heldQuantity = false;   // the line item "预留数量"
    bool handBackByBatch = true; // false: OutArith "B" hides the hand-back
    // The kind's opener: browse '0' or modify 'E'.
    void (*open)(db::Dataset& query, grid::DataGrid* grid, QChar mode) = nullptr;
    // A new entry form of the kind, owned by the query.
    std::function<std::unique_ptr<PaperEntryForm>(QWidget* parent)> newForm;
    // The print of one paper from every line of the kind's view; empty when
    // the kind has no print.
    std::function<void(const QString& baseSql, const QString& number)> print;
};

// The query window the quotation, contract and reservation queries share:
// the papers of the unit above, the lines of the current paper below; the
// commands each state allows; browse, modify, new, delete, print and, in
// the outbound bill's pick, the hand-back of the paper's number.
class PaperQueryWindow : public purchasing::BillLinesWindow {
    Q_OBJECT
  public:
    QPushButton* btnUpdate;
    QPushButton* btnDel;
    QPushButton* btnOutPrice = nullptr; // none on a kind without print
    QPushButton* btnGetInfor;
    QPushButton* btnNewOutPrice;

    QAction* NOutView;

    QMenu* PopupMenu1;
    QAction* NRemainNum;
    QAction* NMaterial;
    QMenu* NHistory;
    QAction* NOutPriceHis;
    QAction* NInOutHis;
    QAction* NInHis;
    QAction* NOutHis;
    QAction* NHoldNum = nullptr; // the reservation query only
    QAction* NViewAllField2;

    const PaperQueryKind& queryKind() const { return kind_; }
    const PaperKind& paperKind() const;
    // The focused paper's number and state word.
    QString paperNo() const;
    QString paperState() const;

    void btnUpdateClick();
    void NOutViewClick();
    void btnDelClick();
    void btnOutPriceClick();
    void btnGetInforClick();
    void btnNewOutPriceClick();
    void NRemainNumClick();
    void NMaterialClick();
    void NOutPriceHisClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();
    void NHoldNumClick();

    // The columns the parameters and price rights leave out, also past
    // "显示所有列"; the openers call it last.
    Q_INVOKABLE void SetColumnVisibility() override;

  protected:
    PaperQueryWindow(const QString& instanceName, PaperQueryKind kind);

    // Asked before a modify once the right is checked; false stops it.
    virtual bool confirmModify() { return true; }
    // What the focused paper's state allows the operator.
    paperqry::PaperCommands commandsOfFocused() const;

    QString RightsLimits() const override;
    // The papers by date, then number: the newest last, where the cursor
    // goes after a search.
    QString FormFilters() const override;
    QString ShowAllSql() const override;
    void enableListCommands(bool rows) override;
    void showFocusedBill() override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildCommands();
    void buildLineGrid();
    void designList();
    void openPaper(QChar mode);

    PaperQueryKind kind_;
    QList<std::pair<QString, QString>> lineColumns_;
};

} // namespace salesdoc
