#include "schema/render/ViewSql.h"

#include "schema/render/Probes.h"

namespace schema {

Steps createView(const View& view, DbKind kind) {
    if (kind == DbKind::SqlServer) {
        return {
            {view.name, probe::sqlServerViewExists(view.name) + "\n  drop view [dbo].[" + view.name + "]"},
            {view.name, "create view [dbo].[" + view.name + "] as\n" + view.select}};
    }
    return {
        {view.name, "drop view " + view.name, probe::firebirdViewCount(view.name),
         Step::When::CountAboveZero},
        {view.name, "create view " + view.name + " (" + view.columns.join(", ") + ") as\n" + view.select}};
}

} // namespace schema
