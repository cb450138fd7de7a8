/*
 * Opens the single-record editors and the dictionary, batch-editor, template and client-visit
 * windows. Each TDBVar entry returns at once for mode 'D' and checks its right where it has one.
 * It then works out the form's mode, caption, hint and locks from TSysPara and from rows read
 * through the codes statement builders with readRecord and recordText. The unit and employee forms
 * are built here and run through codes::RunOpenedForm. Every other form gets a request that
 * sendOrTell hands to its handler in bindings(), and the user is told the part is not installed
 * when that handler is empty.
 */
#include "codes/Openers/Openers.h"

#include "codes/ComUnitIn/ComUnitIn.h"
#include "codes/QuickAdds/QuickAdds.h"
#include "codes/Stuff/Stuff.h"
#include "core/controls/SMEdit.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/text/Trim.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

using db::quote;

namespace codes {

// Runs each form the openers build themselves. The default shows it modally; a replacement takes
// over that run for the unit and employee forms alike.
std::function<void(ui::Form& form)> RunOpenedForm = [](ui::Form& form) { form.showModal(); };

// Kind 'F' is 20 narrower than the screen and any other kind 1 narrower. The height is 600 only on
// a screen exactly 1024 wide, else 518. Example: a 1280-wide screen with kind 'F' gives 1260 by
// 518.
WindowSize GoodsDictionarySize(QChar kind, int screenWidth) {
    return {kind == QLatin1Char('F') ? screenWidth - 20 : screenWidth - 1, screenWidth == 1024 ? 600 : 518};
}

// Mode 'F' takes half the screen plus 50 and any other mode the screen less 1. The height is 678
// only at width 1024, else 538. Example: 1024 with 'F' gives 512 + 50 = 562 by 678.
WindowSize BatchEditorSize(QChar mode, int screenWidth) {
    return {mode == QLatin1Char('F') ? screenWidth / 2 + 50 : screenWidth - 1,
            screenWidth == 1024 ? 678 : 538};
}

// where is appended after a space without any check, so it must begin with a connective such as "
// and ". Only the unit id is quoted.
QString BuildClientRecordSql(const QString& unitId, const QString& where) {
    return " select * from V_aClient where ComUnit_ID=" + quote(unitId) + " " + where;
}

QString BuildSupplierRecordSql(const QString& unitId, const QString& where) {
    return " select * from V_cSupplierCom where ComUnit_ID=" + quote(unitId) + " " + where;
}

// The "1=1" lets a where beginning with " and " follow directly; an empty where selects every
// unit.
QString BuildUnitRecordSql(const QString& where) {
    return " select * from cComUnit where 1=1 " + where;
}

QString BuildGoodsRecordSql(const QString& where) {
    return " select * from aMaterial where 1=1 " + where;
}

QString BuildGoodsGroupRecordSql(const QString& where) {
    return " select * from V_aMateGroup where 1=1 " + where;
}

// Sums what was received over the client's outbound records in the unit. hasAmounts counts any
// result text other than "0" as amounts present.
QString BuildClientOutAmountSql(const QString& clientId, const QString& unitId) {
    return "select sum(OReal_Amt) from aOutMemo where Client_ID2=" + quote(clientId) +
           " and ComUnit_ID=" + quote(unitId) + " ";
}

QString BuildSupplierInAmountSql(const QString& supplierId, const QString& unitId) {
    return "select sum(Real_Amt) from aAuditor where Supplier_Com=" + quote(supplierId) +
           " and ComUnit_ID=" + quote(unitId) + " ";
}

// Counts the group's rows for one right id. EditGoodsRecord reads any count other than "0" as the
// group holding it.
QString BuildGroupRightCountSql(const QString& groupId, const QString& right) {
    return "select count(*) From sGroupPower where Group_ID=" + quote(groupId) +
           " and Function_ID=" + quote(right) + " ";
}

} // namespace codes

namespace {

const QString modifyHint = QStringLiteral("修改") + QStringLiteral("记录");
const QString auditHint = QStringLiteral("审核") + QStringLiteral("记录");

// The two types that stand for company units and send the client and supplier openers to the unit
// form.
bool isUnitLevel(const QString& type) {
    return type == QLatin1String("02") || type == QLatin1String("04");
}

// Falls back to 1024 when there is no primary screen, which also selects the 1024-only heights of
// the size helpers.
int screenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().width() : 1024;
}

// The first row of the statement; empty when it has none or fails.
db::Dataset readRecord(const QString& sql) {
    // A failed open closes the dataset, so recordText then sees a closed dataset and gives an
    // empty text instead of leftover rows.
    db::Dataset record(TMVars::state().Connection);
    if (!TMVars::OpenQuery(record, sql))
        record.close();
    return record;
}

