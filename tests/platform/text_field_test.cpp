/*
 * Tests text fields in their two kinds, which the platform name selects: a substitute that takes
 * simple keys, and a native-like one with caret, selection, clipboard and composition. Taps, keys
 * and text go in through the platform's input, and a handler on each field writes its events into
 * one shared list. Tests compare that list with the expected order and look at the last event or
 * at the field for details. Composed text is provisional: it joins the field when it is finished
 * or when the field is left.
 */
#include "platform/widgets/text_field.h"

#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/platform.h"

namespace palace {
namespace {

using testing::ElementsAre;

PlatformOptions named(std::string platformName) {
    PlatformOptions options;
    options.platformName = std::move(platformName);
    return options;
}

class FieldTest : public testing::Test {
protected:
    explicit FieldTest(std::string platformName) : platform(named(std::move(platformName))) {}

    Handle<TextField> addField(const std::string& name, Point at, const TextFieldOptions& options = {}) {
        const auto added = addTextField(platform, platform.stage().overlay(), options, at);
        added->onInput([this, name](const FieldEvent& event) {
            // Indexed by the number of the phase, so the order must match FieldPhase; at() throws
            // if a phase has no word here.
            constexpr std::array phases{"began", "editing", "ended", "submitted"};
            heard.push_back(name + " " + phases.at(static_cast<std::size_t>(event.phase)));
            last = event;
        });
        return added;
    }
    void type(std::string text) { platform.input().text({std::move(text)}); }
    void compose(std::string text) { platform.input().text({.text = std::move(text), .composing = true}); }
    void press(KeyCode key, bool shift = false) { platform.input().key({key, shift}); }

