#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Finds and masks bad words in text the player types, per language. Words match whole and ignore
// ASCII case; a list entry of several words matches those words in a row. Word characters are
// ASCII letters and digits and every non-ASCII character; everything else separates words.
//
// Word list text: "[Language]" opens a language's section, then one word or phrase per line; blank
// lines and lines starting with '#' are skipped. Language names ignore case.
class ProfanityFilter {
public:
    static constexpr char MaskCharacter = '*';

    // Adds the lists of the text to those loaded; false (logged, nothing added) when a word comes
    // before any section.
    static bool LoadWordLists(std::string_view text);
    static bool LoadFile(const std::string& path);
    static void AddWords(std::string_view language, const std::vector<std::string>& words);
    static bool HasLanguage(std::string_view language);
    static std::vector<std::string> Languages();

    // Languages the filter has no list for are skipped.
    static bool ContainsProfanity(std::string_view text, const std::vector<std::string>& languages);
    // Every character of every bad word becomes the mask character; the rest is kept as it is.
    static std::string Mask(std::string_view text, const std::vector<std::string>& languages);
    // The bad words found, as they appear in the text, in order.
    static std::vector<std::string> FindProfanity(std::string_view text, const std::vector<std::string>& languages);

    struct Request {
        std::string Operation;  // "Contains", "Mask", "Find"
        std::string Text;
        std::vector<std::string> Languages;
    };
    // What the filter was asked since the last Release; bounded.
    static const std::vector<Request>& Requests();
    static constexpr std::size_t MaxRequestsKept = 1000;

    // Forgets the lists and the requests.
    static void Release();
};

}  // namespace Platform
