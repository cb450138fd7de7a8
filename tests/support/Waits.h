#pragma once

// How long a test waits for a window or a child process. A wait ends as soon
// as its event comes, so only a hang ever waits this long; a loaded machine
// may take many seconds to start a process or show a window.
inline constexpr int patientWaitMs = 5 * 60 * 1000;
