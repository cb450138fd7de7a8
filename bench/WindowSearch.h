#pragma once

#include "core/ports/Bindings.h"

#include <QDate>
#include <QString>

#include <cstdio>
#include <memory>

class QueryWindow;

namespace viewbench {

struct SearchFigure {
    double measured = 0; // ms until the window's grid is filled
    int rows = 0;
    double bare = 0; // ms to read the bare statement into a dataset
    int bareRows = 0;
};

// Puts one condition on the window (the field's caption, the relation and the
// value), then times its search until the grid is filled against the bare
// statement read through the same dataset layer: the best of three of each,
// in turns, the window's conditions cleared before each search.
SearchFigure timedSearch(QueryWindow& form, const QString& caption, const QString& relation,
                         const QString& value, const QString& bareSql);

// The window the registry makes under that name, as the openers make it,
// shown at 1366 x 768; empty, with the reason printed, when the name is not
// registered as a Form.
template <class Form> std::unique_ptr<Form> madeWindow(const char* name) {
    std::unique_ptr<ui::Form> made = bindings().forms.create(QString::fromLatin1(name));
    auto* form = qobject_cast<Form*>(made.get());
    if (!form) {
        std::fprintf(stderr, "%s is not registered\n", name);
        return {};
    }
    made.release();
    form->resize(1366, 768);
    form->show();
    return std::unique_ptr<Form>(form);
}

// The window's search over the dates from begin to end, as the user runs
// it (every other condition cleared), until its grids have painted.
void searchDates(QueryWindow& form, const QDate& begin, const QDate& end);

} // namespace viewbench
