/*
 * Makes the two steps of a view: drop when it exists, then create. A view whose select text is
 * empty is first filled from its description, with the columns and select built for the kind.
 */
#include "schema/render/ViewSql.h"

#include "schema/render/Probes.h"
#include "schema/render/ViewText.h"

namespace schema {

namespace {

// A model select that is set is used as it stands; otherwise the columns and select are built from
// the description, and the name and installedOn are kept.
View described(const View& view, DbKind kind) {
    if (!view.select.isEmpty())
        return view;
    const ViewDescription& description = viewDescription(view.name);
    return {view.name, viewColumns(description, kind), viewSelect(description, kind), view.installedOn};
}

} // namespace

Steps createView(const View& installed, DbKind kind) {
    const View view = described(installed, kind);
    if (kind == DbKind::SqlServer) {
        return {
            {view.name, probe::sqlServerViewExists(view.name) + "\n  drop view [dbo].[" + view.name + "]"},
            {view.name, "create view [dbo].[" + view.name + "] as\n" + view.select}};
    }
    // Only the drop carries a probe: it runs when the view exists, and the create always follows
    // it.
    return {
        {view.name, "drop view " + view.name, probe::firebirdViewCount(view.name),
         Step::When::CountAboveZero},
        {view.name, "create view " + view.name + " (" + view.columns.join(", ") + ") as\n" + view.select}};
}

} // namespace schema
