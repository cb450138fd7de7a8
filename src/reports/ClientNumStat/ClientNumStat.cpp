/*
 * Runs the client purchase quantity window. The constructor lays out a caption bar with the goods
 * edit and the buttons, the client list with its tick boxes, a hidden string grid and the title,
 * subtitle and footer labels, and wires every button but Exit through ui::guarded. A run starts
 * from the OK button, from the goods picker or from a typed goods code that names a goods item. It
 * reads the goods and the grouped cells through the ClientNumStatSql statements, lays out the rows
 * with ClientNumRows and shows the grid with one column per ticked client. When the window closes,
 * the ticked ids are written to a file.
 */
#include "reports/ClientNumStat/ClientNumStat.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMPanel.h"
#include "core/grids/GridRows.h"
#include "core/grids/StringGridExport.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/sql/ValueQueries.h"
#include "core/workstation/TextFiles.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "reports/ClientNumStat/ClientNumStatSql.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace reports::clientnumstat {

// The client list is tall while no table has been run, and shrinks to 168 once a run shows the
// grid below it.
constexpr int clientPanelAtCreation = 372;
constexpr int clientPanelAfterRun = 168;
const QColor dataBackground(232, 232, 232);

// A fixed-height label, used for the title, the subtitle and the footer, which the Excel export
// reads back.
QLabel* headerLine(QWidget* parent, const char* name, const QString& text, int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedHeight(height);
    return label;
}

} // namespace reports::clientnumstat

namespace clientnumstat = reports::clientnumstat;

