/*
 * Fills the print dialog from the option table and writes it back. Setup stores the query, bill
 * number and key, resolves the bill type name, then runs PrepareForKind. PrepareForKind loads in a
 * fixed order: print mode, the unit's row, common ticks, the kind's own step for stock-in and
 * outbound bills, dialog histories, the style list, the rows shown after it, and the page margins.
 * SaveOptions walks the save steps in table order and gathers the unit's columns into one update.
 * loadRow and saveRow cover the per-row stores; the remaining stores are handled by their callers
 * or by the style code.
 */
#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/SMEdit.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/workstation/Settings.h"
#include "core/workstation/TextFiles.h"
#include "platform/db/Dataset.h"
#include "platform/text/Trim.h"
#include "printing/engine/BeginPrint/BeginPrint.h"
#include "printing/engine/BeginPrint/BeginPrintOptions.h"
#include "printing/engine/BeginPrint/BeginPrintSql.h"
#include "printing/engine/BeginPrint/PageMargins.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Loading the dialog's options for a document kind and writing them back, by
// the rows of the option table.
namespace beginprint_prepare {

using printing::Load;
using printing::OptionRow;
using printing::Save;
using printing::Store;

const QString prnSection = QStringLiteral("Prn");

// Ticks and radio buttons hold "Y" or "N"; every other control its text.
bool isTick(const OptionRow& row) {
    // Judged only by the name prefix, so the table's component names decide whether a value is
    // stored as "Y"/"N" or as text.
    const QLatin1String name(row.component);
    return name.startsWith(QLatin1String("cb")) || name.startsWith(QLatin1String("rb"));
}

// Any first line other than exactly "Y", an empty one included, reads as unchecked.
bool firstLineIsY(const char* key) {
    return TMVars::ReadFirstLine(TMVars::EmdPath(QLatin1String(key))) == QLatin1String("Y");
}

QString yesNo(bool on) {
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

// A [Prn] key, a one-value file or the first line of a history list into its
// control. Without APara.ini a key reads blank, not as its default.
void loadRow(printing::PrintOptions& options, const OptionRow& row) {
    // Stores other than Prn, EmdFlag and History are left to the callers. ComUnit columns come
    // from the unit's dataset; StyleFile, TailFile and LogoKey values come from the style code.
    const QString component = QLatin1String(row.component);
    switch (row.store) {
    case Store::Prn: {
        QString value;
        TDBVar::ReadAParaValue(prnSection, QLatin1String(row.key), QString::fromUtf8(row.defaultValue),
                               value);
        if (isTick(row))
            options.setChecked(component, value == QLatin1String("Y"));
        else
            options.setText(component, value);
        break;
    }
    case Store::EmdFlag:
        options.setChecked(component, firstLineIsY(row.key));
        break;
    case Store::History:
        options.setText(component, TMVars::ReadFirstLine(TMVars::EmdPath(QLatin1String(row.key))));
        break;
    default:
        break;
    }
}

// The whileShown test comes first, so a hidden cbLessPaper or cbNonePrice leaves its file as it
// was.
void saveRow(TBeginPrint_F& form, const OptionRow& row) {
    const QString component = QLatin1String(row.component);
    if (row.whileShown && !form.shown(component))
        return;
    switch (row.store) {
    case Store::Prn:
        TDBVar::WriteAParaValue(prnSection, QLatin1String(row.key),
                                isTick(row) ? yesNo(form.checked(component)) : form.text(component));
        break;
    case Store::EmdFlag:
        TMVars::WriteLineToFile(yesNo(form.checked(component)), TMVars::EmdPath(QLatin1String(row.key)));
        break;
    // A history is saved only when the control is a QLineEdit; any other control writes nothing.
    case Store::History:
        if (auto* edit = qobject_cast<QLineEdit*>(form.control(component)))
            TDBVar::SaveEditHistory(edit);
        break;
    // A style list with no choice (index -1) leaves the remembered style as it was.
    case Store::StyleFile:
        if (form.index(component) >= 0)
            TMVars::WriteLineToFile(form.text(component), TMVars::EmdPath(QLatin1String(row.key)));
        break;
    default:
        break;
    }
}

} // namespace beginprint_prepare

using namespace beginprint_prepare;

// eBillType_Name must hold the bill type before PrepareForKind runs, because PrepareForKind reads
// it for titles and the window caption.
void TBeginPrint_F::Setup(const QString& kind, const QString& baseSql, const QString& billNo,
                          const QString& extraKey) {
    BaseSql = baseSql;
    BillNo = billNo;
    ExtraKey = text::trim(extraKey);
    eType->setText(kind);
    NSelfRpt->setVisible(kind == QStringLiteral("出库单") || kind == QStringLiteral("入库单") ||
                         kind == QStringLiteral("价签"));

    // Other kinds use the kind word itself as the bill type. An outbound bill number containing a
    // comma names several bills, so it is taken as an invoice list without a query.
    QString billType = kind;
    if (kind == QStringLiteral("入库单"))
        billType = TMVars::QueryScalarText(printing::BuildInBillTypeNameSql(billNo));
    else if (kind == QStringLiteral("出库单"))
        billType = billNo.contains(',') ? QStringLiteral("发票清单")
                                        : TMVars::QueryScalarText(printing::BuildOutBillTypeNameSql(billNo));
    eBillType_Name->setText(billType);

    PrepareForKind();

    // An invoice list prints in its own style, chosen as a user would.
    const int invoiceList = eStyleOut->findText(QStringLiteral("发票清单"));
    if (billType == QStringLiteral("发票清单") && kind == QStringLiteral("出库单") && invoiceList >= 0) {
        eStyleOut->setCurrentIndex(invoiceList);
        // The change handler is called directly after the index is set, so the tail, options and
        // logo follow the invoice style.
        eStyleOutChange();
    }
}

// AnyKind pulls cbLinkPage and cbMaxPrnRow whatever the dialog's kind. cbLessPaper is loaded
// later, and only while shown.
void TBeginPrint_F::LoadPrintMode() {
    for (const OptionRow& row : printing::RowsLoadedAt(Load::PrintMode, printing::AnyKind))
        loadRow(*this, row);
}

void TBeginPrint_F::PrepareForKind() {
    const unsigned kindBit = printing::KindOfWord(kind());
    const QString billType = eBillType_Name->text();
    const QString unitId = TDBVar::state().CurComUnit_ID;

    LoadPrintMode();

    // The unit row is read once. With no row, every unit column reads blank, and a blank header
    // then falls back to the unit's name.
    db::Dataset unit;
    TMVars::OpenQuery(unit, printing::BuildComUnitSql(unitId));
    const auto unitColumn = [&](const char* column) {
        return unit.recordCount() > 0 ? text::trim(unit.text(QLatin1String(column))) : QString();
    };
    for (const OptionRow& row : printing::RowsLoadedAt(Load::Unit, kindBit))
        setText(QLatin1String(row.component), unitColumn(row.key));
    if (text::trim(eReport_Head->text()).isEmpty())
        setText(QStringLiteral("eReport_Head"), TDBVar::state().CurComUnit_Name);

    for (const OptionRow& row : printing::RowsLoadedAt(Load::Common, kindBit))
        loadRow(*this, row);

    // Only stock-in and outbound bills have a kind step; for other kinds the Kind and IfBlank rows
    // are not loaded here.
    if (kindBit == printing::KindIn || kindBit == printing::KindOut) {
        for (const OptionRow& row : printing::RowsLoadedAt(Load::Kind, kindBit)) {
            // ComUnit rows fill from the already open unit row; other rows read their own stores.
            if (row.store == Store::ComUnit)
                setText(QLatin1String(row.component), unitColumn(row.key));
            else
                loadRow(*this, row);
        }
        // For returns and transfers, the short name plus the bill type overwrites the unit's
        // title. The IfBlank history below then finds the edit filled and leaves it alone.
        if (printing::TitleFromShortName(kindBit, billType))
            titleEdit()->setText(TMVars::QueryScalarText(printing::BuildComShortSql(unitId)) + billType);
        // For example, an outbound bill whose Title_Out column is blank takes the first line of
        // TitleOut.emd.
        for (const OptionRow& row : printing::RowsLoadedAt(Load::IfBlank, kindBit))
            if (text::trim(text(QLatin1String(row.component))).isEmpty())
                loadRow(*this, row);
        if (kindBit == printing::KindOut && text::trim(eRptSaleTaxRate->text()).isEmpty())
            eRptSaleTaxRate->setText(QStringLiteral("3"));
        // Without the price right of the kind the operator prints no prices,
        // whatever was remembered.
        const bool priceRight = kindBit == printing::KindIn ? TsOperator.P1 : TsOperator.P2;
        if (!priceRight) {
            setChecked(QStringLiteral("cbNonePrice"), true);
            tick(QStringLiteral("cbNonePrice"))->setEnabled(false);
        }
    }

    // Runs for every kind after the kind step, so a unit row count loaded above comes first and 17
    // is only the fallback.
    if (text::trim(text(QStringLiteral("eRowCount_Max"))).isEmpty())
        setText(QStringLiteral("eRowCount_Max"), QStringLiteral("17"));

    for (const OptionRow& row : printing::RowsLoadedAt(Load::Dialog, kindBit))
        loadRow(*this, row);
    // When RptManIsOpr is on, the operator's name replaces any history line and the edit is
    // locked.
    if (isOn(TSysPara.RptManIsOpr)) {
        eRptMan->setEnabled(false);
        eRptMan->setText(TsOperator.Operator_Name);
    }

    setWindowTitle(QStringLiteral("打印") + billType);
    // The tail and price tabs start hidden; the style list's handlers show them for the styles
    // that use them.
    setShown(QStringLiteral("tsTail"), false);
    setShown(QStringLiteral("tsPrice"), false);

    PrepareStyleList();

    // Runs after the style list because the style handlers decide visibility; loading earlier
    // would fill cbLessPaper even for a style that hides it.
    for (const OptionRow& row : printing::RowsLoadedAt(Load::IfShown, kindBit))
        if (shown(QLatin1String(row.component)))
            loadRow(*this, row);

    LoadPageMargins();
}

void TBeginPrint_F::SaveOptions() {
    const unsigned kindBit = printing::KindOfWord(kind());
    const QString billType = eBillType_Name->text();

    for (const Save step : {Save::Ticks, Save::PrintMode, Save::Common, Save::Outbound})
        for (const OptionRow& row : printing::RowsSavedAt(step, kindBit))
            saveRow(*this, row);

    // Returns and transfers skip this whole step, so their derived titles never reach the unit's
    // row or the title history.
    if (printing::SavesOwnBillOptions(billType)) {
        QString head, tel;
        printing::UnitTitle title;
        // ComUnit rows are gathered rather than written one by one. For KindOut, Report_Head, Tel,
        // Title_Out and RowCount_Out end up in one update. For a kind without title rows, title
        // stays empty and only the header and telephone are set.
        for (const OptionRow& row : printing::RowsSavedAt(Save::OwnBill, kindBit)) {
            if (row.store != Store::ComUnit) {
                saveRow(*this, row);
                continue;
            }
            const QLatin1String column(row.key);
            const QString value = text(QLatin1String(row.component));
            if (column == QLatin1String("Report_Head")) {
                head = value;
            } else if (column == QLatin1String("Tel")) {
                tel = value;
            } else if (column.startsWith(QLatin1String("Title_"))) {
                title.titleColumn = column;
                title.title = value;
            } else {
                title.rowsColumn = column;
                title.rows = value;
            }
        }
        // The unit update is made only while tsPara is shown; the non-unit OwnBill rows above are
        // written regardless.
        if (shown(QStringLiteral("tsPara")))
            TMVars::ExecSQL(printing::BuildComUnitUpdateSql(TDBVar::state().CurComUnit_ID, head, tel, title));
    }

    for (const OptionRow& row : printing::RowsSavedAt(Save::Dialog, kindBit))
        saveRow(*this, row);

    // Style rows are written only while the kind's style list is shown.
    const QComboBox* list = styleList();
    if (list && shown(list->objectName())) {
        bool logoSaved = false;
        for (const OptionRow& row : printing::RowsSavedAt(Save::Style, kindBit)) {
            if (row.store == Store::TailFile) {
                SaveTail();
            } else if (row.store == Store::LogoKey) {
                // The four LogoKey rows share one write of all the logo keys, so the flag makes it
                // run once.
                if (!logoSaved)
                    SaveLogoSettings();
                logoSaved = true;
            } else {
                saveRow(*this, row);
            }
        }
    }

    // Written for every kind, both to the in-memory system parameter and to sPara.
    const bool paperLink = checked(QStringLiteral("cbIsPaperLink"));
    TSysPara.PF4 = yesNo(paperLink);
    TMVars::ExecSQL(printing::BuildPaperLinkUpdateSql(paperLink));

    SavePageMargins();
}

void TBeginPrint_F::LoadPageMargins() {
    printing::LoadPageMargins(*this);
}

void TBeginPrint_F::SavePageMargins() {
    printing::SavePageMargins(*this);
}
