/*
 * Carries out the shared print-routine steps. The checks, the form and the query forward to the
 * program's rights, registry and query ports. Band and item lookups search a report by name, and
 * the other helpers set captions, the logo, the page length and the paging fields. Each closing
 * applies the custom margins and then either prints at once or previews. Printing at once goes
 * through one DirectPrinter slot for the whole program, which falls back to a background job on
 * the default printer while it is empty.
 */
#include "printing/routines/FillerSteps.h"

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Jobs.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/Report.h"
#include "printing/engine/BeginPrint/PageMargins.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace printing::FillerSteps {

namespace fillersteps {

DirectPrinter& installedPrinter() {
    // A function-local static, built empty on first use and shared by setDirectPrinter and
    // PrintAtOnce, so a replacement holds for every later print.
    static DirectPrinter printer;
    return printer;
}

// The workstation's default printer, in the background; the job reports a
// failure when it ends.
void printOnDefaultPrinter(std::shared_ptr<const rpt::Document> pages) {
    // With no printer installed, the pages are dropped after the message and no job starts.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("请先安装好打印机的驱动程序"));
        return;
    }
    const int last = pages->pageCount();
    // This bare QObject owns the job. Only the finished handler deletes it, later through the
    // event loop, so it lives until the job reports its end.
    auto* owner = new QObject;
    rpt::JobHandlers handlers;
    handlers.finished = [owner](const QString& error) {
        owner->deleteLater();
        // An empty error text means the job succeeded, so no box appears.
        if (!error.isEmpty())
            TMVars::ShowError(error);
    };
    // The job covers pages 1 through the document's page count.
    rpt::startJob(owner, std::move(pages),
                  rpt::printJob(std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter()), 1, last),
                  std::move(handlers));
}

QString titleOf(rpt::Report& report, const QString& titleLabel) {
    // The title is whatever caption the label holds at this moment, so callers set it before
    // closing.
    return report.find<rpt::Label>(titleLabel).caption;
}

} // namespace fillersteps

bool CheckRight(const QString& right) {
    return TDBVar::CheckRight(right);
}

std::unique_ptr<LayoutForm> CreateForm(const QString& className) {
    std::unique_ptr<LayoutForm> form = layoutForms().create(className);
    if (!form)
        reportNotInstalled();
    return form;
}

bool OpenQuery(db::Dataset& query, const QString& sql) {
    return TMVars::OpenQuery(query, sql);
}

rpt::Band* BandNamed(rpt::Report& report, const QString& name) {
    // Bands are searched in layout order, and the first band with the name wins. Every miss logs a
    // warning and returns null, so callers must test the result.
    for (rpt::Band& band : report.bands)
        if (band.name == name)
            return &band;
    qWarning("zuqsoft: report %s has no band %s", qPrintable(report.name), qPrintable(name));
    return nullptr;
}

rpt::ItemBase& ItemNamed(rpt::Report& report, const QString& name) {
    // Items on the bands are searched first. A name found on no band falls through to
    // find<rpt::Label>, whose answer is returned as the base item.
    for (rpt::Band& band : report.bands)
        for (rpt::Item& item : band.items)
            if (rpt::common(item).name == name)
                return rpt::common(item);
    return report.find<rpt::Label>(name);
}

QString HeaderText(const db::Dataset& lines, const QString& column) {
    // Only row 0 is read, whatever the dataset's current position. A QDateTime exactly at midnight
    // prints as yyyy-MM-dd, while any other value, a timed one included, goes through textAt and
    // is trimmed.
    if (lines.recordCount() == 0)
        return {};
    const int index = lines.fieldIndex(column);
    const QVariant value = lines.valueAt(0, index);
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().time() == QTime(0, 0))
        return value.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    return lines.textAt(0, index).trimmed();
}

QString PageCountText(int pages) {
    // For example, 3 gives "/ 共 3 页".
    return QStringLiteral("/ 共 ") + QString::number(pages) + QStringLiteral(" 页");
}

void SetCaption(rpt::Report& report, const QString& labelName, const QString& caption) {
    report.find<rpt::Label>(labelName).caption = caption;
}

int RowsPerPage(const PrintOptions& options) {
    // A blank, zero or negative entry gives 1, so PageByRows never divides by zero.
    return std::max(1, TMVars::TextToInt(options.text(QStringLiteral("eRowCount_Max"))));
}

void MoveOffPage(rpt::Report& report, const QString& itemName, double left) {
    ItemNamed(report, itemName).left = left;
}

