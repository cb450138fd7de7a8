/*
 * Provides the base window that shows prepared pages: a tool panel of buttons, the
 * rpt::PreviewView, and a status bar with four panels (job progress, page number, margins and key
 * hint). setDocument passes the pages to the view, and firstPagesArrived then sets zoom and page
 * range and, once per window, shows margins and checks the printer's paper. Print and save run as
 * background jobs through startJob, whose handlers hold the window by QPointer since it deletes
 * itself on close. An event filter on every child sends keys to handleKey before any control sees
 * them. Subclasses supply saveFileName, afterPrint and formClose.
 */
#include "printing/engine/Preview/PreviewWindow.h"

#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "platform/rpt/PreviewView.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/Layout.h"
#include "printing/engine/Preview/PreviewExports.h"

#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace printing {

namespace {

// Shown permanently in the fourth status panel.
const QString keyHint = QStringLiteral("Page Up:向前 Page Down:向后 Home:最前 End:最后");

QString millimetres(int tenths) {
    // Tenths of a millimetre to millimetre text: 125 gives "12.5", 100 gives "10".
    return QString::number(tenths / 10.0);
}

} // namespace

QString MarginsText(const rpt::PageFormat& format) {
    // Example: margins of 100, 150, 200 and 200 give "边距 上:10mm 下:15mm 左:20mm 右:20mm".
    return QStringLiteral("边距 上:") + millimetres(format.topMargin) + QStringLiteral("mm 下:") +
           millimetres(format.bottomMargin) + QStringLiteral("mm 左:") + millimetres(format.leftMargin) +
           QStringLiteral("mm 右:") + millimetres(format.rightMargin) + QStringLiteral("mm");
}

