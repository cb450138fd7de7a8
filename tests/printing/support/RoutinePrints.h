#pragma once

// The print registries as a test of print routines needs them: empty before
// the test and after it, no preview window left from another test, layout
// files only from the installed folder, the printing records reset, and the
// pages a routine prints at once collected.
// A fixture derives from it beside ServicesFixture, then registers the
// routines and layout forms it tests.

#include "platform/rpt/Document.h"
#include "printing/engine/PrintOptions.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace routineprints {

class PrintRegistries {
  protected:
    PrintRegistries();
    ~PrintRegistries();
    PrintRegistries(const PrintRegistries&) = delete;
    PrintRegistries& operator=(const PrintRegistries&) = delete;

    // What `routine` prints at once for the bill (the direct-print flag on):
    // the one document, or none when it printed nothing. It must run and
    // print at most once.
    std::shared_ptr<const rpt::Document> printAtOnce(const QString& routine, const QString& billNo,
                                                     const QString& firstText = {});

    // From here on every right asked for is noted in `asked`; one in
    // `refused` is refused with the program's warning.
    void noteRights();

    printing::MemoryOptions options;
    std::vector<std::shared_ptr<const rpt::Document>> printed;
    QStringList asked;
    QStringList refused;
};

} // namespace routineprints