int WholeNumber(const QString& text) {
    bool ok = false;
    // " 12 " gives 12 and "-7" gives -7. Texts such as "-", "" or "3.5" fail toInt and give 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

void PlaceLogo(const PrintOptions& options, rpt::Report& report, const QString& headerBand,
               const QString& footerBand) {
    const QString path = options.text(QStringLiteral("eRptLogoPath")).trimmed();
    // Each check returns before anything is added: no path, no file, an unreadable image or a
    // missing band.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QImage picture = QImageReader(path).read();
    if (picture.isNull())
        return;
    rpt::Band* band =
        BandNamed(report, options.checked(QStringLiteral("rbPageHead")) ? headerBand : footerBand);
    if (!band)
        return;
    rpt::Image logo;
    logo.name = QStringLiteral("ImgLogo");
    logo.setPicture(picture);
    logo.autoSize = true;
    logo.left = WholeNumber(options.text(QStringLiteral("eImgLeftMargin")));
    logo.top = WholeNumber(options.text(QStringLiteral("eImgTopMargin")));
    // The size is taken from the picture's pixel dimensions, matching autoSize.
    logo.width = picture.width();
    logo.height = picture.height();
    // The logo is appended to the band's items, so every call adds a further ImgLogo item.
    band->items.push_back(std::move(logo));
}

void SetReportMark(rpt::Report& report, const QString& labelName) {
    report.find<rpt::Label>(labelName).caption = TDBVar::state().ReportMakerLabel;
}

bool SetContinuousLength(rpt::Report& report, int lines, const QString& detailBand,
                         const QStringList& otherBands, int constant, double pixelsPerMillimetre) {
    // One extra detail height is counted beyond the lines. For example, with 10 lines, detail
    // height 20 and other bands of 30, 40 and 50: pixels = 11×20+120 = 340, and 340/3.77 = 90.2,
    // which rounds to 90. Margins of 100 and 100 add 10+10, and the constant 8 brings the length
    // to 118 mm. The margins are divided by 10 because the page keeps tenths of a millimetre, as
    // SetPageLength's ×10 shows.
    double pixels = 0;
    if (const rpt::Band* detail = BandNamed(report, detailBand))
        pixels += (lines + 1) * detail->height;
    for (const QString& name : otherBands)
        if (const rpt::Band* band = BandNamed(report, name))
            pixels += band->height;
    const rpt::PageSetup& page = report.page;
    double length = std::nearbyint(pixels / pixelsPerMillimetre) + page.topMargin / 10 +
                    page.bottomMargin / 10 + constant;
    // A MaxPageLength of zero or less means no limit. With a limit of 100, the 118 above becomes
    // 100 and the function returns true.
    const bool cut = TPrnInfor.MaxPageLength > 0 && length > TPrnInfor.MaxPageLength;
    if (cut)
        length = TPrnInfor.MaxPageLength;
    SetPageLength(report, length);
    return cut;
}

void SetPageLength(rpt::Report& report, double millimetres) {
    // The width stays as it is. The length is given in millimetres and stored in tenths.
    report.page.setCustom(report.page.width, millimetres * 10);
}

void TurnIntoSummary(rpt::Report& report, const QString& bandName) {
    if (rpt::Band* band = BandNamed(report, bandName))
        band->kind = rpt::BandKind::Summary;
}

void TurnIntoTitle(rpt::Report& report, const QString& bandName) {
    if (rpt::Band* band = BandNamed(report, bandName))
        band->kind = rpt::BandKind::Title;
}

void PageByRows(LayoutForm& form, int lines, int rows) {
    // For 13 lines at 6 rows: 3 pages, and 13 mod 6 = 1 leaves 5 blank rows. For 12 lines: 2
    // pages, where blank = 6 becomes 0. For 0 lines: 1 page with 6 blank rows. A rows value below
    // 1 is raised to 1 first.
    rows = std::max(rows, 1);
    form.PrnPageRows = rows;
    form.PrnPageCount = std::max(1, (lines + rows - 1) / rows);
    const int blank = rows - lines % rows;
    form.PrnBlankRows = blank == rows && lines > 0 ? 0 : blank;
}

void ClosePlain(LayoutForm& form, const QString& reportName, const PrintOptions& options) {
    rpt::Report& report = form.report(reportName);
    // The margins go on before prepare or preview, so the pages are laid out with them.
    TDBVar::ApplyCustomPageMargins(options, report);
    if (TDBVar::state().DirectPrint)
        PrintAtOnce(rpt::prepare(report));
    else
        form.preview(reportName);
}

void ClosePreparedByPF4(LayoutForm& form, const QString& reportName, const QString& titleLabel,
                        const PrintOptions& options) {
    // The plain closing applies the margins itself, so the margins are applied exactly once on
    // either path.
    if (!isOn(TSysPara.PF4)) {
        ClosePlain(form, reportName, options);
        return;
    }
    rpt::Report& report = form.report(reportName);
    TDBVar::ApplyCustomPageMargins(options, report);
    // The title is set before prepare so that the prepared document carries it.
    report.title = fillersteps::titleOf(report, titleLabel);
    std::shared_ptr<const rpt::Document> pages = rpt::prepare(report);
    if (TDBVar::state().DirectPrint)
        PrintAtOnce(std::move(pages));
    else
        TMVars::PreviewReport(std::move(pages), QStringLiteral("C22"), reportName);
}

void ClosePreparedPlain(LayoutForm& form, const QString& reportName, const QString& titleLabel,
                        const PrintOptions& options) {
    rpt::Report& report = form.report(reportName);
    // Setting custom paper at the page's own width and length keeps the size but leaves the
    // standard paper, before the plain closing applies the margins.
    report.page.setCustom(report.page.width, report.page.length);
    report.title = fillersteps::titleOf(report, titleLabel);
    ClosePlain(form, reportName, options);
}

void setDirectPrinter(DirectPrinter printer) {
    // Installing an empty function brings back the default-printer job.
    fillersteps::installedPrinter() = std::move(printer);
}

void PrintAtOnce(std::shared_ptr<const rpt::Document> pages) {
    // An empty std::function tests false, and that sends the pages to the default-printer path.
    if (fillersteps::installedPrinter())
        fillersteps::installedPrinter()(std::move(pages));
    else
        fillersteps::printOnDefaultPrinter(std::move(pages));
}

} // namespace printing::FillerSteps
