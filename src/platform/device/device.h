#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace palace {

class Folder;

struct DeviceOptions {
    std::string platformName;
    bool simulator = false;
    bool opensUrls = false;       ///< without it an address is only noted
    bool screenKeyboard = false;  ///< a keyboard drawn on the screen covers its lower half while a field is edited
};

/// What the game may know of the machine, and ask of it.
class Device {
public:
    Device(Folder& documents, DeviceOptions options) : documents_(documents), options_(std::move(options)) {}

    [[nodiscard]] const std::string& platformName() const { return options_.platformName; }
    [[nodiscard]] std::string model() const;
    [[nodiscard]] std::string version() const;
    [[nodiscard]] bool isSimulator() const { return options_.simulator; }
    [[nodiscard]] bool hasScreenKeyboard() const { return options_.screenKeyboard; }

    /// Random, and the same for as long as the documents folder is kept.
    const std::string& deviceId();

    [[nodiscard]] std::size_t residentBytes() const;
    /// The most that was ever resident at once.
    [[nodiscard]] std::size_t peakResidentBytes() const;

    /// Hands a web address to the system's browser. Any other kind of address is refused.
    bool openUrl(std::string_view url);
    [[nodiscard]] const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    Folder& documents_;
    DeviceOptions options_;
    std::string deviceId_;
    std::vector<std::string> openedUrls_;
};

}  // namespace palace
