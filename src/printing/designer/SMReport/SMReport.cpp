#include "printing/designer/SMReport/SMReport.h"

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/LayoutFile.h"
#include "platform/rpt/Prepare.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessagePort.h"
#include "printing/designer/QRSMPreRpt/QRSMPreRpt.h"
#include "printing/layouts/LayoutFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

TSMStructRecord TSMStruct;

namespace {

// A template of the users (".er", with its header) or a plain layout file
// such as the built-in document layouts (".json", no header, no rights).
const QString templateFileFilter = QStringLiteral("自定义报表(*.er);;报表布局(*.json)");

void templateBox(ui::BoxKind kind, const QString& text) {
    ui::messages().messageBox(kind, QStringLiteral("报表"), text);
}

void tellTemplateMissing(const QString& path) {
    TMVars::ShowInfo(path + QStringLiteral("  文件丢失！"));
}

// The folder a file dialog starts in: that of the template last used.
QString templateFolderOf(const QString& path) {
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

// The text of a control of the save-information dialog, whatever widget
// holds it (a memo gives its plain text).
QString saveDialogText(const QObject* dialog, const char* name) {
    const QObject* control = dialog->findChild<QObject*>(QString::fromLatin1(name));
    if (!control)
        return {};
    const QVariant plain = control->property("plainText");
    return plain.isValid() ? plain.toString() : control->property("text").toString();
}

bool saveDialogChecked(const QObject* dialog, const char* name) {
    const QObject* control = dialog->findChild<QObject*>(QString::fromLatin1(name));
    return control && control->property("checked").toBool();
}

// The file's path inside the folder (resolved through links, so a path into
// the installation is known whichever way it was reached); empty when it lies
// elsewhere. The file and its folder need not exist yet.
QString pathInside(const QString& folder, const QString& path) {
    const QFileInfo parent(QFileInfo(path).absolutePath());
    const QString resolved =
        parent.exists() ? parent.canonicalFilePath() : QDir::cleanPath(parent.absoluteFilePath());
    const QString relative = QDir(QFileInfo(folder).canonicalFilePath())
                                 .relativeFilePath(resolved + '/' + QFileInfo(path).fileName());
    if (relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
        return {};
    return relative;
}

// Where a plain layout is written: a file of the installation goes to the
// same place under the workstation folder, where the layout loader looks
// first, and the installed layout stays as shipped. Empty when it lies in
// the installation and no workstation folder outside it can take it.
QString plainLayoutTarget(const QString& path) {
    const printing::layouts::LayoutFolders folders = printing::layouts::layoutFolders();
    if (folders.installed.isEmpty() || !QFileInfo::exists(folders.installed))
        return path;
    const QString relative = pathInside(folders.installed, path);
    if (relative.isEmpty())
        return path;
    if (folders.workstation.isEmpty())
        return {};
    const QString target = QDir(folders.workstation).filePath(relative);
    return pathInside(folders.installed, target).isEmpty() ? target : QString();
}

} // namespace

TSMReport::TSMReport() {
    TSMStruct.StyleChar = QLatin1Char('R');
    TSMStruct.SaveInPlace = false;
}

TSMReport::~TSMReport() = default;

void TSMReport::SetDataSet(const db::Dataset& rows) {
    DataSet = std::make_shared<db::Dataset>(rows);
    if (!DataSet->isOpen())
        DataSet->open();
}

void TSMReport::EditTemplate(const db::Dataset& rows, const QString& fileName, QChar style,
                             bool saveInPlace) {
    if (!QFileInfo(fileName).isFile()) {
        tellTemplateMissing(fileName);
        return;
    }
    // The rights are checked before a window opens: an empty designer left
    // open over a refused template would save over it in place.
    std::optional<rpt::Report> layout = OpenForEditByName(fileName);
    if (!layout)
        return;
    SetDataSet(rows);
    TSMStruct.StyleChar = style;
    TSMStruct.SaveInPlace = saveInPlace;
    TSMStruct.TemplatePath = fileName;
    std::unique_ptr<ui::Form> form = createDesigner();
    if (!form)
        return;
    EditorForm = form.get();
    designer()->SetStatusText(QStringLiteral("编辑报表 - ") + fileName);
    // The window lives beside the caller until the user closes it.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form.release()->show();
    putIntoEditor(*layout);
}

void TSMReport::NewTemplate() {
    std::unique_ptr<ui::Form> form = createDesigner();
    if (!form)
        return;
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->setWindowState(Qt::WindowMaximized);
    EditorForm = form.get();
    form->showModal();
}

bool TSMReport::SaveTemplateAs(const rpt::Report& layout) {
    // A new template is proposed where the print dialog looks for it.
    const QString proposed = FileName.isEmpty() ? TSMStruct.TemplatePath : FileName;
    // A plain layout has no save information; a template asks for it before
    // the file name, as it always has.
    const bool editingPlainLayout = isPlainLayout(proposed);
    std::optional<printing::TemplateHeader> header;
    if (!editingPlainLayout) {
        header = askSaveInformation();
        if (!header)
            return false;
    }
    ui::SaveFileRequest request;
    request.folder = templateFolderOf(proposed);
    request.fileName = QFileInfo(proposed).fileName();
    request.filter = templateFileFilter;
    request.defaultSuffix = editingPlainLayout ? QStringLiteral("json") : QStringLiteral("er");
    request.confirmOverwrite = true;
    // A cancelled dialog writes nothing: the template opened stays as it was.
    const QString path = ui::fileDialogs().saveFileName(request);
    if (path.isEmpty())
        return false;
    if (isPlainLayout(path)) {
        if (!writePlainLayout(path, layout))
            return false;
    } else {
        // A plain layout saved as a template: now its header is asked.
        if (!header)
            header = askSaveInformation();
        if (!header || !write(path, printing::writeTemplateHeader(*header), layout))
            return false;
        FileName = path;
    }
    TSMStruct.TemplatePath = FileName;
    return true;
}

bool TSMReport::SaveTemplate(const rpt::Report& layout, const QString& fileName) {
    if (isPlainLayout(fileName))
        return writePlainLayout(fileName, layout);
    // Saving a template in place must not hand it to others: the header it
    // has stays byte for byte.
    QByteArray header;
    QFile existing(fileName);
    if (existing.open(QIODevice::ReadOnly))
        header = existing.read(printing::templateHeaderBytes);
    existing.close();
    if (header.size() < printing::templateHeaderBytes) {
        const std::optional<printing::TemplateHeader> asked = askSaveInformation();
        if (!asked)
            return false;
        header = printing::writeTemplateHeader(*asked);
    }
    if (!write(fileName, header, layout))
        return false;
    FileName = fileName;
    return true;
}

std::optional<rpt::Report> TSMReport::OpenForEdit() {
    const std::optional<QString> path = chooseFileToOpen();
    return path ? open(*path, printing::TemplateUse::Edit) : std::nullopt;
}

std::optional<rpt::Report> TSMReport::OpenForEditByName(const QString& fileName) {
    return open(fileName, printing::TemplateUse::Edit);
}

std::optional<rpt::Report> TSMReport::OpenForPrint() {
    const std::optional<QString> path = chooseFileToOpen();
    return path ? open(*path, printing::TemplateUse::Print) : std::nullopt;
}

std::optional<rpt::Report> TSMReport::OpenForPrintByName(const QString& fileName) {
    return open(fileName, printing::TemplateUse::Print);
}

void TSMReport::RunTemplate(const db::Dataset& rows, const QString& fileName) {
    if (!QFileInfo(fileName).isFile()) {
        tellTemplateMissing(fileName);
        return;
    }
    SetDataSet(rows);
    std::optional<rpt::Report> layout = OpenForPrintByName(fileName);
    if (!layout)
        return;
    Report = &*layout;
    const auto runOver = qScopeGuard([this] { Report = nullptr; });
    BindDataFields();
    if (TemplateDesigner* window = designer()) {
        try {
            window->Refresh();
        } catch (...) {
            // The designer's refresh is a courtesy to the window; the run
            // goes on whatever it met.
        }
    }
    AttachPreview(rpt::prepare(*Report));
}

void TSMReport::BindDataFields() {
    if (Report && DataSet)
        Report->dataSource = std::make_shared<rpt::DatasetSource>(*DataSet);
}

void TSMReport::AttachPreview(std::shared_ptr<const rpt::Document> pages) {
    TQRSMPreRpt_F::Show(std::move(pages), FileName);
}

bool TSMReport::LoadIntoEditor(const QString& fileName) {
    if (!designer())
        return false;
    std::optional<rpt::Report> layout = OpenForEditByName(fileName);
    if (!layout)
        return false;
    putIntoEditor(*layout);
    return true;
}

void TSMReport::putIntoEditor(const rpt::Report& layout) {
    designer()->LoadLayout(layout);
    EditorForm->setWindowTitle(QStringLiteral("报表 - ") + FileName);
}

bool TSMReport::writeTemplateFile(const QString& path, const QByteArray& bytes) {
    return printing::writeFileWhole(path, bytes);
}

bool TSMReport::isPlainLayout(const QString& fileName) {
    return QFileInfo(fileName).suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0;
}

bool TSMReport::writePlainLayout(const QString& path, const rpt::Report& layout) {
    const QString target = plainLayoutTarget(path);
    if (target.isEmpty()) {
        templateBox(ui::BoxKind::Error, QStringLiteral("报表模板无法保存到文件：") + path);
        return false;
    }
    // The workstation's layout folders exist only once a layout is adjusted.
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!write(target, {}, layout))
        return false;
    FileName = target;
    return true;
}

std::optional<rpt::Report> TSMReport::open(const QString& path, printing::TemplateUse use) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (QFileInfo(path).isFile())
            templateBox(ui::BoxKind::Error, QStringLiteral("报表模板文件无法读取：") + path);
        else
            tellTemplateMissing(path);
        return std::nullopt;
    }
    // A layout larger than the reader takes is refused by it; reading one
    // byte more is enough to tell.
    const QByteArray bytes = file.read(printing::templateHeaderBytes + rpt::maxLayoutBytes + 1);
    file.close();
    if (isPlainLayout(path)) {
        auto read = rpt::readLayout(bytes);
        if (const auto* error = std::get_if<rpt::LayoutError>(&read)) {
            templateBox(ui::BoxKind::Info, QStringLiteral("打开模板有误！\n") + error->message());
            return std::nullopt;
        }
        FileName = path;
        return std::move(std::get<rpt::Report>(read));
    }
    const std::optional<printing::TemplateHeader> header = printing::readTemplateHeader(bytes);
    if (!header) {
        templateBox(ui::BoxKind::Error, QStringLiteral("报表模板文件已损坏：") + path);
        return std::nullopt;
    }
    const printing::TemplateRefusal refusal =
        printing::checkTemplateRights(*header, Creator, TemplateName, use);
    if (refusal != printing::TemplateRefusal::None) {
        templateBox(refusal == printing::TemplateRefusal::WrongName ? ui::BoxKind::Error : ui::BoxKind::Info,
                    printing::refusalMessage(refusal));
        return std::nullopt;
    }
    auto layout = printing::readTemplateLayout(bytes);
    if (const auto* error = std::get_if<printing::TemplateError>(&layout)) {
        templateBox(ui::BoxKind::Info, QStringLiteral("打开模板有误！\n") + error->reason);
        return std::nullopt;
    }
    FileName = path;
    return std::move(std::get<rpt::Report>(layout));
}

