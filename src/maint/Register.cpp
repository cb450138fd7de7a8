#include "maint/Register.h"

#include "core/ports/Bindings.h"
#include "maint/Exchange/ExchangeImport.h"
#include "maint/Exchange/SeriesConversion.h"
#include "maint/ExportData/ExportData.h"
#include "maint/selZwvt/selZwvt.h"

void registerMaint() {
    bindings().dataImport = TDBVar::RunDataImportCommand;
    bindings().seriesImport = TDBVar::RunSeriesImportCommand;
    bindings().forms.add({"TExportData_F"}, [] { return std::make_unique<TExportData_F>(); });
    bindings().forms.add({"TselZwvt_F"}, [] { return std::make_unique<TselZwvt_F>(); });
}