// Of the request's fields, only extraWhere_ reaches the statements built here.
TClientNumStat_F::TClientNumStat_F(const TDBVar::ClientNumStatRequest& request, QWidget* parent)
    : ui::Form(parent), reportMan_(request.reportMan), reportDate_(request.reportDate),
      periodText_(request.periodText), storeName_(request.storeName), extraWhere_(request.extraWhere) {
    setObjectName(QStringLiteral("ClientNumStat_F"));
    setWindowTitle(request.caption);
    resize(780, 600);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    pCaption = new QFrame(this);
    pCaption->setObjectName(QStringLiteral("pCaption"));
    pCaption->setFixedHeight(40);
    ui::place(pCaption, {
                            {"lCaption",
                             ui::make<QLabel>(lCaption),
                             request.caption,
                             {8, 8, 160, 24},
                             ui::pointFont(QStringLiteral("黑体"), 14, true)},
                            {"lMaterial", ui::make<QLabel>(lMaterial), TSysPara.GoodsWord, {176, 12, 40, 17}},
                            {"eMaterial_ID", ui::make<TComboSMEdit>(eMaterial_ID), {}, {218, 8, 100, 22}},
                            {"pMaterial_Name", ui::make<TSMPanel>(pMaterial_Name), {}, {320, 8, 160, 22}},
                            {"btnOK", ui::make<TSMBitBtn>(btnOK), "统计&Q", {490, 7, 80, 25}},
                            {"btnSave", ui::make<TSMBitBtn>(btnSave), "存成EXCEL &A", {572, 7, 110, 25}},
                            {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {684, 7, 80, 25}},
                        });
    column->addWidget(pCaption);
    pTitle = clientnumstat::headerLine(this, "pTitle", request.title, 28);
    pTitle->setFont(ui::pointFont(QStringLiteral("宋体"), 12, true));
    column->addWidget(pTitle);
    pSubTitle = clientnumstat::headerLine(this, "pSubTitle", request.subTitle, 22);
    column->addWidget(pSubTitle);

    pClient = new QFrame(this);
    pClient->setObjectName(QStringLiteral("pClient"));
    pClient->setFixedHeight(clientnumstat::clientPanelAtCreation);
    auto* clientColumn = new QVBoxLayout(pClient);
    clientColumn->setContentsMargins(4, 2, 4, 2);
    auto* clientButtons = new QFrame(pClient);
    clientButtons->setFixedHeight(30);
    ui::place(clientButtons, {
                                 {"btnSelAll", ui::make<TSMBitBtn>(btnSelAll), "全选&A", {0, 2, 80, 25}},
                                 {"btnSelNone", ui::make<TSMBitBtn>(btnSelNone), "全不选&N", {84, 2, 80, 25}},
                             });
    // The clients form a flat list, so no root decoration is drawn.
    dxTreeList1 = new QTreeWidget(pClient);
    dxTreeList1->setObjectName(QStringLiteral("dxTreeList1"));
    dxTreeList1->setRootIsDecorated(false);
    dxTreeList1->setHeaderLabels(
        {QStringLiteral("客户编号"), QStringLiteral("是否统计"), QStringLiteral("客户名称")});
    dxTreeList1->header()->resizeSection(ClientIdCol, 120);
    dxTreeList1->header()->resizeSection(ClientTickCol, 70);
    // An id may be listed more than once. TickedClientIds counts it only once.
    for (const TDBVar::ClientNumStatRequest::Client& client : request.clients) {
        auto* item = new QTreeWidgetItem(dxTreeList1);
        item->setText(ClientIdCol, client.id);
        item->setText(ClientNameCol, client.name);
        item->setCheckState(ClientTickCol, client.ticked ? Qt::Checked : Qt::Unchecked);
    }
    clientColumn->addWidget(clientButtons);
    clientColumn->addWidget(dxTreeList1, 1);
    column->addWidget(pClient);

    // Five columns at least, so that the four fixed ones always leave one to
    // scroll.
    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // With default drawing off, StringGrid1DrawCell paints every cell, headings included.
    StringGrid1->defaultDrawing = false;
    StringGrid1->rowSelect = true;
    // Columns 0 to 4 hold the row number, the goods id, name and pattern, and the row total.
    // Client columns are added by a run.
    StringGrid1->setColCount(FirstClientColumn);
    StringGrid1->setRowCount(2);
    const struct {
        int col;
        QString heading;
        int width;
    } fixedColumns[] = {{0, QString(), 30},
                        {1, TSysPara.GoodsWord + QStringLiteral("编号"), 90},
                        {2, TSysPara.GoodsWord + QStringLiteral("名称"), 150},
                        {3, QStringLiteral("规格型号"), 90},
                        {TotalColumn, QStringLiteral("合 计"), 70}};
    for (const auto& c : fixedColumns) {
        StringGrid1->setCell(c.col, 0, c.heading);
        StringGrid1->setColWidth(c.col, c.width);
    }
    StringGrid1->hide();
    column->addWidget(StringGrid1, 1);
    column->addStretch(0);
    pFooter = clientnumstat::headerLine(this, "pFooter", request.footer, 22);
    column->addWidget(pFooter);

    // btnSave is only enabled after a run has filled the grid.
    TMVars::InitFormControls(this);
    btnSave->setEnabled(false);
    setCancelButton(btnExit);

    // Turns a member function into a slot that calls it inside ui::guarded.
    const auto handler = [this](void (TClientNumStat_F::*method)()) {
        return [this, method] { ui::guarded([this, method] { (this->*method)(); }); };
    };
    connect(btnOK, &QPushButton::clicked, this, handler(&TClientNumStat_F::btnOKClick));
    connect(btnSave, &QPushButton::clicked, this, handler(&TClientNumStat_F::btnSaveClick));
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
    connect(btnSelAll, &QPushButton::clicked, this, handler(&TClientNumStat_F::btnSelAllClick));
    connect(btnSelNone, &QPushButton::clicked, this, handler(&TClientNumStat_F::btnSelNoneClick));
    eMaterial_ID->OnBtnClick = handler(&TClientNumStat_F::eMaterial_IDBtnClick);
    // This fires on every keystroke and on setText. The picker blocks it so that a picked code
    // does not start a second run.
    connect(eMaterial_ID, &QLineEdit::textChanged, this, handler(&TClientNumStat_F::eMaterial_IDChange));
    StringGrid1->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect,
                                     grid::CellState) { StringGrid1DrawCell(painter, col, row, rect); };
}

// Sets or clears the tick of every listed client.
void TClientNumStat_F::SetAllClients(bool ticked) {
    for (int i = 0; i < dxTreeList1->topLevelItemCount(); ++i)
        dxTreeList1->topLevelItem(i)->setCheckState(ClientTickCol, ticked ? Qt::Checked : Qt::Unchecked);
}

