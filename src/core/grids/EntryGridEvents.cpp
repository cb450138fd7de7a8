/*
 * Attaches one event filter to a string grid, its viewport and its cell editor. The filter turns
 * focus-in, mouse release and double click into the callbacks of EntryGridEvents. It returns
 * false, so each event still reaches the grid as usual.
 */
#include "core/grids/EntryGridEvents.h"

#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace TMVars {

namespace {

class EntryGridWatcher : public QObject {
  public:
    EntryGridWatcher(QObject* owner, grid::StringGrid* grid, EntryGridEvents events)
        : QObject(owner), grid_(grid), events_(std::move(events)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Focus gained while the grid is disabled, or because a popup closed or the window was
        // reactivated, does not count as entering the grid.
        if (event->type() == QEvent::FocusIn && grid_->isEnabled()) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                run(events_.entered);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            run(events_.mouseUp);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            run(events_.doubleClick);
        }
        return false;
    }

  private:
    static void run(const std::function<void()>& handler) {
        if (handler)
            ui::guarded(handler);
    }

    grid::StringGrid* grid_;
    EntryGridEvents events_;
};

} // namespace

void WatchEntryGrid(grid::StringGrid* grid, QObject* owner, EntryGridEvents events) {
    auto* watcher = new EntryGridWatcher(owner, grid, std::move(events));
    // All three parts share one watcher. The owner is its Qt parent, so the watcher is deleted
    // with the owner.
    for (QObject* part : std::initializer_list<QObject*>{grid, grid->viewport(), grid->editor()})
        part->installEventFilter(watcher);
}

} // namespace TMVars
