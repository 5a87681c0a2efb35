// Upload requests as the stand-in reads them: a POST whose Content-Type lines and body come from the input (the
// lines before the first empty line are Content-Type values, the rest is the body), sent whole over loopback with
// its true length. Whatever the form holds, the stand-in must answer, and stay up for the next request.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "standin/MakerStandin.h"

namespace {

standin::MakerStandin& server() {
    static standin::MakerStandin* instance = [] {
        standin::StandinOptions options;
        options.clock = standin::ClockMode::manual;
        options.recordRequests = false;
        auto* started = new standin::MakerStandin(options);  // lives as long as the fuzzing process
        started->start();
        return started;
    }();
    return *instance;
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

// Sends the request and reads the answer to its end; false when the stand-in did not answer in time.
bool exchange(int port, const std::string& text) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    if (connection < 0) std::abort();
    const timeval patience{30, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) std::abort();
    for (std::size_t sent = 0; sent < text.size();) {
        const auto count = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) break;  // the stand-in may refuse a request before reading all of it
        sent += static_cast<std::size_t>(count);
    }
    // No half close: cpp-httplib takes a peer that closed its side for gone and keeps the answer back.
    std::string answer;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = recv(connection, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, static_cast<std::size_t>(count));
    close(connection);
    return count == 0 && answer.starts_with("HTTP/1.1 ");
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
