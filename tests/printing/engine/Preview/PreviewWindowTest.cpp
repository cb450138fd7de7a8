/*
 * Drives the preview window and the template preview through keys, clicks and scripted dialogs. It
 * checks paging, zoom, the page range, printing into PDF files, opening and saving report files,
 * and the routines that create preview windows. Documents come from pages(), printing runs as
 * background jobs that jobsDone() waits out, and message boxes and file dialogs answer from queues
 * filled before each action. Several tests change process-wide records (TMVars, TPrnInfor, TDBVar,
 * TrSetup, the A4 reprint hook) and reset them at their end or in a fixture's destructor.
 */
#include "printing/designer/QRSMPreRpt/QRSMPreRpt.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/Preview/PreviewExports.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/TrSetup.h"
#include "platform/rpt/Jobs.h"
#include "platform/rpt/PreviewView.h"
#include "platform/ui/Layout.h"

#include "platform/rpt/PagesFixture.h"

#include "support/FakeMainWindow.h"
#include "support/QtPrinters.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/ServicesFixture.h"
#include "support/Waits.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace previewwindow {

// count pages of 210 × 297 mm, each with one line "第 n 页正文" and a number.
std::shared_ptr<const rpt::Document> pages(int count, const QString& title = QStringLiteral("销售出库单"),
                                           int width = 2100, int length = 2970,
                                           QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    // Sizes and margins are in tenths of a millimetre: 2100 × 2970 is 210 × 297 mm, and margins
    // 50/125/100/100 show as 5, 12.5, 10 and 10 mm in the status panel. Page 3's text reads "第 3
    // 页正文 300.5".
    std::vector<rpt::Page> list;
    for (int n = 1; n <= count; ++n) {
        rpt::Page page;
        page.format.paperWidth = width;
        page.format.paperLength = length;
        page.format.orientation = orientation;
        page.format.topMargin = 50;
        page.format.bottomMargin = 125;
        page.format.leftMargin = 100;
        page.format.rightMargin = 100;
        page.entries.push_back(pagesfixture::text(
            pagesfixture::tag("detail", "DetailBand1", n, "lText"), pagesfixture::font("宋体", 12),
            QRectF(60, 60, 400, 24), QStringLiteral("第 %1 页正文 %2").arg(n).arg(n * 100 + 0.5)));
        list.push_back(std::move(page));
    }
    return std::make_shared<const rpt::Document>(title, std::move(list));
}

// Lets the GUI run until every background job has reported back.
bool jobsDone() {
    // Events are pumped in 20 ms slices until no job is running or patientWaitMs has passed.
    QDeadlineTimer patience(patientWaitMs);
    while (rpt::runningJobs() > 0 && !patience.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // One more pass delivers any report a job posted as it finished, before the caller looks at
    // the results.
    QCoreApplication::processEvents();
    return rpt::runningJobs() == 0;
}

QString pdfText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {path, "-"});
    // If pdftotext is absent or too slow, the output is empty and the caller's contains() tests
    // fail.
    process.waitForFinished(patientWaitMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& path) {
    QProcess process;
    process.start("pdfinfo", {path});
    process.waitForFinished(patientWaitMs);
    // pdfinfo prints a line such as "Pages:          12". mid(6) drops the label and trimmed() the
    // padding, giving 12; 0 means no such line was found.
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return 0;
}

void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    // sendEvent delivers at once, so the key's effect is visible on the caller's next line.
    QApplication::sendEvent(target, &event);
}

