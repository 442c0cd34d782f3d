/*
 * Answers questions about the machine from what the system reports: uname for its names and
 * /proc/self for memory. It also keeps an identifier in the documents folder and passes web
 * addresses to SDL.
 */
#include "platform/device/device.h"

#include <fstream>

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "base/digest.h"
#include "base/encoding.h"
#include "platform/storage/folder.h"

namespace palace {

namespace {

constexpr const char* idFile = "device.id";

utsname systemNames() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string Device::model() const {
    const utsname names = systemNames();
    return std::string{names.sysname} + " " + names.machine;
}

std::string Device::version() const {
    return systemNames().release;
}

const std::string& Device::deviceId() {
    // A missing or empty file counts as no identifier, so a new one is made and written. Later
    // calls use the member and touch no file.
    if (deviceId_.empty()) deviceId_ = documents_.read(idFile).value_or("");
    if (deviceId_.empty()) {
        deviceId_ = toHex(secureRandomBytes(16));
        documents_.write(idFile, deviceId_);
    }
    return deviceId_;
}

std::size_t Device::residentBytes() const {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> totalPages >> residentPages;
    // The file counts pages, not bytes. If it cannot be read, the result is 0.
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t Device::peakResidentBytes() const {
    constexpr std::size_t kibibyte = 1024;
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        // The number is in kibibytes: 2048 gives 2097152 bytes.
        if (line.starts_with("VmHWM:")) return std::stoul(line.substr(line.find_first_of("0123456789"))) * kibibyte;
    }
    return 0;
}

bool Device::openUrl(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    // Noted first, so the list also holds addresses that failed to open.
    openedUrls_.emplace_back(url);
    return !options_.opensUrls || SDL_OpenURL(openedUrls_.back().c_str()) == 0;
}

}  // namespace palace
