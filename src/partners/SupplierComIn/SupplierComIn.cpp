/*
 * Entry form for one supplier: it adds new suppliers or, when opened with a request, edits or
 * audits an existing one. build() makes a caption and a control for each row of supplierFieldRows
 * and keeps the controls in fields_ by column name; text(), setText(), setEntryEnabled() and
 * enteredValues() all work through that map. Mode is '0' when idle, 'A' while adding and 'E' while
 * editing. btnOKClick checks the entry, collects the values and writes an update or an insert;
 * after an insert it clears the form and starts the next new supplier. With UseSupplyType on,
 * supply type, province and own number show in place of the supplier id, and a new own number is
 * suggested once both codes resolve to names.
 */
#include "partners/SupplierComIn/SupplierComIn.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/DateCompletion.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/sql/ValueQueries.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "core/text/PinyinInitials.h"
#include "documents/Numbering.h"
#include "partners/BatchPartners/BatchPartners.h"
#include "partners/RecordBar/RecordBar.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"
#include "shell/Menu/Openers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Appended to a caption; for example, "供应商名称" plus this suffix gives the blank-field message.
const QString supplierBlankSuffix = QStringLiteral("不能为空！");

// Edit and Upper are plain edits (Upper forces capitals). Code and TextDate are edits with a
// button, PickedDate is a calendar date edit, and List is a fixed combo box.
enum class SupplierKind { Edit, Upper, Code, TextDate, PickedDate, List };

// One form field: its table column, its caption, its control kind, and bytes, which becomes the
// edit's MaxLength.
struct SupplierFieldRow {
    const char* column;
    const char* caption;
    SupplierKind kind;
    int bytes;
};

// WebAddr follows its procedure parameter (40) rather than the form's 30: the
// column is the wider of the two.
const QList<SupplierFieldRow>& supplierFieldRows() {
    // The list order sets the layout, three fields to a row; the two ids share the first place.
    static const QList<SupplierFieldRow> list = {
        {"SupplierCom_ID", "供应商编号", SupplierKind::Edit, 12},
        {"SupplySelf_ID", "供应商编号", SupplierKind::Edit, 12},
        {"SupplyType_ID", "供应商类别", SupplierKind::Code, 2},
        {"Province_ID", "省份", SupplierKind::Code, 5},
        {"SupplierCom_Name", "供应商名称", SupplierKind::Edit, 60},
        {"S_Abbr", "简码", SupplierKind::Upper, 10},
        {"csPay_EndDays", "付款期限(天数)", SupplierKind::Edit, 10},
        {"linkMan_Name", "负责人", SupplierKind::Edit, 30},
        {"Tel", "联系电话", SupplierKind::Edit, 40},
        {"Mobile", "手机号", SupplierKind::Edit, 40},
        {"PostNo", "邮编", SupplierKind::Edit, 6},
        {"Fax", "传真", SupplierKind::Edit, 20},
        {"E_Mail", "电子邮箱", SupplierKind::Edit, 60},
        {"Chair_Man", "法人代表", SupplierKind::Edit, 10},
        {"Provider_Bank", "开户行", SupplierKind::Edit, 40},
        {"Bank_AccNo", "银行帐号", SupplierKind::Edit, 40},
        {"Fax_No", "税号", SupplierKind::Edit, 30},
        {"WebAddr", "网址", SupplierKind::Edit, 30},
        {"Post_Addr", "通讯地址", SupplierKind::Edit, 100},
        {"Reg_Amt", "注册资金 （万元）", SupplierKind::Edit, 0},
        {"License_No", "营业执照号", SupplierKind::Edit, 30},
        {"Deal_Item", "经营品种", SupplierKind::Edit, 200},
        {"StartCo_Date", "开始合作日期", SupplierKind::TextDate, 10},
        {"S_Seller", "采购员", SupplierKind::Edit, 10},
        {"Permit_No", "许可证号", SupplierKind::Edit, 30},
        {"GSP_No", "GSP/GMP证号", SupplierKind::Edit, 20},
        {"GSPEnd_Date", "GSP/GMP有效期至", SupplierKind::PickedDate, 0},
        {"PermitEnd_Date", "许可证有效期至", SupplierKind::PickedDate, 0},
        {"LicenseEnd_Date", "营业执照有效期至", SupplierKind::PickedDate, 0},
        {"ImPower_Man", "授权委托书人", SupplierKind::Edit, 60},
        {"ImPower_Date", "授权书有效期至", SupplierKind::PickedDate, 0},
        {"Remark", "备注", SupplierKind::Edit, 100},
        {"Code_Status", "使用状态", SupplierKind::List, 0},
        {"Audit_SState", "审核状态", SupplierKind::List, 0},
    };
    return list;
}

} // namespace