// Ids are compared after trimming, so "C01 " and "C01" are one client. If the first copy is
// unticked, a later ticked copy still counts.
QStringList TClientNumStat_F::TickedClientIds() const {
    QStringList ids;
    for (int i = 0; i < dxTreeList1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = dxTreeList1->topLevelItem(i);
        const QString id = item->text(ClientIdCol).trimmed();
        if (item->checkState(ClientTickCol) == Qt::Checked && !ids.contains(id))
            ids << id;
    }
    return ids;
}

// Ids are written one per line. With nothing ticked, an empty text is still written to the same
// path.
void TClientNumStat_F::SaveSelectedClients() {
    const QStringList ids = TickedClientIds();
    const QString path = TMVars::EmdPath(QStringLiteral("ClientNumStat"));
    if (ids.isEmpty())
        TMVars::WriteLineToFile(QString(), path);
    else
        TMVars::WriteLineToFile(ids.join(QLatin1Char('\n')), path);
}

// This runs on every close, whether from Exit or from the window frame.
void TClientNumStat_F::formClose() {
    SaveSelectedClients();
}

// While a run has the button disabled, a call from the picker or the goods edit returns at once.
void TClientNumStat_F::btnOKClick() {
    if (!btnOK->isEnabled())
        return;
    // The progress display lasts for the whole run.
    const TDBVar::ProgressRun progress;
    // However the run ends, the goods edit and the button are back and the
    // first four columns stay in view while the clients scroll.
    const auto restore = qScopeGuard([this] {
        StringGrid1->setFixedCols(4);
        eMaterial_ID->setEnabled(true);
        btnOK->setEnabled(true);
    });
    // The list shrinks and the old rows are cleared before any query runs. A refused or empty run
    // therefore leaves the grid without its old rows.
    pClient->setFixedHeight(clientnumstat::clientPanelAfterRun);
    TDBVar::StepProgress(10);
    // Only one column stays fixed while the grid is cleared and resized. The guard sets four again
    // once the client columns exist.
    StringGrid1->setFixedCols(1);
    TMVars::ClearGridRowsFrom(StringGrid1, 1);
    // A blank goods edit adds no goods condition, so every goods item sold under the report's
    // condition is listed.
    runTable(reports::ClientNumGoodsWhere(eMaterial_ID->text()));
}

// The goods come first: with none there is nothing to show, and the ticked clients are not
// checked. Only then is the client count checked, before the cells statement runs. For example, 21
// ticked clients give the warning and no cells are read.
void TClientNumStat_F::runTable(const QString& goodsWhere) {
    QList<QStringList> goods;
    {
        db::Dataset query;
        if (!TMVars::OpenQuery(query, reports::ClientNumGoodsSql(extraWhere_, goodsWhere)))
            return;
        for (query.first(); !query.eof(); query.next())
            goods << QStringList{query.text(0).trimmed(), query.text(1).trimmed(), query.text(2).trimmed()};
    }
    if (goods.isEmpty()) {
        TDBVar::HideProgress();
        TMVars::ShowInfo(QStringLiteral("没有满足条件的记录！"));
        return;
    }
    const QStringList clients = TickedClientIds();
    const QString refusal = reports::ClientCountRefusal(int(clients.size()));
    if (!refusal.isEmpty()) {
        TDBVar::HideProgress();
        TMVars::ShowWarning(refusal);
        return;
    }

    // Both controls stay disabled until the scope guard in btnOKClick turns them on again, however
    // runTable returns.
    eMaterial_ID->setEnabled(false);
    btnOK->setEnabled(false);
    QList<reports::ClientNumCell> cells;
    {
        db::Dataset query;
        if (!TMVars::OpenQuery(query, reports::ClientNumCellsSql(TDBVar::state().CurComUnit_ID, clients,
                                                                 extraWhere_, goodsWhere)))
            return;
        for (query.first(); !query.eof(); query.next())
            cells.append({query.text(0), query.text(1), query.value(2).toDouble()});
    }
    // One row per goods item in id order, then the totals row.
    const QList<QStringList> rows = reports::ClientNumRows(goods, clients, cells);

    StringGrid1->show();
    // Row 0 keeps the headings, so the rows start at row 1.
    StringGrid1->setRowCount(int(rows.size()) + 1);
    StringGrid1->setColCount(int(clients.size()) + FirstClientColumn);
    // A client's heading is the name on the first list row with that trimmed id, ticked or not.
    for (int i = 0; i < clients.size(); ++i) {
        QString name;
        for (int r = 0; r < dxTreeList1->topLevelItemCount() && name.isEmpty(); ++r)
            if (dxTreeList1->topLevelItem(r)->text(ClientIdCol).trimmed() == clients.at(i))
                name = dxTreeList1->topLevelItem(r)->text(ClientNameCol);
        StringGrid1->setCell(FirstClientColumn + i, 0, name);
        // For example, a name of 4 Chinese characters is 8 GBK bytes, which gives 64 pixels.
        StringGrid1->setColWidth(FirstClientColumn + i, reports::ClientColumnWidth(name));
    }
    // The rows start at grid column 1, because column 0 takes the row numbers from NumberGridRows.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            StringGrid1->setCell(c + 1, r + 1, rows.at(r).at(c));
    TMVars::NumberGridRows(StringGrid1);
    TDBVar::StepProgress(10);
    btnSave->setEnabled(true);
}

