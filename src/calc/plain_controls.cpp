/*
 * Readies the controls for a run and drops the earlier report.
 */
#include "calc/plain_controls.h"

namespace calc {

void PlainControls::beginRun() {
    runControlsEnabled = true;
    report.clear();
}

}  // namespace calc