bool PrinterLacksPaper(const QPrinter& printer, const rpt::Document& document) {
    // No pages, no installed printer, or a printer QPrinterInfo does not know all count as no
    // lack.
    if (document.pageCount() == 0 || QPrinterInfo::availablePrinters().isEmpty())
        return false;
    const QPrinterInfo info(printer);
    if (info.isNull())
        return false;
    const rpt::PaperConversion& conversion = document.conversion();
    const rpt::PageFormat& format = document.page(1).format;
    // A converted document is checked on its target paper, the same paper PaperText shows.
    const QSizeF paper = conversion.active() ? QSizeF(conversion.paperWidth, conversion.paperLength) / 10.0
                                             : QSizeF(format.paperWidth, format.paperLength) / 10.0;
    // FuzzyMatch takes a size close to a standard one as that standard, so 210×297 mm gets the A4
    // id.
    const QPageSize size(paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    if (size.id() == QPageSize::Custom)
        return !info.supportsCustomPageSizes();
    for (const QPageSize& offered : info.supportedPageSizes()) {
        if (offered.id() == size.id())
            return false;
    }
    return true;
}

PreviewWindow::PreviewWindow(const Traits& traits, QWidget* parent)
    : ui::Form(parent), traits_(traits), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // Closing deletes the window, which is why job handlers hold it through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 560);
    QFrame* tools = nullptr;
    QVBoxLayout* column = ui::columnWithToolPanel(this, tools);
    QLabel *lGoTo = nullptr, *lPage = nullptr, *lRange = nullptr, *lDash = nullptr;
    // Each control with its object name, caption and rectangle in the tool panel.
    ui::place(tools,
              {
                  {"SpeedButtonSub", ui::make<QToolButton>(SpeedButtonSub), "-", {4, 5, 26, 26}},
                  {"SpeedButtonAdd", ui::make<QToolButton>(SpeedButtonAdd), "+", {31, 5, 26, 26}},
                  {"SpeedButtonF9", ui::make<QToolButton>(SpeedButtonF9), "F9", {58, 5, 30, 26}},
                  {"btnPageWidth", ui::make<QToolButton>(btnPageWidth), "F8", {89, 5, 30, 26}},
                  {"SpeedButtonF10", ui::make<QToolButton>(SpeedButtonF10), "F10", {120, 5, 34, 26}},
                  {"btnFirst", ui::make<QToolButton>(btnFirst), "|<", {160, 5, 26, 26}},
                  {"SpeedButton6", ui::make<QToolButton>(SpeedButton6), "<", {187, 5, 26, 26}},
                  {"SpeedButton7", ui::make<QToolButton>(SpeedButton7), ">", {214, 5, 26, 26}},
                  {"SpeedButton5", ui::make<QToolButton>(SpeedButton5), ">|", {241, 5, 26, 26}},
                  {"lGoTo", ui::make<QLabel>(lGoTo), "转到", {272, 10, 26, 17}},
                  {"ePageNo", ui::make<QLineEdit>(ePageNo), {}, {299, 7, 40, 22}},
                  {"lPage", ui::make<QLabel>(lPage), "页", {341, 10, 14, 17}},
                  {"SpeedButtonF4", ui::make<QToolButton>(SpeedButtonF4), "F4 打印", {360, 5, 60, 26}},
                  {"SpeedButtonF5", ui::make<QToolButton>(SpeedButtonF5), "F5 设置", {421, 5, 60, 26}},
                  {"SpeedButtonF2", ui::make<QToolButton>(SpeedButtonF2), "F2 打开", {482, 5, 60, 26}},
                  {"sbSave", ui::make<QToolButton>(sbSave), "F3 保存", {543, 5, 60, 26}},
                  {"lRange", ui::make<QLabel>(lRange), "页码范围", {610, 10, 52, 17}},
                  {"eFirstPage", ui::make<QSpinBox>(eFirstPage), {}, {664, 7, 56, 22}},
                  {"lDash", ui::make<QLabel>(lDash), "-", {722, 10, 8, 17}},
                  {"eLastPage", ui::make<QSpinBox>(eLastPage), {}, {732, 7, 56, 22}},
                  {"lPaperSize", ui::make<QLabel>(lPaperSize), "A4", {794, 10, 40, 17}},
                  {"lPaper", ui::make<QLabel>(lPaper), "纸宽", {836, 10, 150, 17}},
                  {"btnHelp", ui::make<QPushButton>(btnHelp), "帮助", {990, 5, 50, 26}},
                  {"btnA4", ui::make<QPushButton>(btnA4), "A4打印&A", {1042, 5, 76, 26}},
                  {"ButtonExit", ui::make<QPushButton>(ButtonExit), traits.exitCaption, {1120, 5, 64, 26}},
              });
    SpeedButtonSub->setToolTip(QStringLiteral("-  缩小"));
    SpeedButtonAdd->setToolTip(QStringLiteral("+  放大"));
    SpeedButtonF9->setToolTip(QStringLiteral("F9  原始大小"));
    btnPageWidth->setToolTip(QStringLiteral("F8  按页宽显示"));
    SpeedButtonF10->setToolTip(QStringLiteral("F10  满屏显示"));
    SpeedButtonF4->setToolTip(QStringLiteral("F4  打印"));
    SpeedButtonF5->setToolTip(QStringLiteral("F5  打印机设置"));
    SpeedButtonF2->setToolTip(QStringLiteral("F2  打开"));
    sbSave->setToolTip(QStringLiteral("F3  保存"));
    ButtonExit->setToolTip(QStringLiteral("ESC 返回"));
    // Four characters allow page numbers up to 9999 to be typed.
    ePageNo->setMaxLength(4);
    ePageNo->setToolTip(QStringLiteral("输入数字后回车，就会转到相应的页。"));
    for (QSpinBox* edit : {eFirstPage, eLastPage}) {
        // A starting range only; firstPagesArrived narrows the maximum to the page count.
        edit->setRange(1, 10000);
        edit->setValue(1);
    }
    for (QToolButton* button : tools->findChildren<QToolButton*>())
        button->setAutoRaise(true);
    SpeedButtonF2->setVisible(traits.canOpen);
    if (!traits.canOpen) {
        // Without the open button the controls after it close up.
        const int gap = sbSave->x() - SpeedButtonF2->x();
        for (QWidget* control : tools->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->x() > SpeedButtonF2->x() && control != ButtonExit)
                control->move(control->x() - gap, control->y());
        }
    }
    // Help and A4 stay hidden until a subclass offers them; the exit button answers as cancel.
    btnHelp->hide();
    btnA4->hide();
    setCancelButton(ButtonExit);

    QRPreview1 = new rpt::PreviewView(this);
    QRPreview1->setObjectName("QRPreview1");
    // Stretch 1 gives the view all the height the tool panel and status bar leave.
    column->addWidget(QRPreview1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    const int widths[4] = {90, 140, 280, 300};
    for (int i = 0; i < 4; ++i) {
        panels[i] = new QLabel(StatusBar1);
        panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        panels[i]->setMinimumWidth(widths[i]);
        if (i == 1 || i == 2)
            panels[i]->setAlignment(Qt::AlignCenter);
        // Only the last panel, the key hint, stretches with the window.
        StatusBar1->addWidget(panels[i], i == 3 ? 1 : 0);
    }
    panels[2]->setText(QStringLiteral("边距"));
    panels[3]->setText(keyHint);
    column->addWidget(StatusBar1);

    connect(SpeedButtonSub, &QToolButton::clicked, this, &PreviewWindow::zoomOut);
    connect(SpeedButtonAdd, &QToolButton::clicked, this, &PreviewWindow::zoomIn);
    connect(SpeedButtonF9, &QToolButton::clicked, this, &PreviewWindow::actualSize);
    connect(btnPageWidth, &QToolButton::clicked, this, &PreviewWindow::pageWidth);
    connect(SpeedButtonF10, &QToolButton::clicked, this, &PreviewWindow::wholePage);
    connect(btnFirst, &QToolButton::clicked, this, &PreviewWindow::firstPage);
    connect(SpeedButton6, &QToolButton::clicked, this, &PreviewWindow::previousPage);
    connect(SpeedButton7, &QToolButton::clicked, this, &PreviewWindow::nextPage);
    connect(SpeedButton5, &QToolButton::clicked, this, &PreviewWindow::lastPage);
    connect(SpeedButtonF4, &QToolButton::clicked, this, &PreviewWindow::print);
    connect(SpeedButtonF5, &QToolButton::clicked, this, &PreviewWindow::printerSetup);
    connect(SpeedButtonF2, &QToolButton::clicked, this, &PreviewWindow::openFile);
    connect(sbSave, &QToolButton::clicked, this, &PreviewWindow::save);
    connect(ButtonExit, &QPushButton::clicked, this, &QWidget::close);
    connect(QRPreview1, &rpt::PreviewView::mousePressed, this, [this](Qt::MouseButton button) {
        // A right click on the page zooms out; other buttons are left to the view.
        if (button == Qt::RightButton)
            zoomOut();
    });

    // The window sees every key before its controls do.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::setDocument(std::shared_ptr<const rpt::Document> document) {
    // Also reached from openFile for pages read from a file. Print and save jobs take the pages
    // from document_.
    document_ = std::move(document);
    QRPreview1->setDocument(document_);
    firstPagesArrived();
}

