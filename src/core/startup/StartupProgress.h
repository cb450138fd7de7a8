#pragma once

#include <QString>

// Start-up's progress on the splash's step line while the splash is shown,
// nothing otherwise: the phase start-up is in, then the object that phase is
// at. Start-up runs on the one GUI thread, so these also let the splash
// paint, a few times a second at most.
void ShowStartupPhase(const QString& phase);
void ShowStartupStep(const QString& object);
