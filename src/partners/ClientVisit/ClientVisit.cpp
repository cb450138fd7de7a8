/*
 * Runs the client-visit entry form: a record bar of buttons switches between idle ('0'), new
 * ('A'), modify ('E') and delete ('D') through Mode, and the save button acts on whichever mode is
 * set. Modify and delete first pick a visit of the current unit into ListNo, and LoadVisitRecord
 * fills the fields from it. Save validates the entry, gathers it through enteredValues into one
 * procedure call, and returns the form to idle, except after a new visit, where it starts the next
 * new one. The six car due dates are shown and stored only for ProductKind '4'. Enter moves focus
 * along the form's own order, both through OnKeyPress handlers and through the event filter.
 */
#include "partners/ClientVisit/ClientVisit.h"

#include "codes/Openers/Openers.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/DateCompletion.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"
#include "core/text/KeyFilters.h"
#include "core/workstation/TextFiles.h"
#include "partners/RecordBar/RecordBar.h"
#include "platform/db/Dataset.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace {

// The label sits 3 pixels below the control's top so its 18-pixel text lines up with a 23-pixel
// edit at the same y.
QLabel* visitCaption(QWidget* parent, const QString& name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(x, y + 3, 90, 18);
    return label;
}

QDateEdit* visitDate(QWidget* parent, const char* name, int x, int y) {
    auto* date = new QDateEdit(parent);
    date->setObjectName(QLatin1String(name));
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    date->setCalendarPopup(true);
    date->setGeometry(x, y, 120, 23);
    return date;
}

// bytes goes to MaxLength; the width defaults to 150 unless a caller narrows or widens it.
TComboSMEdit* visitLookup(QWidget* parent, const char* name, int bytes, int x, int y, int width = 150) {
    auto* edit = new TComboSMEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->MaxLength = bytes;
    edit->setGeometry(x, y, width, 23);
    return edit;
}

// Whitespace-only text counts as blank, so a field of spaces is treated like an empty one by every
// check below.
bool isBlank(const QString& text) {
    return text::trim(text).isEmpty();
}

} // namespace

TClientVisit_F::TClientVisit_F(const QString& instanceName, QWidget* parent)
    : ChildForm(instanceName, parent) {
    // build must come before FormCreate, because FormCreate sets dates and enables controls that
    // build creates.
    resize(800, 440);
    build();
    FormCreate();
}