TSupplierComIn_F::TSupplierComIn_F(const QString& instanceName, QWidget* parent)
    : ChildForm(instanceName, parent) {
    resize(800, 440);
    build();
    TMVars::InitFormControls(this);
    FormCreate();
}

void TSupplierComIn_F::build() {
    partners::BuildPartnerRecordBar(this);

    int at = 0;
    for (const SupplierFieldRow& row : supplierFieldRows()) {
        const QString column = QString::fromLatin1(row.column);
        // The own number sits in the place of the id.
        const int place = column == QLatin1String("SupplySelf_ID") ? at - 1 : at++;
        const int x = 6 + (place % 3) * 262;
        const int y = 42 + (place / 3) * 27;
        auto* caption = new QLabel(QString::fromUtf8(row.caption), this);
        // The "l" and "e" name prefixes let FormCreate and ApplyRequest find a field's caption by
        // its column.
        caption->setObjectName("l" + column);
        caption->setGeometry(x, y + 3, 96, 18);
        QWidget* control = nullptr;
        switch (row.kind) {
        case SupplierKind::Edit:
        case SupplierKind::Upper: {
            auto* edit = new TSMEdit(this);
            edit->MaxLength = row.bytes;
            if (row.kind == SupplierKind::Upper)
                edit->CharCase = ecUpperCase;
            control = edit;
            break;
        }
        case SupplierKind::Code:
        case SupplierKind::TextDate: {
            auto* edit = new TComboSMEdit(this);
            edit->MaxLength = row.bytes;
            control = edit;
            break;
        }
        case SupplierKind::PickedDate: {
            auto* date = new QDateEdit(this);
            date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
            date->setCalendarPopup(true);
            control = date;
            break;
        }
        case SupplierKind::List:
            control = new QComboBox(this);
            break;
        }
        control->setObjectName("e" + column);
        // Code edits are narrow to leave room for the name panel placed to their right.
        control->setGeometry(x + 98, y, row.kind == SupplierKind::Code ? 60 : 158, 23);
        fields_.insert(column, control);
    }
    // Each cast relies on the kind given in supplierFieldRows; changing a row's kind needs the
    // matching type here.
    eSupplierCom_ID = static_cast<TSMEdit*>(field("SupplierCom_ID"));
    eSupplySelf_ID = static_cast<TSMEdit*>(field("SupplySelf_ID"));
    eSupplyType_ID = static_cast<TComboSMEdit*>(field("SupplyType_ID"));
    eProvince_ID = static_cast<TComboSMEdit*>(field("Province_ID"));
    eSupplierCom_Name = static_cast<TSMEdit*>(field("SupplierCom_Name"));
    eS_Abbr = static_cast<TSMEdit*>(field("S_Abbr"));
    ePostNo = static_cast<TSMEdit*>(field("PostNo"));
    eStartCo_Date = static_cast<TComboSMEdit*>(field("StartCo_Date"));
    eCode_Status = static_cast<QComboBox*>(field("Code_Status"));
    eAudit_SState = static_cast<QComboBox*>(field("Audit_SState"));
    eGSPEnd_Date = static_cast<QDateEdit*>(field("GSPEnd_Date"));
    ePermitEnd_Date = static_cast<QDateEdit*>(field("PermitEnd_Date"));
    eLicenseEnd_Date = static_cast<QDateEdit*>(field("LicenseEnd_Date"));
    eImPower_Date = static_cast<QDateEdit*>(field("ImPower_Date"));
    eSupplierCom_ID->setReadOnly(true);
    eSupplySelf_ID->setReadOnly(true);
    eCode_Status->addItems({QStringLiteral("使用"), QStringLiteral("暂停")});
    eAudit_SState->addItems({QStringLiteral("通过"), QStringLiteral("不通过"), QStringLiteral("未审核")});
    // No status is selected until a new entry or a loaded record sets one.
    eCode_Status->setCurrentIndex(-1);
    eAudit_SState->setCurrentIndex(-1);

    const auto namePanel = [this](TComboSMEdit* edit, const QString& name) {
        auto* panel = new QLabel(this);
        panel->setObjectName(name);
        panel->setFrameShape(QFrame::Panel);
        const QRect at = edit->geometry();
        // The panel starts 2 px right of the edit; for example, the type edit spans x 366..425, so
        // its panel starts at 427.
        panel->setGeometry(at.right() + 2, at.y(), 96, 23);
        return panel;
    };
    eSupplyType_Name = namePanel(eSupplyType_ID, QStringLiteral("eSupplyType_Name"));
    eProvince_Name = namePanel(eProvince_ID, QStringLiteral("eProvince_Name"));
    const auto codeField = [this](TComboSMEdit* edit, QLabel* panel, const QString& column,
                                  const QString& table) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit, panel, column, table] {
            const QString code = text::trim(edit->text());
            const QString name =
                code.isEmpty()
                    ? QString()
                    : TMVars::LookupFieldByKey(column, column.left(column.size() - 3) + "_Name", table, code);
            panel->setText(name);
            // Only a code that resolves to a name asks for a new own number. An unknown code
            // leaves the panel blank, which ValidateEntry then refuses.
            if (!name.isEmpty())
                ui::guarded([this] { SuggestSupplySelfNo(); });
        });
        edit->OnBtnClick = [edit, panel, column] {
            // Both result fields are cleared so that a cancelled picker reads as an empty code and
            // the edit keeps its text.
            TCodeResult.crFields[0].clear();
            TCodeResult.crFields[1].clear();
            if (column == QLatin1String("SupplyType_ID"))
                TDBVar::PickSupplyType(edit->text(), QString());
            else
                TDBVar::PickCodeByTableName(edit->text(), QStringLiteral("cProvince"));
            if (text::trim(TCodeResult.crFields[0]).isEmpty())
                return;
            // Setting the text also fires the lookup above; the panel is then set to the picker's
            // own name.
            edit->setText(text::trim(TCodeResult.crFields[0]));
            panel->setText(TCodeResult.crFields[1]);
        };
    };
    codeField(eSupplyType_ID, eSupplyType_Name, QStringLiteral("SupplyType_ID"),
              QStringLiteral("cSupplyType"));
    codeField(eProvince_ID, eProvince_Name, QStringLiteral("Province_ID"), QStringLiteral("cProvince"));
    eStartCo_Date->OnBtnClick = [this] {
        const QString picked = TDBVar::PickDate(eStartCo_Date->text());
        if (!picked.isEmpty())
            eStartCo_Date->setText(picked);
    };
    eSupplierCom_Name->RejectChar = [](QChar c, const QString&) {
        // Refuses the ASCII space and the full-width space U+3000 in supplier names.
        return c == QLatin1Char(' ') || c == QChar(0x3000);
    };
    // The abbreviation follows every change of the name, overwriting any abbreviation typed by
    // hand.
    connect(eSupplierCom_Name, &QLineEdit::textChanged, this,
            [this](const QString& name) { eS_Abbr->setText(TMVars::MakeAbbreviation(name)); });

    // Enter moves on, with the form's jumps.
    for (auto* edit : findChildren<TCustomSMEdit*>()) {
        // An edit not in fields_ gets an empty column name and no fixed jump.
        const QString column = fields_.key(edit);
        QWidget* next = column == QLatin1String("SupplyType_ID")  ? static_cast<QWidget*>(eProvince_ID)
                        : column == QLatin1String("Province_ID")  ? eSupplierCom_Name
                        : column == QLatin1String("StartCo_Date") ? field("S_Seller")
                        : column == QLatin1String("Remark")       ? btnOK
                                                                  : nullptr;
        edit->OnKeyPress = [this, edit, next, column](QChar& key) {
            if (key != QChar(13))
                return;
            key = QChar();
            // A start date that cannot be completed keeps the focus; an empty start date passes.
            if (edit == eStartCo_Date && !text::trim(edit->text()).isEmpty() &&
                !TMVars::CompleteDateEdit(edit)) {
                TMVars::ShowError(TMVars::DateErrorText);
                edit->setFocus();
                return;
            }
            // Enter on an empty name does nothing, so a name is needed before the focus moves on.
            if (edit == eSupplierCom_Name && text::trim(edit->text()).isEmpty())
                return;
            if (next)
                TMVars::FocusVisibleControl(next, true);
            else
                TMVars::FocusNextControl(edit);
        };
    }

    const auto on = [this](QPushButton* b, void (TSupplierComIn_F::*handler)()) {
        // Each button handler runs inside ui::guarded; Exit closes the form directly.
        connect(b, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnAdd, &TSupplierComIn_F::btnAddClick);
    on(btnOK, &TSupplierComIn_F::btnOKClick);
    on(btnCancel, &TSupplierComIn_F::btnCancelClick);
    on(btnQry, &TSupplierComIn_F::btnQryClick);
    on(btnBatAdd, &TSupplierComIn_F::btnBatAddClick);
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

bool TSupplierComIn_F::ownNumbers() const {
    // This one setting decides the own-number mode throughout the form.
    return isOn(TSysPara.UseSupplyType);
}

void TSupplierComIn_F::FormCreate() {
    const QChar kind = TSysPara.ProductKind;
    const auto show = [this](const char* column, bool visible) {
        field(QLatin1String(column))->setVisible(visible);
        if (auto* caption = findChild<QLabel*>("l" + QLatin1String(column)))
            caption->setVisible(visible);
    };
    // The GSP/GMP fields show only for product kinds '1', '3' and '5', as in the batch grid.
    const bool gsp = kind == QLatin1Char('1') || kind == QLatin1Char('3') || kind == QLatin1Char('5');
    show("GSP_No", gsp);
    show("GSPEnd_Date", gsp);
    const bool own = ownNumbers();
    for (const char* column : {"SupplySelf_ID", "SupplyType_ID", "Province_ID"})
        show(column, own);
    eSupplyType_Name->setVisible(own);
    eProvince_Name->setVisible(own);
    // The supplier id shows only without own numbers, since the own number takes its place.
    show("SupplierCom_ID", !own);
    // Hidden until ApplyRequest opens the form for audit.
    show("Audit_SState", false);
    // Falls back to today when no valid login date is set. The certificate and authorisation dates
    // default to 365 days after it, and the licence date to 730 days.
    const QDate work = TMVars::state().LoginDate.isValid() ? TMVars::state().LoginDate : sys::clock().today();
    eGSPEnd_Date->setDate(work.addDays(365));
    ePermitEnd_Date->setDate(work.addDays(365));
    eImPower_Date->setDate(work.addDays(365));
    eLicenseEnd_Date->setDate(work.addDays(730));
    // The form starts disabled and cleared; btnAddClick enables entry.
    setEntryEnabled(false, true);
    btnOK->setEnabled(false);
}

QString TSupplierComIn_F::text(const QString& column) const {
    QWidget* control = field(column);
    // A line edit gives its text, a combo box its shown item, and a date edit the DateToText form;
    // any other control gives an empty string.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->currentText();
    if (auto* date = qobject_cast<QDateEdit*>(control))
        return TMVars::DateToText(date->date());
    return {};
}

void TSupplierComIn_F::setText(const QString& column, const QString& value) {
    QWidget* control = field(column);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(value);
    } else if (auto* box = qobject_cast<QComboBox*>(control)) {
        // A value not in the list gives index -1, which clears the box.
        box->setCurrentIndex(box->findText(value));
    } else if (auto* date = qobject_cast<QDateEdit*>(control)) {
        // Only the first 10 characters are read as an ISO date, so a stored value with a time part
        // still parses; a value that does not parse leaves the date unchanged.
        const QDate parsed = QDate::fromString(value.left(10), Qt::ISODate);
        if (parsed.isValid())
            date->setDate(parsed);
    }
}

