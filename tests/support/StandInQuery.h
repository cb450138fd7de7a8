#pragma once

#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "platform/ui/Form.h"

#include <QMap>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <QTimer>

// What a stand-in query window saw of its caller, and the number it hands
// back (none: it closes without a pick).
struct StandInQueryRun {
    QString pick;
    int shown = 0;
    QString caption;
    // The CallerMode property the caller set.
    QString callerMode;
    bool handBackShown = false;
    // Whether each of the further buttons was shown.
    QMap<QString, bool> buttonsShown;
};

// Stands in for a query window run as a picker: shown, it notes its caption,
// the caller's mode and its buttons, then hands the pick back through its
// hand-back button as a user would (only while the button is shown), or
// closes.
class StandInQuery : public ui::Form {
  public:
    explicit StandInQuery(StandInQueryRun& run, const QString& handBackName = QStringLiteral("btnGetInfor"),
                          const QStringList& furtherButtons = {})
        : run_(run) {
        handBack_->setObjectName(handBackName);
        handBack_->hide();
        for (const QString& name : furtherButtons) {
            auto* button = new QPushButton(this);
            button->setObjectName(name);
            further_ << button;
        }
        connect(handBack_, &QPushButton::clicked, this, [this] {
            TCodeResult.crFields[0] = run_.pick;
            TDBVar::state().Picked = true;
            close();
        });
    }

  protected:
    void showEvent(QShowEvent* event) override {
        ui::Form::showEvent(event);
        ++run_.shown;
        run_.caption = windowTitle();
        run_.callerMode = property("CallerMode").toString();
        run_.handBackShown = !handBack_->isHidden();
        for (const QPushButton* button : further_)
            run_.buttonsShown[button->objectName()] = !button->isHidden();
        QTimer::singleShot(0, this, [this] {
            if (run_.pick.isEmpty() || handBack_->isHidden())
                close();
            else
                handBack_->click();
        });
    }

  private:
    StandInQueryRun& run_;
    QPushButton* handBack_ = new QPushButton(this);
    QList<QPushButton*> further_;
};
