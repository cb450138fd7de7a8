#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <optional>

class QThread;

namespace db {

// Counts a statement's rows on a connection of its own in a worker thread,
// so that a window stays responsive while the engine walks a large table.
// The worker's connection is a clone of the given one and is closed when
// the count ends; it holds nothing the window's own connection waits for.
class BackgroundCount final : public QObject {
    Q_OBJECT
  public:
    explicit BackgroundCount(QObject* parent = nullptr) : QObject(parent) {}
    // Cancels a running count and waits for its thread.
    ~BackgroundCount() override;

    // Starts counting: statement is a select of one number. While a count
    // runs, only the statement asked last runs after it.
    void start(const QSqlDatabase& connection, const QString& statement);
    // Waits for the count of the statement asked last: its number, nothing
    // when it failed.
    std::optional<int> wait();

  signals:
    // The count of the statement asked last, in this object's thread;
    // failed: the statement could not be counted.
    void counted(const QString& statement, bool failed, int rows);

  private:
    struct Run;
    void launch();
    void finish(const std::shared_ptr<Run>& run);

    std::shared_ptr<Run> running_;
    QString connectionName_;
    QString next_;
    bool hasNext_ = false;
    QString lastStatement_;
    std::optional<int> lastRows_;
};

} // namespace db
