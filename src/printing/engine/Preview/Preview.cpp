/*
 * Builds the standard print preview on top of printing::PreviewWindow, and holds the helpers that
 * fit its pages to the paper the user chose. PreviewReport and PreviewReportInChild both go
 * through createPreview, which converts the document first, fills the paper labels from the
 * result, offers the A4 button and only then hands the pages to the view. One function-static
 * A4Reprint slot is shared by every preview. setA4Reprint must fill it before a preview is
 * created, since offerA4Reprint runs during creation. A print's end reaches AdvanceInvoiceListNo
 * through the afterPrint closure, which keeps only the caption.
 */
#include "printing/engine/Preview/Preview.h"

#include "core/ports/FunctionCaption.h"
#include "core/ports/MainWindowPort.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "platform/rpt/PreviewView.h"
#include "printing/engine/Preview/InvoiceListNo.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

// The re-print the A4 button runs, and the print dialog it belongs to.
struct A4Reprint {
    // The re-print itself. An empty function means no A4 button is offered.
    std::function<void()> run;
    // A QPointer, so it turns null by itself once the dialog is destroyed.
    QPointer<QObject> dialog;
    bool watched = false; // a dialog was given: its end withdraws the button
};

// A function-local static, so every preview window and setA4Reprint work on this one slot, created
// on first use.
A4Reprint& a4Reprint() {
    static A4Reprint reprint;
    return reprint;
}

bool a4ReprintAvailable() {
    const A4Reprint& reprint = a4Reprint();
    // For example, after setA4Reprint(f, d) and d's destruction, dialog is null while watched
    // stays true, so the re-print counts as gone. After setA4Reprint(f) with no dialog, watched is
    // false and f alone decides.
    return reprint.run && (!reprint.watched || reprint.dialog);
}

// The papers the conversion knows by their size, in tenths of a millimetre upright.
struct KnownPaper {
    int code;
    int width;
    int length;
};
constexpr KnownPaper knownPapers[] = {
    {PaperLetter, 2159, 2794}, {PaperA3, 2970, 4200}, {PaperA4, 2100, 2970}, {PaperB5, 1820, 2570}};

// Width is compared with width and length with length, each within 5 tenths of a millimetre. So
// 2104×2966 gives PaperA4, while 2200×2970, or A4 given the other way round as 2970×2100, gives
// PaperCustom.
int paperCode(int width, int length) {
    for (const KnownPaper& paper : knownPapers) {
        if (std::abs(paper.width - width) <= 5 && std::abs(paper.length - length) <= 5)
            return paper.code;
    }
    return PaperCustom;
}

// The delivery note's help text, one formula per line, joined by btnHelpClick.
const QString helpLines[] = {
    QStringLiteral("实价＝出库单价＝折后单价"), QStringLiteral("批价＝实价/0.94"),
    QStringLiteral("零售价＝批价×1.15"),        QStringLiteral("金额＝数量×实价"),
    QStringLiteral("批价金额＝数量×批价"),      QStringLiteral("零售金额＝数量×零售价"),
    QStringLiteral("无税单价＝实价/1.17"),      QStringLiteral("税额＝金额×0.17"),
    QStringLiteral("无税金额＝无税单价 ×数量"),
};

QString deliveryNoteTitle() {
    // Built on each call, so it follows the current company unit held in TDBVar's state.
    return TDBVar::state().CurComUnit_Name + QStringLiteral("发货单");
}

} // namespace

