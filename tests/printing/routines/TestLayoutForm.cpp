/*
 * Turns short-form JSON test layouts into rpt::Report values and provides two LayoutForm
 * implementations that copy what a print routine left in them into a shared Log when they are
 * destroyed. TestLayoutForm holds its own layouts, fields and datasets. RecordedForm forwards each
 * call to a real form and remembers the names asked for, so that its destructor can read those
 * layouts, queries and fields back out of the real form. The two register functions put factories
 * for either kind into the program's layout-form registry. A record reaches the log only when its
 * form is destroyed, so a test reads Log::last() after the routine has released the form.
 */
#include "TestLayoutForm.h"

#include "printing/layouts/Register.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace testlayouts {

namespace testlayoutfile {

// Maps a band's "kind" word to its band kind. A word missing from this map fails the test, and the
// band keeps its default kind.
const std::map<QString, rpt::BandKind> bandKinds = {
    {"title", rpt::BandKind::Title},
    {"pageHeader", rpt::BandKind::PageHeader},
    {"columnHeader", rpt::BandKind::ColumnHeader},
    {"detail", rpt::BandKind::Detail},
    {"summary", rpt::BandKind::Summary},
    {"pageFooter", rpt::BandKind::PageFooter},
};

// The "kind" word picks the item's variant alternative and sets the one field that alternative
// takes. The shared base part is then filled through rpt::common. Each number falls back to the
// value the alternative was built with, so {"left": 12} gives 12 and a missing "left" keeps the
// default.
rpt::Item itemOf(const QJsonObject& o) {
    const QString kind = o.value("kind").toString();
    rpt::Item item;
    if (kind == "label") {
        rpt::Label label;
        label.caption = o.value("caption").toString();
        item = label;
    } else if (kind == "dataText") {
        rpt::DataText text;
        text.dataField = o.value("dataField").toString();
        item = text;
    } else if (kind == "expr") {
        rpt::Expr expr;
        expr.expression = o.value("expression").toString();
        item = expr;
    } else if (kind == "shape") {
        item = rpt::Shape();
    } else if (kind == "richText") {
        item = rpt::RichText();
    } else if (kind == "sysData") {
        item = rpt::SysData();
    } else if (kind == "image") {
        item = rpt::Image();
    } else {
        // The test fails, but the item is still returned, with only its base fields filled.
        ADD_FAILURE() << "unknown item kind " << kind.toStdString();
    }
    rpt::ItemBase& base = rpt::common(item);
    base.name = o.value("name").toString();
    base.left = o.value("left").toDouble(base.left);
    base.top = o.value("top").toDouble(base.top);
    base.width = o.value("width").toDouble(base.width);
    base.height = o.value("height").toDouble(base.height);
    base.font.points = o.value("points").toDouble(base.font.points);
    return item;
}

} // namespace testlayoutfile

// Builds the path from the ZQ_TEST_DATA environment variable: class "TQROut_F" and layout "X" read
// $ZQ_TEST_DATA/printing/layouts/TQROut_F/X.json. If the file is missing, the test fails and a
// default Report is returned.
rpt::Report loadTestLayout(const QString& className, const QString& layoutName) {
    const QString path =
        qEnvironmentVariable("ZQ_TEST_DATA") + "/printing/layouts/" + className + "/" + layoutName + ".json";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no test layout " << path.toStdString();
        return {};
    }
    QJsonParseError error;
    // On a parse error, QJsonDocument gives a null document whose object is empty. The failure is
    // reported, and the report below is then built from defaults with no bands.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError)
        ADD_FAILURE() << path.toStdString() << ": " << error.errorString().toStdString();
    rpt::Report report;
    report.name = layoutName;
    const QJsonObject page = root.value("page").toObject();
    report.page.width = page.value("width").toDouble(report.page.width);
    report.page.length = page.value("length").toDouble(report.page.length);
    // Margins default to 0, while width and length keep the Report's own defaults when absent.
    report.page.topMargin = page.value("topMargin").toDouble(0);
    report.page.bottomMargin = page.value("bottomMargin").toDouble(0);
    report.page.leftMargin = page.value("leftMargin").toDouble(0);
    report.page.rightMargin = page.value("rightMargin").toDouble(0);
    for (const QJsonValue& b : root.value("bands").toArray()) {
        const QJsonObject o = b.toObject();
        rpt::Band band;
        band.name = o.value("name").toString();
        const auto kind = testlayoutfile::bandKinds.find(o.value("kind").toString());
        if (kind == testlayoutfile::bandKinds.end())
            ADD_FAILURE() << path.toStdString() << ": band kind " << o.value("kind").toString().toStdString();
        else
            band.kind = kind->second;
        band.height = o.value("height").toDouble(band.height);
        for (const QJsonValue& i : o.value("items").toArray())
            band.items.push_back(testlayoutfile::itemOf(i.toObject()));
        // Bands keep their order in the file, and each band's items keep theirs.
        report.bands.push_back(std::move(band));
    }
    return report;
}

TestLayoutForm::TestLayoutForm(QString className, QSqlDatabase connection, Log& log)
    : connection_(std::move(connection)), log_(log) {
    record_.className = std::move(className);
}

