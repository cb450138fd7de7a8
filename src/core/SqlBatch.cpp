/*
 * Collects statements into one text, each followed by the dialect's separator. On Firebird, add
 * flushes once FirebirdFlushSize statements have gathered; other dialects wait for an explicit
 * flush.
 */
#include "core/SqlBatch.h"

#include "core/SqlExec.h"
#include "core/SqlLang.h"
#include "core/TrSetup.h"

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
