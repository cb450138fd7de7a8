// Times preparing the sales detail table ("销售明细表") of 30,000 rows, about
// 1,000 landscape pages, through its form with every print rule (masked
// prices and amounts, quantities, names and codes fitted to their cells),
// against the same rows on the layout file as it stands: plain bound texts,
// no rules. Rows come from memory, so both sides time the layout alone.
// Rounds alternate which side goes first; the figure is the median of the
// rounds' ratios, after one untimed print of each side. Aim: within 1.5
// times the plain side.

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/TextLayout.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/routines/LayoutForms.h"
#include "reports/Register.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <variant>
#include <vector>

namespace {

constexpr int rows = 30000;
constexpr int rounds = 5;
const QString form = QStringLiteral("TRptStat3_F");
const QString layoutName = QStringLiteral("QuickRepSellMemoDate");

// Every tenth name and client is long enough to print smaller, every
// seventh row a return.
QString cell(int row, int column) {
    const int quantity = (row % 7 == 0 ? -1 : 1) * (row % 40 + 1);
    const double price = 12.5 + row % 10;
    switch (column) {
    case 0:
        return QString("YP%1").arg(row % 5000 + 1, 6, 10, QChar('0'));
    case 1:
        return row % 10 == 0 ? QStringLiteral("复方氨酚烷胺胶囊（成人型）缓释片剂 %1").arg(row % 500)
                             : QStringLiteral("阿莫西林胶囊 %1").arg(row % 500);
    case 2:
        return QStringLiteral("西药");
    case 3:
        return QStringLiteral("盒");
    case 4:
        return row % 3 == 0 ? QStringLiteral("0") : QStringLiteral("0.25g*24粒");
    case 5:
        return QString("2026-12-%1").arg(row % 28 + 1, 2, 10, QChar('0'));
    case 6:
        return row % 10 == 5 ? QStringLiteral("城东社区卫生服务中心第二门诊部") : QStringLiteral("零售客户");
    case 7:
        return row % 2 ? QStringLiteral("一号库") : QStringLiteral("中心药房二号库");
    case 8:
        return QString::number(price, 'f', 2);
    case 9:
        return QString::number(quantity);
    default:
        return QString::number(quantity * price, 'f', 2);
    }
}

const std::array<const char*, 11> columns = {"Material_ID",       "Material_Name",    "MaterialBigType_Name",
                                             "MaterialUnit_Name", "Material_Pattern", "PerOut_Date",
                                             "Client_Name",       "StorePos_Name",    "Out_UnitPrice",
                                             "PerOut_Num",        "Out_Amt"};

class SalesRows : public rpt::DataSource {
  public:
    SalesRows() {
        cells_.reserve(std::size_t(rows) * columns.size());
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < int(columns.size()); ++column)
                cells_.push_back(cell(row, column));
    }
    int rowCount() const override { return rows; }
    int currentRow() const override { return row_; }
    void first() override { row_ = 0; }
    void next() override { ++row_; }
    bool hasColumn(const QString& column) const override { return index(column) >= 0; }
    QVariant value(const QString& column) const override { return text(column); }
    QString text(const QString& column) const override {
        const int at = index(column);
        return at < 0 || eof() ? QString() : cells_[std::size_t(row_) * columns.size() + at];
    }
    QString displayLabel(const QString& column) const override { return column; }
    bool visible(const QString&) const override { return true; }
    bool blob(const QString&) const override { return false; }

  private:
    static int index(const QString& column) {
        for (int i = 0; i < int(columns.size()); ++i)
            if (column == QLatin1String(columns[i]))
                return i;
        return -1;
    }
    std::vector<QString> cells_;
    int row_ = 0;
};

// Milliseconds of one prepare; the pages through `pages`.
double timed(rpt::Report& report, int& pages) {
    QElapsedTimer timer;
    timer.start();
    const auto document = rpt::prepare(report);
    const double ms = timer.nsecsElapsed() / 1e6;
    pages = document ? document->pageCount() : -1;
    return ms;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir workstation;
    printing::layouts::setLayoutFolders(workstation.path() + "/", QStringLiteral(ZQ_INSTALLED_RESOURCES));
    registerReports();
    TSysPara.GoodsWord = QStringLiteral("药品");
    TsOperator.P1 = true;
    TsOperator.P2 = true;
    rpt::textWidth(rpt::PageFont{QStringLiteral("宋体")}, QStringLiteral("销售明细表"));

    const auto salesRows = std::make_shared<SalesRows>();
    auto ruledForm = printing::layoutForms().create(form);
    auto plainFile = printing::layouts::loadLayout(form, layoutName);
    if (!ruledForm || !std::holds_alternative<rpt::Report>(plainFile)) {
        std::fprintf(stderr, "the layout of %s could not be read\n", qPrintable(layoutName));
        return 1;
    }
    rpt::Report& ruled = ruledForm->report(layoutName);
    rpt::Report& plain = std::get<rpt::Report>(plainFile);
    ruled.dataSource = salesRows;
    plain.dataSource = salesRows;

    // One untimed print of each side first: the fonts of every size the fitted
    // cells print in are loaded and measured once, as in any later print.
    int warmPages = 0;
    timed(ruled, warmPages);
    timed(plain, warmPages);

    std::printf("销售明细表, %d rows from memory, %d rounds\n", rows, rounds);
    std::vector<double> ruledMs, plainMs, ratios;
    for (int round = 0; round < rounds; ++round) {
        int ruledPages = 0;
        int plainPages = 0;
        double r = 0;
        double p = 0;
        if (round % 2 == 0) {
            r = timed(ruled, ruledPages);
            p = timed(plain, plainPages);
        } else {
            p = timed(plain, plainPages);
            r = timed(ruled, ruledPages);
        }
        if (ruledPages != plainPages || ruledPages < 1) {
            std::fprintf(stderr, "pages differ: %d with rules, %d plain\n", ruledPages, plainPages);
            return 1;
        }
        std::printf("round %d: %d pages, with rules %.0f ms, plain %.0f ms, ratio %.2f\n", round + 1,
                    ruledPages, r, p, r / p);
        ruledMs.push_back(r);
        plainMs.push_back(p);
        ratios.push_back(r / p);
    }
    std::printf("median: with rules %.0f ms, plain %.0f ms, ratio %.2f (aim <= 1.50)\n", median(ruledMs),
                median(plainMs), median(ratios));
    return 0;
}
