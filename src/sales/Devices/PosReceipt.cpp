/*
 * Turns a saved sale into receipt text, sends it to the POS printer or a text file, and writes a
 * preview of the fourteen item styles. PrintPosReceipt reads the bill's rows and builds head, item
 * and foot records. receiptCopyLines joins the head lines, the column heads of the chosen Layout,
 * one or two lines per item, and the foot lines; the copy is then repeated PosCopys times. Item
 * lines follow a small field language in each Layout, parsed by itemLine. The text is encoded per
 * line for a device, or as UTF-8 with CRLF for a file.
 */
#include "sales/Devices/PosReceipt.h"

#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/DeviceServices.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/TextHelpers.h"
#include "platform/db/Dataset.h"
#include "platform/pos/EscPos.h"
#include "platform/pos/PortTarget.h"
#include "platform/pos/PortWriter.h"
#include "platform/sys/Clock.h"
#include "sales/Devices/PosReceiptSql.h"

#include <QFile>

#include <array>

namespace sales {
namespace {

// One Layout per receipt style. columnHeads holds one head line for each item line, so a two-line
// style has two heads.
struct Layout {
    QStringList columnHeads;
    // Item line 1 and, for two-line styles, line 2: fields separated by a
    // blank (" ") or glued ("+"); each field is a letter, an alignment ('<'
    // left, '>' right) and a width, or the letter alone when not padded.
    const char* line1;
    const char* line2;
};

// Styles 1 to 14 at 32 columns.
const std::array<Layout, 14>& narrowLayouts() {
    // Example for style 1: "N<12 Q>4 P>6 A>7" gives 12+4+6+7 = 29 characters plus 3 blanks = 32,
    // the narrow width. Fields with no width, such as "Q" in style 4, print at their natural
    // length.
    static const std::array<Layout, 14> layouts{{
        {{"    名称      数量  单价    金额"}, "N<12 Q>4 P>6 A>7", nullptr},
        {{"  名称     规格 数量  单价  金额"}, "N<11 T<5 Q>2 P>4 A>5", nullptr},
        {{"  名称     单位 数量  单价  金额"}, "N<12 U<4 Q>2 P>4 A>5", nullptr},
        {{"编号   名称     数量  单价  金额"}, "C<7+N<6 Q P>4 A>5", nullptr},
        {{"编号   名称          规格   单位", "产地      批号  数量  单价  金额"},
         "C<7+N<12 T<8 U>2",
         "O<9 B<8 Q P>4 A>5"},
        {{"编号   名称          规格   单位", "产地            数量  单价  金额"},
         "C<7+N<12 T<8 U>2",
         "O<17 Q P>4 A>5"},
        {{"       名称        规格     单位", "产地            数量  单价  金额"},
         "N<18 T<10 U>2",
         "O<17 Q P>4 A>5"},
        {{"    通用名    数量  单价    金额"}, "G<12 Q>4 P>6 A>7", nullptr},
        {{"  通用名   规格 数量  单价  金额"}, "G<11 T<5 Q>2 P>4 A>5", nullptr},
        {{"  通用名   单位 数量  单价  金额"}, "G<12 U<4 Q>2 P>4 A>5", nullptr},
        {{"编号   通用名   数量  单价  金额"}, "C<7+G<6 Q P>4 A>5", nullptr},
        {{"编号   通用名        规格   单位", "产地      批号  数量  单价  金额"},
         "C<7+G<12 T<8 U>2",
         "O<9 B<8 Q P>4 A>5"},
        {{"     通用名        规格     单位", "产地      批号  数量  单价  金额"},
         "G<18 T<10 U>2",
         "O<9 B<8 Q P>4 A>5"},
        {{"  通用名    规格  单位 批准文号 ", "产地      批号  数量  单价  金额"},
         "G<8 T<8 U>2 V<12",
         "O<9 B<8 Q P>4 A>5"},
    }};
    return layouts;
}

// Styles 1 to 14 at 42 columns (style 1: 40); any other style prints as 14.
const std::array<Layout, 14>& wideLayouts() {
    // Example for wide style 1: 17+4+8+8 = 37 plus 3 blanks = 40, which is why dashWidth gives
    // style 1 only 40 columns.
    static const std::array<Layout, 14> layouts{{
        {{"      名称         数量    单价     金额"}, "N<17 Q>4 P>8 A>8", nullptr},
        {{"    名称       规格     数量  单价    金额"}, "N<15 T<7 Q>2 P>7 A>7", nullptr},
        {{"     名称        单位  数量   单价    金额"}, "N<16 U<5 Q>2 P>7 A>8", nullptr},
        {{"编号     名称         数量   单价     金额"}, "C<7+N<14 Q P>7 A>9", nullptr},
        {{"编号      名称             规格       单位", "产地         批号     数量    单价    金额"},
         "C<7+N<18 T<12 U>2",
         "O<11 B<10 Q P>8 A>8"},
        {{"编号      名称             规格       单位", "产地                  数量    单价    金额"},
         "C<7+N<18 T<12 U>2",
         "O<22 Q P>8 A>8"},
        {{"          名称           规格         单位", "产地                  数量    单价    金额"},
         "N<24 T<14 U>2",
         "O<22 Q P>8 A>8"},
        {{"       通用名       数量    单价      金额"}, "G<18 Q>4 P>8 A>9", nullptr},
        {{"    通用名     规格     数量   单价   金额"}, "G<15 T<7 Q>2 P>7 A>7", nullptr},
        {{"     通用名      单位 数量    单价    金额"}, "G<16 U<5 Q>2 P>7 A>8", nullptr},
        {{"编号      通用名      数量    单价    金额"}, "C<7+G<14 Q P>7 A>9", nullptr},
        {{"编号      通用名           规格       单位", "产地          批号      数量   单价   金额"},
         "C<7+G<18 T<12 U>2",
         "O<11 B<10 Q P>8 A>8"},
        {{"        通用名           规格         单位", "产地          批号      数量   单价   金额"},
         "G<25 T<12 U>2",
         "O<11 B<10 Q P>8 A>8"},
        {{"    通用名      规格    单位 批准文号    ", "产地          批号      数量   单价   金额"},
         "G<15 T<8 U>2 V<12",
         "O<11 B<10 Q P>8 A>8"},
    }};
    return layouts;
}

// Narrow paper with a style outside 1 to 14 gets no layout, so its receipt has no column heads or
// item lines. Wide paper falls back to style 14 instead. For example, a style text that is not a
// number reads as 0 and prints with layout 14.
const Layout* layoutOf(const ReceiptPaper& paper) {
    if (paper.narrow)
        return paper.style >= 1 && paper.style <= 14 ? &narrowLayouts()[paper.style - 1] : nullptr;
    return &wideLayouts()[paper.style >= 1 && paper.style <= 14 ? paper.style - 1 : 13];
}

// Any letter not listed, including 'A', yields the amount.
const QString& fieldOf(const ReceiptItem& item, char letter) {
    switch (letter) {
    case 'C':
        return item.code;
    case 'N':
        return item.name;
    case 'G':
        return item.genericName;
    case 'T':
        return item.pattern;
    case 'U':
        return item.unit;
    case 'O':
        return item.origin;
    case 'B':
        return item.batch;
    case 'V':
        return item.approvalNo;
    case 'Q':
        return item.quantity;
    case 'P':
        return item.price;
    default:
        return item.amount;
    }
}

// Trace of "C<7+N<6 Q": C is padded left to 7; the '+' glues N, padded to 6, with no blank; a
// blank then precedes Q, which has no alignment or width and is copied unpadded.
QString itemLine(const char* fields, const ReceiptItem& item) {
    QString line;
    const QString layout = QString::fromLatin1(fields);
    qsizetype i = 0;
    while (i < layout.size()) {
        // The first field has no joiner character before it, so the index is not advanced for one.
        const QChar joiner = i == 0 ? QChar() : layout.at(i++);
        const char letter = layout.at(i++).toLatin1();
        QChar alignment = 'L';
        // A width of 0, meaning no digits followed, makes the field print as it is rather than
        // through PadText.
        int width = 0;
        if (i < layout.size() && (layout.at(i) == '<' || layout.at(i) == '>')) {
            alignment = layout.at(i++) == '>' ? 'R' : 'L';
            while (i < layout.size() && layout.at(i).isDigit())
                width = width * 10 + layout.at(i++).digitValue();
        }
        // Only a blank joiner adds a space; '+' adds nothing, so the two fields touch.
        if (joiner == ' ')
            line += ' ';
        line += width > 0 ? TMVars::PadText(fieldOf(item, letter), alignment, width) : fieldOf(item, letter);
    }
    return line;
}

// 32 columns for narrow paper; on wide paper, 40 for style 1 and 42 for every other style,
// including those that fall back to 14.
int dashWidth(const ReceiptPaper& paper) {
    return paper.narrow ? 32 : paper.style == 1 ? 40 : 42;
}

// Empty stays empty, so the foot drops the line for an amount that was not given instead of
// printing a formatted zero.
QString money(const QString& text) {
    return text.isEmpty() ? QString() : TMVars::FormatAmount(text);
}

void addWhenFilled(QStringList& lines, const QString& line) {
    if (!line.isEmpty())
        lines << line;
}

} // namespace

// Only the exact text "55mm" selects narrow paper. A style text that is not a number gives style
// 0.
ReceiptPaper receiptPaper(const QString& styleText, const QString& pageWidth) {
    return {styleText.trimmed().toInt(), pageWidth == "55mm"};
}

// fieldWidth pads the left item of a paired line, so the second item starts at a fixed column: 11
// on narrow paper, 21 on wide.
QStringList receiptHeadLines(const ReceiptHead& head, bool narrow) {
    const int width = narrow ? 32 : 42;
    const int fieldWidth = narrow ? 11 : 21;
    QStringList lines;
    addWhenFilled(lines, head.title1);
    addWhenFilled(lines, head.title2);
    lines << TMVars::PadText(head.unitName, 'C', width);
    QString line;
    // When both the cashier and the bill number are hidden, the line stays empty and is dropped.
    if (!head.noCashier)
        line = TMVars::PadText("收银员：" + head.cashier, 'L', fieldWidth);
    if (!head.noBillNo)
        line += "单号：" + head.billNo;
    addWhenFilled(lines, line);
    // The date line is always printed, even when the bill gave no date.
    lines << TMVars::PadText("日期：" + head.dateText, 'L', fieldWidth) + " 时间：" + head.timeText;
    line.clear();
    if (!head.noClient)
        line = TMVars::PadText("客户：" + head.clientName, 'L', fieldWidth);
    if (!head.noPoints)
        line += " 积分：" + head.points;
    addWhenFilled(lines, line);
    if (!head.phone.isEmpty())
        lines << "客户电话：" + head.phone;
    return lines;
}

// Empty when the style has no layout. Otherwise the heads are framed by dashed lines of the
// paper's width.
QStringList receiptColumnHeadLines(const ReceiptPaper& paper) {
    const Layout* layout = layoutOf(paper);
    if (!layout)
        return {};
    const QString dashes(dashWidth(paper), '-');
    return QStringList{dashes} + layout->columnHeads + QStringList{dashes};
}

QStringList receiptItemLines(const ReceiptPaper& paper, const ReceiptItem& item) {
    const Layout* layout = layoutOf(paper);
    if (!layout)
        return {};
    QStringList lines{itemLine(layout->line1, item)};
    if (layout->line2)
        lines << itemLine(layout->line2, item);
    return lines;
}

// Amounts are right-aligned in 9 columns. Without payModeBlock, the foot has a rule, the total,
// and the cash and change lines when those amounts are given. With it, there are titled total and
// payment blocks whose fixed rules match the 32, 40 or 42 column width.
QStringList receiptFootLines(const ReceiptPaper& paper, const ReceiptFoot& foot) {
    const auto r9 = [](const QString& text) { return TMVars::PadText(text, 'R', 9); };
    const QString received = money(foot.received);
    const QString cash = money(foot.cash);
    const QString change = money(foot.change);
    const QString preferential = money(foot.preferential);
    QStringList lines;
    if (!foot.payModeBlock) {
        lines << QString(dashWidth(paper), '-') << "合计：" + r9(received);
        if (!cash.isEmpty())
            lines << "收现：" + r9(cash);
        if (!change.isEmpty())
            lines << "找还：" + r9(change);
    } else {
        const bool style1 = paper.style == 1;
        lines << (paper.narrow ? "-------------合计---------------"
                  : style1     ? "-------------------合计-----------------"
                               : "-------------------合计-------------------");
        lines << "数量：" + r9(TMVars::FormatQuantity(foot.quantityTotal)) + "  金额：" + r9(received);
        lines << (paper.narrow ? "-----------付款方式-------------"
                  : style1     ? "-----------------付款方式---------------"
                               : "-----------------付款方式-----------------");
        lines << "支付：" + foot.payModeName;
        QString line;
        // Cash and change share one line. If only change is given, the line starts with the two
        // blanks that come before "找零".
        if (!cash.isEmpty())
            line = "金额：" + r9(cash);
        if (!change.isEmpty())
            line += "  找零：" + r9(change);
        addWhenFilled(lines, line);
    }
    if (!preferential.isEmpty())
        lines << "优惠：" + r9(preferential);
    // Each tail line is printed only when its text is not empty, and they keep their order 1 to 4.
    for (const QString* tail : {&foot.tail1, &foot.tail2, &foot.tail3, &foot.tail4})
        addWhenFilled(lines, *tail);
    // Blank lines feed the paper; a count of 0, a negative count or a non-number adds none.
    for (int i = 0; i < foot.blankLines; ++i)
        lines << QString();
    return lines;
}

QStringList receiptCopyLines(const ReceiptPaper& paper, const ReceiptHead& head,
                             const QList<ReceiptItem>& items, const ReceiptFoot& foot) {
    QStringList lines = receiptHeadLines(head, paper.narrow) + receiptColumnHeadLines(paper);
    for (const ReceiptItem& item : items)
        lines += receiptItemLines(paper, item);
    return lines + receiptFootLines(paper, foot);
}

// Positions 0, 1 and 8 to 11 are flags that are true only for "Y"; positions 2 to 7 are texts.
// They fill PreviewOptions in its member order. A missing argument reads as false or as empty
// text.
PreviewOptions previewOptions(const QStringList& arguments) {
    const auto text = [&](int i) { return arguments.value(i); };
    const auto yes = [&](int i) { return arguments.value(i) == "Y"; };
    return {yes(0),  yes(1),  text(2), text(3), text(4), text(5),
            text(6), text(7), yes(8),  yes(9),  yes(10), yes(11)};
}

ReceiptItem previewSample(QChar productKind) {
    ReceiptItem item{"01010001", {}, {}, {}, {}, {}, "060608", {}, "1", "61.85", "61.85"};
    switch (productKind.unicode()) {
    case '1':
    case '3':
    case '5':
        item.name = "感冒清热颗粒";
        item.genericName = "感冒清热颗粒";
        item.pattern = "12g*10袋";
        item.unit = "盒";
        item.origin = "北京制药";
        item.approvalNo = "Z11020001";
        return item;
    case '2':
    case '4':
        item.name = "机油滤清器";
        item.pattern = "W712/75";
        item.unit = "个";
        item.origin = "上海";
        break;
    case '7':
        item.name = "活动扳手";
        item.pattern = "250mm";
        item.unit = "把";
        item.origin = "杭州";
        break;
    default:
        item.name = "不锈钢厨刀";
        item.pattern = "8寸";
        item.unit = "把";
        item.origin = "阳江";
        break;
    }
    item.genericName = item.name;
    return item;
}

QStringList previewLines(const PreviewOptions& options, const QString& unitName, QChar productKind,
                         const QString& dateText, const QString& timeText) {
    // One to three title lines per style, each centred on 32 columns above that style's sample
    // receipt.
    static const std::array<QStringList, 14> titles{{
        {"=== 样式一 ==="},
        {"=== 样式二(含规格) ==="},
        {"=== 样式三(含单位) ==="},
        {"=== 样式四(含商品编号) ==="},
        {"=== 样式五(占两行) ===", "=== 项目最全 ===", "=== 符合国家要求 ==="},
        {"=== 样式六(占两行) ===", "=== 无批号 ==="},
        {"=== 样式七(占两行) ===", "=== 无商品编号/批号 ==="},
        {"=== 样式八(通用名) ==="},
        {"=== 样式九(通用名/规格) ==="},
        {"=== 样式十(通用名/单位) ==="},
        {"== 样式十一(通用名/商品编号) =="},
        {"=== 样式十二(占两行/通用名) ===", "=== 项目最全 ===", "=== 符合国家要求 ==="},
        {"=== 样式十三(占两行/通用名) ===", "=== 无商品编号 ==="},
        {"=== 样式十四(占两行/批准文号) ===", "=== 无商品编号 ==="},
    }};
    const ReceiptItem sample = previewSample(productKind);
    const auto r9 = [](const QString& text) { return TMVars::PadText(text, 'R', 9); };
    QStringList lines;
    // Every style is previewed on narrow paper, whatever the paper setting is.
    for (int style = 1; style <= 14; ++style) {
        for (const QString& title : titles[style - 1])
            lines << TMVars::PadText(title, 'C', 32);
        addWhenFilled(lines, options.title1);
        addWhenFilled(lines, options.title2);
        lines << TMVars::PadText(unitName, 'C', 32);
        QString line;
        // The preview pads the cashier and client fields to 17 columns and uses fixed sample
        // values.
        if (!options.noCashier)
            line = TMVars::PadText("收银员：张晓红", 'L', 17);
        if (!options.noBillNo)
            line += "单号：040300003";
        addWhenFilled(lines, line);
        lines << "日期：" + dateText + " 时间：" + timeText;
        line.clear();
        if (!options.noClient)
            line = TMVars::PadText("客户：李明", 'L', 17);
        if (!options.noPoints)
            line += "积分：600.58";
        addWhenFilled(lines, line);
        if (options.clientPhone)
            lines << "客户电话：13800138000";
        // Index 0 of the heads is the dashed line, so for style 14 index 1 is the first head line,
        // which is replaced with its own text.
        QStringList columnHeads = receiptColumnHeadLines({style, true});
        if (style == 14)
            columnHeads[1] = "  通用名     规格  单位 批准文号";
        lines += columnHeads;
        lines += receiptItemLines({style, true}, sample);
        // The preview foot uses fixed sample amounts instead of receiptFootLines, in the same two
        // forms as the real receipt.
        if (options.payModeBlock)
            lines << "--------------合计--------------"
                  << "数量：  1        金额：" + r9("61.85") << "------------付款方式------------"
                  << "支付：现金"
                  << "支付金额：" + r9("62.00") + " 找零：" + TMVars::PadText("0.15", 'R', 6)
                  << "优惠：    " + r9("7.00");
        else
            lines << QString(32, '-') << "合计：" + r9("61.85") << "收现：" + r9("62.00")
                  << "找还：" + r9("0.15") << "优惠：" + r9("7.00");
        for (const QString* tail : {&options.tail1, &options.tail2, &options.tail3, &options.tail4})
            addWhenFilled(lines, *tail);
        lines << QString();
    }
    return lines;
}

// Each line is encoded for the device by pos::textLine.
QByteArray deviceBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += pos::textLine(line);
    return bytes;
}

