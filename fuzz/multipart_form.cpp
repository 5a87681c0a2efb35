// Upload requests as the stand-in reads them: a POST whose Content-Type lines and body come from the input (the
// lines before the first empty line are Content-Type values, the rest is the body), sent whole over loopback with
// its true length. Whatever the form holds, the stand-in must answer, and stay up for the next request.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "standin/MakerStandin.h"

namespace {

standin::StandinOptions quietOptions() {
    standin::StandinOptions options;
    options.clock = standin::ClockMode::manual;
    options.recordRequests = false;
    return options;
}

struct RunningStandin {
    RunningStandin() { server.start(); }
    standin::MakerStandin server{quietOptions()};
};

// One stand-in for the whole fuzzing process, started at its first use.
standin::MakerStandin& server() {
    static RunningStandin running;
    return running.server;
}

std::string request(std::string_view input) {
    const auto split = input.find("\n\n");
    const auto head = input.substr(0, split);
    const auto body = split == std::string_view::npos ? std::string_view() : input.substr(split + 2);
    std::string text = "POST /step/upload_img_one/1 HTTP/1.1\r\nHost: s1.localhost\r\nConnection: close\r\n";
    std::size_t start = 0;
    while (start <= head.size() && !head.empty()) {
        const auto end = std::min(head.find('\n', start), head.size());
        std::string value(head.substr(start, end - start));
        // A line break inside a value would add a header of the input's choosing, a length among them.
        std::erase(value, '\r');
        text.append("Content-Type: ").append(value).append("\r\n");
        start = end + 1;
    }
    text.append("Content-Length: ").append(std::to_string(body.size())).append("\r\n\r\n").append(body);
    return text;
}

// Sends the request and reads the answer to its end; false when the stand-in closed without a whole answer. One that
// never answers is a hang, which libFuzzer's time limit reports.
bool exchange(int port, const std::string& text) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    if (connection < 0) std::abort();
    // Each exchange leaves its connection waiting out TIME_WAIT at the server for a minute; at a thousand exchanges a
    // second one client address would run out of ports and meet its own old connections, so the client turns over
    // the addresses of 127.0.0.0/8, which are all loopback.
    static std::uint32_t exchanges = 0;
    sockaddr_in client{};
    client.sin_family = AF_INET;
    client.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1 + exchanges++ % 0xFFFF00);
    if (bind(connection, reinterpret_cast<const sockaddr*>(&client), sizeof client) != 0) std::abort();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // libFuzzer's once-a-second timer for its time limits interrupts waiting calls (EINTR); a connection
    // interrupted on its way is complete once connect says so (EISCONN).
    while (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EISCONN) {
        if (errno != EINTR && errno != EALREADY) std::abort();
    }
    for (std::size_t sent = 0; sent < text.size();) {
        const auto count = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;  // the stand-in may refuse a request before reading all of it
        sent += static_cast<std::size_t>(count);
    }
    // No half close: cpp-httplib takes a peer that closed its side for gone and keeps the answer back.
    std::string answer;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = recv(connection, buffer, sizeof buffer, 0)) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0) answer.append(buffer, static_cast<std::size_t>(count));
    }
    const int failure = count < 0 ? errno : 0;
    close(connection);
    if (count == 0 && answer.starts_with("HTTP/1.1 ")) return true;
    std::fprintf(stderr, "after %zu bytes of answer (%s): %s\n", answer.size(), answer.substr(0, 40).c_str(),
                 failure ? std::strerror(failure) : "closed");
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& standin = server();
    if (!exchange(standin.port(), request(std::string_view(reinterpret_cast<const char*>(data), size)))) {
        std::fputs("the stand-in gave no whole answer\n", stderr);
        std::abort();
    }
    return 0;
}
