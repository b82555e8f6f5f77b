#include "cli/airfoil_command.h"

#include <filesystem>
#include <istream>
#include <ostream>

#include "aero/error.h"
#include "catalogue/airfoil_coordinates.h"
#include "catalogue/airfoil_entry.h"
#include "catalogue/airfoil_messages.h"
#include "cli/json.h"
#include "cli/options.h"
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
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec && size > airfoil::MaxFileBytes) throw aero::Error(airfoil::msg::TooLarge);
        return model::ReadFileBytes(path, airfoil::MaxFileBytes);
    }
    std::string bytes(airfoil::MaxFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) throw aero::Error(aero::withText(model::msg::FileUnreadable, path));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::string jsonLine(const AirfoilRequest& request, const airfoil::Imported& imported,
                     const std::string& line) {
    const airfoil::Values& v = imported.values;
    std::string out = "{\"format\":" + std::to_string(JsonFormat) + ",\"file\":" + JsonString(request.path) +
                      ",\"name\":" + JsonString(imported.name) + ",\"coordinates\":" +
                      JsonString(imported.format == airfoil::Format::Selig ? "Selig" : "Lednicer") +
                      ",\"line\":" + JsonString(line) + ",\"alpha0Deg\":" + JsonNumber(v.alpha0Deg) +
                      ",\"cm0\":" + JsonNumber(v.cm0);
    if (request.czMax) out += ",\"czMax\":" + JsonNumber(*model::StrictNumber(*request.czMax));
    out += ",\"thickness\":" + JsonNumber(v.thickness) + ",\"thicknessX\":" + JsonNumber(v.thicknessX) +
           ",\"camber\":" + JsonNumber(v.camber) + ",\"camberX\":" + JsonNumber(v.camberX) + "}\n";
    return out;
}

}  // namespace

int RunAirfoil(const AirfoilRequest& request, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string text;
    int code = ExitOk;
    try {
        const airfoil::Imported imported = airfoil::ImportAirfoil(readBytes(request.path, in));
        // A line the catalogue could not hold is no use printed either.
        if (auto refusal = airfoil::NameRefusal({}, imported.name)) throw aero::Error(*refusal);
        std::string line = airfoil::CatalogueLine(
            {{imported.name, airfoil::RoundedText(imported.values.alpha0Deg, 2),
              airfoil::RoundedText(imported.values.cm0, 3), request.czMax.value_or("")}});
        if (!request.czMax) line.pop_back();
        text = request.json ? jsonLine(request, imported, line) : line + '\n';
    } catch (const aero::Error& e) {
        err << "tarvik-report: " << e.what() << '\n';
        code = ExitUsageOrFileError;
        if (!request.json) return err.flush() ? code : ExitUsageOrFileError;
        text = JsonError(request.path, e.what(), code);
    }
    out << text;
    if (!out.flush()) {
        out.clear();
        err << "tarvik-report: " << aero::withText(model::msg::FileUnwritable, msg::StandardOutput) << '\n';
        return ExitUsageOrFileError;
    }
    return err.flush() ? code : ExitUsageOrFileError;
}

}  // namespace cli
