/*
 * Locates values in a raw JSON text by object path and byte offset without building a document. A
 * Walker scans the text once and calls a visitor with each value's path and start offset before it
 * descends into that value. offsetOf stops the walk at the first value whose path matches. pathAt
 * lets the walk run while values start at or before the offset and keeps the last path it sees.
 */
#include "platform/rpt/JsonPlaces.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <functional>

namespace rpt::json {

// Names are joined with dots and indexes attach in brackets: {"report", "bands", 1, "height"}
// gives "report.bands[1].height", and a leading index gives "[0]" with no dot before it.
QString pathText(const Path& path) {
    QString text;
    for (const Key& key : path) {
        if (const int* index = std::get_if<int>(&key)) {
            text += QStringLiteral("[%1]").arg(*index);
        } else {
            if (!text.isEmpty())
                text += QLatin1Char('.');
            text += std::get<QString>(key);
        }
    }
    return text;
}

namespace {

// Walks the values of a JSON text in order, telling each value's path and
// start until told to stop, without building anything. Tolerates a broken
// text by stopping where it breaks.
class Walker {
  public:
    using Visit = std::function<bool(const Path& path, qint64 start)>; // false: stop

    // text_ is a reference, so the byte array must outlive the walker; both callers build the
    // walker as a temporary over their argument.
    Walker(const QByteArray& text, Visit visit) : text_(text), visit_(std::move(visit)) {}

    void run() { value(); }

  private:
    static constexpr int maxDepth = 256;

    bool more() const { return !stop_ && at_ < text_.size(); }
    char here() const { return text_.at(at_); }

    void blanks() {
        while (at_ < text_.size() && (here() == ' ' || here() == '\t' || here() == '\n' || here() == '\r'))
            ++at_;
    }

    // The visitor sees each value before its contents, so a container's path comes before the
    // paths of its members.
    void value() {
        blanks();
        if (!more()) {
            stop_ = true;
            return;
        }
        if (!visit_(path_, at_)) {
            stop_ = true;
            return;
        }
        switch (here()) {
        case '{':
            object();
            break;
        case '[':
            list();
            break;
        case '"':
            string();
            break;
        default:
            // Numbers, true, false and null are skipped up to the next delimiter or blank.
            while (at_ < text_.size() && !QByteArrayView(",}] \t\r\n").contains(here()))
                ++at_;
        }
    }

    // From the opening quote to past the closing one; the text between.
    QByteArray string() {
        // Returns the raw bytes between the quotes, escapes kept; a string with no closing quote
        // stops the walk.
        const qint64 start = ++at_;
        // Long texts (a picture) are skipped by the quotes and backslashes alone.
        const char* data = text_.constData();
        const qint64 size = text_.size();
        while (at_ < size) {
            const char* stop =
                std::find_if(data + at_, data + size, [](char c) { return c == '"' || c == '\\'; });
            at_ = stop - data;
            if (at_ >= size || *stop == '"')
                break;
            // A backslash skips itself and the character after it, so an escaped quote does not
            // end the string.
            at_ += 2;
        }
        if (at_ >= size) {
            stop_ = true;
            return {};
        }
        return text_.mid(start, at_++ - start);
    }

    // Plain keys are read as UTF-8 directly; escaped ones are decoded by letting QJsonDocument
    // parse them as a one-element list.
    static QString keyText(const QByteArray& raw) {
        if (!raw.contains('\\'))
            return QString::fromUtf8(raw);
        const QJsonDocument decoded = QJsonDocument::fromJson("[\"" + raw + "\"]");
        return decoded.array().at(0).toString();
    }

    bool enter() {
        ++at_;
        // Nesting deeper than maxDepth stops the walk instead of recursing further.
        if (++depth_ > maxDepth)
            stop_ = true;
        return !stop_;
    }

    void object() {
        if (!enter())
            return;
        for (;;) {
            blanks();
            // Anything but a quoted key, including the brace of an empty object, leaves the loop
            // for close() to judge.
            if (!more() || here() == '}' || here() != '"')
                break;
            const QString key = keyText(string());
            blanks();
            if (!more() || here() != ':')
                break;
            ++at_;
            path_.push_back(key);
            value();
            if (stop_)
                return; // the path stays at the stopping place
            path_.pop_back();
            blanks();
            if (!more() || here() != ',')
                break;
            ++at_;
        }
        close('}');
    }

    void list() {
        if (!enter())
            return;
        for (int index = 0;; ++index) {
            blanks();
            if (!more() || here() == ']')
                break;
            path_.push_back(index);
            value();
            if (stop_)
                return;
            path_.pop_back();
            blanks();
            if (!more() || here() != ',')
                break;
            ++at_;
        }
        close(']');
    }

    void close(char bracket) {
        // A missing or different bracket stops the walk.
        --depth_;
        if (more() && here() == bracket)
            ++at_;
        else
            stop_ = true;
    }

    const QByteArray& text_;
    Visit visit_;
    Path path_;
    qint64 at_ = 0;
    int depth_ = 0;
    bool stop_ = false;
};

} // namespace

qint64 offsetOf(const QByteArray& text, const Path& path) {
    qint64 found = -1;
    // found stays -1 when no visited path equals the wanted one.
    Walker(text, [&](const Path& at, qint64 start) {
        if (at != path)
            return true;
        found = start;
        return false;
    }).run();
    return found;
}

Path pathAt(const QByteArray& text, qint64 offset) {
    Path last;
    // Values are visited in offset order, so the last path kept is the innermost value started at
    // or before the offset: in {"a":[1,2]}, offset 8 gives ["a", 1].
    Walker(text, [&](const Path& at, qint64 start) {
        if (start > offset)
            return false;
        last = at;
        return true;
    }).run();
    return last;
}

} // namespace rpt::json
