/*
 * Builds the two statements of the client quantity table and turns their results into grid rows.
 * Both statements read aOutMemo joined to aMaterial, leave out goods ids beginning "FW", and add
 * the report centre's condition and the goods condition. The cells therefore fall on the goods
 * that the goods statement lists. ClientNumRows matches cells to goods and clients by trimmed id.
 * It sums the quantities as they are formatted, so every total agrees with the cells that add up
 * to it.
 */
#include "reports/ClientNumStat/ClientNumStatSql.h"

#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"
#include "platform/text/Gbk.h"

#include <QHash>

#include <algorithm>

namespace reports {

namespace {

QString noServiceWhere() {
    // The first two characters of the goods id, in the substring form of the current database
    // kind.
    return " and substring(" + TDBVar::BuildSubstringArgs(QStringLiteral("a.Material_ID"), 1, 2) + ")<>'FW' ";
}

// A cell as the grid shows it: the quantity format, and blank for 0.
QString clientNumCellText(double quantity) {
    const QString text = TMVars::FormatQuantity(quantity);
    // A quantity that the quantity format shows as "0" is shown blank.
    return text == QLatin1String("0") ? QString() : text;
}

} // namespace

QString ClientNumGoodsWhere(const QString& goods) {
    const QString id = goods.trimmed();
    // A code of blanks only counts as blank.
    return id.isEmpty() ? QString() : " and a.Material_ID=" + db::quote(id) + " ";
}

QString ClientNumGoodsSql(const QString& extraWhere, const QString& goodsWhere) {
    return "select distinct a.Material_ID,b.Material_Name,b.Material_Pattern from aOutMemo a left join "
           "aMaterial "
           "b on a.Material_ID=b.Material_ID where 1=1 " +
           noServiceWhere() + extraWhere + goodsWhere + " order by a.Material_ID ";
}

QString ClientNumCellsSql(const QString& unit, const QStringList& clientIds, const QString& extraWhere,
                          const QString& goodsWhere) {
    // An empty list would give "in ()". ClientCountRefusal turns away a run with no ticked clients
    // before this statement is built.
    QStringList quoted;
    for (const QString& id : clientIds)
        quoted << db::quote(id);
    return "select a.Material_ID,a.Client_ID2,sum(a.PerOut_Num) from aOutMemo a left join aMaterial b on "
           "a.Material_ID=b.Material_ID where a.ComUnit_ID=" +
           db::quote(unit) + " and a.Client_ID2 in (" + quoted.join(QLatin1Char(',')) + ") " +
           noServiceWhere() + extraWhere + goodsWhere + " group by a.Material_ID,a.Client_ID2 ";
}

QString ClientCountRefusal(int ticked) {
    if (ticked == 0)
        return QStringLiteral("请选择要统计的客户！");
    if (ticked > MaxClientsPerRun)
        return QStringLiteral("一次最多只能统计20个客户，超出的客户可在下一批次统计！");
    return {};
}

int ClientColumnWidth(const QString& name) {
    // For example, "张三" is 4 GBK bytes, giving 32 pixels. A 20-character name would need 320 and
    // is capped at 150.
    return std::min(8 * text::gbkLength(name), 150);
}

QList<QStringList> ClientNumRows(const QList<QStringList>& goods, const QStringList& clientIds,
                                 const QList<ClientNumCell>& cells) {
    // Ids compare as the database compares them: trailing blanks do not count.
    QHash<QString, int> columnOf;
    for (int i = 0; i < clientIds.size(); ++i)
        columnOf.insert(clientIds.at(i).trimmed(), i);
    QHash<QString, QList<double>> quantities;
    for (const ClientNumCell& cell : cells) {
        const auto column = columnOf.constFind(cell.client.trimmed());
        if (column == columnOf.constEnd())
            continue;
        QList<double>& row = quantities[cell.goods.trimmed()];
        // The first cell of a goods item zero-fills its row. A second cell for the same goods and
        // client adds to the first.
        row.resize(clientIds.size(), 0.0);
        row[*column] += cell.quantity;
    }

    QList<QStringList> rows;
    QList<double> columnSums(clientIds.size(), 0.0);
    double grandTotal = 0;
    for (const QStringList& item : goods) {
        // A goods item with no cells gets a row of zeros, so it shows blank cells and a total of
        // 0.
        const QList<double> row =
            quantities.value(item.value(0).trimmed(), QList<double>(clientIds.size(), 0.0));
        QStringList texts{item.value(0), item.value(1), item.value(2), QString()};
        double rowTotal = 0;
        for (int i = 0; i < clientIds.size(); ++i) {
            // Most clients bought nothing of an item: their cells stay blank
            // and add nothing, without formatting a zero.
            if (row.at(i) == 0) {
                texts << QString();
                continue;
            }
            const QString text = clientNumCellText(row.at(i));
            // The figure added is the formatted text read back, so the row and column sums agree
            // with what the grid prints.
            const double shown = TMVars::TextToFloat(text);
            rowTotal += shown;
            columnSums[i] += shown;
            texts << text;
        }
        // Index 3 is the row total, which lands in grid column 4 because rows are placed from
        // column 1.
        texts[3] = TMVars::FormatQuantity(rowTotal);
        rows << texts;
    }
    QStringList totals{QString(), QStringLiteral("    合 计"), QString(), QString()};
    for (double sum : columnSums) {
        totals << TMVars::FormatQuantity(sum);
        // The grand total adds the column sums as they are shown, so it matches the totals row.
        grandTotal += TMVars::TextToFloat(totals.last());
    }
    totals[3] = TMVars::FormatQuantity(grandTotal);
    rows << totals;
    return rows;
}

} // namespace reports
