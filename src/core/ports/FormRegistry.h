#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ui {
class Form;
}

// The forms by name: a subsystem registers each of its forms under its
// instance name, and under its class name too where openers create it by
// class, so earlier code opens later forms without including them.
class FormRegistry {
  public:
    using Factory = std::function<std::unique_ptr<ui::Form>()>;

    void add(const QStringList& names, const Factory& factory);
    // True when a form is registered under the name.
    bool contains(const QString& name) const { return factories_.contains(name); }
    // Every name a form is registered under, in no particular order.
    QStringList names() const { return factories_.keys(); }
    // Shows the form as a child window of the main window; a name nothing is
    // registered under opens the placeholder under that name. The window
    // shown, or null when there is no main window to show it in.
    ui::Form* open(const QString& name) const;
    // A form for modal or embedded use, owned by the caller; null when nothing
    // is registered under the name, and the caller then tells the user with
    // reportNotInstalled() (no placeholder behind a modal window).
    std::unique_ptr<ui::Form> create(const QString& name) const;

  private:
    QHash<QString, Factory> factories_;
};