void TClientNumStat_F::btnSaveClick() {
    // The file name is the window title followed by the login date in parentheses.
    TMVars::ExportStringGridToExcel(*StringGrid1, windowTitle() + "(" + TMVars::state().LoginDateText + ")",
                                    windowTitle(), pTitle->text(), pSubTitle->text(), pFooter->text());
}

// Services have their own picker: only goods are offered.
void TClientNumStat_F::eMaterial_IDBtnClick() {
    // Clearing the first result field means a cancelled picker leaves it empty, and the method
    // then returns without a run.
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoods(QString(),
                      " and substring(" + TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2) +
                          ")<>'FW' ",
                      QLatin1Char('M'));
    const QString picked = TCodeResult.crFields[0].trimmed();
    if (picked.isEmpty())
        return;
    {
        // Blocking the signal keeps eMaterial_IDChange from looking the code up and starting its
        // own run, so only the btnOKClick below runs the table.
        const QSignalBlocker quiet(eMaterial_ID);
        eMaterial_ID->setText(picked);
    }
    pMaterial_Name->setText(TCodeResult.crFields[1].trimmed());
    btnOKClick();
}

// A typed code that names a goods item in use runs the table at once.
void TClientNumStat_F::eMaterial_IDChange() {
    // A blank edit or an unknown code gives an empty name: the name panel is cleared and no run
    // starts.
    const QString goods = eMaterial_ID->text().trimmed();
    const QString name = goods.isEmpty() ? QString()
                                         : TMVars::LookupFieldByKey(QStringLiteral("Material_ID"),
                                                                    QStringLiteral("Material_Name"),
                                                                    QStringLiteral("aMaterial"), goods);
    pMaterial_Name->setText(name);
    if (!name.isEmpty())
        btnOKClick();
}

// Data cells on light grey, titles and row numbers on the button colour; the
// codes and names green, the pattern (规格型号) blue, the row totals red. Numbers
// to the right.
void TClientNumStat_F::StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    // The title row and the row-number column are not data cells.
    const bool data = row > 0 && col > 0;
    QColor colour = Qt::black;
    if (col == 1 || col == 2)
        colour = Qt::darkGreen;
    else if (col == 3)
        colour = Qt::blue;
    else if (col == TotalColumn)
        colour = Qt::red;
    painter.save();
    painter.setBrush(data ? QBrush(clientnumstat::dataBackground) : StringGrid1->palette().button());
    painter.setPen(colour);
    // There are three alignments: the headings and the row numbers share one, columns 1 to 3 take
    // the second, and the quantity columns take the third.
    const int alignment = row == 0 || col == 0 ? 2 : col <= 3 ? 0 : 1;
    TMVars::DrawGridCellAligned(painter, StringGrid1, col, row, rect, alignment);
    painter.restore();
}

namespace reports {

void ShowClientNumStat(const TDBVar::ClientNumStatRequest& request) {
    // The form lives on the stack until showModal returns, and its formClose saves the ticked
    // clients first.
    TClientNumStat_F form(request);
    form.showModal();
}

} // namespace reports
