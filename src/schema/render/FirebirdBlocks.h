#pragma once

#include "schema/render/ModelChanges.h"

// The changes of the Firebird table step that the model alone does not
// describe: the blocks of older releases, each run while its marker column is
// missing, and the data repairs. Every statement stands alone, guarded by its
// count query.
namespace schema::firebird {

// The columns the blocks add themselves, last, as their markers.
ColumnSet blockMarkers();

// The name of outbound bill type 2, and the key of small classes of the
// releases before middle classes.
Steps beforeColumnSteps();
// The bill keys rebuilt around the bill numbers, while aOutMemo has no
// OutInWare_No (which the block adds last).
Steps keyRebuildSteps();
// Fills the stock entry an outbound line was issued from, where missing.
QString outInWareFillSql();
// Middle classes, the report keys of the Get_ComID block, the NOT NULL
// columns and the keys of tables that exist.
Steps keyAndClassSteps(QChar productKind);
// The objects in the way of wider columns dropped first (the view and
// procedure steps make them again), the widenings with the installed
// procedures that write a widened column, and the blocks of SellerLow_Price
// and aCheck.Batch_No.
Steps wideningSteps(QChar productKind);
// Fills of columns older rows left empty; "today" is the server's date.
Steps repairSteps();

} // namespace schema::firebird
