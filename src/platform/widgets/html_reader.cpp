/*
 * Turns a page into blocks of plain text in one pass, without building a tree. PageReader gathers
 * the raw text between tags in open_, and a heading or breaking tag closes that block, which
 * endBlock cleans with plainText and stores if any text is left. Other tags are dropped, and the
 * text runs on across them. isHeading and link stay in open_ from block to block until a tag
 * changes them. resolveLink works apart from this, by cutting and joining strings.
 */
#include "platform/widgets/html_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <set>

#include "base/string_util.h"
#include "base/utf8.h"

namespace palace {

namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view blanks = " \t\r\n";

const std::set<std::string_view> headingTags{"h1", "h2", "h3", "h4", "h5", "h6"};
const std::set<std::string_view> breakingTags{"a", "br", "p", "div", "li", "tr", "hr", "section", "blockquote"};
const std::set<std::string_view> hiddenTags{"title", "script", "style"};

std::string lowerCase(std::string_view text) {
    std::string lower{text};
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

/// What "&name;" stands for; empty when it is no entity.
std::string entity(std::string_view name) {
    static const std::map<std::string_view, const char*> named{{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    if (const auto found = named.find(name); found != named.end()) return found->second;
    if (!name.starts_with('#')) return {};

    const bool isHex = name.starts_with("#x") || name.starts_with("#X");
    name.remove_prefix(isHex ? 2 : 1);
    unsigned code = 0;
    std::from_chars(name.data(), name.data() + name.size(), code, isHex ? 16 : 10);
    // A number that cannot be parsed or is too large leaves code at 0, which fails here along with
    // control characters and surrogates; the text then stays as written.
    const bool isCharacter = code >= ' ' && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return isCharacter ? utf8::encode(std::u32string(1, code)) : "";
}

/// Decodes the entities, and makes one space of each run of blanks.
std::string plainText(std::string_view text) {
    constexpr std::size_t longestEntity = 10;
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // For the six characters of the quote entity, the semicolon is at 5, the name is the 4
        // between, and the loop's own step goes past the semicolon. An ampersand without a
        // semicolon close behind it stays plain text.
        const std::size_t end = text[at] == '&' ? text.substr(at, longestEntity).find(';') : npos;
        if (const std::string decoded = end == npos ? "" : entity(text.substr(at + 1, end - 1)); !decoded.empty()) {
            plain += decoded;
            at += end;
        } else if (blanks.find(text[at]) == npos) {
            plain += text[at];
        } else if (!plain.ends_with(' ')) {
            plain += ' ';
        }
    }
    return std::string{trim(plain)};
}

std::string hrefOf(std::string_view tag) {
    constexpr std::string_view attribute = "href=";
    // Searched in lower case but cut from the original, whose address may depend on case.
    const std::size_t start = lowerCase(tag).find(attribute);
    if (start == npos) return {};
    const std::string_view value = tag.substr(start + attribute.size());
    const bool isQuoted = value.starts_with('"') || value.starts_with('\'');
    // Without a closing quote, the value runs to the end of the tag.
    return plainText(isQuoted ? value.substr(1, value.find(value.front(), 1) - 1)
                              : value.substr(0, value.find_first_of(blanks)));
}

class PageReader {
public:
    explicit PageReader(std::string_view html) : html_(html), lower_(lowerCase(html)) {}

    std::vector<PageBlock> read() {
        while (at_ < html_.size()) {
            open_.text += takeUntil("<");
            if (html_.substr(at_).starts_with("!--")) {
                takeUntil("-->");
            } else {
                readTag(takeUntil(">"));
            }
        }
        endBlock();
        return std::move(blocks_);
    }

private:
    /// Moves past the next `mark`, or to the end, and gives what stood before it.
    std::string_view takeUntil(std::string_view mark) {
        // lower_ is as long as html_, so an offset found in one fits the other. When the mark is
        // missing, all the rest is taken.
        const std::size_t end = std::min(lower_.find(mark, at_), html_.size());
        const std::string_view taken = html_.substr(at_, end - at_);
        at_ = std::min(end + mark.size(), html_.size());
        return taken;
    }

    void readTag(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (closes) tag.remove_prefix(1);
        const std::string name = lowerCase(tag.substr(0, tag.find_first_of(" \t\r\n/")));

        if (hiddenTags.contains(name) && !closes) {
            // The content is dropped unread, because a script may hold angle brackets that are no
            // tags.
            takeUntil("</" + name);
            takeUntil(">");
        } else if (headingTags.contains(name)) {
            endBlock();
            open_.isHeading = !closes;
        } else if (breakingTags.contains(name)) {
            endBlock();
            // A closing tag without an href clears the link. endBlock must come first, as it
            // stores the block with the link it had.
            if (name == "a") open_.link = hrefOf(tag);
        }
    }

    void endBlock() {
        open_.text = plainText(open_.text);
        if (!open_.text.empty()) blocks_.push_back(open_);
        open_.text.clear();
    }

    std::string_view html_;
    std::string lower_;
    std::size_t at_ = 0;
    PageBlock open_;
    std::vector<PageBlock> blocks_;
};

}  // namespace

std::vector<PageBlock> readPage(std::string_view html) {
    return PageReader{html}.read();
}

std::string resolveLink(std::string_view base, std::string_view link) {
    const std::size_t mark = link.find_first_of(":/?#");
    // A colon before any slash, question mark or hash means that the link has a scheme of its own.
    if (mark != npos && link[mark] == ':') return std::string{link};

    const auto after = [link](std::string_view start) { return std::string{start}.append(link); };
    // On docs/a?x=1#top, the link #end gives docs/a?x=1#end, ?y gives docs/a?y and b gives docs/b.
    if (link.starts_with('#')) return after(base.substr(0, base.find('#')));
    base = base.substr(0, base.find_first_of("?#"));
    if (link.starts_with('?')) return after(base);

    const std::size_t schemeEnd = base.find("://");
    if (schemeEnd != npos) {
        const std::size_t pathStart = base.find('/', schemeEnd + 3);
        if (link.starts_with("//")) return after(base.substr(0, schemeEnd + 1));
        if (link.starts_with('/')) return after(base.substr(0, pathStart));
        // Without this slash, rfind below would stop at those of the scheme and lose the host.
        if (pathStart == npos) return after(std::string{base} + '/');
    }
    return after(base.substr(0, base.rfind('/') + 1));
}

}  // namespace palace
