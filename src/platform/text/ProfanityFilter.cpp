/*
 * Keeps word lists by language and looks for their phrases in text. List entries and searched text
 * go through the same Tokenize, so both are compared as sequences of lower-case words. Matches
 * returns ranges of token indices, and the public methods turn these into a yes or no, a masked
 * copy or the matched pieces by way of each token's byte offsets. Lists and the log of requests
 * live in one shared State, which lasts until Release clears it.
 */
#include "platform/text/ProfanityFilter.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/log/LogSink.h"

namespace Platform {

namespace {

using Phrase = std::vector<std::string>;  // lower-case words

struct State {
    std::map<std::string, std::vector<Phrase>> lists;  // by lower-case language
    std::vector<ProfanityFilter::Request> requests;
};

// The state is built on first use, so callers do not depend on the order in which statics are
// initialised.
State& Get() {
    static State state;
    return state;
}

// Only ASCII letters change and the length stays the same; bytes of multi-byte characters pass
// through untouched.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Every byte of a multi-byte UTF-8 character is 0x80 or above, so such a character is never split
// between tokens. An apostrophe does separate: "don't" gives "don" and "t".
bool IsWordByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

// begin and end are byte offsets into the original text, end exclusive; Mask and FindProfanity use
// them to cut from the text as typed.
struct Token {
    std::size_t begin;
    std::size_t end;
    std::string lower;
};

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsWordByte(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && IsWordByte(static_cast<unsigned char>(text[i]))) ++i;
        tokens.push_back({begin, i, Lower(text.substr(begin, i - begin))});
    }
    return tokens;
}

// Removing '\r' lets lists with CRLF line ends load like those with plain line feeds.
std::string_view ProfanityTrim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

void AddPhrase(std::vector<Phrase>& list, std::string_view entry) {
    Phrase phrase;
    // Punctuation inside an entry only separates words, so the entry "foo-bar" also matches "foo
    // bar" in a text.
    for (const Token& t : Tokenize(entry)) phrase.push_back(t.lower);
    // An entry without word characters, such as "--", would give an empty phrase, so it is
    // dropped.
    if (phrase.empty()) return;
    if (std::find(list.begin(), list.end(), phrase) == list.end()) list.push_back(std::move(phrase));
}

// Token ranges [first, last) of every bad phrase, leftmost first, longest first where two start
// together; matches do not overlap.
std::vector<std::pair<std::size_t, std::size_t>> Matches(const std::vector<Token>& tokens,
                                                         const std::vector<std::string>& languages) {
    std::vector<const std::vector<Phrase>*> lists;
    for (const std::string& language : languages) {
        auto it = Get().lists.find(Lower(language));
        // Comparing list addresses keeps a language named twice, say as "en" and "EN", from being
        // searched twice. The pointers hold because nothing changes the map during the search.
        if (it != Get().lists.end() && std::find(lists.begin(), lists.end(), &it->second) == lists.end()) {
            lists.push_back(&it->second);
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> found;
    std::size_t i = 0;
    while (i < tokens.size()) {
        std::size_t best = 0;
        for (const auto* list : lists) {
            for (const Phrase& phrase : *list) {
                // Only a phrase longer than the best so far is tried, and only if it fits in the
                // remaining tokens, which keeps tokens[i + k] in range. With "foo" and "foo bar"
                // listed, the text "foo bar baz" gives the range [0, 2) and the search goes on at
                // token 2.
                if (phrase.size() <= best || i + phrase.size() > tokens.size()) continue;
                bool same = true;
                for (std::size_t k = 0; k < phrase.size() && same; ++k) same = tokens[i + k].lower == phrase[k];
                if (same) best = phrase.size();
            }
        }
        if (best > 0) {
            found.emplace_back(i, i + best);
            i += best;
        } else {
            ++i;
        }
    }
    return found;
}

void Record(const char* operation, std::string_view text, const std::vector<std::string>& languages) {
    auto& r = Get().requests;
    // At the limit the oldest request makes room, so the log holds the most recent ones in order.
    if (r.size() >= ProfanityFilter::MaxRequestsKept) r.erase(r.begin());
    r.push_back({operation, std::string(text), languages});
}

}  // namespace

bool ProfanityFilter::LoadWordLists(std::string_view text) {
    // Sections are collected here first and merged only after the whole text has been read, so a
    // failure leaves the loaded lists unchanged.
    std::map<std::string, std::vector<std::string>> parsed;
    std::string section;
    bool inSection = false;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t nl = text.find('\n', pos);
        const std::string_view raw = text.substr(pos, nl == std::string_view::npos ? text.size() - pos : nl - pos);
        // Going one past the size ends the loop after a last line that has no line feed.
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNumber;
        const std::string_view line = ProfanityTrim(raw);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = Lower(ProfanityTrim(line.substr(1, line.size() - 2)));
            // An empty name, "[]", closes the current section, so a word after it is an error.
            inSection = !section.empty();
            // Creates the entry even if no words follow, so HasLanguage knows a language with an
            // empty list.
            if (inSection) parsed[section];
            continue;
        }
        if (!inSection) {
            Debug::LogError("ProfanityFilter: word before any language section on line " + std::to_string(lineNumber));
            return false;
        }
        parsed[section].emplace_back(line);
    }
    for (auto& [language, words] : parsed) {
        auto& list = Get().lists[language];
        for (const auto& w : words) AddPhrase(list, w);
    }
    return true;
}

