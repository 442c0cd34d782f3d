#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace palace::realm {

/// An HTTP server on loopback. Add its pages, then `start` it; it stops when it is destroyed.
class HttpServer {
public:
    /// Takes the port at once, or any free one for 0. Throws `std::runtime_error` when it cannot.
    explicit HttpServer(int port);
    ~HttpServer();

    /// "http://127.0.0.1:PORT"
    [[nodiscard]] const std::string& host() const { return host_; }

    void get(const std::string& pathPattern, std::string content, const char* contentType);
    /// `answer` turns a request's body into the reply's, on one of the server's threads.
    void post(const std::string& path, std::function<std::string(std::string_view)> answer);

    void start();

private:
    std::unique_ptr<httplib::Server> server_;
    int socket_ = -1;
    std::string host_;
    std::thread listener_;
};

}  // namespace palace::realm
