/*
 * Turns one airfoil coordinate file, or standard input, into a catalogue line or a JSON object.
 * RunAirfoil reads a bounded number of bytes, imports them, rounds the values into a four-text
 * entry, checks its name and, on request, appends it to a catalogue before the result is printed.
 * An aero::Error from any of these steps ends in one catch, which sets the exit code and, for
 * JSON, the error line. The result goes to out, remarks and messages to err.
 */
#include "cli/airfoil_command.h"

#include <filesystem>
#include <istream>
#include <ostream>

#include "aero/error.h"
#include "catalogue/airfoil_coordinates.h"
#include "catalogue/airfoil_entry.h"
#include "catalogue/airfoil_messages.h"
#include "catalogue/catalogue.h"
#include "cli/json.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/report.h"
#include "model/numbers.h"
#include "model/text_file.h"

namespace cli {

namespace {

namespace airfoil = catalogue::airfoil;

// No more than the importer takes: a larger input is refused without being read whole.
std::string readBytes(const std::string& path, std::istream& in) {
    if (path != StandardStream) {
        std::error_code ec;
        // When the size cannot be had, ec is set and the limit is left to ReadFileBytes, which is
        // given the same one.
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec && size > airfoil::MaxFileBytes) throw aero::Error(airfoil::msg::TooLarge);
        return model::ReadFileBytes(path, airfoil::MaxFileBytes);
    }
    // One byte more than the limit, so that an oversized stream arrives as MaxFileBytes + 1 bytes
    // and differs from one that just fits.
    std::string bytes(airfoil::MaxFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A stream shorter than the buffer sets eof and fail, which is the normal case here; bad means
    // that reading itself failed.
    if (in.bad()) throw aero::Error(aero::withText(model::msg::FileUnreadable, path));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// The numbers are the unrounded ones of the import, while line carries the rounded texts. "name"
// stays the file's own even when request.name has replaced it in the line.
std::string jsonLine(const AirfoilRequest& request, const airfoil::Imported& imported,
                     const std::string& line) {
    const airfoil::Values& v = imported.values;
    std::string out = "{\"format\":" + std::to_string(JsonFormat) + ",\"file\":" + JsonString(request.path) +
                      ",\"name\":" + JsonString(imported.name) + ",\"coordinates\":" +
                      JsonString(imported.format == airfoil::Format::Selig ? "Selig" : "Lednicer") +
                      ",\"line\":" + JsonString(line) + ",\"alpha0Deg\":" + JsonNumber(v.alpha0Deg) +
                      ",\"cm0\":" + JsonNumber(v.cm0);
    // Both dereferences rely on the request: czMax is present here and was checked to be a number
    // before RunAirfoil was called.
    if (request.czMax) out += ",\"czMax\":" + JsonNumber(*model::StrictNumber(*request.czMax));
    out += ",\"thickness\":" + JsonNumber(v.thickness) + ",\"thicknessX\":" + JsonNumber(v.thicknessX) +
           ",\"camber\":" + JsonNumber(v.camber) + ",\"camberX\":" + JsonNumber(v.camberX) +
           ",\"trailingEdgeGap\":" + JsonNumber(v.trailingEdgeGap) +
           ",\"chordAngleDeg\":" + JsonNumber(v.chordAngleDeg) + ",\"alpha0AxisDeg\":" + JsonNumber(v.alpha0AxisDeg) +
           ",\"ignoredLines\":" + std::to_string(imported.ignoredLines) + ",\"remarks\":[";
    for (std::size_t i = 0; i < imported.remarks.size(); ++i)
        out += (i > 0 ? "," : "") + JsonString(imported.remarks[i]);
    out += "]";
    if (request.addTo) out += ",\"addedTo\":" + JsonString(*request.addTo);
    return out + "}\n";
}

// The line added to the catalogue as the window adds it: checked against the catalogue's names, the
// file replaced only once it is written whole.
void addToCatalogue(const std::string& path, const model::ProfileRecord& entry) {
    std::error_code ec;
    // A catalogue that does not exist yet counts as empty text, and the entry becomes its first
    // line.
    const std::string before = std::filesystem::exists(path, ec)
                                   ? model::ReadFileBytes(path, catalogue::MaxCatalogueBytes)
                                   : std::string();
    const catalogue::Loaded loaded = catalogue::ParseCatalogue(before);
    // The check comes before the write, so a refused entry leaves the file as it was.
    if (auto refusal = airfoil::EntryRefusal(loaded.catalogue, entry)) throw aero::Error(*refusal);
    // The new content is built from the bytes read; the parsed records serve the check alone.
    WriteFileWhole(path, airfoil::WithEntryAppended(before, entry));
}

}  // namespace

int RunAirfoil(const AirfoilRequest& request, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string text;
    std::vector<std::string> notes;
    int code = ExitOk;
    try {
        const airfoil::Imported imported = airfoil::ImportAirfoil(readBytes(request.path, in));
        // The texts follow the catalogue's field order: name, alpha0 to two decimals, cm0 to
        // three, czmax. Without czMax the last one is empty.
        const model::ProfileRecord entry{{request.name.value_or(airfoil::ProposedName(imported.name)),
                                          airfoil::RoundedText(imported.values.alpha0Deg, 2),
                                          airfoil::RoundedText(imported.values.cm0, 3), request.czMax.value_or("")}};
        // A line the catalogue could not hold is no use printed either.
        if (auto refusal = airfoil::NameRefusal({}, entry[model::ProfileRecord::Name])) throw aero::Error(*refusal);
        // The catalogue is changed before the line is printed, so a refusal or a failed write is
        // reported instead of a line that was not added.
        if (request.addTo) addToCatalogue(*request.addTo, entry);
        std::string line = airfoil::CatalogueLine(entry);
        // An empty czmax makes the line end in ";;". Dropping one leaves "name;alpha0;cm0;", to
        // which a value can be appended.
        if (!request.czMax) line.pop_back();
        text = request.json ? jsonLine(request, imported, line) : line + '\n';
        notes = imported.remarks;
        // Level to the rounding of the line, the chord needs no word.
        if (airfoil::RoundedText(imported.values.chordAngleDeg, 2) != "0")
            notes.push_back(airfoil::ChordNote(imported.values));
    } catch (const aero::Error& e) {
        err << "tarvik-report: " << e.what() << '\n';
        code = ExitUsageOrFileError;
        // Text mode leaves out empty on an error. JSON goes on to print its error line and still
        // returns this code.
        if (!request.json) return err.flush() ? code : ExitUsageOrFileError;
        text = JsonError(request.path, e.what(), code);
    }
    out << text;
    if (!out.flush()) {
        out.clear();
        err << "tarvik-report: " << aero::withText(model::msg::FileUnwritable, msg::StandardOutput) << '\n';
        return ExitUsageOrFileError;
    }
    // JSON holds them already.
    if (!request.json)
        for (const std::string& note : notes) err << "tarvik-report: " << note << '\n';
    // Messages that cannot be written turn even a successful run into a failure.
    return err.flush() ? code : ExitUsageOrFileError;
}

}  // namespace cli
