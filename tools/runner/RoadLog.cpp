/*
 * Writes event and summary lines to the output stream, flushing each, and keeps the same text in
 * memory; progress text is shown but not kept. A line first erases any progress text still
 * standing on the terminal. The static helpers put clock-dependent values in marks, and
 * `WithoutClockMarks` looks for the same prefixes, so the two must change together.
 */
#include "RoadLog.h"

#include <unistd.h>


namespace {
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
}  // namespace

RoadLog::RoadLog(std::FILE* out) : out_(out), lines_(LinesKept) {
    for (auto& line : lines_) line.reserve(LineRoom);
}

std::string& RoadLog::NextLine() {
    // The lines made by the constructor are used up first; past them the vector grows, which can
    // move its strings and invalidate earlier references and spans.
    if (count_ == lines_.size()) lines_.emplace_back();
    std::string& line = lines_[count_++];
    // Clearing keeps the reserved room, so a line that fits in it needs no allocation.
    line.clear();
    return line;
}

void RoadLog::Line(std::string_view kind, std::string_view text) {
    EndProgress();
    char head[64];
    std::snprintf(head, sizeof head, "[frame %6d | %9.3f s] ", frame_, simulated_);
    std::string& line = NextLine();
    line.append(head).append(kind).append(": ").append(text);
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
}

void RoadLog::Row(std::string_view name, std::string_view value) {
    EndProgress();
    char line[256];
    // A text view need not end in a null, hence the explicit lengths. Output and kept line are
    // both cut at 255 characters.
    std::snprintf(line, sizeof line, "  %-18.*s %.*s", static_cast<int>(name.size()), name.data(),
                  static_cast<int>(value.size()), value.data());
    std::fprintf(out_, "%s\n", line);
    std::fflush(out_);
    NextLine().append(line);
}

bool RoadLog::Interactive() const { return ::isatty(::fileno(out_)) != 0; }

void RoadLog::Progress(std::string_view text) {
    if (!Interactive()) return;
    // Returns to the line's start and erases what a longer earlier text left behind; without a
    // newline the next call overwrites it.
    std::fprintf(out_, "\r  %.*s\033[K", static_cast<int>(text.size()), text.data());
    std::fflush(out_);
    progressShown_ = true;
}

void RoadLog::EndProgress() {
    if (!progressShown_) return;
    std::fprintf(out_, "\r\033[K");
    progressShown_ = false;
}

std::string RoadLog::Wall(double milliseconds) { return "{wall " + Fixed(milliseconds, 1) + " ms}"; }

std::string RoadLog::WallSeconds(double seconds, int decimals) { return "{wall " + Fixed(seconds, decimals) + " s}"; }

std::string RoadLog::Server(std::string_view value) { return "{server " + std::string(value) + "}"; }

std::string RoadLog::WithoutClockMarks(std::string_view line) {
    std::string out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t open = line.find('{', at);
        if (open == std::string_view::npos) break;
        const std::string_view rest = line.substr(open);
        const bool marked = rest.starts_with("{wall ") || rest.starts_with("{server ");
        const std::size_t close = line.find('}', open);
        // An ordinary or unclosed brace is copied alone and the search resumes right after it, so
        // a mark inside is still found: "{a {wall 1.0 ms}}" becomes "{a {}}".
        if (!marked || close == std::string_view::npos) {
            out.append(line.substr(at, open + 1 - at));
            at = open + 1;
            continue;
        }
        out.append(line.substr(at, open - at)).append("{}");
        at = close + 1;
    }
    if (at < line.size()) out.append(line.substr(at));
    return out;
}