std::optional<QString> TSMReport::chooseFileToOpen() {
    ui::OpenFileRequest request;
    request.folder = templateFolderOf(FileName.isEmpty() ? TSMStruct.TemplatePath : FileName);
    request.filter = templateFileFilter;
    const QString path = ui::fileDialogs().openFileName(request);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<printing::TemplateHeader> TSMReport::askSaveInformation() {
    std::unique_ptr<ui::Form> dialog = bindings().forms.create(QStringLiteral("TQRSMSave_F"));
    if (!dialog) {
        reportNotInstalled();
        return std::nullopt;
    }
    if (QObject* author = dialog->findChild<QObject*>(QStringLiteral("LAuthor")))
        author->setProperty("text", Creator);
    if (dialog->showModal() != ui::mrOk)
        return std::nullopt;
    printing::TemplateHeader header;
    header.creator = Creator;
    header.name = TemplateName;
    header.description = saveDialogText(dialog.get(), "QRMemo");
    header.date = saveDialogText(dialog.get(), "LDate");
    header.publicFlag = saveDialogChecked(dialog.get(), "RBPublic") ? 1 : 0;
    header.readOnlyFlag = saveDialogChecked(dialog.get(), "RBRead") ? 1 : 0;
    return header;
}

bool TSMReport::write(const QString& path, const QByteArray& header, const rpt::Report& layout) {
    if (writeTemplateFile(path, header + rpt::writeLayout(layout)))
        return true;
    templateBox(ui::BoxKind::Error, QStringLiteral("报表模板无法保存到文件：") + path);
    return false;
}

std::unique_ptr<ui::Form> TSMReport::createDesigner() {
    std::unique_ptr<ui::Form> form = bindings().forms.create(QStringLiteral("TQRSMEditor_F"));
    auto* window = dynamic_cast<TemplateDesigner*>(form.get());
    if (!window) {
        reportNotInstalled();
        return nullptr;
    }
    if (!DataSet)
        DataSet = std::make_shared<db::Dataset>();
    window->SetTemplateComponent(shared_from_this());
    window->SetDataSet(DataSet);
    return form;
}

TemplateDesigner* TSMReport::designer() const {
    return dynamic_cast<TemplateDesigner*>(EditorForm.data());
}
