#include "ShownPreviews.h"

#include "printing/engine/Preview/Preview.h"

#include <QApplication>
#include <QWidget>

namespace shownpreviews {

QStringList takeShownPreviews() {
    QStringList titles;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<TPreview_F*>(top)) {
            if (preview->isVisible())
                titles << preview->ReportTitle;
            delete preview;
        }
    return titles;
}

} // namespace shownpreviews