    // The list and the last event are declared before the platform, so they outlive the fields
    // that write to them. The field comes last because creating it needs the platform.
    std::vector<std::string> heard;
    FieldEvent last;
    Platform platform;
    const Handle<TextField> field = addField("a", {240, 100});
};

/// Whether it, or something inside it, shows this text.
bool showsText(DisplayObject& object, std::string_view value) {
    if (!object.isVisible() || object.alpha() == 0) return false;
    if (const auto* text = dynamic_cast<const Text*>(&object)) return text->text() == value;
    const Group* group = object.asGroup();
    return group &&
           std::ranges::any_of(group->children(), [value](const Handle<>& child) { return showsText(*child, value); });
}

struct SubstituteFieldTest : FieldTest {
    SubstituteFieldTest() : FieldTest("Win") {}
};

struct NativeFieldTest : FieldTest {
    NativeFieldTest() : FieldTest("Android") {}
};

TEST_F(SubstituteFieldTest, OneFieldAtATimeIsSelected) {
    const auto other = addField("b", {240, 200});
    // The first tap begins a, the second ends and begins it again, and the third ends a before b
    // begins. The taps at 700 hit neither field.
    for (const int y : {100, 100, 200, 700, 700}) platform.input().tap({240, y});
    other.remove();
    EXPECT_THAT(heard, ElementsAre("a began", "a ended", "a began", "a ended", "b began", "b ended", "b ended"));
}

TEST_F(SubstituteFieldTest, AppendsSingleKeysAndErasesWholeCharacters) {
    // Typed before the field has the focus, so it is lost and causes no event.
    type("x");
    field->focus();
    press(KeyCode::Backspace);
    press(KeyCode::Enter);
    // Not a single-byte key, so the substitute field ignores it: the one editing event heard
    // belongs to the "A" below.
    type("漢");
    field->setText("康熙");
    press(KeyCode::Backspace);
    type("A");

    EXPECT_THAT(heard, ElementsAre("a began", "a editing"));
    // Backspace took the whole of 熙, not one of its bytes. The start position counts bytes: 康
    // takes 3 in UTF-8, so "A" starts at 3.
    EXPECT_EQ(std::tuple(last.oldText, last.newCharacters, last.startPosition, last.text),
              std::tuple("康", "A", 3, "康A"));
    field->setSecure(true);
    // One dot for each character, two here, although the text is 4 bytes long.
    EXPECT_EQ(field->describe().value, "••");
}

TEST_F(SubstituteFieldTest, AReturnKeyLabelLeavesEnterWithoutEffect) {
    field->setReturnKey("done");
    field->focus();
    // One piece of text with two letters is reported as two edits. Enter then adds neither an
    // event nor a character.
    type("ab");
    press(KeyCode::Enter);
    EXPECT_THAT(heard, ElementsAre("a began", "a editing", "a editing"));
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(NativeFieldTest, AReturnKeyLabelLeavesEnterSubmitting) {
    field->setReturnKey("next");
    field->focus();
    // The same steps as for the substitute field, but here Enter submits although a label is set.
    press(KeyCode::Enter);
    EXPECT_THAT(heard, ElementsAre("a began", "a submitted"));
}

TEST_F(NativeFieldTest, EditsAtTheCaretAndOverTheSelection) {
    platform.input().tap({240, 100});
    type("康熙帝");
    press(KeyCode::Left);
    // The caret stands between 熙 and 帝, and shift extends the selection back over 熙, which Cut
    // then moves to the clipboard.
    press(KeyCode::Left, true);
    press(KeyCode::Cut);
    EXPECT_EQ(field->text(), "康帝");
    press(KeyCode::Home);
    // Pasting at the start gives 熙康帝 with the caret behind 熙, so Delete removes 康.
    press(KeyCode::Paste);
    press(KeyCode::Delete);
    EXPECT_EQ(field->text(), "熙帝");

    platform.input().setClipboard("a\nb");
    press(KeyCode::SelectAll);
    // Replaces the selected text, and the line break is dropped: "a\nb" becomes "ab".
    press(KeyCode::Paste);
    // A tap near the left edge puts the caret before the first letter, so "<" lands in front of
    // "ab".
    platform.input().tap({141, 100});
    type("<");
    press(KeyCode::Enter);
    EXPECT_EQ(last.phase, FieldPhase::Submitted);
    EXPECT_EQ(last.text, "<ab");
}

TEST_F(NativeFieldTest, ACompositionJoinsTheTextOnlyOnceItIsFinished) {
    field->focus();
    platform.input().text({.text = "ㄎㄤ", .composing = true});
    // During a composition Enter belongs to the input method: it neither submits nor puts the
    // syllables into the text.
    press(KeyCode::Enter);
    EXPECT_EQ(field->text(), "");
    // Finished text takes the place of the composition, and this is the one edit that is reported.
    type("康");
    EXPECT_EQ(field->text(), "康");
    EXPECT_THAT(heard, ElementsAre("a began", "a editing"));
}

TEST_F(NativeFieldTest, APasswordCannotBeCopiedNorCut) {
    field->setSecure(true);
    field->focus();
    type("secret");
    for (const KeyCode key : {KeyCode::Copy, KeyCode::Cut}) {
        // Selected again for each key, so that both Copy and Cut have something they could take.
        press(KeyCode::SelectAll);
        press(key);
    }
    EXPECT_EQ(platform.input().clipboard(), "");
    EXPECT_EQ(field->text(), "secret");
}

TEST_F(NativeFieldTest, APasswordTakesItsKeysDirectlyAndNoComposition) {
    field->setSecure(true);
    field->focus();
    EXPECT_TRUE(platform.input().typing().isDirect);
    for (const char* key : {"a", "b", "c"}) {
        // A composition before each key must leave no trace in the password.
        compose(std::string{"ㄇ"});
        type(key);
    }
    compose("ㄅ");
    EXPECT_EQ(field->describe().value, "•••");
    // Leaving an ordinary field commits what is being composed; here the pending syllable is
    // discarded.
    field->blur();
    EXPECT_EQ(field->text(), "abc") << "a composition that came before is no part of it";
}

TEST_F(NativeFieldTest, MovingToAnotherFieldCommitsTheComposition) {
    const auto other = addField("b", {240, 200}, {.placeholder = "密碼", .isSecure = true});
    platform.input().tap({240, 100});
    type("康");
    compose("熙帝");
    platform.input().tap({240, 200});

    EXPECT_EQ(field->text(), "康熙帝");
    // The second editing event is the commit of 熙帝. It comes before "a ended", so a handler for
    // the end already sees the full text.
    EXPECT_THAT(heard, ElementsAre("a began", "a editing", "a editing", "a ended", "b began"));
    EXPECT_EQ(other->describe().value, "");
}

TEST_F(NativeFieldTest, AnEmptiedFieldShowsItsPlaceholderAgainOnceItIsLeft) {
    using Steps = std::function<void()>;
    // Each of these leaves the field empty by a different route, since both text and composition
    // decide whether the placeholder shows.
    const std::pair<const char*, Steps> emptyings[] = {
        {"a syllable withdrawn", [this] { compose("ㄎ"), compose(""); }},
        {"a character erased", [this] { type("康"), press(KeyCode::Backspace); }},
        {"erased after a withdrawn syllable",
         [this] { type("康"), compose("ㄎ"), compose(""), press(KeyCode::Backspace); }},
        {"cut whole", [this] { type("康熙"), press(KeyCode::SelectAll), press(KeyCode::Cut); }},
        {"committed on leaving, then erased",
         [this] {
             // Tapping the other field commits the syllable as text; after returning, Backspace
             // has a real character to erase.
             compose("ㄎ");
             platform.input().tap({240, 100});
             platform.input().tap({240, 300});
             press(KeyCode::Backspace);
         }},
    };
    const auto showsPlaceholder = [](const Handle<TextField>& shown) { return showsText(*shown, "帳號"); };
    for (const auto& [emptying, steps] : emptyings) {
        const auto named = addField("n", {240, 300}, {.placeholder = "帳號"});
        platform.input().tap({240, 300});
        steps();
        platform.input().tap({240, 100});
        EXPECT_EQ(named->text(), "") << emptying;
        EXPECT_TRUE(showsPlaceholder(named)) << emptying;
        // Removed so that the next round's tap at the same place reaches its own new field.
        named.remove();
    }

    const auto named = addField("n", {240, 300}, {.placeholder = "帳號"});
    platform.input().tap({240, 300});
    // The counterpart: a syllable that was not withdrawn is committed on leaving, so the
    // placeholder stays hidden.
    compose("ㄎ");
    platform.input().tap({240, 100});
    EXPECT_EQ(named->text(), "ㄎ") << "what was being composed is kept";
    EXPECT_FALSE(showsPlaceholder(named));
}

TEST_F(NativeFieldTest, TheInputMethodIsToldWhereTheCaretIs) {
    field->focus();
    // The caret of the empty field is the reference against which the later position is measured.
    const Rect empty = platform.input().typing().caret.value();
    type("康熙");
    compose("帝");
    const Rect typed = platform.input().typing().caret.value();
    EXPECT_GT(typed.x, empty.x + 20) << "behind what is composed";
    EXPECT_EQ(typed.y, empty.y);
    EXPECT_LT(empty.x, field->screenBounds().x + 10) << "at the left edge of an empty field";
    EXPECT_FALSE(platform.input().typing().isDirect);

    // Without a focused field the typing state must be back at its default, with no caret left
    // over.
    field->blur();
    EXPECT_EQ(platform.input().typing(), Typing{});
}

TEST_F(NativeFieldTest, ClosingTheKeyboardOnEndedLeavesTheNextFieldItsFocus) {
    const auto other = addField("b", {240, 200});
    field->onInput([this](const FieldEvent& event) {
        // Runs while the focus is moving from one field to the other. Clearing the focus here must
        // not take it from the field that was just tapped.
        if (event.phase == FieldPhase::Ended) platform.input().setKeyboardFocus({});
    });
    field->focus();
    platform.input().tap({240, 200});
    EXPECT_TRUE(other->hasFocus());
}

}  // namespace
}  // namespace palace
