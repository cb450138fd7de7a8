/*
 * Opens the query, report and warning windows as child windows of the main window, plus a few
 * modal windows of linked rows. Rows of the opener table drive runOnceOpener: it reuses an open
 * window of the row's instance, or checks the right and builds a new one. runQueryOpener always
 * builds a new window. Both set the shared PendingCaption, and where needed openKinds(), before
 * calling buildOpenerWindow, which creates the form and takes it through a fixed order of steps
 * with painting suspended. runMenuOpener maps menu item names to these entry points.
 */
#include "shell/Menu/Openers.h"

#include "core/controls/FormControls.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/MainWindowPort.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/workstation/Settings.h"
#include "platform/ui/Form.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/MenuPlaceholder.h"
#include "shell/Menu/MenuSql.h"
#include "shell/Menu/OpenersTable.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace {

// Painting stays suspended while the window is built and resumes however the
// building ends.
struct OpenerRedrawLock {
    // The lock is taken on construction and released on destruction, so every early return while a
    // window is being built still resumes painting.
    OpenerRedrawLock() { TDBVar::LockMainFormRedraw(); }
    ~OpenerRedrawLock() { TDBVar::UnlockMainFormRedraw(); }
    // Copying is deleted because each copy would release the lock once more when destroyed.
    OpenerRedrawLock(const OpenerRedrawLock&) = delete;
    OpenerRedrawLock& operator=(const OpenerRedrawLock&) = delete;
};

QWidget* openerOuterWindow(QWidget* form) {
    // Returns the frame of a form shown as a child window, otherwise the form itself, so
    // restoring, raising and sizing act on the window the user sees.
    auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    return frame ? static_cast<QWidget*>(frame) : form;
}

