#pragma once

#include "printing/engine/Preview/PreviewWindow.h"

#include <QPointer>

#include <functional>

// The preview of the document prints ("预览"): prepared pages shown as a plain
// window filling the screen, or as a maximised child of the main window for
// the statistics reports. Besides the shared commands it opens report files,
// offers the traffic list's A4 re-print and the delivery note's help, and
// advances the invoice-list number after a printed invoice list.
class TPreview_F : public printing::PreviewWindow {
    Q_OBJECT
  public:
    explicit TPreview_F(QWidget* parent = nullptr);

    // The report's title; decides whether the help button is offered.
    QString ReportTitle;

    // The A4 re-print of the traffic list that btnA4 runs. dialog is the
    // print dialog that printed the list: once it is gone, every preview
    // withdraws its A4 button. An empty function withdraws it at once.
    static void setA4Reprint(std::function<void()> reprint, QObject* dialog = nullptr);

    void btnA4Click();
    void btnHelpClick();
    // Offers the A4 button while a re-print is installed and TPrnInfor offers it.
    void offerA4Reprint();

  protected:
    QString saveFileName() const override;
    std::function<void(bool printed)> afterPrint() const override;
    bool event(QEvent* event) override;
    void formClose() override;
};

namespace TMVars {

// Shows prepared pages in a new preview window filling the screen and returns
// at once. paper is the paper the user chose ("A4", "A3", "B5", "C22"; any
// other keeps the report's); reportName the layout the pages come from.
TPreview_F* PreviewReport(std::shared_ptr<const rpt::Document> document, const QString& paper,
                          const QString& reportName = {});
// The same as a maximised child window of the main window (statistics
// reports); it has no report title and so no help.
TPreview_F* PreviewReportInChild(std::shared_ptr<const rpt::Document> document, const QString& paper,
                                 const QString& reportName = {});

} // namespace TMVars

namespace printing {

// The pages on the paper the user chose: "A4" shows an A3 report on A4 scaled
// 210/297 and so on; any other choice leaves the document as it is.
std::shared_ptr<const rpt::Document> ConvertToPaper(std::shared_ptr<const rpt::Document> document,
                                                    const QString& paper);
// The paper line of the preview: " 210×297mm 纵向".
QString PaperText(const rpt::Document& document);
// The paper's name: " A4".
QString PaperSizeText(const rpt::Document& document);

} // namespace printing
