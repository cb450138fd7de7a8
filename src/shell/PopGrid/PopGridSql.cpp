/*
 * Holds the pick grid's rules as plain functions over texts and numbers, with no widget involved.
 * The statement gets a where clause. Each column gets a width, or -1 when a switch or price right
 * hides it. The window width comes from the columns. The sum line gets its totals, and each cell
 * its alignment and colour.
 */
#include "shell/PopGrid/PopGridSql.h"

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "platform/text/Gbk.h"

namespace shell {

namespace {

const QString stockSumText = QStringLiteral("sum(Remain_Num) as Remain_Num");

// Field names match without regard to case. Color_Name is hidden when PF7 is "Y", and Bar_No
// unless ScanBar is "Y". The three prices follow the operator's rights P1, P2 and P3.
bool pickGridHidden(const QString& fieldName) {
    const auto is = [&](const char* name) {
        return fieldName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    return (is("Color_Name") && TSysPara.PF7 == QLatin1String("Y")) ||
           (is("Bar_No") && TSysPara.ScanBar != QLatin1String("Y")) || (is("Cost_Price") && !TsOperator.P1) ||
           (is("Retail_Price") && !TsOperator.P2) || (is("Job_Price") && !TsOperator.P3);
}

// A blank or non-numeric cell gives 0 instead of failing, so it adds nothing to a sum.
double pickGridNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

} // namespace

QString BuildPickGridSql(const QString& sql) {
    // The text is lowered before the test, so " WHERE " also counts as a where clause.
    if (sql.toLower().contains(QLatin1String(" where ")))
        return sql;
    return sql + " where 1=1 ";
}

bool PickGridHasHeldColumn(const QString& sql) {
    return sql.contains(stockSumText);
}

bool PickGridSumsAtOnce(const QString& sql) {
    return sql.contains(stockSumText) || sql.contains(QLatin1String("sum(Hold_Num-OutH_Num)"));
}

int PickGridColumnWidth(const QString& fieldName, const QString& caption, int fieldCount) {
    if (pickGridHidden(fieldName))
        return -1;
    // The checks run in order and the first match wins: the goods word beats "名称", and both beat
    // MaterialUnit_Name's fixed 30. Example: for a caption of GBK length 4 with no other match,
    // fieldCount 10 gives 4*10+8 = 48, fieldCount 6 gives 4*11+40 = 84, and 7 or 8 give 4*11+8 =
    // 52.
    const int length = text::gbkLength(caption);
    if (caption == TSysPara.GoodsWord)
        return length * 12 + 100;
    if (caption.contains(QStringLiteral("名称")))
        return length * 12 + 40;
    if (fieldName == QLatin1String("MaterialUnit_Name"))
        return 30;
    if (fieldCount >= 9)
        return length * 10 + 8;
    if (fieldCount < 7)
        return length * 11 + 40;
    return length * 11 + 8;
}

int PickGridWindowWidth(const QList<int>& columnWidths, int screenWidth) {
    // 50 is the margin. Example: widths 100 and 200 give 350, which is raised to 480; widths
    // totalling 2000 on a 1920-wide screen give 1910.
    int width = 50;
    for (int w : columnWidths)
        width += w;
    if (width > screenWidth)
        return screenWidth - 10;
    return qMax(width, 480);
}

QString PickGridSumLine(const QStringList& captions, const QList<QStringList>& cells) {
    QString line;
    for (int i = 0; i < captions.size() && i < cells.size(); ++i) {
        QString caption = captions[i];
        // The blanks are removed before both the test and the text of the line, so a caption "数 量"
        // shows as "数量总计：".
        caption.remove(' ');
        if (!caption.contains(QStringLiteral("数量")) && !caption.contains(QStringLiteral("金额")) &&
            !caption.contains(QStringLiteral("包装数")))
            continue;
        double sum = 0;
        for (const QString& cell : cells[i])
            sum += pickGridNumber(cell);
        line += caption + QStringLiteral("总计：") + TMVars::FormatQuantity(sum) + "  ";
    }
    return line;
}

PickGridCellLook PickGridCellStyle(const QString& caption, int col, int row) {
    PickGridCellLook look{Qt::AlignLeft | Qt::AlignVCenter, Qt::black};
    if (row == 0 || col == 0)
        look.alignment = Qt::AlignCenter;
    else if (caption.contains(QStringLiteral("数量")) || caption.contains(QStringLiteral("额")) ||
             caption.contains(QStringLiteral("款")))
        look.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // The colour depends only on the column, so column 4 is blue and column 6 green on every row,
    // the title row included.
    if (col == 4)
        look.colour = Qt::blue;
    else if (col == 6)
        look.colour = Qt::darkGreen;
    return look;
}

} // namespace shell
