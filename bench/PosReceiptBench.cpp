// Times the till receipt of a 200-line bill on an embedded database of
// 100,000 outbound bills of 10 lines each (1,000,000 lines, 2 units, 500
// clients): style 12 at 75 mm, two copies and the drawer, written to a
// fake receipt printer (a FIFO a reader thread drains, so the writer sees
// a device that takes its bytes as fast as the kernel passes them) through
// TZwVar::PrintPosReceipt, against the bare fetch of the receipt query
// into a dataset in the same run. The sides take turns going first; the
// figure is the median of the rounds' ratios. Then what the receipt does
// besides the fetch (the head's two look-ups, the lines built, the bytes
// written), timed apart.

#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/pos/PortTarget.h"
#include "platform/pos/PortWriter.h"
#include "platform/ui/MessagePort.h"
#include "sales/Devices/PosReceipt.h"
#include "sales/Devices/PosReceiptSql.h"
#include "sales/Register.h"
#include "support/db/TestDatabase.h"

#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int bills = 100000;
constexpr int linesPerBill = 10;
constexpr int goods = 10000;
constexpr int clients = 500;
constexpr int receiptLines = 200;
const QString unit = QStringLiteral("01");
const QString receiptBill = QStringLiteral("XS-POS");
const int rounds = viewbench::roundsOr(10);

// A receipt printer that takes every byte: a FIFO whose read end is open
// before any write (so the writer finds a reader) and drained by a thread.
class FakePrinter {
  public:
    explicit FakePrinter(const QString& path) : path_(path) {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            return;
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        if (fd_ >= 0)
            reader_ = std::thread([this] { drain(); });
    }
    ~FakePrinter() {
        stop();
        if (fd_ >= 0)
            ::close(fd_);
        QFile::remove(path_);
    }
    bool ready() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    // Takes what is still in the pipe and stops reading; the bytes taken.
    qint64 stop() {
        stop_ = true;
        if (reader_.joinable())
            reader_.join();
        return received_;
    }

  private:
    void drain() {
        char buffer[65536];
        while (!stop_) {
            pollfd wait{fd_, POLLIN, 0};
            if (::poll(&wait, 1, 20) <= 0)
                continue;
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n > 0)
                received_ += n;
        }
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            received_ += n;
    }

    QString path_;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    qint64 received_ = 0;
    std::thread reader_;
};

// Bill b is of unit 1 + b mod 2 and client C<b mod 500>, dated b mod 730
// days after 2024-01-01; then the receipt's bill of unit "01": 200 lines of
// different goods with a batch each.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          "update aMaterial set Gen_Name = Material_Name, Material_Pattern = '0.25g*24片', "
                          "Create_Addr = '华北制药股份有限公司', Authorize_No = '国药准字H13020000'") &&
           viewbench::run(connection,
                          QString("execute block as declare c integer = 0; begin while (c < %1) do begin "
                                  "insert into aClient(ComUnit_ID,Client_ID,Client_Name,Mobile,Tel) values("
                                  "'01', 'C' || :c, '顾客' || :c, '1390000' || :c, ''); c = c + 1; end end")
                              .arg(clients)) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; declare b integer; begin "
                       "while (i < %1) do begin b = :i / %2; "
                       "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                       "PerOut_Date,Out_UnitPrice,Retail_Price,OStorePos_ID,Client_ID2,Client_Name,"
                       "Batch_No,Balance_Integral,CurState,Audit_State) values("
                       "'0' || (1 + mod(:b, 2)), :i, 'XS' || :b, 1 + mod(:i, %2), 'M' || mod(:i, %3), 2, "
                       "dateadd(mod(:b, 730) day to timestamp '2024-01-01'), 12.5, 12.5, 1 + mod(:b, 5), "
                       "'C' || mod(:b, %4), '顾客' || mod(:b, %4), 'B' || mod(:i, 97), 25, 'S', 'V'); "
                       "i = i + 1; end end")
                   .arg(bills * linesPerBill)
                   .arg(linesPerBill)
                   .arg(goods)
                   .arg(clients)) &&
           viewbench::run(
               connection,
               QString("execute block as declare r integer = 1; begin while (r <= %1) do begin "
                       "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                       "PerOut_Date,Out_UnitPrice,Retail_Price,OStorePos_ID,Client_ID2,Client_Name,"
                       "Batch_No,Balance_Integral,CurState,Audit_State) values("
                       "'01', %2 + :r, '%3', :r, 'M' || (:r * 37), 1 + mod(:r, 3), "
                       "timestamp '2024-06-01 10:11:12', 12.5, 12.5, 1, 'C7', "
                       "'顾客7', 'B' || :r, iif(:r = 1, 30, 0), 'S', 'V'); r = r + 1; end end")
                   .arg(receiptLines)
                   .arg(bills * linesPerBill)
                   .arg(receiptBill));
}

