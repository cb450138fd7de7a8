#pragma once

#include <QTreeWidget>

namespace grid {

// A flat list of rows with a read-only caption, a check box and a hidden
// name, reordered by dragging a row onto another (it lands before that row)
// or by moveRow. Used where the user picks and orders items: the column
// set-up window and the selection lists.
class CheckList : public QTreeWidget {
    Q_OBJECT
  public:
    explicit CheckList(QWidget* parent = nullptr);

    void setTitles(const QString& caption, int captionWidth, const QString& check, int checkWidth);
    void addRow(const QString& caption, const QString& name, bool checked);
    int rowCount() const { return topLevelItemCount(); }
    QString caption(int row) const;
    QString name(int row) const;
    bool checked(int row) const;
    void setChecked(int row, bool checked);

    int currentRow() const;
    void setCurrentRow(int row);
    // Moves a row to the place given; it stays the current row when it was.
    void moveRow(int from, int to);
    // Whether the user may drag rows (on at first); a list kept in the order
    // of its source turns it off.
    void setRowsMovable(bool movable) { rowsMovable_ = movable; }

  signals:
    void currentRowChanged(int row);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool rowsMovable_ = true;
    int dragRow_ = -1;
    QPoint dragStart_;
    bool dragging_ = false;
};

} // namespace grid
