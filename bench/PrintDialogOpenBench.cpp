// Times preparing the print dialog for an outbound bill (Setup: the bill type
// look-up, the unit's row, every option file and [Prn] key, the style list,
// tail, logo settings and page margins) on an embedded database of 100,000
// outbound bills, with every one-value file of the dialog present and the
// history lists 500 lines long. Against it, in the same round: the same file
// and key reads, the same bill type look-up and the same read of the unit's
// row, without a dialog. The dialog is created before each round, untimed;
// its creation is reported beside. The side going first takes turns; the
// figure is the median of the rounds' ratios. Aim: within twice the bare
// reads.

#include "PrintBills.h"
#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/workstation/Settings.h"
#include "core/workstation/TextFiles.h"
#include "platform/db/Dataset.h"
#include "printing/engine/BeginPrint/BeginPrint.h"
#include "printing/engine/BeginPrint/BeginPrintOptions.h"
#include "printing/engine/BeginPrint/BeginPrintSql.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <memory>

namespace {

constexpr int bills = 100000;
constexpr int historyLines = 500;
const QString unit = QStringLiteral("01");
const QString bill = QStringLiteral("XS000050000");
const QString style = QStringLiteral("样式十五(销售单)");
const int rounds = viewbench::roundsOr(15);

QString history(const QString& first) {
    QStringList lines{first};
    for (int i = 1; i < historyLines; ++i)
        lines << first + QString::number(i);
    return lines.join('\n') + '\n';
}

// What the dialog reads for an outbound bill of the style: its one-value
// files and history lists (the title comes from the unit's row; the ticks of
// other styles stay unread), the style, its tail, the page margins and the
// [Prn] keys.
const QStringList emdKeys{"LinkPage", "MaxPrnRow", "NonePriceOut", "RptMan", "SubTitle", "StyleOut"};
QStringList prnKeys;
const QString tailKey = QStringLiteral("StyleOutTailSaleList");
const QString marginKey = QStringLiteral("PageMaginOut");

bool writeWorkstationFiles() {
    QString prn = "[Prn]\n";
    for (const printing::OptionRow& row : printing::OptionRows()) {
        // Every file of the outbound kind is present.
        if (!(row.kinds & printing::KindOut))
            continue;
        const QString key = QString::fromUtf8(row.key);
        if (row.store == printing::Store::EmdFlag) {
            if (!printbench::writeWorkstationFile(key + ".emd", "Y\n"))
                return false;
        } else if (row.store == printing::Store::History) {
            if (!printbench::writeWorkstationFile(key + ".emd", history(key)))
                return false;
        } else if (row.store == printing::Store::Prn) {
            prnKeys << key;
            prn += key + "=" + (key.startsWith("RptSale") ? "3" : "N") + "\n";
        } else if (row.store == printing::Store::LogoKey) {
            prnKeys << key + "15";
            prn += key + "15=" + (key == "RptLogoPath" ? "" : "0") + "\n";
        }
    }
    return printbench::writeWorkstationFile("APara.ini", prn) &&
           printbench::writeWorkstationFile("StyleOut.emd", style + "\n") &&
           printbench::writeWorkstationFile(tailKey + ".emd",
                                            "说明：白色-存根联\n备注：如有退货请在一星期内办理\n") &&
           printbench::writeWorkstationFile(marginKey + ".emd", "Y\n5\n10\n5\n5\n");
}

double prepared(TBeginPrint_F& dialog) {
    QElapsedTimer timer;
    timer.start();
    dialog.Setup("出库单", " select * from V_aOutMemo where 1=1 ", bill, "");
    const double ms = viewbench::msSince(timer);
    return dialog.text("eBillType_Name") == "出库单" && dialog.text("eStyleOut") == style ? ms : -1;
}

// The same reads without a dialog.
double bare() {
    QElapsedTimer timer;
    timer.start();
    int found = 0;
    for (const QString& key : emdKeys)
        found += TMVars::ReadFirstLine(TMVars::EmdPath(key)).isEmpty() ? 0 : 1;
    for (const QString& key : prnKeys) {
        QString value;
        TDBVar::ReadAParaValue("Prn", key, "", value);
    }
    QString text;
    TMVars::ReadTextFile(TMVars::EmdPath(tailKey), text);
    TMVars::ReadTextFile(TMVars::EmdPath(marginKey), text);
    const QString type = TMVars::QueryScalarText(printing::BuildOutBillTypeNameSql(bill));
    db::Dataset unitRow;
    TMVars::OpenQuery(unitRow, printing::BuildComUnitSql(unit));
    const double ms = viewbench::msSince(timer);
    return type == "出库单" && unitRow.recordCount() == 1 && found == emdKeys.size() ? ms : -1;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(QString("%1 outbound bills").arg(bills),
                           [&] { return printbench::fillOutboundBills(connection, bills); }))
        return 1;
    viewbench::useConnection(connection, unit);
    TDBVar::state().CurComUnit_Name = "本店";
    TsOperator.P1 = TsOperator.P2 = true;
    if (!writeWorkstationFiles()) {
        std::printf("writing the workstation files failed\n");
        return 1;
    }
    std::printf("%lld one-value files and history lists of %d lines, %lld [Prn] keys\n",
                static_cast<long long>(emdKeys.size()), historyLines, static_cast<long long>(prnKeys.size()));

    std::unique_ptr<TBeginPrint_F> dialog;
    std::vector<double> created;
    const auto fresh = [&] {
        dialog.reset();
        QElapsedTimer timer;
        timer.start();
        dialog = std::make_unique<TBeginPrint_F>();
        created.push_back(viewbench::msSince(timer));
    };
    fresh();
    const double warm = prepared(*dialog);
    const double warmBare = bare();
    if (warm < 0 || warmBare < 0) {
        std::printf("the warm-up did not prepare the bill\n");
        return 1;
    }
    std::printf("warm-up: prepare %.2f ms, bare %.2f ms\n", warm, warmBare);
    const bool ok = viewbench::medianOfRounds(
        "print dialog prepared for an outbound bill", "prepare", rounds, 2.0, [&](int) {
            fresh();
            return viewbench::Round{[&] { return prepared(*dialog); }, [] { return bare(); }};
        });
    std::printf("creating the dialog (not in the ratio): median %.2f ms\n", viewbench::median(created));
    dialog.reset();
    TMVars::resetState();
    return ok ? 0 : 1;
}
