#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace db {
class Dataset;
}
namespace rpt {
class Report;
}

// The layout forms by class name ("TQROut_F", "TRpt_C_F", "TRptStat7_F" …).
// A print routine meets its layouts only through this registry and the names
// of their reports, queries and items, so the layouts and the routines that
// fill them are built and tested apart; a form joins by being added in its
// library's registration.
namespace printing {

// A never-shown holder of a document's report layouts, the queries that feed
// them, the paging fields and the totals routines.
class LayoutForm {
  public:
    virtual ~LayoutForm() = default;

    // The layout of that name.
    virtual rpt::Report& report(const QString& name) = 0;
    // The query of that name, on the program's connection.
    virtual db::Dataset& query(const QString& name) = 0;
    // Runs the totals routine ("CacuOutLineTotals") for the layout of the
    // style tag ("19"; empty when the routine takes none). The caller has
    // opened the query and set the paging fields; the query is left at its end.
    virtual void runTotals(const QString& routine, const QString& tag = {}) = 0;
    // A further field of the form ("SettleTotalAmt", "QualityText"…);
    // invalid when the form has none of that name.
    virtual QVariant field(const QString& name) const = 0;
    virtual void setField(const QString& name, const QVariant& value) = 0;
    // The layout's preview event: its pages go to the preview window under
    // the caption of its title label, on its paper.
    virtual void preview(const QString& reportName) = 0;

    // Detail rows per page (0: the totals count no rows), pages of the
    // document, blank rows still to print after the last line.
    int PrnPageRows = 0;
    int PrnPageCount = 0;
    int PrnBlankRows = 0;
};

using LayoutFormFactory = std::function<std::unique_ptr<LayoutForm>()>;

class LayoutForms {
  public:
    // A later add under the same name replaces the earlier factory.
    void add(const QString& className, LayoutFormFactory factory);
    // A new form of the class; null when none is registered.
    std::unique_ptr<LayoutForm> create(const QString& className) const;
    bool contains(const QString& className) const;
    void clear();

  private:
    QHash<QString, LayoutFormFactory> factories_;
};

// The one registry of the program; registerPrinting() starts it empty.
LayoutForms& layoutForms();

} // namespace printing