TEST(PreviewWindow, KeysAndPagingFollowThePagesAndTheRange) {
    ScriptedMessagesScope messages;
    TPreview_F window;
    window.resize(900, 600);
    window.show();
    window.setDocument(pages(12));
    rpt::PreviewView* view = window.QRPreview1;

    struct Step {
        const char* what;
        std::function<void()> act;
        int page;
        int zoom; // 0: not checked
        int first;
        int last;
    };
    const auto key = [&](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // k and m are copied because the outer lambda's parameters are gone by the time the step
        // runs; window is taken by reference and outlives the steps.
        return [&, k, m] { press(&window, k, m); };
    };
    const auto goTo = [&](const char* typed) {
        return [&, typed] {
            // The edit's Return applies the typed number; 0 and 13 lie outside 1..12 and must
            // leave page and range as they were.
            window.ePageNo->setText(QString::fromUtf8(typed));
            press(window.ePageNo, Qt::Key_Return);
        };
    };
    // The range start follows the current page (Page Down gives 2..12), and going to 5 lifts a
    // lowered end of 2 up to 5. Zoom moves in steps of 10 only with keypad + and −, stops at 2000
    // and 2, and F9 returns it to 100.
    const Step steps[] = {
        {"shown", [] {}, 1, 100, 1, 12},
        {"Page Up on page 1", key(Qt::Key_PageUp), 1, 100, 1, 12},
        {"Page Down", key(Qt::Key_PageDown), 2, 100, 2, 12},
        {"End", key(Qt::Key_End), 12, 100, 12, 12},
        {"Page Down on the last page", key(Qt::Key_PageDown), 12, 100, 12, 12},
        {"Home", key(Qt::Key_Home), 1, 100, 1, 12},
        {"range end lowered", [&] { window.eLastPage->setValue(2); }, 1, 100, 1, 2},
        {"go to 5 raises the end", goTo("5"), 5, 100, 5, 5},
        {"go to 0", goTo("0"), 5, 100, 5, 5},
        {"go to 13", goTo("13"), 5, 100, 5, 5},
        {"keypad +", key(Qt::Key_Plus, Qt::KeypadModifier), 5, 110, 5, 5},
        {"+ off the keypad", key(Qt::Key_Plus), 5, 110, 5, 5},
        {"keypad -", key(Qt::Key_Minus, Qt::KeypadModifier), 5, 100, 5, 5},
        {"at 2000 %", [&] { view->setZoom(2000); }, 5, 2000, 5, 5},
        {"keypad + at 2000 %", key(Qt::Key_Plus, Qt::KeypadModifier), 5, 2000, 5, 5},
        {"at 2 %", [&] { view->setZoom(2); }, 5, 2, 5, 5},
        {"keypad - at 2 %", key(Qt::Key_Minus, Qt::KeypadModifier), 5, 2, 5, 5},
        {"F9", key(Qt::Key_F9), 5, 100, 5, 5},
        {"right button zooms out",
         [&] {
             QMouseEvent event(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::RightButton,
                               Qt::RightButton, Qt::NoModifier);
             QApplication::sendEvent(view->viewport(), &event);
             QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), QPointF(50, 50),
                                 Qt::RightButton, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(view->viewport(), &release);
         },
         5, 90, 5, 5},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(view->pageNumber(), step.page) << step.what;
        if (step.zoom) {
            EXPECT_EQ(view->zoom(), step.zoom) << step.what;
        }
        EXPECT_EQ(window.eFirstPage->value(), step.first) << step.what;
        EXPECT_EQ(window.eLastPage->value(), step.last) << step.what;
        // The status panel must follow every step's page, out of 12.
        EXPECT_EQ(window.panels[1]->text(), QStringLiteral("第 %1 页 / 共 12 页").arg(step.page))
            << step.what;
    }

    // F8 fits the width of the upright page, F10 all of it: the width zoom is
    // the larger one in a window wider than tall.
    press(&window, Qt::Key_F10);
    const int whole = view->zoom();
    press(&window, Qt::Key_F8);
    EXPECT_GT(view->zoom(), whole);
    // The whole upright page fits only below 100 % in this 900 × 600 window.
    EXPECT_LT(whole, 100);

    // The go-to edit takes digits only; the window's keys work from it too.
    window.ePageNo->clear();
    window.ePageNo->setFocus();
    // The letter is rejected and the digit kept; End, pressed in the edit, still reaches the
    // window and turns to the last page.
    press(window.ePageNo, Qt::Key_A, Qt::NoModifier, "a");
    press(window.ePageNo, Qt::Key_7, Qt::NoModifier, "7");
    EXPECT_EQ(window.ePageNo->text(), "7");
    press(window.ePageNo, Qt::Key_End);
    EXPECT_EQ(view->pageNumber(), 12);
    EXPECT_EQ(window.panels[2]->text(), "边距 上:5mm 下:12.5mm 左:10mm 右:10mm");
    // None of the steps may open a message box.
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST(PreviewWindow, PrinterSetUpWithoutAnyPrinterAsksForOne) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    ScriptedMessagesScope messages;
    // The OK answer is queued first so the modal message returns at once.
    messages.port.answer(ui::AnswerOk);
    TPreview_F window;
    window.setDocument(pages(1));
    window.show();
    press(&window, Qt::Key_F5);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "请先设置默认打印机");
}