void TSupplierComIn_F::setEntryEnabled(bool enabled, bool clear) {
    // Date edits are not cleared, so they keep their last date.
    for (QWidget* control : fields_) {
        control->setEnabled(enabled);
        if (!clear)
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->clear();
        else if (auto* box = qobject_cast<QComboBox*>(control))
            box->setCurrentIndex(-1);
    }
    if (clear) {
        eSupplyType_Name->clear();
        eProvince_Name->clear();
        // A cleared form holds no loaded record, so own numbers may be suggested again.
        fixedSelfNo_ = false;
        eSupplySelf_ID->setReadOnly(true);
    }
}

void TSupplierComIn_F::SetOprHint(const QString& word) {
    // An empty word returns the form to idle. The prompt is shown only while the Add button is
    // visible, and ApplyRequest hides that button.
    if (word.isEmpty()) {
        Mode = QLatin1Char('0');
        if (!btnAdd->isHidden())
            pOprHint->setText(QStringLiteral("录入请点击新建"));
        return;
    }
    pOprHint->setText(word + QStringLiteral("记录"));
}

void TSupplierComIn_F::btnAddClick() {
    Mode = QLatin1Char('A');
    SetOprHint(QStringLiteral("新建"));
    eStartCo_Date->setText(TMVars::state().LoginDateText);
    // A new supplier defaults to 15 payment days and to the login date as its start of
    // cooperation.
    field("csPay_EndDays")->setProperty("text", QStringLiteral("15"));
    // The id shown is read from the numbering statement; on a non-Firebird save, the insert batch
    // gets the numbering statements again.
    eSupplierCom_ID->setText(TMVars::QueryScalarText(TDBVar::NextSupplierIdSql(true)));
    setEntryEnabled(true, false);
    // The last type and province are restored only while the form is on screen. Setting them fires
    // their lookups and, through those, the own-number suggestion.
    if (isVisible()) {
        if (!eSupplyType_ID->isHidden()) {
            eSupplyType_ID->setText(LastSupplyType);
            eProvince_ID->setText(LastProvince);
            TMVars::FocusVisibleControl(eSupplyType_ID, true);
        } else {
            TMVars::FocusVisibleControl(eSupplierCom_Name, true);
        }
    }
    // Index 0 is "使用".
    eCode_Status->setCurrentIndex(0);
    btnAdd->setEnabled(false);
    btnOK->setEnabled(true);
}

