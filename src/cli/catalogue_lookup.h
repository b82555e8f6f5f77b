#pragma once
// Which airfoil catalogue tarvik-report reads when --catalogue names none: the one the window would
// read, started here or from the desktop menu. In order, the first that exists:
//   1. "Profils.cmo" in the current folder (the window reads its start folder's);
//   2. the user's working folder that the launcher `tarvik` makes and starts the window in:
//      $XDG_DOCUMENTS_DIR/Tarvik, the documents folder of user-dirs.dirs, else ~/Tarvik;
//   3. the installed copy, share/tarvik beside the program's bin folder.
// None of them: the built-in airfoil, with the window's message.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "words/words.h"

namespace cli {

struct ReportCatalogue {
    catalogue::Loaded loaded;
    std::optional<std::string> path;  // the file read, as found; none: the built-in airfoil
};

// The places looked in, in order, when no catalogue is named.
std::vector<std::filesystem::path> CatalogueCandidates();

// The named catalogue, which must exist, or the first of CatalogueCandidates. Throws FileFailure for
// a file that cannot be read; the message of the built-in airfoil goes to `err`, in `language`.
ReportCatalogue LoadReportCatalogue(const std::optional<std::string>& named, std::ostream& err,
                                    words::Language language);

}  // namespace cli
