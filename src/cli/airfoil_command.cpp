/*
 * Imports one airfoil for the command line: the coordinate bytes are read within a size limit,
 * turned into a four-text catalogue record, optionally appended to a catalogue file, and then
 * rendered as a text line or a JSON object. The result is built in a string and written only after
 * the import and the catalogue update have succeeded, so a refusal leaves no half-printed result.
 * Refusals travel as aero::Error up to RunAirfoil, which turns them into a message and an exit
 * code; the derived FileFailure also says which file is at fault.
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
#include "cli/file_failure.h"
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
std::string readBytes(const std::string& path, std::istream& in, words::Language language) {
    // When the size cannot be determined, as for a missing file, no error is raised here: the
    // bounded read below deals with it.
    if (path != StandardStream) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec && size > airfoil::MaxFileBytes) throw aero::Error(words::Id::AirfoilTooLarge);
        return model::ReadFileBytes(path, airfoil::MaxFileBytes);
    }
    // The one byte beyond the limit lets an oversized stream be told from one that just fits,
    // since the bytes returned are then longer than MaxFileBytes.
    std::string bytes(airfoil::MaxFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // An input shorter than the buffer sets eofbit and failbit, which is the normal case; only
    // badbit means a real read error. gcount then trims the buffer to what arrived.
    if (in.bad()) throw aero::Error(words::Id::FileUnreadable, {std::string(said::StandardInput.in(language))});
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::string jsonLine(const AirfoilRequest& request, const airfoil::Imported& imported,
                     const std::string& line) {
    const words::Language language = request.language;
    const airfoil::Values& v = imported.values;
    // "name" is the imported one even when the request gives another; the requested name shows
    // only inside "line".
    std::string out = "{\"format\":" + std::to_string(JsonFormat) + ",\"file\":" + JsonString(request.path) +
                      ",\"name\":" + JsonString(imported.name) + ",\"coordinates\":" +
                      JsonString(imported.format == airfoil::Format::Selig ? "Selig" : "Lednicer") +
                      ",\"line\":" + JsonString(line) + ",\"alpha0Deg\":" + JsonNumber(v.alpha0Deg) +
                      ",\"cm0\":" + JsonNumber(v.cm0);
    // The number is dereferenced unchecked, relying on the request's rule that czMax was already
    // verified as a number.
    if (request.czMax) out += ",\"czMax\":" + JsonNumber(*model::StrictNumber(*request.czMax));
    out += ",\"thickness\":" + JsonNumber(v.thickness) + ",\"thicknessX\":" + JsonNumber(v.thicknessX) +
           ",\"camber\":" + JsonNumber(v.camber) + ",\"camberX\":" + JsonNumber(v.camberX) +
           ",\"trailingEdgeGap\":" + JsonNumber(v.trailingEdgeGap) +
           ",\"chordAngleDeg\":" + JsonNumber(v.chordAngleDeg) + ",\"alpha0AxisDeg\":" + JsonNumber(v.alpha0AxisDeg) +
           ",\"ignoredLines\":" + std::to_string(imported.ignoredLines) + ",\"remarks\":[";
    for (std::size_t i = 0; i < imported.remarkMessages.size(); ++i)
        out += (i > 0 ? "," : "") + JsonString(imported.remarkMessages[i].text(language));
    out += "]";
    if (request.addTo) out += ",\"addedTo\":" + JsonString(*request.addTo);
    return out + "}\n";
}

// The line added to the catalogue as the window adds it: checked against the catalogue's names, the
// file replaced only once it is written whole. Every refusal is the catalogue's: the name was checked
// before.
void addToCatalogue(const std::string& path, const model::ProfileRecord& entry) {
    try {
        std::error_code ec;
        // A missing catalogue is taken as empty text, so the first entry creates the file.
        const std::string before = std::filesystem::exists(path, ec)
                                       ? model::ReadFileBytes(path, catalogue::MaxCatalogueBytes)
                                       : std::string();
        const catalogue::Loaded loaded = catalogue::ParseCatalogue(before);
        if (auto refusal = airfoil::EntryRefusalError(loaded.catalogue, entry)) throw *refusal;
        // The new content is made from the bytes as read, not from the parsed records, which serve
        // only for the refusal check.
        WriteFileWhole(path, airfoil::WithEntryAppended(before, entry));
    } catch (const FileFailure&) {
        // FileFailure derives from aero::Error, so this handler has to come first; otherwise the
        // failure would be wrapped a second time below.
        throw;
    } catch (const aero::Error& e) {
        throw FileFailure(path, e);
    }
}

}  // namespace

int RunAirfoil(const AirfoilRequest& request, std::istream& in, std::ostream& out, std::ostream& err) {
    const words::Language language = request.language;
    std::string text;
    std::vector<std::string> notes;
    int code = ExitOk;
    try {
        // A file that names no airfoil is named after itself, as in the window; standard input has no name.
        const airfoil::Imported imported = airfoil::ImportAirfoil(
            readBytes(request.path, in, language), request.path == StandardStream ? "" : request.path);
        // The order is that of a catalogue line: name, alpha0 to 2 decimals, cm0 to 3, czmax. An
        // absent czmax becomes an empty text.
        const model::ProfileRecord entry{{request.name.value_or(airfoil::ProposedName(imported.name)),
                                          airfoil::RoundedText(imported.values.alpha0Deg, 2),
                                          airfoil::RoundedText(imported.values.cm0, 3), request.czMax.value_or("")}};
        // A line the catalogue could not hold is no use printed either.
        if (auto refusal = airfoil::NameRefusalError({}, entry[model::ProfileRecord::Name])) throw *refusal;
        // This comes before any printing, so a catalogue that refuses the entry yields the error
        // instead of the line.
        if (request.addTo) addToCatalogue(*request.addTo, entry);
        std::string line = airfoil::CatalogueLine(entry);
        // An empty czmax leaves two semicolons at the end, as in "name;-1.2;-0.05;;"; dropping one
        // gives the three-field form.
        if (!request.czMax) line.pop_back();
        text = request.json ? jsonLine(request, imported, line) : line + '\n';
        for (const words::Message& remark : imported.remarkMessages) notes.push_back(remark.text(language));
        // Level to the rounding of the line, the chord needs no word.
        if (airfoil::RoundedText(imported.values.chordAngleDeg, 2) != "0")
            notes.push_back(airfoil::ChordMessage(imported.values).text(language));
    } catch (const aero::Error& e) {
        // About the .dat file, or the catalogue it is added to.
        const auto* failure = dynamic_cast<const FileFailure*>(&e);
        const std::string message = e.text(language);
        err << MessagePrefix(failure ? failure->path : request.path) << message << '\n';
        code = ExitUsageOrFileError;
        // In text mode a failure leaves standard output empty. In JSON mode the error object
        // becomes the text and takes the ordinary output path below, keeping its exit code.
        if (!request.json) return err.flush() ? code : ExitUsageOrFileError;
        text = JsonError(request.path, message, code);
    }
    out << text;
    // The flush forces buffered text out, so that a failed write shows up here and not after the
    // exit code is chosen.
    if (!out.flush()) {
        out.clear();
        err << "tarvik-report: "
            << words::Message{words::Id::FileUnwritable, {std::string(said::StandardOutput.in(language))}}.text(language)
            << '\n';
        return ExitUsageOrFileError;
    }
    // JSON holds them already.
    if (!request.json)
        for (const std::string& note : notes) err << MessagePrefix(request.path) << note << '\n';
    // Remarks that cannot be written turn a success into an error code as well.
    return err.flush() ? code : ExitUsageOrFileError;
}

}  // namespace cli
