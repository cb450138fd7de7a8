// Every query window the program registers, opened on a new database of each
// product group as its opener opens it: each column its grids show carries a
// caption, not the raw name of its field.

#include "app/Program.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "core/startup/SystemParameters.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Form.h"

#include "support/ChainDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A column the window designs no caption for shows its field's name.
bool hasCaption(const grid::DataGridColumn& column) {
    return !column.caption.trimmed().isEmpty() &&
           column.caption.compare(column.fieldName, Qt::CaseInsensitive) != 0;
}

class QueryCaptionsTest : public testing::TestWithParam<testdb::Group> {};

} // namespace

TEST_P(QueryCaptionsTest, EveryShownColumnOfEveryQueryWindowHasItsCaption) {
    ChainDatabase database(GetParam());
    TDBVar::FillSqlLang();
    TDBVar::state().CurComUnit_ID = "1";
    TMVars::SetLoginDate(QDate(2026, 12, 25));
    TDBVar::LoadSystemParameters();
    registerSubsystems();
    bindings().rightCheck = [](const QString&) { return true; };

    QStringList raw;
    int windows = 0;
    QStringList names = bindings().forms.names();
    names.sort();
    for (const QString& name : std::as_const(names)) {
        // The drug maintenance records have their view in the drug products
        // only.
        if (GetParam() != testdb::Group::Drug && name.endsWith(QLatin1String("MediCareQry_F")))
            continue;
        std::unique_ptr<ui::Form> form = bindings().forms.create(name);
        auto* query = qobject_cast<QueryWindow*>(form.get());
        if (!query)
            continue;
        ++windows;
        query->SetGridColumns();
        query->SetColumnVisibility();
        for (grid::DataGrid* grid : query->findChildren<grid::DataGrid*>()) {
            for (int i = 0; i < grid->columnCount(); ++i) {
                const grid::DataGridColumn& column = grid->column(i);
                if (column.visible && !hasCaption(column))
                    raw << name + ": " + column.fieldName + " \"" + column.caption + "\"";
            }
        }
    }
    EXPECT_GT(windows, 10);
    EXPECT_TRUE(raw.isEmpty()) << raw.join('\n').toStdString();
    TMVars::resetState();
    TDBVar::resetState();
}

INSTANTIATE_TEST_SUITE_P(Groups, QueryCaptionsTest,
                         testing::Values(testdb::Group::General, testdb::Group::Drug, testdb::Group::Repair),
                         [](const testing::TestParamInfo<testdb::Group>& info) {
                             return std::string(info.param == testdb::Group::General ? "General"
                                                : info.param == testdb::Group::Drug  ? "Drug"
                                                                                     : "Repair");
                         });
