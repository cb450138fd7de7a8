#include "core/records/Products.h"

#include <QHash>

namespace Products {

namespace {

// Goods words in the order of the product kinds.
const char* const goodsWords[] = {"药品", "配件", "药品", "配件", "药品", "产品", "商品", "货物"};

} // namespace

const QStringList& Codes() {
    static const QStringList codes = {"kestrix", "ombrant", "pavlune", "quentor",
                                      "zentavo", "rilvek",  "sorvane", "tallix"};
    return codes;
}

QChar Kind(const QString& productCode) {
    const qsizetype index = Codes().indexOf(productCode.toLower());
    return index < 0 ? QChar('0') : QChar(char('1' + index));
}

QString GoodsWord(const QString& productCode) {
    const qsizetype index = Codes().indexOf(productCode.toLower());
    return index < 0 ? QString() : QString::fromUtf8(goodsWords[index]);
}

bool IsDrugKind(QChar kind) { return kind == '1' || kind == '3' || kind == '5'; }

QString DisplayName(const QString& productCode) {
    static const QHash<QString, QString> names = {
        {"kestrix", "药店管理系统"}, {"ombrant", "汽配管理系统"}, {"pavlune", "医药批发系统"},
        {"quentor", "汽修管理系统"}, {"zentavo", "医药连锁系统"}, {"rilvek", "生产进销存"},
        {"sorvane", "商业管理系统"}, {"tallix", "物流进销存"},
    };
    return names.value(productCode.toLower(), "进销存管理系统");
}

QString BrandWord(const QString& dbKind) {
    return dbKind == QLatin1String("FB") ? QStringLiteral("卓软") : QStringLiteral("卓软网络版");
}

std::optional<QColor> SplashColor(const QString& productCode) {
    static const QHash<QString, QColor> colors = {
        {"velmarox", QColor(255, 125, 125)}, {"zentavo", QColor(70, 140, 140)},
        {"kestrix", QColor(0, 159, 0)},      {"pavlune", QColor(17, 136, 255)},
        {"quentor", QColor(117, 117, 255)},  {"ombrant", QColor(255, 169, 83)},
        {"sorvane", QColor(155, 155, 0)},    {"tallix", QColor(103, 78, 207)},
        {"rilvek", QColor(255, 60, 157)},
    };
    const auto found = colors.constFind(productCode);
    if (found == colors.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace Products
