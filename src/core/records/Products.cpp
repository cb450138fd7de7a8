/*
 * Maps a product code to its row of one constant table: a code's position in the table gives its
 * kind digit, and the kind finds the row again for the name, goods word, splash colour and group
 * bits. Code lookups lower-case the code first; an unknown code becomes kind '0', which finds no
 * row, so each query then answers false, empty or its default.
 */
#include "core/records/Products.h"

#include <QRgb>

#include <iterator>

namespace Products {

namespace {

// Bit flags, so one product can belong to several groups; kestrix is both Drug and Drugstore.
enum Group : unsigned { NoGroup = 0, Drug = 1, Drugstore = 2, Car = 4, Repair = 8 };

struct Product {
    const char* code;
    const char* displayName;
    const char* goodsWord;
    QRgb splashColor;
    unsigned groups;
};

// In the order of the product kinds.
constexpr Product products[] = {
    {"kestrix", "药店管理系统", "药品", qRgb(0, 159, 0), Drug | Drugstore},
    {"ombrant", "汽配管理系统", "配件", qRgb(255, 169, 83), Car},
    {"pavlune", "医药批发系统", "药品", qRgb(17, 136, 255), Drug},
    {"quentor", "汽修管理系统", "配件", qRgb(117, 117, 255), Car | Repair},
    {"zentavo", "医药连锁系统", "药品", qRgb(70, 140, 140), Drug},
    {"rilvek", "生产进销存", "产品", qRgb(255, 60, 157), NoGroup},
    {"sorvane", "商业管理系统", "商品", qRgb(155, 155, 0), NoGroup},
    {"tallix", "物流进销存", "货物", qRgb(103, 78, 207), NoGroup},
};

const Product* byKind(QChar kind) {
    // Kind '1' selects the first row; '0' gives -1 and any character past '8' runs off the end,
    // both yielding null.
    const int index = kind.unicode() - '1';
    return index >= 0 && index < int(std::size(products)) ? &products[index] : nullptr;
}

const Product* byCode(const QString& productCode) {
    return byKind(Kind(productCode));
}

bool kindInGroup(QChar kind, Group group) {
    const Product* product = byKind(kind);
    return product && (product->groups & group);
}

} // namespace

const QStringList& Codes() {
    // Built once, on the first call, from the table's codes in table order.
    static const QStringList codes = [] {
        QStringList list;
        for (const Product& product : products)
            list << QString::fromLatin1(product.code);
        return list;
    }();
    return codes;
}

QChar Kind(const QString& productCode) {
    const qsizetype index = Codes().indexOf(productCode.toLower());
    // Example: "Ombrant" lower-cases to "ombrant" at index 1, giving kind '2', a Car product.
    return index < 0 ? QChar('0') : QChar(char('1' + index));
}

QString GoodsWord(const QString& productCode) {
    const Product* product = byCode(productCode);
    return product ? QString::fromUtf8(product->goodsWord) : QString();
}

bool IsDrugKind(QChar kind) {
    return kindInGroup(kind, Drug);
}

bool IsDrugProduct(const QString& productCode) {
    return IsDrugKind(Kind(productCode));
}

bool IsDrugstoreKind(QChar kind) {
    return kindInGroup(kind, Drugstore);
}

bool IsCarKind(QChar kind) {
    return kindInGroup(kind, Car);
}

bool IsRepairKind(QChar kind) {
    return kindInGroup(kind, Repair);
}

bool IsRepairProduct(const QString& productCode) {
    return IsRepairKind(Kind(productCode));
}

QString DisplayName(const QString& productCode) {
    const Product* product = byCode(productCode);
    return product ? QString::fromUtf8(product->displayName) : QStringLiteral("进销存管理系统");
}

QString BrandWord(const QString& dbKind) {
    // Only the exact upper-case "FB" selects the first word.
    return dbKind == QLatin1String("FB") ? QStringLiteral("卓软") : QStringLiteral("卓软网络版");
}

std::optional<QColor> SplashColor(const QString& productCode) {
    // The splash still knows the colour of a product this program does not serve.
    if (productCode == QLatin1String("velmarox"))
        return QColor(255, 125, 125);
    const Product* product = byCode(productCode);
    if (!product)
        return std::nullopt;
    return QColor(product->splashColor);
}

} // namespace Products
