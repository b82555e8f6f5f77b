#pragma once
// A file that could not be read or written. Every message about a file starts with its name
// (MessagePrefix), so the name travels with the error, whose text() is in the user's language.

#include <string>
#include <utility>

#include "aero/error.h"

namespace cli {

struct FileFailure : aero::Error {
    FileFailure(std::string path, const aero::Error& error) : aero::Error(error), path(std::move(path)) {}
    std::string path;  // as given
};

}  // namespace cli