namespace printing {

std::shared_ptr<const rpt::Document> ConvertToPaper(std::shared_ptr<const rpt::Document> document,
                                                    const QString& paper) {
    // A null or pageless document comes back untouched. Otherwise only the first page's format
    // decides the conversion.
    if (!document || document->pageCount() == 0)
        return document;
    const rpt::PageFormat& format = document->page(1).format;
    const int from = paperCode(format.paperWidth, format.paperLength);
    const PaperConversion conversion = TMVars::ConvertPaper(paper, from);
    // The conversion names the paper code it ends on; ending on the paper the pages already have
    // means there is nothing to change.
    if (conversion.paper == from)
        return document;
    // Example with numerator 210 and denominator 297: an A3 page of 2970×4200 becomes 2100 wide
    // and 4200×210/297 = 2969.7, rounded to 2970, long.
    const double scale = double(conversion.numerator) / conversion.denominator;
    rpt::PaperConversion shown;
    shown.scale = scale;
    shown.paperWidth = int(std::lround(format.paperWidth * scale));
    shown.paperLength = int(std::lround(format.paperLength * scale));
    // For a known target paper its exact size replaces the rounded product. A custom target keeps
    // the scaled, rounded size.
    for (const KnownPaper& known : knownPapers) {
        if (known.code == conversion.paper) {
            shown.paperWidth = known.width;
            shown.paperLength = known.length;
        }
    }
    // Fills shown.paper with the target's name.
    TMVars::PaperSizeName(conversion.paper, shown.paper);
    // The conversion travels with the returned document; PaperSizeText, PaperText and
    // PrinterLacksPaper read it back through conversion().
    return document->withConversion(shown);
}

QString PaperSizeText(const rpt::Document& document) {
    // A converted document shows the target's name. Otherwise the name comes from the first page's
    // size through paperCode. Every result starts with a space, a pageless document giving the
    // space alone.
    if (document.conversion().active())
        return QStringLiteral(" ") + document.conversion().paper;
    if (document.pageCount() == 0)
        return QStringLiteral(" ");
    const rpt::PageFormat& format = document.page(1).format;
    QString name;
    TMVars::PaperSizeName(paperCode(format.paperWidth, format.paperLength), name);
    return QStringLiteral(" ") + name;
}

QString PaperText(const rpt::Document& document) {
    if (document.pageCount() == 0)
        return QStringLiteral(" ");
    const rpt::PageFormat& format = document.page(1).format;
    const rpt::PaperConversion& conversion = document.conversion();
    // Sizes are in tenths of a millimetre: 2100 prints as "210", 2159 as "215.9". The orientation
    // always comes from the first page's own format, converted or not.
    const int width = conversion.active() ? conversion.paperWidth : format.paperWidth;
    const int length = conversion.active() ? conversion.paperLength : format.paperLength;
    return QStringLiteral(" %1×%2mm").arg(QString::number(width / 10.0), QString::number(length / 10.0)) +
           (format.orientation == QPageLayout::Landscape ? QStringLiteral(" 横向") : QStringLiteral(" 纵向"));
}

} // namespace printing

TPreview_F::TPreview_F(QWidget* parent)
    : PreviewWindow({QStringLiteral("返回&X"), true, false, QString(), false}, parent) {
    setObjectName("Preview_F");
    setWindowTitle(QStringLiteral("预览"));
    // The help and A4 buttons are made by the base window; only this window gives them work.
    connect(btnA4, &QPushButton::clicked, this, &TPreview_F::btnA4Click);
    connect(btnHelp, &QPushButton::clicked, this, &TPreview_F::btnHelpClick);
}

// Replaces the slot for every window at once. An open window's button is not updated here; it is
// rechecked by btnA4Click and by the next offerA4Reprint.
void TPreview_F::setA4Reprint(std::function<void()> reprint, QObject* dialog) {
    A4Reprint& slot = a4Reprint();
    slot.run = std::move(reprint);
    slot.dialog = dialog;
    // Remembers that a dialog was given, so its later destruction, seen as a null dialog,
    // withdraws the re-print, while a re-print set without a dialog stays.
    slot.watched = dialog != nullptr;
}

void TPreview_F::offerA4Reprint() {
    const bool offered = TPrnInfor.OfferA4Reprint && a4ReprintAvailable();
    btnA4->setVisible(offered);
    if (offered && a4Reprint().dialog) {
        // The re-print reads the options of the dialog that printed the list:
        // without that dialog there is nothing to print again.
        connect(a4Reprint().dialog, &QObject::destroyed, btnA4, &QWidget::hide, Qt::UniqueConnection);
    }
}

void TPreview_F::btnA4Click() {
    // Rechecked on the click, since the dialog may have gone or the slot been emptied after the
    // button was shown.
    if (!a4ReprintAvailable()) {
        btnA4->hide();
        return;
    }
    // A copy is run, so a re-print that installs a new one through setA4Reprint does not destroy
    // the function while it is running.
    const std::function<void()> reprint = a4Reprint().run;
    btnA4->setEnabled(false);
    TPrnInfor.PrintingA4 = true;
    // PrintingA4 is true only while the re-print runs. OfferA4Reprint is cleared so a preview the
    // re-print opens does not offer the A4 button again, and it stays cleared afterwards.
    TPrnInfor.OfferA4Reprint = false;
    reprint();
    TPrnInfor.PrintingA4 = false;
    btnA4->setEnabled(true);
}

