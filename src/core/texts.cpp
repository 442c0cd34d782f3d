/*
 * Loads the JSON files of the "texts" folder into one map of sections, each a map from index to
 * text, and looks texts up there. The constructor does all the reading; a lookup changes neither
 * map and reports a text that it cannot find.
 */
#include "core/texts.h"

#include <fmt/format.h>

#include "base/json_reader.h"
#include "base/string_util.h"
#include "platform/missing_assets.h"

namespace palace {

namespace {

void readSection(const JsonReader& section, std::map<int, std::string>& texts) {
    for (const auto& [key, text] : section.fields()) {
        const auto index = parseInteger(key);
        if (!index) text.fail("a text's key is its index");
        // `emplace` keeps the first text and reports the clash. Files may share a section, since
        // `sections_[name]` reopens it, but not an index within it.
        if (!texts.emplace(static_cast<int>(*index), text.text()).second) text.fail("another file has this text too");
    }
}

}  // namespace

Texts::Texts(const std::filesystem::path& tablesDir, MissingAssets& missing) : missing_(missing) {
    for (const auto& file : std::filesystem::directory_iterator(tablesDir / "texts")) {
        if (file.path().extension() != ".json") continue;
        for (const auto& [name, section] : JsonReader::load(file).fields()) readSection(section, sections_[name]);
    }
}

const std::string& Texts::operator[](TextId id) const {
    if (const auto section = sections_.find(id.section); section != sections_.end()) {
        if (const auto text = section->second.find(id.index); text != section->second.end()) return text->second;
    }
    missing_.report(AssetKind::Text, fmt::format("{}[{}]", id.section, id.index));
    // The caller gets a reference, so the empty fallback must outlive the call.
    static const std::string none;
    return none;
}

}  // namespace palace