void TSupplierComIn_F::SuggestSupplySelfNo() {
    // A suggestion needs own numbers, a number not fixed by a loaded record, and both codes
    // resolved to names.
    if (!ownNumbers() || fixedSelfNo_ || eSupplyType_Name->text().isEmpty() ||
        eProvince_Name->text().isEmpty())
        return;
    eSupplySelf_ID->setText(TMVars::QueryScalarText(TDBVar::NextSupplierSelfNoSql(
        text::trim(eSupplyType_ID->text()), text::trim(eProvince_ID->text()), true)));
}

bool TSupplierComIn_F::ValidateEntry() {
    const auto fail = [](QWidget* control, const QString& message, bool error = false) {
        error ? TMVars::ShowError(message) : TMVars::ShowInfo(message);
        TMVars::FocusVisibleControl(control, true);
        return false;
    };
    const auto blank = [](QLineEdit* edit) { return text::trim(edit->text()).isEmpty(); };
    // The id checked is the own number when own numbers are on, and the supplier id otherwise.
    QLineEdit* id = ownNumbers() ? eSupplySelf_ID : eSupplierCom_ID;
    if (blank(id))
        return fail(id, QStringLiteral("供应商编号") + supplierBlankSuffix);
    if (blank(eSupplierCom_Name))
        return fail(eSupplierCom_Name, QStringLiteral("供应商名称") + supplierBlankSuffix);
    // A postcode, when given, must be exactly 6 characters long.
    if (!blank(ePostNo) && ePostNo->text().size() != 6)
        return fail(ePostNo, QStringLiteral("邮编长度为6位！"));
    const struct {
        TComboSMEdit* edit;
        QLabel* name;
        QString caption;
    } codes[] = {{eSupplyType_ID, eSupplyType_Name, QStringLiteral("供应商类别")},
                 {eProvince_ID, eProvince_Name, QStringLiteral("省份")}};
    for (const auto& code : codes) {
        // Hidden code fields are skipped, so with own numbers off neither code is required.
        if (code.edit->isHidden())
            continue;
        if (blank(code.edit))
            return fail(code.edit, code.caption + supplierBlankSuffix);
        // A code whose name panel is blank did not resolve; this is shown as an error rather than
        // as a hint.
        if (code.name->text().isEmpty())
            return fail(code.edit, code.caption + QStringLiteral("输入错误！"), true);
    }
    // An empty start date passes; a filled one must complete to a valid date.
    if (!blank(eStartCo_Date) && !TMVars::CompleteDateEdit(eStartCo_Date))
        return fail(eStartCo_Date, TMVars::DateErrorText, true);
    return true;
}

