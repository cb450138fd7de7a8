/*
 * Builds a plain main window that serves the MainWindowPort calls. It has a fixed toolbar strip
 * with the function caption and a hidden progress bar with its percent label on top, seven
 * status-bar labels, and an MDI area for child windows. It registers itself as
 * bindings().mainWindow for as long as it exists.
 */
#include "app/PlaceholderMain.h"

#include "core/controls/SMControls.h"
#include "core/controls/SMFonts.h"
#include "core/ports/Bindings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Layout.h"

#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>

namespace {
// setStatusPanel ignores any index outside 0 to 6.
constexpr int statusPanelCount = 7;
} // namespace

PlaceholderMain::PlaceholderMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Main_F");
    setWindowTitle(ui::applicationTitle());
    resize(1024, 700);

    auto* bar = addToolBar(QStringLiteral("功能"));
    bar->setMovable(false);
    auto* strip = new QWidget(bar);
    ui::placeInGrid(strip,
                    {
                        {"pFunction", ui::make<QLabel>(pFunction), {}, {0, 0}, SMFonts::song(12, true)},
                        {"SMProgressBar1", ui::make<TSMProgressBar>(SMProgressBar1), {}, {0, 1, 200, 18}},
                    });
    // The percent label covers the whole 200 x 18 bar, its text centred below.
    ui::place(SMProgressBar1, {{"lPercent", ui::make<QLabel>(lPercent), {}, {0, 0, 200, 18}}});
    // The toolbar's strip keeps the style's spacing and a little room at its ends.
    QGridLayout* stripGrid = ui::gridOf(strip);
    stripGrid->setContentsMargins(4, 0, 4, 0);
    // -1 takes the spacing from the style.
    stripGrid->setSpacing(-1);
    pFunction->setMinimumWidth(200);
    lPercent->setAlignment(Qt::AlignCenter);
    // Hidden until setProgressVisible(true).
    SMProgressBar1->hide();
    bar->addWidget(strip);

    for (int i = 0; i < statusPanelCount; ++i) {
        auto* panel = new QLabel(statusBar());
        statusBar()->addWidget(panel);
        statusPanels_ << panel;
    }
    childArea_ = new QMdiArea(this);
    setCentralWidget(childArea_);
    // Set last, once every widget the port calls reach exists; the destructor clears it again.
    bindings().mainWindow = this;
}

PlaceholderMain::~PlaceholderMain() {
    bindings().mainWindow = nullptr;
}

QString PlaceholderMain::functionText() const {
    return pFunction->text();
}

void PlaceholderMain::setFunctionText(const QString& text) {
    pFunction->setText(text);
}

int PlaceholderMain::progressPosition() const {
    return SMProgressBar1->value();
}

// A progress bar paints itself at once on every visible change, which costs
// as much as the rest of a per-row loop; repaintNow decides when it is painted.
void PlaceholderMain::setProgressPosition(int position) {
    SMProgressBar1->setUpdatesEnabled(false);
    SMProgressBar1->setValue(position);
    // Updates come back on without a paint, so the new value shows at the next paint, such as
    // repaintNow.
    SMProgressBar1->setUpdatesEnabled(true);
}

void PlaceholderMain::setProgressVisible(bool visible) {
    SMProgressBar1->setVisible(visible);
}

void PlaceholderMain::setPercentText(const QString& text) {
    lPercent->setText(text);
}

void PlaceholderMain::setStatusPanel(int index, const QString& text) {
    if (index >= 0 && index < statusPanels_.size())
        statusPanels_[index]->setText(text);
}

void PlaceholderMain::repaintNow() {
    repaint();
}

// While locked, the whole window stops painting until it is unlocked.
void PlaceholderMain::setRedrawLocked(bool locked) {
    setUpdatesEnabled(!locked);
}

// Each child gets its own subwindow in the MDI area, shown at once.
void PlaceholderMain::showChild(QWidget* child) {
    childArea_->addSubWindow(child)->show();
}