void TClientVisit_F::build() {
    pOprHint = partners::MakeRecordHint(this, 150, 0);
    partners::AddRecordButtons(this,
                               {{&btnAdd, "btnAdd", "新建&A", 160},
                                {&btnModify, "btnModify", "修改&E", 246},
                                {&btnDel, "btnDel", "删除&D", 332},
                                {&btnOK, "btnOK", "保存&S", 418},
                                {&btnCancel, "btnCancel", "取消&C", 504},
                                {&btnQry, "btnQry", "查询&Q", 590},
                                {&btnExit, "btnExit", "返回&X", 676}},
                               0);

    // The client id is read-only, so a client can only be set through the picker button or by
    // LoadVisitRecord.
    visitCaption(this, "lClient_ID", QStringLiteral("客户"), 8, 44);
    eClient_ID = visitLookup(this, "eClient_ID", 12, 100, 44, 120);
    eClient_ID->setReadOnly(true);
    eClient_Name = new QLabel(this);
    eClient_Name->setObjectName(QStringLiteral("eClient_Name"));
    eClient_Name->setFrameShape(QFrame::Panel);
    eClient_Name->setGeometry(224, 44, 200, 23);
    visitCaption(this, "lVisit_Date", QStringLiteral("回访日期"), 440, 44);
    eVisit_Date = visitDate(this, "eVisit_Date", 530, 44);

    visitCaption(this, "lVisit_Mode", QStringLiteral("回访方式"), 8, 74);
    eVisit_Mode = visitLookup(this, "eVisit_Mode", 20, 100, 74);
    visitCaption(this, "lClient_Satis", QStringLiteral("客户满意程度"), 260, 74);
    eClient_Satis = visitLookup(this, "eClient_Satis", 30, 352, 74);
    visitCaption(this, "lVisit_Man", QStringLiteral("回访人"), 512, 74);
    eVisit_Man = visitLookup(this, "eVisit_Man", 20, 570, 74, 140);

    visitCaption(this, "lReVisit_Date", QStringLiteral("下次回访日期"), 8, 104);
    eReVisit_Date = visitLookup(this, "eReVisit_Date", 10, 100, 104);
    // Keys that TMVars::RejectDateKey rejects are refused, which keeps the next-visit field to
    // date characters.
    eReVisit_Date->RejectChar = [](QChar c, const QString&) { return TMVars::RejectDateKey(c); };
    visitCaption(this, "lIs_ReVisit", QStringLiteral("需要再回访"), 260, 104);
    eIs_ReVisit = new QComboBox(this);
    eIs_ReVisit->setObjectName(QStringLiteral("eIs_ReVisit"));
    eIs_ReVisit->addItems({QStringLiteral("否"), QStringLiteral("是")});
    eIs_ReVisit->setGeometry(352, 104, 80, 23);

    gbDate = new QGroupBox(QStringLiteral("日期提醒"), this);
    gbDate->setObjectName(QStringLiteral("gbDate"));
    gbDate->setGeometry(8, 134, 780, 86);
    // Two rows of three: the column is i % 3 and the row is i / 3, so i = 4 gives x = 8 + 256 =
    // 264 and y = 22 + 30 = 52.
    const struct {
        QDateEdit** date;
        const char* name;
        const char* caption;
    } cars[] = {
        {&eDriveCard_Date, "eDriveCard_Date", "驾驶证到期日"},
        {&eYearChk_Date, "eYearChk_Date", "车辆年检到期日"},
        {&eRoadFee_Date, "eRoadFee_Date", "养路费到期日"},
        {&eSecondFix_Date, "eSecondFix_Date", "二级维护到期日"},
        {&eInsure_Date, "eInsure_Date", "保险到期日"},
        {&eMaintain_Date, "eMaintain_Date", "定时保养到期日"},
    };
    for (int i = 0; i < 6; ++i) {
        const int x = 8 + (i % 3) * 256;
        const int y = 22 + (i / 3) * 30;
        const QString name = QString::fromLatin1(cars[i].name);
        // Each label is named by swapping the edit's leading 'e' for 'l', so "eDriveCard_Date"
        // gets "lDriveCard_Date".
        auto* label = visitCaption(gbDate, "l" + name.mid(1), QString::fromUtf8(cars[i].caption), x, y);
        label->setFixedWidth(100);
        *cars[i].date = visitDate(gbDate, cars[i].name, x + 104, y);
    }

    auto* adviceLabel = new QLabel(QStringLiteral("存在问题和\n处理意见"), this);
    adviceLabel->setObjectName(QStringLiteral("lMatter_Advice"));
    adviceLabel->setGeometry(8, 230, 90, 40);
    eMatter_Advice = new QPlainTextEdit(this);
    eMatter_Advice->setObjectName(QStringLiteral("eMatter_Advice"));
    eMatter_Advice->setGeometry(100, 228, 688, 120);
    visitCaption(this, "lRemark", QStringLiteral("备注"), 8, 358);
    eRemark = new TSMEdit(this);
    eRemark->setObjectName(QStringLiteral("eRemark"));
    eRemark->MaxLength = 200;
    eRemark->setGeometry(100, 358, 688, 23);

    // The client comes from the picker; its name follows the id.
    eClient_ID->OnBtnClick = [this] {
        // The first result field is cleared first, so a cancelled picker leaves it blank and the
        // current client stays as it is.
        TCodeResult.crFields[0].clear();
        TDBVar::PickClient(eClient_Name->text(),
                           partners::ClientVisitChooserWhere(TDBVar::state().CurComUnit_ID));
        if (!isBlank(TCodeResult.crFields[0])) {
            eClient_ID->setText(text::trim(TCodeResult.crFields[0]));
            eClient_Name->setText(TCodeResult.crFields[1]);
            TMVars::FocusVisibleControl(eVisit_Date, true);
        }
        // The caption is set from the window title again once the picker is done.
        TDBVar::SetFunctionCaption(windowTitle());
    };
    // Any id change, including one made by LoadVisitRecord, looks the name up within the current
    // unit; a blank id clears the name without a query.
    connect(eClient_ID, &QLineEdit::textChanged, this, [this](const QString& id) {
        eClient_Name->setText(isBlank(id) ? QString()
                                          : TMVars::QueryScalarText(partners::BuildVisitClientNameSql(
                                                text::trim(id), TDBVar::state().CurComUnit_ID)));
    });
    for (TComboSMEdit* history : {eVisit_Mode, eClient_Satis, eVisit_Man}) {
        // The text now in the field is saved to its history before the history picker opens, so it
        // is offered in that list.
        history->OnBtnClick = [history] {
            TDBVar::SaveEditHistory(history);
            TDBVar::PickEditHistory(history);
        };
    }
    eReVisit_Date->OnBtnClick = [this] {
        const QString picked = TDBVar::PickDate(eReVisit_Date->text());
        // An empty pick counts as cancelled and leaves the field as it was.
        if (!picked.isEmpty())
            eReVisit_Date->setText(picked);
    };

    // Enter moves on, with the form's jumps.
    for (auto* edit : findChildren<TCustomSMEdit*>()) {
        // Only a carriage return (13) is handled. It is replaced with a null character so the edit
        // never receives it, and focus then follows the form's jumps: the client goes to the visit
        // date, the remark goes to save, and the next-visit date is checked first.
        edit->OnKeyPress = [this, edit](QChar& key) {
            if (key != QChar(13))
                return;
            key = QChar();
            if (edit == eReVisit_Date)
                afterReVisitDate();
            else if (edit == eClient_ID)
                TMVars::FocusVisibleControl(eVisit_Date, true);
            else if (edit == eRemark)
                btnOK->setFocus();
            else
                TMVars::FocusNextControl(edit);
        };
    }
    // QDateEdit and QComboBox are not TCustomSMEdit, so their Enter handling goes through
    // eventFilter instead.
    for (QWidget* watched :
         std::initializer_list<QWidget*>{eVisit_Date, eIs_ReVisit, eDriveCard_Date, eYearChk_Date,
                                         eRoadFee_Date, eSecondFix_Date, eInsure_Date, eMaintain_Date})
        watched->installEventFilter(this);

    const auto on = [this](QPushButton* b, void (TClientVisit_F::*handler)()) {
        // Every record-bar handler runs inside ui::guarded; exit only closes the form, so it is
        // connected directly.
        connect(b, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnAdd, &TClientVisit_F::btnAddClick);
    on(btnModify, &TClientVisit_F::btnModifyClick);
    on(btnDel, &TClientVisit_F::btnDelClick);
    on(btnOK, &TClientVisit_F::btnOKClick);
    on(btnCancel, &TClientVisit_F::btnCancelClick);
    on(btnQry, &TClientVisit_F::btnQryClick);
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

void TClientVisit_F::FormCreate() {
    // The visit date and all car dates start at the login date; later, clearEntry keeps whatever
    // dates were last used.
    const QDate work = TMVars::state().LoginDate;
    eVisit_Date->setDate(work);
    for (QDateEdit* date : carDates())
        date->setDate(work);
    eMatter_Advice->clear();
    TMVars::InitFormControls(this);
    // The car-date group is visible only for ProductKind '4'; enteredValues applies the same test
    // when it stores the dates.
    gbDate->setVisible(TSysPara.ProductKind == QLatin1Char('4'));
    // The form opens idle, with entry and save disabled until a record-bar button is pressed.
    setEntryEnabled(false);
    btnOK->setEnabled(false);
}

QList<QDateEdit*> TClientVisit_F::carDates() const {
    return {eDriveCard_Date, eYearChk_Date, eRoadFee_Date, eSecondFix_Date, eInsure_Date, eMaintain_Date};
}

void TClientVisit_F::setEntryEnabled(bool enabled) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{eClient_ID, eVisit_Date, eVisit_Mode, eClient_Satis, eVisit_Man,
                                         eReVisit_Date, eIs_ReVisit, eMatter_Advice, eRemark})
        control->setEnabled(enabled);
    for (QDateEdit* date : carDates())
        date->setEnabled(enabled);
}

