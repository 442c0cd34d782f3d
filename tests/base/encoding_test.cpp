/*
 * Holds the text encodings, digests and UTF-8 helpers to known results, in both directions where
 * there are two, and to a refusal of malformed input.
 */
#include "base/encoding.h"

#include <gtest/gtest.h>

#include "base/digest.h"
#include "base/utf8.h"

namespace palace {
namespace {

TEST(Base64, MatchesTheStandardVectorsBothWays) {
    const std::pair<const char*, const char*> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    // A group cut short, a character outside the alphabet, and padding with nothing before it.
    for (const char* broken : {"Zg=", "Z!9v", "="}) EXPECT_EQ(base64Decode(broken), std::nullopt) << broken;
}

TEST(UrlEscape, RoundTripsAndLeavesBrokenEscapes) {
    EXPECT_EQ(urlEscape("a b&帝"), "a%20b%26%E5%B8%9D");
    // A plus is read as a space, though escaping writes %20; %zz and the cut %4 stay as they are.
    EXPECT_EQ(urlUnescape("a+b%26%E5%B8%9D%zz%4"), "a b&帝%zz%4");
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_TRUE(toHex(digest(Hash::Sha1, "abc")).starts_with("a9993e364706816a"));
    EXPECT_TRUE(toHex(digest(Hash::Sha256, "abc")).starts_with("ba7816bf8f01cfea"));
    EXPECT_TRUE(toHex(digest(Hash::Sha384, "abc")).starts_with("cb00753f45a35e8b"));
    EXPECT_TRUE(toHex(digest(Hash::Sha512, "abc")).starts_with("ddaf35a193617aba"));
    EXPECT_TRUE(toHex(hmac(Hash::Sha256, "Jefe", "what do ya want for nothing?")).starts_with("5bdcc146bf60754e"));
}

TEST(Utf8, CountsCharactersAndReplacesBrokenBytes) {
    EXPECT_EQ(utf8::decode("aé宮𠀀"), U"aé宮𠀀");
    // The length counts characters: these four take 1 + 2 + 3 + 4 bytes.
    EXPECT_EQ(utf8::prefix("aé宮𠀀!", 4), "aé宮𠀀");
    // In turn: a lone continuation byte, an overlong slash, a character cut short, and a
    // surrogate.
    for (const char* broken : {"\x80", "\xC0\xAF", "\xE5\xAE", "\xED\xA0\x80"}) EXPECT_FALSE(utf8::isValid(broken));
}

}  // namespace
}  // namespace palace
