#pragma once

#include "core/grids/GridPrinter.h"

#include <QList>

// Stands in for the printer of the query windows while it lives: every
// printout is kept instead of printed.
class RecordingGridPrinter final : public TMVars::GridPrintPort {
  public:
    RecordingGridPrinter() { TMVars::setGridPrinter(this); }
    ~RecordingGridPrinter() override { TMVars::setGridPrinter(nullptr); }
    RecordingGridPrinter(const RecordingGridPrinter&) = delete;
    RecordingGridPrinter& operator=(const RecordingGridPrinter&) = delete;

    bool print(const GridPrintout& printout) override {
        printed << printout;
        return true;
    }
    QList<GridPrintout> printed;
};