// The dates keep theirs: a next visit starts from the last one's.
void TClientVisit_F::clearEntry() {
    // The date editors are left out on purpose, since QDateEdit has no empty state and the next
    // visit reuses them.
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{eClient_ID, eVisit_Mode, eClient_Satis,
                                                             eVisit_Man, eReVisit_Date, eRemark})
        edit->clear();
    eClient_Name->clear();
    eMatter_Advice->clear();
    // Index -1 leaves the yes/no list with no selection; ValidateEntry later turns an empty choice
    // into the first item.
    eIs_ReVisit->setCurrentIndex(-1);
}

void TClientVisit_F::SetOprHint(const QString& word) {
    // An empty word is the way back to idle: it also resets Mode to '0'.
    if (word.isEmpty()) {
        Mode = QLatin1Char('0');
        pOprHint->setText(QStringLiteral("录入请点击新建"));
        return;
    }
    pOprHint->setText(word + QStringLiteral("记录"));
}

void TClientVisit_F::SetListButtons(bool enabled) {
    // Enabling the list buttons always disables save. Disabling them leaves save alone, so each
    // caller enables it afterwards.
    for (QPushButton* button : {btnAdd, btnModify, btnDel})
        button->setEnabled(enabled);
    if (enabled)
        btnOK->setEnabled(false);
}

