// The realm answers every command that the client can send. The client names each command by its code, a text of four
// or five digits, where it sends it; this reads those codes from the client's sources, so that a new command is held
// to the same.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "realm_fixture.h"

namespace palace::realm {
namespace {

constexpr std::string_view unknownCommand = "無此指令";
/// A command that ends the session would leave the others unanswered for want of one.
constexpr std::string_view sessionLost = "登錄已失效，請重新登錄";

/// By code, the files of the client that name it.
std::map<std::string, std::set<std::string>> codesInClient() {
    const std::regex code{R"re("([0-9]{4,5})")re"};
    std::map<std::string, std::set<std::string>> found;
    for (const char* layer : {"src/app", "src/screens", "src/help", "src/ui", "src/core"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(layer)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in{entry.path()};
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator match{source.begin(), source.end(), code}, end; match != end; ++match) {
                found[(*match)[1]].insert(entry.path().generic_string());
            }
        }
    }
    // The table of the replies that the client reads by code also names two that it never sends: the snapshot of a
    // login, which it reads under 1002 as under 1004, and a load that no screen asks for.
    std::erase_if(found, [](const auto& each) {
        return each.second == std::set<std::string>{"src/core/handlers/load_handlers.cpp"};
    });
    return found;
}

class ClientCommands : public RealmTest {};

TEST_F(ClientCommands, TheRealmAnswersEachCommandThatTheClientSends) {
    enterAsVeteran();
    EXPECT_EQ(client.send("99999").textOr("Message", ""), unknownCommand);

    const auto codes = codesInClient();
    ASSERT_GT(codes.size(), 150U);
    for (const auto& [code, files] : codes) {
        const JsonReader reply = client.send(code);
        const std::string message = reply.textOr("Message", "");
        EXPECT_NE(message, unknownCommand) << code << " of " << *files.begin();
        ASSERT_NE(message, sessionLost) << code;
    }
}

}  // namespace
}  // namespace palace::realm