bool ProfanityFilter::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("ProfanityFilter: word list file not found: " + path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadWordLists(text.str());
}

void ProfanityFilter::AddWords(std::string_view language, const std::vector<std::string>& words) {
    const std::string key = Lower(ProfanityTrim(language));
    if (key.empty()) return;
    auto& list = Get().lists[key];
    for (const auto& w : words) AddPhrase(list, w);
}

bool ProfanityFilter::HasLanguage(std::string_view language) {
    return Get().lists.count(Lower(ProfanityTrim(language))) != 0;
}

std::vector<std::string> ProfanityFilter::Languages() {
    std::vector<std::string> names;
    for (const auto& [language, list] : Get().lists) names.push_back(language);
    return names;
}

bool ProfanityFilter::ContainsProfanity(std::string_view text, const std::vector<std::string>& languages) {
    Record("Contains", text, languages);
    return !Matches(Tokenize(text), languages).empty();
}

std::string ProfanityFilter::Mask(std::string_view text, const std::vector<std::string>& languages) {
    Record("Mask", text, languages);
    const std::vector<Token> tokens = Tokenize(text);
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (const auto& [first, last] : Matches(tokens, languages)) {
        for (std::size_t k = first; k < last; ++k) {
            // Copies what lies between the last masked word and this one, so separators inside a
            // phrase survive: "foo  bar" becomes "***  ***".
            out.append(text.substr(copied, tokens[k].begin - copied));
            // One mask character per character: UTF-8 continuation bytes add none.
            for (std::size_t b = tokens[k].begin; b < tokens[k].end; ++b) {
                // Continuation bytes have the bit pattern 10xxxxxx. A two-byte "é" therefore adds
                // one mask character, for its first byte.
                if ((static_cast<unsigned char>(text[b]) & 0xC0) != 0x80) out.push_back(MaskCharacter);
            }
            copied = tokens[k].end;
        }
    }
    out.append(text.substr(copied));
    return out;
}

std::vector<std::string> ProfanityFilter::FindProfanity(std::string_view text,
                                                        const std::vector<std::string>& languages) {
    Record("Find", text, languages);
    const std::vector<Token> tokens = Tokenize(text);
    std::vector<std::string> words;
    for (const auto& [first, last] : Matches(tokens, languages)) {
        // The piece runs from the start of the first word to the end of the last, including the
        // separators between them.
        words.emplace_back(text.substr(tokens[first].begin, tokens[last - 1].end - tokens[first].begin));
    }
    return words;
}

// This is a reference to the live log: later searches add to it and Release empties it.
const std::vector<ProfanityFilter::Request>& ProfanityFilter::Requests() { return Get().requests; }

void ProfanityFilter::Release() {
    Get().lists.clear();
    Get().requests.clear();
}

}  // namespace Platform
