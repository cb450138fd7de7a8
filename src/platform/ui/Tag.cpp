/*
 * Keeps each object's mark in its dynamic property "Tag"; a null object, or one never marked,
 * reads as 0.
 */
#include "platform/ui/Tag.h"

#include <QObject>
#include <QVariant>

namespace ui {

namespace {
constexpr const char* tagProperty = "Tag";
} // namespace

int tag(const QObject* object) {
    return object ? object->property(tagProperty).toInt() : 0;
}

void setTag(QObject* object, int value) {
    object->setProperty(tagProperty, value);
}

} // namespace ui
