// Any bytes decode, encode back to themselves, and split into lines and fields without surprise.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalogue/catalogue.h"
#include "model/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = model::DecodeCp1252(bytes);
    // The comparison is made on bytes and not on the decoded text, so a byte that decoded to a
    // shared or dropped character would show here.
    if (model::EncodeCp1252(text) != bytes) std::abort();
    for (const std::string& line : model::SplitLines(text)) {
        if (line.find_first_of("\r\n") != std::string::npos) std::abort();
        const auto fields = catalogue::SplitFields(line, 4);
        if (fields.size() != 4) std::abort();
        std::size_t total = 0;
        for (const auto& f : fields) {
            if (f.find(';') != std::string::npos) std::abort();
            total += f.size();
        }
        // Separators are dropped and no byte may be counted twice: "a;b" has 3 bytes and its
        // fields hold 2.
        if (total > line.size()) std::abort();
    }
    return 0;
}
