#pragma once
// A new airfoil's catalogue line, checked before anything is written, and the catalogue file's bytes
// with that line added at the end.

#include <optional>
#include <string>
#include <string_view>

#include "aero/error.h"
#include "catalogue/catalogue.h"

namespace catalogue::airfoil {

// The value rounded to `decimals` places, without trailing zeros: -2.1354 with 2 gives "-2.14",
// 0.0004 with 3 gives "0".
std::string RoundedText(double value, int decimals);

// What is wrong with the name: empty, holding ";" or a control character, with a character outside
// Windows-1252, or already in the catalogue.
std::optional<std::string> NameRefusal(const ProfileCatalogue& catalogue, const std::string& name);

// What is wrong with a cZ max, or nothing: missing, not a number, not above 0 (the lift slider's range
// would be empty and every model using the airfoil would fail).
std::optional<std::string> CzMaxRefusal(std::string_view text);

// What is wrong with the entry, or nothing: a refused name (NameRefusal), a value that is missing or
// not a number, a cZ max not above 0.
std::optional<std::string> EntryRefusal(const ProfileCatalogue& catalogue, const model::ProfileRecord& entry);

// The same refusals as errors, whose text() a front end shows in its own language.
std::optional<aero::Error> NameRefusalError(const ProfileCatalogue& catalogue, const std::string& name);
std::optional<aero::Error> CzMaxRefusalError(std::string_view text);
std::optional<aero::Error> EntryRefusalError(const ProfileCatalogue& catalogue, const model::ProfileRecord& entry);

// The entry as typed in the import window: its values with "," read as the decimal point.
model::ProfileRecord TypedEntry(const model::ProfileRecord& typed);

// "name;alpha0;cm0;czmax;"
std::string CatalogueLine(const model::ProfileRecord& entry);

// The catalogue's bytes with the entry's line added, in Windows-1252 and ended by CR LF; every
// earlier byte stays, a last line without its end getting one first. Throws aero::Error for a text
// outside the code page.
std::string WithEntryAppended(std::string_view catalogueBytes, const model::ProfileRecord& entry);

}  // namespace catalogue::airfoil