void TClientVisit_F::btnAddClick() {
    Mode = QLatin1Char('A');
    SetOprHint(QStringLiteral("新建"));
    setEntryEnabled(true);
    // Each default is the first line of a per-field file kept under TMVars::EmdPath. The advice
    // default comes from the file that btnOKClick writes.
    eVisit_Mode->setText(TMVars::ReadFirstLine(TMVars::EmdPath(QStringLiteral("Visit_Mode"))));
    eClient_Satis->setText(TMVars::ReadFirstLine(TMVars::EmdPath(QStringLiteral("Client_Satis"))));
    eVisit_Man->setText(TMVars::ReadFirstLine(TMVars::EmdPath(QStringLiteral("Visit_Man"))));
    QString advice;
    if (TMVars::ReadTextFile(TMVars::EmdPath(QStringLiteral("Matter_Advice")), advice)) {
        // One trailing newline is dropped so the loaded advice does not end in an empty line.
        if (advice.endsWith(QLatin1Char('\n')))
            advice.chop(1);
        eMatter_Advice->setPlainText(advice);
    }
    // Index 0 is "否" (no), the default for a new visit.
    eIs_ReVisit->setCurrentIndex(0);
    // Focus is moved only when the form is shown, since btnAddClick also runs straight after a
    // save.
    if (isVisible())
        TMVars::FocusVisibleControl(eClient_ID, true);
    SetListButtons(false);
    btnOK->setEnabled(true);
}

// Only the unit's visits are offered: a visit of another unit would be
// neither changed nor deleted by the statements below.
bool TClientVisit_F::pickVisitRecord() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickClientVisit(QString(), partners::ClientVisitChooserWhere(TDBVar::state().CurComUnit_ID));
    if (isBlank(TCodeResult.crFields[0]))
        return false;
    // The chooser returns the number as text. After trimming, toInt gives 0 for text that is not a
    // number.
    ListNo = text::trim(TCodeResult.crFields[0]).toInt();
    LoadVisitRecord();
    return true;
}

void TClientVisit_F::btnModifyClick() {
    // Mode and buttons change only after a visit was picked and loaded, so a cancelled pick leaves
    // the form idle.
    if (!pickVisitRecord())
        return;
    Mode = QLatin1Char('E');
    SetOprHint(QStringLiteral("修改"));
    setEntryEnabled(true);
    TMVars::FocusVisibleControl(eVisit_Date, true);
    SetListButtons(false);
    btnOK->setEnabled(true);
}

void TClientVisit_F::btnDelClick() {
    if (!pickVisitRecord())
        return;
    // Delete loads the record but leaves the entry disabled, so the visit is only shown until save
    // confirms the delete.
    Mode = QLatin1Char('D');
    SetOprHint(QStringLiteral("删除"));
    SetListButtons(false);
    btnOK->setEnabled(true);
}

