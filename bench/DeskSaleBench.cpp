// Times a scripted sale at the cashier desk: the outbound bill form in
// cashier mode, opened with the desk command's steps, offscreen, over the
// till database of 1,000,000 lots (10,000 goods) and 100,000 earlier bills.
// Each round scans 10 goods by barcode (each scan timed from its Enter until
// the line is filled and the cursor waits in the next row), types the cash
// and saves; the payment popup is confirmed with Enter, and the sale is timed
// from that Enter until the next sale's cursor waits: the save, the receipt
// and drawer kick written to a fake printer, the display's frames to a fake
// display (FIFOs this bench reads), the cash total, the reset and New.
// Against it, in the same run, the same bill (other goods, drawn alike) saved
// through the request and the bill save alone. The desk's time is split at
// the steps around the save: until the devices' step starts, the devices'
// step, and what follows it.

#include "TillFill.h"
#include "ViewBench.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/ClientServices.h"
#include "documents/BillSave.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Gbk.h"
#include "sales/Devices/CasherCash.h"
#include "sales/OutMemo/OutMemo.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/PopCharge/PopCharge.h"
#include "sales/Register.h"
#include "shell/Menu/MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using tillbench::saleDate;
constexpr int linesPerSale = 10;
constexpr double aim = 1.5;
const int rounds = viewbench::roundsOr(15);
const QByteArray drawerPulse = QByteArray("\x1b\x70\x00\x12\x16\r\n", 7);

// Goods of round r: the desk's ten, then the bare side's ten; the warm-up
// sale takes the last ten goods.
int goodsOf(int round, int side, int line) {
    return round < 0 ? tillbench::goods - 1 - line : (round * 2 + side) * linesPerSale + line;
}
QString barcodeOf(int g) {
    return QString("69%1").arg(g, 11, 10, QChar('0'));
}

// A device port as a till wires it: a FIFO kept open for reading, so every
// opening by the program streams into it.
class FakePort {
  public:
    explicit FakePort(const QString& path) : path_(path) {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) == 0)
            fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    }
    ~FakePort() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FakePort(const FakePort&) = delete;
    FakePort& operator=(const FakePort&) = delete;
    bool ready() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    QByteArray take() {
        QByteArray bytes;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fd_, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, n);
        return bytes;
    }

  private:
    QString path_;
    int fd_ = -1;
};

// The desk with the clock of the sale under way: the devices' step marks
// where the time goes.
class TimedDesk : public TOutMemo_F {
  public:
    TimedDesk() : TOutMemo_F("TOutMemo_F") {}
    QElapsedTimer sale;
    double devicesStart = -1;
    double devicesEnd = -1;

  protected:
    void PosAfterSave() override {
        devicesStart = viewbench::msSince(sale);
        TOutMemo_F::PosAfterSave();
        devicesEnd = viewbench::msSince(sale);
    }
};

// The desk command's steps: cashier mode, a new sales bill, the face, the
// cash panel and title, the walk-in client and the kept layout.
std::unique_ptr<TimedDesk> openDesk() {
    TDBVar::openKinds() = {};
    TDBVar::openKinds().OutKind = 'N';
    auto desk = std::make_unique<TimedDesk>();
    desk->setPosMode("Y");
    desk->lRetireHint->hide();
    desk->setBillType("1");
    desk->btnAdd->click();
    desk->SetPosFace();
    desk->pCharge->show();
    desk->lPosSaleTitle->show();
    if (auto* faceSet = desk->findChild<QAction*>(QStringLiteral("NPosFaceSet")))
        faceSet->setVisible(true);
    TDBVar::EnsureWalkInClient();
    if (desk->eClient_ID2->text().isEmpty()) {
        desk->eClient_ID2->setText(QStringLiteral("gr001"));
        desk->eClient_Name->setText(QStringLiteral("普通个人客户"));
    }
    desk->ApplyPosFaceSet();
    desk->resize(1366, 768);
    desk->show();
    QApplication::setActiveWindow(desk.get());
    (void)QTest::qWaitForWindowActive(desk.get());
    // The grid is first in the tab order: the window's activation gives it
    // the focus, as an offscreen window may not.
    if (!desk->focusWidget())
        desk->StringGrid1->setFocus();
    QApplication::processEvents();
    return desk;
}

// The cursor waits for a sale's first scan: a new bill, the barcode column
// of row 1 current in the focused grid.
bool cursorWaits(TimedDesk& desk) {
    grid::StringGrid& grid = *desk.StringGrid1;
    // The desk's own focus: an offscreen window system may not give the
    // window back its activation when the popup closes.
    QWidget* focus = desk.focusWidget();
    return desk.FAction == 'A' && focus && (focus == &grid || grid.isAncestorOf(focus)) &&
           grid.col() == outmemo::iBar_No && grid.cell(outmemo::iID, 1).isEmpty() &&
           grid.cell(outmemo::iID, grid.row()).isEmpty();
}

