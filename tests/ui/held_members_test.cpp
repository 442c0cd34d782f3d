// A callback that a view or a part of a screen stores, alone or in a struct of them, lives in a `Held` member, which
// drops it when its object is released. A plain one may hold a handle to its owner and keep it for ever, so a member
// of such a type that is not `Held` fails here.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "source_code.h"

namespace palace {
namespace {

using Sources = std::map<std::string, std::string>;  // by path

std::vector<std::string> codeLines(const std::string& code) {
    std::vector<std::string> lines;
    std::istringstream in{blanked(code)};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string unqualified(std::string type) {
    while (type.starts_with("const ") || type.starts_with("mutable ")) type.erase(0, type.find(' ') + 1);
    return type;
}

/// The type's own name, without its qualifiers and its template's arguments.
std::string headOf(const std::string& type) {
    std::string head = unqualified(type);
    head = head.substr(0, head.find('<'));
    if (head == "std::function") return head;
    if (const std::size_t scope = head.rfind("::"); scope != std::string::npos) head.erase(0, scope + 2);
    return head;
}

/// What a standard template other than a callback stores: its arguments, split at their own commas.
std::vector<std::string> storedIn(const std::string& type) {
    const std::string plain = unqualified(type);
    const std::size_t open = plain.find('<');
    if (!plain.starts_with("std::") || plain.starts_with("std::function") || open == std::string::npos ||
        !plain.ends_with('>')) {
        return {};
    }
    std::vector<std::string> arguments;
    int depth = 0;
    std::size_t start = open + 1;
    for (std::size_t at = start; at + 1 < plain.size(); ++at) {
        const char c = plain[at];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (c == ',' && depth == 0) {
            arguments.push_back(plain.substr(start, at - start));
            start = at + 1;
        }
    }
    arguments.push_back(plain.substr(start, plain.size() - 1 - start));
    for (std::string& argument : arguments) {
        argument.erase(0, argument.find_first_not_of(' '));
        argument.erase(argument.find_last_not_of(' ') + 1);
    }
    return arguments;
}

const std::regex declaration{R"(^\s*((?:const\s+|mutable\s+)?[\w:]+(?:<.*>)?)\s+(\w+)\s*(?:\{.*\}|=.*)?;\s*$)"};

/// The source file without its extension, which a header and its .cpp share.
std::string stemOf(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

/// The types that store a callback: the callbacks, their aliases, and the structs with one in a field. A struct's name
/// means the one of its own file first, as a row of a list often has a name that another file also gives its own.
struct CallbackTypes {
    std::set<std::string> names{"std::function", "Callback", "Then", "Listener"};
    std::map<std::string, std::map<std::string, bool>> ownStructs;  ///< by the file's stem: whether each stores one

    [[nodiscard]] bool stores(const std::string& path, const std::string& type) const {
        const std::string head = headOf(type);
        if (const auto own = ownStructs.find(stemOf(path)); own != ownStructs.end()) {
            if (const auto found = own->second.find(head); found != own->second.end()) return found->second;
        }
        if (names.contains(head)) return true;
        return std::ranges::any_of(storedIn(type), [&](const std::string& stored) { return stores(path, stored); });
    }
};

CallbackTypes callbackTypes(const Sources& sources) {
    CallbackTypes types;
    static const std::regex alias{R"(^\s*using\s+(\w+)\s*=\s*(.+);\s*$)"};
    static const std::regex structHead{R"(^(\s*)struct\s+(\w+)(?:\s*:[^{]*)?\s*\{\s*$)"};
    for (std::size_t before = 0; before != types.names.size();) {
        before = types.names.size();
        for (const auto& [path, code] : sources) {
            std::map<std::string, bool>& own = types.ownStructs[stemOf(path)];
            std::vector<std::pair<std::string, std::string>> open;  // indentation and name
            for (const std::string& line : codeLines(code)) {
                std::smatch match;
                if (std::regex_match(line, match, alias)) {
                    if (types.stores(path, match[2])) types.names.insert(match[1]);
                } else if (std::regex_match(line, match, structHead)) {
                    open.emplace_back(match[1], match[2]);
                    own.try_emplace(match[2], false);
                } else if (!open.empty() && line.starts_with(open.back().first + "};")) {
                    open.pop_back();
                } else if (!open.empty() && std::regex_match(line, match, declaration)) {
                    if (!types.stores(path, match[1])) continue;
                    types.names.insert(open.back().second);
                    own[open.back().second] = true;
                }
            }
        }
    }
    return types;
}

struct PlainMember {
    std::string path;
    int line = 0;
    std::string declared;

    [[nodiscard]] std::string where() const { return path + ":" + std::to_string(line) + ": " + declared; }
};

/// Where a member, named with its trailing underscore, stores a callback outside a `Held`.
std::vector<PlainMember> plainCallbackMembers(const Sources& sources, const Sources& viewSources) {
    const CallbackTypes types = callbackTypes(sources);
    std::vector<PlainMember> found;
    for (const auto& [path, code] : viewSources) {
        int number = 0;
        for (const std::string& line : codeLines(code)) {
            ++number;
            std::smatch match;
            if (!std::regex_match(line, match, declaration) || !match[2].str().ends_with('_')) continue;
            const std::string type = match[1];
            if (type.starts_with("Held<") || !types.stores(path, type)) continue;
            found.push_back({path, number, type + " " + match[2].str()});
        }
    }
    return found;
}

TEST(HeldMembers, APlainCallbackMemberIsFoundHoweverItIsSpelt) {
    const std::string widgets = R"(
using PictureChosen = std::function<void(int)>;
struct Listeners {
    int count = 0;
    Then<int> onCount;  // a field: the struct stores a callback
};
struct Plain {
    int count = 0;
};
struct Row {
    Callback onTap;
};
)";
    const std::string view = R"(
struct Row {
    int type;
};
class View {
    Held<Callback> onClosed_{*this};
    Held<Listeners> listeners_{*this};
    Callback onOpened_;
    std::function<void(int)> onCount_ = {};
    std::optional<PictureChosen> chosen_;
    Listeners listeners2_;
    Plain plain_;
    std::vector<Row> rows_;
    std::map<int, std::pair<std::string, Callback>> byNumber_;
    std::array<Handle<Text>, 2> texts_;
    Callback local = [] {};
    // Callback commented_;
};
)";
    std::vector<std::string> found;
    for (const PlainMember& member :
         plainCallbackMembers({{"widgets.h", widgets}, {"view.h", view}}, {{"view.h", view}}))
        found.push_back(member.where());
    EXPECT_EQ(found, (std::vector<std::string>{
                         "view.h:8: Callback onOpened_", "view.h:9: std::function<void(int)> onCount_",
                         "view.h:10: std::optional<PictureChosen> chosen_", "view.h:11: Listeners listeners2_",
                         "view.h:14: std::map<int, std::pair<std::string, Callback>> byNumber_"}));
}

TEST(HeldMembers, EveryStoredCallbackOfTheViewsIsHeld) {
    ASSERT_TRUE(std::filesystem::is_directory("src/ui")) << "run from the project's folder";
    Sources sources;
    Sources views;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{"src"}) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        std::ifstream file{path, std::ios::binary};
        const std::string layer = std::next(path.begin())->string();
        std::string code{std::istreambuf_iterator<char>{file}, {}};
        if (layer == "screens" || layer == "ui" || layer == "help") views[path.string()] = code;
        sources[path.string()] = std::move(code);
    }
    // What no display object owns, and is told its callback anew by one that wraps it in `whileShown`.
    const std::set<std::pair<std::string, std::string>> unowned{{"src/ui/hub/stamina_clock.h", "Watcher watcher_"}};
    for (const PlainMember& member : plainCallbackMembers(sources, views)) {
        if (unowned.contains({member.path, member.declared})) continue;
        ADD_FAILURE() << member.where() << ": keep it in a Held member, which drops it when its object is released";
    }
}

}  // namespace
}  // namespace palace
