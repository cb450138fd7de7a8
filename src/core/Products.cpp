/*
 * Maps a product code to its display name and its splash colour through fixed tables, and maps a
 * database kind to the brand word shown on the splash.
 */
#include "core/Products.h"

#include <QHash>

namespace Products {

QString DisplayName(const QString& productCode) {
    static const QHash<QString, QString> names = {
        {"kestrix", "Kestrix 药店管理系统"},   {"ombrant", "Ombrant 汽配管理系统"},
        {"pavlune", "Pavlune 医药批发管理系统"}, {"quentor", "Quentor 汽车维修管理系统"},
        {"zentavo", "Zentavo 医药连锁管理系统"}, {"rilvek", "Rilvek 产品进销存系统"},
        {"sorvane", "Sorvane 商业管理系统"},     {"tallix", "Tallix 货物进销存系统"},
    };
    // The code is lowercased first, so "Kestrix" finds its name. An unknown code gets the default
    // title.
    return names.value(productCode.toLower(), "ZuqSoft 进销存管理系统");
}

QString BrandWord(const QString& dbKind) {
    // Only the exact "FB" selects the short word; "fb" or an empty kind gets the other.
    return dbKind == QLatin1String("FB") ? QStringLiteral("ZuqSoft") : QStringLiteral("ZuqSoft Pro");
}

std::optional<QColor> SplashColor(const QString& productCode) {
    static const QHash<QString, QColor> colors = {
        {"velmarox", QColor(255, 125, 125)}, {"zentavo", QColor(70, 140, 140)},
        {"kestrix", QColor(0, 159, 0)},      {"pavlune", QColor(17, 136, 255)},
        {"quentor", QColor(117, 117, 255)},  {"ombrant", QColor(255, 169, 83)},
        {"sorvane", QColor(155, 155, 0)},    {"tallix", QColor(103, 78, 207)},
        {"rilvek", QColor(255, 60, 157)},
    };
    // This lookup does not lowercase the code, so it matches case-sensitively. "velmarox" has a
    // colour but no name entry, so it gets the default title.
    const auto found = colors.constFind(productCode);
    if (found == colors.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace Products