void bringOpenerWindowForward(QWidget* form, bool restore) {
    QWidget* outer = openerOuterWindow(form);
    // With restore set, a minimised or maximised window returns to normal size before it is
    // activated in its area and raised.
    if (restore)
        outer->showNormal();
    auto* frame = qobject_cast<QMdiSubWindow*>(outer);
    if (frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
    outer->raise();
}

// A calling child window in normal state makes room at the top-left corner;
// a maximised or minimised one, and the main window, stay where they are.
void moveOpenerCaller(QWidget* caller) {
    if (!caller)
        return;
    auto* frame = qobject_cast<QMdiSubWindow*>(caller->parentWidget());
    // WindowActive is masked out so an active child in normal state still counts as normal. For
    // example, WindowActive alone is moved, but WindowMaximized, with or without WindowActive, is
    // not.
    if (frame && (frame->windowState() & ~Qt::WindowActive) == Qt::WindowNoState)
        frame->move(0, 0);
}

// As wide as the child area less two pixels at its designed height, or the
// whole area on an 800-pixel screen.
void sizeOpenerWindow(QWidget* form) {
    QWidget* outer = openerOuterWindow(form);
    // Only a primary screen exactly 800 pixels wide maximises. Otherwise, for example, a
    // 1000-pixel-wide parent gives a width of 998 and keeps the current height.
    if (QGuiApplication::primaryScreen()->size().width() == 800)
        outer->showMaximized();
    else if (outer->parentWidget())
        outer->resize(outer->parentWidget()->width() - 2, outer->height());
}

QString openerCaption(const char* caption) {
    // Every "{goods}" in the caption is replaced with the goods word of the system parameters.
    return QString::fromUtf8(caption).replace(QLatin1String("{goods}"), TSysPara.GoodsWord);
}

// The form registered under the name, or the placeholder of a form not built
// yet (it has none of the members the steps name, so they are left out).
struct CreatedOpenerForm {
    std::unique_ptr<ui::Form> form;
    bool real;
};

// A null result from the bindings means no form is registered under the name. The placeholder is
// marked as not real so callers skip the steps that need the form's own members.
CreatedOpenerForm createOpenerForm(const QString& name) {
    std::unique_ptr<ui::Form> form = bindings().forms.create(name);
    if (form)
        return {std::move(form), true};
    return {std::make_unique<MenuPlaceholder_F>(name), false};
}

// The money queries open their rows of the current unit picked by the
// caller's fragment.
void openMoneyQuery(QWidget* form, const QString& fragment) {
    // The form's BaseSQL property is extended with a where part built from the current unit and
    // the fragment. A form without an invokable OpenMoneyQuery only produces a warning.
    const QString sql = form->property("BaseSQL").toString() +
                        BuildRowsByFilterWhere(TDBVar::state().CurComUnit_ID, fragment);
    if (!QMetaObject::invokeMethod(form, "OpenMoneyQuery", Q_ARG(QString, sql)))
        qWarning("zuqsoft: %s cannot open its money query", qUtf8Printable(form->objectName()));
}

// A warning window starts with the day count its kind last used, and every
// query it runs keeps its count for the next one.
void startWarningDays(QWidget* form, const QString& key) {
    // "15" is used both as the starting value and as the default passed to the read, so a missing
    // entry still gives 15 days.
    QString days = QStringLiteral("15");
    TDBVar::ReadAParaValue(QStringLiteral("LocalPara"), key, QStringLiteral("15"), days);
    QObject* edit = form->findChild<QObject*>(QStringLiteral("eMaxDays"));
    // Without eMaxDays nothing is set or saved; without btnOK the count is read but never written
    // back.
    if (!edit)
        return;
    edit->setProperty("value", days.toInt());
    auto* query = form->findChild<QAbstractButton*>(QStringLiteral("btnOK"));
    if (!query)
        return;
    // The edit is the connection's context, so the handler goes away with the edit. Each click
    // saves the count under LocalPara and, when SysParaField knows the key, also into the
    // in-memory parameter.
    QObject::connect(query, &QAbstractButton::clicked, edit, [edit, key] {
        const QString used = QString::number(edit->property("value").toInt());
        TDBVar::WriteAParaValue(QStringLiteral("LocalPara"), key, used);
        if (QString* field = SysParaField(key))
            *field = used;
    });
}

// What the windows of both kinds of opener share once the form exists.
struct OpenerSteps {
    // Grid numbers whose layouts are loaded, only when the window is a ChildForm and the list is
    // not empty.
    QList<int> grids = {};
    QList<MenuPreset> presets = {};
    // Name of a form method taking no arguments; it is called after the control setup, before the
    // finish steps, and an empty string skips it.
    const char* columnStep = "";
    // Clicks btnOK after the window is shown, only on real forms.
    bool runNow = false;
    // Skips the shared control setup that otherwise runs on every window, placeholders included.
    bool noControlSetup = false;
    QList<MenuPreset> finish = {};
    // rule runs last of all; afterQuery runs right after the control setup. Both run only on real
    // forms.
    void (*rule)(QWidget* form) = nullptr;
    void (*afterQuery)(QWidget* form) = nullptr;
};

// Creates the window under the pending caption already set, shows it as a
// child window and takes it through the shared steps; null when there is no
// main window. `beforeShow` runs on a real form after its presets.
QWidget* buildOpenerWindow(const QString& name, QWidget* caller, const OpenerSteps& steps,
                           const std::function<void(QWidget*)>& beforeShow = {}) {
    TDBVar::MainWindowPort* main = TDBVar::mainWindow();
    // With no main window nothing is created, and callers must treat the null result as "nothing
    // opened".
    if (!main) {
        qWarning("zuqsoft: no main window to open %s in", qUtf8Printable(name));
        return nullptr;
    }
    moveOpenerCaller(caller);
    CreatedOpenerForm created = createOpenerForm(name);
    QWidget* window = created.form.get();
    // Presets and beforeShow run before the form is shown. A placeholder gets neither, because it
    // lacks the members they name.
    if (created.real) {
        applyMenuPresets(window, steps.presets);
        if (beforeShow)
            beforeShow(window);
    }
    // The unique_ptr gives up the form here, so window stays a plain pointer to the shown form.
    main->showChild(created.form.release());
    // Sizing comes after showChild, because the outer frame it resizes is found through the form's
    // parent.
    sizeOpenerWindow(window);
    if (created.real && steps.runNow)
        applyMenuPresets(window, {{MenuPreset::Click, "btnOK"}});
    if (auto* child = qobject_cast<ChildForm*>(window); child && !steps.grids.isEmpty())
        child->LoadGridLayouts(steps.grids);
    if (!steps.noControlSetup)
        TMVars::InitFormControls(window);
    // Order after showing: afterQuery, then the column step, then the finish presets in one run,
    // then the rule.
    if (created.real) {
        if (steps.afterQuery)
            steps.afterQuery(window);
        QList<MenuPreset> after;
        if (*steps.columnStep)
            after << MenuPreset{MenuPreset::Call, steps.columnStep};
        after += steps.finish;
        applyMenuPresets(window, after);
        if (steps.rule)
            steps.rule(window);
    }
    return window;
}

void runOnceOpener(const char* opener, QWidget* caller, const QString& text = {}, bool runNow = false) {
    // An unknown opener name only logs a warning and opens nothing.
    const OpenerRow* row = findOpenerRow(QLatin1String(opener));
    if (!row) {
        qWarning("zuqsoft: no opener %s", opener);
        return;
    }
    const QString instance = QString::fromUtf8(row->instance);
    // A fragment is used only for Fragment and Linked rows, and only when the text is not empty.
    const bool withFragment =
        (row->text == OpenerText::Fragment || row->text == OpenerText::Linked) && !text.isEmpty();
    // An instance that is already open is brought forward, and its right is not checked again.
    // Only a Linked row reruns its money query with the new fragment; a Fragment row keeps its old
    // rows.
    if (ChildForm* open = TMVars::FindChildForm(instance)) {
        bringOpenerWindowForward(open, row->restore);
        if (withFragment && row->text == OpenerText::Linked)
            openMoneyQuery(open, text);
        return;
    }
    // An empty right code means no right check.
    if (*row->right && !TDBVar::CheckRight(QString::fromUtf8(row->right)))
        return;
    // For a Caption row the passed text is the caption itself; every other row uses its table
    // caption with the goods word filled in.
    TMVars::state().PendingCaption = row->text == OpenerText::Caption ? text : openerCaption(row->caption);
    OpenerRedrawLock lock;
    OpenerSteps steps{row->grids,          row->presets, row->columnStep, row->runNow || runNow,
                      row->noControlSetup, row->finish,  row->rule,       row->afterQuery};
    // Caption rows pass no caller, so no calling window is moved.
    QWidget* window = buildOpenerWindow(instance, row->text == OpenerText::Caption ? nullptr : caller, steps,
                                        [&](QWidget* form) {
                                            // Runs on real forms only, after the row's presets:
                                            // first the day count, then the row's own routine,
                                            // then the money query.
                                            if (*row->dayKey)
                                                startWarningDays(form, QString::fromUtf8(row->dayKey));
                                            if (row->beforeQuery)
                                                row->beforeQuery(form);
                                            if (withFragment)
                                                openMoneyQuery(form, text);
                                        });
    if (!window)
        return;
    // The window is registered only when FindChildForm still cannot find the instance, so a window
    // already listed while it was being built is not listed twice.
    if (auto* child = qobject_cast<ChildForm*>(window); child && !TMVars::FindChildForm(instance))
        TMVars::RegisterChildForm(child);
    bringOpenerWindowForward(window, false);
}

// The always-new queries: right first, then a window of its own that is
// never listed as open.
void runQueryOpener(const char* right, const char* formClass, const QString& caption, QWidget* caller,
                    const OpenerSteps& steps) {
    // The right is checked before anything else. A refusal returns before PendingCaption is
    // touched.
    if (!TDBVar::CheckRight(QString::fromUtf8(right)))
        return;
    TMVars::state().PendingCaption = caption;
    OpenerRedrawLock lock;
    if (QWidget* window = buildOpenerWindow(QString::fromUtf8(formClass), caller, steps))
        bringOpenerWindowForward(window, false);
}

// Returns the first caption whose key equals kind, with the goods word filled in. An unmatched
// kind, including a null character, gets `other` as given, without that replacement.
QString captionByKind(QChar kind, std::initializer_list<std::pair<char, const char*>> captions,
                      const char* other) {
    for (const auto& [key, caption] : captions) {
        if (kind == QLatin1Char(key))
            return openerCaption(caption);
    }
    return QString::fromUtf8(other);
}

// The modal windows of linked rows: no way back to the other side from
// there, and the rows shown at once.
void showLinkedRows(const char* formClass, const QList<MenuPreset>& hides, const QString& caption,
                    const QString& where, const char* columnStep) {
    // A form class that is not registered is reported as not installed and nothing is shown.
    std::unique_ptr<ui::Form> form = bindings().forms.create(QString::fromUtf8(formClass));
    if (!form) {
        reportNotInstalled();
        return;
    }
    applyMenuPresets(form.get(), hides);
    // The window spans the screen width less 10 pixels at a fixed height of 440.
    form->resize(QGuiApplication::primaryScreen()->size().width() - 10, 440);
    form->setWindowTitle(caption);
    // The where part is appended to any FixedWhere the form already holds, so the query runs only
    // over the linked rows.
    form->setProperty("FixedWhere", form->property("FixedWhere").toString() + where);
    applyMenuPresets(form.get(), {{MenuPreset::Call, "RunQuery"},
                                  {MenuPreset::Call, columnStep},
                                  {MenuPreset::LoadGrids, "", "1"},
                                  {MenuPreset::InitControls, ""}});
    // The form is destroyed when this function returns, because the unique_ptr still owns it.
    form->showModal();
}

// Hides the items that would lead from the outbound rows back to the inbound side; the inbound
// list below does the same the other way.
const QList<MenuPreset> outboundLinkHides = {{MenuPreset::Hide, "NLinkIn"}, {MenuPreset::Hide, "btnLinkIn"}};
const QList<MenuPreset> inboundLinkHides = {
    {MenuPreset::Hide, "btnLinkOut"}, {MenuPreset::Hide, "NLinkOut"}, {MenuPreset::Hide, "btnRemainNum"}};

} // namespace

