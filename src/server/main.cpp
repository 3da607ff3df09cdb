/*
 * Turns the command line into settings, runs a game server with them and keeps the main thread
 * waiting for SIGINT or SIGTERM. ReadOptions rejects bad options and combinations before the
 * server is built; ServeUntilStopped blocks the stop signals, builds the server and destroys it on
 * leaving the inner scope. The exit status is 0 after a normal stop or a lone --help, 2 for an
 * invalid argument and 1 for another failure.
 */
#include <fmt/format.h>

#include <charconv>
#include <csignal>
#include <mutex>

#include "server/GameServer.h"
#include "server/Loopback.h"

namespace {

constexpr const char* usage = R"(Usage: glowreach-server [options]
  --host ADDRESS   where to listen (127.0.0.1); off the loopback it needs --cert and --key
  --port NUMBER    the port (8080); 0 takes any free one
  --db FILE        the database, created if need be (glowreach-server.db)
  --cert FILE      serve HTTPS with this PEM certificate chain...
  --key FILE       ...and this PEM private key
  --maintenance    answer every call with "maintenance"
  --connections N  the connections that one address may hold at once (16)
  --network N      the connections that one network (IPv4 /24, IPv6 /64) may hold at once (64)
  --registrations N, --likes N, --walks N, --updates N
                   the registrations, likes, move logs and updates that one address may send at once,
                   and again in each ten minutes (5, 30, 10, 120)
  0 lifts a limit.
  --quiet          print no line for each request
)";

// Held for a whole line, as the server's threads and the main thread all print.
std::mutex printing;

/// A whole line at a time, at once.
void PrintLine(const std::string& line) {
    const std::scoped_lock lock(printing);
    fmt::print("{}\n", line);
    // Output to a file or pipe is buffered in blocks, so without the flush a line could appear
    // much later.
    std::fflush(stdout);
}

// The type sets the range. For std::uint16_t, "65535" passes, "65536" is out of range, and "80x"
// stops short of the end. Empty text and "-1" fail too, since from_chars accepts no minus sign for
// an unsigned type.
template <class Number>
int ReadNumber(std::string_view option, std::string_view text) {
    Number number = 0;
    const auto read = std::from_chars(text.begin(), text.end(), number);
    if (read.ec != std::errc() || read.ptr != text.end()) {
        throw std::invalid_argument(fmt::format("{} takes 0 to {}", option, std::numeric_limits<Number>::max()));
    }
    return number;
}

ServerSettings ReadOptions(const std::vector<std::string_view>& arguments) {
    ServerSettings settings{.port = 8080, .database = "glowreach-server.db", .log = PrintLine};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Moves the loop's own index on, so that the value isn't read as the next option. A final
        // "--port" runs off the end and throws "--port needs a value".
        const auto value = [&] {
            if (++i == arguments.size()) throw std::invalid_argument(fmt::format("{} needs a value", option));
            return arguments[i];
        };
        if (option == "--host") {
            settings.host = value();
        } else if (option == "--port") {
            settings.port = ReadNumber<std::uint16_t>(option, value());
        } else if (option == "--db") {
            settings.database = value();
        } else if (option == "--cert") {
            settings.certificate = value();
        } else if (option == "--key") {
            settings.key = value();
        } else if (option == "--connections") {
            settings.connectionsPerAddress = ReadNumber<std::uint16_t>(option, value());
        } else if (option == "--registrations") {
            settings.registrations = ReadNumber<std::uint16_t>(option, value());
        } else if (option == "--likes") {
            settings.likes = ReadNumber<std::uint16_t>(option, value());
        } else if (option == "--walks") {
            settings.walks = ReadNumber<std::uint16_t>(option, value());
        } else if (option == "--updates") {
            settings.updates = ReadNumber<std::uint16_t>(option, value());
        } else if (option == "--network") {
            settings.connectionsPerNetwork = ReadNumber<std::uint16_t>(option, value());
        } else if (option == "--quiet") {
            settings.log = {};
        } else if (option == "--maintenance") {
            settings.isUnderMaintenance = true;
        } else {
            throw std::invalid_argument(fmt::format("Unknown option {}", option));
        }
    }
    // The two sides differ when exactly one of the files is given. This waits until after the loop
    // because the options may come in any order.
    if (settings.certificate.empty() != settings.key.empty()) throw std::invalid_argument("--cert goes with --key");
    if (settings.certificate.empty() && !IsLoopback(settings.host)) {
        throw std::invalid_argument("Off the loopback the game speaks only HTTPS: give --cert and --key");
    }
    return settings;
}

void ServeUntilStopped(const ServerSettings& settings) {
    // Blocked before the server's threads begin, so that the signals reach only this one.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // Whoever reads the log may stop reading it; the server goes on.
    std::signal(SIGPIPE, SIG_IGN);

    int signal = 0;
    {
        // The scope ends the server before "Stopped" is printed, so that line means its destructor
        // has returned.
        GameServer server(settings);
        // A database that can't be opened should stop the server now, not fail each request later.
        if (!settings.isUnderMaintenance) server.Store();
        PrintLine(fmt::format("Listening on {}", server.BaseUrl()));
        // Takes the signal without a handler. One that came during start-up has stayed pending
        // since it was blocked, and ends the wait at once.
        sigwait(&stops, &signal);
        PrintLine(fmt::format("Stopping on signal {}: the answers being sent go out first", signal));
    }
    PrintLine("Stopped");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Recognised only as the sole argument; beside others it is left to ReadOptions, which doesn't
    // know it as an option.
    if (arguments == std::vector<std::string_view>{"--help"}) {
        fmt::print(usage);
        return 0;
    }
    try {
        ServeUntilStopped(ReadOptions(arguments));
        return 0;
    } catch (const std::invalid_argument& mistake) {
        // Has to come before the general handler, which would also match and return 1 without the
        // usage.
        fmt::print(stderr, "{}\n{}", mistake.what(), usage);
        return 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
