/*
 * Sets up a gtest base for menu tests. Before each test it resets the shared record state and
 * binds a right check that logs every code asked and refuses those listed in refusedRights. It
 * registers recording FakeBillForm factories for the bill windows and builds the main menu on its
 * own menu bar. Tests then run items and inspect rightsAsked, created and the scripted messages.
 * closeAll lets a test start a new case with no child windows left open.
 */
#pragma once

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "shell/Menu/MainMenu.h"
#include "shell/menu/FakeBillForm.h"
#include "support/FakeMainWindow.h"
#include "support/ScriptedMessages.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>

#include <gtest/gtest.h>

// A main window with the menu built, the bill forms registered as recording
// fakes, the placeholder bound, every right granted and a current unit.
class MenuFixture : public testing::Test {
  protected:
    MenuFixture() {
        TMVars::resetState();
        TDBVar::resetState();
        TSysPara = TSysParaRecord();
        TsOperator = TsOperatorRecord();
        TDBVar::state().CurComUnit_ID = "01";
        TDBVar::openKinds() = {};
        registerMenu();
        bindings().rightCheck = [this](const QString& code) {
            rightsAsked << code;
            return !refusedRights.contains(code);
        };
        for (const char* name : {"InMemoNew_F", "InMemoDel_F", "InMemoQICHU_F", "OutMemoPei_F", "OutMemoKu_F",
                                 "OutMemoBao_F", "OutMemoNew_F", "OutMemoDel_F"}) {
            const QString instance = name;
            bindings().forms.add({instance}, [this, instance] {
                auto form = std::make_unique<FakeBillForm>(instance);
                created << form.get();
                return form;
            });
        }
        buildMainMenu(&bar);
    }
    ~MenuFixture() override { closeAll(); }

    void closeAll() {
        main.childArea.closeAllSubWindows();
        // Runs any deletion queued by closing now, so later checks and the next case do not see
        // the previous windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScriptedMessagesScope messages;
    FakeMainWindow main;
    QMenuBar bar;
    QStringList rightsAsked;
    QStringList refusedRights;
    QList<QPointer<FakeBillForm>> created;
};