void TClientVisit_F::LoadVisitRecord() {
    db::Dataset row;
    // A failed query or an empty result returns with every field untouched.
    if (!TMVars::OpenQuery(row, partners::BuildClientVisitRecordSql(ListNo, TDBVar::state().CurComUnit_ID)) ||
        row.recordCount() == 0)
        return;
    // A column missing from the result reads as empty text instead of failing.
    const auto value = [&row](const char* column) {
        const int at = row.fieldIndex(QLatin1String(column));
        return at >= 0 ? row.textAt(0, at) : QString();
    };
    const auto date = [&row](QDateEdit* edit, const char* column) {
        const int at = row.fieldIndex(QLatin1String(column));
        const QDate read = at >= 0 ? row.valueAt(0, at).toDate() : QDate();
        // An empty or invalid stored date leaves the editor on its current date, because QDateEdit
        // cannot show a blank one.
        if (read.isValid())
            edit->setDate(read);
    };
    // Only the id is set here; the textChanged handler looks up the name from it.
    eClient_ID->setText(text::trim(value("Client_ID")));
    eVisit_Mode->setText(text::trim(value("Visit_Mode")));
    date(eVisit_Date, "Visit_Date");
    date(eDriveCard_Date, "DriveCard_Date");
    date(eYearChk_Date, "YearChk_Date");
    date(eRoadFee_Date, "RoadFee_Date");
    date(eSecondFix_Date, "SecondFix_Date");
    date(eInsure_Date, "Insure_Date");
    date(eMaintain_Date, "Maintain_Date");
    eClient_Satis->setText(value("Client_Satis"));
    eVisit_Man->setText(value("Visit_Man"));
    eMatter_Advice->setPlainText(value("Matter_Advice"));
    // The next-visit date is a text field, so an invalid or empty value shows as blank instead of
    // keeping the old date.
    const int next = row.fieldIndex(QStringLiteral("ReVisit_Date"));
    const QDate nextDate = next >= 0 ? row.valueAt(0, next).toDate() : QDate();
    eReVisit_Date->setText(nextDate.isValid() ? TMVars::DateToText(nextDate) : QString());
    // findText returns -1 for a value that is not in the list, which leaves no selection.
    eIs_ReVisit->setCurrentIndex(eIs_ReVisit->findText(text::trim(value("Is_ReVisit"))));
    eRemark->setText(value("Remark"));
}

bool TClientVisit_F::ValidateEntry() {
    // The client is checked first; on failure focus goes to the field that needs fixing before the
    // message is shown.
    if (isBlank(eClient_ID->text())) {
        TMVars::FocusVisibleControl(eClient_ID, true);
        TMVars::ShowInfo(QStringLiteral("客户") + QStringLiteral("不能为空！"));
        return false;
    }
    if (eIs_ReVisit->currentText().isEmpty())
        eIs_ReVisit->setCurrentIndex(0);
    // A blank next-visit date is allowed. A non-blank one must be completable by
    // TMVars::CompleteDateEdit, which may rewrite the field in place.
    if (!isBlank(eReVisit_Date->text()) && !TMVars::CompleteDateEdit(eReVisit_Date)) {
        TMVars::ShowError(TMVars::DateErrorText);
        TMVars::FocusVisibleControl(eReVisit_Date, true);
        return false;
    }
    return true;
}

partners::ClientVisitValues TClientVisit_F::enteredValues() const {
    // The car dates are due dates only where they are entered: hidden, they
    // are stored empty and never come up in the reminder.
    const bool cars = TSysPara.ProductKind == QLatin1Char('4');
    const auto car = [cars](QDateEdit* edit) {
        // For other product kinds every car date is stored as the dialect's empty date, whatever
        // the hidden editors hold.
        return cars ? TMVars::DateToText(edit->date()) : TSQLLang.EmptyDate;
    };
    partners::ClientVisitValues v;
    v.clientId = text::trim(eClient_ID->text());
    v.visitMode = eVisit_Mode->text();
    v.driveCardDate = car(eDriveCard_Date);
    v.yearChkDate = car(eYearChk_Date);
    v.roadFeeDate = car(eRoadFee_Date);
    v.secondFixDate = car(eSecondFix_Date);
    v.insureDate = car(eInsure_Date);
    v.maintainDate = car(eMaintain_Date);
    v.clientSatis = eClient_Satis->text();
    v.visitMan = eVisit_Man->text();
    v.matterAdvice = eMatter_Advice->toPlainText();
    // A blank next-visit date becomes the dialect's empty date instead of an empty string.
    v.reVisitDate = TMVars::DateTextOrEmptyDate(text::trim(eReVisit_Date->text()));
    v.isReVisit = eIs_ReVisit->currentText();
    v.remark = eRemark->text();
    v.visitDate = TMVars::DateToText(eVisit_Date->date());
    return v;
}