partners::SupplierValues TSupplierComIn_F::enteredValues() const {
    partners::SupplierValues values;
    for (auto it = fields_.begin(); it != fields_.end(); ++it)
        values.insert(it.key(), text(it.key()));
    // The name and abbreviation are trimmed before both the save and the duplicate-name query.
    values["SupplierCom_Name"] = text::trim(values.value("SupplierCom_Name"));
    values["S_Abbr"] = text::trim(values.value("S_Abbr"));
    // On Firebird, a blank start date is replaced by the empty date value.
    if (IsFirebird())
        values["StartCo_Date"] = TMVars::DateTextOrEmptyDate(text::trim(values.value("StartCo_Date")));
    // Both code fields are normalised like numbers, together with pay days and capital.
    for (const char* column : {"csPay_EndDays", "Reg_Amt", "SupplyType_ID", "Province_ID"})
        values[column] = TMVars::NormalizeNumberText(values.value(column));
    // The audit state is sent empty while it is hidden and SupplierMustAudit is off.
    if (eAudit_SState->isHidden() && !isOn(TSysPara.SupplierMustAudit))
        values["Audit_SState"] = QString();
    return values;
}

void TSupplierComIn_F::btnOKClick() {
    // Nothing is saved while the form is idle or when a check fails.
    if (Mode == QLatin1Char('0') || !ValidateEntry())
        return;
    const partners::SupplierValues values = enteredValues();
    const QString unit = TDBVar::state().CurComUnit_ID;
    const QString name = values.value("SupplierCom_Name");
    const bool editing = Mode == QLatin1Char('E');
    // When editing, the record's own id is passed so that the record does not count as a duplicate
    // of itself.
    const QString id = editing ? values.value("SupplierCom_ID") : QString();
    // The name check runs for new suppliers and for edits whose name is not locked. Any answer
    // other than 6 cancels the save and returns the focus to the name.
    if ((!editing || eSupplierCom_Name->isEnabled()) &&
        TMVars::QueryScalarText(partners::BuildSupplierNameCountSql(unit, name, id)) != QLatin1String("0") &&
        TMVars::AskWarningYesNo(QStringLiteral("此供应商名称已存在，确实要保存吗？")) != 6) {
        TMVars::FocusVisibleControl(eSupplierCom_Name, true);
        return;
    }
    if (editing) {
        if (!TMVars::ExecSQL(partners::BuildSupplierUpdateSql(unit, values)))
            return;
        // SavedFlag is set, and the form closes after an update.
        TDBVar::state().SavedFlag = true;
        btnOK->setEnabled(false);
        close();
        return;
    }
    // Remembered so that btnAddClick can fill them into the next new supplier.
    LastSupplyType = text::trim(eSupplyType_ID->text());
    LastProvince = text::trim(eProvince_ID->text());
    const QString date = TMVars::state().LoginDateText;
    const QString man = TsOperator.Operator_Name;
    // Firebird saves through a procedure call; other databases get an insert batch that carries
    // the own-number and id numbering statements.
    const bool saved = IsFirebird()
                           ? TMVars::ExecSQL(partners::BuildSupplierProcedureCall(unit, values, date, man))
                           : TMVars::ExecSQL(partners::BuildSupplierInsertBatch(
                                 unit, values,
                                 TDBVar::NextSupplierSelfNoSql(values.value("SupplyType_ID"),
                                                               values.value("Province_ID"), false),
                                 TDBVar::NextSupplierIdSql(false), date, man));
    if (!saved)
        return;
    // After a save, the form is cleared and the next new entry starts at once.
    setEntryEnabled(false, true);
    btnAddClick();
}

