#include "standin/Server.h"

#include <thread>

#include <httplib.h>

#include "standin/World.h"

namespace standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kWorkers = 4;

// The library's default shares the port, which would let two servers answer each other's players.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

int bindLoopback(httplib::Server& http, int port) {
    const int bound = port == 0                            ? http.bind_to_any_port(kLoopback)
                      : http.bind_to_port(kLoopback, port) ? port
                                                           : -1;
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    return bound;
}

}  // namespace

struct Server::Listener {
    httplib::Server http;
    std::string baseUrl;
    std::thread thread;
};

Server::Server(World& world, int port) : listener(std::make_unique<Listener>()) {
    httplib::Server& http = listener->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http.set_socket_options(reuseAddressOnly);
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(1);  // an idle connection would hold up the stop
    // Answering ahead of the routing keeps hostile paths away from its recursive regular expressions.
    http.set_pre_routing_handler(
        [this, &world](const httplib::Request& request, httplib::Response& response) {
            const Response answer = world.answer(baseUrl() + request.target);
            response.status = answer.status;
            response.set_content(answer.body, answer.contentType);
            return httplib::Server::HandlerResponse::Handled;
        });
    listener->baseUrl = std::string("http://") + kLoopback + ":" + std::to_string(bindLoopback(http, port));
    listener->thread = std::thread([&http] { http.listen_after_bind(); });
    // A stop that comes before the thread listens would be lost.
    while (!http.is_running()) {
        std::this_thread::yield();
    }
}

Server::~Server() {
    listener->http.stop();
    listener->thread.join();
}

std::string Server::baseUrl() const {
    return listener->baseUrl;
}

}  // namespace standin