namespace TDBVar {

void OpenInboundBillQuery(QWidget* caller) {
    // The caption follows openKinds().InKind, so callers must set the kind before calling, as the
    // menu links below do.
    const QString caption = captionByKind(openKinds().InKind,
                                          {{'A', "进货单据查询"},
                                           {'I', "期初库存查询"},
                                           {'T', "库存调整单(盘点时执行\"找平库存\"生成)查询"},
                                           {'3', "调拨入库单(库间调拨时自动生成)"},
                                           {'Y', "采购退货单查询"}},
                                          "入库单查询");
    // A new window each time, loading grids 1 and 2 and calling SetGridColumns after the control
    // setup.
    runQueryOpener("CI", "TQryBillIn_F", caption, caller, {{1, 2}, {}, "SetGridColumns"});
}

void OpenInboundDetailQuery(QWidget* caller) {
    const QString caption = captionByKind(openKinds().InKind,
                                          {{'A', "进货明细查询"},
                                           {'I', "期初库存明细查询"},
                                           {'T', "库存调整明细(盘点时执行\"找平库存\"生成)查询"},
                                           {'3', "调拨入库单(库间调拨时自动生成)"},
                                           {'Y', "采购退货明细查询"}},
                                          "入库明细查询");
    runQueryOpener("CI", "TQryAuditor_F", caption, caller, {{1}, {}, "SetGridColumns"});
}

void OpenOutboundDetailQuery(QWidget* caller) {
    const QString caption = captionByKind(openKinds().OutKind,
                                          {{'A', "销货明细查询"},
                                           {'B', "{goods}报损明细查询"},
                                           {'D', "分店配货明细查询"},
                                           {'K', "库间调拨明细查询"},
                                           {'Y', "销售退货明细查询"}},
                                          "出库明细查询");
    runQueryOpener("CJ", "TQryOutMemo_F", caption, caller, {{1}, {}, "SetColumnVisibility"});
}

// The QChar argument is not read; the caption depends only on openKinds().OutKind.
void OpenOutboundBillQuery(QChar, QWidget* caller) {
    const QString caption = captionByKind(openKinds().OutKind,
                                          {{'A', "销货单据查询"},
                                           {'B', "{goods}报损单查询"},
                                           {'D', "分店配货单查询"},
                                           {'K', "库间调拨单查询"},
                                           {'Y', "销售退货单查询"}},
                                          "出库单据查询");
    // Three settlement items are hidden before the window is shown, and outboundBillQueryRule runs
    // after every other step.
    OpenerSteps steps{{1, 2},
                      {{MenuPreset::Hide, "NEditSettle2"},
                       {MenuPreset::Hide, "NEditSettle"},
                       {MenuPreset::Hide, "NViewSettle"}},
                      "SetColumnVisibility"};
    steps.rule = outboundBillQueryRule;
    runQueryOpener("CJ", "TQryBillOut_F", caption, caller, steps);
}

// The daily money window reads its days once the opener has given it its
// range, if any, and the sheet's header.
const OpenerSteps cashDailySteps{.grids = {1}, .finish = {{MenuPreset::Call, "OpenDays"}}};

// No caller is passed, so nothing is moved, and a new window is built each time.
void OpenCashDailyReport(const QString& caption) {
    TMVars::state().PendingCaption = caption;
    OpenerRedrawLock lock;
    if (QWidget* window = buildOpenerWindow(QStringLiteral("TQryMoneyDay_F"), nullptr, cashDailySteps))
        bringOpenerWindowForward(window, false);
}

void OpenCashDailyReport(const CashDailyReportRequest& request) {
    TMVars::state().PendingCaption = request.caption;
    OpenerRedrawLock lock;
    // The range, preparer and report date are set before the form is shown, so they are in place
    // when the finish step calls OpenDays.
    QWidget* window = buildOpenerWindow(QStringLiteral("TQryMoneyDay_F"), nullptr, cashDailySteps,
                                        [&request](QWidget* form) {
                                            form->setProperty("DateFrom", request.from);
                                            form->setProperty("DateTo", request.to);
                                            form->setProperty("Preparer", request.preparer);
                                            form->setProperty("ReportDate", request.reportDate);
                                        });
    if (window)
        bringOpenerWindowForward(window, false);
}

void OpenPurchaseOrderQuery(QWidget* caller) {
    // Each wrapper of this kind passes its own name as the key of its row in the opener table, so
    // renaming the function also means renaming that row.
    runOnceOpener("OpenPurchaseOrderQuery", caller);
}

void OpenPurchaseOrderDetailQuery(QWidget* caller) {
    runOnceOpener("OpenPurchaseOrderDetailQuery", caller);
}

void OpenSupplierReceiptQuery(QWidget* caller) {
    runOnceOpener("OpenSupplierReceiptQuery", caller);
}

void OpenSupplierReceiptDetailQuery(QWidget* caller) {
    runOnceOpener("OpenSupplierReceiptDetailQuery", caller);
}

void OpenQuotationQuery(QWidget* caller) {
    runOnceOpener("OpenQuotationQuery", caller);
}

void OpenReservationQuery(QWidget* caller) {
    runOnceOpener("OpenReservationQuery", caller);
}

void OpenContractQuery(QWidget* caller) {
    runOnceOpener("OpenContractQuery", caller);
}

void OpenRecipeRecordQuery(QWidget* caller) {
    runOnceOpener("OpenRecipeRecordQuery", caller);
}

void OpenGoodsFlowQuery(QWidget* caller) {
    runOnceOpener("OpenGoodsFlowQuery", caller);
}

void OpenSettlementQuery(QWidget* caller) {
    runOnceOpener("OpenSettlementQuery", caller);
}

void OpenPaidCommissionQuery(QWidget* caller) {
    runOnceOpener("OpenPaidCommissionQuery", caller);
}

void OpenRepairOrderQuery(QWidget* caller) {
    runOnceOpener("OpenRepairOrderQuery", caller);
}

void OpenRepairOrderDetailQuery(QWidget* caller) {
    runOnceOpener("OpenRepairOrderDetailQuery", caller);
}

void OpenSettlementDetailQuery(QWidget* caller) {
    runOnceOpener("OpenSettlementDetailQuery", caller);
}

void OpenRepairCommissionDetailQuery(QWidget* caller) {
    runOnceOpener("OpenRepairCommissionDetailQuery", caller);
}

void OpenVehicleOrderQuery(QWidget* caller) {
    runOnceOpener("OpenVehicleOrderQuery", caller);
}

void OpenStocktakingDetailQuery(QWidget* caller) {
    runOnceOpener("OpenStocktakingDetailQuery", caller);
}

void OpenStocktakingBillQuery(QWidget* caller) {
    runOnceOpener("OpenStocktakingBillQuery", caller);
}

void OpenDrugCareQuery(QWidget* caller) {
    runOnceOpener("OpenDrugCareQuery", caller);
}

void OpenOtherUnitsStockQuery(QWidget* caller) {
    runOnceOpener("OpenOtherUnitsStockQuery", caller);
}

void OpenCompanyUnitQuery(QWidget* caller) {
    runOnceOpener("OpenCompanyUnitQuery", caller);
}

void OpenStaffQuery(QWidget* caller) {
    runOnceOpener("OpenStaffQuery", caller);
}

void OpenGoodsCatalogueQuery(QWidget* caller) {
    runOnceOpener("OpenGoodsCatalogueQuery", caller);
}

void OpenClientQuery(QWidget* caller) {
    runOnceOpener("OpenClientQuery", caller);
}

void OpenSupplierQuery(QWidget* caller) {
    runOnceOpener("OpenSupplierQuery", caller);
}

void OpenClientVisitWarning(bool runNow, QWidget* caller) {
    // runNow is combined with the row's own runNow, so either one clicks btnOK once the window is
    // shown.
    runOnceOpener("OpenClientVisitWarning", caller, {}, runNow);
}

void OpenCollectionReminderReport(const QString& caption) {
    // The caption is passed as the opener's text, which the row uses as the window caption; no
    // caller is moved.
    runOnceOpener("OpenCollectionReminderReport", nullptr, caption);
}

void OpenPaymentReminderReport(const QString& caption) {
    runOnceOpener("OpenPaymentReminderReport", nullptr, caption);
}

void OpenSalesInvoiceQuery(QWidget* caller) {
    runOnceOpener("OpenSalesInvoiceQuery", caller);
}

void OpenPurchaseInvoiceQuery(QWidget* caller) {
    runOnceOpener("OpenPurchaseInvoiceQuery", caller);
}

void OpenSalesInvoiceStatistics(QWidget* caller) {
    runOnceOpener("OpenSalesInvoiceStatistics", caller);
}

void OpenPurchaseInvoiceStatistics(QWidget* caller) {
    runOnceOpener("OpenPurchaseInvoiceStatistics", caller);
}

void OpenReceivablesQuery(QWidget* caller) {
    runOnceOpener("OpenReceivablesQuery", caller);
}

void OpenPayablesQuery(QWidget* caller) {
    runOnceOpener("OpenPayablesQuery", caller);
}

void OpenClientDebtReport(QWidget* caller) {
    runOnceOpener("OpenClientDebtReport", caller);
}

void OpenSupplierPaymentQuery(QWidget* caller) {
    runOnceOpener("OpenSupplierPaymentQuery", caller);
}

void OpenClientPaymentQuery(QWidget* caller) {
    runOnceOpener("OpenClientPaymentQuery", caller);
}

void OpenClientCollectionSummary(QWidget* caller) {
    runOnceOpener("OpenClientCollectionSummary", caller);
}

void OpenCashJournalQuery(QWidget* caller) {
    runOnceOpener("OpenCashJournalQuery", caller);
}

void OpenTurnoverQuery(QWidget* caller) {
    runOnceOpener("OpenTurnoverQuery", caller);
}

void StartClientPaymentEntry(QWidget* caller) {
    runOnceOpener("StartClientPaymentEntry", caller);
}

void StartSupplierPaymentEntry(QWidget* caller) {
    runOnceOpener("StartSupplierPaymentEntry", caller);
}

void OpenClientSalesSummary(QWidget* caller) {
    runOnceOpener("OpenClientSalesSummary", caller);
}

void OpenClientConsumptionDetail(QWidget* caller) {
    runOnceOpener("OpenClientConsumptionDetail", caller);
}

void OpenUnsalableGoodsWarning(QWidget* caller) {
    runOnceOpener("OpenUnsalableGoodsWarning", caller);
}

void OpenStockDwellReport(QWidget* caller) {
    runOnceOpener("OpenStockDwellReport", caller);
}

void OpenSalesProfitReport(QWidget* caller) {
    runOnceOpener("OpenSalesProfitReport", caller);
}

void OpenRecipeRegisterQuery(QWidget* caller) {
    runOnceOpener("OpenRecipeRegisterQuery", caller);
}

void OpenOtherReceiptsQuery(const QString& fragment, QWidget* caller) {
    // The fragment narrows the rows only if the row's text kind uses fragments and the fragment is
    // not empty.
    runOnceOpener("OpenOtherReceiptsQuery", caller, fragment);
}

void OpenOtherPaymentsQuery(const QString& fragment, QWidget* caller) {
    runOnceOpener("OpenOtherPaymentsQuery", caller, fragment);
}

void OpenReceiptDetailQuery(const QString& fragment, QWidget* caller) {
    runOnceOpener("OpenReceiptDetailQuery", caller, fragment);
}

void OpenPaymentDetailQuery(const QString& fragment, QWidget* caller) {
    runOnceOpener("OpenPaymentDetailQuery", caller, fragment);
}

void OpenLinkedReceiptDetail(const QString& fragment, QWidget* caller) {
    runOnceOpener("OpenLinkedReceiptDetail", caller, fragment);
}

void OpenLinkedPaymentDetail(const QString& fragment, QWidget* caller) {
    runOnceOpener("OpenLinkedPaymentDetail", caller, fragment);
}

void OpenMemberExpiryReminder(QWidget* caller) {
    runOnceOpener("OpenMemberExpiryReminder", caller);
}

void OpenClientBirthdayReminder(QWidget* caller) {
    runOnceOpener("OpenClientBirthdayReminder", caller);
}

void OpenClientCertExpiryWarning(QWidget* caller) {
    runOnceOpener("OpenClientCertExpiryWarning", caller);
}

void OpenReceivablesWarning(QWidget* caller) {
    runOnceOpener("OpenReceivablesWarning", caller);
}

void OpenClientPermitExpiryWarning(QWidget* caller) {
    runOnceOpener("OpenClientPermitExpiryWarning", caller);
}

void OpenClientGspExpiryWarning(QWidget* caller) {
    runOnceOpener("OpenClientGspExpiryWarning", caller);
}

void OpenSupplierCertExpiryWarning(QWidget* caller) {
    runOnceOpener("OpenSupplierCertExpiryWarning", caller);
}

void OpenSupplierPermitExpiryWarning(QWidget* caller) {
    runOnceOpener("OpenSupplierPermitExpiryWarning", caller);
}

void OpenSupplierImpowerExpiryWarning(QWidget* caller) {
    runOnceOpener("OpenSupplierImpowerExpiryWarning", caller);
}

void OpenSupplierGspExpiryWarning(QWidget* caller) {
    runOnceOpener("OpenSupplierGspExpiryWarning", caller);
}

void OpenCarCareWarning(QWidget* caller) {
    // Only product kind '4' opens this window; any other kind does nothing.
    if (TSysPara.ProductKind == QLatin1Char('4'))
        runOnceOpener("OpenCarCareWarning", caller);
}

void ShowLinkedOutboundRows(const QString& captionPrefix, const QString& listNo, const QString& billNo) {
    // A blank list number shows nothing; spaces alone count as blank.
    if (listNo.trimmed().isEmpty())
        return;
    showLinkedRows("TQryOutMemo_F", outboundLinkHides, captionPrefix + QStringLiteral(" 关联出库信息"),
                   BuildLinkedOutboundRowsWhere(state().CurComUnit_ID, listNo, billNo),
                   "SetColumnVisibility");
}

void ShowLinkedInboundRows(const QString& captionPrefix, const QString& listNo, const QString& billNo) {
    if (listNo.trimmed().isEmpty())
        return;
    showLinkedRows("TQryAuditor_F", inboundLinkHides, captionPrefix + QStringLiteral(" 关联入库信息"),
                   BuildLinkedInboundRowsWhere(state().CurComUnit_ID, listNo, billNo), "SetGridColumns");
}

void ShowOutboundRowsByFilter(const QString& captionPrefix, const QString& fragment) {
    // The filter version also hides two more items beyond the usual link-back items.
    showLinkedRows("TQryOutMemo_F",
                   outboundLinkHides +
                       QList<MenuPreset>{{MenuPreset::Hide, "BtnOutmemo"}, {MenuPreset::Hide, "NOutModify"}},
                   captionPrefix + QStringLiteral(" 关联出库信息"),
                   BuildRowsByFilterWhere(state().CurComUnit_ID, fragment), "SetColumnVisibility");
}

void ShowInboundRowsByFilter(const QString& captionPrefix, const QString& fragment) {
    showLinkedRows("TQryAuditor_F",
                   inboundLinkHides +
                       QList<MenuPreset>{{MenuPreset::Hide, "BtnInmemo"}, {MenuPreset::Hide, "NInModify"}},
                   captionPrefix + QStringLiteral(" 关联入库信息"),
                   BuildRowsByFilterWhere(state().CurComUnit_ID, fragment), "SetGridColumns");
}

void FillMissingBillTypes(QChar side) {
    // The fill statement is run only when the database is not Firebird.
    if (!IsFirebird())
        TMVars::ExecSQL(BuildFillMissingBillTypesSql(side));
}

} // namespace TDBVar

