/*
 * Test helpers that read preview windows and printed pages. `takePreviews` walks Qt's top-level
 * widgets and collects the title and document of each visible preview. It deletes every preview it
 * finds, hidden ones included. The text helpers read one page of a printed document through the
 * rpt item and band accessors.
 */
#include "ShownPreviews.h"

#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "printing/engine/Preview/Preview.h"

#include <QApplication>
#include <QWidget>

namespace shownpreviews {

// Keeps only the titles. The windows are still deleted by `takePreviews`.
QStringList takeShownPreviews() {
    QStringList titles;
    for (const Shown& shown : takePreviews())
        titles << shown.title;
    return titles;
}

// A hidden preview is deleted without being listed. The document pointer is taken before the
// delete, so the pages outlive their window.
std::vector<Shown> takePreviews() {
    std::vector<Shown> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<TPreview_F*>(top)) {
            if (preview->isVisible())
                shown.push_back({preview->ReportTitle, preview->document()});
            delete preview;
        }
    return shown;
}

// Empty texts are dropped before joining. For example, {"A", "", "B"} becomes "A|B", and a page
// whose texts are all empty gives "".
QString filledTexts(const rpt::Document& pages, int page, const QString& item) {
    QStringList printed = rpt::itemText(pages, page, item);
    printed.removeAll(QString());
    return printed.join("|");
}

// Only bands whose kind is exactly "detail" count. Header and footer bands add nothing.
int detailRows(const rpt::Document& pages, int page) {
    int rows = 0;
    for (const rpt::BandText& band : rpt::bandTexts(pages, page))
        rows += band.bandKind == QLatin1String("detail") ? 1 : 0;
    return rows;
}

} // namespace shownpreviews