QWidget* keyTarget(grid::StringGrid& grid) {
    return grid.editorMode() ? static_cast<QWidget*>(grid.editor()) : static_cast<QWidget*>(&grid);
}

// One scan: the barcode typed (untimed), then Enter, timed until the line
// holds the goods and the cursor waits in the barcode column below it.
double scan(grid::StringGrid& grid, int g) {
    const int row = grid.row();
    for (const QChar digit : barcodeOf(g))
        QTest::keyClick(keyTarget(grid), digit.toLatin1());
    QApplication::processEvents();
    const QString code = "M" + QString::number(g);
    const auto done = [&] {
        return grid.cell(outmemo::iID, row) == code && grid.row() > row && grid.col() == outmemo::iBar_No;
    };
    QElapsedTimer timer;
    timer.start();
    QTest::keyPress(keyTarget(grid), Qt::Key_Return);
    while (!done() && timer.elapsed() < 5000)
        QApplication::processEvents();
    const double ms = viewbench::msSince(timer);
    QTest::keyRelease(keyTarget(grid), Qt::Key_Return);
    QApplication::processEvents();
    if (!done()) {
        std::fprintf(stderr, "the scan of %s in row %d left \"%s\", the cursor at %d,%d\n",
                     qPrintable(barcodeOf(g)), row, qPrintable(grid.cell(outmemo::iID, row)), grid.col(),
                     grid.row());
        return -1;
    }
    return ms;
}

// Confirms the payment popup with Enter in its cash field once it shows,
// starting the sale's clock.
class PopupConfirm : public QObject {
  public:
    explicit PopupConfirm(TimedDesk& desk) : desk_(desk) { qApp->installEventFilter(this); }
    ~PopupConfirm() override { qApp->removeEventFilter(this); }
    int shown = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* popup = qobject_cast<TPopCharge_F*>(watched)) {
            ++shown;
            QTimer::singleShot(0, popup, [this, popup] {
                desk_.sale.start();
                QTest::keyClick(static_cast<QWidget*>(popup->eAmt), Qt::Key_Return);
                if (popup->isVisible())
                    popup->close();
            });
        }
        return false;
    }

  private:
    TimedDesk& desk_;
};

struct DeskRun {
    explicit DeskRun(const QTemporaryDir& ports)
        : printer(ports.filePath("printer")), display(ports.filePath("display")) {}
    FakePort printer;
    FakePort display;
    std::vector<double> scans, untilDevices, devices, afterDevices;
    double quantity = 0;
};

// One desk sale of round r; the milliseconds from the popup's confirm until
// the next sale's cursor waits, or -1 when a step went wrong.
double deskSale(TimedDesk& desk, DeskRun& run, int round) {
    grid::StringGrid& grid = *desk.StringGrid1;
    if (!cursorWaits(desk)) {
        std::fprintf(stderr,
                     "the cursor does not wait for the sale's first scan: state %c, focus on %s, at %d,%d\n",
                     desk.FAction.toLatin1(),
                     desk.focusWidget() ? qPrintable(desk.focusWidget()->objectName()) : "nothing",
                     grid.col(), grid.row());
        return -1;
    }
    for (int line = 0; line < linesPerSale; ++line) {
        const double ms = scan(grid, goodsOf(round, 0, line));
        if (ms < 0)
            return -1;
        if (round >= 0)
            run.scans.push_back(ms);
    }
    run.quantity = grid.cell(outmemo::iNum, 1).toDouble();
    const double total = tillbench::price * run.quantity * linesPerSale;
    const double cash = (int(total / 100) + 1) * 100.0;
    const double cashBefore = TZwVar::ReadCasherCash();
    run.display.take();
    desk.devicesStart = desk.devicesEnd = -1;
    desk.eAmt->setText(QString::number(cash));
    PopupConfirm confirm(desk);
    desk.btnOK->click();
    while (!cursorWaits(desk) && desk.sale.isValid() && desk.sale.elapsed() < 10000)
        QApplication::processEvents();
    const double ms = desk.sale.isValid() ? viewbench::msSince(desk.sale) : -1;
    desk.sale.invalidate();

    const QString number = desk.FLastOutBase_No;
    const QByteArray printed = run.printer.take();
    const QByteArray shown = run.display.take();
    if (confirm.shown != 1 || ms < 0 || !cursorWaits(desk) || number.isEmpty() ||
        !printed.contains(text::toGbk(number)) || !printed.endsWith(drawerPulse) ||
        !shown.contains("\x1bs4") || TZwVar::ReadCasherCash() != cashBefore + total) {
        std::fprintf(stderr,
                     "the desk sale went wrong: popup shown %d times, %.1f ms, cursor %s at %d,%d, number "
                     "\"%s\" %s, %lld bytes printed ending %s, display \"%s\", cash total %.2f after "
                     "%.2f\n",
                     confirm.shown, ms, cursorWaits(desk) ? "waits" : "does not wait",
                     desk.StringGrid1->col(), desk.StringGrid1->row(), qPrintable(number),
                     printed.contains(text::toGbk(number)) ? "printed" : "not printed",
                     qlonglong(printed.size()), printed.right(8).toHex(' ').constData(),
                     shown.toHex(' ').constData(), TZwVar::ReadCasherCash(), cashBefore);
        return -1;
    }
    if (round >= 0) {
        run.untilDevices.push_back(desk.devicesStart);
        run.devices.push_back(desk.devicesEnd - desk.devicesStart);
        run.afterDevices.push_back(ms - desk.devicesEnd);
    }
    return ms;
}

