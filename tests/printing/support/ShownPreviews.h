#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace rpt {
class Document;
}

namespace shownpreviews {

// The titles of the preview windows on screen, in the order Qt lists them;
// every preview window, shown or hidden, is released after, so the next
// test starts with none.
QStringList takeShownPreviews();

// A preview window on screen: its title and pages.
struct Shown {
    QString title;
    std::shared_ptr<const rpt::Document> pages;
};
// The preview windows on screen with their pages; every preview window is
// released after, as above.
std::vector<Shown> takePreviews();

// Every non-empty text the item printed on the page, joined by "|".
QString filledTexts(const rpt::Document& pages, int page, const QString& item);
// The detail bands printed on the page.
int detailRows(const rpt::Document& pages, int page);

} // namespace shownpreviews
