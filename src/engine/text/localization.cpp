/*
 * Reads translations from .po files and looks terms up in the current language's catalogue.
 * Translate finds the text there and has FillParameters put in the values of the enabled sources.
 * The current language and the list of sources are shared by all these functions, and sources
 * enter and leave the list through OnEnable and OnDisable.
 */
#include "engine/text/localization.h"

#include <filesystem>
#include <map>

#include "engine/platform/log.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

using Catalogue = std::map<std::string, std::string, std::less<>>;

std::string currentLanguage = "English";
// In the order of enabling, which is also the order of asking.
std::vector<Ref<GlobalParameterSource>> parameterSources;

std::string FileOf(std::string_view language) { return fmt::format("locale/{}.po", language); }

/// Appends what stands between the line's quotes. False when it has no pair of them.
bool AppendQuoted(std::string_view line, std::string& text) {
    // The last quote closes the text, so escaped quotes inside do not end it early. One quote or
    // none makes both positions equal.
    const std::size_t open = line.find('"'), close = line.rfind('"');
    if (open == close) return false;
    for (std::size_t i = open + 1; i < close; ++i) {
        const bool isEscaped = line[i] == '\\';
        const char letter = line[isEscaped ? ++i : i];
        // After a backslash, n becomes a line break and other characters stand for themselves, so
        // \" gives a plain quote.
        text += isEscaped && letter == 'n' ? '\n' : letter;
    }
    return true;
}

// Goes line by line, with `target` naming the string that quoted lines add to. A msgid of ""
// followed by "Hello " and "world" thus gives the term "Hello world".
std::unique_ptr<Catalogue> ReadCatalogue(const std::string& file) {
    auto catalogue = std::make_unique<Catalogue>();
    const std::string contents = ReadAsset(file);
    std::string term;
    std::string* target = nullptr;
    int number = 0;
    for (std::size_t start = 0, end = 0; start < contents.size(); start = end + 1) {
        end = std::min(contents.find('\n', start), contents.size());
        const std::string_view line(contents.data() + start, end - start);
        ++number;
        if (line.starts_with('#') || line.find_first_not_of(" \t\r") == line.npos) continue;
        if (line.starts_with("msgid ")) {
            term.clear();
            target = &term;
        } else if (line.starts_with("msgstr ")) {
            // The term is complete by now, as its continuation lines came before this one. Map
            // entries do not move, so the pointer outlasts later insertions.
            target = &(*catalogue)[term];
        } else if (!line.starts_with('"')) {
            // Other keywords, msgid_plural among them, are refused as bad lines.
            target = nullptr;
        }
        if (!target || !AppendQuoted(line, *target)) throw LoadError(fmt::format("{}: bad line {}", file, number));
    }
    // Drops the file's header, whose term is empty, and untranslated terms, which Translate then
    // treats as unknown.
    std::erase_if(*catalogue, [](const auto& entry) { return entry.first.empty() || entry.second.empty(); });
    return catalogue;
}

// The language's name is the key, so the first lookup after SetLanguage asks for the new
// catalogue.
const Catalogue& CurrentCatalogue() {
    static AssetCache<Catalogue> catalogues;
    return catalogues.Get(currentLanguage, [] { return ReadCatalogue(FileOf(currentLanguage)); });
}

std::optional<std::string> ParameterValue(std::string_view name) {
    for (const auto& source : parameterSources) {
        if (auto value = source ? source->GetParameterValue(name) : std::nullopt) return value;
    }
    return std::nullopt;
}

/// A place that no source fills stays as it is.
std::string FillParameters(std::string text) {
    // In "Hi {[NAME]}!" the place runs from 3 to 10; with the value "Ann" the search goes on at 6.
    // Skipping the value keeps a "{[" inside it from being filled in turn, perhaps without end.
    for (std::size_t open = 0; (open = text.find("{[", open)) != text.npos;) {
        const std::size_t close = text.find("]}", open);
        if (close == text.npos) break;
        const auto value = ParameterValue(std::string_view(text).substr(open + 2, close - open - 2));
        if (value) text.replace(open, close + 2 - open, *value);
        open = value ? open + value->size() : close;
    }
    return text;
}

}  // namespace

void GlobalParameterSource::OnEnable() { parameterSources.push_back(this); }

// Entries whose reference has become null are swept out along with this one.
void GlobalParameterSource::OnDisable() {
    std::erase_if(parameterSources, [this](const auto& source) { return !source || source.Get() == this; });
}

bool localization::HasLanguage(std::string_view language) {
    std::error_code error;
    // A name with a slash is refused, since it would lead out of the locale folder. With the error
    // code, a failed look at the disk counts as false instead of throwing.
    return language.find('/') == language.npos && std::filesystem::exists(AssetPath(FileOf(language)), error);
}

void localization::SetLanguage(std::string_view language) {
    if (!HasLanguage(language)) return log::Error("Unknown language \"{}\"", language);
    currentLanguage = language;
}

const std::string& localization::Language() { return currentLanguage; }

std::vector<std::string> localization::Terms() {
    std::vector<std::string> terms;
    for (const auto& entry : CurrentCatalogue()) terms.push_back(entry.first);
    return terms;
}

bool localization::HasParameters(std::string_view term) {
    const Catalogue& catalogue = CurrentCatalogue();
    const auto found = catalogue.find(term);
    return found != catalogue.end() && found->second.find("{[") != std::string::npos;
}

// Parameters are filled at each call, so the result holds the values of that moment.
std::string Translate(std::string_view term) {
    const Catalogue& catalogue = CurrentCatalogue();
    if (const auto found = catalogue.find(term); found != catalogue.end()) return FillParameters(found->second);
    log::Error("No {} text for the term \"{}\"", currentLanguage, term);
    return std::string(term);
}

}  // namespace engine