void TPreview_F::btnHelpClick() {
    // Only a window whose ReportTitle equals the delivery note's title shows help. ReportTitle is
    // set by PreviewReport alone, so child previews never do.
    if (ReportTitle != deliveryNoteTitle())
        return;
    QString text;
    for (const QString& line : helpLines)
        text += line + QStringLiteral("\r\n");
    TMVars::ShowHelpText(text);
}

QString TPreview_F::saveFileName() const {
    // The name offered in the save dialog: the window's title, then the login date text in
    // parentheses.
    return windowTitle() + QStringLiteral("(") + TMVars::state().LoginDateText + QStringLiteral(")");
}

std::function<void(bool printed)> TPreview_F::afterPrint() const {
    // The caption is taken when the print starts, and the closure holds only that text. It can
    // therefore run after the window has closed and been deleted.
    const QString caption = windowTitle();
    return [caption](bool printed) { printing::AdvanceInvoiceListNo(caption, printed); };
}

bool TPreview_F::event(QEvent* event) {
    // Each activation puts this window's title on the function panel; the event still goes on to
    // the base class.
    if (event->type() == QEvent::WindowActivate)
        TDBVar::ShowFunctionPanelText(windowTitle());
    return PreviewWindow::event(event);
}

void TPreview_F::formClose() {
    TDBVar::ClearFunctionCaption();
    // The pending caption is shown again with "出    库" closed up to "出库".
    QString pending = TMVars::state().PendingCaption;
    pending.replace(QStringLiteral("出    库"), QStringLiteral("出库"));
    TDBVar::ShowFunctionPanelText(pending);
}

namespace {

TPreview_F* createPreview(std::shared_ptr<const rpt::Document> document, const QString& paper,
                          const QString& reportName, QWidget* parent) {
    // Converted first, so the title and both paper labels describe the pages as shown. A null
    // document leaves the title and labels empty and still reaches setDocument.
    document = printing::ConvertToPaper(std::move(document), paper);
    auto* window = new TPreview_F(parent);
    window->setWindowTitle(document ? document->title() : QString());
    window->lPaperSize->setText(document ? printing::PaperSizeText(*document) : QString());
    window->lPaper->setText(document ? printing::PaperText(*document) : QString());
    window->ButtonExit->show();
    // Runs before any show, so the A4 button is right on first paint.
    window->offerA4Reprint();
    window->setReportName(reportName);
    window->setDocument(std::move(document));
    return window;
}

} // namespace

namespace TMVars {

TPreview_F* PreviewReport(std::shared_ptr<const rpt::Document> document, const QString& paper,
                          const QString& reportName) {
    TPreview_F* window = createPreview(std::move(document), paper, reportName, nullptr);
    // The help button is offered only when this title matches the delivery note's.
    window->ReportTitle = window->windowTitle();
    window->btnHelp->setVisible(window->ReportTitle == deliveryNoteTitle());
    window->showMaximized();
    // Refreshes the page panel once the window is shown and maximised.
    window->ShowPageNumber(1, window->QRPreview1->pageNumber());
    return window;
}

TPreview_F* PreviewReportInChild(std::shared_ptr<const rpt::Document> document, const QString& paper,
                                 const QString& reportName) {
    // Main-window redraw stays locked while the window is built and placed, and is unlocked before
    // the window is raised and activated.
    TDBVar::LockMainFormRedraw();
    TPreview_F* window = createPreview(std::move(document), paper, reportName, nullptr);
    if (TDBVar::MainWindowPort* main = TDBVar::mainWindow()) {
        main->showChild(window);
        // showChild may give the window a frame as its parent; that frame is what gets maximised.
        // Without a main window the preview stands alone, maximised.
        if (QWidget* frame = window->parentWidget())
            frame->showMaximized();
    } else {
        window->showMaximized();
    }
    window->ShowPageNumber(1, window->QRPreview1->pageNumber());
    TDBVar::UnlockMainFormRedraw();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace TMVars
