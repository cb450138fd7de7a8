// The parameter form's receipt style preview: all 14 styles with the sample
// goods of the product kind (golden UTF-8 files in tests/data/sales/pos), each
// argument in its place, and the file written through the bound hook and
// shown in the parameter form's preview box.
#include "sales/Devices/PosReceipt.h"

#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/services/DeviceServices.h"
#include "sales/Register.h"
#include "shell/sPara/ParaFixture.h"

#include "PosGolden.h"
#include "support/FixedClock.h"
#include "support/TempWorkstation.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace sales;

namespace {

// No sale number, no client, tail lines 4 to 1, title lines 2 and 1, payment
// modes, no cashier, client phone, no points.
const QStringList distinct{"N", "N", "尾四", "尾三", "尾二", "尾一", "首二", "首一", "Y", "N", "Y", "N"};

// Each of the product kinds 1, 2, 7 and 8 has its own golden preview file.
TEST(PosStylePreview, EveryStyleWithTheSampleOfTheProductKind) {
    for (const QChar kind : {'1', '2', '7', '8'}) {
        const QByteArray bytes =
            textFileBytes(previewLines(previewOptions(distinct), "总店", kind, "2008-03-05", "10:11:12"));
        const QString name = QString("preview_kind%1.txt").arg(kind);
        EXPECT_EQ(bytes, posGolden(name, bytes)) << name.toStdString();
    }
}

// The tail texts sit in arguments 2 to 5 in reverse and the titles in 6 and 7. Yet the preview
// prints title one, title two and then the centred unit, and tails one to four followed by a blank
// line.
TEST(PosStylePreview, TitleAndTailLinesStandInTheirPlaces) {
    const QStringList lines = previewLines(previewOptions(distinct), "总店", '1', "2008-03-05", "10:11:12");
    const qsizetype title1 = lines.indexOf("首一");
    EXPECT_EQ(lines.mid(title1, 3), (QStringList{"首一", "首二", QString(14, ' ') + "总店"}));
    const qsizetype tail1 = lines.indexOf("尾一");
    EXPECT_EQ(lines.mid(tail1, 5), (QStringList{"尾一", "尾二", "尾三", "尾四", ""}));
}

struct SwitchCase {
    int argument;
    QString value;
    QString line; // a line (or its start) that the switch brings or removes
    bool present;
};

// Each row sets one switch argument and checks that a line, or a line start, is present or absent.
TEST(PosStylePreview, EachSwitchActsInItsPlace) {
    const SwitchCase cases[] = {
        {0, "Y", "收银员：张晓红   ", true},
        {0, "N", "收银员：张晓红   单号：040300003", true},
        {1, "Y", "积分：600.58", true},
        {1, "N", "客户：李明       积分：600.58", true},
        {8, "Y", "支付：现金", true},
        {8, "N", "收现：    62.00", true},
        {9, "Y", "单号：040300003", true},
        {9, "N", "收银员：张晓红   单号：040300003", true},
        {10, "Y", "客户电话：13800138000", true},
        {10, "N", "客户电话：13800138000", false},
        {11, "Y", "客户：李明       ", true},
        {11, "N", "客户：李明       积分：600.58", true},
    };
    for (const SwitchCase& row : cases) {
        // All switches start at "N" and the text arguments 2 to 7 are blank, so only the switch
        // under test differs from the baseline.
        QStringList arguments(12, "N");
        for (int i = 2; i <= 7; ++i)
            arguments[i].clear();
        arguments[row.argument] = row.value;
        const QStringList lines =
            previewLines(previewOptions(arguments), "总店", '1', "2008-03-05", "10:11:12");
        EXPECT_EQ(lines.contains(row.line), row.present)
            << row.argument << " " << row.value.toStdString() << " " << row.line.toStdString();
    }
}

// registerSales must bind the posStylePreview hook. The file it writes must equal the preview
// built with no unit name under product kind 7.
TEST(PosStylePreview, TheBoundHookWritesThePreviewFile) {
    TempWorkstation workstation;
    FixedClock clock{QDateTime(QDate(2008, 3, 5), QTime(10, 11, 12))};
    TSysPara.ProductKind = '7';
    registerSales();
    EXPECT_TRUE(hookStates().value("posStylePreview"));
    TZwVar::WritePosStylePreview(distinct);
    QFile file(TZwVar::PosStylePreviewPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              textFileBytes(previewLines(previewOptions(distinct), {}, '7', "2008-03-05", "10:11:12")));
    TSysPara = TSysParaRecord{};
}

class PreviewOnTheParaForm : public ParaFixture {
  protected:
    PreviewOnTheParaForm() { registerSales(); }
};

// Editing the first title and moving to the view tab makes the form write posstyleview.txt.
// Carriage returns are dropped from the file before comparing it with the box text.
TEST_F(PreviewOnTheParaForm, ThePreviewBoxShowsTheFileTheBoundHookWrote) {
    const auto form = open();
    form->edit("ePosTitle1")->setText("首一");
    form->PageControlPOS->setCurrentWidget(form->control("TabSheetView"));
    QFile file(ws.path("posstyleview.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll()).remove('\r');
    EXPECT_EQ(form->MemoPosStyle->toPlainText(), written);
    for (const char* line : {"首一", "         === 样式一 ===", "=== 样式十四(占两行/批准文号) ==="})
        EXPECT_TRUE(written.contains(QString::fromUtf8(line) + '\n')) << line;
}

} // namespace
