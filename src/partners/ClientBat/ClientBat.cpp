/*
 * Batch-entry window for new clients of one client type, built by overriding the hooks of the base
 * batch grid. The constructor adds the client type's code and name to the top panel and sets the
 * row limit. SetupGrid then gives each column a kind from the column tables in ClientBatSql.
 * CheckRow, CompleteCodes and SaveRow hand the grid's cells to those shared routines.
 * CompleteCodes and SaveRow share ids_, the source of new client ids. PickCellCode, EnterStep and
 * DblClick fill code names, dates, sex and birthday calendar cells in place.
 */
#include "partners/ClientBat/ClientBat.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/Layout.h"

#include <QLabel>

namespace {

// Message texts are joined with CRLF so each part shows on its own line in the boxes.
const QString clientLineBreak = QStringLiteral("\r\n");

bool isClientDateColumn(int col) {
    return partners::ClientBatDateColumns().contains(col);
}

} // namespace

TClientBat_F::TClientBat_F(const QString& name, QWidget* parent) : TBatchEntry_F(parent) {
    setObjectName(name);
    ui::place(Panel2, {
                          {"lClientType", ui::make<QLabel>(lClientType), "客户类别", {550, 12, 56, 17}},
                          {"eClientType_ID", ui::make<TSMEdit>(eClientType_ID), {}, {610, 8, 40, 25}},
                          {"eClientType_Name", ui::make<QLabel>(eClientType_Name), {}, {654, 8, 160, 25}},
                      });
    eClientType_ID->setReadOnly(true);
    eClientType_ID->setEnabled(false);
    eClientType_ID->setMaxLength(2);
    eClientType_Name->setFrameShape(QFrame::Panel);
    eClientType_Name->setFrameShadow(QFrame::Sunken);
    // Matches the 10000 rows the import question tells the user is the most one import can take.
    RowLimit = 10000;
    ImportKeepsEmptyRow = false;
    ClearCaptionAlways = true;
    SetupGrid();
}

void TClientBat_F::SetupGrid() {
    using namespace partners::ClientCol;
    shown_ = partners::ClientBatShownColumns();
    const QStringList titles = partners::ClientBatTitles(TSysPara.SellerTitle);
    QList<batch::Column> columns;
    // Column 0 has no title entry, so column col takes titles[col - 1] and the loop starts at 1.
    for (int col = 1; col < Count; ++col) {
        batch::ColumnKind kind = batch::ColumnKind::Text;
        // The first matching test sets the kind, but the code-pair loop below overrides any of
        // them. For example, Province gets Name as a picker column, while ProvinceId, a pair's
        // code column, gets Code.
        if (col == Id)
            kind = batch::ColumnKind::Key;
        else if (col == Sex)
            kind = batch::ColumnKind::Choice;
        else if (col == Agio)
            kind = batch::ColumnKind::Number;
        else if (isClientDateColumn(col))
            kind = batch::ColumnKind::Date;
        else if (IsPickerColumn(col))
            kind = batch::ColumnKind::Name;
        for (const partners::CodePair& pair : partners::ClientBatCodePairs())
            if (pair.codeColumn == col)
                kind = batch::ColumnKind::Code;
        // The width is 0 for every column, and visibility comes from shown_, so the id and code
        // columns are hidden.
        columns.append({col, titles[col - 1], kind, 0, shown_[col]});
    }
    SetupColumns(columns);
}

partners::BatchCells TClientBat_F::GridCells() const {
    // shown_ is passed along so the shared routines treat hidden columns as hidden.
    return partners::GridBatchCells(*StringGrid1, partners::ClientCol::Count, shown_);
}

QStringList TClientBat_F::rowCells(int row) const {
    return partners::GridRowCells(*StringGrid1, row, partners::ClientCol::Count);
}

partners::ClientBatContext TClientBat_F::context() const {
    using namespace partners::ClientCol;
    // Read afresh on each call: the current unit, the trimmed client-type code, the login date
    // text and the operator's name.
    return {TDBVar::state().CurComUnit_ID, text::trim(eClientType_ID->text()), TMVars::state().LoginDateText,
            TsOperator.Operator_Name};
}

QString TClientBat_F::FirstRowWarning() const {
    using namespace partners::ClientCol;
    return QStringLiteral("第一行必须输入客户！");
}

