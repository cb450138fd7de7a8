/*
 * Dispatches the exchange menu items: rows of menuExports open TExportData_F with their Pages and
 * ExportKind, the five import items go to the bound dataImport, and NInFromOther goes to
 * seriesImport. isMenuExchangeItem accepts exactly the items that runMenuExchange handles. A
 * missing form or binding is reported and yields false.
 */
#include "core/ports/Bindings.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/ui/Form.h"
#include "shell/Menu/MenuDialogs.h"
#include "shell/Menu/MenuSql.h"

namespace {

// The export window of an item: its pages ("C" code, "D" data, "S" system
// tables), its kind and, where the item gives one, its caption.
struct MenuExport {
    const char* item;
    const char* pages;
    const char* kind;
    const char* caption;
};

const MenuExport menuExports[] = {
    {"NEA", "D", "C", ""},
    {"NEF", "D", "F", ""},
    {"NX5", "", "K", "采购订单、供应商、报价单、客户 -> 远端仓库"},
    {"NX7", "", "O", "{goods}字典、入库、出库、日志 -> 总部财务"},
    {"NOutSYS", "S", "", "系统表导出"},
};

bool showMenuExport(const MenuExport& row) {
    std::unique_ptr<ui::Form> form = bindings().forms.create(QStringLiteral("TExportData_F"));
    if (!form) {
        reportNotInstalled();
        return false;
    }
    form->setProperty("Pages", QString::fromUtf8(row.pages));
    form->setProperty("ExportKind", QString::fromUtf8(row.kind));
    // An empty caption keeps the form's own title; a caption's {goods} marker becomes the goods
    // word, as in NX7.
    if (*row.caption)
        form->setWindowTitle(QString::fromUtf8(row.caption).replace("{goods}", TSysPara.GoodsWord));
    form->showModal();
    // The form is destroyed explicitly, so it is gone before the data file extensions are set.
    form.reset();
    TMVars::SetDataFileExtensions();
    return true;
}

bool runMenuImport(const QString& item) {
    const auto& import = bindings().dataImport;
    if (!import) {
        reportNotInstalled();
        return false;
    }
    std::function<void()> before;
    // Only NX6 gets a step, handed to the import as before; the other imports get an empty
    // std::function.
    if (item == QLatin1String("NX6"))
        before = [] { TMVars::ExecSQL(BuildServiceRowUpdateSql()); };
    return import(item, before);
}

const QStringList menuImports = {"NEB", "NInSys", "NEG", "NX6", "NX8"};

} // namespace

bool isMenuExchangeItem(const QString& item) {
    return menuImports.contains(item) || item == QLatin1String("NInFromOther") ||
           std::any_of(std::begin(menuExports), std::end(menuExports),
                       [&item](const MenuExport& row) { return item == QLatin1String(row.item); });
}

bool runMenuExchange(const QString& item) {
    // Exports are matched first, then imports, then the series import; any other item returns
    // false.
    for (const MenuExport& row : menuExports) {
        if (item == QLatin1String(row.item))
            return showMenuExport(row);
    }
    if (menuImports.contains(item))
        return runMenuImport(item);
    if (item == QLatin1String("NInFromOther")) {
        if (const auto& import = bindings().seriesImport)
            return import();
        reportNotInstalled();
    }
    return false;
}
