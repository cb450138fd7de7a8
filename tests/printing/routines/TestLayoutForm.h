#pragma once

// A layout form for the print routines' tests. Its layouts are read from
// tests/data/printing/layouts/<form class>/<layout>.json: small layouts that
// carry the bands and item names the routines fill, in a short form —
//   {"page": {"width": 2100, "length": 2970, "topMargin": 100, …} (tenths of
//    a millimetre, optional),
//    "bands": [{"name": "PageHeaderBand1", "kind": "pageHeader", "height": 96,
//               "items": [{"kind": "label", "name": "lTitle", "caption": "…",
//                          "left": 0, "top": 0, "width": 65, "height": 17}]}]}
// with band kinds title, pageHeader, columnHeader, detail, summary,
// pageFooter and item kinds label, dataText (dataField), expr (expression),
// shape, richText, sysData, image. Its queries run on the
// test database, and what a routine left in it (layouts, paging fields,
// fields, totals run, previews) is kept in a log after the routine has
// released the form.

#include "printing/routines/LayoutForms.h"

#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"

#include <QSqlDatabase>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace testlayouts {

// What one form held when the routine released it.
struct FormRecord {
    QString className;
    std::map<QString, rpt::Report> reports; // the layouts asked for, as left
    std::map<QString, QVariant> fields;
    int PrnPageRows = 0;
    int PrnPageCount = 0;
    int PrnBlankRows = 0;
    QStringList totals;               // "routine tag" of each totals run
    QStringList previews;             // the layouts whose preview event ran
    std::map<QString, int> queryRows; // rows of each query opened
};

struct Log {
    std::vector<FormRecord> forms;
    const FormRecord& last() const { return forms.back(); }
};

class TestLayoutForm final : public printing::LayoutForm {
  public:
    TestLayoutForm(QString className, QSqlDatabase connection, Log& log);
    ~TestLayoutForm() override;

    rpt::Report& report(const QString& name) override;
    db::Dataset& query(const QString& name) override;
    void runTotals(const QString& routine, const QString& tag) override;
    QVariant field(const QString& name) const override;
    void setField(const QString& name, const QVariant& value) override;
    void preview(const QString& reportName) override;

  private:
    QSqlDatabase connection_;
    Log& log_;
    FormRecord record_;
    std::map<QString, std::unique_ptr<db::Dataset>> queries_;
};

// A real layout form whose state is kept in the log once the routine has
// released it, as a test layout form's is: the layouts and queries asked for,
// the paging fields, the totals run and the named fields; its previews are
// only recorded.
class RecordedForm final : public printing::LayoutForm {
  public:
    RecordedForm(std::unique_ptr<printing::LayoutForm> real, QString className, Log& log,
                 QStringList fields = {});
    ~RecordedForm() override;

    rpt::Report& report(const QString& name) override;
    db::Dataset& query(const QString& name) override;
    void runTotals(const QString& routine, const QString& tag) override;
    QVariant field(const QString& name) const override;
    void setField(const QString& name, const QVariant& value) override;
    void preview(const QString& reportName) override;

  private:
    std::unique_ptr<printing::LayoutForm> real_;
    Log& log_;
    FormRecord record_;
    QStringList fields_;
    std::set<QString> reports_;
    std::set<QString> queries_;
};

// The test layout of a form, read from its file; fails the test when missing.
rpt::Report loadTestLayout(const QString& className, const QString& layoutName);

// Registers the form classes in the program's layout-form registry.
void registerTestForms(const QStringList& classNames, QSqlDatabase connection, Log& log);

// Registers the program's own forms of these classes, each recorded in the
// log with the named fields, in place of what the registry held for them.
void registerRecordedForms(const QStringList& classNames, Log& log, const QStringList& fields = {});

} // namespace testlayouts
