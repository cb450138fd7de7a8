#pragma once

// Three rows shaped as the report centre's statements give them to the
// statistics tables of the return lists, the consignment sales and the
// monthly sales: a goods row, a return (negative quantity and amounts) and a
// service row "FW000001" with zeros. The fixture of the tables' tests: the
// goods word "药品", both price rights, the installed layouts.

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/SeededLayouts.h"
#include "printing/support/ShownPreviews.h"

#include <QApplication>
#include <QLabel>

#include <QHash>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace stattablerows {

// Each column's three values as SQL: texts go through the quoting.
inline QHash<QString, QStringList> columnValues() {
    QHash<QString, QStringList> values;
    const auto texts = [&values](const QString& column, const QStringList& three) {
        QStringList sql;
        for (const QString& value : three)
            sql << "cast(" + db::quote(value) + " as varchar(60))";
        values.insert(column, sql);
    };
    const auto numbers = [&values](const QString& column, const QStringList& three) {
        QStringList sql;
        for (const QString& value : three)
            sql << "cast(" + value + " as numeric(18,4))";
        values.insert(column, sql);
    };
    const auto dates = [&values](const QString& column, const QStringList& three) {
        QStringList sql;
        for (const QString& value : three)
            sql << "cast(" + db::quote(value) + " as date)";
        values.insert(column, sql);
    };
    texts("Material_ID", {"YP000001", "YP000002", "FW000001"});
    texts("Material_Name", {"阿莫西林胶囊", "复方甘草片", "挂号费"});
    texts("MaterialBigType_Name", {"西药", "中成药", "服务"});
    texts("MaterialUnit_Name", {"盒", "瓶", "次"});
    texts("Material_Pattern", {"0.25g*24粒", "0", ""});
    texts("StorePos_Name", {"一号库", "二号库", "一号库"});
    texts("Client_Name", {"城东诊所", "零售客户", "城东诊所"});
    texts("SupplierCom_Name", {"康达医药公司", "康达医药公司", "华源药业"});
    texts("In_Name", {"张敏", "李强", "张敏"});
    texts("InRemark", {"", "破损退回", ""});
    texts("Out_Name", {"李强", "李强", "张敏"});
    texts("OutRemark", {"", "客户退货", ""});
    texts("SaleMonth", {"2026-10", "2026-11", "2026-12"});
    dates("PerOut_Date", {"2026-12-01", "2026-12-02", "2026-12-03"});
    dates("In_Date", {"2026-11-20", "2026-11-21", "2026-11-22"});
    numbers("Remain_Num", {"120", "-3", "0"});
    numbers("PerOut_Num", {"30", "-2", "0"});
    numbers("In_Num", {"50", "-5", "0"});
    numbers("Out_UnitPrice", {"18.8", "12", "5"});
    numbers("CurOut_Amt", {"1564", "-24", "0"});
    numbers("CurIn_Amt", {"1375", "-16.4", "0"});
    numbers("In_Amt", {"1625", "-41", "0"});
    return values;
}

// The three rows of the named columns as one statement. "Column=Source"
// gives a column the values of another (the monthly table's PerOut_Date is
// the month as text).
inline QString rowsSql(const QStringList& columns) {
    static const QHash<QString, QStringList> known = columnValues();
    QStringList rows;
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (const QString& column : columns) {
            const QString name = column.section('=', 0, 0);
            const QString source = column.contains('=') ? column.section('=', 1) : name;
            EXPECT_TRUE(known.contains(source)) << source.toStdString();
            cells << known.value(source).value(row, "null") + " as " + name;
        }
        rows << "select " + cells.join(", ") + " from rdb$database";
    }
    return rows.join(" union all ");
}

// A table of the four layouts: its form, query and the columns its
// statement returns.
struct Table {
    const char* form;
    const char* layout;
    const char* query;
    QStringList columns;
};

inline const Table& retireIn() {
    static const Table table{"TRptStatRetire_F",
                             "QuickRepRetireIn",
                             "QAuditorIn",
                             {"In_Date", "StorePos_Name", "SupplierCom_Name", "Material_ID", "Material_Name",
                              "MaterialUnit_Name", "Material_Pattern", "In_Num", "In_Amt", "In_Name",
                              "InRemark"}};
    return table;
}
inline const Table& retireOut() {
    static const Table table{"TRptStatRetire_F",
                             "QuickRepRetireOut",
                             "QAuditorOut",
                             {"PerOut_Date", "StorePos_Name", "Client_Name", "Material_ID", "Material_Name",
                              "MaterialUnit_Name", "Material_Pattern", "PerOut_Num", "CurOut_Amt", "Out_Name",
                              "OutRemark"}};
    return table;
}
inline const Table& agentSales() {
    static const Table table{"TRptStat6_F",
                             "QuickRepIsAgentSale",
                             "QIsAgentSale",
                             {"MaterialBigType_Name", "PerOut_Num", "Remain_Num", "CurIn_Amt", "CurOut_Amt"}};
    return table;
}
inline const Table& monthSales() {
    static const Table table{"TRptStat6_F",
                             "QuickRepSellMemo",
                             "QSellMemo",
                             {"PerOut_Date=SaleMonth", "Material_Name", "MaterialBigType_Name",
                              "MaterialUnit_Name", "Material_Pattern", "Out_UnitPrice", "PerOut_Num",
                              "CurOut_Amt"}};
    return table;
}

// A preview window on screen, as the user sees it.
struct ShownWindow {
    QString title;
    bool inChild = false; // the statistics variant, which carries no report title
    bool maximised = false;
    QString paper; // " A4"
};

// The preview windows on screen; every one is released after.
inline std::vector<ShownWindow> takeWindows() {
    std::vector<ShownWindow> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TPreview_F*>(widget))
            shown.push_back({window->windowTitle(), window->ReportTitle.isEmpty(),
                             (window->windowState() & Qt::WindowMaximized) != 0, window->lPaperSize->text()});
    shownpreviews::takeShownPreviews();
    return shown;
}

class StatTables : public printgolden::SeededLayouts {
  protected:
    StatTables() {
        TSysPara.GoodsWord = "药品";
        TsOperator.P1 = true;
        TsOperator.P2 = true;
        shownpreviews::takeShownPreviews();
    }
    ~StatTables() override { shownpreviews::takeShownPreviews(); }

    // A new form of the table's class with the table's query open on the rows.
    std::unique_ptr<printing::LayoutForm> filled(const Table& table) {
        std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create(table.form);
        EXPECT_TRUE(form);
        if (!form)
            return form;
        form->report(table.layout); // created as the filler creates it, before the query opens
        db::Dataset& rows = form->query(table.query);
        rows.setSql(rowsSql(table.columns));
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        return form;
    }

    std::shared_ptr<const rpt::Document> print(const Table& table) {
        form = filled(table);
        return form ? rpt::prepare(form->report(table.layout)) : nullptr;
    }

    std::unique_ptr<printing::LayoutForm> form;
};

} // namespace stattablerows
