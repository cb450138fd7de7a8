#pragma once

#include <QHash>
#include <QString>

// What a print routine reads of the print dialog while it prints: the option
// controls by component name ("cbNonePrice", "eTitleOut", "eStyleOut" …).
// The dialog answers over its controls; MemoryOptions answers from values
// kept in memory, for the prints that run without a dialog and for tests.
namespace printing {

class PrintOptions {
  public:
    virtual ~PrintOptions() = default;

    // Whether the check box or radio button is ticked.
    virtual bool checked(const QString& name) const = 0;
    // The control's own visibility setting. A control keeps it while its tab
    // is not the current one, so this is not whether it is on the screen.
    virtual bool shown(const QString& name) const = 0;
    // The text of an edit, list or label.
    virtual QString text(const QString& name) const = 0;
    // The chosen entry of a list; -1 when none is chosen.
    virtual int index(const QString& name) const = 0;

    virtual void setChecked(const QString& name, bool on) = 0;
    virtual void setText(const QString& name, const QString& text) = 0;
};

// Options held as plain values. A name never set reads as a control left at
// its plain state: unticked, blank, nothing chosen, shown.
class MemoryOptions final : public PrintOptions {
  public:
    bool checked(const QString& name) const override;
    bool shown(const QString& name) const override;
    QString text(const QString& name) const override;
    int index(const QString& name) const override;

    void setChecked(const QString& name, bool on) override;
    void setText(const QString& name, const QString& text) override;
    void setShown(const QString& name, bool on);
    void setIndex(const QString& name, int index);

  private:
    QHash<QString, bool> checked_;
    QHash<QString, bool> shown_;
    QHash<QString, QString> texts_;
    QHash<QString, int> indexes_;
};

// The print dialog that is open now, through which the print routines and
// the layouts' events read the options; null while there is none. There is
// one at a time: the dialog (or a print that runs without one) sets it when
// it is created and clears it before it is freed.
PrintOptions* currentDialog();
void setCurrentDialog(PrintOptions* dialog);
// Clears the reference only when it is still this dialog's.
void clearCurrentDialog(const PrintOptions* dialog);

// Makes the options the current dialog for as long as it lives, also when a
// print is aborted by an exception.
class CurrentDialogScope {
  public:
    explicit CurrentDialogScope(PrintOptions& dialog);
    ~CurrentDialogScope();
    CurrentDialogScope(const CurrentDialogScope&) = delete;
    CurrentDialogScope& operator=(const CurrentDialogScope&) = delete;

  private:
    PrintOptions& dialog_;
};

} // namespace printing
