/*
 * Stands in for the outbound bill form in cashier mode and writes what it saw into a
 * CashierDeskSeen that the test owns. The constructor notes the outbound kind, builds the named
 * parts with only lRetireHint shown and NPosFaceSet hidden, and preloads the client edit. When the
 * menu shows it, showEvent copies the properties, window mode, visible parts, title position and
 * client fields into the record. It then queues a close, so the menu's modal run returns.
 */
#pragma once

#include "core/records/DBVarState.h"
#include "platform/ui/Form.h"
#include "shell/Menu/MainMenu.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// What the cashier desk looked like when it was shown, and what the menu
// called on it.
struct CashierDeskSeen {
    QChar kindAtCreation;
    QString posMode;
    QString billType;
    QStringList calls;
    bool modal = false;
    bool frameless = false;
    bool maximised = false;
    QStringList shownParts;
    QPoint titlePlace;
    QString client;
    QString clientName;
};

// The outbound bill form as the cashier desk uses it; once shown it notes
// what it shows and closes, as a cashier leaving the desk would.
class FakeCashierDesk final : public ui::Form {
    Q_OBJECT
    Q_PROPERTY(QString PosMode MEMBER PosMode)
    Q_PROPERTY(QString BillType MEMBER BillType)
  public:
    // Only a reference to seen is kept, so the record must outlive the desk.
    FakeCashierDesk(CashierDeskSeen& seen, const QString& client) : seen_(seen) {
        seen_.kindAtCreation = TDBVar::openKinds().OutKind;
        for (const char* name : {"lRetireHint", "pCharge", "lPosSaleTitle"}) {
            auto* label = new QLabel(this);
            label->setObjectName(name);
            // Only lRetireHint starts visible, so pCharge or lPosSaleTitle appear in shownParts
            // only if the menu showed them, and lRetireHint is missing only if the menu hid it.
            label->setHidden(QByteArray(name) != "lRetireHint");
        }
        auto* exit = new QPushButton(this);
        exit->setObjectName("btnExit");
        exit->setGeometry(10, 5, 80, 30);
        auto* add = new QPushButton(this);
        add->setObjectName("btnAdd");
        connect(add, &QPushButton::clicked, this, [this] { seen_.calls << "btnAdd"; });
        (new QLineEdit(client, this))->setObjectName("eClient_ID2");
        (new QLineEdit(this))->setObjectName("eClient_Name");
        auto* faceSet = new QAction(this);
        faceSet->setObjectName("NPosFaceSet");
        // Starts hidden, so NPosFaceSet lands in shownParts only if the menu made it visible.
        faceSet->setVisible(false);
    }

    Q_INVOKABLE void SetPosFace() { seen_.calls << "SetPosFace"; }
    Q_INVOKABLE void ApplyPosFaceSet() { seen_.calls << "ApplyPosFaceSet"; }

    QString PosMode;
    QString BillType;

  protected:
    void showEvent(QShowEvent* event) override {
        ui::Form::showEvent(event);
        seen_.posMode = PosMode;
        seen_.billType = BillType;
        seen_.modal = isModal();
        seen_.frameless = windowFlags().testFlag(Qt::FramelessWindowHint);
        seen_.maximised = windowState().testFlag(Qt::WindowMaximized);
        for (const char* name : {"lRetireHint", "pCharge", "lPosSaleTitle"}) {
            if (!findChild<QWidget*>(name)->isHidden())
                seen_.shownParts << name;
        }
        if (findChild<QAction*>("NPosFaceSet")->isVisible())
            seen_.shownParts << "NPosFaceSet";
        seen_.titlePlace = findChild<QWidget*>("lPosSaleTitle")->pos();
        seen_.client = findChild<QLineEdit*>("eClient_ID2")->text();
        seen_.clientName = findChild<QLineEdit*>("eClient_Name")->text();
        // The close is deferred to the event loop, so it runs once the modal run is under way, and
        // that run then returns.
        QTimer::singleShot(0, this, [this] { close(); });
    }

  private:
    CashierDeskSeen& seen_;
};