bool TClientBat_F::CheckRow(int row) {
    // The row is a copy that the check may change, filling empty dates and normalising numbers;
    // StopOnRefusal gets this changed copy with any refusal.
    QStringList cells = rowCells(row);
    const std::optional<partners::CellRefusal> refusal =
        partners::CheckClientBatRow(cells, shown_, TSysPara.SellerTitle);
    return partners::StopOnRefusal(*this, row, cells, refusal);
}

// The member cards first: nothing, not even a code row, is written while a
// card would be shared.
bool TClientBat_F::CompleteCodes() {
    using namespace partners::ClientCol;
    partners::BatchCells cells = GridCells();
    // FindSharedCardRow gives the first row whose card is already held in the unit or repeats an
    // earlier row. The stop lands on that row's card cell before any code is completed.
    if (const std::optional<int> row = partners::FindSharedCardRow(cells, context().unitId))
        return StopOnCell(Card, *row, partners::CardTakenText);
    // A fresh id source is made for each save, so the numbering restarts from the database's next
    // id.
    ids_ = partners::ClientIdNumbers(context().clientTypeId);
    return partners::CompleteGridCodes(*this, cells, partners::ClientBatCodePairs());
}

QString TClientBat_F::SaveQuestion() const {
    using namespace partners::ClientCol;
    return "当前所有信息都将保存在：" + eClientType_Name->text() + "客户类别中，继续吗？";
}

bool TClientBat_F::SaveRow(int row) {
    using namespace partners::ClientCol;
    // Covers a save reaching SaveRow without CompleteCodes having made the id source first.
    if (!ids_)
        ids_ = partners::ClientIdNumbers(context().clientTypeId);
    QStringList cells = rowCells(row);
    // SaveClientBatRow writes the new client id into the copied cells. It is copied back into the
    // grid so the row shows its id, even when the insert failed.
    const bool saved = partners::SaveClientBatRow(cells, context(), *ids_);
    StringGrid1->setCell(Id, row, cells.value(Id));
    return saved;
}

QString TClientBat_F::ExportQuestion() const {
    using namespace partners::ClientCol;
    return "确实要导出模板吗？" + clientLineBreak + "如果您有Excel格式的客户信息，" + clientLineBreak +
           "可将其按客户类别复制到本系统导出的模板文件中，" + clientLineBreak +
           "然后再导入到本系统中，省去大量录入客户！" + clientLineBreak +
           "注：一次只能处理一个客户类别的客户";
}

QString TClientBat_F::ExportFileName() const {
    using namespace partners::ClientCol;
    return QStringLiteral("客户信息Excel模板");
}

QString TClientBat_F::ImportQuestion(const QString& titles) const {
    using namespace partners::ClientCol;
    return "确实要导入吗？一次最多只能导入10000行" + clientLineBreak +
           "注：一次只能导入一个客户类别的数据，当前要导入的是：" + eClientType_Name->text() + "客户类别。" +
           clientLineBreak + "Excel文件的格式必须为：第一行标题，第二行数据。" + clientLineBreak +
           "标题的顺序为：" + titles;
}

QString TClientBat_F::HelpHead() const {
    using namespace partners::ClientCol;
    return "两种录入方式：" + clientLineBreak + "方式一：1.按行直接录入一个客户类别的客户，2.保存。" +
           clientLineBreak +
           "方式二：1.导出Excel模板，2.在模板中录入一客户类别的客户，3.从录入好的Excel文件中导入，4.保存。" +
           clientLineBreak + "注：一次只能处理一个客户类别的客户" + clientLineBreak;
}

QString TClientBat_F::HelpTail() const {
    using namespace partners::ClientCol;
    return "省份等代码列可通过F2键进行代码选择" + clientLineBreak + "鼠标双击切换性别(男/女)" +
           clientLineBreak;
}

// These are the name columns whose codes are chosen in a picker; their code columns are hidden.
bool TClientBat_F::IsPickerColumn(int col) const {
    using namespace partners::ClientCol;
    switch (col) {
    case Province:
    case City:
    case Enrollment:
    case EduDegree:
    case Metier:
    case FamilyStruct:
    case FamilyIncome:
    case CardType:
    case BalanceMode:
    case CertifiType:
        return true;
    default:
        return false;
    }
}

