#pragma once

#include <string>
#include <string_view>

namespace palace {

/// Stands for a phone's native layer. A desktop has none, so every operation gives its neutral answer.
class NativeBridge {
public:
    void config(std::string_view = {}) const {}
    void share2Weibo(std::string_view, std::string_view) const {}

    [[nodiscard]] std::string security(std::string text) const { return text; }
    [[nodiscard]] std::string decrypt(std::string text) const { return text; }
    [[nodiscard]] std::string aesSecurity(std::string text) const { return text; }
    [[nodiscard]] std::string aesDecrypt(std::string text) const { return text; }
    [[nodiscard]] std::string gzipSecurity(std::string text) const { return text; }
    [[nodiscard]] std::string gzipDecrypt(std::string text) const { return text; }

    std::string setUUID() const { return "111"; }
    [[nodiscard]] std::string getUUID() const { return "111"; }

    /// Whether a cheat tool is running.
    [[nodiscard]] bool checkProcess() const { return false; }
};

}  // namespace palace