// The same bill, of the bare side's goods, through the request and the bill
// save alone.
double billSave(QSqlDatabase& connection, int round, double quantity) {
    QStringList items;
    for (int line = 0; line < linesPerSale; ++line)
        items << "M" + QString::number(goodsOf(round, 1, line));
    const outmemo::OutMemoSaveInput input = tillbench::saleInput(
        items, quantity, QStringLiteral("gr001"), QStringLiteral("普通个人客户"), QStringLiteral("1"));
    QElapsedTimer timer;
    timer.start();
    TDBVar::ConnectionBillSaveRunner runner(connection);
    const std::optional<TDBVar::BillSaveRequest> request = outmemo::BuildOutMemoSaveRequest(input, runner);
    TDBVar::BillSaveRefusal refusal;
    if (!request || !TDBVar::SaveBill(*request, runner, &refusal)) {
        std::fprintf(stderr, "the bill save failed: %s\n", qPrintable(refusal.text));
        return -1;
    }
    return viewbench::msSince(timer);
}

// The switches of a till: scanner on the barcode column, the receipt printed
// after the save on a printer that kicks the drawer, the customer display,
// the payment popup, and no change window or voice (both wait on people).
void useTillSwitches(const FakePort& printer, const FakePort& display) {
    TSysPara = TSysParaRecord();
    TSysPara.GoodsWord = "商品";
    TSysPara.OutArith = "F";
    TSysPara.PermitOut = "N";
    TSysPara.ScanBar = "Y";
    TSysPara.PosCursorIndex = "2";
    TSysPara.LPTPort = printer.path();
    TSysPara.CashBoxPort = printer.path();
    TSysPara.CashBoxNotNullLine = "Y";
    TSysPara.PrintPOSAfterSave = "Y";
    TSysPara.PosSelStyle = "1";
    TSysPara.PosPageWidth = "55mm";
    TSysPara.PosCopys = "1";
    TSysPara.UseClientScreen = "Y";
    TSysPara.ClientScreenPort = display.path();
    TSysPara.PopCashPos = "Y";
    TSysPara.PopAmtPos = "N";
    TSysPara.PopSoundAmt = "N";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = TsOperator.P5 = true;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(tillbench::filledText() + ", barcodes", [&] {
            return tillbench::fill(connection) &&
                   viewbench::run(connection, "update aMaterial set Bar_No = '69' || "
                                              "lpad(substring(Material_ID from 2), 11, '0')");
        }))
        return 1;
    viewbench::useConnection(connection, tillbench::unit);
    TMVars::state().FbScriptReady = true;
    TMVars::state().ServerDateText = saleDate;
    TMVars::SetLoginDate(QDate::fromString(saleDate, Qt::ISODate));
    TsOperator.Operator_Name = "店长";
    viewbench::PrintedMessages messages;
    ui::setMessages(&messages);
    registerSales();

    QTemporaryDir ports;
    DeskRun run(ports);
    if (!run.printer.ready() || !run.display.ready()) {
        std::printf("the fake devices could not be made\n");
        return 1;
    }
    useTillSwitches(run.printer, run.display);
    TZwVar::SetCasherCash(0);
    const std::unique_ptr<TimedDesk> desk = openDesk();
    // A warm-up sale: the first popup, receipt and display open their files.
    if (deskSale(*desk, run, -1) < 0) {
        std::printf("the warm-up sale FAILED\n");
        return 1;
    }
    const bool ok = viewbench::medianOfRounds(
        QString("10-line desk sale, confirm until the next sale's cursor waits"), "desk", rounds, aim,
        [&](int round) {
            return viewbench::Round{[&, round] { return deskSale(*desk, run, round); },
                                    [&, round] { return billSave(connection, round, run.quantity); }};
        });
    if (!ok) {
        std::printf("a round FAILED\n");
        return 1;
    }
    std::printf("    the desk's sale: until the devices' step %.2f ms, the devices and cash total %.2f ms, "
                "the reset, New and cursor %.2f ms (medians)\n",
                viewbench::median(run.untilDevices), viewbench::median(run.devices),
                viewbench::median(run.afterDevices));
    std::printf("    a scan's Enter until the line is filled and the cursor waits below it: median %.2f ms, "
                "slowest %.2f ms, of %zu scans\n",
                viewbench::median(run.scans), *std::max_element(run.scans.begin(), run.scans.end()),
                run.scans.size());
    ui::setMessages(nullptr);
    TMVars::resetState();
    return 0;
}
