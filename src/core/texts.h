#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace palace {

class MissingAssets;

/// Names one interface text. Each feature keeps its own in a `texts.h`.
struct TextId {
    std::string_view section;
    int index = 0;
};

/// The interface texts by section and index.
class Texts {
public:
    /// Reads every file of `tablesDir`/texts, each `{"section": {"1": "text"}}`. Throws `JsonError`.
    Texts(const std::filesystem::path& tablesDir, MissingAssets& missing);

    /// A text that the files lack is reported, and reads as empty.
    [[nodiscard]] const std::string& operator[](TextId id) const;

private:
    std::map<std::string, std::map<int, std::string>, std::less<>> sections_;
    MissingAssets& missing_;
};

}  // namespace palace