void PreviewWindow::firstPagesArrived() {
    // The count comes from the view, which decides what it shows.
    const int count = QRPreview1->pageCount();
    if (traits_.pageWidthOnShow)
        QRPreview1->zoomToPageWidth();
    else
        QRPreview1->setZoom(100);
    // At least 1, so the spin boxes keep a valid range for a pageless document: 0 pages give 1 to
    // 1, 12 pages give 1 to 12 with the last set to 12.
    const int limit = std::max(count, 1);
    eFirstPage->setMaximum(limit);
    eLastPage->setMaximum(limit);
    eLastPage->setValue(limit);
    // showPage does nothing without pages, so the page panel is refreshed directly as well.
    showPage(1);
    ShowPageNumber(1, QRPreview1->pageNumber());
    // Margins and the paper check happen once per window, on its first document with pages;
    // opening another file later does not repeat them.
    if (marginsShown_ || count == 0)
        return;
    marginsShown_ = true;
    panels[2]->setText(MarginsText(document_->page(1).format));
    // The check uses the window's printer as printerSetup last left it.
    if (PrinterLacksPaper(*printer_, *document_))
        TMVars::ShowInfo(QStringLiteral("报表显示不完整，请安装一个宽行打印机的驱动（如Epson LQ－1600K），") +
                         QStringLiteral("\r\n") +
                         QStringLiteral("并将该宽行打印机设为默认打印机，然后重新启动本程序。"));
}