void TClientBat_F::PickCellCode() {
    using namespace partners::ClientCol;
    const int col = StringGrid1->col();
    const int row = StringGrid1->row();
    if (IsPickerColumn(col)) {
        // Cleared first so that a picker closed without a choice leaves it empty, and the cell
        // keeps its text.
        TCodeResult.crFields[0].clear();
        switch (col) {
        case City:
            TDBVar::PickCity(QString(), QString());
            break;
        case CardType:
            TDBVar::PickCardType(QString(), QString());
            break;
        case BalanceMode:
            TDBVar::PickBalanceMode(QString());
            break;
        // The remaining picker columns are Province, Enrollment, EduDegree, Metier, FamilyStruct,
        // FamilyIncome and CertifiType. Each is a nameColumn in ClientBatCodePairs, so the lookup
        // finds its table.
        default: {
            const partners::CodePair* pair = nullptr;
            for (const partners::CodePair& candidate : partners::ClientBatCodePairs())
                if (candidate.nameColumn == col)
                    pair = &candidate;
            TDBVar::PickCodeByTableName(QString(), pair->table);
        }
        }
        // The picked name (crFields[1]) goes into the name cell; the code column is filled later,
        // when codes are completed at save.
        if (!TCodeResult.crFields[0].isEmpty())
            StringGrid1->setCell(col, row, TCodeResult.crFields[1]);
    }
    // Runs for every column, since date cells are picked through the same key as codes.
    PickCellDate();
}

void TClientBat_F::PickCellDate() {
    partners::PickGridDate(*StringGrid1, partners::ClientBatDateColumns());
}

bool TClientBat_F::EnterStep() {
    using namespace partners::ClientCol;
    grid::StringGrid& g = *StringGrid1;
    const int col = g.col();
    const int row = g.row();
    // A name column without a name keeps the cursor there. Once named, the cursor moves on and an
    // empty sex cell defaults to 女.
    if (col == Name) {
        if (!rowNamed(row))
            return false;
        GotoNextColumn();
        if (g.cell(Sex, row).isEmpty())
            g.setCell(Sex, row, QStringLiteral("女"));
        return true;
    }
    if (isClientDateColumn(col)) {
        if (!partners::CompleteGridDate(g, partners::ClientBatDateColumns()))
            return false;
        // StartCo's next column is the hidden ProvinceId, so the cursor jumps to Province instead;
        // other date columns move one to the right.
        g.moveCurrent(col == StartCo ? Province : col + 1, row);
        return true;
    }
    if (IsPickerColumn(col)) {
        // After a pick the cursor skips the next code column. For example, Province plus 2 is
        // City, past the hidden CityId. BalanceMode is the last pair, so one step reaches the
        // seller column.
        PickCellCode();
        // The certificate type's next column is a date to fill, not a code.
        g.moveCurrent(col == BalanceMode || col == CertifiType ? col + 1 : col + 2, row);
        return true;
    }
    // Columns with no rule here go to the base class's Enter handling.
    return TBatchEntry_F::EnterStep();
}

void TClientBat_F::DblClick() {
    using namespace partners::ClientCol;
    PickCellCode();
    grid::StringGrid& g = *StringGrid1;
    const int row = g.row();
    // Double-clicking the sex cell toggles 男 and 女; any other text there becomes 男.
    if (g.col() == Sex)
        g.setCell(Sex, row,
                  g.cell(Sex, row) == QStringLiteral("男") ? QStringLiteral("女") : QStringLiteral("男"));
    // Any double-click fills an empty birthday calendar cell with 阳历, whatever column is clicked.
    if (g.cell(BirthCal, row).isEmpty())
        g.setCell(BirthCal, row, QStringLiteral("阳历"));
}

int TClientBat_F::CellAlignment(int col) const {
    using namespace partners::ClientCol;
    if (col == Agio)
        return 1;
    return col == 0 || col == Sex ? 2 : 0;
}

QColor TClientBat_F::CellColour(int col) const {
    using namespace partners::ClientCol;
    if (col == Name)
        return QColor(0, 128, 0);
    // ProvinceId to BalanceMode is the run of code and name pairs, coloured as one block.
    if (col >= ProvinceId && col <= BalanceMode)
        return QColor(0, 0, 128);
    return Qt::black;
}
