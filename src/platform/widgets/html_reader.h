#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palace {

struct PageBlock {
    std::string text;
    bool isHeading = false;
    std::string link{};  ///< the address that it leads to, as the page writes it

    bool operator==(const PageBlock&) const = default;
};

/// The readable paragraphs of a page, each link being one of its own. Any bytes will do as `html`.
std::vector<PageBlock> readPage(std::string_view html);

/// The address that `link` names on the page at `base`.
std::string resolveLink(std::string_view base, std::string_view link);

}  // namespace palace
