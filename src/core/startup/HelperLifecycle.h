#pragma once

#include <QString>

// Creating and freeing the shared helpers, in the order the start-up and the
// shut-down need them.
namespace TMVars {

// Learns the installation from the executable's path (TrSetup), starts the
// helper state afresh (working date today, display formats) and applies the
// window skin when the workstation has one.
void Create(const QString& executablePath);
void Destroy();

} // namespace TMVars

namespace TDBVar {

void Create();
void Destroy();

} // namespace TDBVar