// Runs when the routine releases the form. It copies the inherited paging fields and, for each
// dataset made, its record count (-1 if it was never opened). It then moves the whole record into
// the log.
TestLayoutForm::~TestLayoutForm() {
    record_.PrnPageRows = PrnPageRows;
    record_.PrnPageCount = PrnPageCount;
    record_.PrnBlankRows = PrnBlankRows;
    for (const auto& [name, rows] : queries_)
        record_.queryRows[name] = rows->isOpen() ? rows->recordCount() : -1;
    log_.forms.push_back(std::move(record_));
}

// Loads each layout the first time it is asked for and returns a reference into record_.reports.
// Entries in a std::map stay put when others are added, so the routine's edits land in the record
// that goes to the log.
rpt::Report& TestLayoutForm::report(const QString& name) {
    auto found = record_.reports.find(name);
    if (found == record_.reports.end())
        found = record_.reports.emplace(name, loadTestLayout(record_.className, name)).first;
    return found->second;
}

// The first request for a name makes a dataset on the test connection. Later requests return that
// same dataset, so an open query keeps its rows for the destructor's count.
db::Dataset& TestLayoutForm::query(const QString& name) {
    auto& made = queries_[name];
    if (!made)
        made = std::make_unique<db::Dataset>(connection_);
    return *made;
}

void TestLayoutForm::runTotals(const QString& routine, const QString& tag) {
    // Routine "Sum" with tag "A" is logged as "Sum A"; with an empty tag, just "Sum".
    record_.totals << (tag.isEmpty() ? routine : routine + " " + tag);
}

// An unset field reads as a null QVariant.
QVariant TestLayoutForm::field(const QString& name) const {
    const auto found = record_.fields.find(name);
    return found == record_.fields.end() ? QVariant() : found->second;
}

void TestLayoutForm::setField(const QString& name, const QVariant& value) {
    record_.fields[name] = value;
}

// Only records the name; nothing is shown or printed.
void TestLayoutForm::preview(const QString& reportName) {
    record_.previews << reportName;
}

// fields names the real form's fields whose values are copied into the record at destruction.
RecordedForm::RecordedForm(std::unique_ptr<printing::LayoutForm> real, QString className, Log& log,
                           QStringList fields)
    : real_(std::move(real)), log_(log), fields_(std::move(fields)) {
    record_.className = std::move(className);
}

// Members are destroyed after this body runs, so real_ is still alive here to be read. Each layout
// asked for is copied from the real form as the routine left it, each query is counted as in
// TestLayoutForm, and each named field is read back.
RecordedForm::~RecordedForm() {
    record_.PrnPageRows = PrnPageRows;
    record_.PrnPageCount = PrnPageCount;
    record_.PrnBlankRows = PrnBlankRows;
    for (const QString& name : reports_)
        record_.reports.emplace(name, real_->report(name));
    for (const QString& name : queries_) {
        db::Dataset& rows = real_->query(name);
        record_.queryRows[name] = rows.isOpen() ? rows.recordCount() : -1;
    }
    for (const QString& name : fields_)
        record_.fields[name] = real_->field(name);
    log_.forms.push_back(std::move(record_));
}

rpt::Report& RecordedForm::report(const QString& name) {
    // The name is noted before forwarding so the destructor knows which layouts to copy. A
    // repeated name is held once by the set.
    reports_.insert(name);
    return real_->report(name);
}

db::Dataset& RecordedForm::query(const QString& name) {
    queries_.insert(name);
    return real_->query(name);
}

// The routine sets the paging fields on this wrapper, so they are pushed into the real form before
// its totals run.
void RecordedForm::runTotals(const QString& routine, const QString& tag) {
    record_.totals << (tag.isEmpty() ? routine : routine + " " + tag);
    real_->PrnPageRows = PrnPageRows;
    real_->PrnPageCount = PrnPageCount;
    real_->PrnBlankRows = PrnBlankRows;
    real_->runTotals(routine, tag);
}

QVariant RecordedForm::field(const QString& name) const {
    return real_->field(name);
}

void RecordedForm::setField(const QString& name, const QVariant& value) {
    real_->setField(name, value);
}

// Previews are recorded but not forwarded to the real form.
void RecordedForm::preview(const QString& reportName) {
    record_.previews << reportName;
}

// Each factory captures the class name and connection by value and the log by reference, so the
// log must outlive every form made from the registry.
void registerTestForms(const QStringList& classNames, QSqlDatabase connection, Log& log) {
    for (const QString& className : classNames)
        printing::layoutForms().add(className, [className, connection, &log] {
            return std::make_unique<TestLayoutForm>(className, connection, log);
        });
}

void registerRecordedForms(const QStringList& classNames, Log& log, const QStringList& fields) {
    printing::LayoutForms& registry = printing::layoutForms();
    // Saves the registry, empties it and registers only the program's own print layouts. That set
    // is snapshotted, and the saved registry is put back. The wrappers added below then replace
    // just the listed classes.
    const printing::LayoutForms held = registry;
    registry.clear();
    printing::layouts::registerPrintLayouts();
    // Shared by every wrapper factory, so the snapshot lives as long as any of them.
    auto installed = std::make_shared<const printing::LayoutForms>(registry);
    registry = held;
    for (const QString& className : classNames)
        registry.add(className, [installed, className, &log, fields] {
            // Each call creates a fresh real form from the snapshot and wraps it, so every form
            // the routine obtains is recorded.
            return std::make_unique<RecordedForm>(installed->create(className), className, log, fields);
        });
}

} // namespace testlayouts