void TSupplierComIn_F::btnCancelClick() {
    // Asks only when a name is typed and the entry can still be saved; choosing to keep editing
    // leaves the form as it is.
    if (!text::trim(eSupplierCom_Name->text()).isEmpty() && btnOK->isEnabled() &&
        TMVars::AskKeepEditing(Mode))
        return;
    setEntryEnabled(false, true);
    btnAdd->setEnabled(true);
    btnOK->setEnabled(false);
    SetOprHint(QString());
}

void TSupplierComIn_F::btnQryClick() {
    TDBVar::OpenSupplierQuery(this);
}

void TSupplierComIn_F::btnBatAddClick() {
    std::unique_ptr<ui::Form> batch = bindings().forms.create(QStringLiteral("TSupplierBat_F"));
    // When the factory gives no form, the user is told it is not installed.
    if (!batch) {
        reportNotInstalled();
        return;
    }
    batch->setWindowTitle(QStringLiteral("成批新建供应商"));
    // The batch window's size is derived from the width of the opener's screen.
    batch->resize(partners::BatchWindowSize(partners::OpenerScreenWidth()));
    partners::RunRecordForm(*batch);
}

void TSupplierComIn_F::ShowSupplierRecord(const QString& recordSql) {
    db::Dataset row;
    // An empty statement, a failed query or an empty result leaves the form as it is.
    if (recordSql.isEmpty() || !TMVars::OpenQuery(row, recordSql) || row.recordCount() == 0)
        return;
    const auto value = [&row](const QString& column) {
        const int at = row.fieldIndex(column);
        // A column missing from the result reads as empty.
        return at >= 0 ? text::trim(row.textAt(0, at)) : QString();
    };
    // A record whose Input_Man is "借入款项" keeps its own number fixed, because SuggestSupplySelfNo
    // leaves a fixed number alone.
    fixedSelfNo_ = value(QStringLiteral("Input_Man")) == QStringLiteral("借入款项");
    for (auto it = fields_.begin(); it != fields_.end(); ++it) {
        const QString column = it.key();
        // While SupplierMustAudit is off, the audit box keeps its current state.
        if (column == QLatin1String("Audit_SState") && !isOn(TSysPara.SupplierMustAudit))
            continue;
        QString stored = value(column);
        // Only the date part of the stored value is kept.
        if (column == QLatin1String("StartCo_Date"))
            stored = stored.left(10);
        if (column == QLatin1String("Reg_Amt"))
            stored =
                TMVars::FormatAmountGrouped(stored.isEmpty() ? QVariant(0) : QVariant(stored.toDouble()));
        // Any status other than "暂停" shows as "使用".
        if (column == QLatin1String("Code_Status") && stored != QStringLiteral("暂停"))
            stored = QStringLiteral("使用");
        // Type and province first: their handlers would renumber the shown own number.
        if (column == QLatin1String("SupplySelf_ID"))
            continue;
        setText(column, stored);
    }
    eSupplySelf_ID->setText(value(QStringLiteral("SupplySelf_ID")));
    // A loaded own number cannot be typed over.
    eSupplySelf_ID->setReadOnly(true);
}

