// The designer's file commands: a new layout from the document's fields,
// opening, saving, previewing, deleting the selection and the question
// before a changed layout is given up.

#include "printing/designer/QRSMEditor/QRSMEditor.h"

#include "core/ports/Messages.h"
#include "platform/db/Dataset.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/WaitCursor.h"
#include "printing/designer/QRSMEditor/ListBuilder.h"
#include "printing/designer/QRSMdata/QRSMdata.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

namespace qrsmeditorfile {

const QString askSaveBeforeReplacing = QStringLiteral("当前打开的报表已经改动，是否保存?");
const QString askSaveBeforeClosing = QStringLiteral("当前报表已经改动，是否保存?");

std::optional<QStringList> runFieldChoice(const std::shared_ptr<db::Dataset>& rows) {
    TQRSMdata_F dialog;
    dialog.SetDataSet(rows);
    if (dialog.showModal() != ui::mrOk)
        return std::nullopt;
    return dialog.Result;
}

} // namespace qrsmeditorfile

using namespace qrsmeditorfile;

bool TQRSMEditor_F::saveChangesFirst() {
    if (!Surface->changed())
        return true;
    switch (TMVars::AskYesNoCancel(askSaveBeforeReplacing)) {
    case ui::AnswerYes:
        // A save cancelled or refused keeps the layout on the surface.
        return BtnSaveClick();
    case ui::AnswerNo:
        return true;
    default:
        return false;
    }
}

void TQRSMEditor_F::BtnNewClick() {
    if (!saveChangesFirst())
        return;
    hidePages();
    showReport(false);
    SetStatusText(QStringLiteral("新建报表"));
    const QString path = TSMStruct.TemplatePath;
    if (!path.isEmpty() && !QFileInfo::exists(path)) {
        TSMStruct.SaveInPlace = true;
        SetStatusText(QStringLiteral("新建报表：") + path);
    }
    Surface->clear();
    if (DataSet && !DataSet->isOpen() && !DataSet->open())
        TMVars::ShowError(DataSet->lastError());
    const std::optional<QStringList> chosen = ChooseFields ? ChooseFields() : runFieldChoice(DataSet);
    if (chosen) {
        rpt::Report report;
        report.units = rpt::Units::Millimetres;
        Surface->setReport(std::move(report));
        refillFieldLists();
        ui::showWaitCursor();
        const auto done = qScopeGuard([] { ui::restoreCursor(); });
        if (DataSet)
            printing::QRSMCreateList(*Surface->report(), *DataSet, *chosen);
        else
            printing::BuildList(*Surface->report(), {}, *chosen, TSMStruct.StyleChar, TSMStruct.KindTitle);
        Surface->refresh();
        showReport(true);
    }
    Surface->rearm();
    BtnDel->setEnabled(false);
}

void TQRSMEditor_F::BtnOpenClick() {
    if (saveChangesFirst() && TemplateComponent) {
        if (const std::optional<rpt::Report> layout = TemplateComponent->OpenForEdit()) {
            LoadLayout(*layout);
            setWindowTitle(QStringLiteral("报表 - ") + TemplateComponent->FileName);
            // Only a template actually opened becomes the one saved in place:
            // a refused file stays someone else's.
            TSMStruct.TemplatePath = TemplateComponent->FileName;
        }
    }
    SetStatusText(QStringLiteral("编辑") + windowTitle());
    BtnDel->setEnabled(false);
}

bool TQRSMEditor_F::BtnSaveClick() {
    return save(false);
}

bool TQRSMEditor_F::btnSaveAsClick() {
    return save(true);
}

bool TQRSMEditor_F::save(bool asNewFile) {
    if (!CurrentReport()) {
        TMVars::ShowInfo(QStringLiteral("当前没有要保存的报表模板！"));
        return false;
    }
    if (!TemplateComponent)
        return false;
    ui::showWaitCursor();
    // A template without a path yet is saved under a name the user gives. A
    // plain layout opened is saved back where it belongs, which may be the
    // workstation's copy of an installed layout: that copy is edited from then on.
    const QString path = TSMStruct.TemplatePath;
    const bool inPlace =
        !asNewFile && !path.isEmpty() && (TSMStruct.SaveInPlace || TSMReport::isPlainLayout(path));
    const bool written = inPlace ? TemplateComponent->SaveTemplate(*CurrentReport(), path)
                                 : TemplateComponent->SaveTemplateAs(*CurrentReport());
    if (!written) {
        ui::restoreCursor();
        return false;
    }
    if (inPlace)
        TSMStruct.TemplatePath = TemplateComponent->FileName;
    Surface->setChanged(false);
    SetStatusText(QStringLiteral("编辑报表 - ") + TSMStruct.TemplatePath);
    // The hourglass stays a moment, so the user sees the save happened.
    QTimer::singleShot(200, this, [] { ui::restoreCursor(); });
    BtnDel->setEnabled(false);
    return true;
}

void TQRSMEditor_F::BtnPrintClick() {
    if (!CurrentReport()) {
        TMVars::ShowInfo(QStringLiteral("当前没有要预览的报表!"));
        return;
    }
    TSMStruct.SaveInPlace = true;
    // The preview reads the file: without a save it would show an older layout.
    if (!BtnSaveClick())
        return;
    if (DataSet)
        TemplateComponent->RunTemplate(*DataSet, TSMStruct.TemplatePath);
    else
        TemplateComponent->RunTemplate(db::Dataset(), TSMStruct.TemplatePath);
}

void TQRSMEditor_F::BtnDelClick() {
    if (!CurrentReport()) {
        TMVars::ShowInfo(QStringLiteral("当前没有要删除的项目!"));
        return;
    }
    const int answer = ui::messages().messageBox(ui::BoxKind::WarningYesNo, QStringLiteral("询问"),
                                                 QStringLiteral("确实要删除当前所选项目吗？"));
    if (answer == ui::AnswerNo)
        return;
    if (!Surface->cutSelection()) {
        TMVars::ShowInfo(QStringLiteral("请选择要要删除的项目!"));
        return;
    }
    hidePages();
    Surface->setChanged(true);
}

bool TQRSMEditor_F::closeQuery() {
    if (!Surface->changed())
        return true;
    switch (TMVars::AskYesNoCancel(askSaveBeforeClosing)) {
    case ui::AnswerYes:
        if (!BtnSaveClick())
            return false;
        break;
    case ui::AnswerNo:
        break;
    default:
        return false;
    }
    Surface->clear();
    Surface->setChanged(false);
    return true;
}
