/*
 * Gives the numbered messages of the text group changeHeadImgScene names that code can use, with
 * numbers running from 1 to 11 without a gap; each number has to stay that of the entry holding
 * its wording.
 */
#pragma once

#include "core/texts.h"

namespace palace::harem::texts {

inline constexpr TextId cancelWord{"changeHeadImgScene", 1};
inline constexpr TextId okWord{"changeHeadImgScene", 2};
inline constexpr TextId noCamera{"changeHeadImgScene", 3};
inline constexpr TextId noCameraUseAlbum{"changeHeadImgScene", 4};
inline constexpr TextId portraitRestored{"changeHeadImgScene", 5};
inline constexpr TextId nothingToRestore{"changeHeadImgScene", 6};
inline constexpr TextId portraitNotSaved{"changeHeadImgScene", 7};
inline constexpr TextId pictureUnreadable{"changeHeadImgScene", 8};
inline constexpr TextId pictureTooLarge{"changeHeadImgScene", 9};
inline constexpr TextId choosePicture{"changeHeadImgScene", 10};
inline constexpr TextId noPictures{"changeHeadImgScene", 11};

}  // namespace palace::harem::texts