class PreviewPrint : public ServicesFixture {
  protected:
    PreviewPrint() { TMVars::SetLoginDate(QDate(2006, 1, 20)); }
    QString stored() {
        return committedText("select Para_Name from sPaEx where Para_ID = 'InvoiceListPrintNo'");
    }
    // A preview of the 12 pages printing into a PDF file.
    TPreview_F* window(const QString& caption, const QString& pdf) {
        // Owned by the caller, who deletes it after the case. It prints into the given PDF file
        // instead of a device.
        auto* form = new TPreview_F;
        form->setDocument(pages(12));
        form->setWindowTitle(caption);
        form->printer().setOutputFormat(QPrinter::PdfFormat);
        form->printer().setOutputFileName(pdf);
        form->show();
        return form;
    }
    // Declared after the constructor's work but living as long as the test, so the PDF files and
    // the scripted messages outlast every window.
    QTemporaryDir dir;
    ScriptedMessagesScope messages;
};

TEST_F(PreviewPrint, ThePageRangeGoesToThePrinterAndTheInvoiceListNumberAdvancesAfterwards) {
    struct Case {
        const char* what;
        const char* caption;
        int first;
        int last;
        bool writable;
        const char* number; // stored after the print
        int pages;          // in the PDF; 0: none written
        const char* box;    // the message shown, empty: none
    } cases[] = {
        {"range reversed", "发票清单", 3, 2, true, "", 0, "起始页码不能大于截至页码！"},
        {"print failed", "发票清单", 2, 3, false, "", 0, "打印失败："},
        {"other window", "销售出库单", 2, 3, true, "", 2, ""},
        {"invoice list", "发票清单", 2, 3, true, "2006000002", 2, ""},
        {"next invoice list", "发票清单", 1, 1, true, "2006000003", 1, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The unwritable path under a missing folder makes the print fail.
        const QString pdf = c.writable ? dir.filePath(QStringLiteral("print-%1.pdf").arg(++n))
                                       : dir.filePath("missing/folder/print.pdf");
        QPointer<TPreview_F> form = window(QString::fromUtf8(c.caption), pdf);
        // The end is set before and after the start so that both end up as the case gives them
        // whatever one setting does to the other; only so does the 3..2 case reach F4 reversed.
        form->eLastPage->setValue(c.last);
        form->eFirstPage->setValue(c.first);
        form->eLastPage->setValue(c.last);
        // Only cases that expect a message box queue an answer for it.
        if (*c.box)
            messages.port.answer(ui::AnswerOk);
        press(form, Qt::Key_F4);
        ASSERT_TRUE(jobsDone()) << c.what;
        EXPECT_EQ(stored(), QString::fromUtf8(c.number)) << c.what;
        // A case that writes no PDF counts as 0 pages.
        EXPECT_EQ(QFile::exists(pdf) ? pdfPages(pdf) : 0, c.pages) << c.what;
        if (c.pages == 2) {
            const QString text = pdfText(pdf);
            // The range 2..3 must print exactly those pages, and page 1 must not appear.
            EXPECT_TRUE(text.contains("第 2 页正文") && text.contains("第 3 页正文")) << c.what;
            EXPECT_FALSE(text.contains("第 1 页正文")) << c.what;
        }
        if (*c.box) {
            ASSERT_FALSE(messages.port.shown.isEmpty()) << c.what;
            EXPECT_TRUE(messages.port.shown.last().text.startsWith(QString::fromUtf8(c.box))) << c.what;
        }
        messages.port.shown.clear();
        delete form;
    }
}

TEST_F(PreviewPrint, AWindowClosedDuringThePrintStillPrintsAllAndCountsTheList) {
    const QString pdf = dir.filePath("closed.pdf");
    // The range 1..12 is set explicitly, so the PDF must hold all twelve pages even though the
    // window is gone.
    QPointer<TPreview_F> form = window(QStringLiteral("发票清单"), pdf);
    form->eFirstPage->setValue(1);
    form->eLastPage->setValue(12);
    form->print();
    form->close();
    // close() schedules the deletion, and the deferred delete runs it now, while the print job is
    // still running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    ASSERT_TRUE(jobsDone());
    EXPECT_EQ(pdfPages(pdf), 12);
    // The job itself advances the number, so closing the window does not lose the count.
    EXPECT_EQ(stored(), "2006000002");
}

TEST(PreviewFiles, OpenShowsAReportFileAndADamagedOneLeavesTheWindowAsItWas) {
    QTemporaryDir dir;
    TrSetup.UserFolder = dir.path();
    const QString good = dir.filePath("saved.QRP");
    ASSERT_EQ(printing::SaveReportFile(*pages(3, "发货单"), good), QString());
    // Half the size of a valid report file, to give a file cut off midway.
    QFile::copy(good, dir.filePath("short.QRP"));
    QFile::resize(dir.filePath("short.QRP"), QFileInfo(good).size() / 2);
    QFile(dir.filePath("empty.QRP")).open(QIODevice::WriteOnly);
    ASSERT_EQ(printing::ExportPdf(*pages(1), dir.filePath("renamed.pdf")), QString());
    // A real PDF under a .QRP name gives a file of the right suffix but foreign content.
    QFile::rename(dir.filePath("renamed.pdf"), dir.filePath("pdf.QRP"));

    ScriptedMessagesScope messages;
    ScriptedFileDialogsScope dialogs;
    TPreview_F window;
    window.setWindowTitle("销售出库单");
    window.setDocument(pages(12));
    dialogs.port.choose(good);
    // F2 opens the chosen file and replaces the document. The title becomes "打印：" plus the file
    // name, and paging restarts at page 1 of 3.
    press(&window, Qt::Key_F2);
    EXPECT_EQ(window.windowTitle(), "打印：saved.QRP");
    EXPECT_EQ(window.QRPreview1->pageCount(), 3);
    EXPECT_EQ(window.panels[1]->text(), "第 1 页 / 共 3 页");
    ASSERT_EQ(dialogs.port.openAsked.size(), 1);
    // The open dialog starts in TrSetup.UserFolder, which is why the test points it at its
    // temporary folder.
    EXPECT_EQ(dialogs.port.openAsked[0].folder, dir.path());
    EXPECT_EQ(dialogs.port.openAsked[0].filter, printing::OpenFilterText());

    const std::shared_ptr<const rpt::Document> shown = window.document();
    window.QRPreview1->setPageNumber(2);
    for (const char* name : {"short.QRP", "empty.QRP", "pdf.QRP"}) {
        const QString path = dir.filePath(name);
        dialogs.port.choose(path);
        messages.port.answer(ui::AnswerOk);
        // Each refused file must leave the document, the page number and the title exactly as
        // before.
        window.openFile();
        ASSERT_FALSE(messages.port.shown.isEmpty()) << name;
        EXPECT_TRUE(messages.port.shown.last().text.startsWith("无法打开报表文件：" + path)) << name;
        EXPECT_EQ(window.document(), shown) << name;
        EXPECT_EQ(window.QRPreview1->pageNumber(), 2) << name;
        EXPECT_EQ(window.windowTitle(), "打印：saved.QRP") << name;
    }
    // UserFolder is process-wide and would otherwise point later tests at a deleted folder.
    TrSetup.UserFolder.clear();
}

TEST(PreviewFiles, SaveOffersTheLayoutsEntriesAndWritesTheChosenOne) {
    QTemporaryDir dir;
    TrSetup.UserFolder = dir.path();
    TMVars::SetLoginDate(QDate(2006, 1, 20));
    struct Case {
        const char* layout;
        const char* chosen;
        int entries;
        bool text; // the file is the text export, else a report file
    } cases[] = {
        {"QuickRep1", "bill.txt", 6, true},
        {"QuickRepCheck", "check.QRP", 1, false},
    };
    for (const Case& c : cases) {
        ScriptedMessagesScope messages;
        ScriptedFileDialogsScope dialogs;
        auto* window = new TPreview_F;
        window->setWindowTitle("盘点表");
        window->setReportName(QString::fromUtf8(c.layout));
        window->setDocument(pages(2));
        const QString path = dir.filePath(QString::fromUtf8(c.chosen));
        dialogs.port.choose(path);
        messages.port.answer(ui::AnswerOk);
        // F3 asks for a name, then writes the file as a background job. jobsDone waits for that
        // job and for its completion message.
        press(window, Qt::Key_F3);
        ASSERT_TRUE(jobsDone());
        ASSERT_EQ(dialogs.port.asked.size(), 1);
        const ui::SaveFileRequest& asked = dialogs.port.asked[0];
        EXPECT_EQ(asked.folder, dir.path());
        // The suggested name is the window title followed by the login date in parentheses.
        EXPECT_EQ(asked.fileName, "盘点表(2006-01-20)");
        // The filter string joins entries with ";;", so splitting on it counts the entries
        // offered: 6 for QuickRep1, 1 for QuickRepCheck.
        EXPECT_EQ(asked.filter.split(";;").size(), c.entries) << c.layout;
        ASSERT_EQ(messages.port.shown.size(), 1) << c.layout;
        EXPECT_EQ(messages.port.shown[0].text, "文件保存完毕！") << c.layout;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.layout;
        const QString content = QString::fromUtf8(file.readAll());
        if (c.text)
            EXPECT_TRUE(content.contains("第 2 页正文")) << c.layout;
        else
            EXPECT_TRUE(
                std::holds_alternative<std::shared_ptr<const rpt::Document>>(printing::OpenReportFile(path)))
                << c.layout;
        delete window;
    }
    TrSetup.UserFolder.clear();
    TMVars::resetState();
}

class PreviewRoutines : public testing::Test {
  protected:
    ~PreviewRoutines() override {
        // QPointer turns null when a window was deleted during the test, and deleting null does
        // nothing.
        for (QPointer<TPreview_F>& window : windows)
            delete window.data();
        TPrnInfor = TPrnInforRecord{};
        // Clears the hook and its owner that the A4 test installed.
        TPreview_F::setA4Reprint({});
        TDBVar::resetState();
    }
    TPreview_F* keep(TPreview_F* window) {
        windows << window;
        return window;
    }
    QList<QPointer<TPreview_F>> windows;
};

TEST_F(PreviewRoutines, ThePaperIsConvertedAndShown) {
    struct Case {
        const char* chosen;
        int width;
        int length;
        QPageLayout::Orientation orientation;
        double scale;
        const char* size;
        const char* paper;
    } cases[] = {
        {"A4", 2970, 4200, QPageLayout::Portrait, 210.0 / 297, " A4", " 210×297mm 纵向"},
        {"340", 2970, 4200, QPageLayout::Portrait, 1, " A3", " 297×420mm 纵向"},
        {"A3", 2100, 2970, QPageLayout::Landscape, 297.0 / 210, " A3", " 297×420mm 横向"},
        {"A4", 2410, 2794, QPageLayout::Portrait, 1, " Custom", " 241×279.4mm 纵向"},
    };
    for (const Case& c : cases) {
        TPreview_F* window = keep(TMVars::PreviewReport(
            pages(2, "销售出库单", c.width, c.length, c.orientation), QString::fromUtf8(c.chosen)));
        // The scale maps the document's paper onto the chosen one. "A4" on a 297 × 420 mm document
        // gives 210/297 ≈ 0.707, and "A3" on a landscape A4 gives 297/210. "340" and a custom size
        // keep 1.
        EXPECT_DOUBLE_EQ(window->document()->outputScale(), c.scale) << c.chosen;
        EXPECT_EQ(window->lPaperSize->text(), QString::fromUtf8(c.size)) << c.chosen;
        EXPECT_EQ(window->lPaper->text(), QString::fromUtf8(c.paper)) << c.chosen;
        EXPECT_EQ(window->windowTitle(), "销售出库单");
        EXPECT_EQ(window->ReportTitle, "销售出库单");
        EXPECT_EQ(window->panels[1]->text(), "第 1 页 / 共 2 页");
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(PreviewRoutines, HelpAndTheA4ReprintAreOfferedOnlyWhereTheyApply) {
    TDBVar::state().CurComUnit_Name = "东方药店";
    ScriptedMessagesScope messages;
    int reprints = 0;
    bool printingA4 = false;
    auto* dialog = new QObject;
    // The hook is owned by dialog: deleting it later must withdraw the offer from every window.
    TPreview_F::setA4Reprint(
        [&] {
            ++reprints;
            // Records what the hook sees during the reprint: PrintingA4 set and the offer already
            // withdrawn.
            printingA4 = TPrnInfor.PrintingA4 && !TPrnInfor.OfferA4Reprint;
        },
        dialog);

    TPreview_F* plain = keep(TMVars::PreviewReport(pages(1, "东方药店销售单"), "A4"));
    EXPECT_FALSE(plain->btnHelp->isVisible());
    // With OfferA4Reprint off, and for a 销售单 caption, neither button is shown.
    EXPECT_FALSE(plain->btnA4->isVisible());

    TPrnInfor.OfferA4Reprint = true;
    TPreview_F* note = keep(TMVars::PreviewReport(pages(1, "东方药店发货单"), "A4"));
    EXPECT_TRUE(note->btnHelp->isVisible());
    EXPECT_TRUE(note->btnA4->isVisible());
    messages.port.answer(ui::AnswerOk);
    note->btnHelp->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Help");
    EXPECT_TRUE(messages.port.shown[0].text.startsWith("实价＝出库单价＝折后单价\r\n批价＝实价/0.94\r\n"));
    // The help text must be the full formula list from its first line to its last, with CRLF line
    // ends.
    EXPECT_TRUE(messages.port.shown[0].text.endsWith("无税金额＝无税单价 ×数量\r\n"));

    note->btnA4->click();
    EXPECT_EQ(reprints, 1);
    EXPECT_TRUE(printingA4);
    // PrintingA4 is cleared again once the hook returns, and the button stays enabled for another
    // reprint.
    EXPECT_FALSE(TPrnInfor.PrintingA4);
    EXPECT_TRUE(note->btnA4->isEnabled());

    // The child window is for the statistics reports: no title, no help.
    FakeMainWindow main;
    main.childArea.show();
    TPrnInfor.OfferA4Reprint = true;
    TPreview_F* child = keep(TMVars::PreviewReportInChild(pages(1, "东方药店发货单"), "A4"));
    // The child variant leaves ReportTitle empty and never shows help, yet still offers the A4
    // reprint.
    EXPECT_TRUE(child->ReportTitle.isEmpty());
    EXPECT_FALSE(child->btnHelp->isVisible());
    EXPECT_TRUE(child->btnA4->isVisible());

    // The print dialog that printed the traffic list has gone: nothing to print again.
    delete dialog;
    EXPECT_FALSE(note->btnA4->isVisible());
    EXPECT_FALSE(child->btnA4->isVisible());
    // The help box is still the only message shown; withdrawing the reprint offer adds none.
    EXPECT_TRUE(messages.port.shown.size() == 1);
    // Deleting the child ahead of main means its frame is gone before the MDI area it sits in.
    delete child;
}

TEST_F(PreviewRoutines, TheChildVariantIsAMaximisedWindowOfTheMainWindow) {
    FakeMainWindow main;
    main.childArea.resize(800, 600);
    main.childArea.show();
    TPreview_F* child = keep(TMVars::PreviewReportInChild(pages(3, "销售统计表"), "340"));
    // The child sits inside an MDI subwindow of the main window's child area, so its parent widget
    // is that frame.
    auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->mdiArea(), &main.childArea);
    EXPECT_TRUE(frame->isMaximized());
    // Redraw must be unlocked again after the child is created.
    EXPECT_FALSE(main.redrawLocked);
    EXPECT_EQ(child->windowTitle(), "销售统计表");
    EXPECT_EQ(child->panels[1]->text(), "第 1 页 / 共 3 页");
    // Deleting the frame also deletes the child it holds, which leaves keep()'s pointer null.
    delete frame;
}

TEST_F(PreviewRoutines, TheFunctionPanelShowsTheCaptionAndThePendingOneAfterClosing) {
    FakeMainWindow main;
    TMVars::state().PendingCaption = "出    库";
    QPointer<TPreview_F> window = TMVars::PreviewReport(pages(1, "发票清单"), "A4");
    QEvent activate(QEvent::WindowActivate);
    // Activation puts the window's caption into the main window's function panel.
    QApplication::sendEvent(window, &activate);
    EXPECT_EQ(main.function, "发票清单");
    window->ButtonExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // After closing, the pending caption shows with its inner spaces removed: "出    库" becomes
    // "出库".
    EXPECT_EQ(main.function, "出库");
    TMVars::resetState();
}

TEST(TemplatePreview, AsksBeforePrintingAndSaysWhenThePagesHaveGone) {
    QTemporaryDir dir;
    ScriptedMessagesScope messages;
    ScriptedFileDialogsScope dialogs;
    TMVars::SetLoginDate(QDate(2006, 1, 20));
    QPointer<TQRSMPreRpt_F> window = TQRSMPreRpt_F::Show(pages(3, "报表"), "/home/till/RptOut/出库单.er");
    // Show() registers the window as the current template preview.
    EXPECT_EQ(TQRSMPreRpt_F::current(), window.data());
    EXPECT_EQ(window->panels[3]->text(), "  /home/till/RptOut/出库单.er");
    EXPECT_EQ(window->windowTitle(), "报表预览");
    EXPECT_EQ(window->ButtonExit->text(), "关闭&X");
    EXPECT_FALSE(window->SpeedButtonF2->isVisible());
    // The template preview opens at page width, so the zoom taken here must match a later
    // zoomToPageWidth.
    const int pageWidth = window->QRPreview1->zoom();
    window->QRPreview1->setZoom(100);
    window->QRPreview1->zoomToPageWidth();
    EXPECT_EQ(window->QRPreview1->zoom(), pageWidth);

    const QString pdf = dir.filePath("template.pdf");
    window->printer().setOutputFormat(QPrinter::PdfFormat);
    window->printer().setOutputFileName(pdf);
    // Answering No to the print confirmation must write nothing.
    messages.port.answer(ui::AnswerNo);
    press(window, Qt::Key_F4);
    ASSERT_TRUE(jobsDone());
    EXPECT_FALSE(QFile::exists(pdf));

    // Yes confirms and OK closes the box saying the output is done. Together with the earlier No
    // round, three boxes have been shown, and the confirmation is shown[1].
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    press(window, Qt::Key_F4);
    ASSERT_TRUE(jobsDone());
    EXPECT_EQ(pdfPages(pdf), 3);
    ASSERT_EQ(messages.port.shown.size(), 3);
    EXPECT_EQ(messages.port.shown[1].text, "确实要打印吗？");
    EXPECT_EQ(messages.port.shown[2].text, "打印数据输出完毕，请准备好纸张以进行打印！");

    // An empty choice cancels the save dialog after the request is recorded, so no file or message
    // follows.
    dialogs.port.choose({});
    press(window, Qt::Key_F3);
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].fileName, "自定义报表(2006-01-20)");
    // Escape closes the window, and the deferred delete then destroys it.
    press(window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    TMVars::resetState();
}

// With ZQ_SHOT_DIR set, writes there "preview.png" and "template-preview.png".
TEST(PreviewWindowShots, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    // Fonts are substituted before any window is built, so both grabs render with them.
    ui::substituteDesignFonts();
    TDBVar::state().CurComUnit_Name = "东方药店";
    TPrnInfor.OfferA4Reprint = true;
    // An empty hook is enough for the A4 button to be offered in the shot.
    TPreview_F::setA4Reprint([] {});
    QPointer<TPreview_F> preview = TMVars::PreviewReport(pages(12, "东方药店发货单"), "A4");
    preview->showNormal();
    preview->resize(1200, 700);
    EXPECT_TRUE(preview->grab().save(folder + "/preview.png"));
    QPointer<TQRSMPreRpt_F> custom = TQRSMPreRpt_F::Show(pages(3, "报表"), "/home/till/RptOut/出库单.er");
    custom->resize(1200, 700);
    EXPECT_TRUE(custom->grab().save(folder + "/template-preview.png"));
    delete preview.data();
    delete custom.data();
    // The hook and the process-wide records are reset so later tests see none of the shot's setup.
    TPreview_F::setA4Reprint({});
    TPrnInfor = TPrnInforRecord{};
    TDBVar::resetState();
}

} // namespace previewwindow
