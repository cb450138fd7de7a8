#pragma once

// Finance keeps no fields of its own in TMVars or TDBVar: its windows read
// the current unit, the operator and the dates from the core state, and an
// opener learns of a saved receipt or payment through TDBVar's saved flag.
