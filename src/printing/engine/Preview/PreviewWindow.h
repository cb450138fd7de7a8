#pragma once

#include "platform/rpt/Document.h"
#include "platform/rpt/Jobs.h"
#include "platform/ui/Form.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QToolButton;

namespace rpt {
class PreviewView;
}

// The commands both preview windows share: paging, zoom, the page range,
// printing it in the background, printer set-up, opening and saving report
// files and exports. The document preview and the template preview differ in
// captions, in what they offer and in what happens around a print; Traits
// and the hooks below hold those differences.
namespace printing {

class PreviewWindow : public ui::Form {
    Q_OBJECT
  public:
    struct Traits {
        QString exitCaption; // "返回&X" or "关闭&X"
        bool canOpen = true; // F2 and its button
        bool askBeforePrint = false;
        QString printedMessage;       // shown once the pages went to the print system; empty: none
        bool pageWidthOnShow = false; // fit the page width when pages arrive, else 100 %
    };

    PreviewWindow(const Traits& traits, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // Shows the prepared pages from the first page (the window's "page
    // available" step): the page label, the zoom, the page range's limits and,
    // once per window, the margins and the wide-printer check.
    void setDocument(std::shared_ptr<const rpt::Document> document);
    const std::shared_ptr<const rpt::Document>& document() const { return document_; }
    // The layout the pages come from; two layouts save only as report files.
    void setReportName(const QString& name) { reportName_ = name; }

    // The page label of status panel `panel`, and the print range follows the
    // page: its start becomes the page, its end is raised to it.
    void ShowPageNumber(int panel, int pageNo);

    // The commands of the buttons and keys.
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void zoomIn();
    void zoomOut();
    void actualSize();
    void pageWidth();
    void wholePage();
    void print();
    void printerSetup();
    void openFile();
    void save();

    // The printer the window prints on; set up by F5.
    QPrinter& printer() { return *printer_; }

    QToolButton* SpeedButtonSub = nullptr;
    QToolButton* SpeedButtonAdd = nullptr;
    QToolButton* SpeedButtonF9 = nullptr;
    QToolButton* btnPageWidth = nullptr;
    QToolButton* SpeedButtonF10 = nullptr;
    QToolButton* btnFirst = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButtonF4 = nullptr;
    QToolButton* SpeedButtonF5 = nullptr;
    QToolButton* SpeedButtonF2 = nullptr;
    QToolButton* sbSave = nullptr;
    QLineEdit* ePageNo = nullptr;
    QSpinBox* eFirstPage = nullptr;
    QSpinBox* eLastPage = nullptr;
    QLabel* lPaper = nullptr;
    QLabel* lPaperSize = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnA4 = nullptr;
    QPushButton* ButtonExit = nullptr;
    rpt::PreviewView* QRPreview1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* panels[4] = {};

  protected:
    // The name the save dialog proposes, without the folder.
    virtual QString saveFileName() const = 0;
    // After a print job ended: printed is false when it failed. Runs on the
    // GUI thread also when the window has been closed meanwhile, so it may
    // only use what it captures from the window now.
    virtual std::function<void(bool printed)> afterPrint() const { return {}; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool handleKey(const QKeyEvent& key);
    bool pageNoKey(const QKeyEvent& key);
    void showPage(int pageNo);
    void firstPagesArrived();
    // Starts a background job of this window, or tells the user one is running.
    bool startJob(rpt::JobWriter writer, std::function<void(const QString& error)> finished);

    Traits traits_;
    std::shared_ptr<const rpt::Document> document_;
    std::unique_ptr<QPrinter> printer_;
    QString reportName_;
    bool marginsShown_ = false;
};

// The margins line of the status bar: "边距 上:5mm 下:12.5mm …".
QString MarginsText(const rpt::PageFormat& format);
// True when a printer is installed and it cannot take the paper of the page
// (for a paper of no standard size: when it takes no custom sizes).
bool PrinterLacksPaper(const QPrinter& printer, const rpt::Document& document);

} // namespace printing