namespace {

// The menu items of kind Opener; the main window is the caller, so nothing
// is moved.
struct MenuOpenerLink {
    const char* item;
    // Each run function calls an entry point with no caller, so no child window is moved.
    void (*run)();
};

const MenuOpenerLink menuOpenerLinks[] = {
    {"NGetAmtWarn", [] { TDBVar::OpenReceivablesWarning(nullptr); }},
    {"NSCertWarn", [] { TDBVar::OpenSupplierCertExpiryWarning(nullptr); }},
    {"NSPermitWarn", [] { TDBVar::OpenSupplierPermitExpiryWarning(nullptr); }},
    {"NSGspWarn", [] { TDBVar::OpenSupplierGspExpiryWarning(nullptr); }},
    {"NSImpowerWarn", [] { TDBVar::OpenSupplierImpowerExpiryWarning(nullptr); }},
    {"NCCertWarn", [] { TDBVar::OpenClientCertExpiryWarning(nullptr); }},
    {"NCPermitWarn", [] { TDBVar::OpenClientPermitExpiryWarning(nullptr); }},
    {"NCGspWarn", [] { TDBVar::OpenClientGspExpiryWarning(nullptr); }},
    {"NCarCareWarn", [] { TDBVar::OpenCarCareWarning(nullptr); }},
    {"NCX", [] { TDBVar::OpenRepairOrderQuery(nullptr); }},
    {"NV2", [] { TDBVar::OpenSettlementQuery(nullptr); }},
    {"NVV", [] { TDBVar::OpenRepairCommissionDetailQuery(nullptr); }},
    {"NUnSalableWarn", [] { TDBVar::OpenUnsalableGoodsWarning(nullptr); }},
    {"N27", [] { TDBVar::OpenContractQuery(nullptr); }},
    {"NWarnClientBirth", [] { TDBVar::OpenClientBirthdayReminder(nullptr); }},
    {"NWarnClientEnd", [] { TDBVar::OpenMemberExpiryReminder(nullptr); }},
    {"NClientVisitWarn", [] { TDBVar::OpenClientVisitWarning(true, nullptr); }},
    {"NBF2", [] { TDBVar::StartClientPaymentEntry(nullptr); }},
    {"NBE2", [] { TDBVar::StartSupplierPaymentEntry(nullptr); }},
    {"NOutInvoiceQry", [] { TDBVar::OpenSalesInvoiceQuery(nullptr); }},
    {"NOutInvoiceStat", [] { TDBVar::OpenSalesInvoiceStatistics(nullptr); }},
    {"NIn_InvoiceQry", [] { TDBVar::OpenPurchaseInvoiceQuery(nullptr); }},
    {"NIn_InvoiceStat", [] { TDBVar::OpenPurchaseInvoiceStatistics(nullptr); }},
    {"NCI",
     [] {
         // The kind must be set before the call, because OpenInboundBillQuery reads it to choose
         // the caption.
         TDBVar::openKinds().InKind = QLatin1Char('A');
         TDBVar::OpenInboundBillQuery(nullptr);
     }},
    {"NCA",
     [] {
         TDBVar::openKinds().InKind = QLatin1Char('A');
         TDBVar::OpenInboundDetailQuery(nullptr);
     }},
    {"N38",
     [] {
         TDBVar::openKinds().InKind = QLatin1Char('3');
         TDBVar::OpenInboundBillQuery(nullptr);
     }},
    {"N39",
     [] {
         TDBVar::openKinds().InKind = QLatin1Char('3');
         TDBVar::OpenInboundDetailQuery(nullptr);
     }},
    {"NCM", [] { TDBVar::OpenPurchaseOrderQuery(nullptr); }},
    {"NVM", [] { TDBVar::OpenSupplierReceiptQuery(nullptr); }},
    {"N36",
     [] {
         TDBVar::openKinds().InKind = QLatin1Char('T');
         TDBVar::OpenInboundBillQuery(nullptr);
     }},
    {"N35",
     [] {
         TDBVar::openKinds().InKind = QLatin1Char('T');
         TDBVar::OpenInboundDetailQuery(nullptr);
     }},
    {"NCJ",
     [] {
         // The outbound kind is set the same way; the null QChar argument is not read.
         TDBVar::openKinds().OutKind = QLatin1Char('A');
         TDBVar::OpenOutboundBillQuery(QChar(), nullptr);
     }},
    {"NCB",
     [] {
         TDBVar::openKinds().OutKind = QLatin1Char('A');
         TDBVar::OpenOutboundDetailQuery(nullptr);
     }},
    {"NCY", [] { TDBVar::OpenQuotationQuery(nullptr); }},
    {"NCH", [] { TDBVar::OpenReceivablesQuery(nullptr); }},
    {"NCG", [] { TDBVar::OpenPaymentDetailQuery(QString(), nullptr); }},
    {"NCC", [] { TDBVar::OpenClientQuery(nullptr); }},
    {"NCD", [] { TDBVar::OpenSupplierQuery(nullptr); }},
    {"NCL", [] { TDBVar::OpenStocktakingDetailQuery(nullptr); }},
    {"NCF", [] { TDBVar::OpenGoodsCatalogueQuery(nullptr); }},
    {"NCE", [] { TDBVar::OpenCompanyUnitQuery(nullptr); }},
    {"NCK", [] { TDBVar::OpenStaffQuery(nullptr); }},
    {"N45", [] { TDBVar::OpenRecipeRecordQuery(nullptr); }},
    {"NRecipe", [] { TDBVar::OpenRecipeRegisterQuery(nullptr); }},
    {"NEH", [] { TDBVar::OpenOtherUnitsStockQuery(nullptr); }},
};

} // namespace

// Linear search over the links. False means the item is not an opener link, which lets the caller
// handle it another way.
bool runMenuOpener(const QString& item) {
    for (const MenuOpenerLink& link : menuOpenerLinks) {
        if (item == QLatin1String(link.item)) {
            link.run();
            return true;
        }
    }
    return false;
}