void PreviewWindow::ShowPageNumber(int panel, int pageNo) {
    // On page 5 with the last page at 3, the last page moves up to 5; with it at 12 it stays.
    panels[panel]->setText(QStringLiteral("第 %1 页 / 共 %2 页").arg(pageNo).arg(QRPreview1->pageCount()));
    eFirstPage->setValue(pageNo);
    if (eLastPage->value() < eFirstPage->value())
        eLastPage->setValue(eFirstPage->value());
}

void PreviewWindow::showPage(int pageNo) {
    // Out-of-range numbers are ignored, so previous on page 1 or next on the last page does
    // nothing.
    if (pageNo < 1 || pageNo > QRPreview1->pageCount())
        return;
    QRPreview1->setPageNumber(pageNo);
    ShowPageNumber(1, QRPreview1->pageNumber());
}

void PreviewWindow::firstPage() {
    showPage(1);
}
void PreviewWindow::previousPage() {
    showPage(QRPreview1->pageNumber() - 1);
}
void PreviewWindow::nextPage() {
    showPage(QRPreview1->pageNumber() + 1);
}
void PreviewWindow::lastPage() {
    showPage(QRPreview1->pageCount());
}
void PreviewWindow::zoomIn() {
    QRPreview1->zoomIn();
}
void PreviewWindow::zoomOut() {
    QRPreview1->zoomOut();
}
void PreviewWindow::actualSize() {
    QRPreview1->setZoom(100);
}
void PreviewWindow::pageWidth() {
    QRPreview1->zoomToPageWidth();
}
void PreviewWindow::wholePage() {
    QRPreview1->zoomToWholePage();
}

bool PreviewWindow::startJob(rpt::JobWriter writer, std::function<void(const QString& error)> finished) {
    rpt::JobHandlers handlers;
    // The window may be deleted before the job ends. The handlers then skip the panel but still
    // call finished, so a print's after-print step runs anyway.
    QPointer<PreviewWindow> self(this);
    handlers.progress = [self](int percent) {
        if (self)
            self->panels[0]->setText(QString::number(percent) + QStringLiteral("%"));
    };
    handlers.finished = [self, finished = std::move(finished)](const QString& error) {
        if (self)
            self->panels[0]->clear();
        finished(error);
    };
    // rpt::startJob can refuse a job; the user is then told a previous print or save has not
    // finished.
    if (rpt::startJob(this, document_, std::move(writer), std::move(handlers)))
        return true;
    TMVars::ShowInfo(QStringLiteral("上一项打印或保存尚未完成，请稍候再试。"));
    return false;
}

void PreviewWindow::print() {
    // The range comes from the two spin boxes; a start past the end is refused and focus goes to
    // the end page.
    if (eFirstPage->value() > eLastPage->value()) {
        TMVars::ShowWarning(QStringLiteral("起始页码不能大于截至页码！"));
        eLastPage->setFocus();
        return;
    }
    // Nothing is printed without pages.
    if (!document_ || document_->pageCount() == 0)
        return;
    if (traits_.askBeforePrint && TMVars::AskYesNo(QStringLiteral("确实要打印吗？")) != 6)
        return;
    // Copied before the job starts, because the closure must not touch the window, which may be
    // gone when the job ends.
    const std::function<void(bool)> after = afterPrint();
    const QString printedMessage = traits_.printedMessage;
    startJob(rpt::printJob(rpt::copyPrinter(*printer_), eFirstPage->value(), eLastPage->value()),
             [after, printedMessage](const QString& error) {
                 // A failure shows an error box; a success shows the traits' message if it has
                 // one. after receives true only when there was no error.
                 if (!error.isEmpty())
                     TMVars::ShowError(QStringLiteral("打印失败：") + error);
                 else if (!printedMessage.isEmpty())
                     TMVars::ShowInfo(printedMessage);
                 if (after)
                     after(error.isEmpty());
             });
}

