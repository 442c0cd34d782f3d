/*
 * Checks two login rules without a session: how a local version compares with a `#`-separated
 * list, and which role names can be rolled.
 */
#include <set>

#include <gtest/gtest.h>

#include "screens/login/role_name.h"
#include "screens/login/version_check.h"

namespace palace::login {
namespace {

TEST(VersionCheck, ComparesDecimalNumbers) {
    struct Case {
        double local;
        const char* accepted;
        Update expected;
    };
    // A listed version below the highest is optional, an unlisted one below it forced; order,
    // blanks and words in the list do not matter.
    for (const Case& each :
         {Case{1.2, "1.2#1.3#1.5", Update::Optional}, Case{1.5, "1.5#1.2", Update::None},
          Case{1.4, "1.2#1.5", Update::Forced}, Case{2, "1.2#1.5", Update::None},
          Case{1.1, "1.10#1.2", Update::Optional}, Case{1, "1##beta#", Update::None}, Case{1, "", Update::None}}) {
        EXPECT_EQ(checkVersion(each.local, each.accepted), each.expected) << each.local << " in " << each.accepted;
    }
}

TEST(RoleName, IsASurnameAndOneOrTwoCharacters) {
    const auto random = makeRandom(1);
    std::set<std::string> names;
    // Two surnames times six endings, two single and four double, make twelve names; the fixed
    // seed makes the rolls repeatable.
    for (int roll = 0; roll < 300; ++roll) names.insert(randomRoleName(*random, "李,司馬", "文武"));

    const std::set<std::string> possible{"李文",   "李武",   "李文文",   "李文武",   "李武文",   "李武武",
                                         "司馬文", "司馬武", "司馬文文", "司馬文武", "司馬武文", "司馬武武"};
    EXPECT_EQ(names, possible);
}

}  // namespace
}  // namespace palace::login