void useReceiptSettings(const QString& port) {
    // The drawer hangs on the printer, as at most tills.
    TSysPara.LPTPort = TSysPara.CashBoxPort = port;
    TSysPara.PosSelStyle = "12";
    TSysPara.PosPageWidth = "75mm";
    TSysPara.PosCopys = "2";
    TSysPara.PosNullNums = "3";
    TSysPara.PosTel = "Y";
    TSysPara.PosTitle1 = "欢迎光临";
    TSysPara.PosTail1 = "请保留小票";
    TDBVar::state().CurComUnit_Name = "总店";
    TsOperator.Operator_Name = "张三";
}

// -1 when the receipt was not printed.
double printed(const FakePrinter& printer) {
    QElapsedTimer timer;
    timer.start();
    if (!TZwVar::PrintPosReceipt(printer.path(), receiptBill, "现金", "400", "5000", "5000", "0", ""))
        return -1;
    return viewbench::msSince(timer);
}

// -1 when the query did not read the bill's lines.
double fetched(const QString& sql) {
    QElapsedTimer timer;
    timer.start();
    if (viewbench::readAll(sql) != receiptLines)
        return -1;
    return viewbench::msSince(timer);
}

// What the receipt does besides the fetch, the best of three each.
void besidesTheFetch(const FakePrinter& printer) {
    const QString lineSql = sales::receiptLinesSql(receiptBill, unit);
    db::Dataset rows(TMVars::state().Connection);
    rows.setSql(lineSql);
    rows.open();
    const double points =
        viewbench::bestOfThree([] { TMVars::QueryScalarText(sales::clientPointsSql("C7", unit)); });
    const double phone = viewbench::bestOfThree([] { TMVars::QueryRow(sales::clientPhoneSql("C7", unit)); });
    const sales::ReceiptPaper paper = sales::receiptPaper("12", "75mm");
    QList<sales::ReceiptItem> items;
    for (rows.first(); !rows.eof(); rows.next())
        items << sales::ReceiptItem{
            rows.text("Material_ID"),      rows.text("Material_Name"),     rows.text("Gen_Name"),
            rows.text("Material_Pattern"), rows.text("MaterialUnit_Name"), rows.text("Create_Addr"),
            rows.text("Batch_No"),         rows.text("Authorize_No"),      rows.text("PerOut_Num"),
            rows.text("Out_UnitPrice"),    rows.text("CurOut_Amt")};
    QStringList lines;
    const double built = viewbench::bestOfThree([&] {
        const QStringList copy = sales::receiptCopyLines(paper, {}, items, {});
        lines = copy + copy;
    });
    QByteArray bytes;
    const double encoded = viewbench::bestOfThree([&] { bytes = sales::deviceBytes(lines); });
    const double written = viewbench::bestOfThree(
        [&] { pos::writeToPort(pos::portTarget(printer.path(), TrSetup.ProgramFolder), bytes, 5000); });
    std::printf("    besides the fetch: client points %.2f ms, phone %.2f ms, %lld lines built %.2f ms, "
                "GBK %.2f ms, %lld bytes written %.2f ms\n",
                points, phone, static_cast<long long>(lines.size()), built, encoded,
                static_cast<long long>(bytes.size()), written);
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(QString("%1 outbound bills of %2 lines and a bill of %3 lines")
                               .arg(bills)
                               .arg(linesPerBill)
                               .arg(receiptLines),
                           [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    registerSales();
    viewbench::PrintedMessages messages;
    ui::setMessages(&messages);
    FakePrinter printer(TrSetup.ProgramFolder + "lp0");
    if (!printer.ready()) {
        std::fprintf(stderr, "no fake printer at %s\n", qPrintable(printer.path()));
        return 1;
    }
    useReceiptSettings(printer.path());
    const QString sql = sales::receiptLinesSql(receiptBill, unit);

    const double first = printed(printer);
    if (first < 0)
        return 1;
    std::printf("warm-up: the receipt %.1f ms\n", first);
    const bool ok = viewbench::medianOfRounds(
        QString("%1-line receipt, style 12, 75 mm, 2 copies").arg(receiptLines), "print", rounds, 1.5,
        [&](int) {
            return viewbench::Round{[&] { return printed(printer); }, [&] { return fetched(sql); }};
        });
    besidesTheFetch(printer);
    std::printf("bytes the fake printer took: %lld\n", static_cast<long long>(printer.stop()));
    std::printf("plans:%s\n", viewbench::plans(connection, {sql, sales::clientPointsSql("C7", unit),
                                                            sales::clientPhoneSql("C7", unit)})
                                  .constData());
    TMVars::resetState();
    return ok ? 0 : 1;
}
