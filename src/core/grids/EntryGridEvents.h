#pragma once

#include <functional>

class QObject;

namespace grid {
class StringGrid;
}

namespace TMVars {

// What an entry grid reports that the grid widget has no hooks for: the grid
// entered (focus from anywhere but a popup or the window's activation), a
// mouse button released and a double click, on the grid, its viewport or its
// cell editor. Each runs guarded as a handler; the watcher lives as long as
// owner.
struct EntryGridEvents {
    std::function<void()> entered;
    std::function<void()> mouseUp;
    std::function<void()> doubleClick;
};
void WatchEntryGrid(grid::StringGrid* grid, QObject* owner, EntryGridEvents events);

} // namespace TMVars