void PreviewWindow::printerSetup() {
    // F5 also arrives through handleKey, so a hidden setup button blocks the key as well.
    if (!SpeedButtonF5->isVisible())
        return;
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("请先设置默认打印机"));
        return;
    }
    // The dialog edits the window's own printer, which later print jobs are copied from.
    QPrintDialog dialog(printer_.get(), this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.exec();
}

void PreviewWindow::openFile() {
    // F2 reaches here through handleKey even when the button is hidden, so the trait is checked
    // again.
    if (!traits_.canOpen)
        return;
    const QString path = ui::fileDialogs().openFileName({TrSetup.UserFolder, OpenFilterText()});
    if (path.isEmpty())
        return;
    auto opened = OpenReportFile(path);
    // A file that cannot be read keeps the current pages and shows why.
    if (auto* message = std::get_if<QString>(&opened)) {
        TMVars::ShowError(*message);
        return;
    }
    setDocument(std::get<std::shared_ptr<const rpt::Document>>(std::move(opened)));
    setWindowTitle(QStringLiteral("打印：") + QFileInfo(path).fileName());
}

void PreviewWindow::save() {
    if (!document_)
        return;
    // The layout name decides the offered entries, and the first entry's suffix is what the dialog
    // adds to a bare name, matching SaveFilterForPath's fallback.
    const std::vector<SaveFilter> filters = SaveFiltersFor(reportName_);
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.fileName = saveFileName();
    request.filter = SaveFilterText(filters);
    request.defaultSuffix = filters.front().suffix;
    request.confirmOverwrite = true;
    const QString path = ui::fileDialogs().saveFileName(request);
    if (path.isEmpty())
        return;
    const SaveFilter filter = SaveFilterForPath(filters, path);
    // The writer is chosen from the path's suffix. The result box is information on success and an
    // error otherwise.
    startJob(rpt::fileJob(filter.write, path), [filter, path](const QString& error) {
        const SaveReport report = SaveResult(filter, path, error);
        if (report.saved)
            TMVars::ShowInfo(report.message);
        else
            TMVars::ShowError(report.message);
    });
}

bool PreviewWindow::pageNoKey(const QKeyEvent& key) {
    // Enter goes to the typed page when the text is a number; the key is eaten either way, and
    // out-of-range pages are ignored by showPage.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        bool number = false;
        const int pageNo = ePageNo->text().trimmed().toInt(&number);
        if (number)
            showPage(pageNo);
        return true;
    }
    // Backspace and keys without text, such as arrows, reach the edit. A single digit passes, and
    // any other text such as "a" is eaten, since true stops the event.
    if (key.key() == Qt::Key_Backspace || key.text().isEmpty())
        return false;
    // Only digits may be typed.
    return !(key.text().size() == 1 && key.text().at(0).isDigit());
}

bool PreviewWindow::handleKey(const QKeyEvent& key) {
    // Plus and minus zoom only from the keypad, so they are not taken from the main keyboard.
    const bool keypad = key.modifiers() & Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_PageUp:
        previousPage();
        return true;
    case Qt::Key_PageDown:
        nextPage();
        return true;
    case Qt::Key_End:
        lastPage();
        return true;
    case Qt::Key_Home:
        firstPage();
        return true;
    case Qt::Key_Plus:
        if (!keypad)
            return false;
        zoomIn();
        return true;
    case Qt::Key_Minus:
        if (!keypad)
            return false;
        zoomOut();
        return true;
    case Qt::Key_F2:
        openFile();
        return true;
    case Qt::Key_F3:
        save();
        return true;
    case Qt::Key_F4:
        print();
        return true;
    case Qt::Key_F5:
        printerSetup();
        return true;
    case Qt::Key_F8:
        pageWidth();
        return true;
    case Qt::Key_F9:
        actualSize();
        return true;
    case Qt::Key_F10:
        wholePage();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    // Window keys are handled first, whatever control has focus; only keys they leave reach the
    // page-number filter.
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (handleKey(key))
            return true;
        if (watched == ePageNo)
            return pageNoKey(key);
    }
    return ui::Form::eventFilter(watched, event);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    // Keys that reach the window itself go through the same table, the rest to the base form.
    if (handleKey(*event))
        return;
    ui::Form::keyPressEvent(event);
}

} // namespace printing
