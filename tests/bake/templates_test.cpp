/*
 * Expands small template texts and compares the body, the shared definitions or the error message.
 * Every case goes through `draw`, which supplies two helper templates and a `w` of 100.
 */
#include "bake/script/templates.h"

#include <gmock/gmock.h>

namespace palace::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The source is registered as `test`, which is why faults are expected under `test.svg`. Shared
// definitions are added last, since what the drawn body refers to decides which are needed.
Drawing draw(std::string_view source) {
    Templates templates;
    templates.add("kit/box", "<?param side=w / 2 text='none'?>[{{side}} {{text}}]");
    templates.add("kit/defs", "<?define used?><a/><?end?><?define unused?><b/><?end?>");
    templates.add("test", source);

    const Value::Record names{{"w", 100}};
    Drawing drawing;
    const Scope scope{drawing, names};
    templates.draw(Parser{"test"}.call(), scope);
    templates.addSharedDefinitions(scope);
    return drawing;
}

struct Case {
    const char* source;
    const char* expected;
};

TEST(Templates, ExpandExpressionsAndDirectives) {
    // Scoping shows in two rows. In "231" each pass starts from the outer `a` of 1, giving 1 + 1 =
    // 2 and 1 + 2 = 3, and the outer value is still 1 afterwards. In "[50 none][5 n7]" the
    // caller's `side` of 7 does not replace the parameter, whose default is half of `w`, but it
    // does fill the text passed in.
    const Case cases[] = {
        {"{{1 + 2 * 3 - 8 / 2 / 2}} {{-1 % 3}} {{1 / 3}} {{-0.0001}}", "5 2 0.333 0"},
        {"{{1..w / 25}}|{{3..2}}|{{[1] + [.5]}}", "1 2 3 4||1 0.5"},
        {"{{0 and missing}} {{'' or 確定}} {{not 1 == 2}} {{w > 9 ? #fff : missing}}", "0 確定 1 #fff"},
        {"{{({a: 1, b: 2} + {b: [3, 4]}).b[1]}} {{'宮闕'[1]}}", "4 闕"},
        {"{{mix(#000, #ff8000, 0.5)}} {{fit('四個漢字', 40, 30)}} {{fit('字', 40, 30)}}", "#804000 10 30"},
        {"<?for i, c in '甲乙丙'?><?if i == 0?>{{c}}<?elif i == 1?>-<?else?>{{i}}<?end?><?end?>", "甲-2"},
        {"<?let a = 1?><?for i in 1..2?><?let a = a + i?>{{a}}<?end?>{{a}}<!-- {{ <? -->", "231"},
        {"<?let side = 7?><?use box?><?use box w=10 text='n{{side}}'?>", "[50 none][5 n7]"},
        {"<?use box ...{side: 1, other: 2}?>", "[1 none]"},
        {"<?use part{{1 + 1}}?><?define part2 n=3?>{{n}}<?end?>", "3"},
        {"<?use box x=3 scale=2?>",
         R"svg(<g transform="translate(3 0) rotate(0) scale(2)" opacity="1">[50 none]</g>)svg"},
        {"<?seed 1?><?let a = rand() b = rand()?><?seed 1?>{{a == rand()}} {{a == b}}", "1 0"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(draw(source).body, expected) << source;
}

TEST(Templates, DefineOnlyWhatIsReferredTo) {
    const Drawing drawing = draw("url(#used) {{grad(#000, #fff)}} {{grad(#000, #fff)}} {{hgrad(#000, #fff)}}");
    // One is `used`; the repeated `grad` shares a single definition and `hgrad` adds the third.
    // `unused` is left out.
    EXPECT_EQ(drawing.definitions.size(), 3U);
    EXPECT_EQ(drawing.definitions.at("used"), "<a/>");
}

TEST(Templates, NameTheLineAndTheReasonOfAFault) {
    const Case cases[] = {
        {"\n\n{{width}}", "test.svg:3: unknown name 'width'"},
        {"\n<?if missing?>\n<?end?>", "test.svg:2: unknown name 'missing'"},
        {"\n<?for i in 3?>\n<?end?>", "test.svg:2: expected a list"},
        {"<?for i in 1..2?>\n{{[0][i]}}<?end?>", "test.svg:2: index 1 is outside a list of 1"},
        {"{{1 +}}", "test.svg:1: expected a value"},
        {"{{1 / 0}}", "no finite result"},
        {"{{sin(1, 2)}}", "'sin' does not take 2 arguments"},
        {"{{darken('red', 1)}}", "expected a colour"},
        {"<?if 1?>", "an 'end' is missing"},
        {"<?use box", "'<?' is never closed"},
        {"<?use bax?>", "unknown template 'bax'"},
        {"<?use box txet=1?>", "'box' has no parameter 'txet'"},
        {"<?use test?>", "uses itself without end"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT([&] { draw(c.source); }, ThrowsMessage<BakeError>(HasSubstr(c.expected))) << c.source;
    }
}

}  // namespace
}  // namespace palace::bake