// Always reads row 0 whatever the dataset's position, and trims it. A closed dataset or one with
// no rows gives an empty QString.
QString recordText(const db::Dataset& record, const char* field) {
    return record.isOpen() && record.recordCount() > 0
               ? text::trim(record.textAt(0, record.fieldIndex(field)))
               : QString();
}

// The unit form on a company unit that is also a client or supplier.
void openUnitForm(QChar mode, const QString& where, const QString& level) {
    // Level "02" opens the form under its X object name, and "04" the P one; the title is chosen
    // the same way.
    const bool subordinate = level == QLatin1String("02");
    TcComUnitIn_F form(subordinate ? QStringLiteral("cComUnitInX_F") : QStringLiteral("cComUnitInP_F"));
    form.UnitLevel = level;
    const QString which = subordinate ? QStringLiteral("下属单位") : QStringLiteral("上级/平级单位");
    form.setWindowTitle((mode == QLatin1Char('E') ? QStringLiteral("修改") : QStringLiteral("新建")) + which);
    // The list commands are hidden so the form works only on the one record chosen here.
    for (QPushButton* command : {form.btnQry, form.btnAdd, form.btnModify, form.btnDel})
        command->hide();
    // 'A' starts a new unit and 'E' loads the unit that where finds. Any other mode, such as 'V',
    // runs the form with neither.
    if (mode == QLatin1Char('A')) {
        form.btnAddClick();
    } else if (mode == QLatin1Char('E')) {
        const db::Dataset unit = readRecord(codes::BuildUnitRecordSql(where));
        form.OpenForModify(recordText(unit, "ComUnit_ID"));
    }
    codes::RunOpenedForm(form);
}

// An amount query that reads anything but "0" (an empty sum included).
bool hasAmounts(const QString& sql) {
    return TMVars::QueryScalarText(sql) != QLatin1String("0");
}

// Calls the bound handler with the request. With none bound, the user is told the part is not
// installed and the request goes nowhere.
void sendOrTell(const auto& hook, const auto& request) {
    if (hook)
        hook(request);
    else
        reportNotInstalled();
}

} // namespace

