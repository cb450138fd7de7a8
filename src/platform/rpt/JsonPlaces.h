#pragma once

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

// Places in a JSON text: the object path of a value ("report.bands[1].height")
// and its byte offset, so that a refused file names where it went wrong.
namespace rpt::json {

using Key = std::variant<QString, int>; // a property name or a list index
using Path = std::vector<Key>;

// Adds one step to a path for as long as it lives.
class Step {
  public:
    Step(Path& path, Key key) : path_(path) { path_.push_back(std::move(key)); }
    ~Step() { path_.pop_back(); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

  private:
    Path& path_;
};

QString pathText(const Path& path);

// The byte offset where the value at the path starts; -1 when the text has
// no such value.
qint64 offsetOf(const QByteArray& text, const Path& path);

// The path of the value that holds the byte offset (the last value started
// before it), read as far as the text goes: truncated and broken texts too.
Path pathAt(const QByteArray& text, qint64 offset);

} // namespace rpt::json
