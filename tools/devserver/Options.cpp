/*
 * Turns the command line into an `Options` record, in one pass from left to right that writes each
 * accepted value straight into the caller's record. The first argument that does not fit ends the
 * pass with a text in `problem`, so later arguments are not looked at. The number and date helpers
 * write their result only once the whole text has passed, which keeps a default in place when its
 * option is refused. What depends on two options together is checked after the pass, as they may
 * come in either order.
 */
#include "Options.h"

#include <cerrno>
#include <cstdlib>

#include <charconv>
#include <string_view>

#include "platform/time/DateTime.h"

namespace DevServer {

namespace {

// The whole text has to be one decimal number: for "80x" `from_chars` stops at the x, so `end`
// falls short of the text's end and it is refused. Empty text, a leading space or plus sign, and a
// number too big for an int fail as well.
bool ParseRange(std::string_view text, int low, int high, int& out) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM", UTC, a real calendar moment within the date type's years.
bool ParseClockStart(std::string_view text, std::int64_t& ticks) {
    // The length comes first, as the fixed positions read below exist only in a text of 10 or 16
    // characters.
    if (text.size() != 10 && text.size() != 16) return false;
    if (text[4] != '-' || text[7] != '-' || (text.size() == 16 && (text[10] != 'T' || text[13] != ':'))) return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    // The order matters: the day's upper bound is asked for only after year and month have passed
    // their own ranges, so `DaysInMonth` gets a real month. 2023-02-29 fails here, since that
    // month ends at 28, while 2024-02-29 passes.
    if (!ParseRange(text.substr(0, 4), 1, 9998, year) || !ParseRange(text.substr(5, 2), 1, 12, month) ||
        !ParseRange(text.substr(8, 2), 1, Platform::DateTime::DaysInMonth(year, month), day)) {
        return false;
    }
    // A date alone skips this and keeps hour and minute at 0, which is midnight UTC.
    if (text.size() == 16 && (!ParseRange(text.substr(11, 2), 0, 23, hour) || !ParseRange(text.substr(14, 2), 0, 59, minute))) {
        return false;
    }
    ticks = Platform::DateTime(year, month, day, hour, minute, 0, Platform::DateTimeKind::Utc).Ticks();
    return true;
}

}  // namespace

// The ranges and the default of 10 minutes are written out by hand here, so a change to a limit in
// `Parse` or to a default in `Options` has to be made in this text too.
const char* Options::Usage() {
    return "usage: tyrantfall-devserver [--port N] [--db PATH] [--fault KIND]... [--maintenance-day 0-6]\n"
           "                            [--maintenance-hour 0-23] [--content DIR] [--cert PEM --key PEM] [--verbose]\n"
           "                            [--seed-player] [--clock-offset SECONDS] [--clock-start DATE] [--developer]\n"
           "                            [--device-code-minutes N] [--fixed-device-codes]\n"
           "  --port 0 picks a free port; the server prints \"listening on 127.0.0.1:<port>\" once it listens.\n"
           "  --seed-player stores the runner's returning player (device \"tyrantfall-returning\") unless it exists.\n"
           "  --clock-start YYYY-MM-DD[THH:MM] starts the server's clock at that UTC moment, not real time.\n"
           "  --developer answers the api/dev/ routes (tests and local runs only).\n"
           "  --device-code-minutes N: how long a device code lasts (default 10); --fixed-device-codes makes\n"
           "    them from a counter, the same each run, for tests only.\n"
           "  KIND: status500, status:N, empty, garbage, nil, business[:TEXT], maintenance, delay:MS\n";
}

// On failure `options` keeps what the earlier arguments set, so a caller should use it only after
// true. A repeated option overwrites its earlier value, except `--fault`, which adds up. Help
// returns true at once, before the certificate check and without reading what follows it.
bool Options::Parse(int argc, char** argv, Options& options, std::string& problem, bool& help) {
    help = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Steps `i` onto the value, so the loop does not read it as an option next. It checks no
        // bound itself and must run once per option. The value is taken whatever it looks like,
        // which is what lets `--clock-offset -60` through.
        auto value = [&]() -> std::string_view { return argv[++i]; };
        if (arg == "--help" || arg == "-h") {
            help = true;
            return true;
        }
        if (arg == "--verbose") {
            options.Verbose = true;
        } else if (arg == "--seed-player") {
            options.SeedPlayer = true;
        } else if (arg == "--developer") {
            options.Developer = true;
        } else if (arg == "--fixed-device-codes") {
            options.FixedDeviceCodes = true;
        } else if (!hasValue && (arg == "--port" || arg == "--db" || arg == "--fault" || arg == "--maintenance-day" ||
                                 arg == "--maintenance-hour" || arg == "--content" || arg == "--cert" || arg == "--clock-offset" || arg == "--clock-start" ||
                                 arg == "--key" || arg == "--device-code-minutes")) {
            // Each option whose branch calls `value()` has to be named in the condition above; one
            // left out would, as the last argument, read past the final one.
            problem = std::string(arg) + " needs a value";
            return false;
        } else if (arg == "--port") {
            if (!ParseRange(value(), 0, 65535, options.Port)) {
                problem = "--port needs a number from 0 to 65535";
                return false;
            }
        } else if (arg == "--db") {
            options.DbPath = std::string(value());
            // An empty argument still counts as a value for `hasValue`, so it is caught here.
            if (options.DbPath.empty()) {
                problem = "--db needs a path";
                return false;
            }
        } else if (arg == "--content") {
            options.ContentDir = std::string(value());
            if (options.ContentDir.empty()) {
                problem = "--content needs a folder";
                return false;
            }
        } else if (arg == "--fault") {
            // `problem` is handed on to `Fault::Parse`, so this branch adds no text of its own.
            auto fault = Fault::Parse(value(), problem);
            if (!fault) {
                return false;
            }
            options.Faults.push_back(*fault);
        } else if (arg == "--cert") {
            options.CertificatePath = std::string(value());
        } else if (arg == "--key") {
            options.PrivateKeyPath = std::string(value());
        } else if (arg == "--maintenance-day") {
            if (!ParseRange(value(), 0, 6, options.MaintenanceDay)) {
                problem = "--maintenance-day needs 0 (Sunday) to 6 (Saturday)";
                return false;
            }
        } else if (arg == "--clock-offset") {
            // `strtoll` needs text that ends in a zero byte, and `end` points into this copy until
            // the check is done.
            const std::string text(value());
            char* end = nullptr;
            // `strtoll` sets `errno` on overflow but does not clear it on success, so a value left
            // from an earlier call would refuse a good number.
            errno = 0;
            const long long seconds = std::strtoll(text.c_str(), &end, 10);
            // At most a century either way, so that the clock's ticks cannot overflow.
            if (text.empty() || end != text.c_str() + text.size() || errno != 0 || seconds > 3'155'760'000LL ||
                seconds < -3'155'760'000LL) {
                problem = "--clock-offset needs a whole number of seconds";
                return false;
            }
            options.ClockOffsetSeconds = seconds;
        } else if (arg == "--clock-start") {
            std::int64_t ticks = 0;
            if (!ParseClockStart(value(), ticks)) {
                problem = "--clock-start needs a date YYYY-MM-DD or YYYY-MM-DDTHH:MM";
                return false;
            }
            options.ClockStartTicks = ticks;
        } else if (arg == "--device-code-minutes") {
            if (!ParseRange(value(), 1, 24 * 60, options.DeviceCodeMinutes)) {
                problem = "--device-code-minutes needs 1 to 1440";
                return false;
            }
        } else if (arg == "--maintenance-hour") {
            if (!ParseRange(value(), 0, 23, options.MaintenanceHour)) {
                problem = "--maintenance-hour needs 0 to 23";
                return false;
            }
        } else {
            // Names are compared whole, so `--port=8080` ends up here too: a value has to be an
            // argument of its own.
            problem = "unknown argument '" + std::string(arg) + "'";
            return false;
        }
    }
    // Refuses exactly one of the two being set; both or neither passes.
    if (options.CertificatePath.empty() != options.PrivateKeyPath.empty()) {
        problem = "--cert and --key go together";
        return false;
    }
    return true;
}

}  // namespace DevServer