namespace TDBVar {

void EditClientRecord(QChar mode, const QString& where, const QString& clientType) {
    if (mode == QLatin1Char('D'))
        return;
    // Adding takes the client type of the calling bill, and any other mode the type passed in. A
    // unit-level type then leaves for the unit form in every mode but 'D'.
    const QString type = mode == QLatin1Char('A') ? state().CurrentClientType : clientType;
    if (isUnitLevel(type)) {
        openUnitForm(mode, where, type);
        return;
    }
    PartnerFormRequest request;
    request.mode = mode;
    request.partnerType = type;
    request.caption = QStringLiteral("客户档案");
    // directCardNumber is set only when TSysPara.CardTypePre is exactly "I".
    request.directCardNumber = TSysPara.CardTypePre == QLatin1String("I");
    // Editing and auditing both read the record within the current unit. Only editing works out
    // the locks, so an audit request keeps the request's own lock values.
    if (mode == QLatin1Char('E') || mode == QLatin1Char('V')) {
        const QString unit = state().CurComUnit_ID;
        request.caption = mode == QLatin1Char('E') ? QStringLiteral("客户修改") : QStringLiteral("客户审核");
        request.hint = mode == QLatin1Char('E') ? modifyHint : auditHint;
        request.recordSql = codes::BuildClientRecordSql(unit, where);
        if (mode == QLatin1Char('E')) {
            const db::Dataset client = readRecord(request.recordSql);
            // Example: with ClientMustAudit "Y" and the record's Audit_CState equal to "通过", the
            // form opens under the audited lock. With any other parameter value, the audit state
            // is not examined.
            request.auditedLock = TSysPara.ClientMustAudit == QLatin1String("Y") &&
                                  recordText(client, "Audit_CState") == QStringLiteral("通过");
            // The sum is queried only when AccDefAmt is "Y", because && stops at a false first
            // operand.
            request.amountLock =
                TSysPara.AccDefAmt == QLatin1String("Y") &&
                hasAmounts(codes::BuildClientOutAmountSql(recordText(client, "Client_ID"), unit));
        }
    }
    sendOrTell(bindings().clientForm, request);
}

void EditSupplierRecord(QChar mode, const QString& where, const QString& level) {
    if (mode == QLatin1Char('D'))
        return;
    // Unlike clients, only editing leaves for the unit form. Adding or auditing a unit-level
    // supplier goes through the partner request with the level as its type.
    if (mode == QLatin1Char('E') && isUnitLevel(level)) {
        openUnitForm(mode, where, level);
        return;
    }
    PartnerFormRequest request;
    request.mode = mode;
    request.partnerType = level;
    request.caption = QStringLiteral("供应商");
    if (mode == QLatin1Char('E') || mode == QLatin1Char('V')) {
        const QString unit = state().CurComUnit_ID;
        request.caption =
            mode == QLatin1Char('E') ? QStringLiteral("供应商修改") : QStringLiteral("供应商审核");
        request.hint = mode == QLatin1Char('E') ? modifyHint : auditHint;
        request.recordSql = codes::BuildSupplierRecordSql(unit, where);
        if (mode == QLatin1Char('E')) {
            const db::Dataset supplier = readRecord(request.recordSql);
            request.auditedLock = TSysPara.SupplierMustAudit == QLatin1String("Y") &&
                                  recordText(supplier, "Audit_SState") == QStringLiteral("通过");
            // The supplier's amount lock sums Real_Amt over its aAuditor records in the unit,
            // keyed by the record's SupplierCom_ID.
            request.amountLock =
                TSysPara.AccDefAmt == QLatin1String("Y") &&
                hasAmounts(codes::BuildSupplierInAmountSql(recordText(supplier, "SupplierCom_ID"), unit));
        }
    }
    sendOrTell(bindings().supplierForm, request);
}

void EditGoodsRecord(QChar mode, const QString& where, QChar kind) {
    if (mode == QLatin1Char('D'))
        return;
    // Adding opens the whole dictionary window of the kind instead of a single-record form.
    if (mode == QLatin1Char('A')) {
        OpenGoodsDictionaryWindow(kind);
        return;
    }
    GoodsFormRequest request;
    // 'J' passes through unchanged; every other mode, 'V' included, becomes 'E'.
    request.mode = mode == QLatin1Char('J') ? mode : QLatin1Char('E');
    request.kind = kind;
    request.caption = TSysPara.GoodsWord + QStringLiteral("字典 － 修改");
    request.recordSql = codes::BuildGoodsRecordSql(where);
    // Counted for every operator: a group holding XX keeps even ADMIN out.
    request.readOnly =
        TMVars::QueryScalarText(codes::BuildGroupRightCountSql(TsOperator.Group_ID, QStringLiteral("XX"))) !=
        QLatin1String("0");
    sendOrTell(bindings().goodsForm, request);
}

void EditStuffRecord(QChar mode, const QString& stuffId) {
    if (mode == QLatin1Char('D'))
        return;
    TStuff_F form;
    form.setWindowTitle(QStringLiteral("员工信息"));
    for (QPushButton* command : {form.btnQry, form.btnAdd, form.btnModify, form.btnDel})
        command->hide();
    // 'A' starts a new employee. For 'E', the hint is shown and OK enabled only when OpenRecord
    // succeeds, and the form still runs when it does not.
    if (mode == QLatin1Char('A')) {
        form.btnAddClick();
    } else if (mode == QLatin1Char('E') && form.OpenRecord(mode, stuffId)) {
        form.pOprHint->setText(modifyHint);
        form.btnOK->setEnabled(true);
    }
    codes::RunOpenedForm(form);
}

void EditGoodsGroupRecord(QChar mode, const QString& where) {
    // Tested after 'D', so a delete never asks for the A4 right.
    if (mode == QLatin1Char('D') || !CheckRight(QStringLiteral("A4")))
        return;
    GoodsGroupFormRequest request;
    request.mode = mode;
    request.caption = TSysPara.GoodsWord + QStringLiteral("组");
    // Only editing gets a record statement; adding sends the request without one.
    if (mode == QLatin1Char('E'))
        request.recordSql = codes::BuildGoodsGroupRecordSql(where);
    sendOrTell(bindings().goodsGroupForm, request);
}

void OpenGoodsDictionaryWindow(QChar kind) {
    // Service items need right V3 and have their goods class ensured before the window opens;
    // goods need A4.
    const bool services = kind == QLatin1Char('F');
    if (!CheckRight(services ? QStringLiteral("V3") : QStringLiteral("A4")))
        return;
    if (services)
        EnsureServiceGoodsClass();
    StepProgress(10);
    const codes::WindowSize size = codes::GoodsDictionarySize(kind, screenWidth());
    GoodsDictionaryRequest request{kind,
                                   services ? QStringLiteral("服务项目(指为客户提供的服务项目)")
                                            : TSysPara.GoodsWord + QStringLiteral("字典"),
                                   size.width, size.height};
    StepProgress(10);
    SetFunctionCaption(request.caption);
    // The progress is hidden before sending, so it also disappears when no handler is bound.
    HideProgress();
    sendOrTell(bindings().goodsDictionaryForm, request);
}

namespace {

void openBatchEditor(QChar mode, const QString& caption) {
    // Both batch editors share right AO and differ only in mode and caption.
    if (!CheckRight(QStringLiteral("AO")))
        return;
    const codes::WindowSize size = codes::BatchEditorSize(mode, screenWidth());
    sendOrTell(bindings().priceSetForm, PriceSetRequest{mode, caption, size.width, size.height});
}

} // namespace

void OpenBatchGoodsEditor() {
    openBatchEditor(QLatin1Char('M'), QStringLiteral("成批修改商品"));
}

void OpenBatchServiceEditor() {
    openBatchEditor(QLatin1Char('F'), QStringLiteral("成批修改服务"));
}

void OpenMedicalRecordTemplates() {
    if (!CheckRight(QStringLiteral("XN")))
        return;
    sendOrTell(bindings().recordTemplateForm, QStringLiteral("病历模板"));
}

void ChangeGoodsCode(db::Dataset& query) {
    // Only the operator id ADMIN may change a code; anyone else gets a warning and nothing opens.
    if (TsOperator.Operator_ID != QLatin1String("ADMIN")) {
        TMVars::ShowWarning(QStringLiteral("权限不够，只有超级管理员才能修改！"));
        return;
    }
    // A closed or empty query has no current item to renumber.
    if (!query.isOpen() || query.recordCount() == 0)
        return;
    const auto& change = bindings().goodsCodeChangeForm;
    if (!change) {
        reportNotInstalled();
        return;
    }
    // Name and cost are read before the change because re-reading the query loses its position,
    // and these two values find the item again afterwards.
    const QString name = query.text("Material_Name");
    const QVariant cost = query.value("Cost_Price");
    GoodsCodeChangeRequest request{QStringLiteral("修改编号"),
                                   TSysPara.GoodsWord + QStringLiteral("名称"),
                                   text::trim(name),
                                   text::trim(query.text("Material_ID")),
                                   5,
                                   200};
    // A false return means nothing changed, and both the query and SavedFlag stay as they were.
    if (!change(request))
        return;
    TMVars::OpenQuery(query, query.sql());
    const int nameField = query.fieldIndex("Material_Name");
    const int costField = query.fieldIndex("Cost_Price");
    // Finds the first row with the same name and, when the query has a cost column, the same cost.
    // Without a name column, no row is sought. The dataset is then stepped forward from its first
    // record until recNo reaches that row.
    for (int row = 0; nameField >= 0 && row < query.recordCount(); ++row) {
        if (query.valueAt(row, nameField).toString() == name &&
            (costField < 0 || query.valueAt(row, costField) == cost)) {
            for (query.first(); query.recNo() < row;)
                query.next();
            break;
        }
    }
    // Set after any accepted change, even when no row matched.
    state().SavedFlag = true;
}

void OpenClientVisitQuery(QWidget* caller) {
    // An already open query is restored, made the active subwindow when it sits in an MDI area,
    // and raised, without testing the right again.
    if (ChildForm* open = TMVars::FindChildForm(QStringLiteral("ClientVisitQry_F"))) {
        auto* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget());
        QWidget* outer = frame ? static_cast<QWidget*>(frame) : static_cast<QWidget*>(open);
        outer->showNormal();
        if (frame && frame->mdiArea())
            frame->mdiArea()->setActiveSubWindow(frame);
        outer->raise();
        return;
    }
    if (!CheckRight(QStringLiteral("WU")))
        return;
    const auto& open = bindings().clientVisitQueryWindow;
    if (!open) {
        reportNotInstalled();
        return;
    }
    const QString caption = QStringLiteral("客户回访查询");
    // The caption is put into the shared state before the handler is called.
    TMVars::state().PendingCaption = caption;
    LockMainFormRedraw();
    if (caller && caller->objectName() != QLatin1String("Main_F")) {
        auto* frame = qobject_cast<QMdiSubWindow*>(caller->parentWidget());
        QWidget* outer = frame ? static_cast<QWidget*>(frame) : caller;
        // WindowActive is masked out, so an active window that is neither minimized, maximized nor
        // full screen is still moved to the top-left.
        if ((outer->windowState() & ~Qt::WindowActive) == Qt::WindowNoState)
            outer->move(0, 0);
    }
    const int width = screenWidth();
    // The width is two less than the screen's, and the flag is true only for a screen exactly 800
    // wide.
    open(ClientVisitQueryRequest{caption, width - 2, width == 800});
    UnlockMainFormRedraw();
}

} // namespace TDBVar

void registerOpeners() {
    Bindings& b = bindings();
    b.goodsDictionary = [](QChar kind) { TDBVar::OpenGoodsDictionaryWindow(kind); };
    b.medicalRecordTemplates = TDBVar::OpenMedicalRecordTemplates;
    b.goodsRecordEditor = [](QChar mode, const QString& filter, QChar kind) {
        // Cleared first so that the returned flag tells only whether this call's form saved.
        TDBVar::state().SavedFlag = false;
        TDBVar::EditGoodsRecord(mode, filter, kind);
        return TDBVar::state().SavedFlag;
    };
}
