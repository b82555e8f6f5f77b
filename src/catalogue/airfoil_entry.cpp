/*
 * Checks a proposed catalogue entry, formats its numbers and builds the catalogue's new bytes in
 * memory; nothing here writes to disk. The checks run in a fixed order and return the first
 * refusal as an error, or nothing when the entry passes; the string versions call the error
 * versions and keep only what(). WithEntryAppended does not run these checks itself, so a caller
 * validates first, after TypedEntry has turned decimal commas into points.
 */
#include "catalogue/airfoil_entry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "aero/error.h"
#include "catalogue/airfoil_coordinates.h"
#include "catalogue/airfoil_messages.h"
#include "model/chars.h"
#include "model/numbers.h"
#include "model/text_file.h"

namespace catalogue::airfoil {

// to_chars, not printf: the window runs in the user's locale, and a French one would write "-2,08",
// which the catalogue does not read.
std::string RoundedText(double value, int decimals) {
    char buffer[400];  // any double in fixed notation, with a few decimals
    char* end = model::WriteFixed(buffer, buffer + sizeof buffer, value, decimals).ptr;
    std::string text(buffer, end);
    // Zeros are stripped only behind a decimal point, otherwise "100" with 0 decimals would shrink
    // to "1". "3.00" loses its zeros, then the bare point, and ends as "3".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A small negative value rounds to a signed zero: -0.0004 with 3 decimals gives "-0.000",
    // stripped to "-0".
    if (text == "-0") text = "0";
    return text;
}

namespace {

aero::Error said(words::Id id, std::vector<std::string> arguments) { return aero::Error(id, std::move(arguments)); }

std::optional<std::string> french(const std::optional<aero::Error>& refusal) {
    if (!refusal) return std::nullopt;
    return std::string(refusal->what());
}

}  // namespace

std::optional<aero::Error> NameRefusalError(const ProfileCatalogue& catalogue, const std::string& name) {
    if (name.empty()) return said(msg::NameEmpty, {});
    if (name.find(';') != std::string::npos) return said(msg::NameSemicolon, {aero::abridged(name, aero::QuotedLength)});
    // Without the cast, a signed char would make every UTF-8 byte above 0x7F negative, hence below
    // 0x20, and accented names would be refused.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return said(msg::NameControl, {aero::abridged(name, aero::QuotedLength)});
    // The encoded bytes are discarded: the call is made for its exception, which becomes the
    // refusal.
    try {
        model::EncodeCp1252(name);
    } catch (const aero::Error& e) {
        return e;
    }
    // The comparison is exact, so names differing only in case or blanks count as different.
    for (const auto& profile : catalogue.profiles)
        if (profile[model::ProfileRecord::Name] == name) return said(msg::NameTaken, {aero::abridged(name, aero::QuotedLength)});
    return std::nullopt;
}

std::optional<aero::Error> CzMaxRefusalError(std::string_view text) {
    if (text.empty()) return said(msg::ValueMissing, {std::string(msg::CzMaxField)});
    const std::optional<double> value = model::StrictNumber(text);
    if (!value) return said(msg::ValueNotANumber, {std::string(msg::CzMaxField), aero::abridged(text, aero::QuotedLength)});
    // Written as a negation so that a NaN, for which every comparison is false, would be refused
    // too.
    if (!(*value > 0)) return said(msg::CzMaxNotPositive, {aero::abridged(text, aero::QuotedLength)});
    return std::nullopt;
}

std::optional<aero::Error> EntryRefusalError(const ProfileCatalogue& catalogue, const model::ProfileRecord& entry) {
    using model::ProfileRecord;
    if (auto refusal = NameRefusalError(catalogue, entry[ProfileRecord::Name])) return refusal;
    for (const auto& [field, label] :
         {std::pair{ProfileRecord::Alpha0, msg::Alpha0Field}, std::pair{ProfileRecord::Cm0, msg::Cm0Field}}) {
        const std::string& text = entry[field];
        if (text.empty()) return said(msg::ValueMissing, {std::string(label)});
        if (!model::IsNumber(text))
            return said(msg::ValueNotANumber, {std::string(label), aero::abridged(text, aero::QuotedLength)});
    }
    return CzMaxRefusalError(entry[ProfileRecord::CzMax]);
}

std::optional<std::string> NameRefusal(const ProfileCatalogue& catalogue, const std::string& name) {
    return french(NameRefusalError(catalogue, name));
}

std::optional<std::string> CzMaxRefusal(std::string_view text) { return french(CzMaxRefusalError(text)); }

std::optional<std::string> EntryRefusal(const ProfileCatalogue& catalogue, const model::ProfileRecord& entry) {
    return french(EntryRefusalError(catalogue, entry));
}

model::ProfileRecord TypedEntry(const model::ProfileRecord& typed) {
    using model::ProfileRecord;
    ProfileRecord entry = typed;
    // The name is left out, so a comma in it survives.
    for (const int field : {ProfileRecord::Alpha0, ProfileRecord::Cm0, ProfileRecord::CzMax})
        entry[field] = model::WithDecimalPoint(entry[field]);
    return entry;
}

std::string CatalogueLine(const model::ProfileRecord& entry) {
    std::string line;
    // The last field gets its ";" too. A ";" inside a field would shift those after it, hence the
    // refusal in NameRefusalError.
    for (const std::string& text : entry.text) line += text + ';';
    return line;
}

std::string WithEntryAppended(std::string_view catalogueBytes, const model::ProfileRecord& entry) {
    std::string bytes(catalogueBytes);
    // Empty bytes get no line end, which would leave a blank first line.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    // Only the new line is encoded; the earlier bytes are copied unconverted.
    bytes += model::EncodeCp1252(CatalogueLine(entry));
    bytes += "\r\n";
    return bytes;
}

}  // namespace catalogue::airfoil
