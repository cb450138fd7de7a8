/*
 * Builds and runs the member card statement window. The constructor lays out the tool buttons, a
 * filter panel, the title lines, a string grid and a footer, then wires the handlers. RunStatement
 * checks the filters and calls fillGrid, which loads one client's purchase lines into the grid by
 * column position. Where the typed card has top-ups, fillGrid also works a balance column back
 * from the client's current card balance. Typing a card fills in its client, typing a client code
 * fills in the name, and the picker sets all three and runs at once; the form draws every cell
 * itself with per-column colours and alignments.
 */
#include "reports/QryClientCardMemo/QryClientCardMemo.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridFit.h"
#include "core/grids/GridRows.h"
#include "core/grids/StringGridExport.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "reports/QryClientCardMemo/QryClientCardMemoSql.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace reports::cardmemo {

// Handed to ui::place as a factory, so the two date edits are fetched back by name after placing.
QDateEdit* dateEdit(QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    return edit;
}

QLabel* namePanel(QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

// Gives the title, subtitle and footer lines a name and a fixed height, so that only the grid
// takes the stretch of the column layout.
QLabel* line(QWidget* parent, const char* name, int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedHeight(height);
    return label;
}

// A purchase day stored at midnight shows as the day alone, as the grid of
// days reads best; a time of day, where one was stored, is kept.
QString dayText(const QVariant& value, const QString& text) {
    // Any other value, such as a date stored with a time or a date the driver hands over as text,
    // is shown as the query's own text.
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().time() == QTime(0, 0))
        return TMVars::DateToText(value.toDateTime().date());
    return text.trimmed();
}

// Dates and codes navy, names blue, amounts red.
QColor columnColour(int col) {
    using F = TQryClientCardMemo_F;
    switch (col) {
    case F::DateCol:
    case F::CodeCol:
        return QColor(0, 0, 128);
    case F::NameCol:
        return Qt::blue;
    case F::AmountCol:
        return Qt::red;
    default:
        return Qt::black;
    }
}

// Headings, row numbers and salesmen centred; texts left; money right.
int columnAlignment(int col, int row) {
    using F = TQryClientCardMemo_F;
    // Row 0 covers every heading. Among the data rows, every column up to NameCol in enum order is
    // left-aligned and every later one right-aligned. For example, DateCol on row 3 gives 0,
    // AmountCol gives 1 and SellerCol gives 2. Reordering the enum therefore moves these
    // alignments.
    if (row == 0 || col == F::NoCol || col == F::SellerCol)
        return 2;
    return col <= F::NameCol ? 0 : 1;
}

} // namespace reports::cardmemo

