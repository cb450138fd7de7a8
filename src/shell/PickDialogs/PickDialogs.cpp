/*
 * Supplies the shell's pick dialogs and hands them to the shared bindings, so code that reaches
 * them through bindings() gets these windows. The list windows are one static object. It shows
 * each list modally and records which of its two kinds is open while it shows. The date chooser
 * and the in/out history are bound as plain functions.
 */
#include "shell/PickDialogs/PickDialogs.h"

#include "core/ports/Bindings.h"
#include "core/ports/ListWindows.h"
#include "platform/ui/Form.h"
#include "shell/PopDate/PopDate.h"
#include "shell/PopInOutHis/PopInOutHis.h"
#include "shell/cListBox/cListBox.h"
#include "shell/cListEdit/cListEdit.h"

#include <QFont>

namespace {

class ShellListWindows final : public TDBVar::ListWindows {
  public:
    bool listChoiceShowing() const override { return choiceShowing_; }
    bool historyListShowing() const override { return historyShowing_; }

    void showListChoice(const QString& caption, const QStringList& items) override {
        TcListBox_F form;
        QFont font = form.font();
        font.setPointSize(9);
        form.setFont(font);
        form.setWindowTitle(caption);
        form.setLines(items);
        ui::centreOnScreen(&form);
        // The guard sets the flag only for the span of the modal call and clears it on return,
        // however showModal ends. So listChoiceShowing() is true only while the dialog is up.
        Showing showing(choiceShowing_);
        form.showModal();
    }

    void showHistoryList(const QString& caption, const QStringList& items, const QString& fileName,
                         int selectedIndex) override {
        TcListEdit_F form;
        QFont font = form.font();
        font.setPointSize(10);
        form.setFont(font);
        form.FileName = fileName;
        form.setWindowTitle(caption);
        form.setLines(items);
        // An empty list has no line to select, so selectedIndex is applied only when there are
        // items.
        if (!items.isEmpty())
            form.selectLine(selectedIndex);
        ui::centreOnScreen(&form);
        Showing showing(historyShowing_);
        form.showModal();
    }

  private:
    struct Showing {
        explicit Showing(bool& flag) : flag_(flag) { flag_ = true; }
        ~Showing() { flag_ = false; }
        bool& flag_;
    };
    bool choiceShowing_ = false;
    bool historyShowing_ = false;
};

ShellListWindows shellListWindows;

} // namespace

void registerPickDialogs() {
    Bindings& b = bindings();
    b.listWindows = &shellListWindows;
    b.dateChooser = shell::ChooseDate;
    b.itemInOutHistory = shell::ShowItemInOutHistory;
}
