/*
 * Appends statements with their separator; on Firebird add calls flush at the 50th, and flush
 * empties the batch before ExecSQL runs it.
 */
#include "core/sql/SqlBatch.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"

namespace TMVars {

bool SqlBatch::add(const QString& statement) {
    text_ += statement + TSQLLang.StmtSeparator;
    ++count_;
    return !IsFirebird() || count_ < FirebirdFlushSize || flush();
}

bool SqlBatch::flush() {
    const QString batch = text_;
    text_.clear();
    count_ = 0;
    return ExecSQL(batch);
}

} // namespace TMVars
