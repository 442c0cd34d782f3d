#include "realm/wire/http_server.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace palace::realm {
namespace {

constexpr const char* loopback = "127.0.0.1";
// A connection holds its worker until it is answered or given up, so a few slow ones must leave plenty free.
constexpr std::size_t workerCount = 64;
// On loopback a request that stalls this long between two reads has been left, or is a client dripping it.
constexpr std::chrono::milliseconds readTimeout{1500};
constexpr std::chrono::seconds writeTimeout{5};
// However it is spread out, a request must arrive whole within this, so that one dripped a byte at a time under the
// read time-out gives its worker back in seconds rather than hours.
constexpr std::chrono::seconds requestTimeout{5};
constexpr std::size_t maxBodyBytes = 256 * 1024;

// Read by hand, because the library would take the body for a form of its own and cap it at a few kilobytes.
std::string readBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.is_multipart_form_data()) return {};
    std::string body;
    const bool isWhole =
        reader([&](const char* bytes, std::size_t size) { return body.append(bytes, size).size() <= maxBodyBytes; });
    return isWhole ? body : std::string{};
}

using Clock = std::chrono::steady_clock;

/// One connection's socket, which gives up each read at the read time-out or at the request's deadline, the sooner.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int socket, Clock::time_point deadline) : socket_(socket), deadline_(deadline) {}

    bool is_readable() const override { return waitFor(POLLIN, std::min(Clock::now() + readTimeout, deadline_)); }
    bool is_writable() const override { return waitFor(POLLOUT, Clock::now() + writeTimeout); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (next_ == end_) {
            if (!is_readable()) return -1;
            const ssize_t got = receive(buffer_.data(), buffer_.size());
            if (got <= 0) return got;
            next_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        const std::size_t taken = std::min(size, end_ - next_);
        std::memcpy(bytes, buffer_.data() + next_, taken);
        next_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        if (!is_writable()) return -1;
        ssize_t sent = 0;
        do {
            sent = ::send(socket_, bytes, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, ip, port); }
    [[nodiscard]] int socket() const override { return socket_; }

private:
    bool waitFor(short event, Clock::time_point until) const {
        while (true) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd watched{.fd = socket_, .events = event, .revents = 0};
            const int ready = ::poll(&watched, 1, static_cast<int>(left));
            if (ready >= 0 || errno != EINTR) return ready > 0;
        }
    }

    ssize_t receive(char* bytes, std::size_t size) const {
        ssize_t got = 0;
        do {
            got = ::recv(socket_, bytes, size, 0);
        } while (got < 0 && errno == EINTR);
        return got;
    }

    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (name(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) == nullptr) {
            return;
        }
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    static constexpr std::size_t bufferBytes = 4096;

    int socket_;
    Clock::time_point deadline_;
    std::array<char, bufferBytes> buffer_{};
    std::size_t next_ = 0;
    std::size_t end_ = 0;
};

/// Serves one request a connection, read through a `DeadlineStream`.
class DeadlineServer final : public httplib::Server {
    bool process_and_close_socket(int socket) override {
        DeadlineStream stream{socket, Clock::now() + requestTimeout};
        bool isClosed = false;
        const bool isServed = process_request(stream, true, isClosed, nullptr);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return isServed;
    }
};

}  // namespace

HttpServer::HttpServer(int port) : server_(std::make_unique<DeadlineServer>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool{workerCount}; };
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(maxBodyBytes);
    // Each connection carries one request (`DeadlineServer`): an idle one would hold a worker, and with it the
    // shutdown, for seconds. A new one is cheap here. The library's own options would let two servers share one port.
    server_->set_socket_options([this](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        socket_ = socket;
    });

    const int bound = port == 0                               ? server_->bind_to_any_port(loopback)
                      : server_->bind_to_port(loopback, port) ? port
                                                              : -1;
    if (bound < 0) throw std::runtime_error{fmt::format("cannot listen on {}:{}", loopback, port)};
    // The library's backlog of five would stall a burst of requests for a second.
    listen(socket_, SOMAXCONN);
    host_ = fmt::format("http://{}:{}", loopback, bound);
}

HttpServer::~HttpServer() {
    if (!listener_.joinable()) {
        close(socket_);
        return;
    }
    server_->stop();
    listener_.join();
}

void HttpServer::get(const std::string& pathPattern, std::string content, const char* contentType) {
    server_->Get(pathPattern, [content = std::move(content), contentType](const auto&, httplib::Response& response) {
        response.set_content(content, contentType);
    });
}

void HttpServer::post(const std::string& path, std::function<std::string(std::string_view)> answer) {
    server_->Post(path, [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response,
                                                     const httplib::ContentReader& reader) {
        response.set_content(answer(readBody(request, reader)), "text/plain; charset=utf-8");
    });
}

void HttpServer::start() {
    listener_ = std::thread{[this] { server_->listen_after_bind(); }};
    // A stop that came before this point would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

}  // namespace palace::realm