// UTF-8 with CRLF after every line, for receipts and previews written to a text file.
QByteArray textFileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

} // namespace sales

namespace TZwVar {
namespace {

// How long the till waits for a printer before it gives up.
constexpr int printerWaitMs = 5000;

// Quantity and money are formatted when they are read, so the layouts only pad ready-made text.
sales::ReceiptItem itemOf(const db::Dataset& rows) {
    return {rows.text("Material_ID"),
            rows.text("Material_Name"),
            rows.text("Gen_Name"),
            rows.text("Material_Pattern"),
            rows.text("MaterialUnit_Name"),
            rows.text("Create_Addr"),
            rows.text("Batch_No"),
            rows.text("Authorize_No"),
            TMVars::FormatQuantity(rows.value("PerOut_Num")),
            TMVars::FormatAmount(rows.value("Out_UnitPrice")),
            TMVars::FormatAmount(rows.value("CurOut_Amt"))};
}

// Settings, cashier and the current time are filled first. When the bill has no rows, the head
// returns without a bill number, date, client, points or phone.
sales::ReceiptHead headOf(const db::Dataset& rows, const QString& unitId) {
    sales::ReceiptHead head;
    head.title1 = TSysPara.PosTitle1;
    head.title2 = TSysPara.PosTitle2;
    head.unitName = TDBVar::state().CurComUnit_Name;
    head.cashier = TsOperator.Operator_Name;
    head.noCashier = isOn(TSysPara.PosNoneCasher);
    head.noBillNo = isOn(TSysPara.PosNoneSaleNo);
    head.noClient = isOn(TSysPara.PosNoneClient);
    head.noPoints = isOn(TSysPara.PosNoneScore);
    // The time is the print time, while the date below comes from the bill.
    head.timeText = sys::clock().now().toString("HH:mm:ss");
    if (rows.recordCount() == 0)
        return head;
    head.billNo = rows.text("OutBase_No");
    head.dateText = rows.value("PerOut_Date").toDate().toString("yyyy-MM-dd");
    head.clientName = rows.text("Client_Name");
    const QString clientId = rows.text("Client_ID2");
    if (!head.noPoints)
        head.points = TMVars::FormatAmount(TMVars::QueryScalarText(sales::clientPointsSql(clientId, unitId)));
    if (isOn(TSysPara.PosTel)) {
        // The first number is used unless it is blank, in which case the second one is used.
        const QStringList numbers = TMVars::QueryRow(sales::clientPhoneSql(clientId, unitId));
        head.phone =
            numbers.value(0).trimmed().isEmpty() ? numbers.value(1).trimmed() : numbers.value(0).trimmed();
    }
    return head;
}

} // namespace

// Checks that the POS port is set and that the B2 right is held, then reads the bill. It builds
// one copy, repeats it, and writes it to target. Returns false on each failed step. A device
// print, but not a text file, may then kick the drawer.
bool PrintPosReceipt(const QString& target, const QString& billNo, const QString& payModeName,
                     const QString& quantityTotal, const QString& received, const QString& cash,
                     const QString& change, const QString& preferential) {
    // LPTPort must be set even though the bytes go to target.
    if (TSysPara.LPTPort.trimmed().isEmpty()) {
        TMVars::ShowWarning("请在参数设置->本机中设置Pos机打印端口");
        return false;
    }
    if (!TDBVar::CheckRight("B2"))
        return false;
    const QString unitId = TDBVar::state().CurComUnit_ID;
    db::Dataset rows;
    // False when the query cannot be opened or its rows cannot all be fetched.
    if (!TMVars::OpenQuery(rows, sales::receiptLinesSql(billNo, unitId)) || !rows.fetchAll())
        return false;
    const sales::ReceiptPaper paper = sales::receiptPaper(TSysPara.PosSelStyle, TSysPara.PosPageWidth);
    const sales::ReceiptHead head = headOf(rows, unitId);
    QList<sales::ReceiptItem> items;
    // The loop rewinds to the first row so every line of the bill is taken, whichever row headOf
    // read from.
    for (rows.first(); !rows.eof(); rows.next())
        items << itemOf(rows);
    sales::ReceiptFoot foot{quantityTotal,
                            received,
                            cash,
                            change,
                            preferential,
                            payModeName,
                            TSysPara.PosTail1,
                            TSysPara.PosTail2,
                            TSysPara.PosTail3,
                            TSysPara.PosTail4,
                            isOn(TSysPara.PosAmtMode),
                            TSysPara.PosNullNums.trimmed().toInt()};
    const QStringList copy = sales::receiptCopyLines(paper, head, items, foot);
    QStringList lines;
    // For example, a PosCopys of "2" repeats the copy twice. Zero or a non-number gives no lines,
    // and empty bytes are still written.
    for (int i = TSysPara.PosCopys.trimmed().toInt(); i > 0; --i)
        lines += copy;
    // Any target containing ".txt", in any case, gets UTF-8 text and never kicks the drawer.
    const bool textFile = target.contains(".txt", Qt::CaseInsensitive);
    const pos::WriteResult written =
        pos::writeToPort(pos::portTarget(target, TrSetup.ProgramFolder),
                         textFile ? sales::textFileBytes(lines) : sales::deviceBytes(lines), printerWaitMs);
    if (!written.ok) {
        TMVars::ShowWarning(
            "打印小票时出错，请检查小票打印机连接是否正常？\r\n错误: " + written.error + "\r\n" +
            "如果保存销售单时不自动打印小票，请去除参数设置->设备：保存销售单后自动打印小票 的对勾");
        return false;
    }
    // The drawer is kicked only after a successful device print, and only when PrnPOSNotCashBox is
    // off.
    if (!textFile && !isOn(TSysPara.PrnPOSNotCashBox))
        OpenCashBox();
    return true;
}

} // namespace TZwVar

namespace sales {

// Writes the preview of all styles to PosStylePreviewPath, replacing any earlier file. A failed
// open or write only shows a warning.
void writePosStylePreview(const QStringList& arguments) {
    const QDateTime now = sys::clock().now();
    const QStringList lines =
        previewLines(previewOptions(arguments), TDBVar::state().CurComUnit_Name, TSysPara.ProductKind,
                     now.toString("yyyy-MM-dd"), now.toString("HH:mm:ss"));
    const QString path = TZwVar::PosStylePreviewPath();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(textFileBytes(lines)) < 0)
        TMVars::ShowWarning("无法写入文件 " + path + "：" + file.errorString());
}

} // namespace sales
