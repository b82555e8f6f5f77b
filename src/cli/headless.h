#pragma once
// The report command's window without a window is the session every front end drives.

#include "session/session.h"

namespace cli {

using HeadlessWindow = session::Session;

}  // namespace cli