void TClientVisit_F::btnOKClick() {
    // The enabled check also blocks a second save, for example from F5 or Enter while one is
    // already running, because save is disabled right away.
    if (Mode == QLatin1Char('0') || !btnOK->isEnabled())
        return;
    btnOK->setEnabled(false);
    if (Mode == QLatin1Char('D')) {
        // Any answer other than 6 from AskYesNo abandons the delete: the entry is cleared and the
        // form goes back to idle.
        if (TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) != 6) {
            clearEntry();
            setEntryEnabled(false);
            SetListButtons(true);
            btnAdd->setFocus();
            SetOprHint(QString());
            return;
        }
        if (!TMVars::ExecSQL(partners::BuildClientVisitDeleteSql(ListNo, TDBVar::state().CurComUnit_ID)))
            btnOK->setEnabled(true);
        return;
    }
    // The histories and the advice default are saved before validation, so they are kept even when
    // the entry is then rejected.
    for (TComboSMEdit* history : {eVisit_Mode, eClient_Satis, eVisit_Man})
        TDBVar::SaveEditHistory(history);
    if (!isBlank(eMatter_Advice->toPlainText()))
        TMVars::WriteLineToFile(eMatter_Advice->toPlainText(),
                                TMVars::EmdPath(QStringLiteral("Matter_Advice")));
    if (!ValidateEntry()) {
        btnOK->setEnabled(true);
        return;
    }
    // The procedure numbers a new visit, so ListNo is sent as 0 in mode 'A'; 'E' sends the picked
    // visit's number.
    if (Mode == QLatin1Char('A'))
        ListNo = 0;
    const QString call =
        partners::BuildClientVisitCall(TSQLLang, Mode, TDBVar::state().CurComUnit_ID, ListNo, enteredValues(),
                                       TsOperator.Operator_Name, TMVars::state().LoginDateText);
    // On failure the entry stays as typed and save is enabled again.
    if (!TMVars::ExecSQLReturningNo(call)) {
        btnOK->setEnabled(true);
        return;
    }
    clearEntry();
    setEntryEnabled(false);
    SetListButtons(true);
    // After a new visit is saved, a new one is started at once. The dates kept by clearEntry carry
    // over into it.
    if (Mode == QLatin1Char('A')) {
        btnAddClick();
        return;
    }
    btnAdd->setFocus();
    SetOprHint(QString());
}

void TClientVisit_F::btnCancelClick() {
    // Only an entry that has a client and can still be saved asks first; when
    // TMVars::AskKeepEditing returns true, the entry is kept.
    if (!isBlank(eClient_ID->text()) && btnOK->isEnabled() && TMVars::AskKeepEditing(Mode))
        return;
    clearEntry();
    setEntryEnabled(false);
    SetListButtons(true);
    SetOprHint(QString());
}

void TClientVisit_F::btnQryClick() {
    TDBVar::OpenClientVisitQuery(this);
}

void TClientVisit_F::afterReVisitDate() {
    // The same date check as ValidateEntry runs, so a bad date stops Enter here before save is
    // ever pressed.
    if (!isBlank(eReVisit_Date->text()) && !TMVars::CompleteDateEdit(eReVisit_Date)) {
        TMVars::ShowError(TMVars::DateErrorText);
        eReVisit_Date->setFocus();
        return;
    }
    // With the car dates shown, Enter goes to the first of them; otherwise it goes straight to the
    // advice.
    if (!gbDate->isHidden())
        TMVars::FocusVisibleControl(eDriveCard_Date, true);
    else
        focusAdviceEnd();
}

void TClientVisit_F::focusAdviceEnd() {
    eMatter_Advice->setFocus();
    // The cursor is put at the end of the advice so typing adds to the loaded default text instead
    // of replacing it.
    eMatter_Advice->moveCursor(QTextCursor::End);
}

bool TClientVisit_F::closeQuery() {
    return TMVars::ConfirmCloseUnsavedEntry(btnOK, !isBlank(eClient_ID->text()));
}

void TClientVisit_F::keyPressEvent(QKeyEvent* event) {
    // F5 goes to TMVars::PressSaveOnF5 first; when it returns true, the key is fully handled.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    if (event->key() == Qt::Key_Escape) {
        ui::guarded([this] { btnCancelClick(); });
        return;
    }
    ChildForm::keyPressEvent(event);
}

// Enter in the date pickers and the yes/no list moves on; after the last car
// date it goes into the advice.
bool TClientVisit_F::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The last car date jumps into the advice, because the next control in order would not
            // be the text box.
            if (watched == eMaintain_Date)
                focusAdviceEnd();
            else
                TMVars::FocusNextControl(static_cast<QWidget*>(watched));
            return true;
        }
        // Printable keys on the yes/no list are consumed, so typing cannot change the choice; only
        // arrows and the mouse can.
        if (watched == eIs_ReVisit && !static_cast<QKeyEvent*>(event)->text().isEmpty() &&
            static_cast<QKeyEvent*>(event)->text()[0].isPrint())
            return true;
    }
    return ChildForm::eventFilter(watched, event);
}
