#pragma once

#include <string>

namespace palace::legacy {

/// The pieces from which the digest of a stored local record is built.
struct CheckSettings {
    /// The digest of `message` under the key `keyWord` + `keyDigits`.
    struct Keyed {
        std::string keyWord;
        std::string keyDigits;
        std::string message;
    };

    std::string fileName = "player.json";
    std::string marker = "palace-local-record";
    char firstSeparator = '#';
    char secondSeparator = '|';
    char thirdSeparator = '$';
    Keyed head{"throne", "58203917460128374659201837465019283746", "image/seal/jade.png"};
    Keyed tail{"seal", "90817263540918273645102938475601928374", "dynasty"};
    std::string closingWord = "jade";
};

}  // namespace palace::legacy