void TSupplierComIn_F::ApplyRequest(const TDBVar::PartnerFormRequest& request) {
    setWindowTitle(request.caption);
    // A form opened by request serves one record, so add, query and batch entry are hidden.
    for (QPushButton* hidden : {btnBatAdd, btnQry, btnAdd})
        hidden->hide();
    if (request.mode == QLatin1Char('A')) {
        btnAddClick();
    } else {
        Mode = QLatin1Char('E');
        // Mode 'V' opens the record for audit: every field is read-only except the audit state.
        const bool audit = request.mode == QLatin1Char('V');
        SetOprHint(audit ? QStringLiteral("审核") : QStringLiteral("修改"));
        // Entry is enabled before the record loads, except under audit.
        setEntryEnabled(!audit, false);
        ShowSupplierRecord(request.recordSql);
        // The supplier id is never changed by an edit.
        eSupplierCom_ID->setEnabled(false);
        // A locked record keeps its name and abbreviation; a disabled name also skips the
        // duplicate-name check in btnOKClick.
        if (request.auditedLock || request.amountLock) {
            eSupplierCom_Name->setEnabled(false);
            eS_Abbr->setEnabled(false);
        }
        if (request.auditedLock) {
            eGSPEnd_Date->setEnabled(false);
            ePermitEnd_Date->setEnabled(false);
        }
        if (audit) {
            eAudit_SState->show();
            findChild<QLabel*>(QStringLiteral("lAudit_SState"))->show();
            eAudit_SState->setEnabled(true);
            // A record with no audit state starts at "未审核".
            if (eAudit_SState->currentText().isEmpty())
                eAudit_SState->setCurrentText(QStringLiteral("未审核"));
        }
    }
    // OK is enabled in every mode, so an audit can save its state.
    btnOK->setEnabled(true);
}

bool TSupplierComIn_F::closeQuery() {
    return TMVars::ConfirmCloseUnsavedEntry(btnOK, !text::trim(eSupplierCom_Name->text()).isEmpty());
}

void TSupplierComIn_F::keyPressEvent(QKeyEvent* event) {
    // A key handled by PressSaveOnF5 does not reach the base form.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    ChildForm::keyPressEvent(event);
}
