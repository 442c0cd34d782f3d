#include "realm/wire/http_server.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>

namespace palace::realm {
namespace {

constexpr const char* loopback = "127.0.0.1";
// A connection holds its worker until it is answered or given up, so a few slow ones must leave plenty free.
constexpr std::size_t workerCount = 64;
// On loopback a request that stalls this long between two reads has been left, or is a client dripping it.
constexpr std::chrono::milliseconds readTimeout{1500};
constexpr std::chrono::seconds writeTimeout{5};
constexpr std::size_t maxBodyBytes = 256 * 1024;

// Read by hand, because the library would take the body for a form of its own and cap it at a few kilobytes.
std::string readBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.is_multipart_form_data()) return {};
    std::string body;
    const bool isWhole =
        reader([&](const char* bytes, std::size_t size) { return body.append(bytes, size).size() <= maxBodyBytes; });
    return isWhole ? body : std::string{};
}

}  // namespace

HttpServer::HttpServer(int port) : server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool{workerCount}; };
    server_->set_tcp_nodelay(true);
    server_->set_read_timeout(readTimeout);
    server_->set_write_timeout(writeTimeout);
    server_->set_payload_max_length(maxBodyBytes);
    // An idle connection would hold a worker, and with it the shutdown, for seconds. A new one is cheap here.
    server_->set_keep_alive_max_count(1);
    // The library's own options would let two servers share one port.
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