// Builds the window and sets the opening period. The constructor must run SetupGrid before the
// draw handler is wired and before any run can fill the grid.
TQryClientCardMemo_F::TQryClientCardMemo_F(const QString& instanceName) : ChildForm(instanceName) {
    namespace cardmemo = reports::cardmemo;
    resize(780, 560);
    // A title already set on the form is kept; the caption here is only the default, and pTitle
    // copies whichever one is in force.
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("客户消费明细表"));
    QFrame* tools = nullptr;
    QVBoxLayout* column = ui::columnWithToolPanel(this, tools);
    ui::place(tools, {
                         {"btnOK", ui::make<TSMBitBtn>(btnOK), "统计&Q", {4, 5, 70, 25}},
                         {"btnSave", ui::make<TSMBitBtn>(btnSave), "存成EXCEL &S", {76, 5, 96, 25}},
                         {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {174, 5, 70, 25}},
                     });

    auto* filters = new QFrame(this);
    filters->setObjectName(QStringLiteral("Panel2"));
    filters->setFixedHeight(32);
    QLabel *lDate = nullptr, *lTo = nullptr, *lClient = nullptr, *lCard = nullptr;
    // lSelID sits at the panel's corner and is hidden below; it only carries the row count text
    // that fillGrid writes.
    ui::place(filters, {
                           {"lDate", ui::make<QLabel>(lDate), "统计日期", {8, 8, 52, 17}},
                           {"eStartDate", cardmemo::dateEdit, {}, {62, 4, 104, 22}},
                           {"lTo", ui::make<QLabel>(lTo), "至", {170, 8, 14, 17}},
                           {"eEndDate", cardmemo::dateEdit, {}, {186, 4, 104, 22}},
                           {"lClient", ui::make<QLabel>(lClient), "客户", {304, 8, 28, 17}},
                           {"eClient_ID", ui::make<TComboSMEdit>(eClient_ID), {}, {334, 4, 70, 22}},
                           {"eClient_Name", cardmemo::namePanel, {}, {408, 4, 150, 22}},
                           {"lCard", ui::make<QLabel>(lCard), "会员卡号", {570, 8, 52, 17}},
                           {"eLeaguer_Card", ui::make<TSMEdit>(eLeaguer_Card), {}, {624, 4, 140, 22}},
                           {"lSelID", ui::make<QLabel>(lSelID), {}, {0, 0, 120, 17}},
                       });
    // The widgets made by the local factories are not bound to members by ui::make, so they are
    // found again by the names given to ui::place.
    eStartDate = filters->findChild<QDateEdit*>(QStringLiteral("eStartDate"));
    eEndDate = filters->findChild<QDateEdit*>(QStringLiteral("eEndDate"));
    eClient_Name = filters->findChild<QLabel*>(QStringLiteral("eClient_Name"));
    lSelID->hide();
    column->addWidget(filters);

    pTitle = cardmemo::line(this, "pTitle", 30);
    pTitle->setText(windowTitle());
    pTitle->setAlignment(Qt::AlignCenter);
    pTitle->setFont(ui::pointFont(QStringLiteral("宋体"), 14, true));
    column->addWidget(pTitle);
    pSubTitle = cardmemo::line(this, "pSubTitle", 22);
    column->addWidget(pSubTitle);
    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // With default drawing off, every cell is painted by StringGrid1DrawCell through the
    // OnDrawCell handler set further down.
    StringGrid1->defaultDrawing = false;
    column->addWidget(StringGrid1, 1);
    pFooter = cardmemo::line(this, "pFooter", 22);
    column->addWidget(pFooter);

    eClient_ID->MaxLength = 3;
    TMVars::InitFormControls(this);
    SetupGrid();
    // The period opens on the first of the login month and ends on the login date; a login on the
    // 17th gives the 1st to the 17th.
    const QDate workDate = TMVars::state().LoginDate;
    eStartDate->setDate(QDate(workDate.year(), workDate.month(), 1));
    eEndDate->setDate(workDate);

    // The cell state is reduced to its fixed flag, which picks the background in
    // StringGrid1DrawCell.
    StringGrid1->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect,
                                     grid::CellState state) {
        StringGrid1DrawCell(painter, col, row, rect, state.fixed);
    };
    eClient_ID->OnBtnClick = [this] { ui::guarded([this] { eClient_IDBtnClick(); }); };
    connect(eClient_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eClient_IDChange(); }); });
    // Each edit of the card number looks up its client. Writing eClient_ID then fires
    // eClient_IDChange in turn, so one keystroke can run two queries.
    connect(eLeaguer_Card, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eLeaguer_CardChange(); }); });
    // Enter in the card field runs the statement directly. The disabled-button check in
    // RunStatement keeps it from starting a second run.
    TMVars::OnEnterKey(eLeaguer_Card, [this] { RunStatement(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { RunStatement(); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnSaveClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
}

void TQryClientCardMemo_F::SetupGrid() {
    // One fixed column holds the row numbers and one fixed row holds the headings.
    StringGrid1->setColCount(ColumnCount);
    StringGrid1->setRowCount(InitialRows);
    StringGrid1->setFixedCols(1);
    StringGrid1->setFixedRows(1);
    // The headings must stay in the order of the Column enum. The salesman heading comes from the
    // system parameter, as in the other sales reports.
    const QString headings[ColumnCount] = {QString(),
                                           QStringLiteral("消费日期"),
                                           QStringLiteral("项目编号"),
                                           QStringLiteral("项目名称"),
                                           TSysPara.SellerTitle,
                                           QStringLiteral("金  额"),
                                           QStringLiteral("卡内余额"),
                                           QStringLiteral("备　注")};
    for (int col = 0; col < ColumnCount; ++col)
        StringGrid1->setCell(col, 0, headings[col]);
    if (TSysPara.FourDir == QLatin1String("Y"))
        StringGrid1->setColWidth(CodeCol, 75);
    TMVars::NumberGridRows(StringGrid1);
    TDBVar::FitStringGridColumns(StringGrid1);
}

bool TQryClientCardMemo_F::CheckConditions() {
    // The dates are compared through their DateToText text. A hidden start date skips the check.
    if (!eStartDate->isHidden() &&
        TMVars::DateToText(eStartDate->date()) > TMVars::DateToText(eEndDate->date())) {
        eEndDate->setFocus();
        TMVars::ShowInfo(QStringLiteral("起始日期不能大于截至日期！"));
        return true;
    }
    // Only the client code is required; an empty card still runs, and the card then matters only
    // to the top-up count and the subtitle.
    if (eClient_ID->text().trimmed().isEmpty()) {
        eClient_ID->setFocus();
        TMVars::ShowInfo(QStringLiteral("客户") + QStringLiteral("不能为空！"));
        return true;
    }
    return false;
}

void TQryClientCardMemo_F::RunStatement() {
    // A disabled button means a run is already under way, so a repeated click or Enter does
    // nothing.
    if (!btnOK->isEnabled())
        return;
    // The grid is emptied before the checks, so a refused or failing run leaves it empty rather
    // than showing the previous client's lines.
    TMVars::ResetStringGrid(StringGrid1);
    btnOK->setEnabled(false);
    // The guard re-enables the button on every way out, including the early return after a refused
    // check and an exception from fillGrid.
    const auto enable = qScopeGuard([this] { btnOK->setEnabled(true); });
    if (CheckConditions())
        return;
    // The progress display lasts as long as this local object, which covers the whole of fillGrid.
    const TDBVar::ProgressRun progress;
    fillGrid();
}

void TQryClientCardMemo_F::fillGrid() {
    using TMVars::Money;
    const QString unit = TDBVar::state().CurComUnit_ID;
    const QString client = eClient_ID->text().trimmed();
    const QString card = eLeaguer_Card->text().trimmed();
    const QDate start = eStartDate->date();
    const QDate end = eEndDate->date();
    // Progress is stepped to 20 before the rows, moves from 20 to 80 across the rows, and the
    // balance pass takes the rest.
    TDBVar::StepProgress(10);
    db::Dataset query;
    TDBVar::StepProgress(10);
    // If OpenQuery fails, it returns false and the grid stays as RunStatement reset it, so the
    // subtitle and footer keep their old text.
    if (!TMVars::OpenQuery(query, reports::CardMemoRowsSql(unit, start, end, client)))
        return;
    const int rows = query.recordCount();
    lSelID->setText(QStringLiteral("  共计：") + QString::number(rows) + QStringLiteral(" 行"));
    QList<Money> amounts;
    if (rows > 0) {
        // One extra row holds the headings, so data row r of the grid is query record r.
        StringGrid1->setRowCount(rows + 1);
        int r = 1;
        for (query.first(); !query.eof(); query.next(), ++r) {
            const QString amount = query.text(4).trimmed();
            // The query's positions 0 to 5 are date, salesman, goods id, goods name, amount and
            // remark, and they are mapped here to the grid's order. The balance cell stays empty
            // until the second pass.
            const QString cells[ColumnCount] = {QString::number(r),
                                                reports::cardmemo::dayText(query.value(0), query.text(0)),
                                                query.text(2).trimmed(),
                                                query.text(3).trimmed(),
                                                query.text(1).trimmed(),
                                                amount,
                                                QString(),
                                                query.text(5).trimmed()};
            for (int col = 0; col < ColumnCount; ++col)
                StringGrid1->setCell(col, r, cells[col]);
            // The amounts are kept in grid order, that is, by date, for CardMemoBalances.
            amounts << Money::fromText(amount);
            // For example, with 60 rows, row 30 sets the position to 30 × 60 / 60 + 20 = 50.
            TDBVar::SetProgressPosition(qRound(r * 60.0 / rows) + 20);
        }
    }

    // current keeps its default value unless the card has top-ups, and the footer shows whatever
    // it holds.
    Money current;
    // The top-up count is looked up by the typed card, but the current balance and the later
    // purchases are looked up by the client code.
    if (rows > 0 && TMVars::QueryScalarText(reports::CardMemoTopUpCountSql(unit, card)).toInt() > 0) {
        current = Money::fromText(TMVars::QueryRow(reports::CardMemoCardBalanceSql(unit, client)).value(0));
        const Money later =
            Money::fromText(TMVars::QueryScalarText(reports::CardMemoLaterPurchasesSql(unit, client, end)));
        const QList<Money> balances = reports::CardMemoBalances(amounts, current, later);
        // balances[r − 1] belongs to grid row r, because row 0 holds the headings.
        for (int r = rows; r >= 1; --r) {
            StringGrid1->setCell(BalanceCol, r, balances[r - 1].shown());
            TDBVar::SetProgressPosition(qRound(r * 20.0 / StringGrid1->rowCount()) + 80);
        }
    }
    // The subtitle uses the name label and the typed card as they stand after the run, not as the
    // query saw them.
    pSubTitle->setText(reports::CardMemoSubTitle(eClient_Name->text(), card, start, end));
    pFooter->setText(reports::CardMemoFooter(current, TDBVar::state().CurComUnit_Name));
}

void TQryClientCardMemo_F::btnSaveClick() {
    // The workbook's name is the window title followed by the client's name in brackets; the
    // title, subtitle and footer lines go in with the grid.
    TMVars::ExportStringGridToExcel(
        *StringGrid1, windowTitle() + QLatin1Char('(') + eClient_Name->text() + QLatin1Char(')'),
        windowTitle(), pTitle->text(), pSubTitle->text(), pFooter->text());
}

void TQryClientCardMemo_F::btnExitClick() {
    close();
}

// The client holding the typed card is filled in as soon as the number
// matches; no match empties the client.
void TQryClientCardMemo_F::eLeaguer_CardChange() {
    const QStringList client = TMVars::QueryRow(
        reports::CardMemoClientByCardSql(TDBVar::state().CurComUnit_ID, eLeaguer_Card->text().trimmed()));
    // Setting the code fires eClient_IDChange, which reads the name again; the next line then
    // writes the name from this row.
    eClient_ID->setText(client.value(0));
    eClient_Name->setText(client.value(1));
}

void TQryClientCardMemo_F::eClient_IDChange() {
    const QString code = eClient_ID->text().trimmed();
    // The name is looked up for each code typed, including the empty one.
    eClient_Name->setText(
        TMVars::QueryScalarText(reports::CardMemoClientNameSql(TDBVar::state().CurComUnit_ID, code)));
}

void TQryClientCardMemo_F::eClient_IDBtnClick() {
    // Cleared first, so that a cancelled pick leaves the code empty and the handler stops.
    TCodeResult.crFields[0].clear();
    // The picker only offers clients of the current unit; it opens with the shown name.
    TDBVar::PickClient(eClient_Name->text(), QStringLiteral("  and ComUnit_ID=") +
                                                 db::quote(TDBVar::state().CurComUnit_ID) + QLatin1Char(' '));
    const QString code = TCodeResult.crFields[0].trimmed();
    if (code.isEmpty())
        return;
    // The card first: its look-up fills the client, which the choice then
    // settles even where the card names nobody.
    const QString name = TCodeResult.crFields[1];
    eLeaguer_Card->setText(TCodeResult.crFields[2]);
    eClient_ID->setText(code);
    eClient_Name->setText(name);
    // The chosen client's statement is run at once; focus then moves on from the code field.
    RunStatement();
    TMVars::FocusNextControl(eClient_ID);
    FormActivate();
}

void TQryClientCardMemo_F::StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect,
                                               bool fixed) {
    namespace cardmemo = reports::cardmemo;
    // The painter's pen and brush are saved and restored around each cell, so the colour of one
    // column never carries into the next cell.
    painter.save();
    // Fixed cells take the button colour and data cells the base colour of the grid's palette.
    painter.setBrush(fixed ? StringGrid1->palette().button() : StringGrid1->palette().base());
    painter.setPen(cardmemo::columnColour(col));
    TMVars::DrawGridCellAligned(painter, StringGrid1, col, row, rect, cardmemo::columnAlignment(col, row));
    painter.restore();
}
